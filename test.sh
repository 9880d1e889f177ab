#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Kelmora and runs every test: unit and widget tests offscreen, end-to-end tests in their
# own X server, then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Installs what a fresh Debian 12 lacks first.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = true ] && werror=ON

for preset in debug asan; do
    echo "== $preset build and tests"
    cmake --preset "$preset" -DKELMORA_WERROR=$werror >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

# The monkey test plays at random from seeds it prints; replay one with KELMORA_MONKEY_SEEDS=SEED.
for preset in debug asan; do
    grep -ho 'monkey: seed [0-9]*: .*' "build/$preset/Testing/Temporary/LastTest.log" \
        | sed "s/^/$preset /" || true
done
