// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FocusRing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

void PaintBand(QPainter &painter, const QPainterPath &shape, const QColor &colour, double width)
{
    // Stroked on the edge, twice as wide, and clipped to the inside.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(shape, QPen(colour, 2 * width));
    painter.restore();
}

void PaintFocusRing(QPainter &painter, const QPainterPath &shape, const QPalette &palette)
{
    PaintBand(painter, shape, palette.color(QPalette::HighlightedText), 4);
    PaintBand(painter, shape, palette.color(QPalette::Highlight), 3);
}
