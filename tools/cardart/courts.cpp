// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art.h"
#include "palette.h"

namespace {

struct Colours
{
    QRgb robe;
    QRgb sleeves; // also the chest panel
    QRgb trim;
    QRgb hair;
};

Colours coloursFor(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return {Ink::Black, Ink::Blue, Ink::Yellow, Ink::Black};
    case Suit::Hearts:
        return {Ink::Red, Ink::Yellow, Ink::Blue, Ink::Brown};
    case Suit::Diamonds:
        return {Ink::Blue, Ink::Red, Ink::Yellow, Ink::Gold};
    case Suit::Clubs:
        return {Ink::Yellow, Ink::Blue, Ink::Red, Ink::Brown};
    }
    return {};
}

constexpr double Outline = 0.5;

void fill(QPainter &p, const QPainterPath &path, QRgb colour, bool outline = true)
{
    p.setBrush(QColor(colour));
    p.setPen(outline ? QPen(QColor(Ink::Black), Outline) : QPen(Qt::NoPen));
    p.drawPath(path);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

void line(QPainter &p, QPointF a, QPointF b, QRgb colour, double width)
{
    p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void limb(QPainter &p, const QPainterPath &path, QRgb colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(QColor(Ink::Black), width + 2 * Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Where the hands are; the attribute each figure holds is placed to meet them.
const QPointF HeldHand(14.5, -7.5);
const QPointF RestingHand(-6.5, -5.5);

// Robe, collar and belt; the dividing line cuts it off at the waist.
void paintRobe(QPainter &p, const Colours &c, int rank)
{
    QPainterPath body;
    body.moveTo(-5, -17.2);
    body.cubicTo(-10, -16.8, -15, -15.5, -17, -11.5);
    body.lineTo(-20, 8);
    body.lineTo(20, 8);
    body.lineTo(17, -11.5);
    body.cubicTo(15, -15.5, 10, -16.8, 5, -17.2);
    body.closeSubpath();
    fill(p, body, c.robe);

    // Chest panel edged with trim, a row of jewels down the middle
    const QPainterPath edge = polygon({{-5.2, -17}, {5.2, -17}, {3.6, 8}, {-3.6, 8}});
    fill(p, edge, c.trim);
    const QPainterPath panel = polygon({{-3.7, -16.5}, {3.7, -16.5}, {2.3, 8}, {-2.3, 8}});
    fill(p, panel, c.sleeves);
    for (int i = 0; i < 3; ++i)
        fill(p, ellipse(0, -13.5 + i * 4.2, 0.95, 0.95),
            c.trim == Ink::Red || c.sleeves == Ink::Red ? Ink::White : Ink::Red);
    for (int side = -1; side <= 1; side += 2) {
        const double x = side * 9.5, y = -11;
        fill(p, polygon({{x, y - 1.8}, {x + 1.3, y}, {x, y + 1.8}, {x - 1.3, y}}), c.trim);
    }
    // Belt with a buckle
    fill(p, polygon({{-18.4, -3.6}, {18.4, -3.6}, {18.6, -1.6}, {-18.6, -1.6}}), c.trim);
    QPainterPath buckle;
    buckle.addRect(QRectF(-1.6, -4.1, 3.2, 3));
    fill(p, buckle, Ink::Gold);

    if (rank == 13) {
        // Ermine tippet over the shoulders
        QPainterPath tippet;
        tippet.moveTo(-4.5, -17.6);
        tippet.cubicTo(-11, -17.2, -16.5, -15.5, -18, -11);
        tippet.cubicTo(-12, -11.5, -7, -12.5, 0, -12);
        tippet.cubicTo(7, -12.5, 12, -11.5, 18, -11);
        tippet.cubicTo(16.5, -15.5, 11, -17.2, 4.5, -17.6);
        tippet.closeSubpath();
        fill(p, tippet, Ink::White);
        for (double x : {-14.0, -9.0, -4.5, 4.5, 9.0, 14.0})
            fill(p, polygon({{x - 0.6, -15.2}, {x + 0.6, -15.2}, {x, -13.3}}), Ink::Black, false);
    } else if (rank == 12) {
        // Lace collar and a necklace
        QPainterPath collar;
        collar.moveTo(-7.5, -17.5);
        for (int i = 0; i < 6; ++i)
            collar.quadTo(-7.5 + i * 2.5 + 1.25, -13.8, -7.5 + (i + 1) * 2.5, -15.8);
        collar.lineTo(7.5, -17.5);
        collar.closeSubpath();
        fill(p, collar, Ink::White);
        for (int i = -2; i <= 2; ++i)
            fill(p, ellipse(i * 1.6, -15.9 + 0.25 * i * i, 0.6, 0.6), Ink::Yellow);
    } else {
        // Plain collar band
        fill(p, polygon({{-6, -17.9}, {6, -17.9}, {5.5, -15.6}, {-5.5, -15.6}}), c.trim);
    }
}

// Arms drawn over the robe: one raised to hold the attribute, the other resting at the belt.
void paintArms(QPainter &p, const Colours &c)
{
    QPainterPath held;
    held.moveTo(14.5, -13);
    held.quadTo(19.5, -8, 18.5, -3.5);
    held.lineTo(HeldHand);
    QPainterPath resting;
    resting.moveTo(-14.5, -13);
    resting.quadTo(-18.5, -7, -16, -3.5);
    resting.lineTo(RestingHand);
    for (const QPainterPath &arm : {held, resting})
        limb(p, arm, c.sleeves, 5);
    // Cuffs, then the hands
    const QPointF ends[][2] = {{HeldHand, {18.5, -3.5}}, {RestingHand, {-16, -3.5}}};
    for (const auto &e : ends) {
        const QPointF d = (e[1] - e[0]) / std::hypot(e[1].x() - e[0].x(), e[1].y() - e[0].y());
        QPainterPath cuff;
        cuff.moveTo(e[0] + d * 2.2);
        cuff.lineTo(e[0] + d * 3.4);
        limb(p, cuff, c.trim, 5.2);
    }
    fill(p, ellipse(HeldHand.x(), HeldHand.y(), 2.4, 2.1), Ink::Skin);
    fill(p, ellipse(RestingHand.x(), RestingHand.y(), 2.3, 2.0), Ink::Skin);
}

// Head centred at (0, HeadY); everything on it is placed relative to that.
constexpr double HeadY = -24.5;

void paintFace(QPainter &p, int rank)
{
    const double y = HeadY;
    fill(p, polygon({{-2.4, y + 4}, {2.4, y + 4}, {2.8, y + 8}, {-2.8, y + 8}}), Ink::Skin);
    fill(p, ellipse(0, y, 5.4, 6.4), Ink::Skin);
    // Eyes, brows, nose and mouth
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Ink::Black));
    p.drawEllipse(QPointF(-2.1, y - 0.8), 0.65, 0.65);
    p.drawEllipse(QPointF(2.1, y - 0.8), 0.65, 0.65);
    const QRgb brow = rank == 12 ? Ink::Brown : Ink::Black;
    line(p, {-3.3, y - 2.5}, {-1.1, y - 2.8}, brow, 0.5);
    line(p, {1.1, y - 2.8}, {3.3, y - 2.5}, brow, 0.5);
    QPainterPath nose;
    nose.moveTo(0.1, y - 1.2);
    nose.lineTo(0.8, y + 1.6);
    nose.lineTo(-0.3, y + 1.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Ink::SkinShade), 0.6));
    p.drawPath(nose);
    if (rank != 13)
        line(p, {-1.3, y + 3.4}, {1.3, y + 3.4}, Ink::Red, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Ink::Pink));
    if (rank != 13) {
        p.drawEllipse(QPointF(-3.2, y + 1.8), 0.9, 0.6);
        p.drawEllipse(QPointF(3.2, y + 1.8), 0.9, 0.6);
    }
}

void paintKing(QPainter &p, const Colours &c)
{
    const double y = HeadY;
    // Hair falling behind the ears
    fill(p, polygon({{-6.2, y - 6}, {6.2, y - 6}, {7.4, y + 4}, {-7.4, y + 4}}), c.hair);
    paintFace(p, 13);
    // Full beard and moustache
    QPainterPath beard;
    beard.moveTo(-5.4, y);
    beard.cubicTo(-5.6, y + 6, -3, y + 9.5, 0, y + 10.5);
    beard.cubicTo(3, y + 9.5, 5.6, y + 6, 5.4, y);
    beard.cubicTo(4, y + 3, 2, y + 4.2, 0, y + 4.2);
    beard.cubicTo(-2, y + 4.2, -4, y + 3, -5.4, y);
    fill(p, beard, c.hair);
    QPainterPath moustache;
    moustache.moveTo(0, y + 2.2);
    moustache.cubicTo(-1.5, y + 1.6, -3.4, y + 2.4, -3.9, y + 4);
    moustache.cubicTo(-2, y + 3.3, -1, y + 3.3, 0, y + 3.1);
    moustache.cubicTo(1, y + 3.3, 2, y + 3.3, 3.9, y + 4);
    moustache.cubicTo(3.4, y + 2.4, 1.5, y + 1.6, 0, y + 2.2);
    fill(p, moustache, c.hair, false);
    line(p, {-1, y + 4.7}, {1, y + 4.7}, Ink::Red, 0.7);
    // Big crown: a red cap inside, five points with pearls, a jewelled band
    fill(p, ellipse(0, y - 9, 6, 3.2), Ink::Red);
    QPainterPath crown;
    crown.moveTo(-7.4, y - 5);
    crown.lineTo(-8, y - 13.5);
    crown.lineTo(-4.8, y - 9.5);
    crown.lineTo(-2.6, y - 14.2);
    crown.lineTo(0, y - 10);
    crown.lineTo(2.6, y - 14.2);
    crown.lineTo(4.8, y - 9.5);
    crown.lineTo(8, y - 13.5);
    crown.lineTo(7.4, y - 5);
    crown.closeSubpath();
    fill(p, crown, Ink::Yellow);
    fill(p, polygon({{-7.7, y - 8}, {7.7, y - 8}, {7.4, y - 5}, {-7.4, y - 5}}), Ink::Gold);
    for (QPointF pt : {QPointF(-8, y - 13.8), QPointF(-2.6, y - 14.4), QPointF(2.6, y - 14.4),
             QPointF(8, y - 13.8)})
        fill(p, ellipse(pt.x(), pt.y(), 0.95, 0.95), Ink::White);
    fill(p, ellipse(0, y - 6.5, 1.1, 1.0), Ink::Red);
    fill(p, ellipse(-4.3, y - 6.5, 0.8, 0.8), Ink::Blue);
    fill(p, ellipse(4.3, y - 6.5, 0.8, 0.8), Ink::Blue);
    // Sword held upright
    const double sx = HeldHand.x();
    fill(p,
        polygon({{sx - 1.1, -11}, {sx - 1.1, -35}, {sx, -38.6}, {sx + 1.1, -35}, {sx + 1.1, -11}}),
        Ink::Steel);
    line(p, {sx, -35}, {sx, -12.5}, Ink::White, 0.4);
    fill(p, polygon({{sx - 4.2, -11.8}, {sx + 4.2, -11.8}, {sx + 4.2, -10}, {sx - 4.2, -10}}),
        Ink::Yellow);
}

void paintQueen(QPainter &p, const Colours &c)
{
    const double y = HeadY;
    // Long hair framing the face down to the shoulders
    QPainterPath hair;
    hair.moveTo(-5.8, y - 4.5);
    hair.cubicTo(-9, y - 1, -8.5, y + 5, -10, y + 8.5);
    hair.lineTo(-4, y + 7.5);
    hair.lineTo(4, y + 7.5);
    hair.lineTo(10, y + 8.5);
    hair.cubicTo(8.5, y + 5, 9, y - 1, 5.8, y - 4.5);
    hair.cubicTo(4, y - 8, -4, y - 8, -5.8, y - 4.5);
    fill(p, hair, c.hair);
    paintFace(p, 12);
    // Parted fringe
    QPainterPath fringe;
    fringe.moveTo(-5.5, y - 2);
    fringe.cubicTo(-4.5, y - 7.2, 4.5, y - 7.2, 5.5, y - 2);
    fringe.cubicTo(3.5, y - 4.5, 1, y - 4.8, 0, y - 5.2);
    fringe.cubicTo(-1, y - 4.8, -3.5, y - 4.5, -5.5, y - 2);
    fill(p, fringe, c.hair, false);
    // Veil falling behind, then the small crown
    QPainterPath veil;
    veil.moveTo(-6.5, y - 5.5);
    veil.cubicTo(-10, y - 6, -12, y + 1, -13, y + 9);
    veil.lineTo(-10, y + 9);
    veil.cubicTo(-9, y + 2, -8, y - 2, -5.8, y - 4.5);
    veil.closeSubpath();
    fill(p, veil, c.sleeves);
    QPainterPath crown;
    crown.moveTo(-4.4, y - 6);
    crown.lineTo(-4.9, y - 10.2);
    crown.lineTo(-2.3, y - 8);
    crown.lineTo(0, y - 11.8);
    crown.lineTo(2.3, y - 8);
    crown.lineTo(4.9, y - 10.2);
    crown.lineTo(4.4, y - 6);
    crown.closeSubpath();
    fill(p, crown, Ink::Yellow);
    fill(p, ellipse(0, y - 12.2, 0.85, 0.85), Ink::Red);
    fill(p, ellipse(0, y - 7.1, 0.7, 0.6), Ink::Blue);
    // A flower held up in her hand
    const QPointF f(14.5, -29);
    line(p, HeldHand, f, Ink::Green, 0.9);
    QPainterPath leaf;
    leaf.moveTo(14.7, -19);
    leaf.cubicTo(17.5, -21, 19, -20, 19.5, -22.5);
    leaf.cubicTo(17, -23, 15.5, -21.5, 14.7, -19);
    fill(p, leaf, Ink::Green);
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(i * 72.0 - 90.0);
        fill(p, ellipse(f.x() + 2.1 * qCos(a), f.y() + 2.1 * qSin(a), 1.7, 1.7), Ink::Red);
    }
    fill(p, ellipse(f.x(), f.y(), 1.3, 1.3), Ink::Yellow);
}

void paintJack(QPainter &p, const Colours &c)
{
    const double y = HeadY;
    // Short curly hair
    for (double dy : {-3.5, -0.8, 2.0}) {
        fill(p, ellipse(-5.6, y + dy, 1.7, 1.6), c.hair);
        fill(p, ellipse(5.6, y + dy, 1.7, 1.6), c.hair);
    }
    paintFace(p, 11);
    // Soft cap with a brim and a long feather sweeping back
    QPainterPath feather;
    feather.moveTo(2.5, y - 9);
    feather.cubicTo(7, y - 14.5, 12, y - 15.5, 17, y - 15);
    feather.cubicTo(13.5, y - 13, 9.5, y - 11, 6, y - 6.5);
    feather.closeSubpath();
    fill(p, feather, c.sleeves == Ink::Blue ? Ink::Red : c.sleeves);
    line(p, {4.5, y - 8.5}, {16, y - 14.8}, Ink::White, 0.45);
    QPainterPath cap;
    cap.moveTo(-7, y - 5);
    cap.cubicTo(-8.5, y - 12.5, 7.5, y - 14, 7.6, y - 5);
    cap.closeSubpath();
    fill(p, cap, c.robe == Ink::Black ? Ink::Blue : c.robe);
    fill(p, polygon({{-7.8, y - 6.4}, {8, y - 6.4}, {7.8, y - 4.2}, {-8, y - 4.2}}), c.trim);
    fill(p, ellipse(-3, y - 5.3, 0.7, 0.7), Ink::Red);
    fill(p, ellipse(3, y - 5.3, 0.7, 0.7), Ink::Red);
    // Halberd
    const double hx = HeldHand.x();
    fill(
        p, polygon({{hx - 0.6, -2}, {hx - 0.6, -33}, {hx + 0.6, -33}, {hx + 0.6, -2}}), Ink::Brown);
    QPainterPath head;
    head.moveTo(hx, -39);
    head.lineTo(hx + 1.2, -34.5);
    head.lineTo(hx + 4.8, -35.5);
    head.cubicTo(hx + 4.2, -32.5, hx + 4.2, -31, hx + 4.8, -28.8);
    head.lineTo(hx, -30.2);
    head.lineTo(hx - 2.8, -31.3);
    head.lineTo(hx - 1, -33.2);
    head.lineTo(hx - 1.2, -34.5);
    head.closeSubpath();
    fill(p, head, Ink::Steel);
}

void paintHalf(QPainter &p, Suit suit, int rank)
{
    const Colours c = coloursFor(suit);
    paintRobe(p, c, rank);
    if (rank == 13)
        paintKing(p, c);
    else if (rank == 12)
        paintQueen(p, c);
    else
        paintJack(p, c);
    paintArms(p, c);
    paintSuit(p, suit, QPointF(-17, -33.5), 7, false, suitColour(suit));
}

} // namespace

void paintCourt(QPainter &p, Suit suit, int rank)
{
    const QRectF frame(-23, -39.5, 46, 79);
    // The dividing line runs slightly uphill, as on the usual double-headed cards.
    const QPainterPath upper = polygon({frame.topLeft(), frame.topRight(), {23, -4}, {-23, 4}});
    p.save();
    p.translate(CardWidth / 2.0, CardHeight / 2.0);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn)
            p.rotate(180);
        p.setClipPath(upper);
        // Diamonds and clubs look the other way, so the four courts of a rank are not clones.
        if (suit == Suit::Diamonds || suit == Suit::Clubs)
            p.scale(-1, 1);
        paintHalf(p, suit, rank);
        p.restore();
    }
    line(p, {-23, 4}, {23, -4}, Ink::Black, 0.7);
    p.setPen(QPen(QColor(Ink::Border), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.restore();
}
