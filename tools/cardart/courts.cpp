// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "court.h"

namespace {

void paintHalf(QPainter &p, Suit suit, int rank)
{
    const Figure &f = figureFor(suit, rank);
    // Long hair and veils fall behind the shoulders
    paintHairBehind(p, f);
    paintBody(p, f);
    paintArms(p, f);
    if (f.held == Held::SwordBehind)
        paintHeld(p, f);
    paintHead(p, f);
    if (f.held != Held::SwordBehind)
        paintHeld(p, f);
    paintHands(p, f);
    // The suit sign sits in the upper corner away from the attribute.
    paintSuit(p, suit, QPointF(-f.side * 18.2, -34.2), 7, false, suitColour(suit));
}

} // namespace

void paintCourt(QPainter &p, Suit suit, int rank)
{
    const QRectF frame(-23, -39.5, 46, 79);
    // The dividing line runs slightly uphill, as on the usual double-headed cards.
    const QPainterPath upper = polygon({frame.topLeft(), frame.topRight(), {23, -3}, {-23, 3}});
    p.save();
    p.translate(CardWidth / 2.0, CardHeight / 2.0);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn)
            p.rotate(180);
        p.setClipPath(upper);
        paintHalf(p, suit, rank);
        p.restore();
    }
    // A hairline of the frame's own ink: the halves meet on it, it divides no more than that.
    line(p, {-23, 3}, {23, -3}, Ink::Border, 0.45);
    p.setPen(QPen(ink(Ink::Border), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.restore();
}
