// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TFramePacer.h"

#include "platform/Clock.h"
#include "platform/Sleep.h"
#include "platform/TMessageBox.h"

#include <cmath>

TFramePacer::TFramePacer(int framesPerSecond)
    : m_frameDays(1.0 / framesPerSecond / SecsPerDay)
{ }

void TFramePacer::Start()
{
    m_start = Now();
    m_boxesAtStart = TMessageBox::TimeShown();
    m_frame = 0;
}

void TFramePacer::WaitNextFrame()
{
    ++m_frame;
    // A box that was up meanwhile held the frames back: the schedule resumes where it stopped
    // rather than rush the frames it missed.
    const double slot
        = m_start + m_frame * m_frameDays + (TMessageBox::TimeShown() - m_boxesAtStart);
    for (double now = Now(); now < slot; now = Now()) {
        const double ms = std::ceil((slot - now) * SecsPerDay * 1000.0);
        Sleep(ms < 1 ? 1u : static_cast<unsigned>(ms));
    }
}
