#!/usr/bin/env bash
# Builds the game (installing what is missing first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target deedhold
exec ./build/bin/deedhold "$@"
