#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a German and on an Arabic desktop, beside the English one: the rules dialog shows
# the rules in the desktop's language and whole (nothing cut off at its foot), Arabic set from
# the right; the board is dealt as designed; the completion box speaks the language too. The
# screenshots of the dialogs stay in $KELMORA_BUILD_DIR/e2e-screenshots/languages. A
# language whose translation is not finished yet is played but not judged on its words, and
# makes the test skipped (exit 77) once everything else has passed.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

SHOTS=${KELMORA_BUILD_DIR:-/tmp}/e2e-screenshots/languages
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
# The rules memo in the dialog at 96 dpi: the panel at (123, 8), the memo at (36, 20) in it.
MEMO_X=159 MEMO_Y=28 MEMO_W=281 MEMO_H=209
# A line cut off at the memo's foot shows its upper part there; whole lines leave the foot
# clear. (The unit test measures the lines themselves.)
FOOT=$((MEMO_H - 4))
pending=()

# ink FILE: "X Y W H", the box around the dark (text) pixels of the picture.
ink() { convert "$1" -colorspace gray -threshold 50% -negate -format '%@\n' info: | tr 'x+' '  '; }

# play LANG: one run of the game with the desktop set to LANG.
play()
{
    local lang=$1 judged=yes
    if [ "$lang" != en ] && grep -q 'type="unfinished"' "$E2E_SRC/translations/kelmora_$lang.ts"; then
        judged=
        pending+=("$lang")
        log "the $lang translation is not finished: played, not judged on its words"
    fi
    LANGUAGE=$lang LANG=C.UTF-8 start_game
    poll 30 "the main window ($lang)" find_main
    poll 30 "the rules dialog ($lang)" has_dialog
    poll 10 "the rules dialog to be active ($lang)" active_is "$DIALOG"

    window_shot "$DIALOG" "$SHOTS/rules-$lang.png"
    [ "$WW" = 599 ] && [ "$WH" = 323 ] || fail "the rules dialog in $lang is ${WW}x$WH, not 599x323"
    convert "$SHOTS/rules-$lang.png" -crop "${MEMO_W}x$MEMO_H+$MEMO_X+$MEMO_Y" +repage \
        "$E2E_WORK/memo-$lang.png"
    local x y w h
    read -r w h x y < <(ink "$E2E_WORK/memo-$lang.png")
    [ "$h" -gt 100 ] || fail "the rules memo in $lang shows no text"
    [ $((y + h)) -le "$FOOT" ] \
        || fail "the rules in $lang are cut off at the memo's foot (text down to $((y + h)) of $MEMO_H px)"
    ok "the rules in $lang show whole: text from $x,$y, ${w}x$h px in the ${MEMO_W}x$MEMO_H memo"
    if [ -n "$judged" ] && [ "$lang" != en ]; then
        same_picture "$E2E_WORK/memo-en.png" "$E2E_WORK/memo-$lang.png" \
            && fail "the rules in $lang look as in English"
        if [ "$lang" = ar ]; then
            [ $((x + w)) -ge $((MEMO_W - 12)) ] \
                || fail "the Arabic rules do not start at the memo's right edge (end at $((x + w)))"
            ok "the Arabic rules are set from the right"
        else
            [ "$x" -le 12 ] || fail "the $lang rules do not start at the memo's left edge ($x)"
        fi
    fi

    xdotool key Return
    poll 10 "the rules dialog to close ($lang)" no_dialog
    poll 10 "the main window to be active ($lang)" active_is "$MAIN"
    park_pointer
    settle "$SHOTS/board-$lang.png"
    local board=$SHOTS/board-$lang.png i
    for ((i = 1; i <= 13; i++)); do
        region_is "$board" "$(spade_x $i)" "$(spade_y $i)" 71 96 "S$i" || fail "spade $i is not in place in $lang"
    done
    for ((i = 1; i <= 12; i++)); do
        region_is "$board" "$(heart_x $i)" $HEART_Y 50 96 "H$i" || fail "heart $i is not in place in $lang"
    done
    ok "the board in $lang is dealt as designed, pixel for pixel"

    solve
    expect_congratulation "box-$lang"
    cp "$E2E_WORK/box-$lang.png" "$SHOTS/"
    if [ -n "$judged" ] && [ "$lang" != en ]; then
        same_picture "$E2E_WORK/box-en-text.png" "$E2E_WORK/box-$lang-text.png" \
            && fail "the completion box in $lang reads as in English"
        ok "the completion box speaks $lang"
    fi
    # Its button sits at the end the language reads towards.
    local box_w
    box_w=$(identify -format %w "$E2E_WORK/box-$lang.png")
    convert "$E2E_WORK/box-$lang.png" -gravity south -crop 100%x50%+0+0 +repage \
        "$E2E_WORK/button-$lang.png"
    read -r w h x y < <(ink "$E2E_WORK/button-$lang.png")
    if [ "$lang" = en ] || [ -n "$judged" ]; then
        if [ "$lang" = ar ]; then
            [ $((x + w / 2)) -lt $((box_w / 2)) ] || fail "the box's button in Arabic is not on the left"
        else
            [ $((x + w / 2)) -gt $((box_w / 2)) ] || fail "the box's button in $lang is not on the right"
        fi
        ok "the completion box's button in $lang lies at $((x + w / 2)) of $box_w px"
    fi
    wmctrl -i -c "$MAIN"
    await_exit 15 "after the close request ($lang)"
    [ "$GAME_RC" = 0 ] || fail "the program in $lang ended with exit code $GAME_RC"
}

for lang in en de ar; do
    play "$lang"
done
log "screenshots in $SHOTS"
if [ ${#pending[@]} -gt 0 ]; then
    log "skipped: the translation of ${pending[*]} is not finished"
    exit 77
fi
