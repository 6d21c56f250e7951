#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and
# under AddressSanitizer + UndefinedBehaviorSanitizer. The normal build is also installed
# into a temporary prefix and checked there.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

run_suite() {
  local dir=$1; shift
  echo "== $dir"
  # Line tables are all a failing test's or a sanitizer's stack trace needs; full debug
  # information would make every compile and link of the two builds slower.
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
  ctest --test-dir "$dir" --output-on-failure --timeout 600 --parallel "$(nproc)"
}

run_suite build-tests
./scripts/check-install.sh build-tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_suite build-sanitize -DDEEDHOLD_SANITIZE=ON
