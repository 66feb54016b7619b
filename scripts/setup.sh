#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Safe to run again: it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev libqt6svg6
  libgl-dev libsqlite3-dev sqlite3 locales
  libgtest-dev libbenchmark-dev
  xvfb xauth fonts-wqy-microhei fonts-wqy-zenhei fontconfig imagemagick
  desktop-file-utils appstream dpkg-dev file man-db lintian
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  clang libclang-rt-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
