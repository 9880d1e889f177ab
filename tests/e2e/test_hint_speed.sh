#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A hint for a heart already lying where it would rest on its spade glides nowhere; the hint after
# it must still glide at the usual pace, neither crawling nor jumping. Prints the measured speed.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

start_past_rules
park_pointer
settle "$E2E_WORK/start.png"

# Heart 13 loose over spade 1, heart 8 dropped onto it where a heart resting on spade 1 lies,
# then heart 13 taken away again.
drag $(($(heart_x 13) + 35)) 370 5 5
poll 10 "heart 13 loose at (5,5)" shows_card H13 5 5
drag $(($(heart_x 8) + 25)) 370 10 30
poll 10 "heart 8 at (10,30) beneath heart 13" shows_card H8 10 102 71 24 0 72
drag 40 15 700 260
poll 10 "heart 13 loose at (700,260)" shows_card H13 700 260
poll 10 "heart 8 uncovered at (10,30)" shows_card H8 10 30
ok "heart 8 lies loose exactly where it would rest on spade 1"

click 553 162
# The program is busy with the hint; this drag is carried out once it is over.
drag 45 80 600 200
poll 30 "heart 8 loose at (600,200) after the first hint" shows_card H8 600 200
no_dialog || fail "a window besides the board is open after the first hint"
ok "the hint for heart 8 on its resting place is over; heart 8 moved on to (600,200)"

park_pointer
start_track H8
click 553 162
poll 60 "heart 8 to reach spade 1" eval 'sightings H8 | grep -q " 10 30$"'
poll 60 "heart 8 to come back" eval 'sightings H8 | awk '\''$2 == 10 && $3 == 30 { there = 1 } there && $2 == 600 && $3 == 200 { f = 1 } END { exit !f }'\'''
kill "$TRACK_PID"

# From the first place heart 8 is seen away from (600,200) to its arrival at (10,30).
read -r moved_ms places px < <(sightings H8 | awk '
    !t1 && !($2 == 600 && $3 == 200) { t1 = $1; d = ($2 - 10 < 0 ? 10 - $2 : $2 - 10) + ($3 - 30) }
    t1 && !t2 { seen[$2 " " $3] = 1 }
    t1 && !t2 && $2 == 10 && $3 == 30 { t2 = $1 }
    END { n = 0; for (p in seen) n++; print t2 - t1, n, d }')
speed=$(awk -v ms="$moved_ms" -v px="$px" 'BEGIN { if (ms > 0) printf "%.0f", px * 1000 / ms; else print "inf" }')
log "measured: heart 8 glided $px px in $moved_ms ms, seen at $places places: $speed px/s (240 px/s intended)"
[ "$places" -ge 10 ] || fail "the glide was a jump: heart 8 was seen at only $places places on its way"
[ "$speed" != inf ] && [ "$speed" -ge 120 ] \
    || fail "the glide crawled at $speed px/s, far below the intended 240"
ok "after a hint that glided nowhere the next one glides at $speed px/s, over $places places"
