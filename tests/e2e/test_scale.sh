#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# At 1.5 device pixels a pixel the real window shows each card as the picture drawn for 1.5,
# pixel for pixel, at the whole device pixel nearest its place: spade 1 at (15, 15), heart 13 on
# top of the fan at (908, 488).
source "$(dirname "$0")/lib.sh"
# Room for the window at 1.5, whole: a window reaching off the screen cannot be read back.
export E2E_SCREEN=1800x1200x24
e2e_start "$@"
export QT_SCALE_FACTOR=1.5
start_game

# The main window at 1.5: 901 x 498 pixels are 1352 x 747 device pixels, or 746 as Qt rounds.
show_windows() { for w in $(game_windows); do geometry "$w"; echo "window $w ${WW}x$WH"; done; }
find_scaled_main()
{
    local w
    for w in $(game_windows); do
        geometry "$w"
        if [ "$WW" = 1352 ] && [ "$WH" -ge 746 ] && [ "$WH" -le 747 ]; then
            MAIN=$w MX=$WX MY=$WY
            return 0
        fi
    done
    return 1
}
POLL_SHOW="show_windows" poll 30 "the main window at 1.5" find_scaled_main
poll 30 "the rules dialog" has_dialog
poll 10 "the rules dialog to be active" active_is "$DIALOG"
xdotool key Return
poll 10 "the rules dialog to close" no_dialog
xdotool mousemove $((MX + 1300)) $((MY + 450))

sets=$E2E_IMAGES/1.5x
seen() { "$E2E_PROBE" track "$MAIN" 1 1 "$sets/S1.bmp" "$sets/H13.bmp" "$E2E_IMAGES/S1@2x.bmp"; }
both_seen() { seen | grep -q ' S1 15 15 .*H13 908 488'; }
POLL_SHOW="seen" poll 20 "spade 1 and heart 13 drawn from the pictures for 1.5" both_seen
seen | grep -q 'S1@2x' && fail "the picture for 2 shows at 1.5"
ok "at 1.5 spade 1 and heart 13 are the pictures drawn for 1.5, at (15, 15) and (908, 488)"
