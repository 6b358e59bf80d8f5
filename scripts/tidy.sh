#!/bin/bash
# clang-tidy with the checks of .clang-tidy over the sources (slow: not part of CI).
# Arguments narrow the files (regular expressions of paths), e.g. scripts/tidy.sh src/model.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v run-clang-tidy >/dev/null || { echo "tidy: run-clang-tidy missing (apt-get install clang-tidy)" >&2; exit 2; }
CXX=clang++ cmake -S . -B build-tidy -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The Qt sources need their generated moc files.
cmake --build build-tidy -j"${JOBS:-4}" --target tramino_qt_autogen >/dev/null 2>&1 || true
if [ $# -eq 0 ]; then set -- "$PWD/src/"; fi
run-clang-tidy -quiet -p build-tidy -j"${JOBS:-4}" "$@"
