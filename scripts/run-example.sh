#!/bin/bash
# Builds the program and calculates a bundled example in a scratch folder, so the
# tracked example stays as it is. Usage: scripts/run-example.sh [Rahmen|Traegerrost|Fachwerk]
set -euo pipefail
cd "$(dirname "$0")/.."
beispiel="${1:-Rahmen}"
[ -f "beispiele/$beispiel.txt" ] || { echo "run-example: no example beispiele/$beispiel.txt" >&2; exit 2; }
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tramino
arbeit="$(mktemp -d "${TMPDIR:-/tmp}/tramino-beispiel.XXXXXX")"
cp "beispiele/$beispiel.txt" "$arbeit/"
echo "run-example: calculating $arbeit/$beispiel.txt"
status=0
./build/tramino --rechnen "$arbeit/$beispiel.txt" || status=$?
if [ -f "$arbeit/${beispiel}_erg.txt" ]; then
  cat "$arbeit/${beispiel}_erg.txt"
  echo "run-example: result list $arbeit/${beispiel}_erg.txt"
fi
exit "$status"
