#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Drags with the real X pointer: a refused drop beeps and changes nothing, a heart lands on its
# spade in front, moves between spades, lies loose on the background, and a full solve brings
# the congratulation and a fresh deal.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

# Space presses only the focused button (Return would press the default one): OK has the focus.
start_past_rules space
ok "Space closes the rules dialog: its OK button has the focus"
park_pointer
start=$E2E_WORK/start.png
settle "$start"

bells=$(bell_count)
drag $(heart_grip 7) $(spade_point 1)
poll 10 "the bell for heart 7 on spade 1" eval '[ "$(bell_count)" -gt "$bells" ]'
park_pointer
settle "$E2E_WORK/refused.png"
same_picture "$start" "$E2E_WORK/refused.png" || fail "a refused drop changed the board"
ok "heart 7 onto spade 1 rings the bell and leaves the board as it was"

bells=$(bell_count)
drag $(heart_grip 8) $(spade_point 1)
poll 10 "heart 8 at (10,30) on spade 1" shows_card H8 10 30
region_is "$E2E_WORK/now.png" 10 10 71 20 S1 || fail "spade 1's top is not shown above heart 8"
poll 10 "heart 7 to be uncovered" shows_card H7 "$(heart_x 7)" $HEART_Y
ok "heart 8 lands at (10,30) in front of spade 1 and uncovers heart 7"

drag 45 60 45 190
poll 10 "heart 8 at (10,170) on spade 8" shows_card H8 10 170
poll 10 "spade 1 to be uncovered" shows_card S1 10 10
ok "heart 8 moved from spade 1 to spade 8 uncovers spade 1"

drag 45 190 700 260
poll 10 "heart 8 loose at (700,260)" shows_card H8 700 260
poll 10 "spade 8 to be uncovered" shows_card S8 10 150
[ "$(bell_count)" = "$bells" ] || fail "an accepted drop rang the bell"
ok "heart 8 dropped on the background lies loose where the pointer let go; no bell for these"

# Let go in the bottom-right corner, just above the status bar: the heart moves in to lie whole.
drag 735 300 900 481
poll 10 "heart 8 moved in to lie whole at (830,387)" shows_card H8 830 387
ok "heart 8 dropped in the window's corner lies whole inside it, above the status bar"

# The solve, as a player: heart 8 from where it lies, the others from the fan.
put_on_spade 8 1 865 430
solve 1
expect_congratulation plain
park_pointer
settle "$E2E_WORK/dealt.png"
same_picture "$start" "$E2E_WORK/dealt.png" || fail "the fresh deal does not look like the start"
ok "after the congratulation the board is dealt afresh, as at the start"
