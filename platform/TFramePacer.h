// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TStayResponsive;

// Paces a sequence of steps at a fixed rate. Each step waits for its own slot on a schedule
// kept from Start(), so small delays in one step do not add up over a sequence.
class TFramePacer
{
public:
    explicit TFramePacer(int framesPerSecond = 60);

    void Start();
    // Waits through the guard, so that the window stays responsive between frames.
    void WaitNextFrame(const TStayResponsive &responsive);

private:
    double m_frameDays;
    double m_start = 0;
    double m_boxesAtStart = 0;
    long m_frame = 0;
};
