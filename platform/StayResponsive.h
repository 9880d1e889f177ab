// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While one lives, a long handler stays responsive without being interrupted: its waits
// (Platform::Sleep, and so the frame pacer's) run the event loop, so the window manager's pings,
// exposes, repaints and timers are answered, while the player's input (mouse, keys, shortcuts, a
// close request from the window manager) is held back. When the last one goes, the held input
// is handed to its receivers in the order it came, ahead of anything newer.
class TStayResponsive
{
public:
    TStayResponsive();
    ~TStayResponsive();
    TStayResponsive(const TStayResponsive &) = delete;
    TStayResponsive &operator=(const TStayResponsive &) = delete;

    static bool Active();
};
