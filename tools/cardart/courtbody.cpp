// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The body of a court figure: robe and collar, the arms over it and the hands.

#include "court.h"

#include <QtMath>

// A figure turned three-quarters shows less of the shoulder it turns towards, and the front of
// its gown moves that way with it.
double shoulderShrink(const Figure &f, int side)
{
    return qMax(0.0, side * f.turn) * 2.6;
}

double frontShift(const Figure &f)
{
    return f.turn * 2.2;
}

QPointF heldHand(const Figure &f)
{
    if (f.held == Held::SwordBehind)
        return {f.side * 13.0, -16.5};
    if (f.crossing == Crossing::Held)
        return {f.side * 2.5, -10.0};
    return {f.side * 12.5, -11.0};
}

void toHeldHand(QPainter &p, const Figure &f)
{
    p.translate(heldHand(f));
    p.rotate(f.side * f.lean);
}

namespace {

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

// The side nearer the viewer: a figure looking one way brings the other shoulder forward.
int nearSide(const Figure &f)
{
    return f.turn > 0 ? -1 : 1;
}

QPointF otherHand(const Figure &f)
{
    const int s = -f.side; // the side this hand is on
    if (f.crossing == Crossing::Held) {
        // At its own side: the gloves held out, or the hand on the hip
        return f.other == OtherHand::Glove ? QPointF(s * 11.5, -11.0) : QPointF(s * 12.5, -6.0);
    }
    // Across the robe, to the middle or past it
    switch (f.other) {
    case OtherHand::Orb:
        return {s * 3.0, -9.0};
    case OtherHand::OpenPalm:
        return {s * 4.5, -11.0};
    case OtherHand::Girdle:
        return {-s * 0.5, -8.0};
    case OtherHand::Glove:
        return {s * 2.5, -9.5};
    case OtherHand::OnBreast:
        break;
    }
    return {-s * 4.0, -10.5}; // over the heart, past the middle and clear of a beard
}

// An arm from the shoulder through the elbow to the hand.
struct Limb
{
    int side;
    QPointF shoulder, elbow, wrist, hand;
};

Limb limb(const Figure &f, int side)
{
    const bool held = side == f.side;
    const bool crosses = held == (f.crossing == Crossing::Held);
    const double edge = (f.rank == 12 ? 13 : 14.5) - shoulderShrink(f, side);
    Limb l {side, {side * edge, -14.8}, {}, {}, held ? heldHand(f) : otherHand(f)};
    // A crossing arm hangs at the side to the elbow and lies across the robe from there, higher
    // for a hand laid on the breast or raised; an arm at the side bends out at the elbow and up
    // to the hand. Elbows stay clear of the join, so the two halves never stack their sleeves.
    if (crosses) {
        const bool high
            = !held && (f.other == OtherHand::OnBreast || f.other == OtherHand::OpenPalm);
        l.elbow = {side * (edge + (high ? 1.6 : 0.8)), high ? -8.2 : -7.2};
    } else if (l.hand.y() > -9) {
        l.elbow = {side * (edge + 3.5), -10.5}; // the hand on the hip, the elbow out
    } else {
        l.elbow = {side * (edge + 3.0), qMin(l.hand.y() + 2.8, -8.2)};
    }
    const QPointF d = l.elbow - l.hand;
    l.wrist = l.hand + d / std::hypot(d.x(), d.y()) * 1.8;
    return l;
}

// A tube of cloth from a to b, its width going from wa to wb, with round ends.
QPainterPath tube(QPointF a, QPointF b, double wa, double wb)
{
    const QPointF d = b - a;
    const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    return polygon({a + n * wa / 2, b + n * wb / 2, b - n * wb / 2, a - n * wa / 2})
        .united(ellipse(a, wa / 2, wa / 2))
        .united(ellipse(b, wb / 2, wb / 2));
}

QPointF along(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QPointF across(QPointF a, QPointF b, double half)
{
    const QPointF d = b - a;
    return QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * half;
}

// The cuff is the trim, or the panel's colour where the trim would vanish on the sleeve.
QRgb cuffColour(const Figure &f)
{
    return f.trim == f.sleeve ? f.panel.colour : f.trim;
}

// Arms carry a heavier outline than the robe, so an arm across it reads at true size.
void fillLimb(QPainter &p, const QPainterPath &path, QRgb colour)
{
    p.setBrush(ink(colour));
    p.setPen(QPen(ink(Ink::Black), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// One arm: a sleeve from the shoulder to the elbow, the forearm on to the wrist and a cuff. The
// near arm's sleeve is puffed at the shoulder, over the robe's edge, and slashed; the far one is
// plain and slighter, so the two never mirror each other.
void paintArm(
    QPainter &p, const Figure &f, QPointF shoulder, QPointF elbow, QPointF wrist, bool near)
{
    const double upper = near ? 6.2 : 5.2, lower = near ? 5.0 : 4.6;
    QPainterPath sleeve = tube(shoulder, elbow, upper, lower + 0.4);
    if (near)
        sleeve = sleeve.united(ellipse(along(shoulder, elbow, 0.15), 3.8, 3.8));
    fillLimb(p, sleeve, f.sleeve);
    if (near) {
        // Slashes down the puff show the lining
        const QPointF top = along(shoulder, elbow, 0.15);
        for (double t : {-0.5, 0.0, 0.5}) {
            const QPointF n = across(shoulder, elbow, 3.2 * t);
            line(p, top + n - (elbow - shoulder) * 0.14, top + n + (elbow - shoulder) * 0.2,
                cuffColour(f), 0.9);
        }
    } else {
        // One band round the upper sleeve
        const QPointF at = along(shoulder, elbow, 0.4);
        const QPointF n = across(shoulder, elbow, upper / 2 - 0.3);
        line(p, at - n, at + n, cuffColour(f), 1.0);
    }
    fillLimb(p, tube(elbow, wrist, lower, lower - 0.4), f.sleeve);
    // Cuff at the wrist, under the hand: turned back and flared on the near arm, plain on the far
    const QPointF u = (wrist - elbow) / std::hypot(wrist.x() - elbow.x(), wrist.y() - elbow.y());
    if (near)
        fillLimb(p, tube(wrist - u * 2.2, wrist, lower + 0.2, lower + 1.4), cuffColour(f));
    else
        fillLimb(p, tube(wrist - u * 1.4, wrist, lower + 0.2, lower + 0.2), cuffColour(f));
}

// The partings of a closed hand's fingers: darker than the skin's own shade, or at true size
// the hand is a blob of skin.
constexpr QRgb Knuckle = 0xffb86e50;

// A hand closed round a vertical grip at its centre.
void paintFist(QPainter &p, QPointF c, int side)
{
    QPainterPath fist;
    fist.addRoundedRect(QRectF(c.x() - 2.1, c.y() - 1.9, 4.2, 3.8), 1.5, 1.5);
    fill(p, fist, Ink::Skin);
    // Two partings, not three: at true size lines a pixel apart run together into one shade
    for (double y : {-0.6, 0.7})
        line(p, {c.x() - side * 1.7, c.y() + y}, {c.x() + side * 0.2, c.y() + y}, Knuckle, 0.45);
    // Thumb over the grip
    line(p, {c.x() + side * 1.9, c.y() - 0.6}, {c.x() - side * 0.2, c.y() - 1.2}, Ink::Black, 0.4);
}

void paintOtherHand(QPainter &p, const Figure &f)
{
    const QPointF c = otherHand(f);
    const int s = -f.side; // the side this hand is on
    switch (f.other) {
    case OtherHand::Orb: {
        fill(p, ellipse(c + QPointF(0, -1.6), 2.6, 2.6), Ink::Yellow);
        line(p, c + QPointF(-2.6, -1.6), c + QPointF(2.6, -1.6), Ink::Gold, 0.6);
        line(p, c + QPointF(0, -4.2), c + QPointF(0, -1.6), Ink::Gold, 0.6);
        line(p, c + QPointF(0, -4.2), c + QPointF(0, -6), Ink::Gold, 0.6);
        line(p, c + QPointF(-0.8, -5.2), c + QPointF(0.8, -5.2), Ink::Gold, 0.6);
        fill(p, ellipse(c + QPointF(-1, -2.6), 0.5, 0.5), Ink::White, false);
        // Cupped under it in front, the fingers curled up its far side
        QPainterPath cup;
        cup.moveTo(c + QPointF(-s * 2.6, -0.6));
        cup.cubicTo(
            c + QPointF(-s * 2.4, 1.6), c + QPointF(s * 1.6, 1.8), c + QPointF(s * 2.7, 0.2));
        cup.lineTo(c + QPointF(s * 2.9, -1.6));
        cup.cubicTo(c + QPointF(s * 2.2, -1.2), c + QPointF(s * 1.4, -0.2), c + QPointF(0, 0));
        cup.cubicTo(
            c + QPointF(-s * 1.2, 0.1), c + QPointF(-s * 2.0, -0.3), c + QPointF(-s * 2.6, -0.6));
        cup.closeSubpath();
        fill(p, cup, Ink::Skin);
        for (double x : {1.2, 2.0})
            line(p, c + QPointF(s * x, 0.9 - 0.5 * x), c + QPointF(s * (x + 0.5), 0.2 - 0.5 * x),
                Ink::SkinShade, 0.3);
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
        // A pair of tan leather gloves hanging from the hand by their cuffs, fingers down: white
        // ones read as a block of robe at true size
        QPainterPath glove;
        glove.moveTo(c + QPointF(-1.5, 1.2));
        glove.lineTo(c + QPointF(1.5, 1.2));
        glove.lineTo(c + QPointF(1.3, 5.6));
        // One rounded end with the fingers as seams: four outlined tips are a dark fringe
        glove.cubicTo(c + QPointF(1.3, 7.6), c + QPointF(-1.3, 7.6), c + QPointF(-1.3, 5.6));
        glove.closeSubpath();
        fill(p, glove, Ink::Sand);
        for (double x : {-0.65, 0.0, 0.65})
            line(p, c + QPointF(x, 5.4), c + QPointF(x, 6.9 - qAbs(x) * 0.4), Ink::Gold, 0.3);
        const QPainterPath gauntlet = polygon({c + QPointF(-2.2, 0.8), c + QPointF(2.2, 0.8),
            c + QPointF(1.6, 3.2), c + QPointF(-1.6, 3.2)});
        fill(p, gauntlet, f.trim);
        paintFist(p, c, s);
        break;
    }
    case OtherHand::Girdle: {
        // The hand closed on the girdle's cord, its tassel hanging below
        line(p, c + QPointF(0, -1.4), c + QPointF(0, 3.4), Ink::Black, 1.1);
        line(p, c + QPointF(0, -1.4), c + QPointF(0, 3.4), Ink::Yellow, 0.6);
        fill(p,
            polygon({c + QPointF(-0.5, 3.2), c + QPointF(0.5, 3.2), c + QPointF(1.1, 5.2),
                c + QPointF(-1.1, 5.2)}),
            Ink::Gold);
        paintFist(p, c, s);
        break;
    }
    case OtherHand::OnBreast: {
        // Laid flat, the fingers carrying on the line of the forearm
        const Limb l = limb(f, s);
        QPointF v = s < 0 ? l.hand - l.elbow : l.elbow - l.hand;
        p.save();
        p.translate(c);
        p.rotate(qRadiansToDegrees(std::atan2(v.y(), v.x())));
        if (s > 0)
            p.scale(-1, 1);
        QPainterPath hand;
        hand.addRoundedRect(QRectF(-1.8, -1.4, 4.6, 2.9), 1.4, 1.2);
        fill(p, hand, Ink::Skin);
        for (double y : {-0.45, 0.5})
            line(p, {0.9, y}, {2.6, y}, Ink::SkinShade, 0.3);
        fill(p, ellipse({0.4, -1.5}, 1.3, 0.6), Ink::Skin);
        p.restore();
        break;
    }
    }
}

} // namespace

void paintBody(QPainter &p, const Figure &f)
{
    const double sh = f.rank == 12 ? 14.5 : 16.5; // half the shoulders
    const double left = sh - shoulderShrink(f, -1), right = sh - shoulderShrink(f, 1);
    QPainterPath body;
    body.moveTo(-4.5, -18.2);
    body.cubicTo(-9, -18, -left + 1, -16.8, -left, -13);
    body.lineTo(-left - 3.5, 8);
    body.lineTo(right + 3.5, 8);
    body.lineTo(right, -13);
    body.cubicTo(right - 1, -16.8, 9, -18, 4.5, -18.2);
    body.closeSubpath();
    paintCloth(p, body, f.robe.colour, f.robe.pattern, f.robe.figure);
    // A woven border round the robe's edge, in the trim unless that is the robe's own colour
    {
        const QRgb border = f.trim == f.robe.colour ? f.panel.colour : f.trim;
        p.save();
        p.setClipPath(body, Qt::IntersectClip);
        stroke(p, body, Ink::Black, 3.4);
        stroke(p, body, border, 2.6);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink(Ink::Black), Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(body);
    }

    p.save();
    p.translate(frontShift(f), 0);

    // The front panel of the gown or doublet, edged with trim
    const double top = f.rank == 12 ? -16.5 : -17.8;
    const QPainterPath panel = polygon(
        {{-5.2, top}, {5.2, top}, {f.rank == 12 ? 7.5 : 4.2, 8}, {f.rank == 12 ? -7.5 : -4.2, 8}});
    paintCloth(p, panel, f.panel.colour, f.panel.pattern, f.panel.figure);
    QPainterPath edges;
    edges.moveTo(-5.2, top);
    edges.lineTo(f.rank == 12 ? -7.5 : -4.2, 8);
    edges.moveTo(5.2, top);
    edges.lineTo(f.rank == 12 ? 7.5 : 4.2, 8);
    stroke(p, edges, Ink::Black, 1.7);
    stroke(p, edges, f.trim, 1.0);

    if (f.sash) {
        const double s = f.side;
        const QPainterPath sash
            = polygon({{s * 7.5, -17.6}, {s * 12.5, -15.5}, {-s * 9, 8}, {-s * 15, 8}});
        paintCloth(p, sash, f.sash->colour, f.sash->pattern, f.sash->figure);
    }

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
    p.restore();
}

void paintArms(QPainter &p, const Figure &f)
{
    // The far arm first, so the near one overlaps it where they meet.
    const int near = nearSide(f);
    for (int side : {-near, near}) {
        const Limb l = limb(f, side);
        paintArm(p, f, l.shoulder, l.elbow, l.wrist, side == near);
    }
}

void paintHands(QPainter &p, const Figure &f)
{
    p.save();
    toHeldHand(p, f);
    if (f.held == Held::Rose || f.held == Held::Cornflowers || f.held == Held::Leaf) {
        // Fingers hold a stem from the side
        QPainterPath hand;
        hand.addRoundedRect(QRectF(-2, -1.7, 4, 3.4), 1.4, 1.4);
        fill(p, hand, Ink::Skin);
        line(p, {-f.side * 1.5, -0.4}, {f.side * 0.6, -0.4}, Ink::SkinShade, 0.35);
        line(p, {-f.side * 1.5, 0.6}, {f.side * 0.6, 0.6}, Ink::SkinShade, 0.35);
    } else {
        paintFist(p, {}, f.side);
    }
    p.restore();
    paintOtherHand(p, f);
}
