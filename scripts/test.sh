#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and
# under AddressSanitizer + UndefinedBehaviorSanitizer. The normal build is also installed
# into a temporary prefix and checked there.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cores=$(nproc)

# Both builds are unity builds (see CMakeLists.txt) made by Ninja, which compiles a target's
# units while the libraries it links are still being built. They go without the compiler
# cache: each folder already rebuilds only what changed and the two share no unit, so the
# cache would save nothing here, while filling an empty one slows each build by a fifth.
configure() {
  local dir=$1; shift
  # A folder first configured by another generator cannot switch; it is made afresh.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake -G Ninja -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DDEEDHOLD_CCACHE=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 "$@" >/dev/null
}

# Most widget tests spend their time waiting on timers and windows rather than computing, so
# more of them run at once than there are cores.
run_tests() {
  echo "== tests of $1 (at ${SECONDS} s)"
  ctest --test-dir "$1" --output-on-failure --timeout 600 --parallel $((3 * cores))
}

# The normal build's failing tests report their file and line themselves; only the
# sanitizers' stack traces need line tables, and full debug information would make every
# compile and link slower.
configure build-tests -DCMAKE_CXX_FLAGS_DEBUG=-g0
configure build-sanitize -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DDEEDHOLD_SANITIZE=ON

echo "== build-tests (at ${SECONDS} s)"
cmake --build build-tests --parallel "$cores"

# The sanitizer build compiles while the normal build's tests and install check run: those
# mostly wait, and the compiler takes the time they leave. Its output is shown when it ends.
sanitize_log=$(mktemp)
trap 'rm -f "$sanitize_log"' EXIT
cmake --build build-sanitize --parallel "$cores" --target test_programs >"$sanitize_log" 2>&1 &
sanitize_build=$!

status=0
run_tests build-tests && ./scripts/check-install.sh build-tests || status=$?

echo "== build-sanitize (at ${SECONDS} s)"
wait "$sanitize_build" || { cat "$sanitize_log"; exit 1; }
grep -v '^\[' "$sanitize_log" || true
[ "$status" -eq 0 ] || exit "$status"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
echo "== all tests passed in ${SECONDS} s"
