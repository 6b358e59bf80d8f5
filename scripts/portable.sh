#!/bin/bash
# The engine tests with the band solver's plain loops (TRAMINO_PORTABLE), as on a processor
# without the x86 kernels; a build folder of its own, without Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAMINO_WITH_QT=OFF -DTRAMINO_PORTABLE=ON >/dev/null
cmake --build build-portable -j"$(nproc)"
ctest --test-dir build-portable -j"$(nproc)" --output-on-failure --timeout 900
