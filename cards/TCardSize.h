// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QtMath>

// The size a card's picture is designed at. The generator draws each scale's picture at this
// size in whole pixels, and the game expects it there, so the rule lives once, here.
struct TCardSize
{
    static constexpr int Width = 71;
    static constexpr int Height = 96;

    // In device pixels at a scale (device pixels per logical pixel): the scaled size, each side
    // rounded down to a whole pixel. A card at a fractional place covers the device pixels from
    // the rounded left edge to the rounded right one, the rounded-down size or one more; a
    // picture of the smaller size therefore always shows whole, its borders included.
    static QSize AtScale(qreal scale)
    {
        // Products that are whole numbers must not fall a hair short of them.
        return {qFloor(Width * scale + 1e-6), qFloor(Height * scale + 1e-6)};
    }
};
