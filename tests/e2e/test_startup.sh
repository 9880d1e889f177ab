#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up: the rules greet the player once, centred on the screen; the board is dealt as its
# pictures; re-activating the window does not greet again; a close request ends the program.
source "$(dirname "$0")/lib.sh"

# The window manager puts the main window in the top-left corner, so that a dialog centred on
# its parent instead of on the screen shows.
E2E_WM_APPS='<application title="Kelmora" type="normal"><position force="yes"><x>0</x><y>0</y></position></application>'
e2e_start "$@"

start_game
poll 30 "the main window" find_main
poll 30 "the rules dialog" has_dialog
poll 10 "the rules dialog to be active" active_is "$DIALOG"
ok "the rules dialog is the active window"
xprop -id "$DIALOG" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the rules dialog is not modal"

# Centred: the client area or, where the program knows the frame, the frame.
geometry "$DIALOG"
read -r left right top bottom < <(xprop -id "$DIALOG" _NET_FRAME_EXTENTS | tr -dc '0-9 ,\n' \
    | sed 's/.*= *//; s/,/ /g')
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
centred()
{
    local cx=$(($1 + $3 / 2)) cy=$(($2 + $4 / 2))
    [ $((cx - sw / 2)) -ge -3 ] && [ $((cx - sw / 2)) -le 3 ] \
        && [ $((cy - sh / 2)) -ge -3 ] && [ $((cy - sh / 2)) -le 3 ]
}
centred "$WX" "$WY" "$WW" "$WH" \
    || centred $((WX - left)) $((WY - top)) $((WW + left + right)) $((WH + top + bottom)) \
    || fail "the rules dialog (${WW}x$WH at $WX,$WY) is not centred on the ${sw}x$sh screen"
ok "the rules dialog is centred on the screen (client ${WW}x$WH at $WX,$WY; main window at $MX,$MY)"

xdotool key Return
poll 10 "the rules dialog to close on Return" no_dialog
ok "Return closes the rules dialog"
poll 10 "the main window to be active" active_is "$MAIN"

park_pointer
settle "$E2E_WORK/start.png"
start=$E2E_WORK/start.png
for ((i = 1; i <= 13; i++)); do
    region_is "$start" "$(spade_x $i)" "$(spade_y $i)" 71 96 "S$i" || fail "spade $i is not shown whole"
done
for ((i = 1; i <= 12; i++)); do
    region_is "$start" "$(heart_x $i)" $HEART_Y 50 96 "H$i" || fail "heart $i's strip is not shown"
done
region_is "$start" "$(heart_x 13)" $HEART_Y 71 96 H13 || fail "heart 13 is not shown whole on top"
ok "13 spades whole, hearts 1-12 as 50 px strips and heart 13 whole, pixel for pixel"

# Button and status bar show something (text, edges) where an empty strip shows one colour.
[ "$(colours "$start" 700 250 150 40)" = 1 ] || fail "the empty part of the board is not plain"
[ "$(colours "$start" $HINT_X $HINT_Y $HINT_W $HINT_H)" -gt 4 ] || fail "the Hint button is not drawn"
[ "$(colours "$start" 0 483 901 15)" -gt 4 ] || fail "the status bar is not drawn"
ok "the Hint button and the status bar are drawn"

# Another window takes the focus, then the game gets it back.
xmessage -geometry +900+700 "another window" >/dev/null 2>&1 &
E2E_PIDS+=($!)
other_active()
{
    local w
    w=$(xdotool getactivewindow 2>/dev/null) || return 1
    [ -n "$w" ] && [ "$w" != "$MAIN" ] && ! game_windows | grep -qx "$w"
}
poll 10 "the other window to be active" other_active
xdotool windowactivate "$MAIN"
poll 10 "the main window to be active again" active_is "$MAIN"
# Two drags make two round trips through the program's event loop after the activation, so a
# greeting it had queued would be up by now and block them.
drag $(heart_grip 8) $(spade_point 1 35 50)
poll 10 "heart 8 on spade 1" shows_card H8 10 30
drag 45 60 45 200
poll 10 "heart 8 on spade 8" shows_card H8 10 170
no_dialog || fail "re-activating the window brought a dialog back"
ok "re-activating the window does not bring the rules back"

# A real close request, as the window's close box sends.
wmctrl -i -c "$MAIN"
await_exit 15 "after the close request"
[ "$GAME_RC" = 0 ] || fail "the program ended with exit code $GAME_RC"
ok "a close request ends the program with exit code 0"
