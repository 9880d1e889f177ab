// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class QWindow;

// Where a form opens and how big it is: its designed geometry scaled to the screen, then the
// window placed on one monitor.

// Rounds number * numerator / denominator to the nearest integer, halves away from zero.
int MulDiv(int number, int numerator, int denominator);

// Scales the designed geometry and fonts of a window and all its children from the given design
// resolution to the screen's logical resolution.
void ScaleToScreen(QWidget *window, int designedPixelsPerInch);

// Centres a top-level window that is opening, frame included, on one monitor: the one showing the
// window it belongs over (the rules over the board, a message over either), else the primary
// monitor, where the desktop opens a program's first window. A window centred on a desktop of
// several monitors would be split by their seam. A window too big for the monitor keeps its
// title bar and close box on it, and once the window manager has framed the window (by its next
// paint) it is moved again if the frame it really got breaks that.
void PlaceOnOpening(QWidget *window, const QWindow *over);
