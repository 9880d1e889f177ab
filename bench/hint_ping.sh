#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast the real program answers the window manager's liveness ping (_NET_WM_PING) while a
# hint glides: a ping every 50 ms from the click on Hint until the hint on a fresh board is over,
# under Xvfb with openbox. Prints the round trips and the longest (goal: under 100 ms).
# Usage: bench/hint_ping.sh PATH_TO_KELMORA (KELMORA_BUILD_DIR: the build holding the test tools)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
e2e_start "$@"

start_past_rules Return
park_pointer
settle "$E2E_WORK/start.png"
start_track H8
click_hint
start_pings 50 160
wait "$PING_PID"
kill "$TRACK_PID"
read -r pings lost longest first_ping last_ping < <(ping_summary)
read -r last_glide _ < <(sightings H8 | tail -1)
during=$(awk -v end="$last_glide" '$1 <= end && $2 != "-"' "$PINGS" | sort -k2 -n | awk '
    { t[NR] = $2 } END { if (NR) printf "%d %d %d", NR, t[int((NR + 1) / 2)], t[NR] }')
read -r n median max <<<"$during"
echo "pings during the hint: ${n:-0} (of $pings sent, $lost unanswered), round trip median ${median:-n/a} ms, longest ${max:-n/a} ms"
if [ "$lost" = 0 ] && [ -n "${max:-}" ] && [ "$max" -lt 100 ]; then
    echo "hint ping goal (longest under 100 ms) met"
else
    echo "hint ping goal (longest under 100 ms) MISSED"
    exit 1
fi
