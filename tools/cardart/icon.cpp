// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art.h"
#include "palette.h"

namespace {

void iconCard(
    QPainter &p, double angle, Suit suit, QPointF sign, double signSize, double pen, bool index)
{
    p.save();
    p.rotate(angle);
    const QRectF r(-15, -21, 30, 42);
    QPainterPath c;
    c.addRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(Ink::Border), pen));
    p.setBrush(QColor(Ink::White));
    p.drawPath(c);
    const QRgb colour = suitColour(suit);
    paintSuit(p, suit, sign, signSize, false, colour);
    if (index) {
        p.save();
        p.translate(-12.5, -18.5);
        p.scale(0.75, 0.75);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(colour));
        p.drawPath(rankOutline(1, 1.7));
        p.restore();
    }
    p.restore();
}

} // namespace

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Designed on a 64 x 64 grid
    const double s = size / 64.0;
    p.scale(s, s);
    // Keep the card outlines at least one device pixel wide
    const double pen = qMax(1.6, 1.1 / s);
    // The index only reads from 48 px up; below that the suit signs carry the picture.
    const bool index = size >= 48;
    // The spade card lies behind, its sign shifted left so the heart card does not hide it.
    p.save();
    p.translate(21.5, 30.5);
    iconCard(p, -16, Suit::Spades, QPointF(-3.5, 1), 17, pen, index);
    p.restore();
    p.save();
    p.translate(42, 34);
    iconCard(p, 10, Suit::Hearts, QPointF(0, 2), 22, pen, index);
    p.restore();
    p.end();
    return img;
}
