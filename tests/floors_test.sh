#!/bin/bash
# The include check of the floors: an allowed include passes, an upward one fails, and
# the project's own tree passes with its exception list.
set -uo pipefail
cd "$(dirname "$0")/.."
fehler=0
python3 scripts/floors.py tests/data/floors/ok >/dev/null || { echo "an allowed include was refused"; fehler=1; }
if python3 scripts/floors.py tests/data/floors/up >/dev/null; then
  echo "an upward include passed"
  fehler=1
fi
python3 scripts/floors.py || fehler=1
exit $fehler
