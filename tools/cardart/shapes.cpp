// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapes.h"

#include <QPainterPathStroker>

// Builds the suit signs and rank indexes as vector paths in small abstract boxes, with y growing
// downwards, so that callers pick the size by scaling the painter. A suit sign comes out as a
// closed area that can be filled directly. A rank starts as bare centre lines from rankPath, which
// rankOutline then strokes into a fillable area. No state is shared, so calls may come in any
// order.
QPainterPath suitPath(Suit suit)
{
    QPainterPath p;
    switch (suit) {
    case Suit::Hearts:
        p.moveTo(0, -0.27);
        p.cubicTo(0.1, -0.52, 0.52, -0.56, 0.52, -0.18);
        p.cubicTo(0.52, 0.1, 0.2, 0.26, 0, 0.5);
        p.cubicTo(-0.2, 0.26, -0.52, 0.1, -0.52, -0.18);
        p.cubicTo(-0.52, -0.56, -0.1, -0.52, 0, -0.27);
        break;
    case Suit::Spades:
        p.moveTo(0, -0.5);
        p.cubicTo(0.18, -0.24, 0.52, -0.1, 0.52, 0.15);
        p.cubicTo(0.52, 0.38, 0.2, 0.44, 0.05, 0.25);
        p.cubicTo(0.07, 0.38, 0.13, 0.46, 0.24, 0.5);
        p.lineTo(-0.24, 0.5);
        p.cubicTo(-0.13, 0.46, -0.07, 0.38, -0.05, 0.25);
        p.cubicTo(-0.2, 0.44, -0.52, 0.38, -0.52, 0.15);
        p.cubicTo(-0.52, -0.1, -0.18, -0.24, 0, -0.5);
        break;
    case Suit::Diamonds:
        p.moveTo(0, -0.52);
        p.cubicTo(0.12, -0.3, 0.26, -0.14, 0.41, 0);
        p.cubicTo(0.26, 0.14, 0.12, 0.3, 0, 0.52);
        p.cubicTo(-0.12, 0.3, -0.26, 0.14, -0.41, 0);
        p.cubicTo(-0.26, -0.14, -0.12, -0.3, 0, -0.52);
        break;
    case Suit::Clubs: {
        const double r = 0.235;
        // The top circle slightly overlaps the lower two (centres about 0.458 apart, radii adding
        // up to 0.47); the default odd-even rule would punch holes there.
        p.setFillRule(Qt::WindingFill);
        p.addEllipse(QPointF(0, -0.27), r, r);
        p.addEllipse(QPointF(-0.27, 0.1), r, r);
        p.addEllipse(QPointF(0.27, 0.1), r, r);
        QPainterPath stem;
        stem.moveTo(-0.05, 0);
        stem.lineTo(0.05, 0);
        stem.cubicTo(0.06, 0.3, 0.12, 0.44, 0.24, 0.5);
        stem.lineTo(-0.24, 0.5);
        stem.cubicTo(-0.12, 0.44, -0.06, 0.3, -0.05, 0);
        stem.closeSubpath();
        // The top circle ends at y = -0.035 and the stem starts at 0, so this disc bridges the gap
        // between them.
        QPainterPath core;
        core.addEllipse(QPointF(0, 0.0), 0.16, 0.16);
        // Merging leaves one outer contour, so a pen would not trace the edges where the pieces
        // overlap.
        p = p.united(stem).united(core).simplified();
        break;
    }
    }
    p.closeSubpath();
    return p;
}

namespace {

QPainterPath oval(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// Point reflection through the centre of the 6 x 9 box, to get 9 from 6.
QPainterPath turned(const QPainterPath &p)
{
    // Qt applies the last call first: a point is rotated, then shifted, giving (6 - x, 9 - y). The
    // start of the 6 at (4.9, 1.4) lands at (1.1, 7.6).
    QTransform t;
    t.translate(6, 9);
    t.rotate(180);
    return t.map(p);
}

} // namespace

// Each moveTo starts a separate stroke of the same sign. A rank outside 1 to 13 gives an empty
// path.
QPainterPath rankPath(int rank)
{
    QPainterPath p;
    switch (rank) {
    case 1:
        p.moveTo(0.7, 8.3);
        p.lineTo(3, 0.8);
        p.lineTo(5.3, 8.3);
        p.moveTo(1.6, 5.7);
        p.lineTo(4.4, 5.7);
        break;
    case 2:
        p.moveTo(0.9, 2.6);
        p.cubicTo(0.9, 0.2, 5.1, 0.2, 5.1, 2.7);
        p.cubicTo(5.1, 4.7, 0.9, 6.0, 0.9, 8.2);
        p.lineTo(5.3, 8.2);
        break;
    case 3:
        p.moveTo(0.9, 1.0);
        p.lineTo(5.0, 1.0);
        p.lineTo(2.6, 3.9);
        p.cubicTo(4.4, 3.7, 5.3, 4.7, 5.3, 6.0);
        p.cubicTo(5.3, 8.8, 1.4, 8.8, 0.7, 7.0);
        break;
    case 4:
        p.moveTo(4.2, 8.4);
        p.lineTo(4.2, 0.8);
        p.lineTo(0.8, 6.0);
        p.lineTo(5.5, 6.0);
        break;
    case 5:
        p.moveTo(5.0, 0.9);
        p.lineTo(1.3, 0.9);
        p.lineTo(1.0, 4.1);
        p.cubicTo(2.6, 2.9, 5.3, 3.4, 5.3, 5.8);
        p.cubicTo(5.3, 8.8, 1.4, 8.8, 0.7, 7.0);
        break;
    case 6:
        p.moveTo(4.9, 1.4);
        p.cubicTo(2.4, -0.2, 0.8, 2.0, 0.8, 5.4);
        p.cubicTo(0.8, 8.7, 5.2, 8.7, 5.2, 5.8);
        p.cubicTo(5.2, 3.2, 1.5, 3.2, 0.9, 5.2);
        break;
    case 7:
        p.moveTo(0.7, 0.9);
        p.lineTo(5.3, 0.9);
        p.cubicTo(3.7, 3.0, 2.7, 5.4, 2.5, 8.4);
        break;
    case 8:
        // The loops touch: the upper ends at y = 4.30 and the lower begins at 4.25.
        p.addPath(oval(3, 2.55, 1.95, 1.75));
        p.addPath(oval(3, 6.25, 2.25, 2.0));
        break;
    case 9:
        p = turned(rankPath(6));
        break;
    case 10:
        p.moveTo(0.2, 2.2);
        p.lineTo(1.6, 0.8);
        p.lineTo(1.6, 8.4);
        // The zero reaches x = 7.6, beyond the usual box, hence the width of 8 in rankWidth.
        p.addPath(oval(5.6, 4.6, 2.0, 3.75));
        break;
    case 11:
        p.moveTo(2.4, 0.8);
        p.lineTo(5.4, 0.8);
        p.moveTo(4.3, 0.8);
        p.lineTo(4.3, 5.9);
        p.cubicTo(4.3, 8.9, 0.8, 8.9, 0.7, 6.3);
        break;
    case 12:
        p.addPath(oval(3, 4.4, 2.25, 3.6));
        p.moveTo(3.3, 6.3);
        p.lineTo(5.6, 8.8);
        break;
    case 13:
        p.moveTo(1.0, 0.8);
        p.lineTo(1.0, 8.4);
        p.moveTo(5.3, 0.8);
        p.lineTo(1.2, 5.3);
        p.moveTo(2.6, 3.8);
        p.lineTo(5.4, 8.4);
        break;
    default:
        break;
    }
    return p;
}

double rankWidth(int rank)
{
    return rank == 10 ? 8.0 : 6.0;
}

// The pen width is in units of the rank box, so it scales with the sign.
QPainterPath rankOutline(int rank, double penWidth)
{
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(2.5);
    QPainterPath out = stroker.createStroke(rankPath(rank));
    // Strokes overlap, as where the bar of the ace meets its legs; winding fill keeps those spots
    // solid.
    out.setFillRule(Qt::WindingFill);
    return out;
}
