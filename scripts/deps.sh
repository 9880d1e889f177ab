#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are missing; packages already present are skipped,
# so a second run costs one dpkg query.
# Usage: scripts/deps.sh run|test
set -euo pipefail

run_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation2)
test_packages=(libbenchmark-dev xvfb xauth xdotool imagemagick openbox wmctrl x11-utils
    x11-xserver-utils desktop-file-utils appstream valgrind clang-format file
    reuse lintian debhelper dpkg-dev build-essential man-db
    qt6-base-private-dev orca at-spi2-core python3-pyatspi dbus-daemon qt6-wayland weston)

packages=("${run_packages[@]}")
if [ "${1:-run}" = test ]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
