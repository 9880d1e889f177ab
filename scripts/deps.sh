#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are missing; packages already present are skipped,
# so a second run costs one dpkg query.
# Usage: scripts/deps.sh run|test
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools build the translations (lupdate, lrelease); gettext and po4a
# translate the desktop entry, the metainfo and the manual page; qt6-translations-l10n holds
# Qt's own texts in the player's language.
run_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation2
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext po4a)
# fonts-wqy-microhei: Chinese, Japanese and Korean glyphs, so that the tests see them drawn.
# linux-perf: profiles of the benchmarks (HACKING.md).
test_packages=(libbenchmark-dev xvfb xauth xdotool imagemagick openbox wmctrl x11-utils
    x11-xserver-utils desktop-file-utils appstream valgrind clang-format file
    reuse lintian debhelper dpkg-dev build-essential man-db
    qt6-base-private-dev orca at-spi2-core python3-pyatspi dbus-daemon qt6-wayland weston
    xwayland fonts-wqy-microhei linux-perf)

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
