#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Kelmora (installing what a fresh Debian 12 lacks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
cmake --preset release -DKELMORA_BUILD_BENCHMARKS=OFF -DKELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release --target Kelmora
exec build/release/app/Kelmora "$@"
