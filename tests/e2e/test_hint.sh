#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Hint: heart 8 glides to spade 1, rests there about a second and glides back; a drag made
# meanwhile is carried out once the hint is over; a board finished after a hint gets the other
# congratulation, and the next deal forgets the hint.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

start_past_rules KP_Enter
ok "keypad Enter closes the rules dialog"
park_pointer
start=$E2E_WORK/start.png
settle "$start"

start_track H8 H2
click_hint
poll 10 "heart 8 to glide" h8_gliding
# The program is busy with the hint; the player drags heart 2 to spade 2 all the same.
drag $(heart_grip 2) $(spade_point 2)
drag_sent=$(now_ms)
poll 30 "heart 2 on spade 2 after the hint" eval 'sightings H2 | grep -q " 91 30$"'
kill "$TRACK_PID"
glide=$(check_hint_glide) || fail "the hint's glide is not as expected: $glide (track in $TRACK)"
ok "hint: $glide"

# Heart 2 stayed where it was until the hint was over, then landed at once.
read -r landed _ < <(sightings H2 | head -1)
read -r h8_last _ < <(sightings H8 | tail -1)
[ "$(sightings H2 | grep -vc ' 91 30$')" = 0 ] || fail "heart 2 was seen elsewhere than on spade 2"
[ "$landed" -gt "$h8_last" ] || fail "heart 2 landed ($landed ms) while heart 8 still glided ($h8_last ms)"
[ "$landed" -gt "$drag_sent" ] || fail "heart 2 landed before its drag was made"
ok "the drag made during the hint waited for the hint and landed $((landed - h8_last)) ms after heart 8 was last seen gliding"

park_pointer
settle "$E2E_WORK/after.png"
after=$E2E_WORK/after.png
region_is "$after" 355 325 50 96 H8 || fail "heart 8 is not back in the fan"
region_is "$after" 91 30 71 96 H2 || fail "heart 2 is not on spade 2"
region_is "$after" 91 10 71 20 S2 || fail "spade 2's top is not shown above heart 2"
# Heart 3's left corners showed heart 2 beneath at the start and show the board now.
[ "$(compare -metric AE "$after[792x96+109+325]" "$start[792x96+109+325]" null: 2>&1)" = 0 ] \
    || fail "the fan from heart 3 on differs from the start"
ok "heart 8 is back in the fan as dealt, heart 2 on spade 2"

solve 2
expect_congratulation hinted
hinted_width=$BOX_TEXT_WIDTH
park_pointer
settle "$E2E_WORK/dealt.png"
same_board "$start" "$E2E_WORK/dealt.png" || fail "the fresh deal does not look like the start"
ok "a fresh deal after the congratulation"

solve
expect_congratulation plain
same_picture "$E2E_WORK/hinted-text.png" "$E2E_WORK/plain-text.png" \
    && fail "the congratulation after a hint is the same as without one"
# "Nice job, now can you do it with out hints?" is the longer line.
[ "$hinted_width" -gt "$BOX_TEXT_WIDTH" ] \
    || fail "the congratulation after a hint ($hinted_width px) is not the longer one ($BOX_TEXT_WIDTH px)"
ok "after a hint the congratulation is the other, longer line; the next deal forgot the hint"
