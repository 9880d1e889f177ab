#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# No files of the named layers include each other, directly or round a longer loop: a header and
# its source are one unit, and units in a loop cannot be read, tested or changed one at a time.
# Usage: check_cycles.sh SOURCE_DIR LAYER...
set -uo pipefail
cd "$1" || exit 1
shift
edges=$(for layer in "$@"; do for file in "$layer"/*; do
    case $file in *.h | *.cpp) ;; *) continue ;; esac
    unit=${file%.*}
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\/[^"]*\)\.h".*/\1/p' "$file" |
        while read -r included; do
            [ "$included" != "$unit" ] && echo "$unit $included"
        done
done; done)
if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null) || [ -n "$loops" ]; then
    echo "FAIL: include loops:"$'\n'"$loops"
    exit 1
fi
echo "ok: $(wc -l <<<"$edges") includes between units, no loop"
