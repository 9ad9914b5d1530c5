#!/usr/bin/env bash
# Installs the Debian packages Quillory needs to build, run and test, if any are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  qcoro-qt6-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-svg-dev qt6-image-formats-plugins libtomlplusplus-dev libquazip1-qt6-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth xdotool poppler-utils imagemagick strace desktop-file-utils
  dpkg-dev lintian appstream
  qt6-l10n-tools qt6-tools-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
