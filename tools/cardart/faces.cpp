// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art.h"
#include "palette.h"

#include <QtMath>

#include <memory>

QImage newCanvas(double scale)
{
    QImage img(TCardSize::AtScale(scale), QImage::Format_RGB32);
    img.fill(Ink::Window);
    return img;
}

QPainter *beginCard(QImage &canvas)
{
    auto *p = new QPainter(&canvas);
    p->setRenderHint(QPainter::Antialiasing);
    // Each axis on its own, so the outline ends on the canvas edge even where the scaled size
    // had to be rounded to whole pixels.
    p->scale(double(canvas.width()) / CardWidth, double(canvas.height()) / CardHeight);
    return p;
}

QRgb suitColour(Suit suit)
{
    return isRed(suit) ? Ink::Red : Ink::Black;
}

void paintCardGround(QPainter &p)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 3, 3);
    p.setPen(QPen(QColor(Ink::Border), 1));
    p.setBrush(QColor(Ink::White));
    p.drawPath(card);
}

void trimCorners(QImage &card)
{
    // The outer edge of the border: the outline's centre line is half a pixel in, radius 3.
    constexpr double Radius = 3.5;
    const double sx = double(card.width()) / CardWidth, sy = double(card.height()) / CardHeight;
    const int reachX = qCeil(Radius * sx) + 1, reachY = qCeil(Radius * sy) + 1;
    // Share of a device pixel inside the card, from a 4 x 4 grid of samples in card units.
    auto inside = [&](int x, int y) {
        int hits = 0;
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                const double u = (x + (i + 0.5) / 4) / sx, v = (y + (j + 0.5) / 4) / sy;
                const double dx = qMax(0.0, qAbs(u - CardWidth / 2.0) - (CardWidth / 2.0 - Radius));
                const double dy
                    = qMax(0.0, qAbs(v - CardHeight / 2.0) - (CardHeight / 2.0 - Radius));
                hits += dx * dx + dy * dy <= Radius * Radius;
            }
        }
        return hits / 16.0;
    };
    for (int y = 0; y < card.height(); ++y) {
        if (y >= reachY && y < card.height() - reachY)
            continue;
        for (int x = 0; x < card.width(); ++x) {
            if (x >= reachX && x < card.width() - reachX)
                continue;
            const double share = inside(x, y);
            // A pixel is either outside, in the corner colour the game leaves out, or the card's:
            // an edge pixel blended towards the corner colour would show as a pale speck.
            if (share < 0.5)
                card.setPixel(x, y, Ink::Window);
            else if (share < 1)
                card.setPixel(x, y, Ink::Border);
        }
    }
}

void paintSuit(QPainter &p, Suit suit, QPointF centre, double size, bool upsideDown, QRgb colour)
{
    static const QPainterPath paths[4] = {suitPath(Suit::Spades), suitPath(Suit::Diamonds),
        suitPath(Suit::Clubs), suitPath(Suit::Hearts)};
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.scale(size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    p.drawPath(paths[int(suit)]);
    p.restore();
}

namespace {

// Corner index: bold enough to read at a glance at true size, the "10" condensed to fit.
constexpr double IndexScale = 1.25;
constexpr double IndexCentre = 6.5;

void paintIndex(QPainter &p, Suit suit, int rank)
{
    const QRgb colour = suitColour(suit);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn) {
            p.translate(CardWidth, CardHeight);
            p.rotate(180);
        }
        const double squeeze = rank == 10 ? 0.86 : 1.0;
        const double w = rankWidth(rank) * IndexScale * squeeze;
        p.save();
        p.translate(IndexCentre - w / 2, 2.6);
        p.scale(IndexScale * squeeze, IndexScale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(colour));
        p.drawPath(rankOutline(rank, rank == 10 ? 1.75 : 1.6));
        p.restore();
        paintSuit(p, suit, QPointF(IndexCentre, 20), 8.5, false, colour);
        p.restore();
    }
}

struct Pip
{
    double x;
    double y;
};

constexpr double PipSize = 13.5;

// The usual layouts: two columns of up to four rows, with the odd pips on the centre line.
QList<Pip> pipLayout(int rank)
{
    const double l = 21.5, c = 35.5, r = 49.5;
    const double top = 17.5, bottom = 78.5, mid = (top + bottom) / 2;
    const double q1 = top + (bottom - top) / 3, q2 = bottom - (bottom - top) / 3;
    const double upper = (top + mid) / 2, lower = (mid + bottom) / 2;
    switch (rank) {
    case 2:
        return {{c, top}, {c, bottom}};
    case 3:
        return {{c, top}, {c, mid}, {c, bottom}};
    case 4:
        return {{l, top}, {r, top}, {l, bottom}, {r, bottom}};
    case 5:
        return {{l, top}, {r, top}, {c, mid}, {l, bottom}, {r, bottom}};
    case 6:
        return {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case 7:
        return {{l, top}, {r, top}, {c, upper}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case 8:
        return {{l, top}, {r, top}, {c, upper}, {l, mid}, {r, mid}, {c, lower}, {l, bottom},
            {r, bottom}};
    case 9:
        return {{l, top}, {r, top}, {l, q1}, {r, q1}, {c, mid}, {l, q2}, {r, q2}, {l, bottom},
            {r, bottom}};
    case 10:
        return {{l, top}, {r, top}, {c, (top + q1) / 2}, {l, q1}, {r, q1}, {l, q2}, {r, q2},
            {c, (q2 + bottom) / 2}, {l, bottom}, {r, bottom}};
    default:
        return {};
    }
}

void paintAce(QPainter &p, Suit suit)
{
    const QRgb colour = suitColour(suit);
    if (suit == Suit::Spades) {
        // The ace of spades traditionally carries a larger, decorated pip.
        paintSuit(p, suit, QPointF(35.5, 47), 34, false, colour);
        p.save();
        p.translate(35.5, 47);
        p.scale(34, 34);
        QPainterPath inner = suitPath(suit);
        // An inner contour along the lobes only; down by the stem it would just be noise.
        QPainterPath keep;
        keep.addRect(QRectF(-1, -1, 2, 2));
        QPainterPath stem;
        stem.addRect(QRectF(-0.13, 0.02, 0.26, 1));
        p.setClipPath(keep.subtracted(stem));
        p.scale(0.62, 0.62);
        p.translate(0, -0.06);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(Ink::White), 1.4 / (34 * 0.62)));
        p.drawPath(inner);
        p.restore();
        return;
    }
    paintSuit(p, suit, QPointF(35.5, 48), suit == Suit::Diamonds ? 30 : 28, false, colour);
}

} // namespace

QImage drawFace(Suit suit, int rank, double scale)
{
    QImage img = newCanvas(scale);
    std::unique_ptr<QPainter> p(beginCard(img));
    paintCardGround(*p);
    if (rank == 1) {
        paintAce(*p, suit);
    } else if (rank <= 10) {
        for (const Pip &pip : pipLayout(rank))
            paintSuit(*p, suit, QPointF(pip.x, pip.y), PipSize, pip.y > 48.5, suitColour(suit));
    } else {
        paintCourt(*p, suit, rank);
    }
    paintIndex(*p, suit, rank);
    p->end();
    trimCorners(img);
    return img;
}
