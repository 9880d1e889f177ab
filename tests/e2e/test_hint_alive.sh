#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# While a hint glides, the window answers the window manager's liveness pings at once; what the
# player does meanwhile (a drag, keys, a close request) is carried out right after the hint, in
# the order it was made, but for hints asked for before a close request: those are dropped.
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
# The player drags heart 2 to spade 2 and presses Space twice (the Hint button has the focus
# since the click: two more hints).
drag $(heart_grip 2) $(spade_point 2)
xdotool key space
xdotool key space
asked=$(now_ms)

wait "$PING_PID"
grep -q '^gone' "$PINGS" && fail "the window went away while the first hint still glided"
read -r pings lost longest first_ping last_ping < <(ping_summary)
# Heart 2 lands once the first hint is over, and the first Space's hint starts at once: during
# it the window manager's close request comes, after the second Space.
landed_on_2() { sightings H2 | grep -q ' 91 30$'; }
poll 30 "heart 2 to land on spade 2" landed_on_2
wmctrl -i -c "$MAIN"
closed=$(now_ms)
await_exit 60 "after the second hint"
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

# First hint, then the drag, then the first Space's hint, out and all the way back, then the
# close: the second Space's hint, asked for before the close, never starts.
sightings H8 >"$E2E_WORK/h8.txt"
awk -v landed="$landed" -v closed="$closed" '
    $2 == 10 && $3 == 30 {
        if ($1 < landed) rest1 = 1
        else if (!back2) { rest2 = 1; if (!t2) t2 = $1 }
        else rest3 = 1
    }
    rest2 && !back2 && $2 >= 351 && $3 > 200 { back2 = $1 }
    END { exit !(rest1 && rest2 && back2 > closed && !rest3 && t2 > landed) }' "$E2E_WORK/h8.txt" \
    || fail "heart 8 did not glide out and back exactly twice, the second time after heart 2 landed and back after the close was asked for (track in $TRACK)"
[ "$(sightings H2 | grep -vc ' 91 30$')" = 0 ] || fail "heart 2 was seen elsewhere than on spade 2"
read -r h8_before_landing _ < <(awk -v l="$landed" '$1 < l' "$E2E_WORK/h8.txt" | tail -1)
[ "$landed" -gt "$asked" ] && [ "$landed" -gt "$h8_before_landing" ] \
    || fail "heart 2 landed ($landed ms) before the first hint was over"
ok "after the first hint heart 2 landed, then the first Space brought a second hint, out and back"
ok "the close request made during it ended the program with exit code 0, without the third hint"
