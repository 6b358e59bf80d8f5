#!/bin/bash
# Formats the C++ sources with the project's .clang-format; --check only reports
# unformatted files and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  # On every core: one clang-format a file, the unformatted ones named.
  mapfile -t falsch < <(printf '%s\0' "${dateien[@]}" | xargs -0 -n 16 -P "$(nproc)" sh -c \
    'for d; do clang-format --dry-run --Werror "$d" >/dev/null 2>&1 || echo "$d"; done' sh)
  if ((${#falsch[@]})); then
    echo "format: not formatted (run scripts/format.sh): ${falsch[*]}" >&2
    exit 1
  fi
  exit 0
fi
clang-format -i "${dateien[@]}"
