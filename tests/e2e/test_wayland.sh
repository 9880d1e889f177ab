#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Native Wayland: the program on Qt's Wayland plugin under weston (its X11 backend, nested in the
# private X server, so that xdotool drives it and the X server shows what it draws). The rules'
# maximise button leaves them as they are and their close button closes them, a hint glides
# heart 8 to spade 1 and back, and a heart dragged onto its spade stays.
source "$(dirname "$0")/lib.sh"
E2E_BIN=${1:?usage: $0 PATH_TO_KELMORA}
build=${KELMORA_BUILD_DIR:-$(dirname "$(dirname "$E2E_BIN")")}
E2E_PROBE=$build/tests/e2etools/kelmora_e2e_probe
[ -x "$E2E_PROBE" ] || fail "no helper at $E2E_PROBE (build the tests first)"
command -v weston >/dev/null || fail "no weston (scripts/deps.sh test installs it)"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || fail "no Qt Wayland plugin (scripts/deps.sh test installs qt6-wayland)"

e2e_setup wayland
start_xvfb
start_weston
poll 30 "weston" test -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET"
# (xdotool search does not see it: weston names its window through _NET_WM_NAME only.)
output_window()
{
    OUTPUT=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
    [ -n "$OUTPUT" ]
}
poll 30 "weston's window on the X server" output_window
log "weston on $DISPLAY, Wayland socket $WESTON_SOCKET"

WAYLAND_DISPLAY=$WESTON_SOCKET QT_QPA_PLATFORM=wayland "$E2E_BIN" >"$E2E_WORK/game.log" 2>&1 &
GAME_PID=$!

# Where the main window's client area lies on weston's output: found by spade 1, at (10, 10).
board_seen()
{
    local line s1 s7
    line=$("$E2E_PROBE" track "$OUTPUT" 1 1 "$E2E_IMAGES/S1.bmp" "$E2E_IMAGES/S7.bmp" 2>/dev/null) \
        || return 1
    s1=$(awk '{ for (i = 2; i + 2 <= NF; i += 3) if ($i == "S1") print $(i + 1), $(i + 2) }' <<<"$line")
    s7=$(awk '{ for (i = 2; i + 2 <= NF; i += 3) if ($i == "S7") print $(i + 1), $(i + 2) }' <<<"$line")
    [ -n "$s1" ] && [ -n "$s7" ] || return 1
    read -r sx sy <<<"$s1"
    # Spade 7 ends the first row, 486 px to the right of spade 1.
    [ "$s7" = "$((sx + 486)) $sy" ] || return 1
    MX=$((sx - 10)) MY=$((sy - 10))
}
yellow_shown() { [ "$(convert "$1" -fill black +opaque yellow -fill white -opaque yellow -format '%[fx:mean>0.02]' info:)" = 1 ]; }
rules_up() { import -silent -window "$OUTPUT" "$E2E_WORK/output.png" && yellow_shown "$E2E_WORK/output.png"; }
rules_gone() { ! rules_up && board_seen; }

poll 30 "the rules dialog on weston's output" rules_up
# No X window of the program's own: it talks to the compositor alone.
[ -z "$(xdotool search --all --pid "$GAME_PID" 2>/dev/null)" ] || fail "the program opened an X11 window"
grep -qi xcb "$E2E_WORK/game.log" && fail "the program mentions xcb: $(cat "$E2E_WORK/game.log")"
ok "the rules dialog is up on Wayland, with no X11 window of the program"

# The rules' frame, drawn by Qt's own decorations: a 30 px title bar and 3 px borders around
# the 599 x 323 client area, whose yellow panel starts 124 px in and 9 px down. The buttons are
# 18 px squares in the title bar, the close button 8 px from the right, maximise 5 px left of it.
rules_frame()
{
    local w h x y
    rules_up || return 1
    read -r w h x y < <(convert "$E2E_WORK/output.png" -fill black +opaque yellow -trim \
        -format '%w %h %X %Y\n' info: | tr -d +)
    [ "$w $h" = "351 247" ] || return 1
    FX=$((x - 127)) FY=$((y - 39)) FW=605 FH=356
}
# frame_shot FILE: the rules' frame on the output, retaken until two pictures agree.
frame_shot()
{
    local prev=$E2E_WORK/frame-prev.png deadline=$(($(date +%s) + 10))
    import -silent -window "$OUTPUT" -crop "${FW}x$FH+$FX+$FY" +repage "$prev"
    until import -silent -window "$OUTPUT" -crop "${FW}x$FH+$FX+$FY" +repage "$1"
        same_picture "$prev" "$1"; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the rules' frame did not settle"
        cp "$1" "$prev"
        sleep 0.1
    done
}
frame_unchanged() { frame_shot "$E2E_WORK/frame-now.png" && same_picture "$E2E_WORK/frame.png" "$E2E_WORK/frame-now.png"; }
# Weston's X11 backend takes the pointer only once it has entered the window from outside. It
# draws the pointer: parked in the output's corner for every picture.
xdotool mousemove 1200 900 sleep 0.2 mousemove 1090 690
poll 10 "the rules' yellow panel whole on the output" rules_frame
frame_shot "$E2E_WORK/frame.png"
# The decorations draw a maximise button on every window; on the fixed rules it changes nothing:
# the program lives on (weston ends a client whose maximised window keeps another size), and the
# frame is the same, its button not turned into "restore".
xdotool mousemove $((FX + FW - 8 - 18 - 5 - 9)) $((FY + 15)) click 1 sleep 0.2 mousemove 1090 690
POLL_SHOW="echo the rules' frame changed: $E2E_WORK/frame-now.png" \
    poll 15 "the rules' frame to look as before the maximise" frame_unchanged
rules_up || fail "the rules dialog is gone after its maximise button"
ok "the maximise button leaves the rules' size, place and state as they were"

# The close button, in the same row, shows the clicks reach the decorations.
xdotool mousemove $((FX + FW - 8 - 9)) $((FY + 15)) click 1 sleep 0.2 mousemove 1090 690
poll 15 "the rules dialog to close and the board to show" rules_gone
ok "the close button closes the rules; the board's client area lies at ($MX, $MY) on the output"

park() { xdotool mousemove 1090 690; }
park
settle "$E2E_WORK/start.png"
region_is "$E2E_WORK/start.png" 10 10 71 96 S1 || fail "spade 1 is not drawn as its picture"
region_is "$E2E_WORK/start.png" 605 325 71 96 H13 || fail "heart 13 is not on top of the fan"

# The track reports places on the output; the board's are MX, MY less.
start_track_output()
{
    TRACK=$E2E_WORK/track.log
    "$E2E_PROBE" track "$OUTPUT" 15 0 "$E2E_IMAGES/H8.bmp" >"$TRACK" 2>&1 &
    TRACK_PID=$!
    E2E_PIDS+=("$TRACK_PID")
    poll 10 "the first tracking sample" test -s "$TRACK"
}
h8_places() { awk -v mx="$MX" -v my="$MY" '$2 == "H8" { print $1, $3 - mx, $4 - my }' "$TRACK"; }
start_track_output
click_hint
poll 15 "heart 8 to rest on spade 1" eval 'h8_places | grep -q " 10 30$"'
park
poll 15 "heart 8 back in the fan" shows_card H8 355 325 50 96
kill "$TRACK_PID"
read -r there back rest < <(h8_places | awk '
    $2 == 10 && $3 == 30 { if (!first) first = $1; last = $1; next }
    !first { a[$2 " " $3] = 1; next }
    { b[$2 " " $3] = 1 }
    END { n = 0; for (p in a) n++; m = 0; for (p in b) m++; print n, m, last - first }')
[ "$there" -ge 5 ] && [ "$back" -ge 5 ] \
    || fail "heart 8 was seen at $there places on its way there and $back back (track in $TRACK)"
ok "hint: heart 8 glided through $there places to spade 1, rested ${rest} ms, and $back back"

drag $(heart_grip 8) $(spade_point 1)
park
poll 10 "heart 8 to rest on spade 1" shows_card H8 10 30
settle "$E2E_WORK/after.png"
region_is "$E2E_WORK/after.png" 10 10 71 20 S1 || fail "spade 1's top is not shown above heart 8"
ok "a real drag puts heart 8 on spade 1 under weston"
