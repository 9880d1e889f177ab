#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Windows stay on one monitor with their title bar on it: on a 640 x 480 screen, at 1.5 x on
# 1280 x 1024, and on two monitors side by side, where the rules open on the board's monitor
# and the completion box follows the board to the other one.
source "$(dirname "$0")/lib.sh"

E2E_BIN=${1:?usage: $0 PATH_TO_KELMORA}
[ -x "$E2E_BIN" ] || fail "no program at $E2E_BIN"
find_probe
e2e_setup
# Each case brings an X server and a window manager of its own.
stop_display()
{
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    E2E_PIDS=()
}
new_display()
{
    stop_display
    E2E_SCREEN=$1
    start_xvfb
    shift
    [ $# -gt 0 ] && "$@"
    start_wm
}

# Sets FX FY FW FH and FT, the title bar's height: the frame of window $1 on screen, once the window manager has framed it.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
frame_of()
{
    poll 10 "the frame of window $1" framed "$1"
    local l r b
    read -r l r FT b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
    geometry "$1"
    FX=$((WX - l)) FY=$((WY - FT)) FW=$((WW + l + r)) FH=$((WH + FT + b))
}

# on_monitor NAME WINDOW X Y W H: the frame's top edge, title bar and close box, lies on the
# monitor at (X, Y) W x H; the window is centred on it wherever it fits, else starts at its edge.
# (The first window's frame is a guess until the window manager has framed it: centred to
# within a title bar's height. At 1.5 x a logical pixel is not a whole one.)
centred_on() # FRAME_START FRAME_SIZE AREA_START AREA_SIZE LEEWAY
{
    if [ "$2" -le "$4" ]; then
        local d=$(($1 + $2 / 2 - $3 - $4 / 2))
        [ "$d" -ge "-$5" ] && [ "$d" -le "$5" ]
    else
        [ "$1" -ge "$3" ] && [ "$1" -le $(($3 + 1)) ]
    fi
}
placed_on() # WINDOW X Y W H
{
    frame_of "$1"
    local x=$2 y=$3 w=$4 h=$5
    local right=$((FX + FW - 1 < x + w - 1 ? FX + FW - 1 : x + w - 1))
    [ "$FX" -ge "$x" ] && [ "$FY" -ge "$y" ] && [ "$right" -ge "$x" ] && [ "$FY" -lt $((y + h)) ] \
        && centred_on "$FX" "$FW" "$x" "$w" "$FT" && centred_on "$FY" "$FH" "$y" "$h" "$FT"
}
on_monitor()
{
    local name=$1
    shift
    local deadline=$(($(date +%s) + 10))
    until placed_on "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] \
            || fail "$name frame ${FW}x$FH at $FX,$FY is not centred with its title bar on the ${4}x$5 monitor at $2,$3"
        sleep 0.1
    done
    ok "$name frame ${FW}x$FH at $FX,$FY, on the ${4}x$5 monitor at $2,$3"
}

# The program's windows: the largest is the board; sets MAIN and DIALOG.
find_windows()
{
    local w best=0
    MAIN= DIALOG=
    for w in $(game_windows); do
        geometry "$w" || continue
        if [ $((WW * WH)) -gt "$best" ]; then
            [ -n "$MAIN" ] && DIALOG=$MAIN
            best=$((WW * WH)) MAIN=$w
        else
            DIALOG=$w
        fi
    done
    [ -n "$MAIN" ] && [ -n "$DIALOG" ]
}

# greeted SCREEN: starts the program and checks the board and the rules over it on one monitor
# covering the whole screen.
greeted()
{
    local w=${1%%x*} rest=${1#*x}
    local h=${rest%%x*}
    start_game
    poll 30 "the board and the rules" find_windows
    poll 10 "the rules dialog to be active" active_is "$DIALOG"
    on_monitor board "$MAIN" 0 0 "$w" "$h"
    on_monitor rules "$DIALOG" 0 0 "$w" "$h"
    xdotool key Return
    poll 10 "the rules dialog to close" no_dialog
}

log "a 640 x 480 screen"
new_display 640x480x24
greeted 640x480

log "1.5 x on 1280 x 1024"
new_display 1280x1024x24
export QT_SCALE_FACTOR=1.5
greeted 1280x1024
unset QT_SCALE_FACTOR

log "two monitors side by side"
two_monitors()
{
    xrandr --setmonitor LEFT 1280/338x1024/270+0+0 none >/dev/null
    xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none >/dev/null
    xrandr --delmonitor screen >/dev/null 2>&1 || true
}
new_display 2560x1024x24 two_monitors
start_game
poll 30 "the board and the rules" find_windows
poll 10 "the rules dialog to be active" active_is "$DIALOG"
on_monitor board "$MAIN" 0 0 1280 1024
on_monitor rules "$DIALOG" 0 0 1280 1024
xdotool key Return
poll 10 "the rules dialog to close" no_dialog

# The player moves the board onto the right monitor and solves the puzzle there.
xdotool windowmove "$MAIN" 1500 200
moved() { find_main && [ "$MX" -ge 1280 ]; }
poll 10 "the board on the right monitor" moved
park_pointer
settle "$E2E_WORK/moved.png"
solve
poll 15 "the completion message box" has_dialog
on_monitor "completion box" "$DIALOG" 1280 0 1280 1024
xdotool key Return
poll 10 "the message box to close" no_dialog
stop_display
