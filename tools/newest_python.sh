#!/usr/bin/env bash
# Prints the path of the newest CPython (3.13 or later) on this machine.
set -euo pipefail
best=""
best_version=0
for candidate in python3.14 python3.13 "$HOME"/.pyenv/versions/3.1[3-9]*/bin/python3 /usr/local/bin/python3.1[3-9] \
    /usr/bin/python3.1[3-9] python3; do
    path="$(command -v "$candidate" 2>/dev/null || true)"
    [[ -n "$path" && -x "$path" ]] || continue
    version="$("$path" -c 'import sys; print(sys.version_info[0] * 100 + sys.version_info[1])' 2>/dev/null || echo 0)"
    if (( version > best_version )); then
        best="$path"
        best_version="$version"
    fi
done
if (( best_version < 313 )); then
    echo "no CPython 3.13 or later found" >&2
    exit 1
fi
echo "$best"
