#!/bin/bash
# The engine tests under AddressSanitizer and UndefinedBehaviorSanitizer (a build folder of
# their own, without Qt), then the fuzz target once over its seed corpus and the fixtures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAMINO_WITH_QT=OFF -DTRAMINO_ASAN=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan -j"$(nproc)" --output-on-failure --timeout 1800
JOBS="$(nproc)" bash scripts/fuzz.sh 0
