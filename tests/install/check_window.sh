#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: check_window.sh BUILD_DIR
# Installs BUILD_DIR into a temporary prefix, starts the installed program in a private X server
# and checks that its window tells the desktop what the desktop entry promises: the window class
# the entry names (how an X11 desktop finds the entry, and so its icon) and the icon in every
# installed size.
source "$(dirname "$0")/../e2e/lib.sh"
build=${1:?usage: $0 BUILD_DIR}
id=${KELMORA_APP_ID:?set by the build}

e2e_setup window

prefix=$E2E_WORK/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" || fail "cmake --install"
desktop=$prefix/share/applications/$id.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"

start_xvfb
E2E_BIN=$prefix/bin/Kelmora
start_game
poll 30 "the main window" find_main
ok "the installed program shows its window"

# WM_CLASS = "instance", "class"; desktops match the class against StartupWMClass.
class=$(xprop -id "$MAIN" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "window class '$class', desktop entry says '$wm_class'"
ok "window class $class"

# -len: xprop shortens long properties.
icons=$(xprop -len 100000000 -id "$MAIN" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u || true)
for size in ${KELMORA_WINDOW_ICON_SIZES:?set by the build}; do
    grep -qx "Icon ($size x $size)" <<<"$icons" || fail "no $size x $size window icon: $icons"
done
ok "window icon in the title-bar sizes"
