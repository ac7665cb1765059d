#!/usr/bin/env bash
# Sets up what the module needs, then runs examples/follow_journal.py:
#
#   tools/follow_journal.sh [--full] [JOURNAL_DIR ...]
#
# Checks the Debian packages the build needs (installs the missing ones when
# run as root), finds a CPython 3.13 or later, builds the module into .venv in
# the checkout, and runs the example with the arguments given: with no
# directory it shows a sample session. A second run reuses .venv and builds
# again only when the module's sources have changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/prerequisites.sh
source "$root/tools/prerequisites.sh"
venv="$root/.venv"
stamp="$venv/native-watcher.stamp"

# What the installed module was built from: the interpreter and every file
# of the build's sources.
build_fingerprint() {
    "$PYTHON" -c 'import sys; print(sys.executable, sys.version)'
    (cd "$root" && find core vorund CMakeLists.txt pyproject.toml -type f \
        ! -path '*/__pycache__/*' ! -path '*/.pytest_cache/*' -print0 | sort -z | xargs -0 sha256sum | sha256sum)
}

venv_matches_python() {
    [[ "$("$venv/bin/python" -c 'import sys; print(sys.version)' 2>/dev/null)" == \
       "$("$PYTHON" -c 'import sys; print(sys.version)')" ]]
}

prepare_build "${MODULE_PACKAGES[@]}" || exit 1
fingerprint="$(build_fingerprint)"
if [[ "$(cat "$stamp" 2>/dev/null)" != "$fingerprint" ]]; then
    if ! venv_matches_python; then
        say "making a virtual environment in .venv with $PYTHON"
        "$PYTHON" -m venv --clear "$venv"
    fi
    rm -f "$stamp"
    say "building the module into .venv (a few minutes the first time)"
    "$venv/bin/python" -m pip install --quiet --disable-pip-version-check --force-reinstall "$root"
    printf '%s\n' "$fingerprint" >"$stamp"
fi
exec "$venv/bin/python" "$root/examples/follow_journal.py" "$@"
