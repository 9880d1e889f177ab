#include "art.h"
#include "palette.h"

namespace {

void iconCard(QPainter &p, double angle, Suit suit, double pen, bool index)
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
    if (index) {
        paintSuit(p, suit, QPointF(0, 2), 20, false, colour);
        p.save();
        p.translate(-12.5, -19);
        p.scale(0.75, 0.75);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(colour));
        p.drawPath(rankOutline(1, 1.7));
        p.restore();
    } else {
        // Tiny sizes: just a big, bold sign
        paintSuit(p, suit, QPointF(0, 1), 25, false, colour);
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
    const bool index = size >= 48;
    p.save();
    p.translate(25, 34);
    iconCard(p, -14, Suit::Spades, pen, index);
    p.restore();
    p.save();
    p.translate(39, 32);
    iconCard(p, 12, Suit::Hearts, pen, index);
    p.restore();
    p.end();
    return img;
}
