#!/usr/bin/env bash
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

t0=$(date +%s)
log() { printf '[memcheck %4ss] %s\n' $(($(date +%s) - t0)) "$*"; }
fail()
{
    log "FAIL: $*" >&2
    exit 1
}

[ -x "$binary" ] || fail "no program at $binary (build the debug preset first)"
if ldd "$binary" | grep -q 'libasan'; then
    fail "$binary is built with AddressSanitizer, which valgrind cannot run; use the debug build"
fi
for tool in valgrind Xvfb openbox xdotool wmctrl xwininfo xdpyinfo import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh test installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-memcheck.XXXXXX")
pids=()
game=
cleanup()
{
    local rc=$?
    set +e
    [ -n "$game" ] && kill "$game" 2>/dev/null
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    if [ "$rc" -ne 0 ]; then
        local keep=$root/build/memcheck-artifacts
        rm -rf "$keep" && mkdir -p "$keep" && cp -r "$work"/. "$keep"/
        echo "[memcheck] logs kept in $keep" >&2
    fi
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# poll SECONDS WHAT COMMAND...: runs COMMAND every 0.2 s until it succeeds.
poll()
{
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(date +%s) + seconds))
    until "$@"; do
        if [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null; then
            fail "the program ended while waiting for $what"
        fi
        [ "$(date +%s)" -lt "$deadline" ] || fail "timed out after ${seconds}s waiting for $what"
        sleep 0.2
    done
}

export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/openbox"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI

# A display number nobody uses: other servers run on this machine at the same time.
for attempt in $(seq 1 20); do
    n=$((300 + RANDOM % 600))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    deadline=$(($(date +%s) + 20))
    while kill -0 "$xvfb" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        if DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then
            pids+=("$xvfb")
            export DISPLAY=:$n
            break 2
        fi
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
done
[ -n "${DISPLAY:-}" ] || fail "could not start Xvfb"

cat >"$XDG_CONFIG_HOME/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse></mouse>
</openbox_config>
XML
openbox --sm-disable --config-file "$XDG_CONFIG_HOME/openbox/rc.xml" >"$work/openbox.log" 2>&1 &
pids+=($!)
poll 20 "the window manager" eval 'wmctrl -m >/dev/null 2>&1'
log "display $DISPLAY ready; starting $binary under valgrind"

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$suppressions" \
    --gen-suppressions=all --log-file="$work/valgrind.log" --child-silent-after-fork=yes \
    "$binary" >"$work/game.log" 2>&1 &
game=$!

windows() { xdotool search --all --onlyvisible --pid "$game" --name '^Kelmora$' 2>/dev/null || true; }
# Sets X Y W H: the client area of window $1 on screen.
geometry()
{
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    W=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}
find_windows()
{
    MAIN= DIALOG=
    local w
    for w in $(windows); do
        geometry "$w" || continue
        if [ "$W" = 901 ] && [ "$H" = 498 ]; then
            MAIN=$w MX=$X MY=$Y
        else
            DIALOG=$w
        fi
    done
    [ -n "$MAIN" ]
}
main_and_dialog() { find_windows && [ -n "$DIALOG" ]; }
main_alone() { find_windows && [ -z "$DIALOG" ]; }
# A digest of the pixels of the W x H area at board (X, Y).
area() { import -silent -window root -crop "${3}x${4}+$((MX + $1))+$((MY + $2))" +repage rgb:- | md5sum; }
# changed DIGEST X Y W H / unchanged DIGEST X Y W H: compares the area with an earlier digest.
changed() { [ "$(area "${@:2}")" != "$1" ]; }
unchanged() { [ "$(area "${@:2}")" = "$1" ]; }
drag()
{
    xdotool mousemove $((MX + $1)) $((MY + $2)) mousedown 1 \
        mousemove $((MX + ($1 + $3) / 2)) $((MY + ($2 + $4) / 2)) \
        mousemove $((MX + $3)) $((MY + $4)) mouseup 1
}

poll "$timeout" "the board and the rules" main_and_dialog
log "rules shown; Enter"
xdotool windowactivate --sync "$DIALOG" key Return
poll "$timeout" "the rules to close" main_alone

# Heart 2 onto spade 2 and heart 9 onto spade 7 (both make a square); heart 1 onto spade 1
# (2 is no square: a beep, nothing moves); heart 13 put down loose on the background.
spade2=$(area 91 30 71 96)
loose=$(area 760 250 71 96)
drag 62 340 120 16
drag 412 340 530 16
drag 12 340 40 16
drag 620 340 760 250
poll "$timeout" "heart 2 to land on spade 2" changed "$spade2" 91 30 71 96
poll "$timeout" "heart 13 to land on the background" changed "$loose" 760 250 71 96
log "drags done"

# The hint glides heart 8 to spade 1, rests there a second and glides back: wait for it to
# arrive, then for the top row to be as before (the button itself shows focus afterwards).
row=$(area 0 0 901 140)
xdotool mousemove $((MX + 553)) $((MY + 162)) click 1
poll "$timeout" "the hint to start" changed "$row" 0 0 901 140
poll "$timeout" "the hint to end" unchanged "$row" 0 0 901 140
log "hint done; closing"

wmctrl -i -c "$MAIN"
deadline=$(($(date +%s) + timeout))
while kill -0 "$game" 2>/dev/null; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the program did not end after the close request"
    sleep 0.5
done
rc=0
wait "$game" || rc=$?
game=
log "program ended with exit code $rc"
[ "$rc" -eq 0 ] || fail "exit code $rc"

vlog=$work/valgrind.log
grep -q 'ERROR SUMMARY' "$vlog" || fail "valgrind wrote no summary"
sed -n '/LEAK SUMMARY/,/suppressed:/p; /ERROR SUMMARY/p' "$vlog" | sed 's/^==[0-9]*== /  /'
errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9,]*\) errors.*/\1/p' "$vlog" | tail -1 | tr -d ,)
if [ "$errors" != 0 ]; then
    grep -E '^==[0-9]+== (Invalid|Conditional|Use of uninit|Mismatched|Syscall param|[0-9,]+ bytes in [0-9,]+ blocks are definitely)' \
        "$vlog" | sed 's/^==[0-9]*== /  /' | sort | uniq -c | sort -rn | head -20 >&2
    fail "valgrind found $errors errors; the full log is kept in build/memcheck-artifacts/valgrind.log"
fi
log "ok: no memory errors, nothing definitely lost"
