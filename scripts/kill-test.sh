#!/usr/bin/env bash
# Kills a program that saves in a loop a thousand times (or as many as given) at random
# moments, and checks that every time the file on disk is one whole save.
#   ./scripts/kill-test.sh [kills, default 1000]
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build-tests --parallel "$(nproc)" --target saves_tests save_kill_child
DEEDHOLD_KILLS="${1:-1000}" build-tests/bin/saves_tests --gtest_filter='KillTest.*'
