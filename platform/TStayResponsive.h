// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

// While one lives, a long handler stays responsive without being interrupted: its waits
// (Sleep, and so the frame pacer's) run the event loop, so the window manager's pings,
// exposes, repaints and timers are answered, while the player's input (mouse, keys, shortcuts, a
// close request from the window manager) is held back. When the last one goes, the held input
// is handed to its receivers in the order it came, ahead of anything newer; a pointer event in
// the coordinates of its window as it was then. Once that opens a modal box, the rest goes where
// the window system would send it with the box up: keys to the box, the rest nowhere.
class TStayResponsive
{
public:
    TStayResponsive();
    ~TStayResponsive();
    TStayResponsive(const TStayResponsive &) = delete;
    TStayResponsive &operator=(const TStayResponsive &) = delete;

    static bool Active();
    // While one lives, keeps the call to be made in its place among the held input, for as long
    // as context lives, and returns true; while a modal window blocks the context's window, keeps
    // it until that closes, and returns true; while a close request for the context's window is
    // among the held input, drops it and returns true. Otherwise returns false, and the caller
    // goes on now. For what reaches a handler other than as input (a screen reader's action), and
    // for the long handler's own start.
    static bool Postpone(QObject *context, std::function<void()> call);
};
