// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Blocks the calling thread; the event loop does not run meanwhile. A wait that must keep the
// window answering is TStayResponsive::Wait.
void Sleep(unsigned milliseconds);

// Tests make waits instant (or advance a fake clock) with a handler; empty restores real waits.
// It takes Sleep's waits and the responsive guard's alike.
using SleepHandler = std::function<void(unsigned milliseconds)>;
void SetSleepHandler(SleepHandler handler);
// Hands a wait to the handler if one is set, and returns whether it did.
bool SleepHandled(unsigned milliseconds);
