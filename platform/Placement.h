// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QScreen;
class QWidget;
class QWindow;

// Where a form opens and how big it is: its designed geometry scaled to the screen, then the
// window placed on one monitor.

// Rounds number * numerator / denominator to the nearest integer, halves away from zero.
int MulDiv(int number, int numerator, int denominator);

// Scales the designed geometry and fonts of a window and all its children from the given design
// resolution to the screen's logical resolution.
void ScaleToScreen(QWidget *window, int designedPixelsPerInch);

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
