// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FramePacer.h"

#include "platform/Clock.h"
#include "platform/Sleep.h"

#include <cmath>

// Paces frames by sleeping until time slots counted from the last Start().
TFramePacer::TFramePacer(int framesPerSecond)
    : m_frameDays(1.0 / framesPerSecond / Platform::SecsPerDay)
{ }

void TFramePacer::Start()
{
    m_start = Platform::Now();
    m_frame = 0;
}

void TFramePacer::WaitNextFrame()
{
    ++m_frame;
    // Reckoned from the start, not from the previous frame, so late wake-ups don't add up: at 20
    // frames per second, frame 3 is due at 150 ms.
    const double slot = m_start + m_frame * m_frameDays;
    for (double now = Platform::Now(); now < slot; now = Platform::Now()) {
        const double ms = std::ceil((slot - now) * Platform::SecsPerDay * 1000.0);
        Platform::Sleep(ms < 1 ? 1u : static_cast<unsigned>(ms));
    }
}
