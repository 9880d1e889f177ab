// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The current time as a floating-point number of days. Only differences matter, so a monotonic
// clock stands in for the wall clock: a change of the system time cannot distort an interval.
double Now();

// Tests replace the clock with one they control; an empty function restores the real one.
using ClockFunction = std::function<double()>;
void SetClock(ClockFunction clock);

constexpr double SecsPerDay = 86400.0;
