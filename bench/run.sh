#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark against the release build and prints a summary. Builds nothing:
#   cmake --preset release && cmake --build --preset release && bench/run.sh
# Environment: KELMORA_BUILD_DIR (default build/release), STARTUP_RUNS (default 9).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${KELMORA_BUILD_DIR:-$here/../build/release}
bench=$build/bench
for f in "$bench/kelmora_bench" "$bench/hint_speed" "$bench/startwatch" "$build/app/Kelmora" \
    "$build/tests/e2etools/kelmora_e2e_probe"; do
    [ -x "$f" ] || { echo "missing $f: run cmake --preset release && cmake --build --preset release" >&2; exit 2; }
done

source "$here/../tests/e2e/lib.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_LOGGING_RULES='qt.qpa.*=false'

# Medians of five repetitions, so one disturbed run does not decide a figure.
micro() { # PLATFORM CSV [FILTER]
    QT_QPA_PLATFORM=$1 "$bench/kelmora_bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_filter="${3:-.}" \
        --benchmark_out="$2" --benchmark_out_format=console --benchmark_color=false 2>&1 |
        grep -v 'built as DEBUG'
}
median_of() { # RESULTS NAME -> "time unit [calls]"
    awk -v n="$2_median" '$1 == n {
        calls = ""
        for (i = 6; i <= NF; i++) if ($i ~ /^calls=/) calls = substr($i, 7)
        print $2, $3, calls
    }' "$1"
}

echo "== Micro-benchmarks, offscreen"
micro offscreen "$work/offscreen.txt"
echo
echo "== Hint glide speed, offscreen"
hint_offscreen=0
QT_QPA_PLATFORM=offscreen "$bench/hint_speed" | tee "$work/hint_offscreen.txt" || hint_offscreen=$?

start_xvfb -br
echo
echo "== Paint and drop on Xvfb ($DISPLAY)"
micro xcb "$work/xcb.txt" 'CardPaint|WindowRepaint|Drop'
echo
echo "== Hint glide speed on Xvfb ($DISPLAY)"
hint_xcb=0
QT_QPA_PLATFORM=xcb "$bench/hint_speed" | tee "$work/hint_xcb.txt" || hint_xcb=$?
stop_xvfb

echo
echo "== Liveness pings during a hint, Xvfb with openbox"
hint_ping=0
KELMORA_BUILD_DIR=$build "$here/hint_ping.sh" "$build/app/Kelmora" | grep -v '^\[' | tee "$work/hint_ping.txt" || hint_ping=$?

echo
echo "== Start-up and peak memory"
"$here/startup.sh" "${STARTUP_RUNS:-9}" | tee "$work/startup.txt"

row() { # LABEL CSV NAME
    read -r value unit calls <<<"$(median_of "$2" "$3")"
    printf '  %-44s %10s %s%s\n' "$1" "${value:-n/a}" "${unit:-}" "${calls:+ ($calls calls per search)}"
}
speeds() { awk '$1 ~ /^[0-9]+$/ { printf "%s%s px/s (SlideStep %s)", sep, $(NF - 1), $NF; sep = ", " }' "$1"; }
echo
echo "================ Summary (medians) ================"
row "card paint with picture load, offscreen" "$work/offscreen.txt" BM_CardPaint
row "card paint with picture load, Xvfb" "$work/xcb.txt" BM_CardPaint
row "picture load alone" "$work/offscreen.txt" BM_PictureLoad
for scale in 100 125 150 175 200 250 300 110; do
    row "card picture loaded and drawn at ${scale}%" "$work/offscreen.txt" "BM_PictureAtScale/$scale"
done
row "SolvePairs, one full search" "$work/offscreen.txt" BM_SolvePairs
row "building the window (TForm1)" "$work/offscreen.txt" BM_BuildWindow
row "full window repaint, 26 cards, offscreen" "$work/offscreen.txt" BM_WindowRepaint
row "full window repaint, 26 cards, Xvfb" "$work/xcb.txt" BM_WindowRepaint
row "drop, release to card repainted, offscreen" "$work/offscreen.txt" BM_Drop
row "drop, release to card repainted, Xvfb" "$work/xcb.txt" BM_Drop
echo "  hint speeds offscreen: $(speeds "$work/hint_offscreen.txt")"
echo "  hint speeds Xvfb:      $(speeds "$work/hint_xcb.txt")"
echo "  hint goal (250 px/s +-15% from hint 2 on): offscreen $( ((hint_offscreen == 0)) && echo met || echo MISSED), Xvfb $( ((hint_xcb == 0)) && echo met || echo MISSED)"
longest=$(sed -n 's/^pings during the hint: .*longest \(.*\)$/\1/p' "$work/hint_ping.txt")
echo "  longest ping round trip during a hint, Xvfb: ${longest:-n/a} (goal under 100 ms: $( ((hint_ping == 0)) && echo met || echo MISSED))"
grep -E '^(startup|peak memory) median' "$work/startup.txt" | sed 's/^/  /'
