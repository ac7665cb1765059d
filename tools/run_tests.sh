#!/usr/bin/env bash
# Runs the whole test suite: the core's C++ tests (plain, then under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the threaded parts
# under ThreadSanitizer), a bounded fuzz run of the JSON reader, and the
# Python tests of the extension module, installed with pip into a virtual
# environment of the newest CPython on the machine. It first checks the Debian
# packages and the interpreter it needs, as tools/follow_journal.sh does.
#
#   tools/run_tests.sh [--with-python314]
#
# --with-python314 runs the Python tests on CPython 3.14 as well, in a Debian
# unstable root (.ci/python314; needs root). VELK_BUILD_ROOT (default build/),
# VELK_JOBS (default: all cores), VELK_FUZZ_SECONDS (default 30),
# VELK_WERROR (default ON: warnings fail the C++ builds, the module's too) and
# VELK_SANITIZER_CXX (default clang++-14: the clang that builds the
# AddressSanitizer tests and the fuzzer) tune a run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${VELK_BUILD_ROOT:-$root/build}"
jobs="${VELK_JOBS:-$(nproc)}"
fuzz_seconds="${VELK_FUZZ_SECONDS:-30}"
# The C++ builds here treat warnings as errors: the code is kept free of them.
werror="${VELK_WERROR:-ON}"
# A clang, for its sanitizers and libFuzzer.
sanitizer_cxx="${VELK_SANITIZER_CXX:-clang++-14}"
with_python314=0
for argument in "$@"; do
    case "$argument" in
        --with-python314) with_python314=1 ;;
        *) echo "usage: $0 [--with-python314]" >&2; exit 2 ;;
    esac
done

# shellcheck source=tools/prerequisites.sh
source "$root/tools/prerequisites.sh"
packages=("${TEST_PACKAGES[@]}")
if (( with_python314 )); then packages+=("${PYTHON314_PACKAGES[@]}"); fi
prepare_build "${packages[@]}" || exit 1

step() { printf '\n==== %s (at %ds)\n' "$*" "$SECONDS"; }
trap 'printf "\n==== finished in %ds\n" "$SECONDS"' EXIT

step "core tests"
cmake -S "$root" -B "$out/plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELK_WERROR="$werror" >/dev/null
cmake --build "$out/plain" -j "$jobs"
ctest --test-dir "$out/plain" -j "$jobs" --timeout 300 --output-on-failure

# One clang build serves both the sanitized test run and the fuzzer.
step "core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$out/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1" \
    -DCMAKE_CXX_COMPILER="$sanitizer_cxx" -DVELK_SANITIZE=address,undefined -DVELK_BUILD_FUZZ=ON \
    -DVELK_WERROR="$werror" >/dev/null
cmake --build "$out/asan" -j "$jobs"
ctest --test-dir "$out/asan" -j "$jobs" --timeout 300 --output-on-failure

step "fuzzing the JSON reader for ${fuzz_seconds}s"
mkdir -p "$out/asan/corpus"
"$out/asan/core/fuzz/envelope_fuzz" -max_total_time="$fuzz_seconds" -max_len=4096 -print_final_stats=1 \
    "$out/asan/corpus" "$root/core/fuzz/seeds"

step "watcher and journal tests under ThreadSanitizer"
cmake -S "$root" -B "$out/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1" -DVELK_SANITIZE=thread \
    -DVELK_WERROR="$werror" >/dev/null
cmake --build "$out/tsan" -j "$jobs" --target velk_threaded_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$out/tsan/core/velk_threaded_tests" --gtest_brief=1

step "Python tests on $("$PYTHON" --version)"
"$PYTHON" -m venv "$out/venv"
"$out/venv/bin/pip" install --quiet --upgrade pip
CMAKE_BUILD_PARALLEL_LEVEL="$jobs" "$out/venv/bin/pip" install --quiet \
    -C cmake.define.VELK_WERROR="$werror" "$root" pytest
(cd "$out" && "$out/venv/bin/python" -m pytest -q "$root/vorund/tests")

if (( with_python314 )); then
    step "Python tests on CPython 3.14"
    VELK_WERROR="$werror" "$root/.ci/python314"
fi
