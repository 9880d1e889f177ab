#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a short game under valgrind memcheck in a private X server: start, Enter on the rules,
# a few drags, one hint, then a close request from the window manager. Fails on any invalid
# read, write or free, any use of uninitialised memory, or memory definitely lost, outside the
# system-library noise suppressed in tests/valgrind.supp. Builds nothing.
#
# Usage: scripts/memcheck.sh [PATH_TO_KELMORA]   (default: build/debug/app/Kelmora)
# Needs valgrind, Xvfb, openbox, xdotool, wmctrl, xwininfo, xdpyinfo and ImageMagick (scripts/deps.sh test).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/debug/app/Kelmora}")
suppressions=$root/tests/valgrind.supp
# Valgrind runs the program some 20 to 50 times slower than usual.
timeout=${KELMORA_MEMCHECK_TIMEOUT:-300}

source "$root/tests/e2e/lib.sh"

[ -x "$binary" ] || fail "no program at $binary (build the debug preset first)"
if ldd "$binary" | grep -q 'libasan'; then
    fail "$binary is built with AddressSanitizer, which valgrind cannot run; use the debug build"
fi
for tool in valgrind Xvfb openbox xdotool wmctrl xwininfo xdpyinfo import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh test installs it)"
done

E2E_KEEP=$root/build/memcheck-artifacts
e2e_setup memcheck
start_xvfb
start_wm
log "display $DISPLAY ready; starting $binary under valgrind"

E2E_BIN=$binary
E2E_WRAPPER=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite
    --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$suppressions"
    --gen-suppressions=all --log-file="$E2E_WORK/valgrind.log" --child-silent-after-fork=yes)
start_game

rules_up() { find_main && has_dialog; }
rules_gone() { find_main && no_dialog; }
# A digest of the pixels of the W x H area at board (X, Y).
area() { import -silent -window root -crop "${3}x${4}+$((MX + $1))+$((MY + $2))" +repage rgb:- | md5sum; }
# changed DIGEST X Y W H / unchanged DIGEST X Y W H: compares the area with an earlier digest.
changed() { [ "$(area "${@:2}")" != "$1" ]; }
unchanged() { [ "$(area "${@:2}")" = "$1" ]; }

poll "$timeout" "the board and the rules" rules_up
log "rules shown; Enter"
xdotool windowactivate --sync "$DIALOG" key Return
poll "$timeout" "the rules to close" rules_gone

# Heart 2 onto spade 2 and heart 9 onto spade 7 (both make a square); heart 1 onto spade 1
# (2 is no square: a beep, nothing moves); heart 13 put down loose on the background.
resting2="$(spade_x 2) $(($(spade_y 2) + 20)) 71 96"
spade2=$(area $resting2)
loose=$(area 760 250 71 96)
drag $(heart_grip 2) $(spade_point 2)
drag $(heart_grip 9) $(spade_point 7)
drag $(heart_grip 1) $(spade_point 1)
drag $(heart_grip 13) 760 250
poll "$timeout" "heart 2 to land on spade 2" changed "$spade2" $resting2
poll "$timeout" "heart 13 to land on the background" changed "$loose" 760 250 71 96
log "drags done"

# The hint glides heart 8 to spade 1, rests there a second and glides back: wait for it to
# arrive, then for the top row to be as before (the button itself shows focus afterwards).
row=$(area 0 0 901 140)
click_hint
poll "$timeout" "the hint to start" changed "$row" 0 0 901 140
poll "$timeout" "the hint to end" unchanged "$row" 0 0 901 140
log "hint done; closing"

wmctrl -i -c "$MAIN"
await_exit "$timeout" "after the close request"
log "program ended with exit code $GAME_RC"
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"

vlog=$E2E_WORK/valgrind.log
grep -q 'ERROR SUMMARY' "$vlog" || fail "valgrind wrote no summary"
sed -n '/LEAK SUMMARY/,/suppressed:/p; /ERROR SUMMARY/p' "$vlog" | sed 's/^==[0-9]*== /  /'
errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9,]*\) errors.*/\1/p' "$vlog" | tail -1 | tr -d ,)
if [ "$errors" != 0 ]; then
    grep -E '^==[0-9]+== (Invalid|Conditional|Use of uninit|Mismatched|Syscall param|[0-9,]+ bytes in [0-9,]+ blocks are definitely)' \
        "$vlog" | sed 's/^==[0-9]*== /  /' | sort | uniq -c | sort -rn | head -20 >&2
    fail "valgrind found $errors errors; the full log is kept in build/memcheck-artifacts/valgrind.log"
fi
log "ok: no memory errors, nothing definitely lost"
