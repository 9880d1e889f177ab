#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on X11 through weston's Xwayland (weston's X11 backend nested in the private X
# server, as in the Wayland test). Weston's window manager maximises a window on a double click
# on its title bar whatever its size hints say: the fixed rules keep their size, the main window
# grows.
source "$(dirname "$0")/lib.sh"
E2E_BIN=${1:?usage: $0 PATH_TO_KELMORA}
command -v weston >/dev/null || fail "no weston (scripts/deps.sh test installs it)"
command -v Xwayland >/dev/null || fail "no Xwayland (scripts/deps.sh test installs xwayland)"

e2e_setup xwayland
start_xvfb
HOST=$DISPLAY
start_weston --xwayland
# Weston starts its X server on the first free display and names it in its log.
xwayland_display()
{
    XW=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_WORK/weston.log")
    [ -n "$XW" ]
}
poll 30 "weston's X server" xwayland_display
export DISPLAY=$XW
log "weston on $HOST, its X server $XW"

start_game
poll 30 "the main window" find_main
poll 30 "the rules dialog" has_dialog
RULES=$DIALOG
poll 10 "the rules at their size" eval 'geometry "$RULES" && [ "$WW $WH" = "599 323" ]'

# A double click on the title bar of window $1, 14 px above its client area in weston's frame.
title_double_click()
{
    geometry "$1" || return 1
    # Weston's X11 backend takes the pointer only once it has entered its window from outside.
    DISPLAY=$HOST xdotool mousemove 1200 900 sleep 0.2 mousemove 1090 690 sleep 0.2 \
        mousemove $((WX + WW / 2)) $((WY - 14)) click --repeat 2 --delay 80 1 sleep 0.2 \
        mousemove 1090 690
}

# The rules: weston moves them to the output's corner and makes them as big as the output (the
# X server tells of it); they take their size back. (Their place is weston's: it ignores a move
# that a client asks for.)
stdbuf -oL xev -id "$RULES" -event structure -event property >"$E2E_WORK/rules-events.log" 2>&1 &
E2E_PIDS+=($!)
# A property of the test's own shows when the watch has begun.
watching() { xprop -id "$RULES" -f _KELMORA_E2E 8s -set _KELMORA_E2E on && grep -q _KELMORA_E2E "$E2E_WORK/rules-events.log"; }
poll 10 "the watch on the rules" watching
grown_seen() { grep -Eo 'width [0-9]+, height [0-9]+' "$E2E_WORK/rules-events.log" | grep -vqx 'width 599, height 323'; }
rules_back() { grown_seen && geometry "$RULES" && [ "$WW $WH" = "599 323" ]; }
title_double_click "$RULES"
POLL_SHOW='eval geometry "$RULES"; echo "the rules are ${WW}x$WH at ($WX, $WY); events in $E2E_WORK/rules-events.log"' \
    poll 10 "weston to maximise the rules and the rules to take their size back" rules_back
ok "weston made the rules $(grep -Eo 'width [0-9]+, height [0-9]+' "$E2E_WORK/rules-events.log" | grep -vx 'width 599, height 323' | head -1); they are 599 x 323 again"
DISPLAY=$HOST xdotool key Return
poll 10 "the rules to close" no_dialog
ok "the rules still close with Return"

# The main window, whose size is not fixed, is left to grow (once it has the focus back). The
# window manager may still be placing it when the first click comes: then it is tried again.
poll 10 "the main window to be active" active_is "$MAIN"
main_grows()
{
    local i
    title_double_click "$MAIN"
    for i in $(seq 30); do
        geometry "$MAIN" && [ "$WW" -gt 901 ] && return 0
        sleep 0.1
    done
    return 1
}
POLL_SHOW='eval geometry "$MAIN"; echo "the main window is ${WW}x$WH at ($WX, $WY)"' \
    poll 30 "the main window to be maximised" main_grows
ok "a double click on the main window's title maximises it to ${WW}x$WH"
