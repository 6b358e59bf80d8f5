#!/bin/bash
# Installs the Debian packages the build needs; does nothing when all are present.
set -euo pipefail
pkgs=(cmake g++ python3 libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
      fonts-liberation2 fonts-dejavu-core clang-format clang libclang-rt-14-dev poppler-utils
      libeigen3-dev libspectra-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
