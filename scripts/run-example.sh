#!/bin/bash
# Builds the program and runs the calculation on a bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tramino
./build/tramino --rechnen beispiele/Rahmen.txt
