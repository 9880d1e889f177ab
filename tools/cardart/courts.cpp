// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art.h"
#include "palette.h"

#include <QtMath>

// Court figures: the double-headed pattern, each half a person from the waist up. Every one of
// the twelve is described by its own Figure (face, hair, beard, headdress, robe, what it holds),
// so no two share a drawing. Coordinates are card pixels from the centre of the card, the
// upper half above y = 0; the lower half is the same drawing turned through 180 degrees.

namespace {

enum class Hair { Curls, Flowing, Braids, Veiled, Bob, Locks, Short, Wavy };
enum class Beard { None, Full, Forked, Pointed, Trimmed, Moustache };
enum class Headdress {
    FleuronCrown,
    ArchedCrown,
    TrefoilCrown,
    PearlCrown,
    Coronet,
    VeilCrown,
    Circlet,
    Tiara,
    FeatherCap,
    Beret,
    BrimHat,
    Chaperon
};
enum class Held {
    Sword,
    SwordBehind,
    Axe,
    Sceptre,
    Rose,
    Tulip,
    Cornflowers,
    Halberd,
    Leaf,
    Poleaxe,
    Arrow
};
enum class OtherHand { OnBreast, Orb, OpenPalm, Glove, Girdle };
enum class Pattern { Florets, Chevrons, Lattice, Stripes, Scales, Dots, Ermine, Bands };
enum class Collar { Ermine, Ruff, Lace, Square, Points, Bands };

struct Figure
{
    int rank;
    double turn; // -1 looks to the viewer's left, 1 to the right
    int side; // the side of the hand that holds the attribute
    Hair hair;
    QRgb hairColour;
    Beard beard;
    Headdress headdress;
    QRgb headdressColour; // cap of a crown, cloth of a hat or veil
    Held held;
    OtherHand other;
    QRgb robe;
    Pattern robePattern;
    QRgb robeFigure;
    QRgb panel;
    Pattern panelPattern;
    QRgb panelFigure;
    QRgb sleeve;
    QRgb trim;
    Collar collar;
    QRgb eyes;
};

Figure figureFor(Suit suit, int rank)
{
    using namespace Ink;
    switch (rank) {
    case 13:
        switch (suit) {
        case Suit::Spades:
            return {13, -0.35, 1, Hair::Curls, Black, Beard::Full, Headdress::FleuronCrown, Red,
                Held::Sword, OtherHand::OnBreast, Blue, Pattern::Florets, Yellow, Red,
                Pattern::Ermine, White, Red, Yellow, Collar::Ermine, Brown};
        case Suit::Hearts:
            return {13, 0.3, -1, Hair::Wavy, Gold, Beard::Forked, Headdress::ArchedCrown, Blue,
                Held::SwordBehind, OtherHand::Girdle, Red, Pattern::Chevrons, Yellow, Blue,
                Pattern::Stripes, White, Blue, Yellow, Collar::Bands, Blue};
        case Suit::Diamonds:
            return {13, -0.8, -1, Hair::Short, Brown, Beard::Pointed, Headdress::TrefoilCrown, Red,
                Held::Axe, OtherHand::OpenPalm, Yellow, Pattern::Lattice, Red, Red, Pattern::Dots,
                Yellow, Black, Yellow, Collar::Square, Brown};
        case Suit::Clubs:
            return {13, 0.1, 1, Hair::Locks, Silver, Beard::Trimmed, Headdress::PearlCrown, Blue,
                Held::Sceptre, OtherHand::Orb, Black, Pattern::Stripes, Yellow, Yellow,
                Pattern::Florets, Red, Red, Red, Collar::Ermine, Blue};
        }
        break;
    case 12:
        switch (suit) {
        case Suit::Spades:
            return {12, -0.3, 1, Hair::Veiled, Black, Beard::None, Headdress::Coronet, White,
                Held::Sceptre, OtherHand::OnBreast, Blue, Pattern::Scales, Navy, Yellow,
                Pattern::Florets, Red, Red, Yellow, Collar::Ruff, Brown};
        case Suit::Hearts:
            return {12, 0.3, -1, Hair::Flowing, Yellow, Beard::None, Headdress::Circlet, Red,
                Held::Rose, OtherHand::Glove, Red, Pattern::Scales, Yellow, White, Pattern::Lattice,
                Blue, Blue, Yellow, Collar::Lace, Blue};
        case Suit::Diamonds:
            return {12, -0.5, 1, Hair::Braids, Brown, Beard::None, Headdress::VeilCrown, Blue,
                Held::Tulip, OtherHand::Girdle, Blue, Pattern::Dots, Yellow, Red, Pattern::Chevrons,
                Yellow, Yellow, Red, Collar::Square, Brown};
        case Suit::Clubs:
            return {12, 0.2, -1, Hair::Curls, Auburn, Beard::None, Headdress::Tiara, Yellow,
                Held::Cornflowers, OtherHand::OnBreast, Yellow, Pattern::Chevrons, Black, Blue,
                Pattern::Bands, Yellow, Red, Blue, Collar::Ruff, Blue};
        }
        break;
    default:
        switch (suit) {
        case Suit::Spades:
            return {11, 0.65, 1, Hair::Locks, Yellow, Beard::None, Headdress::FeatherCap, Black,
                Held::Halberd, OtherHand::Girdle, Yellow, Pattern::Stripes, Red, Blue,
                Pattern::Bands, Yellow, Red, Black, Collar::Points, Blue};
        case Suit::Hearts:
            return {11, -0.65, -1, Hair::Bob, Brown, Beard::Moustache, Headdress::Beret, Red,
                Held::Leaf, OtherHand::OnBreast, Red, Pattern::Bands, Yellow, Yellow,
                Pattern::Stripes, Blue, Blue, Black, Collar::Bands, Brown};
        case Suit::Diamonds:
            return {11, 0.4, -1, Hair::Wavy, Auburn, Beard::None, Headdress::BrimHat, Blue,
                Held::Poleaxe, OtherHand::Glove, Red, Pattern::Lattice, Yellow, Yellow,
                Pattern::Dots, Red, Yellow, Blue, Collar::Points, Blue};
        case Suit::Clubs:
            return {11, -0.3, 1, Hair::Short, Black, Beard::None, Headdress::Chaperon, Red,
                Held::Arrow, OtherHand::Glove, Blue, Pattern::Scales, LightBlue, Red,
                Pattern::Chevrons, Yellow, Yellow, Red, Collar::Lace, Brown};
        }
        break;
    }
    return {};
}

constexpr double Outline = 0.45;
constexpr double HeadY = -23.6;
// The head is drawn a little larger than the body units, as card figures are.
constexpr double HeadScale = 1.16;

QColor ink(QRgb c)
{
    return QColor(c);
}

void fill(QPainter &p, const QPainterPath &path, QRgb colour, bool outline = true)
{
    p.setBrush(ink(colour));
    p.setPen(outline ? QPen(ink(Ink::Black), Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
    p.drawPath(path);
}

void stroke(QPainter &p, const QPainterPath &path, QRgb colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void line(QPainter &p, QPointF a, QPointF b, QRgb colour, double width)
{
    QPainterPath path(a);
    path.lineTo(b);
    stroke(p, path, colour, width);
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

// A small motif repeated over an area, clipped to the shape it decorates.
void paintPattern(QPainter &p, const QPainterPath &area, Pattern pattern, QRgb colour)
{
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF r = area.boundingRect().adjusted(-3, -3, 3, 3);
    switch (pattern) {
    case Pattern::Florets:
        for (double y = r.top(); y < r.bottom(); y += 4.2) {
            const double shift = int((y - r.top()) / 4.2) % 2 ? 2.1 : 0;
            for (double x = r.left() + shift; x < r.right(); x += 4.2) {
                for (int k = 0; k < 4; ++k) {
                    const double a = qDegreesToRadians(45.0 + 90 * k);
                    fill(p, ellipse({x + 0.75 * qCos(a), y + 0.75 * qSin(a)}, 0.6, 0.6), colour,
                        false);
                }
                fill(p, ellipse({x, y}, 0.35, 0.35), Ink::White, false);
            }
        }
        break;
    case Pattern::Chevrons:
        for (double y = r.top(); y < r.bottom(); y += 3.2) {
            QPainterPath v(QPointF(r.left(), y));
            for (double x = r.left(); x < r.right(); x += 3) {
                v.lineTo(x + 1.5, y + 1.4);
                v.lineTo(x + 3, y);
            }
            stroke(p, v, colour, 0.75);
        }
        break;
    case Pattern::Lattice:
        for (double d = -r.height(); d < r.width(); d += 3.6) {
            line(p, {r.left() + d, r.top()}, {r.left() + d + r.height(), r.bottom()}, colour, 0.5);
            line(p, {r.left() + d + r.height(), r.top()}, {r.left() + d, r.bottom()}, colour, 0.5);
        }
        break;
    case Pattern::Stripes:
        for (double x = r.left(); x < r.right(); x += 2.6)
            line(p, {x, r.top()}, {x, r.bottom()}, colour, 0.9);
        break;
    case Pattern::Scales:
        for (double y = r.top(); y < r.bottom(); y += 2.4) {
            const double shift = int((y - r.top()) / 2.4) % 2 ? 1.5 : 0;
            for (double x = r.left() + shift; x < r.right(); x += 3) {
                QPainterPath arc;
                arc.arcMoveTo(QRectF(x - 1.5, y - 1.5, 3, 3), 180);
                arc.arcTo(QRectF(x - 1.5, y - 1.5, 3, 3), 180, 180);
                stroke(p, arc, colour, 0.5);
            }
        }
        break;
    case Pattern::Dots:
        for (double y = r.top(); y < r.bottom(); y += 3) {
            const double shift = int((y - r.top()) / 3) % 2 ? 1.5 : 0;
            for (double x = r.left() + shift; x < r.right(); x += 3)
                fill(p, ellipse({x, y}, 0.65, 0.65), colour, false);
        }
        break;
    case Pattern::Ermine:
        for (double y = r.top() + 1; y < r.bottom(); y += 3.6) {
            const double shift = int((y - r.top()) / 3.6) % 2 ? 1.8 : 0;
            for (double x = r.left() + shift; x < r.right(); x += 3.6) {
                fill(p, polygon({{x - 0.5, y - 0.6}, {x + 0.5, y - 0.6}, {x, y + 1.2}}), Ink::Black,
                    false);
                fill(p, ellipse({x, y - 0.8}, 0.35, 0.35), Ink::Black, false);
            }
        }
        break;
    case Pattern::Bands:
        for (double y = r.top(); y < r.bottom(); y += 4) {
            line(p, {r.left(), y}, {r.right(), y}, colour, 1.1);
            for (double x = r.left(); x < r.right(); x += 2)
                fill(p, ellipse({x, y + 2}, 0.35, 0.35), colour, false);
        }
        break;
    }
    p.restore();
}

// A filled, patterned, outlined piece of clothing.
void paintCloth(QPainter &p, const QPainterPath &shape, QRgb colour, Pattern pattern, QRgb figure)
{
    fill(p, shape, colour, false);
    paintPattern(p, shape, pattern, figure);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(Ink::Black), Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
}

QPointF heldHand(const Figure &f)
{
    if (f.held == Held::SwordBehind)
        return {f.side * 13.0, -16.5};
    return {f.side * 12.5, -11.0};
}

QPointF otherHand(const Figure &f)
{
    switch (f.other) {
    case OtherHand::Orb:
        return {-f.side * 8.0, -10.5};
    case OtherHand::OpenPalm:
        return {-f.side * 9.0, -12.5};
    case OtherHand::Girdle:
        return {-f.side * 7.0, -7.0};
    case OtherHand::Glove:
        return {-f.side * 10.5, -9.0};
    case OtherHand::OnBreast:
        break;
    }
    return {-f.side * 5.5, -10.0};
}

void paintBody(QPainter &p, const Figure &f)
{
    const double sh = f.rank == 12 ? 14.5 : 16.5; // half the shoulders
    QPainterPath body;
    body.moveTo(-4.5, -18.2);
    body.cubicTo(-9, -18, -sh + 1, -16.8, -sh, -13);
    body.lineTo(-sh - 3.5, 8);
    body.lineTo(sh + 3.5, 8);
    body.lineTo(sh, -13);
    body.cubicTo(sh - 1, -16.8, 9, -18, 4.5, -18.2);
    body.closeSubpath();
    paintCloth(p, body, f.robe, f.robePattern, f.robeFigure);

    // The front panel of the gown or doublet, edged with trim
    const double top = f.rank == 12 ? -16.5 : -17.8;
    const QPainterPath panel = polygon(
        {{-5.2, top}, {5.2, top}, {f.rank == 12 ? 7.5 : 4.2, 8}, {f.rank == 12 ? -7.5 : -4.2, 8}});
    paintCloth(p, panel, f.panel, f.panelPattern, f.panelFigure);
    QPainterPath edges;
    edges.moveTo(-5.2, top);
    edges.lineTo(f.rank == 12 ? -7.5 : -4.2, 8);
    edges.moveTo(5.2, top);
    edges.lineTo(f.rank == 12 ? 7.5 : 4.2, 8);
    stroke(p, edges, Ink::Black, 1.7);
    stroke(p, edges, f.trim, 1.0);

    if (f.rank == 12) {
        // Bodice lacing
        for (int i = 0; i < 4; ++i) {
            const double y = -12 + i * 3;
            line(p, {-1.6, y}, {1.6, y + 1.5}, f.trim, 0.5);
            line(p, {1.6, y}, {-1.6, y + 1.5}, f.trim, 0.5);
        }
    }

    switch (f.collar) {
    case Collar::Ermine: {
        QPainterPath tippet;
        tippet.moveTo(-4.5, -18.8);
        tippet.cubicTo(-11, -18.4, -sh, -16.5, -sh - 1, -12);
        tippet.cubicTo(-11, -12.8, -6, -13.5, 0, -13);
        tippet.cubicTo(6, -13.5, 11, -12.8, sh + 1, -12);
        tippet.cubicTo(sh, -16.5, 11, -18.4, 4.5, -18.8);
        tippet.closeSubpath();
        paintCloth(p, tippet, Ink::White, Pattern::Ermine, Ink::Black);
        break;
    }
    case Collar::Ruff: {
        QPainterPath ruff;
        const int n = 9;
        ruff.moveTo(-7.5, -18.5);
        for (int i = 0; i < n; ++i) {
            const double x0 = -7.5 + i * 15.0 / n, x1 = -7.5 + (i + 1) * 15.0 / n;
            ruff.quadTo((x0 + x1) / 2, -13.5, x1, -16.8 + 0.02 * (x1 * x1));
        }
        ruff.lineTo(7.5, -19.5);
        ruff.cubicTo(3, -21, -3, -21, -7.5, -19.5);
        ruff.closeSubpath();
        fill(p, ruff, Ink::White);
        for (int i = 1; i < n; ++i) {
            const double x = -7.5 + i * 15.0 / n;
            line(p, {x * 0.7, -19.5}, {x, -16.2}, Ink::Grey, 0.3);
        }
        break;
    }
    case Collar::Lace: {
        QPainterPath lace;
        lace.moveTo(-8, -18.2);
        for (int i = 0; i < 8; ++i)
            lace.arcTo(QRectF(-8 + i * 2, -17.2, 2, 2.2), 180, 180);
        lace.lineTo(8, -18.2);
        lace.cubicTo(4, -19.4, -4, -19.4, -8, -18.2);
        lace.closeSubpath();
        fill(p, lace, Ink::Ivory);
        for (int i = 0; i < 8; ++i)
            fill(p, ellipse({-7.0 + i * 2, -16.6}, 0.3, 0.3), Ink::Grey, false);
        break;
    }
    case Collar::Square: {
        const QPainterPath neck = polygon({{-6, -18.4}, {6, -18.4}, {4.2, -13.5}, {-4.2, -13.5}});
        fill(p, neck, f.trim);
        fill(p, polygon({{-4.5, -18.2}, {4.5, -18.2}, {3.2, -15}, {-3.2, -15}}), Ink::Skin);
        for (int i = -1; i <= 1; ++i)
            fill(p, ellipse({i * 2.4, -14.2}, 0.55, 0.55), i ? Ink::White : Ink::Red);
        break;
    }
    case Collar::Points: {
        fill(p, polygon({{0, -15}, {-6.5, -18.6}, {-7.5, -13.5}}), Ink::White);
        fill(p, polygon({{0, -15}, {6.5, -18.6}, {7.5, -13.5}}), Ink::White);
        break;
    }
    case Collar::Bands: {
        QPainterPath band;
        band.moveTo(-6.5, -18.8);
        band.cubicTo(-3, -14.5, 3, -14.5, 6.5, -18.8);
        stroke(p, band, Ink::Black, 2.6);
        stroke(p, band, f.trim, 1.8);
        for (int i = -2; i <= 2; ++i)
            fill(p, ellipse({i * 2.3, -16.4 + 0.12 * i * i * 1.4}, 0.45, 0.45), Ink::Red, false);
        break;
    }
    }
}

// A sleeve from the shoulder through the elbow to the wrist, with a cuff.
void paintArm(QPainter &p, const Figure &f, QPointF shoulder, QPointF elbow, QPointF wrist)
{
    QPainterPath arm(shoulder);
    arm.quadTo(elbow, wrist);
    stroke(p, arm, Ink::Black, 5.4 + 2 * Outline);
    stroke(p, arm, f.sleeve, 5.4);
    // Slashed bands across the upper sleeve
    for (double t : {0.22, 0.34}) {
        const QPointF at = (1 - t) * (1 - t) * shoulder + 2 * (1 - t) * t * elbow + t * t * wrist;
        const QPointF tangent = 2 * (1 - t) * (elbow - shoulder) + 2 * t * (wrist - elbow);
        const QPointF across
            = QPointF(-tangent.y(), tangent.x()) / std::hypot(tangent.x(), tangent.y()) * 2.7;
        line(p, at - across, at + across, f.trim, 0.9);
    }
    // Cuff at the wrist, under the hand; a seam where it meets the sleeve
    const QPointF d = wrist - elbow;
    const QPointF u = d / std::hypot(d.x(), d.y());
    const QPointF n(-u.y(), u.x());
    QPainterPath cuff(wrist - u * 2.0);
    cuff.lineTo(wrist + u * 0.4);
    p.setPen(QPen(ink(f.trim), 5.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cuff);
    line(p, wrist - u * 2.0 - n * 2.6, wrist - u * 2.0 + n * 2.6, Ink::Black, 0.4);
}

void paintArms(QPainter &p, const Figure &f)
{
    const int s = f.side;
    const double sh = f.rank == 12 ? 13 : 14.5;
    const QPointF held = heldHand(f);
    const QPointF rest = otherHand(f);
    paintArm(p, f, {s * sh, -14.5}, {s * 19.5, -4.0}, held + QPointF(s * 1.4, 1.0));
    const QPointF restWrist
        = rest + (f.other == OtherHand::OpenPalm ? QPointF(-s * 0.6, 2.2) : QPointF(-s * 2.2, 0.4));
    paintArm(p, f, {-s * sh, -14.5}, {-s * 18.5, -2.5}, restWrist);
}

// A hand closed round a vertical grip at its centre.
void paintFist(QPainter &p, QPointF c, int side)
{
    QPainterPath fist;
    fist.addRoundedRect(QRectF(c.x() - 2.1, c.y() - 1.9, 4.2, 3.8), 1.5, 1.5);
    fill(p, fist, Ink::Skin);
    for (int i = 0; i < 3; ++i) {
        const double y = c.y() - 1.0 + i * 1.05;
        line(p, {c.x() - side * 1.7, y}, {c.x() + side * 0.2, y}, Ink::SkinShade, 0.35);
    }
    // Thumb over the grip
    line(p, {c.x() + side * 1.9, c.y() - 0.6}, {c.x() - side * 0.2, c.y() - 1.2}, Ink::Black, 0.4);
}

void paintOtherHand(QPainter &p, const Figure &f)
{
    const QPointF c = otherHand(f);
    const int s = -f.side; // the side this hand is on
    switch (f.other) {
    case OtherHand::Orb: {
        fill(p, ellipse(c + QPointF(0, 1.2), 2.2, 1.4), Ink::Skin);
        fill(p, ellipse(c + QPointF(0, -1.6), 2.6, 2.6), Ink::Yellow);
        line(p, c + QPointF(-2.6, -1.6), c + QPointF(2.6, -1.6), Ink::Gold, 0.6);
        line(p, c + QPointF(0, -4.2), c + QPointF(0, -1.6), Ink::Gold, 0.6);
        line(p, c + QPointF(0, -4.2), c + QPointF(0, -6), Ink::Gold, 0.6);
        line(p, c + QPointF(-0.8, -5.2), c + QPointF(0.8, -5.2), Ink::Gold, 0.6);
        fill(p, ellipse(c + QPointF(-1, -2.6), 0.5, 0.5), Ink::White, false);
        break;
    }
    case OtherHand::OpenPalm: {
        QPainterPath palm;
        palm.moveTo(c + QPointF(-1.8, 2));
        palm.lineTo(c + QPointF(-2.0, -1.2));
        palm.lineTo(c + QPointF(-1.6, -3.4));
        palm.lineTo(c + QPointF(-0.6, -3.7));
        palm.lineTo(c + QPointF(0.4, -3.8));
        palm.lineTo(c + QPointF(1.4, -3.4));
        palm.lineTo(c + QPointF(1.9, -1.0));
        palm.lineTo(c + QPointF(s * 3.2, -1.6));
        palm.lineTo(c + QPointF(1.8, 2));
        palm.closeSubpath();
        fill(p, palm, Ink::Skin);
        for (double x : {-0.9, 0.1, 1.0})
            line(p, c + QPointF(x, -3.3), c + QPointF(x, -1.4), Ink::SkinShade, 0.3);
        break;
    }
    case OtherHand::Glove: {
        // A pair of gloves hanging from the hand by their cuffs, fingers down
        QPainterPath glove;
        glove.moveTo(c + QPointF(-1.5, 1.2));
        glove.lineTo(c + QPointF(1.5, 1.2));
        glove.lineTo(c + QPointF(1.3, 5.6));
        for (int i = 0; i < 4; ++i) {
            const double x = 1.3 - i * 0.65;
            glove.quadTo(
                c + QPointF(x - 0.32, 7.4 - 0.25 * qAbs(i - 1.5)), c + QPointF(x - 0.65, 5.6));
        }
        glove.closeSubpath();
        fill(p, glove, Ink::White);
        for (int i = 1; i < 4; ++i)
            line(p, c + QPointF(1.3 - i * 0.65, 5.6), c + QPointF(1.3 - i * 0.65, 6.6), Ink::Grey,
                0.25);
        const QPainterPath gauntlet = polygon({c + QPointF(-2.2, 0.8), c + QPointF(2.2, 0.8),
            c + QPointF(1.6, 3.2), c + QPointF(-1.6, 3.2)});
        fill(p, gauntlet, f.trim);
        paintFist(p, c, s);
        break;
    }
    case OtherHand::Girdle:
    case OtherHand::OnBreast: {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(c.x() - 2.3, c.y() - 1.5, 4.6, 3.0), 1.4, 1.4);
        fill(p, hand, Ink::Skin);
        for (int i = 0; i < 3; ++i) {
            const double x = c.x() + s * (0.2 - i * 0.9);
            line(p, {x, c.y() - 0.9}, {x, c.y() + 1.1}, Ink::SkinShade, 0.3);
        }
        break;
    }
    }
}

void paintBlade(QPainter &p, QPointF hilt, QPointF tip, double width)
{
    const QPointF d = tip - hilt;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF w = n * (width / 2);
    fill(p,
        polygon({hilt + w, tip - u * width * 1.6 + w, tip, tip - u * width * 1.6 - w, hilt - w}),
        Ink::Steel);
    line(p, hilt + u * 1.5, tip - u * width * 1.8, Ink::White, width * 0.25);
}

void paintHilt(QPainter &p, QPointF hand, QPointF dir, double guard)
{
    const QPointF n(-dir.y(), dir.x());
    const QPointF g = hand + dir * 2.6;
    QPainterPath cross;
    cross.moveTo(g - n * guard);
    cross.lineTo(g + n * guard);
    stroke(p, cross, Ink::Black, 1.9);
    stroke(p, cross, Ink::Yellow, 1.1);
    fill(p, ellipse(hand - dir * 3.0, 1.0, 1.0), Ink::Yellow);
    line(p, hand - dir * 2.2, hand + dir * 2, Ink::Brown, 1.2);
}

void paintShaft(QPainter &p, QPointF from, QPointF to, QRgb colour, double width)
{
    line(p, from, to, Ink::Black, width + 2 * Outline);
    line(p, from, to, colour, width);
}

// The attribute the figure holds, everything but the hand round it.
void paintHeld(QPainter &p, const Figure &f)
{
    const QPointF h = heldHand(f);
    const int s = f.side;
    switch (f.held) {
    case Held::Sword: {
        paintBlade(p, h + QPointF(0, -2.6), QPointF(h.x(), -38.2), 2.4);
        paintHilt(p, h, {0, -1}, 3.6);
        break;
    }
    case Held::SwordBehind: {
        // Raised over the shoulder, the blade passing behind the head
        const QPointF tip(-s * 9.5, -38.5);
        const QPointF d = tip - h;
        const QPointF u = d / std::hypot(d.x(), d.y());
        paintBlade(p, h + u * 2.6, tip, 2.3);
        paintHilt(p, h, u, 3.4);
        break;
    }
    case Held::Axe: {
        paintShaft(p, h + QPointF(0, 7), {h.x(), -34}, Ink::Brown, 1.3);
        QPainterPath blade;
        blade.moveTo(h.x(), -33);
        blade.lineTo(h.x() - s * 2.5, -33.5);
        blade.cubicTo(QPointF(h.x() - s * 6.5, -37.5), QPointF(h.x() - s * 8, -31),
            QPointF(h.x() - s * 6.5, -25.5));
        blade.lineTo(h.x() - s * 2.5, -28.5);
        blade.lineTo(h.x(), -28.5);
        blade.closeSubpath();
        fill(p, blade, Ink::Steel);
        QPainterPath edge;
        edge.moveTo(h.x() - s * 5.8, -34.3);
        edge.cubicTo(QPointF(h.x() - s * 7.2, -31), QPointF(h.x() - s * 6.8, -28.5),
            QPointF(h.x() - s * 6, -26.6));
        stroke(p, edge, Ink::White, 0.5);
        fill(p, polygon({{h.x() + s * 0.7, -33}, {h.x() + s * 3, -31}, {h.x() + s * 0.7, -29.5}}),
            Ink::Steel);
        break;
    }
    case Held::Sceptre: {
        const double top = f.rank == 13 ? -33.5 : -31;
        paintShaft(p, h + QPointF(0, 4.5), {h.x(), top + 2}, Ink::Yellow, 1.2);
        for (double y = top + 5; y < h.y(); y += 4)
            fill(p, ellipse({h.x(), y}, 1.0, 0.6), Ink::Gold);
        // A fleur at the top of the king's, a jewelled ball on the queen's
        if (f.rank == 13) {
            QPainterPath fleur;
            fleur.moveTo(h.x(), top - 4.5);
            fleur.cubicTo(QPointF(h.x() + 1.6, top - 2.5), QPointF(h.x() + 1, top - 0.5),
                QPointF(h.x(), top + 0.8));
            fleur.cubicTo(QPointF(h.x() - 1, top - 0.5), QPointF(h.x() - 1.6, top - 2.5),
                QPointF(h.x(), top - 4.5));
            fill(p, fleur, Ink::Yellow);
            for (int k = -1; k <= 1; k += 2) {
                QPainterPath petal;
                petal.moveTo(h.x() + k * 0.5, top + 0.5);
                petal.cubicTo(QPointF(h.x() + k * 2.5, top - 2.5), QPointF(h.x() + k * 4, top),
                    QPointF(h.x() + k * 2.3, top + 1.4));
                petal.closeSubpath();
                fill(p, petal, Ink::Yellow);
            }
            fill(p,
                polygon({{h.x() - 2, top + 1}, {h.x() + 2, top + 1}, {h.x() + 2, top + 2.3},
                    {h.x() - 2, top + 2.3}}),
                Ink::Gold);
        } else {
            fill(p, ellipse({h.x(), top}, 2.0, 2.0), Ink::Yellow);
            fill(p, ellipse({h.x(), top}, 0.9, 0.9), Ink::Red);
            line(p, {h.x(), top - 2}, {h.x(), top - 4}, Ink::Gold, 0.6);
            line(p, {h.x() - 0.9, top - 3.2}, {h.x() + 0.9, top - 3.2}, Ink::Gold, 0.6);
        }
        break;
    }
    case Held::Rose: {
        const QPointF bloom(h.x() + s * 0.5, -29.5);
        QPainterPath stem(h + QPointF(0, 2));
        stem.cubicTo(h + QPointF(s * 1, -6), bloom + QPointF(-s * 1, 6), bloom);
        stroke(p, stem, Ink::DarkGreen, 0.9);
        QPainterPath leaf;
        const QPointF lb = h + QPointF(s * 0.4, -6.5);
        leaf.moveTo(lb);
        leaf.cubicTo(
            lb + QPointF(-s * 2, -1), lb + QPointF(-s * 3.5, -3), lb + QPointF(-s * 4, -3.5));
        leaf.cubicTo(lb + QPointF(-s * 3, -1), lb + QPointF(-s * 2, 0.5), lb);
        fill(p, leaf, Ink::Green);
        // Layered petals round a dark heart
        for (int i = 0; i < 5; ++i) {
            const double a = qDegreesToRadians(i * 72.0 - 90);
            fill(p, ellipse(bloom + QPointF(1.9 * qCos(a), 1.9 * qSin(a)), 1.8, 1.8), Ink::Red);
        }
        fill(p, ellipse(bloom, 1.7, 1.7), Ink::DarkRed);
        QPainterPath swirl;
        swirl.moveTo(bloom + QPointF(-1, 0.3));
        swirl.cubicTo(
            bloom + QPointF(-0.6, -1.2), bloom + QPointF(1, -1), bloom + QPointF(0.8, 0.2));
        stroke(p, swirl, Ink::Red, 0.45);
        break;
    }
    case Held::Tulip: {
        const QPointF bloom(h.x(), -29);
        paintShaft(p, h + QPointF(0, 2), bloom, Ink::Green, 0.8);
        QPainterPath blade;
        blade.moveTo(h.x(), -14);
        blade.cubicTo(QPointF(h.x() + s * 3, -17), QPointF(h.x() + s * 3.5, -22),
            QPointF(h.x() + s * 2.5, -25));
        blade.cubicTo(
            QPointF(h.x() + s * 1.5, -21), QPointF(h.x() + s * 0.8, -17), QPointF(h.x(), -15.5));
        blade.closeSubpath();
        fill(p, blade, Ink::Green);
        QPainterPath cup;
        cup.moveTo(bloom + QPointF(-2.6, -3.6));
        cup.lineTo(bloom + QPointF(-1.3, -1.8));
        cup.lineTo(bloom + QPointF(0, -4.2));
        cup.lineTo(bloom + QPointF(1.3, -1.8));
        cup.lineTo(bloom + QPointF(2.6, -3.6));
        cup.cubicTo(bloom + QPointF(3, 0), bloom + QPointF(1.6, 1.2), bloom + QPointF(0, 1.2));
        cup.cubicTo(
            bloom + QPointF(-1.6, 1.2), bloom + QPointF(-3, 0), bloom + QPointF(-2.6, -3.6));
        fill(p, cup, Ink::Red);
        line(p, bloom + QPointF(0, -2.8), bloom + QPointF(0, 0.6), Ink::Yellow, 0.5);
        break;
    }
    case Held::Cornflowers: {
        const QPointF heads[]
            = {{h.x() + s * 0.5, -30}, {h.x() - s * 3.2, -26.5}, {h.x() + s * 3, -25}};
        for (const QPointF &b : heads) {
            QPainterPath stem(h + QPointF(0, -1));
            stem.quadTo(QPointF(b.x(), h.y() - 6), b);
            stroke(p, stem, Ink::DarkGreen, 0.6);
        }
        for (const QPointF &b : heads) {
            for (int i = 0; i < 8; ++i) {
                const double a = qDegreesToRadians(i * 45.0);
                fill(p, ellipse(b + QPointF(1.25 * qCos(a), 1.25 * qSin(a)), 0.75, 0.75), Ink::Blue,
                    false);
            }
            fill(p, ellipse(b, 0.85, 0.85), Ink::Yellow);
        }
        break;
    }
    case Held::Halberd: {
        paintShaft(p, h + QPointF(0, 9), {h.x(), -33}, Ink::Brown, 1.1);
        QPainterPath head;
        const double x = h.x();
        head.moveTo(x, -39);
        head.lineTo(x + 0.8, -35);
        head.lineTo(x - s * 0.1, -35);
        head.lineTo(x - s * 5, -36.2);
        head.cubicTo(
            QPointF(x - s * 4.2, -33.5), QPointF(x - s * 4.2, -31.5), QPointF(x - s * 5, -29));
        head.lineTo(x, -30.6);
        head.lineTo(x + s * 3.2, -31.8);
        head.lineTo(x + s * 1, -33);
        head.lineTo(x - 0.8, -35);
        head.closeSubpath();
        fill(p, head, Ink::Steel);
        // A tassel below the head
        fill(p, polygon({{x - 0.9, -29.5}, {x + 0.9, -29.5}, {x + 1.4, -26.5}, {x - 1.4, -26.5}}),
            Ink::Red);
        break;
    }
    case Held::Poleaxe: {
        paintShaft(p, h + QPointF(0, 9), {h.x(), -35}, Ink::Brown, 1.1);
        const double x = h.x();
        QPainterPath blade;
        blade.moveTo(x, -34);
        blade.cubicTo(
            QPointF(x + s * 3.5, -35), QPointF(x + s * 5.5, -32), QPointF(x + s * 5, -26.5));
        blade.cubicTo(QPointF(x + s * 3.5, -28), QPointF(x + s * 2, -28.5), QPointF(x, -28.8));
        blade.closeSubpath();
        fill(p, blade, Ink::Steel);
        fill(p, polygon({{x, -33}, {x - s * 2.5, -32}, {x, -30.4}}), Ink::Steel);
        fill(p, polygon({{x - 0.8, -34.5}, {x, -38}, {x + 0.8, -34.5}}), Ink::Steel);
        break;
    }
    case Held::Leaf: {
        const QPointF base = h + QPointF(0, -1.5);
        const QPointF tip(h.x() - s * 1.5, -37);
        QPainterPath leaf;
        leaf.moveTo(base);
        leaf.cubicTo(base + QPointF(s * 6, -6), tip + QPointF(s * 5, 8), tip);
        leaf.cubicTo(tip + QPointF(-s * 4.5, 9), base + QPointF(-s * 5, -7), base);
        fill(p, leaf, Ink::Green);
        QPainterPath rib(base);
        rib.quadTo(QPointF(h.x() + s * 0.5, -24), tip);
        stroke(p, rib, Ink::DarkGreen, 0.5);
        for (int i = 1; i <= 4; ++i) {
            const double y = h.y() - 1.5 - i * 4.6;
            line(p, {h.x() + s * 0.2 - s * 0.25 * i, y}, {h.x() + s * 3.2 - s * 0.5 * i, y - 2.2},
                Ink::DarkGreen, 0.35);
            line(p, {h.x() + s * 0.2 - s * 0.25 * i, y}, {h.x() - s * 2.8 - s * 0.3 * i, y - 2.2},
                Ink::DarkGreen, 0.35);
        }
        line(p, h + QPointF(0, 3.5), base, Ink::DarkGreen, 0.8);
        break;
    }
    case Held::Arrow: {
        const QPointF tail = h + QPointF(-s * 0.5, 8);
        const QPointF point(h.x() + s * 1.6, -36);
        paintShaft(p, tail, point, Ink::Brown, 1.0);
        const QPointF d = (point - tail) / std::hypot(point.x() - tail.x(), point.y() - tail.y());
        const QPointF n(-d.y(), d.x());
        fill(p, polygon({point + d * 3.6, point + n * 1.7 - d * 0.3, point - n * 1.7 - d * 0.3}),
            Ink::Steel);
        for (int k = 0; k < 2; ++k) {
            const QPointF a = tail + d * (3.2 - k * 1.7);
            fill(p, polygon({a, a + n * 1.9 - d * 1.9, a - d * 2.2, a - n * 1.9 - d * 1.9}),
                k ? Ink::White : Ink::Red);
        }
        break;
    }
    }
}

// Centre of the face, moved towards where the figure looks.
QPointF faceCentre(const Figure &f)
{
    return {f.turn * 0.6, HeadY};
}

// Figures turned far enough are drawn in profile, as some classic courts are.
bool inProfile(const Figure &f)
{
    return qAbs(f.turn) > 0.6;
}

double faceHalfWidth(const Figure &f)
{
    return f.rank == 12 ? 4.6 : f.rank == 13 ? 5.2 : 4.8;
}

// The face seen from the side: brow, nose, lips and chin make the outline on the side it
// looks to (k = 1 right, -1 left).
QPainterPath profileShape(const Figure &f)
{
    const QPointF c = faceCentre(f);
    const double w = faceHalfWidth(f);
    const double k = f.turn > 0 ? 1 : -1;
    auto at = [&](double x, double y) {
        return c + QPointF(k * x, y);
    };
    QPainterPath face;
    face.moveTo(at(0, -6.6));
    face.cubicTo(at(w * 0.7, -6.6), at(w * 0.95, -4.6), at(w, -2.2));
    face.lineTo(at(w + 0.1, -1.4));
    face.cubicTo(at(w + 0.6, 0), at(w + 1.3, 0.9), at(w + 1.4, 1.4));
    face.cubicTo(at(w + 1.1, 1.9), at(w + 0.5, 2.0), at(w + 0.3, 2.1));
    face.lineTo(at(w + 0.5, 3.0));
    face.lineTo(at(w + 0.1, 3.6));
    face.lineTo(at(w + 0.4, 4.2));
    face.cubicTo(at(w + 0.2, 4.9), at(w - 0.3, 5.0), at(w - 0.2, 5.5));
    face.cubicTo(at(w - 0.2, 6.4), at(w - 1.5, 6.6), at(w - 2.6, 6.4));
    face.cubicTo(at(-w * 0.4, 6.0), at(-w * 0.9, 3.5), at(-w, 0));
    face.cubicTo(at(-w, -4.5), at(-w * 0.75, -6.6), at(0, -6.6));
    return face;
}

QPainterPath faceShape(const Figure &f)
{
    if (inProfile(f))
        return profileShape(f);
    const QPointF c = faceCentre(f);
    const double w = faceHalfWidth(f);
    const double t = f.turn;
    QPainterPath face;
    face.moveTo(c + QPointF(0, -6.6));
    face.cubicTo(c + QPointF(w * 0.75, -6.6), c + QPointF(w, -4.5), c + QPointF(w, -1.2));
    face.cubicTo(c + QPointF(w, 2.5), c + QPointF(w * 0.55 + t, 5.8), c + QPointF(t * 0.9, 6.4));
    face.cubicTo(c + QPointF(-w * 0.55 + t, 5.8), c + QPointF(-w, 2.5), c + QPointF(-w, -1.2));
    face.cubicTo(c + QPointF(-w, -4.5), c + QPointF(-w * 0.75, -6.6), c + QPointF(0, -6.6));
    return face;
}

void paintEye(QPainter &p, QPointF c, double width, const Figure &f)
{
    QPainterPath eye;
    eye.moveTo(c + QPointF(-width / 2, 0));
    eye.cubicTo(
        c + QPointF(-width / 4, -0.95), c + QPointF(width / 4, -0.95), c + QPointF(width / 2, 0));
    eye.cubicTo(
        c + QPointF(width / 4, 0.65), c + QPointF(-width / 4, 0.65), c + QPointF(-width / 2, 0));
    fill(p, eye, Ink::White, false);
    p.save();
    p.setClipPath(eye, Qt::IntersectClip);
    const QPointF iris = c + QPointF(f.turn * width * 0.22, 0);
    fill(p, ellipse(iris, 0.62, 0.62), f.eyes, false);
    fill(p, ellipse(iris, 0.3, 0.3), Ink::Black, false);
    p.restore();
    // Upper lid, heavier than the lower
    QPainterPath lid;
    lid.moveTo(c + QPointF(-width / 2 - 0.15, 0.1));
    lid.cubicTo(c + QPointF(-width / 4, -1.05), c + QPointF(width / 4, -1.05),
        c + QPointF(width / 2 + 0.15, 0.1));
    stroke(p, lid, Ink::Black, 0.5);
    QPainterPath lower;
    lower.moveTo(c + QPointF(-width / 2 + 0.3, 0.25));
    lower.cubicTo(c + QPointF(-width / 4, 0.75), c + QPointF(width / 4, 0.75),
        c + QPointF(width / 2 - 0.1, 0.15));
    stroke(p, lower, Ink::SkinShade, 0.3);
}

void paintProfileFeatures(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const double w = faceHalfWidth(f);
    const double k = f.turn > 0 ? 1 : -1;
    auto at = [&](double x, double y) {
        return c + QPointF(k * x, y);
    };
    // One eye, seen from the side: almond shorter towards the nose
    Figure side = f;
    side.turn = k;
    paintEye(p, at(w - 2.4, -1.0), 2.2, side);
    QPainterPath brow;
    brow.moveTo(at(w - 3.8, -2.5));
    brow.quadTo(at(w - 2.4, -3.6), at(w - 0.6, -2.6));
    const QRgb browColour = f.hairColour == Ink::Silver ? Ink::Grey
        : f.hairColour == Ink::Yellow                   ? Ink::Gold
                                                        : f.hairColour;
    stroke(p, brow, browColour, 0.6);
    // Nostril and the corner of the mouth
    QPainterPath nostril;
    nostril.moveTo(at(w + 0.3, 1.5));
    nostril.quadTo(at(w - 0.4, 1.3), at(w - 0.2, 0.6));
    stroke(p, nostril, 0xff9a5a46, 0.35);
    QPainterPath lips;
    lips.moveTo(at(w + 0.45, 2.9));
    lips.lineTo(at(w - 1.2, 3.6));
    lips.lineTo(at(w + 0.35, 4.2));
    lips.closeSubpath();
    fill(p, lips, Ink::Lip, false);
    line(p, at(w + 0.1, 3.6), at(w - 1.3, 3.6), 0xff601010, 0.35);
    // Ear, where the hair leaves it free
    QPainterPath ear;
    ear.addEllipse(at(-w * 0.62, 0.4), 0.9, 1.5);
    fill(p, ear, Ink::Skin);
    line(p, at(-w * 0.62 + 0.15, -0.4), at(-w * 0.62 + 0.15, 1.1), Ink::SkinShade, 0.3);
}

void paintFeatures(QPainter &p, const Figure &f)
{
    if (inProfile(f)) {
        paintProfileFeatures(p, f);
        return;
    }
    const QPointF c = faceCentre(f);
    const double t = f.turn;
    const double eyeY = c.y() - 1.0;
    const double gap = 2.2;
    // The far eye foreshortens when the head is turned
    const double nearW = 2.5, farW = 2.5 * (1 - 0.35 * qAbs(t));
    const double lx = c.x() - gap + t * 0.9, rx = c.x() + gap + t * 0.9;
    paintEye(p, {lx, eyeY}, t > 0 ? farW : nearW, f);
    paintEye(p, {rx, eyeY}, t < 0 ? farW : nearW, f);
    // Brows
    const QRgb browColour = f.hairColour == Ink::Silver ? Ink::Grey
        : f.hairColour == Ink::Yellow                   ? Ink::Gold
                                                        : f.hairColour;
    for (double x : {lx, rx}) {
        QPainterPath brow;
        brow.moveTo(x - 1.4, eyeY - 1.3);
        brow.quadTo(QPointF(x, eyeY - 2.5), QPointF(x + 1.4, eyeY - 1.5));
        stroke(p, brow, browColour, f.rank == 12 ? 0.4 : 0.6);
    }
    // Nose: the line of one side and the nostril
    const double nx = c.x() + t * 1.6;
    QPainterPath nose;
    nose.moveTo(nx - t * 0.3 + (t >= 0 ? -0.5 : 0.5), eyeY - 0.6);
    nose.cubicTo(QPointF(nx + (t >= 0 ? 0.3 : -0.3), eyeY + 1),
        QPointF(nx + (t >= 0 ? 1.1 : -1.1), eyeY + 2.3),
        QPointF(nx + (t >= 0 ? 0.7 : -0.7), eyeY + 3.1));
    nose.quadTo(QPointF(nx, eyeY + 3.5), QPointF(nx - (t >= 0 ? 0.9 : -0.9), eyeY + 3.0));
    stroke(p, nose, 0xff9a5a46, 0.4);
    // Lips: a darker upper lip over a fuller lower one
    const QPointF m(c.x() + t * 1.2, c.y() + 3.6);
    const double mw = f.rank == 12 ? 1.5 : 1.8;
    QPainterPath lower;
    lower.moveTo(m + QPointF(-mw, 0));
    lower.cubicTo(m + QPointF(-mw * 0.5, 1.2), m + QPointF(mw * 0.5, 1.2), m + QPointF(mw, 0));
    lower.closeSubpath();
    fill(p, lower, f.rank == 12 ? Ink::Red : Ink::Lip, false);
    QPainterPath upper;
    upper.moveTo(m + QPointF(-mw, 0));
    upper.cubicTo(m + QPointF(-mw * 0.5, -0.7), m + QPointF(-0.3, -0.7), m + QPointF(0, -0.4));
    upper.cubicTo(m + QPointF(0.3, -0.7), m + QPointF(mw * 0.5, -0.7), m + QPointF(mw, 0));
    upper.closeSubpath();
    fill(p, upper, Ink::DarkRed, false);
    line(p, m + QPointF(-mw, 0), m + QPointF(mw, 0), 0xff601010, 0.3);
    // A crease under the lower lip and the line of the cheek on the far side
    if (f.rank != 13)
        line(p, m + QPointF(-0.6, 1.9), m + QPointF(0.6, 1.9), Ink::SkinShade, 0.3);
    QPainterPath cheek;
    const double side = t >= 0 ? -1 : 1;
    cheek.moveTo(c + QPointF(side * 3.0, 0.8));
    cheek.quadTo(c + QPointF(side * 3.4, 2.6), c + QPointF(side * 2.4, 3.8));
    stroke(p, cheek, Ink::SkinShade, 0.3);
}

// Hair that falls behind the face and shoulders, drawn before the face.
void paintHairBehind(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const QRgb h = f.hairColour;
    switch (f.hair) {
    case Hair::Curls: {
        QPainterPath mass;
        mass.addRoundedRect(QRectF(c.x() - 7.5, c.y() - 6, 15, 11.5), 4, 4);
        fill(p, mass, h);
        for (int k = -1; k <= 1; k += 2) {
            for (int i = 0; i < 4; ++i)
                fill(p, ellipse(c + QPointF(k * (6.6 + 0.3 * i), -3.5 + i * 2.8), 1.9, 1.7), h);
        }
        break;
    }
    case Hair::Flowing: {
        QPainterPath mass;
        mass.moveTo(c + QPointF(-5, -5));
        mass.cubicTo(c + QPointF(-9, -1), c + QPointF(-8, 6), c + QPointF(-10.5, 10.5));
        mass.lineTo(c + QPointF(-5.5, 9));
        mass.lineTo(c + QPointF(5.5, 9));
        mass.lineTo(c + QPointF(10.5, 10.5));
        mass.cubicTo(c + QPointF(8, 6), c + QPointF(9, -1), c + QPointF(5, -5));
        mass.closeSubpath();
        fill(p, mass, h);
        for (int k = -1; k <= 1; k += 2) {
            for (int i = 0; i < 3; ++i) {
                QPainterPath strand;
                strand.moveTo(c + QPointF(k * (5 + i * 0.8), -2 + i));
                strand.cubicTo(c + QPointF(k * (7.5 + i * 0.5), 2), c + QPointF(k * (6.5 + i), 6),
                    c + QPointF(k * (8 + i * 0.8), 9.5));
                stroke(p, strand, Ink::Gold, 0.35);
            }
        }
        break;
    }
    case Hair::Braids: {
        for (int k = -1; k <= 1; k += 2) {
            QPainterPath loop;
            loop.addEllipse(c + QPointF(k * 5.4, 1.5), 2.3, 3.6);
            fill(p, loop, h);
            for (int i = 0; i < 3; ++i)
                line(p, c + QPointF(k * 4.2, -0.8 + i * 2), c + QPointF(k * 6.6, 0.4 + i * 2),
                    Ink::Black, 0.3);
        }
        break;
    }
    case Hair::Veiled: {
        // A veil hangs from the crown to the shoulders, framing the face
        QPainterPath veil;
        veil.moveTo(c + QPointF(-6, -6.5));
        veil.cubicTo(c + QPointF(-9.5, -2), c + QPointF(-9.5, 5), c + QPointF(-11.5, 9.5));
        veil.lineTo(c + QPointF(11.5, 9.5));
        veil.cubicTo(c + QPointF(9.5, 5), c + QPointF(9.5, -2), c + QPointF(6, -6.5));
        veil.closeSubpath();
        fill(p, veil, h);
        for (int k = -1; k <= 1; k += 2)
            line(p, c + QPointF(k * 7.2, -1.5), c + QPointF(k * 9.3, 8.5), Ink::DarkGrey, 0.35);
        break;
    }
    case Hair::Locks: {
        for (int k = -1; k <= 1; k += 2) {
            QPainterPath lock;
            lock.moveTo(c + QPointF(k * 4.5, -5));
            lock.cubicTo(c + QPointF(k * 8, -3), c + QPointF(k * 7, 3), c + QPointF(k * 8.5, 7.5));
            lock.cubicTo(c + QPointF(k * 7, 8.5), c + QPointF(k * 5.5, 7), c + QPointF(k * 5, 4));
            lock.closeSubpath();
            fill(p, lock, h);
            for (int i = 0; i < 3; ++i)
                fill(p, ellipse(c + QPointF(k * (7.0 + 0.3 * i), 1.5 + i * 2.2), 1.1, 1.0), h);
        }
        break;
    }
    case Hair::Wavy: {
        QPainterPath mass;
        mass.moveTo(c + QPointF(-5.5, -5));
        for (int i = 0; i < 4; ++i)
            mass.quadTo(
                c + QPointF(-8.5 + (i % 2) * 1.5, -3 + i * 2.5), c + QPointF(-7.2, -1.5 + i * 2.5));
        mass.lineTo(c + QPointF(7.2, 8.5));
        for (int i = 3; i >= 0; --i)
            mass.quadTo(
                c + QPointF(8.5 - (i % 2) * 1.5, -3 + i * 2.5), c + QPointF(7.2, -4 + i * 2.5));
        mass.lineTo(c + QPointF(5.5, -5));
        mass.closeSubpath();
        fill(p, mass, h);
        break;
    }
    case Hair::Bob: {
        QPainterPath mass;
        mass.addRoundedRect(QRectF(c.x() - 6.6, c.y() - 6.5, 13.2, 11.5), 5, 4);
        fill(p, mass, h);
        line(p, c + QPointF(-6.3, 4.6), c + QPointF(-4.5, 4.6), Ink::Black, 0.35);
        break;
    }
    case Hair::Short:
        break;
    }
}

// Fringe and the hair over the forehead and temples, drawn over the face.
void paintHairFront(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const QRgb h = f.hairColour;
    switch (f.hair) {
    case Hair::Flowing:
    case Hair::Braids: {
        // Parted in the middle and drawn smoothly back
        QPainterPath top;
        top.moveTo(c + QPointF(-5.2, -1.5));
        top.cubicTo(c + QPointF(-5.2, -6.5), c + QPointF(-2, -7), c + QPointF(0, -7));
        top.cubicTo(c + QPointF(2, -7), c + QPointF(5.2, -6.5), c + QPointF(5.2, -1.5));
        top.cubicTo(c + QPointF(4, -4), c + QPointF(1.5, -4.5), c + QPointF(0, -5.4));
        top.cubicTo(c + QPointF(-1.5, -4.5), c + QPointF(-4, -4), c + QPointF(-5.2, -1.5));
        fill(p, top, h);
        break;
    }
    case Hair::Curls: {
        for (int i = 0; i < 5; ++i)
            fill(p, ellipse(c + QPointF(-4 + i * 2, -5.4 + 0.15 * (i - 2) * (i - 2)), 1.5, 1.3), h);
        break;
    }
    case Hair::Bob: {
        QPainterPath fringe;
        fringe.moveTo(c + QPointF(-5.4, -1));
        fringe.cubicTo(c + QPointF(-5.6, -7.5), c + QPointF(5.6, -7.5), c + QPointF(5.4, -1));
        fringe.lineTo(c + QPointF(4.5, -3.4));
        for (int i = 0; i < 4; ++i)
            fringe.lineTo(c + QPointF(3.4 - i * 2.4, -3.6 + (i % 2) * 0.6));
        fringe.lineTo(c + QPointF(-4.6, -3.4));
        fringe.closeSubpath();
        fill(p, fringe, h);
        break;
    }
    case Hair::Short: {
        QPainterPath top;
        top.moveTo(c + QPointF(-5.2, -1.5));
        top.cubicTo(c + QPointF(-5.6, -7.4), c + QPointF(5.6, -7.4), c + QPointF(5.2, -1.5));
        top.lineTo(c + QPointF(4.3, -3.8));
        top.cubicTo(c + QPointF(2, -4.8), c + QPointF(-2, -4.8), c + QPointF(-4.3, -3.8));
        top.closeSubpath();
        fill(p, top, h);
        // Sideburn on each cheek
        for (int k = -1; k <= 1; k += 2)
            fill(p,
                polygon({c + QPointF(k * 5.1, -2), c + QPointF(k * 4.3, -2.5),
                    c + QPointF(k * 4.4, 1.2), c + QPointF(k * 5.0, 1.0)}),
                h, false);
        break;
    }
    case Hair::Locks:
    case Hair::Wavy: {
        QPainterPath top;
        top.moveTo(c + QPointF(-5.3, 0));
        top.cubicTo(c + QPointF(-5.8, -7.6), c + QPointF(5.8, -7.6), c + QPointF(5.3, 0));
        top.cubicTo(c + QPointF(4.6, -3.2), c + QPointF(3, -4.8), c + QPointF(1, -4.4));
        top.cubicTo(c + QPointF(-1, -5.2), c + QPointF(-4, -4), c + QPointF(-5.3, 0));
        fill(p, top, h);
        break;
    }
    case Hair::Veiled: {
        // A white coif across the brow under the veil
        QPainterPath coif;
        coif.moveTo(c + QPointF(-5.2, -1));
        coif.cubicTo(c + QPointF(-5.4, -7.2), c + QPointF(5.4, -7.2), c + QPointF(5.2, -1));
        coif.cubicTo(c + QPointF(4.2, -4.6), c + QPointF(-4.2, -4.6), c + QPointF(-5.2, -1));
        fill(p, coif, Ink::White);
        break;
    }
    }
}

void paintBeard(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const double t = inProfile(f) ? f.turn * 2.2 : f.turn;
    const QRgb h = f.hairColour;
    const QPointF m = inProfile(f)
        ? c + QPointF((f.turn > 0 ? 1 : -1) * (faceHalfWidth(f) - 1.4), 3.6)
        : QPointF(c.x() + t * 1.2, c.y() + 3.6);
    QPainterPath beard;
    switch (f.beard) {
    case Beard::None:
        return;
    case Beard::Moustache:
        break;
    case Beard::Full:
        beard.moveTo(c + QPointF(-5.2, -1));
        beard.cubicTo(c + QPointF(-5.8, 5), c + QPointF(-3.5, 10.5), c + QPointF(t, 11.5));
        beard.cubicTo(c + QPointF(3.5, 10.5), c + QPointF(5.8, 5), c + QPointF(5.2, -1));
        beard.cubicTo(c + QPointF(4.2, 3), m + QPointF(2, 1.6), m + QPointF(0, 1.6));
        beard.cubicTo(m + QPointF(-2, 1.6), c + QPointF(-4.2, 3), c + QPointF(-5.2, -1));
        break;
    case Beard::Forked:
        beard.moveTo(c + QPointF(-5.1, 0));
        beard.cubicTo(c + QPointF(-5.4, 5), c + QPointF(-3.5, 8), c + QPointF(-2.2 + t, 11.5));
        beard.lineTo(c + QPointF(t * 0.9, 8.5));
        beard.lineTo(c + QPointF(2.2 + t, 11.5));
        beard.cubicTo(c + QPointF(3.5, 8), c + QPointF(5.4, 5), c + QPointF(5.1, 0));
        beard.cubicTo(c + QPointF(4, 3.5), m + QPointF(2, 1.6), m + QPointF(0, 1.6));
        beard.cubicTo(m + QPointF(-2, 1.6), c + QPointF(-4, 3.5), c + QPointF(-5.1, 0));
        break;
    case Beard::Pointed:
        beard.moveTo(c + QPointF(-4.9, 0.5));
        beard.cubicTo(c + QPointF(-4.6, 5), c + QPointF(-1.5, 7.5), c + QPointF(t * 2.5, 12));
        beard.cubicTo(c + QPointF(1.5, 7.5), c + QPointF(4.6, 5), c + QPointF(4.9, 0.5));
        beard.cubicTo(c + QPointF(3.8, 3.5), m + QPointF(2, 1.6), m + QPointF(0, 1.6));
        beard.cubicTo(m + QPointF(-2, 1.6), c + QPointF(-3.8, 3.5), c + QPointF(-4.9, 0.5));
        break;
    case Beard::Trimmed:
        beard.moveTo(c + QPointF(-5.1, 0.5));
        beard.cubicTo(c + QPointF(-5, 4.5), c + QPointF(-3, 7.4), c + QPointF(t, 7.8));
        beard.cubicTo(c + QPointF(3, 7.4), c + QPointF(5, 4.5), c + QPointF(5.1, 0.5));
        beard.cubicTo(c + QPointF(4.3, 3), m + QPointF(1.8, 1.5), m + QPointF(0, 1.5));
        beard.cubicTo(m + QPointF(-1.8, 1.5), c + QPointF(-4.3, 3), c + QPointF(-5.1, 0.5));
        break;
    }
    if (!beard.isEmpty()) {
        fill(p, beard, h);
        // Strands give the beard its texture
        const QRgb strand = h == Ink::Black ? Ink::DarkGrey
            : h == Ink::Silver              ? Ink::Grey
                                            : Ink::Brown;
        for (int i = -2; i <= 2; ++i) {
            QPainterPath s;
            s.moveTo(c + QPointF(i * 1.6, 5.2 - qAbs(i) * 0.8));
            s.quadTo(c + QPointF(i * 1.9, 7), c + QPointF(i * 1.4 + t, 9 - qAbs(i)));
            stroke(p, s, strand, 0.3);
        }
    }
    // Moustache over the upper lip
    QPainterPath mo;
    const double ends = (f.beard == Beard::Moustache ? 3.4 : 3.0) * (inProfile(f) ? 0.7 : 1.0);
    mo.moveTo(m + QPointF(0, -1.3));
    mo.cubicTo(m + QPointF(-1.4, -1.9), m + QPointF(-ends + 0.3, -1.1), m + QPointF(-ends, 0.4));
    mo.cubicTo(m + QPointF(-2, -0.4), m + QPointF(-1, -0.5), m + QPointF(0, -0.5));
    mo.cubicTo(m + QPointF(1, -0.5), m + QPointF(2, -0.4), m + QPointF(ends, 0.4));
    mo.cubicTo(m + QPointF(ends - 0.3, -1.1), m + QPointF(1.4, -1.9), m + QPointF(0, -1.3));
    fill(p, mo, h == Ink::Silver ? Ink::LightGrey : h, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(Ink::Black), 0.3));
    p.drawPath(mo);
}

void jewel(QPainter &p, QPointF c, double r, QRgb colour)
{
    fill(p, ellipse(c, r, r), colour);
    fill(p, ellipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3), Ink::White, false);
}

// Band of a crown from x0 to x1 at the brow, with its jewels.
void crownBand(QPainter &p, QPointF c, double halfWidth, double top, double bottom)
{
    const QPainterPath band = polygon({c + QPointF(-halfWidth, top), c + QPointF(halfWidth, top),
        c + QPointF(halfWidth - 0.3, bottom), c + QPointF(-halfWidth + 0.3, bottom)});
    fill(p, band, Ink::Gold);
    const double y = (top + bottom) / 2;
    jewel(p, c + QPointF(0, y), 0.95, Ink::Red);
    jewel(p, c + QPointF(-halfWidth * 0.55, y), 0.7, Ink::Blue);
    jewel(p, c + QPointF(halfWidth * 0.55, y), 0.7, Ink::Blue);
}

void paintHeaddress(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f) + QPointF(0, 0);
    const QRgb cloth = f.headdressColour;
    switch (f.headdress) {
    case Headdress::FleuronCrown: {
        fill(p, ellipse(c + QPointF(0, -10), 6, 3.5), cloth);
        QPainterPath crown;
        crown.moveTo(c + QPointF(-7, -5));
        crown.lineTo(c + QPointF(-7.6, -11.5));
        crown.lineTo(c + QPointF(-5, -9.6));
        crown.lineTo(c + QPointF(-3.6, -12.5));
        crown.lineTo(c + QPointF(-1.6, -10));
        crown.lineTo(c + QPointF(0, -14));
        crown.lineTo(c + QPointF(1.6, -10));
        crown.lineTo(c + QPointF(3.6, -12.5));
        crown.lineTo(c + QPointF(5, -9.6));
        crown.lineTo(c + QPointF(7.6, -11.5));
        crown.lineTo(c + QPointF(7, -5));
        crown.closeSubpath();
        fill(p, crown, Ink::Yellow);
        for (double x : {-7.6, -3.6, 3.6, 7.6})
            fill(p, ellipse(c + QPointF(x, x == -3.6 || x == 3.6 ? -13.2 : -12.2), 0.8, 0.8),
                Ink::White);
        // The fleuron at the top
        QPainterPath fleur;
        fleur.moveTo(c + QPointF(0, -16.6));
        fleur.cubicTo(c + QPointF(1.3, -15.4), c + QPointF(1, -14), c + QPointF(0, -13));
        fleur.cubicTo(c + QPointF(-1, -14), c + QPointF(-1.3, -15.4), c + QPointF(0, -16.6));
        fill(p, fleur, Ink::Yellow);
        crownBand(p, c, 7.2, -8, -5);
        break;
    }
    case Headdress::ArchedCrown: {
        fill(p, ellipse(c + QPointF(0, -9.5), 6.2, 4.5), cloth);
        QPainterPath arch;
        arch.moveTo(c + QPointF(-6.4, -8));
        arch.cubicTo(c + QPointF(-6, -14), c + QPointF(6, -14), c + QPointF(6.4, -8));
        stroke(p, arch, Ink::Black, 1.9);
        stroke(p, arch, Ink::Yellow, 1.1);
        line(p, c + QPointF(0, -8), c + QPointF(0, -12.6), Ink::Black, 1.9);
        line(p, c + QPointF(0, -8), c + QPointF(0, -12.6), Ink::Yellow, 1.1);
        // Orb and cross on the arch
        fill(p, ellipse(c + QPointF(0, -13.8), 1.3, 1.3), Ink::Yellow);
        line(p, c + QPointF(0, -15), c + QPointF(0, -17.4), Ink::Black, 1.3);
        line(p, c + QPointF(-1, -16.4), c + QPointF(1, -16.4), Ink::Black, 1.3);
        line(p, c + QPointF(0, -15), c + QPointF(0, -17.4), Ink::Yellow, 0.6);
        line(p, c + QPointF(-1, -16.4), c + QPointF(1, -16.4), Ink::Yellow, 0.6);
        for (int i = -2; i <= 2; ++i)
            fill(
                p, ellipse(c + QPointF(i * 2.9, -8.6 - (2 - qAbs(i)) * 0.2), 0.7, 0.7), Ink::White);
        crownBand(p, c, 7.0, -8.2, -5);
        break;
    }
    case Headdress::TrefoilCrown: {
        fill(p, ellipse(c + QPointF(0, -9), 6, 3.2), cloth);
        const QPainterPath base = polygon({c + QPointF(-7.2, -5), c + QPointF(-7.4, -9.5),
            c + QPointF(7.4, -9.5), c + QPointF(7.2, -5)});
        fill(p, base, Ink::Yellow);
        for (double x : {-5.5, 0.0, 5.5}) {
            const QPointF t = c + QPointF(x, -11);
            fill(p, ellipse(t + QPointF(0, -1.4), 1.1, 1.1), Ink::Yellow);
            fill(p, ellipse(t + QPointF(-1.2, 0.1), 1.1, 1.1), Ink::Yellow);
            fill(p, ellipse(t + QPointF(1.2, 0.1), 1.1, 1.1), Ink::Yellow);
            fill(p,
                polygon({t + QPointF(-0.6, 0.6), t + QPointF(0.6, 0.6), t + QPointF(0.9, 1.6),
                    t + QPointF(-0.9, 1.6)}),
                Ink::Yellow, false);
        }
        crownBand(p, c, 7.3, -7.8, -5);
        break;
    }
    case Headdress::PearlCrown: {
        fill(p, ellipse(c + QPointF(0, -10.5), 6.5, 4.2), cloth);
        QPainterPath crown;
        crown.moveTo(c + QPointF(-7.4, -5));
        crown.lineTo(c + QPointF(-8.2, -12.5));
        for (int i = 0; i < 4; ++i) {
            const double x0 = -8.2 + i * 4.1;
            crown.quadTo(c + QPointF(x0 + 2.05, -8.5), c + QPointF(x0 + 4.1, -12.5));
        }
        crown.lineTo(c + QPointF(7.4, -5));
        crown.closeSubpath();
        fill(p, crown, Ink::Yellow);
        for (int i = 0; i <= 4; ++i)
            fill(p, ellipse(c + QPointF(-8.2 + i * 4.1, -13.3), 1.0, 1.0), Ink::White);
        crownBand(p, c, 7.6, -8, -5);
        break;
    }
    case Headdress::Coronet: {
        QPainterPath crown;
        crown.moveTo(c + QPointF(-5.4, -5.6));
        crown.lineTo(c + QPointF(-5.6, -9.6));
        crown.lineTo(c + QPointF(-3.4, -8));
        crown.lineTo(c + QPointF(-1.8, -10.8));
        crown.lineTo(c + QPointF(0, -8.2));
        crown.lineTo(c + QPointF(1.8, -10.8));
        crown.lineTo(c + QPointF(3.4, -8));
        crown.lineTo(c + QPointF(5.6, -9.6));
        crown.lineTo(c + QPointF(5.4, -5.6));
        crown.closeSubpath();
        fill(p, crown, Ink::Yellow);
        for (double x : {-5.6, -1.8, 1.8, 5.6})
            fill(p, ellipse(c + QPointF(x, x == -1.8 || x == 1.8 ? -11.3 : -10.1), 0.6, 0.6),
                Ink::White);
        crownBand(p, c, 5.6, -7.3, -5.4);
        break;
    }
    case Headdress::VeilCrown: {
        // A veil falls behind her from under a crown of lilies
        QPainterPath crown;
        crown.moveTo(c + QPointF(-5.4, -5.4));
        crown.lineTo(c + QPointF(-5.4, -9));
        crown.quadTo(c + QPointF(-4.2, -10.8), c + QPointF(-2.7, -9));
        crown.quadTo(c + QPointF(-1.4, -12.4), c + QPointF(0, -9.4));
        crown.quadTo(c + QPointF(1.4, -12.4), c + QPointF(2.7, -9));
        crown.quadTo(c + QPointF(4.2, -10.8), c + QPointF(5.4, -9));
        crown.lineTo(c + QPointF(5.4, -5.4));
        crown.closeSubpath();
        fill(p, crown, Ink::Yellow);
        crownBand(p, c, 5.6, -7.2, -5.2);
        break;
    }
    case Headdress::Circlet: {
        // A slim crown with five tall pearl-tipped points on flowing hair
        QPainterPath crown;
        crown.moveTo(c + QPointF(-5, -5.5));
        for (int i = 0; i <= 4; ++i) {
            const double x = -4.6 + i * 2.3;
            crown.lineTo(c + QPointF(x - 0.7, -8.2));
            crown.lineTo(c + QPointF(x, -11.5 + (i == 2 ? -1 : 0)));
            crown.lineTo(c + QPointF(x + 0.7, -8.2));
        }
        crown.lineTo(c + QPointF(5, -5.5));
        crown.closeSubpath();
        fill(p, crown, Ink::Yellow);
        for (int i = 0; i <= 4; ++i)
            fill(p, ellipse(c + QPointF(-4.6 + i * 2.3, -12 + (i == 2 ? -1 : 0)), 0.6, 0.6), cloth);
        crownBand(p, c, 5.3, -7.4, -5.4);
        break;
    }
    case Headdress::Tiara: {
        QPainterPath tiara;
        tiara.moveTo(c + QPointF(-5.4, -5.2));
        tiara.cubicTo(c + QPointF(-4, -11), c + QPointF(4, -11), c + QPointF(5.4, -5.2));
        tiara.cubicTo(c + QPointF(3, -7), c + QPointF(-3, -7), c + QPointF(-5.4, -5.2));
        fill(p, tiara, cloth);
        for (int i = -2; i <= 2; ++i)
            jewel(p, c + QPointF(i * 1.9, -7.4 - (2 - qAbs(i)) * 0.55), i ? 0.45 : 0.8,
                i ? Ink::Red : Ink::Blue);
        break;
    }
    case Headdress::FeatherCap: {
        // Flat cap worn at an angle, a long plume sweeping back
        QPainterPath plume;
        plume.moveTo(c + QPointF(-f.side * 1, -9));
        plume.cubicTo(c + QPointF(-f.side * 5, -15), c + QPointF(-f.side * 10, -14.5),
            c + QPointF(-f.side * 13, -11.5));
        plume.cubicTo(c + QPointF(-f.side * 9.5, -12), c + QPointF(-f.side * 6, -10.5),
            c + QPointF(-f.side * 4, -6.5));
        plume.closeSubpath();
        fill(p, plume, Ink::White);
        line(p, c + QPointF(-f.side * 2, -9.2), c + QPointF(-f.side * 12, -12), Ink::Grey, 0.35);
        QPainterPath cap;
        cap.moveTo(c + QPointF(-7.6, -5.5));
        cap.cubicTo(c + QPointF(-7, -11.5), c + QPointF(6, -12.5), c + QPointF(8, -7));
        cap.lineTo(c + QPointF(7.6, -5));
        cap.closeSubpath();
        fill(p, cap, cloth);
        const QPainterPath brim = polygon({c + QPointF(-8.2, -6.6), c + QPointF(8.4, -7.4),
            c + QPointF(8.2, -4.8), c + QPointF(-8, -4.4)});
        fill(p, brim, Ink::Red);
        jewel(p, c + QPointF(f.side * 3.5, -5.8), 0.8, Ink::Yellow);
        break;
    }
    case Headdress::Beret: {
        // A soft beret with a turned-up brim and a small plume
        QPainterPath top;
        top.moveTo(c + QPointF(-7, -6));
        top.cubicTo(c + QPointF(-10, -12), c + QPointF(7, -14), c + QPointF(9, -8.5));
        top.lineTo(c + QPointF(6.5, -6));
        top.closeSubpath();
        fill(p, top, cloth);
        for (int i = 0; i < 3; ++i)
            line(p, c + QPointF(-5 + i * 4, -7), c + QPointF(-6 + i * 4.5, -11.5), Ink::DarkRed,
                0.35);
        QPainterPath brim;
        brim.moveTo(c + QPointF(-7.2, -4.2));
        brim.cubicTo(c + QPointF(-6, -7.6), c + QPointF(6, -7.6), c + QPointF(7.2, -4.2));
        brim.cubicTo(c + QPointF(4, -5.4), c + QPointF(-4, -5.4), c + QPointF(-7.2, -4.2));
        fill(p, brim, Ink::Yellow);
        QPainterPath plume;
        plume.moveTo(c + QPointF(5.5, -10));
        plume.cubicTo(c + QPointF(8, -14), c + QPointF(11, -13.5), c + QPointF(11.5, -12));
        plume.cubicTo(c + QPointF(9.5, -12.5), c + QPointF(7.5, -11), c + QPointF(6.5, -8.5));
        plume.closeSubpath();
        fill(p, plume, Ink::Blue);
        break;
    }
    case Headdress::BrimHat: {
        // A round hat, its brim turned up at the front
        QPainterPath crown;
        crown.moveTo(c + QPointF(-5.8, -5.5));
        crown.cubicTo(c + QPointF(-6.5, -14), c + QPointF(6.5, -14), c + QPointF(5.8, -5.5));
        crown.closeSubpath();
        fill(p, crown, cloth);
        line(p, c + QPointF(-5.8, -8.5), c + QPointF(5.8, -8.5), Ink::Yellow, 1.0);
        QPainterPath brim;
        brim.moveTo(c + QPointF(-9.2, -6.5));
        brim.cubicTo(c + QPointF(-5, -4), c + QPointF(5, -4), c + QPointF(9.2, -6.5));
        brim.cubicTo(c + QPointF(8, -3.4), c + QPointF(-8, -3.4), c + QPointF(-9.2, -6.5));
        fill(p, brim, cloth);
        jewel(p, c + QPointF(0, -5.2), 0.8, Ink::Red);
        QPainterPath plume;
        plume.moveTo(c + QPointF(-3, -11));
        plume.cubicTo(c + QPointF(-6, -16), c + QPointF(-10.5, -15), c + QPointF(-12, -12));
        plume.cubicTo(c + QPointF(-9, -13.5), c + QPointF(-6, -12.5), c + QPointF(-4.5, -9));
        plume.closeSubpath();
        fill(p, plume, Ink::Red);
        break;
    }
    case Headdress::Chaperon: {
        // A padded roll with a tall crown and a tail of cloth
        QPainterPath crown;
        crown.moveTo(c + QPointF(-5.2, -6));
        crown.cubicTo(c + QPointF(-6, -12), c + QPointF(-2, -15.5), c + QPointF(3.5, -15));
        crown.cubicTo(c + QPointF(6.5, -13), c + QPointF(6, -9), c + QPointF(5.2, -6));
        crown.closeSubpath();
        fill(p, crown, cloth);
        line(p, c + QPointF(-2.5, -7), c + QPointF(0.5, -14), Ink::DarkRed, 0.4);
        line(p, c + QPointF(2, -7), c + QPointF(3.5, -14), Ink::DarkRed, 0.4);
        QPainterPath roll;
        roll.addRoundedRect(QRectF(c.x() - 7, c.y() - 7.8, 14, 3.4), 1.7, 1.7);
        fill(p, roll, Ink::Yellow);
        for (int i = 0; i < 5; ++i)
            line(p, c + QPointF(-5.5 + i * 2.6, -7.6), c + QPointF(-4.5 + i * 2.6, -4.6), Ink::Gold,
                0.45);
        break;
    }
    }
}

// Head units are scaled about the centre of the face.
void scaleHead(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    p.translate(c);
    p.scale(HeadScale, HeadScale);
    p.translate(-c);
}

void paintHead(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    p.save();
    scaleHead(p, f);
    fill(p,
        polygon({c + QPointF(-2.4, 4), c + QPointF(2.4, 4), c + QPointF(2.9, 8.3),
            c + QPointF(-2.9, 8.3)}),
        Ink::Skin);
    fill(p, faceShape(f), Ink::Skin);
    paintFeatures(p, f);
    paintHairFront(p, f);
    paintBeard(p, f);
    // Headdresses sit a little lower than drawn, so the tallest crown stays inside the frame.
    p.translate(c + QPointF(0, -5));
    p.scale(1, 0.8);
    p.translate(-c - QPointF(0, -5));
    paintHeaddress(p, f);
    p.restore();
}

void paintHalf(QPainter &p, Suit suit, int rank)
{
    const Figure f = figureFor(suit, rank);
    // Long hair and veils fall behind the shoulders
    p.save();
    scaleHead(p, f);
    paintHairBehind(p, f);
    p.restore();
    paintBody(p, f);
    paintArms(p, f);
    if (f.held == Held::SwordBehind)
        paintHeld(p, f);
    paintHead(p, f);
    if (f.held != Held::SwordBehind)
        paintHeld(p, f);
    const QPointF h = heldHand(f);
    if (f.held == Held::Rose || f.held == Held::Cornflowers || f.held == Held::Leaf) {
        // Fingers hold a stem from the side
        QPainterPath hand;
        hand.addRoundedRect(QRectF(h.x() - 2, h.y() - 1.7, 4, 3.4), 1.4, 1.4);
        fill(p, hand, Ink::Skin);
        line(p, h + QPointF(-f.side * 1.5, -0.4), h + QPointF(f.side * 0.6, -0.4), Ink::SkinShade,
            0.35);
        line(p, h + QPointF(-f.side * 1.5, 0.6), h + QPointF(f.side * 0.6, 0.6), Ink::SkinShade,
            0.35);
    } else {
        paintFist(p, h, f.side);
    }
    paintOtherHand(p, f);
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
    line(p, {-23, 3}, {23, -3}, Ink::Black, 0.8);
    p.setPen(QPen(ink(Ink::Border), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.restore();
}
