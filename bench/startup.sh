#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time (exec to the first painted window) and peak memory of Kelmora next to a minimal Qt
# Widgets window, all started the same way in a private Xvfb, in turns, several runs each; both
# again at 1.5 device pixels a pixel (QT_SCALE_FACTOR), where the pictures drawn for 1.5 show.
# Usage: bench/startup.sh [--breakdown] [RUNS]   (default 9 runs; needs the release build, or
# KELMORA_BUILD_DIR). --breakdown adds Kelmora's start-up with single steps left out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${KELMORA_BUILD_DIR:-$here/../build/release}
breakdown=false
if [ "${1:-}" = --breakdown ]; then
    breakdown=true
    shift
fi
runs=${1:-9}
watch=$build/bench/startwatch
probe=$build/bench/startup_probe
names=(Kelmora Minimal Kelmora@1.5 Minimal@1.5)
declare -A command=([Kelmora]=$build/app/Kelmora [Minimal]=$build/bench/minimal/Minimal
    [Kelmora@1.5]=$build/app/Kelmora [Minimal@1.5]=$build/bench/minimal/Minimal)
declare -A title=([Kelmora]=Kelmora [Minimal]=Minimal [Kelmora@1.5]=Kelmora [Minimal@1.5]=Minimal)
if $breakdown; then
    for variant in "" --no-icon --small-icon --no-intro --no-fonts --no-cards \
        "--small-icon --no-intro" "--no-icon --no-intro --no-cards"; do
        name="probe${variant:+ $variant}"
        names+=("$name")
        command[$name]="$probe $variant"
        title[$name]=Kelmora
    done
fi
for f in "$watch" "$probe" "${command[Kelmora]}" "${command[Minimal]}"; do
    [ -x "$f" ] || { echo "missing $f: run cmake --preset release && cmake --build --preset release" >&2; exit 2; }
done

source "$here/../tests/e2e/lib.sh"
runtime=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
# startwatch tells a painted window from the server's black root (-br).
start_xvfb -br
export XDG_RUNTIME_DIR=$runtime
unset QT_QPA_PLATFORM

# Both windows have a centred credit line in their status bar here, below anything the rules
# dialog can cover; watching that small strip keeps the watcher's reads from slowing the server
# for the program it watches.
# The same strip in device pixels for the windows drawn at 1.5 device pixels a pixel.
area=400,488,100,6
area_at() { if [[ $1 == *@1.5 ]]; then echo 600,732,150,9; else echo "$area"; fi; }
# The watcher passes its environment on to the program it starts.
scale_env() { if [[ $1 == *@1.5 ]]; then echo QT_SCALE_FACTOR=1.5; else echo -uQT_SCALE_FACTOR; fi; }
declare -A paint hwm
measure() { # NAME
    local line
    # shellcheck disable=SC2086 # the command holds the probe's options
    line=$(env "$(scale_env "$1")" "$watch" --area "$(area_at "$1")" "${title[$1]}" ${command[$1]}) || { echo "startwatch failed for $1" >&2; exit 1; }
    paint[$1]+="$(sed -E 's/.*paint_ms=([0-9.]+).*/\1/' <<<"$line") "
    hwm[$1]+="$(sed -E 's/.*hwm_kb=([0-9]+).*/\1/' <<<"$line") "
    printf '  %-34s %s\n' "$1" "$line"
}

# One uncounted round first fills the disk and font caches for all.
for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    env "$(scale_env "$name")" "$watch" --area "$(area_at "$name")" "${title[$name]}" ${command[$name]} >/dev/null
done
echo "Start-up, exec to first painted window, $runs runs each, in turns (Xvfb $DISPLAY):"
count=${#names[@]}
for ((i = 0; i < runs; i++)); do
    # Each round starts with the next program, so none is always first or last.
    for ((j = 0; j < count; j++)); do
        measure "${names[(i + j) % count]}"
    done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mp=$(median "${paint[Minimal]}")
mm=$(median "${hwm[Minimal]}")
echo
printf '%-34s %12s %8s %14s %8s\n' program "startup ms" ratio "peak RSS KB" ratio
for name in "${names[@]}"; do
    awk -v n="$name" -v p="$(median "${paint[$name]}")" -v m="$(median "${hwm[$name]}")" \
        -v mp="$mp" -v mm="$mm" 'BEGIN { printf "%-34s %12.1f %8.3f %14d %8.3f\n", n, p, p / mp, m, m / mm }'
done
kp=$(median "${paint[Kelmora@1.5]}") mp=$(median "${paint[Minimal@1.5]}")
km=$(median "${hwm[Kelmora@1.5]}") mm=$(median "${hwm[Minimal@1.5]}")
awk -v kp="$kp" -v mp="$mp" -v km="$km" -v mm="$mm" 'BEGIN {
    printf "startup median at 1.5: Kelmora %.1f ms, Minimal %.1f ms, ratio %.3f (goal <= 1.15: %s)\n",
        kp, mp, kp / mp, (kp / mp <= 1.15) ? "met" : "MISSED"
    printf "peak memory median at 1.5: Kelmora %d KB, Minimal %d KB, ratio %.3f (goal <= 1.15: %s)\n",
        km, mm, km / mm, (km / mm <= 1.15) ? "met" : "MISSED"
}'
mp=$(median "${paint[Minimal]}") mm=$(median "${hwm[Minimal]}")
kp=$(median "${paint[Kelmora]}")
km=$(median "${hwm[Kelmora]}")
awk -v kp="$kp" -v mp="$mp" -v km="$km" -v mm="$mm" 'BEGIN {
    printf "startup median: Kelmora %.1f ms, Minimal %.1f ms, ratio %.3f (goal <= 1.20: %s)\n",
        kp, mp, kp / mp, (kp / mp <= 1.2) ? "met" : "MISSED"
    printf "peak memory median: Kelmora %d KB, Minimal %d KB, ratio %.3f (goal <= 1.20: %s)\n",
        km, mm, km / mm, (km / mm <= 1.2) ? "met" : "MISSED"
}'
