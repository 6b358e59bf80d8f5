#!/bin/bash
# Builds the libFuzzer target of the input file with clang and fuzzes it for SECONDS
# (default 600); 0 runs the seed corpus and the fixtures once and fuzzes nothing. Further
# arguments go to libFuzzer (e.g. -fork=2 -ignore_crashes=1 to collect every crash).
# --einrichten only configures the build folder, build-asan, which the sanitizer run of the
# engine tests shares (scripts/sanitizer.sh): the engine is compiled once for both.
# New inputs gather in build-asan/korpus; a crash is written to build-asan/crash-*.
# tests/fuzz/korpus seeds the dynamic blocks and the files an input names (records,
# coupling file), which the target lays beside the input.
set -euo pipefail
cd "$(dirname "$0")/.."
Ordner=build-asan
cmake -S . -B "$Ordner" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DTRAMINO_WITH_QT=OFF -DTRAMINO_WITH_FUZZ=ON \
  -DTRAMINO_WITH_PORTABLE_TESTS=OFF >/dev/null
if [ "${1:-}" = "--einrichten" ]; then exit 0; fi
Sekunden=${1:-600}
shift || true
cmake --build "$Ordner" -j"${JOBS:-4}" --target tramino_fuzz
mkdir -p "$Ordner/korpus"
# The run's messages would drown the fuzzer's report: stdout and stderr of the target closed.
Optionen=(-dict=tests/fuzz/Eingabe.dict -max_len=4096 -timeout=20 -rss_limit_mb=4096 -close_fd_mask=3
          -artifact_prefix="$Ordner/")
if [ "$Sekunden" -eq 0 ]; then
  exec "$Ordner/tests/fuzz/tramino_fuzz" "${Optionen[@]}" -runs=0 "$@" beispiele tests/data tests/fuzz/korpus
fi
exec "$Ordner/tests/fuzz/tramino_fuzz" "${Optionen[@]}" -max_total_time="$Sekunden" "$@" \
  "$Ordner/korpus" beispiele tests/data tests/fuzz/korpus
