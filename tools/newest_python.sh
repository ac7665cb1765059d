#!/usr/bin/env bash
# Prints the path of the newest CPython (3.13 or later) on this machine.
set -euo pipefail
# shellcheck source=tools/prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
find_python || { explain_missing_python; exit 1; }
