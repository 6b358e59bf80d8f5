#!/bin/bash
# Formats the C++ sources with the project's .clang-format; --check only reports
# unformatted files and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  falsch=()
  for d in "${dateien[@]}"; do
    clang-format --dry-run --Werror "$d" >/dev/null 2>&1 || falsch+=("$d")
  done
  if ((${#falsch[@]})); then
    echo "format: not formatted (run scripts/format.sh): ${falsch[*]}" >&2
    exit 1
  fi
  exit 0
fi
clang-format -i "${dateien[@]}"
