#!/usr/bin/env bash
# Checks the formatting, builds Quillory with AddressSanitizer and UndefinedBehaviorSanitizer (warnings
# as errors) and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-format.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLORY_SANITIZE=ON -DQUILLORY_WERROR=ON -DQUILLORY_BUILD_TESTS=ON >/dev/null
cmake --build build-tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
