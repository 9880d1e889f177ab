// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Clock.h"

#include <chrono>

// Reads the time from the installed function or, while that is empty, from the steady clock.
static ClockFunction &clockFunction()
{
    static ClockFunction clock;
    return clock;
}

double Now()
{
    if (clockFunction())
        return clockFunction()();
    using namespace std::chrono;
    const auto sinceStart = steady_clock::now().time_since_epoch();
    // Seconds become days: 43200 s / 86400 gives 0.5.
    return duration<double>(sinceStart).count() / SecsPerDay;
}

void SetClock(ClockFunction clock)
{
    clockFunction() = std::move(clock);
}
