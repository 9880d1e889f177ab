#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole game by keys alone with the screen reader Orca running, steered by what it says and
# what it shows on the braille line: the rules read when the game starts, the window and its
# Hint button, the hint told as it starts and Orca's own keys answered while it glides, every
# card reached, a heart picked up, a drop refused with the beep and the heart still in hand, a
# heart put back and a carry cancelled, the state key, F1, every drop accepted with the count,
# the congratulation and the new deal.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca.sh"

RULES="Drag each heart card onto a different spade card in such a way that the sum of values of\
 each pair is a perfect square. (Squares are 4,9,16,25, etc. ). Jack has value 11, Queen has\
 value 12, and King has value 13. How hard can that be?"
# The keys, told after the rules to a screen reader only.
KEYS="Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it;\
 Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1\
 shows these rules again; S tells how the game stands."

# The arrow keys lead over three rows: spades ace to seven, spades eight to king, and the
# hearts in value order.
VALUES=(- Ace Two Three Four Five Six Seven Eight Nine Ten Jack Queen King)
spade() { echo "${VALUES[$1]} of Spades"; }
heart() { echo "${VALUES[$1]} of Hearts"; }
# Sets ROW, COL and LEN (of the row) for card NAME.
place_of()
{
    local v
    for ((v = 1; v <= 13; v++)); do [ "${1% of *}" = "${VALUES[v]}" ] && break; done
    case $1 in
    *Hearts) ROW=2 COL=$((v - 1)) LEN=13 ;;
    *) if [ "$v" -le 7 ]; then ROW=0 COL=$((v - 1)) LEN=7; else ROW=1 COL=$((v - 8)) LEN=6; fi ;;
    esac
}
# The card the keyboard focus is on, as Orca last named it.
FOCUS=

# Orca's echo of the keys the test presses.
ECHO='space|return|enter|tab|left shift|backspace|escape|s|f1'
# What Orca said last since the mark, leaving out that echo.
last_said() { said_since_mark | grep -v -x -E "$ECHO" | tail -n 1; }
# is_card NAME TEXT: TEXT is about card NAME: its name, then what Orca adds (where it lies,
# its role).
is_card() { [[ $2 == "$1" || $2 == "$1,"* || $2 == "$1 "* ]]; }
last_said_is_card() { is_card "$1" "$(last_said)"; }

named_and_quiet() { last_said_is_card "$1" && orca_quiet && last_said_is_card "$1"; }
# expect_card TIMEOUT NAME: Orca ends, and stays quiet, having named card NAME; sets SAID to
# its words and moves the mark.
expect_card()
{
    await_orca "$1" "end by naming $2" named_and_quiet "$2"
    SAID=$(last_said)
    FOCUS=$2
    orca_mark
}

# go_to NAME: the arrow keys from the focused card to card NAME, and Orca names it.
go_to()
{
    local target=$1 keys=() from i
    [ "$target" = "$FOCUS" ] && return 0
    place_of "$FOCUS"
    from=$ROW
    place_of "$target"
    # Up and Down go the way of the key on the screen: a heart resting on an upper spade is
    # above the lower spades. Up twice reaches the top row from anywhere.
    if [ "$ROW" -lt "$from" ]; then
        keys+=(Up Up)
        from=0
    fi
    for ((i = from; i < ROW; i++)); do keys+=(Down); done
    if [ $((COL * 2)) -lt "$LEN" ]; then
        keys+=(Home)
        for ((i = 0; i < COL; i++)); do keys+=(Right); done
    else
        keys+=(End)
        for ((i = LEN - 1; i > COL; i--)); do keys+=(Left); done
    fi
    orca_mark
    xdotool key --delay 40 "${keys[@]}"
    expect_card 20 "$target"
}

# press KEY WHAT: presses KEY, waits until Orca is quiet, and sets SAID to what it said (one
# utterance a line, without the echo of the key); moves the mark.
press()
{
    orca_mark
    xdotool key "$1"
    local deadline=$(($(date +%s) + 20))
    until [ -n "$(last_said)" ] && orca_quiet; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "Orca said nothing after $2"
        sleep 0.1
    done
    SAID=$(said_since_mark | grep -v -x -E "$ECHO")
    orca_mark
}

# told TEXT: how Orca speaks a message of the game: the text alone, no role word before it.
told() { printf '%s.' "$1"; }
# brailled TEXT: Orca has shown TEXT on the braille line, as the whole line.
brailled() { grep -qF " - BRAILLE LINE:  '$1'" "$ORCA_LOG"; }
expect_brailled()
{
    poll 10 "\"$1\" on the braille line" brailled "$1"
    ok "braille line: \"$1\""
}

# fan_strip H SHOT OUT: the part of heart H that shows in the fan, cut from the window's SHOT.
fan_strip() { convert "$2" -crop "50x96+$(heart_x "$1")+$HEART_Y" +repage "$3"; }

# expect TEXT WHAT: Orca's words (SAID) for WHAT were TEXT.
expect()
{
    [ "$SAID" = "$1" ] || fail "Orca said \"$SAID\" for $2, not \"$1\""
    ok "$2: Orca said \"$SAID\""
}

e2e_start "$@"
start_orca
orca_mark
start_game
expect_said 60 "the title, the rules, the keys and the OK button" "Kelmora dialog $RULES $KEYS" \
    "OK push button."
poll 30 "the main window" find_main
poll 30 "the rules dialog" has_dialog

xdotool key Return
expect_said 20 "the puzzle window and its Hint button" "Kelmora frame." "Hint push button."
no_dialog || fail "the rules dialog is still up"

# The hint is told as it starts, well before its glide of several seconds ends; Orca's own
# where-am-I (keypad Enter) is answered during the glide, while the Tab pressed with it waits
# for the glide to end.
orca_mark
xdotool key space
await_orca 2 "tell the hint as it starts" said_in_order \
    "Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9."
ok "the hint told as it starts"
expect_brailled "Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9"
orca_mark
xdotool key KP_Enter Tab
await_orca 2 "answer where-am-I during the glide" said_in_order "Hint push button."
said_in_order "Ace of Spades, free." && fail "the Tab was not held back during the glide"
ok "where-am-I answered during the glide"
expect_card 30 "$(spade 1)"
expect "Ace of Spades, free." "the Tab after the glide"

# Tab and Shift+Tab pass between the Hint button and the board.
orca_mark
xdotool key shift+Tab
expect_said 20 "the Hint button again" "Hint push button."
xdotool key Tab
expect_card 20 "$(spade 1)"
expect "Ace of Spades, free." "Tab to the board"

# A refused drop: seven and one make no square. The beep rings and the heart stays in hand.
go_to "$(heart 7)"
expect "Seven of Hearts, not on a spade." "a heart reached"
press space "the pick-up"
expect "$(told "Seven of Hearts picked up")" "the heart picked up"
expect_brailled "Seven of Hearts picked up"
go_to "$(spade 1)"
expect "Ace of Spades, free, 7 and 1 make 8, no square." "carried to a spade that will not take it"
# Carried, the heart looks lifted where it lies: its strip in the fan, unfocused.
settle "$E2E_WORK/carried.png"
fan_strip 7 "$E2E_WORK/carried.png" "$E2E_WORK/strip-carried.png"
bells=$(bell_count)
press space "the refused drop"
expect "$(told "Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts")" \
    "the drop refused"
expect_brailled "Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts"
poll 10 "the beep of the refused drop" eval '[ "$(bell_count)" -gt "$bells" ]'
go_to "$(spade 2)"
expect "Two of Spades, free, 7 and 2 make 9, fits." "still in hand, a spade that takes it"
press Escape "the cancel"
expect "$(told "Seven of Hearts not moved")" "the carry cancelled"
settle "$E2E_WORK/resting.png"
fan_strip 7 "$E2E_WORK/resting.png" "$E2E_WORK/strip-resting.png"
! same_picture "$E2E_WORK/strip-carried.png" "$E2E_WORK/strip-resting.png" ||
    fail "the carried heart looks as it does resting"
ok "the carried heart looks lifted"
go_to "$(heart 7)"
expect "Seven of Hearts, not on a spade." "the refused heart"

# Put back in the fan by Backspace, and a carry cancelled by Escape.
go_to "$(heart 8)"
press space "the pick-up"
go_to "$(spade 1)"
press space "the drop"
expect "Eight of Hearts, on the Ace of Spades.
$(told "Eight of Hearts on the Ace of Spades, 8 and 1 make 9, 1 of 13")" "the drop accepted"
expect_brailled "Eight of Hearts on the Ace of Spades, 8 and 1 make 9, 1 of 13"
FOCUS=$(heart 8)
press s "the state key"
[[ $SAID == "1 of 13 pairs done; free: Two of Spades, "* ]] ||
    fail "Orca said \"$SAID\" for the state key"
ok "the state key: Orca said \"$SAID\""
press space "the pick-up from the spade"
expect "$(told "Eight of Hearts picked up")" "picked up from the spade"
press BackSpace "the put-down"
expect "$(told "Eight of Hearts back in the fan, 0 of 13")" "put back in the fan"
go_to "$(spade 1)"
expect "Ace of Spades, free." "the spade left free"
go_to "$(heart 8)"
expect "Eight of Hearts, not on a spade." "the heart back in the fan"
press space "the pick-up"
press Escape "the cancel"
expect "$(told "Eight of Hearts not moved")" "the carry cancelled"

# F1 brings the rules back, with the keys; closed, the focus is where it was.
orca_mark
xdotool key F1
expect_said 20 "the rules again, with the keys" "Kelmora dialog $RULES $KEYS" "OK push button."
xdotool key Return
expect_card 20 "$(heart 8)"

# Every heart onto its spade, the focus going with each; the last drop completes the board.
for ((s = 1; s <= 13; s++)); do
    h=${SOLUTION[s]}
    go_to "$(heart "$h")"
    press space "the pick-up of the $(heart "$h")"
    expect "$(told "$(heart "$h") picked up")" "the $(heart "$h") picked up"
    go_to "$(spade "$s")"
    [ "$s" = 13 ] && break
    bells=$(bell_count)
    press space "the drop of the $(heart "$h") on the $(spade "$s")"
    expect "$(heart "$h"), on the $(spade "$s").
$(told "$(heart "$h") on the $(spade "$s"), $h and $s make $((h + s)), $s of 13")" \
        "the drop accepted"
    [ "$(bell_count)" = "$bells" ] || fail "the accepted drop beeped"
    FOCUS=$(heart "$h")
    if [ "$s" = 1 ]; then
        go_to "$(spade 1)"
        expect "Ace of Spades, with the Eight of Hearts." "a spade that holds a heart"
    fi
done
orca_mark
xdotool key space
expect_said 60 "the congratulation" "alert Kelmora." "Nice job, now can you do it with out hints?" \
    "OK push button."
has_dialog || fail "no completion box is up"
# Closed, the box gives the focus back to the last heart, dealt afresh into the fan, and the
# new deal is told.
orca_mark
xdotool key Return
expect_said 20 "the new deal" \
    "New deal; the focus is on the Three of Hearts, not on a spade."
expect_brailled "New deal; the focus is on the Three of Hearts, not on a spade"
no_dialog || fail "the completion box is still up"
# Every message came without Orca's word for its role.
! grep -q " - SPEECH OUTPUT: 'notification" "$ORCA_LOG" || fail "Orca said \"notification\""
ok "no message was said as a \"notification\""
