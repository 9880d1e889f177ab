#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A hint for a heart already lying where it would rest on its spade glides nowhere, and one for a
# heart a pixel away glides a pixel; the hints after these must still glide at the usual pace,
# neither crawling nor jumping, and raise no error. Prints the measured speeds.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

# lay_beside_spade_1 X Y H13_X H13_Y H8_X H8_Y: heart 13 (grabbed at board point H13) loose over
# spade 1, heart 8 (grabbed at H8) dropped onto it at (X, Y), then heart 13 taken away again.
lay_beside_spade_1()
{
    drag "$3" "$4" 5 5
    poll 10 "heart 13 loose at (5,5)" shows_card H13 5 5
    drag "$5" "$6" "$1" "$2"
    poll 10 "heart 8 at ($1,$2) beneath heart 13" shows_card H8 "$1" $(($2 + 72)) 71 24 0 72
    drag 40 15 700 260
    poll 10 "heart 13 loose at (700,260)" shows_card H13 700 260
    poll 10 "heart 8 uncovered at ($1,$2)" shows_card H8 "$1" "$2"
}

# hints N X Y: presses Hint N times, then drags heart 8 from board point (X, Y) on to (600,200);
# the program is busy with the hints meanwhile, so that drag is carried out once they are over.
hints()
{
    xdotool mousemove $((MX + HINT_CX)) $((MY + HINT_CY)) click --repeat "$1" --delay 600 1
    drag "$2" "$3" 600 200
    poll 60 "heart 8 loose at (600,200) after the hints" shows_card H8 600 200
    no_dialog || fail "a window besides the board is open after the hints"
}

h8_back() { sightings H8 | awk '$2 == 10 && $3 == 30 { t = 1 } t && $2 == 600 && $3 == 200 { f = 1 } END { exit !f }'; }

# measure_glide: the next hint glides heart 8 from (600,200) to spade 1 and back. Its speed counts
# from the first place it is seen away from (600,200) to its arrival at (10,30); sets SPEED and
# PLACES, and fails only for a crawl or a jump.
measure_glide()
{
    park_pointer
    start_track H8
    click_hint
    poll 60 "heart 8 to reach spade 1" eval 'sightings H8 | grep -q " 10 30$"'
    poll 60 "heart 8 to come back" h8_back
    kill "$TRACK_PID"
    local ms px
    read -r ms PLACES px < <(sightings H8 | awk '
        !t1 && !($2 == 600 && $3 == 200) { t1 = $1; d = ($2 < 10 ? 10 - $2 : $2 - 10) + $3 - 30 }
        t1 && !t2 { seen[$2 " " $3] = 1 }
        t1 && !t2 && $2 == 10 && $3 == 30 { t2 = $1 }
        END { n = 0; for (p in seen) n++; print t2 - t1, n, d }')
    SPEED=$(awk -v ms="$ms" -v px="$px" 'BEGIN { if (ms > 0) printf "%.0f", px * 1000 / ms; else print "inf" }')
    log "measured: heart 8 glided $px px in $ms ms, seen at $PLACES places: $SPEED px/s (240 px/s intended)"
    [ "$PLACES" -ge 10 ] || fail "the glide was a jump: heart 8 was seen at only $PLACES places on its way"
    [ "$SPEED" != inf ] && [ "$SPEED" -ge 120 ] \
        || fail "the glide crawled at $SPEED px/s, far below the intended 240"
}

start_past_rules
park_pointer
settle "$E2E_WORK/start.png"

lay_beside_spade_1 10 30 $(heart_grip 13) $(heart_grip 8)
ok "heart 8 lies loose exactly where it would rest on spade 1"
hints 1 45 80
ok "the hint for heart 8 on its resting place is over; heart 8 moved on to (600,200)"
measure_glide
ok "after a hint that glided nowhere the next one glides at $SPEED px/s, over $PLACES places"

lay_beside_spade_1 10 31 735 300 635 250
ok "heart 8 lies loose a pixel below where it would rest on spade 1"
hints 13 45 81
ok "thirteen hints gliding heart 8 by a pixel are over, and no error was reported"
measure_glide
ok "after those the next hint glides at $SPEED px/s, over $PLACES places"
