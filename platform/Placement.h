// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QScreen;
class QWidget;
class QWindow;
// The monitor a window opens on: the one showing the window it belongs over (the rules over
// the board, a message over either), else the primary monitor, where the desktop opens a
// program's first window.
QScreen *OpeningScreen(const QWindow *over);

// Centres a top-level window, frame included, in the monitor's available area. A window too
// big for the area keeps its frame's top-left corner, title bar and close box, on the area.
void CentreOnScreen(QWidget *window, QScreen *screen);

// Once the window manager has framed the window, moves it if the frame it really got put its
// top-left corner off the monitor, or a window too big for the monitor off the monitor's edge.
void KeepTitleBarOnScreen(QWidget *window);
