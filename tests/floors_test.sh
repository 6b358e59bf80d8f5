#!/bin/bash
# The check of the floors: allowed includes and declarations pass, an upward include fails,
# a header declaring a function that only a higher floor defines fails, and the project's
# own tree passes with its exception list.
set -uo pipefail
cd "$(dirname "$0")/.."
fehler=0
python3 scripts/floors.py tests/data/floors/ok >/dev/null || { echo "an allowed include or declaration was refused"; fehler=1; }
if python3 scripts/floors.py tests/data/floors/up >/dev/null; then
  echo "an upward include passed"
  fehler=1
fi
if python3 scripts/floors.py tests/data/floors/decl >/dev/null; then
  echo "a declaration of a higher floor's function passed"
  fehler=1
fi
python3 scripts/floors.py || fehler=1
exit $fehler
