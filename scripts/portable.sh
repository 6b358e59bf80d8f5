#!/bin/bash
# The engine tests with the band solver's plain loops (TRAMINO_PORTABLE), as on a processor
# without the x86 kernels. The band elimination is the only source that changes: the portable
# twins of the engine tests (label portable) share every other object with the engine tests in
# build/, where scripts/test.sh builds and runs them too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAMINO_WITH_PORTABLE_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target tramino_portable_tests
ctest --test-dir build -L portable -j"$(nproc)" --output-on-failure --timeout 900
