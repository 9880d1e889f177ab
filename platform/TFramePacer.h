// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Paces a sequence of steps at a fixed rate. Each step waits for its own slot on a schedule
// kept from Start(), so small delays in one step do not add up over a sequence.
class TFramePacer
{
public:
    explicit TFramePacer(int framesPerSecond = 60);

    void Start();
    void WaitNextFrame();

private:
    double m_frameDays;
    double m_start = 0;
    double m_boxesAtStart = 0;
    long m_frame = 0;
};
