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

// The halves meet under a narrow gold ribbon between two fillets of the frame's ink, jewels set
// along it: a band of the costume, light wherever it crosses the ground beside the figure.
void paintJoin(QPainter &p, QRectF frame, QLineF axis)
{
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    const QPointF n(-u.y(), u.x());
    const double half = 1.05;
    p.save();
    p.setClipRect(frame);
    const QPainterPath band = polygon(
        {axis.p1() - n * half, axis.p2() - n * half, axis.p2() + n * half, axis.p1() + n * half});
    fill(p, band, Ink::Yellow, false);
    for (double side : {-1.0, 1.0})
        line(p, axis.p1() + n * side * half, axis.p2() + n * side * half, Ink::Border, 0.45);
    // Red lozenges and blue pearls in turn, from the centre outwards so both halves match
    const int count = int(axis.length() / 2 / 3.6);
    const QPointF mid = axis.center();
    for (int i = -count; i <= count; ++i) {
        const QPointF at = mid + u * (i * 3.6);
        if (i % 2 == 0) {
            fill(p, polygon({at - u * 1.0, at - n * 0.75, at + u * 1.0, at + n * 0.75}), Ink::Red,
                false);
        } else {
            fill(p, ellipse(at, 0.5, 0.5), Ink::Blue, false);
        }
    }
    p.restore();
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
    paintJoin(p, frame, QLineF(-23, 3, 23, -3));
    p.setPen(QPen(ink(Ink::Border), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.restore();
}
