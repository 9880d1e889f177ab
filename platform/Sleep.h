// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Blocks the calling thread; the event loop does not run meanwhile, unless a TStayResponsive
// lives: then the wait handles events, holding back the player's input.
void Sleep(unsigned milliseconds);

// Tests make sleeps instant (or advance a fake clock) with a handler; empty restores real sleeps.
using SleepHandler = std::function<void(unsigned milliseconds)>;
void SetSleepHandler(SleepHandler handler);
