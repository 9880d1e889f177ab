// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QtGlobal>

// The size a card's picture is designed at. The generator draws each scale's picture at this
// size in whole pixels, and the game expects it there, so the rule lives once, here.
struct TCardSize
{
    static constexpr int Width = 71;
    static constexpr int Height = 96;

    // In device pixels at a scale (device pixels per logical pixel): the scaled size, each side
    // rounded to the nearest whole pixel.
    static QSize AtScale(qreal scale) { return {qRound(Width * scale), qRound(Height * scale)}; }
};
