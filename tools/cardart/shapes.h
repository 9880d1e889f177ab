// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRgb>

enum class Suit { Spades, Diamonds, Clubs, Hearts };

inline bool isRed(Suit s)
{
    return s == Suit::Hearts || s == Suit::Diamonds;
}

// Suit sign filling a box of about 1 x 1 centred on the origin, point (or stem) down.
QPainterPath suitPath(Suit suit);

// Centre line of a rank index in a 6 x 9 box (x 0..6, y 0..9), to be stroked.
// "10" is wider and reports its own width.
QPainterPath rankPath(int rank);
double rankWidth(int rank);

// Stroked outline of the index, ready to fill.
QPainterPath rankOutline(int rank, double penWidth);
