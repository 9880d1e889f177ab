#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# While a hint glides, the window answers the window manager's liveness pings at once; what the
# player does meanwhile (a drag, a key, a close request) is carried out right after the hint, in
# the order it was made, but for hints asked for before the close request.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

start_past_rules Return
park_pointer
settle "$E2E_WORK/start.png"

start_track H8 H2
click_hint
poll 10 "heart 8 to glide" h8_gliding
hint_seen=$(now_ms)
start_pings 100 30
# The player drags heart 2 to spade 2, presses Space (the Hint button has the focus since the
# click: a second hint) and asks the window manager to close the window.
drag $(heart_grip 2) $(spade_point 2)
xdotool key space
wmctrl -i -c "$MAIN"
asked=$(now_ms)

wait "$PING_PID"
grep -q '^gone' "$PINGS" && fail "the window went away while the first hint still glided"
read -r pings lost longest first_ping last_ping < <(ping_summary)
await_exit 60 "after the hints"
[ "$GAME_RC" = 0 ] || fail "the program ended with exit code $GAME_RC"
poll 10 "the tracker to see the window go" grep -q '^gone' "$TRACK"

# The pings went out during the first hint: heart 2 lands only once it is over.
read -r landed _ < <(sightings H2 | grep ' 91 30$' | head -1)
[ -n "$landed" ] || fail "heart 2 never landed on spade 2 (track in $TRACK)"
[ "$pings" = 30 ] && [ "$first_ping" -ge "$hint_seen" ] && [ "$last_ping" -lt "$landed" ] \
    || fail "the pings ($pings, $first_ping to $last_ping ms) did not all go out during the first hint (from $hint_seen, heart 2 landed at $landed)"
[ "$lost" = 0 ] || fail "$lost of $pings pings during the hint were never answered (see $PINGS)"
awk '$2 >= 1000 { exit 1 }' "$PINGS" || fail "pings during the hint waited a second or more: longest $longest ms (see $PINGS)"
ok "all $pings pings during the hint answered, the longest round trip $longest ms"

# First hint, then the drag, then the close: the second hint, asked for before the close, is
# dropped rather than keep the window open for its length.
sightings H8 >"$E2E_WORK/h8.txt"
awk -v landed="$landed" '
    $2 == 10 && $3 == 30 { if ($1 < landed) rest1 = 1; else rest2 = 1 }
    END { exit !(rest1 && !rest2) }' "$E2E_WORK/h8.txt" \
    || fail "heart 8 did not rest on spade 1 once, during the first hint alone (track in $TRACK)"
[ "$(sightings H2 | grep -vc ' 91 30$')" = 0 ] || fail "heart 2 was seen elsewhere than on spade 2"
read -r h8_before_landing _ < <(awk -v l="$landed" '$1 < l' "$E2E_WORK/h8.txt" | tail -1)
[ "$landed" -gt "$asked" ] && [ "$landed" -gt "$h8_before_landing" ] \
    || fail "heart 2 landed ($landed ms) before the first hint was over"
ok "after the first hint heart 2 landed; the key's hint, asked for before the close, was dropped"
ok "then the close request ended the program with exit code 0"
