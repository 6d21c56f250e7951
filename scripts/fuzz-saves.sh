#!/usr/bin/env bash
# Feeds the saved-game loader mutated copies of real saves under AddressSanitizer and
# UndefinedBehaviorSanitizer; any crash or report stops it with a failure.
#   ./scripts/fuzz-saves.sh [count, default 100000] [seed, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DDEEDHOLD_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$(nproc)" --target save_fuzz
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build-sanitize/bin/save_fuzz "${1:-100000}" "${2:-1}"
