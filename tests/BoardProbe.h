// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

class QWidget;
class TForm1;

// How the tests look at a puzzle window: where the deal puts each card, what the pointer hits,
// and whether the board keeps its rules.

QPoint spadeStart(int value);
QPoint heartStart(int value);

// What the pointer hits at a window point: the window's direct child there, or the window.
QWidget *topAt(QWidget *window, QPoint p);

// A window point where the card itself is what the pointer hits, or (-1, -1).
QPoint visiblePoint(QWidget *window, QWidget *card);

// Empty when every heart value is on one spade at most, HeartPlaced says exactly which hearts
// rest on a spade, and each resting heart lies at its spade's left, 20 pixels below its top;
// otherwise what is wrong.
QString boardRuleBroken(const TForm1 &form);
