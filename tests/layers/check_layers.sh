#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds each layer case and checks the outcome: an upward include fails for want of the header,
# a downward one builds, and one that climbs out of its layer's folder is refused.
# Usage: check_layers.sh BUILD_DIR TARGET:HEADER:up|down|climb...
set -uo pipefail
build=$1
shift
failed=0
for case in "$@"; do
    IFS=: read -r target header direction <<<"$case"
    output=$(cmake --build "$build" --target "$target" 2>&1)
    rc=$?
    if [ "$direction" = down ]; then
        if [ $rc -eq 0 ]; then
            echo "ok: $target builds"
        else
            echo "FAIL: $target should build:"$'\n'"$output"
            failed=1
        fi
    elif [ "$direction" = climb ]; then
        if [ $rc -ne 0 ] && grep -qF "climbs out of its layer: \"$header\"" <<<"$output"; then
            echo "ok: $target is refused \"$header\""
        else
            echo "FAIL: $target reached $header by climbing (exit $rc):"$'\n'"$output"
            failed=1
        fi
    elif [ $rc -ne 0 ] && grep -qF "$header: No such file or directory" <<<"$output"; then
        echo "ok: $target cannot reach $header"
    else
        echo "FAIL: $target reached $header (exit $rc):"$'\n'"$output"
        failed=1
    fi
done
exit $failed
