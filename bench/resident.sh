#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where Kelmora's resident memory goes, beside the minimal Qt window's: once start-up has settled,
# the resident kilobytes of each mapping (a library or file by name, the heap, the X server's
# shared window buffers as memfd:xorg), both programs started as bench/startup.sh starts them.
# Usage: bench/resident.sh [SCALE]   (default 1.5; needs the release build, or KELMORA_BUILD_DIR)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${KELMORA_BUILD_DIR:-$here/../build/release}
scale=${1:-1.5}
watch=$build/bench/startwatch
for f in "$watch" "$build/app/Kelmora" "$build/bench/minimal/Minimal"; do
    [ -x "$f" ] || { echo "missing $f: run cmake --preset release && cmake --build --preset release" >&2; exit 2; }
done

source "$here/../tests/e2e/lib.sh"
runtime=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
start_xvfb -br
export XDG_RUNTIME_DIR=$runtime QT_SCALE_FACTOR=$scale
unset QT_QPA_PLATFORM
# The strip of the status bar that bench/startup.sh watches, in device pixels.
area=$(awk -v s="$scale" 'BEGIN { printf "%d,%d,%d,%d", 400 * s, 488 * s, 100 * s, 6 * s }')
"$watch" --area "$area" --smaps "$runtime/kelmora" Kelmora "$build/app/Kelmora" >/dev/null
"$watch" --area "$area" --smaps "$runtime/minimal" Minimal "$build/bench/minimal/Minimal" >/dev/null

# One line a mapping name and access (r, rx, rw): Kelmora's KB, Minimal's, the difference.
awk '
    FNR == 1 { side = (FILENAME ~ /kelmora$/) ? "k" : "m" }
    /^[0-9a-f]+-[0-9a-f]+ / {
        name = (NF >= 6) ? $6 : "[anonymous]"
        if (NF > 6) name = name " " $7
        sub(/.*\//, "", name)
        access = substr($2, 1, 1) (substr($2, 2, 1) == "w" ? "w" : "") (substr($2, 3, 1) == "x" ? "x" : "")
        key = name " " access
        next
    }
    /^Rss:/ { kb[key, side] += $2; keys[key] = 1; total[side] += $2 }
    END {
        printf "%10s %10s %10s  %s\n", "Kelmora", "Minimal", "more", "mapping"
        for (k in keys) {
            d = kb[k, "k"] - kb[k, "m"]
            if (d >= 16 || d <= -16) printf "%10d %10d %10d  %s\n", kb[k, "k"], kb[k, "m"], d, k
        }
        printf "%10d %10d %10d  %s\n", total["k"], total["m"], total["k"] - total["m"], "(all)"
    }' "$runtime/kelmora" "$runtime/minimal" | { read -r head; echo "$head"; sort -k3,3nr; }
