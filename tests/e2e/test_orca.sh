#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With the screen reader Orca running: the rules are read when the game starts, and the
# completion message is read with its text.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca.sh"

RULES="Drag each heart card onto a different spade card in such a way that the sum of values of\
 each pair is a perfect square. (Squares are 4,9,16,25, etc. ). Jack has value 11, Queen has\
 value 12, and King has value 13. How hard can that be?"

e2e_start "$@"
start_orca
orca_mark
start_game
expect_said 60 "the rules with the OK button" "Kelmora dialog $RULES" "OK push button."
poll 30 "the main window" find_main
poll 30 "the rules dialog" has_dialog

xdotool key Return
expect_said 20 "the puzzle window and its Hint button" "Kelmora frame." "Hint push button."
no_dialog || fail "the rules dialog is still up"

# By the mouse until keyboard play is in. The last drop brings the box; Orca must have handled
# the press before, or it takes the box for the window clicked in and does not present it.
for ((s = 1; s <= 12; s++)); do
    h=${SOLUTION[s]}
    put_on_spade "$h" "$s" $(($(heart_x "$h") + 25)) 370
done
xdotool mousemove $((MX + $(heart_x 3) + 25)) $((MY + 370)) mousedown 1
poll 20 "Orca to be quiet after the press" orca_quiet
xdotool mousemove $((MX + $(spade_x 13) + 35)) $((MY + $(spade_y 13) + 50)) mouseup 1
expect_said 60 "the completion message with its text" "alert Kelmora." \
    "You did it! Call Mom and let her know!" "OK push button."
has_dialog || fail "no completion box is up"
xdotool key Return
expect_said 20 "the puzzle window again" "Kelmora frame." "Hint push button."
no_dialog || fail "the completion box is still up"
