# shellcheck shell=bash disable=SC2034  # the lists and PYTHON serve the scripts that source this
# What the build needs from the machine, in one place. Sourced (not run) by
# tools/follow_journal.sh, tools/run_tests.sh, tools/newest_python.sh and
# .ci/install_deps:
#
#   prepare_build PACKAGE...  checks the Debian packages (as root, installs the
#                             missing ones) and finds the interpreter; sets
#                             PYTHON or says what is missing and fails
#   ensure_packages PACKAGE...
#   find_python               prints the newest CPython 3.13 or later
#
# VELK_PYTHON names the interpreter to use instead of searching for one.

# The extension module: a C++20 compiler, CMake and Ninja, ICU through pkg-config.
MODULE_PACKAGES=(g++ cmake ninja-build pkg-config libicu-dev)
# The whole test suite adds the C++ test libraries and clang with its
# sanitizer and fuzzer runtimes.
TEST_PACKAGES=("${MODULE_PACKAGES[@]}" libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev libsimdjson-dev)
# The CPython 3.14 leg makes a Debian unstable root.
PYTHON314_PACKAGES=(debootstrap)

MIN_PYTHON_MINOR=13

say() { printf '%s: %s\n' "${0##*/}" "$*" >&2; }

package_installed() {
    local status
    # shellcheck disable=SC2016  # dpkg-query expands its own ${...} fields
    status="$(dpkg-query -W -f '${db:Status-Abbrev}' "$1" 2>/dev/null)" || return 1
    [[ "${status:1:1}" == i ]]
}

# Installs the missing ones of the given Debian packages when run as root;
# otherwise names them, with the command that installs them, and fails.
ensure_packages() {
    local package missing=()
    if ! command -v dpkg-query >/dev/null; then
        say "cannot check the system's packages (no dpkg-query: not Debian?); the build needs: $*"
        return 1
    fi
    for package in "$@"; do
        package_installed "$package" || missing+=("$package")
    done
    (( ${#missing[@]} > 0 )) || return 0
    if (( EUID != 0 )); then
        say "the build needs these Debian packages, which are not installed: ${missing[*]}"
        say "install them with:  sudo apt-get install ${missing[*]}"
        return 1
    fi
    say "installing ${missing[*]}"
    if ! DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
        ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
        say "could not install ${missing[*]}"
        return 1
    fi
}

# Prints "MINOR EXECUTABLE" for a CPython 3; fails for anything else.
probe_python() {
    "$1" -c 'import sys
assert sys.implementation.name == "cpython" and sys.version_info[0] == 3
print(sys.version_info[1], sys.executable)' 2>/dev/null
}

# Where users keep interpreters: on PATH, pyenv's versions, /usr/local/bin, /usr/bin.
python_candidates() {
    local path
    compgen -c python3 | grep -xE 'python3(\.[0-9]+t?)?' | sort -u
    for path in "${PYENV_ROOT:-${HOME:-}/.pyenv}"/versions/*/bin/python3 /usr/local/bin/python3* /usr/bin/python3*; do
        [[ -x "$path" && "$path" =~ /python3(\.[0-9]+t?)?$ ]] && printf '%s\n' "$path"
    done
}

# The minor version a candidate's name promises ("python3.11", ".../versions/3.11.7/bin/python3"), if any.
named_minor() {
    if [[ "$1" =~ python3\.([0-9]+)t?$ || "$1" =~ /versions/3\.([0-9]+)[^/]*/bin/python3$ ]]; then
        printf '%s\n' "${BASH_REMATCH[1]}"
    fi
}

find_python() {
    local candidate minor probe best="" best_minor=0
    if [[ -n "${VELK_PYTHON:-}" ]]; then
        probe="$(probe_python "$VELK_PYTHON")" || return 1
        (( ${probe%% *} >= MIN_PYTHON_MINOR )) || return 1
        printf '%s\n' "${probe#* }"
        return
    fi
    while IFS= read -r candidate; do
        minor="$(named_minor "$candidate")"
        [[ -z "$minor" ]] || (( minor >= MIN_PYTHON_MINOR && minor > best_minor )) || continue
        probe="$(probe_python "$candidate")" || continue
        if (( ${probe%% *} > best_minor )); then
            best_minor="${probe%% *}"
            best="${probe#* }"
        fi
    done < <(python_candidates)
    (( best_minor >= MIN_PYTHON_MINOR )) || return 1
    printf '%s\n' "$best"
}

explain_missing_python() {
    if [[ -n "${VELK_PYTHON:-}" ]]; then
        say "VELK_PYTHON=$VELK_PYTHON is no CPython 3.$MIN_PYTHON_MINOR or later"
        return
    fi
    local found
    found="$(python3 --version 2>/dev/null || echo "none")"
    say "no CPython 3.$MIN_PYTHON_MINOR or later found (looked on PATH, in ~/.pyenv/versions/*/bin," \
        "/usr/local/bin and /usr/bin; python3 is: $found)"
    say "install one, for example with pyenv (pyenv install 3.$MIN_PYTHON_MINOR), or name it:" \
        "VELK_PYTHON=/path/to/python3.$MIN_PYTHON_MINOR $0"
}

# A Debian-packaged interpreter needs its venv and header packages; one of
# pyenv or a source build has both.
debian_python_packages() {
    local minor
    [[ -n "$1" ]] && dpkg-query -S "$(readlink -f "$1")" >/dev/null 2>&1 || return 0
    minor="$(probe_python "$1")" && minor="${minor%% *}" || return 0
    printf '%s\n' "python3.$minor-venv" "python3.$minor-dev"
}

# The interpreter can make a virtual environment and build an extension.
python_can_build() {
    "$1" -c 'import ensurepip, os, sys, sysconfig
sys.exit(not os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h")))' 2>/dev/null
}

prepare_build() {
    local python ready=1
    python="$(find_python)" || python=""
    # shellcheck disable=SC2046  # one package name a line
    ensure_packages "$@" $(debian_python_packages "$python") || ready=0
    if [[ -z "$python" ]]; then
        explain_missing_python
        ready=0
    elif ! python_can_build "$python"; then
        say "$python cannot make a virtual environment or lacks its C headers (Python.h);" \
            "reinstall it with both, or name another: VELK_PYTHON=/path/to/python3 $0"
        ready=0
    fi
    (( ready )) || return 1
    PYTHON="$python"
}
