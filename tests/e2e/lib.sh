# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up of the end-to-end scripts: a private X server with a window manager, the
# program, and ways to look at the screen. Source it, then call e2e_start "$@".
# Board coordinates are the window's client coordinates (the layout's own numbers); helpers
# translate them through the window's origin on screen.

set -euo pipefail

E2E_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
E2E_SRC=${KELMORA_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
E2E_IMAGES=$E2E_SRC/cards/images
E2E_PIDS=()
GAME_PID=
BELL_LOG=
# Optional, set after sourcing: memcheck.sh runs the program under valgrind (start_game) and
# keeps its failures in a place of its own (e2e_cleanup).
E2E_WRAPPER=()
E2E_KEEP=
E2E_T0=$(date +%s.%N)

elapsed() { awk -v a="$E2E_T0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'; }
log() { printf '[%s %6ss] %s\n' "$E2E_NAME" "$(elapsed)" "$*"; }
ok() { log "ok: $*"; }
fail()
{
    log "FAIL: $*" >&2
    exit 1
}

e2e_cleanup()
{
    local rc=$?
    set +e
    # Newest first: the program, then the helpers, the window manager and the X server.
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    if [ "$rc" -ne 0 ] && [ -n "${E2E_WORK:-}" ]; then
        local keep=${E2E_KEEP:-${KELMORA_BUILD_DIR:-/tmp}/e2e-artifacts/$E2E_NAME}
        rm -rf "$keep" && mkdir -p "$keep" && cp -r "$E2E_WORK"/. "$keep"/
        echo "[$E2E_NAME] screenshots and logs kept in $keep" >&2
        [ -f "$E2E_WORK/game.log" ] && sed 's/^/[game] /' "$E2E_WORK/game.log" >&2
    fi
    [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
    exit "$rc"
}

# Runs "$@" every 0.1 s until it succeeds; fails the test after $1 seconds. A caller may set
# POLL_SHOW to a command that shows, before the failure, what was seen instead.
poll()
{
    local timeout=$1 what=$2
    shift 2
    local deadline=$(($(date +%s%N) + timeout * 1000000000))
    until "$@"; do
        if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
            local rc=0
            wait "$GAME_PID" || rc=$?
            GAME_PID=
            fail "the program ended (exit code $rc) while waiting for $what"
        fi
        if [ "$(date +%s%N)" -ge "$deadline" ]; then
            [ -z "${POLL_SHOW:-}" ] || $POLL_SHOW >&2
            fail "timed out after ${timeout}s waiting for $what"
        fi
        sleep 0.1
    done
}

# Waits up to $1 seconds for the program to end, as it was asked to ($2 says why it should);
# sets GAME_RC to its exit code.
await_exit()
{
    local timeout=$1 deadline=$(($(date +%s) + $1))
    while kill -0 "$GAME_PID" 2>/dev/null; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the program did not end within ${timeout}s $2"
        sleep 0.1
    done
    GAME_RC=0
    wait "$GAME_PID" || GAME_RC=$?
    GAME_PID=
}

# start_xvfb [OPTION...]: a private X server on a free display, E2E_SCREEN (default
# 1280x1024x24) at 96 dpi; sets DISPLAY and XVFB_PID. e2e_cleanup ends it with the other helpers,
# or stop_xvfb does. OPTIONs go to Xvfb in place of the tests' -noreset (the start-up benchmark
# gives -br: its watcher tells a painted window from the black root).
start_xvfb()
{
    local options=("$@") attempt n log=/dev/null
    [ $# -gt 0 ] || options=(-noreset)
    [ -n "${E2E_WORK:-}" ] && log=$E2E_WORK/xvfb.log
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        n=$((200 + RANDOM % 800))
        [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
        Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1280x1024x24}" -dpi 96 -nolisten tcp "${options[@]}" \
            >"$log" 2>&1 &
        XVFB_PID=$!
        # Another server may take the number first; then this one exits and the next is tried.
        local deadline=$(($(date +%s) + 20))
        while kill -0 "$XVFB_PID" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
            if [ -S /tmp/.X11-unix/X$n ] && DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then
                E2E_PIDS+=("$XVFB_PID")
                export DISPLAY=:$n
                return 0
            fi
            sleep 0.05
        done
        stop_xvfb
    done
    fail "could not start Xvfb"
}

# Ends the X server start_xvfb started last, by its PID only: other people's run here too.
stop_xvfb()
{
    [ -n "${XVFB_PID:-}" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    local pids=() pid
    for pid in "${E2E_PIDS[@]}"; do
        [ "$pid" = "$XVFB_PID" ] || pids+=("$pid")
    done
    E2E_PIDS=("${pids[@]}")
    XVFB_PID=
}

start_wm()
{
    mkdir -p "$XDG_CONFIG_HOME/openbox"
    cat >"$XDG_CONFIG_HOME/openbox/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse></mouse>
  <applications>${E2E_WM_APPS:-}</applications>
</openbox_config>
XML
    openbox --sm-disable --config-file "$XDG_CONFIG_HOME/openbox/rc.xml" \
        >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    poll 20 "the window manager" eval 'wmctrl -m >/dev/null 2>&1'
}

# weston's X11 backend in the Xvfb, its output 1100x700, the Wayland socket kelmora-PID; extra
# options ($@) go to weston. No panel, clock or on-screen keyboard: nothing on the output changes
# but the program.
start_weston()
{
    cat >"$E2E_WORK/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
[input-method]
path=
INI
    WESTON_SOCKET=kelmora-$$
    weston --backend=x11-backend.so --use-pixman --width=1100 --height=700 "$@" \
        --socket="$WESTON_SOCKET" --config="$E2E_WORK/weston.ini" >"$E2E_WORK/weston.log" 2>&1 &
    E2E_PIDS+=($!)
}

start_bell_watch()
{
    BELL_LOG=$E2E_WORK/bells.log
    "$E2E_PROBE" bells >"$BELL_LOG" 2>&1 &
    E2E_PIDS+=($!)
    poll 10 "the bell watcher" grep -q '^ready' "$BELL_LOG"
}
bell_count() { grep -c '^bell' "$BELL_LOG" || true; }

# e2e_setup [NAME]: a private work dir (removed at exit, kept on failure) holding the
# program's runtime and config dirs, and the environment the program runs in.
e2e_setup()
{
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-${1:-e2e}.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    export XDG_RUNTIME_DIR=$E2E_WORK/runtime XDG_CONFIG_HOME=$E2E_WORK/config
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$XDG_CONFIG_HOME"
    # The program runs as a player would: on X11, at 96 dpi, without scaling from the outside.
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE
}

# Sets E2E_PROBE, the helper built beside the program $E2E_BIN.
find_probe()
{
    local build=${KELMORA_BUILD_DIR:-$(dirname "$(dirname "$E2E_BIN")")}
    E2E_PROBE=$build/tests/e2etools/kelmora_e2e_probe
    [ -x "$E2E_PROBE" ] || fail "no helper at $E2E_PROBE (build the tests first)"
}

# e2e_start BINARY: the X server, window manager and bell watcher; the program is started by
# start_game.
e2e_start()
{
    E2E_BIN=${1:?usage: $0 PATH_TO_KELMORA}
    [ -x "$E2E_BIN" ] || fail "no program at $E2E_BIN"
    find_probe
    e2e_setup
    start_xvfb
    start_wm
    start_bell_watch
    log "display $DISPLAY ready"
}

start_game()
{
    # libxkbcommon-x11 copies counted, unterminated names from X replies with strndup, which
    # strict string checks report as an overflow before the first window opens.
    if [[ ${ASAN_OPTIONS:-} == *strict_string_checks=1* ]]; then
        export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
    fi
    "${E2E_WRAPPER[@]}" "$E2E_BIN" >"$E2E_WORK/game.log" 2>&1 &
    GAME_PID=$!
}

# Visible top-level windows of the program, one id a line.
game_windows() { xdotool search --all --onlyvisible --pid "$GAME_PID" --name '^Kelmora$' 2>/dev/null || true; }

# Sets WX WY WW WH: the client area of window $1 on screen. (xdotool getwindowgeometry adds
# the frame's extents to the position once more under a reparenting window manager.)
geometry()
{
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    WX=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    WY=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WW=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    WH=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# Finds the main window (901 x 498 client area) and sets MAIN, MX, MY.
find_main()
{
    local w
    for w in $(game_windows); do
        geometry "$w"
        if [ "$WW" = 901 ] && [ "$WH" = 498 ]; then
            MAIN=$w MX=$WX MY=$WY
            return 0
        fi
    done
    return 1
}

# True when exactly one program window besides the main one is visible; sets DIALOG.
has_dialog()
{
    local w found=()
    for w in $(game_windows); do
        [ "$w" = "${MAIN:-}" ] || found+=("$w")
    done
    [ ${#found[@]} -eq 1 ] && DIALOG=${found[0]}
}
no_dialog() { [ "$(game_windows | grep -vcx "${MAIN:-none}")" -eq 0 ]; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Screenshot of the main window's client area, from the screen itself.
shot() { import -silent -window root -crop "901x498+$MX+$MY" +repage "$1"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# same_board A B: the same picture but for the Hint button, which shows focus once clicked.
same_board()
{
    local a=$E2E_WORK/masked-a.png b=$E2E_WORK/masked-b.png
    local button="rectangle $HINT_X,$HINT_Y $((HINT_X + HINT_W - 1)),$((HINT_Y + HINT_H - 1))"
    convert "$1" -fill black -draw "$button" "$a"
    convert "$2" -fill black -draw "$button" "$b"
    same_picture "$a" "$b"
}
# Number of distinct colours in the W x H area at board (X, Y) of SHOT.
colours() { convert "$1[${4}x${5}+$2+$3]" -format %k info:; }

# Keeps the pointer off the cards and the button, so screenshots show no hover effects.
park_pointer() { xdotool mousemove $((MX + 800)) $((MY + 300)); }

# settle FILE: screenshots until two in a row are the same (the board has stopped changing).
settle()
{
    local out=$1 prev=$E2E_WORK/settle-prev.png
    shot "$prev"
    local deadline=$(($(date +%s) + 20))
    while :; do
        shot "$out"
        same_picture "$prev" "$out" && return 0
        [ "$(date +%s)" -lt "$deadline" ] || fail "the board did not settle"
        cp "$out" "$prev"
        sleep 0.1
    done
}

# region_is SHOT X Y W H CARD [CX CY]: the W x H area at board (X, Y) shows CARD's picture
# from (CX, CY), but for the pixels outside its rounded corners, where what lies beneath shows.
# Prints the count of differing pixels when it does not.
region_is()
{
    local s=$1 x=$2 y=$3 w=$4 h=$5 card=$6 cx=${7:-0} cy=${8:-0} diff
    diff=$("$E2E_PROBE" differs "$s" "$x" "$y" "$w" "$h" "$E2E_IMAGES/$card.bmp" "$cx" "$cy" \
        2>&1) || true
    [ "$diff" = 0 ] && return 0
    echo "$card at ($x,$y) ${w}x${h}: $diff pixels differ" >&2
    return 1
}

# Board positions at the start.
spade_x() { if [ "$1" -le 7 ]; then echo $((($1 - 1) * 81 + 10)); else echo $((($1 - 8) * 81 + 10)); fi; }
spade_y() { if [ "$1" -le 7 ]; then echo 10; else echo 150; fi; }
heart_x() { echo $((($1 - 1) * 50 + 5)); }
HEART_Y=325
# heart_grip H: "X Y", where a player takes hold of heart H in the fan as dealt, on the strip of
# it that the next heart leaves showing.
heart_grip() { echo "$(($(heart_x "$1") + 25)) $((HEART_Y + 45))"; }
# spade_point S [DX DY]: "X Y", the point DX DY into spade S (default its middle).
spade_point() { echo "$(($(spade_x "$1") + ${2:-35})) $(($(spade_y "$1") + ${3:-48}))"; }
# The Hint button at 96 dpi (designed as (645,187) 92x31 at 120 dpi), and its centre.
HINT_X=516 HINT_Y=150 HINT_W=74 HINT_H=25
HINT_CX=$((HINT_X + HINT_W / 2)) HINT_CY=$((HINT_Y + HINT_H / 2))
# Spade s -> its heart in the only solution.
SOLUTION=(0 8 2 13 12 11 10 9 1 7 6 5 4 3)

# drag FROM_X FROM_Y TO_X TO_Y: the real pointer, board coordinates, left button.
drag()
{
    xdotool mousemove $((MX + $1)) $((MY + $2)) mousedown 1 \
        mousemove $((MX + ($1 + $3) / 2)) $((MY + ($2 + $4) / 2)) \
        mousemove $((MX + $3)) $((MY + $4)) mouseup 1
}
click() { xdotool mousemove $((MX + $1)) $((MY + $2)) click 1; }
click_hint() { click "$HINT_CX" "$HINT_CY"; }

# The rules dialog greets the player at start; closes it with key $1 and waits for the board.
start_past_rules()
{
    start_game
    poll 30 "the main window" find_main
    poll 30 "the rules dialog" has_dialog
    poll 10 "the rules dialog to be active" active_is "$DIALOG"
    xdotool key "${1:-Return}"
    poll 10 "the rules dialog to close" no_dialog
}

# Shot of the board compared with a card, for poll: shows_card CARD X Y [W H [CX CY]].
shows_card()
{
    shot "$E2E_WORK/now.png"
    region_is "$E2E_WORK/now.png" "$2" "$3" "${4:-71}" "${5:-96}" "$1" "${6:-0}" "${7:-0}" 2>/dev/null
}

# put_on_spade H S FROM_X FROM_Y: drags heart H from board point (FROM_X, FROM_Y) onto spade S
# and waits until it rests there, unless it completes the board.
put_on_spade()
{
    local h=$1 s=$2 x y
    x=$(spade_x "$s") y=$(spade_y "$s")
    drag "$3" "$4" $((x + 35)) $((y + 50))
    [ "${5:-}" = last ] || poll 10 "H$h to rest on spade $s" shows_card "H$h" "$x" $((y + 20))
}

# window_shot WINDOW FILE: the window's client area, retaken until two pictures agree.
window_shot()
{
    geometry "$1"
    local prev=$E2E_WORK/window-prev.png deadline=$(($(date +%s) + 10))
    import -silent -window root -crop "${WW}x$WH+$WX+$WY" +repage "$prev"
    until import -silent -window root -crop "${WW}x$WH+$WX+$WY" +repage "$2"
        same_picture "$prev" "$2"; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "window $1 did not settle"
        cp "$2" "$prev"
        sleep 0.1
    done
}

# expect_congratulation NAME: the completion box is up, modal and active; keeps a picture of its
# text line as $E2E_WORK/NAME-text.png and its width in pixels in BOX_TEXT_WIDTH; Return closes
# it. (Message boxes on X11 do not copy their text, so the scripts compare the pictures.)
expect_congratulation()
{
    poll 15 "the completion message box" has_dialog
    local box=$DIALOG
    poll 10 "the message box to be active" active_is "$box"
    xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the message box is not modal"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$MAIN")" \
        || fail "the message box does not belong to the main window"
    local pic=$E2E_WORK/$1.png
    window_shot "$box" "$pic"
    # The text line is the upper half; the button is in the lower one.
    convert "$pic" -crop 100%x50%+0+0 +repage -colorspace gray -threshold 50% -negate -trim \
        +repage "$E2E_WORK/$1-text.png"
    BOX_TEXT_WIDTH=$(identify -format %w "$E2E_WORK/$1-text.png")
    [ "$BOX_TEXT_WIDTH" -gt 100 ] || fail "the message box shows no line of text"
    ok "the completion box \"Kelmora\" is up, modal over the board, with a ${BOX_TEXT_WIDTH} px line of text"
    xdotool key Return
    poll 10 "the message box to close" no_dialog
}

# solve: every heart not yet on its spade, from the fan, per SOLUTION; waits for the box.
# Arguments: spades to skip (already done).
solve()
{
    local s h last=13 skip=" $* "
    for ((s = 13; s >= 1; s--)); do
        [[ $skip == *" $s "* ]] || { last=$s; break; }
    done
    for ((s = 1; s <= 13; s++)); do
        [[ $skip == *" $s "* ]] && continue
        h=${SOLUTION[s]}
        put_on_spade "$h" "$s" $(heart_grip "$h") "$([ "$s" = "$last" ] && echo last)"
    done
}

# Follows cards in the main window in the background: start_track CARD...; lines in $TRACK.
start_track()
{
    TRACK=$E2E_WORK/track.log
    local cards=() c
    for c in "$@"; do cards+=("$E2E_IMAGES/$c.bmp"); done
    "$E2E_PROBE" track "$MAIN" 15 0 "${cards[@]}" >"$TRACK" 2>&1 &
    TRACK_PID=$!
    E2E_PIDS+=("$TRACK_PID")
    poll 10 "the first tracking sample" test -s "$TRACK"
}
# sightings CARD: "ms x y" lines, one per sample that shows CARD whole.
sightings() { awk -v c="$1" '{ for (i = 2; i + 2 <= NF; i += 3) if ($i == c) print $1, $(i + 1), $(i + 2) }' "$TRACK"; }
# Heart 8 seen whole anywhere but on spade 1: in the fan it is partly under heart 9, so it is on
# its way.
h8_gliding() { sightings H8 | awk '!($2 == 10 && $3 == 30) { f = 1 } END { exit !f }'; }
now_ms() { "$E2E_PROBE" now; }

# check_hint_glide: heart 8 went to spade 1 along the row and then up, rested there,
# and came back, across and then down (each leg ends within a step of its goal). Prints what it
# saw.
check_hint_glide()
{
    sightings H8 >"$E2E_WORK/h8.txt"
    awk '
        $2 == 10 && $3 == 30 { if (!first) first = $1; last = $1; next }
        !first { there[$2 " " $3] = 1; if ($3 == 325) row = 1; if ($2 <= 14 && $3 < 325) up = 1; next }
        { back[$2 " " $3] = 1; if ($3 == 30) across = 1; if ($2 >= 351 && $3 > 30) down = 1 }
        END {
            n = 0; for (p in there) n++
            m = 0; for (p in back) m++
            printf "%d places on the way there (row %d, up %d), rest %d ms, %d places back (row %d, down %d)\n", \
                n, row, up, last - first, m, across, down
            exit !(first && n >= 5 && row && up && m >= 5 && across && down \
                && last - first >= 500 && last - first <= 3000)
        }' "$E2E_WORK/h8.txt"
}

# start_pings MS N: the window manager's liveness ping to the main window every MS ms, N times,
# in the background; the answers go to $PINGS ("<ms sent> <round trip ms>" or "<ms sent> -").
start_pings()
{
    PINGS=$E2E_WORK/pings.log
    "$E2E_PROBE" ping "$MAIN" "$1" "$2" >"$PINGS" 2>&1 &
    PING_PID=$!
    E2E_PIDS+=("$PING_PID")
}
# ping_summary: "<pings> <unanswered> <longest round trip ms> <first sent> <last sent>".
ping_summary()
{
    awk '{ n++; if (!first) first = $1; last = $1
           if ($2 == "-") lost++; else if ($2 > longest) longest = $2 }
         END { printf "%d %d %d %d %d\n", n, lost, longest, first, last }' "$PINGS"
}
