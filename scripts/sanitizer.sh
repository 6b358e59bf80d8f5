#!/bin/bash
# The engine tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz target
# once over its seed corpus and the fixtures. One clang build (folder build-asan, without Qt)
# serves both: the fuzz target needs clang, and its sanitizers are those of the tests. Line
# tables are all the reports need of the debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/fuzz.sh --einrichten
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan -j"$(nproc)" --output-on-failure --timeout 1800
JOBS="$(nproc)" bash scripts/fuzz.sh 0
