#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A close request made while a hint runs is handled once the hint is over; the program then
# ends cleanly.
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

start_past_rules Return
park_pointer
start_track H8
click_hint
poll 10 "heart 8 to glide" h8_gliding
closed=$(now_ms)
wmctrl -i -c "$MAIN"

await_exit 30 "after the hint"
[ "$GAME_RC" = 0 ] || fail "the program ended with exit code $GAME_RC after a close request during a hint"
poll 10 "the tracker to see the window go" grep -q '^gone' "$TRACK"

glide=$(check_hint_glide) || fail "the hint was cut short: $glide (track in $TRACK)"
read -r rest_seen _ < <(sightings H8 | awk '$2 == 10 && $3 == 30' | tail -1)
[ "$rest_seen" -gt "$closed" ] || fail "heart 8 was not seen resting after the close request"
ok "the hint ran to its end after the close request: $glide"
ok "then the window closed and the program ended with exit code 0"
