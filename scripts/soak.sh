#!/usr/bin/env bash
# A long soak of random readings: scripts/soak.sh [readings] [seed]. Builds the sanitized test tree
# like the test command and prints the seed, so a failure can be run again.
set -euo pipefail
cd "$(dirname "$0")/.."

readings="${1:-10000}"
seed="${2:-$(( (RANDOM << 15) | RANDOM ))}"

scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLORY_SANITIZE=ON -DQUILLORY_BUILD_TESTS=ON >/dev/null
cmake --build build-tests --target soak_tests
echo "soak: $readings readings, seed $seed"
QT_QPA_PLATFORM=offscreen QUILLORY_SOAK_READINGS="$readings" QUILLORY_SOAK_SEED="$seed" \
  build-tests/tests/soak_tests
