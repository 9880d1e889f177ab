// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a court figure holds: blades, staffs and flowers.

#include "court.h"

#include <QtMath>

namespace {

// The blade is built from its own direction and the normal to it, so it can point any way. The
// hilt and tip must differ, because their distance is the divisor.
void paintBlade(QPainter &p, QPointF hilt, QPointF tip, double width)
{
    const QPointF d = tip - hilt;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF w = n * (width / 2);
    // Five corners: the sides stay parallel until 1.6 widths short of the tip, then taper to it. A
    // blade 2.4 wide with its tip at y -27.2 starts narrowing at y -23.36.
    fill(p,
        polygon({hilt + w, tip - u * width * 1.6 + w, tip, tip - u * width * 1.6 - w, hilt - w}),
        Ink::Steel);
    // The groove stops 1.8 widths from the tip, just before the taper begins, so it stays within
    // the parallel part.
    line(p, hilt + u * 1.5, tip - u * width * 1.8, Ink::DarkGrey, width * 0.25);
}

// The direction must have unit length, since all offsets along the grip are multiples of it and
// nothing here normalises it. The guard value is half the length of the crosspiece.
void paintHilt(QPainter &p, QPointF hand, QPointF dir, double guard)
{
    const QPointF n(-dir.y(), dir.x());
    const QPointF g = hand + dir * 2.6;
    QPainterPath cross;
    cross.moveTo(g - n * guard);
    cross.lineTo(g + n * guard);
    stroke(p, cross, Ink::Black, 1.9);
    // The narrower yellow stroke over the black one leaves a dark rim of 0.4 on either side.
    stroke(p, cross, Ink::Yellow, 1.1);
    fill(p, ellipse(hand - dir * 3.0, 1.0, 1.0), Ink::Yellow);
    // The grip starts 2.2 behind the hand, inside the pommel, which reaches from 2 to 4 behind it,
    // so no gap shows between them.
    line(p, hand - dir * 2.2, hand + dir * 2, Ink::Brown, 1.2);
}

void paintShaft(QPainter &p, QPointF from, QPointF to, QRgb colour, double width)
{
    // The black line goes first and is wider by one outline on either side; in the other order it
    // would hide the colour.
    line(p, from, to, Ink::Black, width + 2 * Outline);
    line(p, from, to, colour, width);
}

} // namespace

// The attribute the figure holds, everything but the hand round it. Drawn in the hand's frame:
// the grip runs up the y axis from the origin, so an attribute leans with the hand.
void paintHeld(QPainter &p, const Figure &f)
{
    // Multiplying x by the side mirrors the lopsided shapes across the grip. Symmetrical parts
    // leave it out.
    const int s = f.side;
    // The move into the hand's frame must not reach the caller, which goes on to paint other
    // parts. Each case therefore leaves by break, to get to the restore at the end.
    p.save();
    toHeldHand(p, f);
    switch (f.held) {
    case Held::Sword: {
        // Up is negative y. The blade starts at -2.6, exactly where the guard sits, and the hilt
        // is painted second to cover the join.
        paintBlade(p, {0, -2.6}, {0, -27.2}, 2.4);
        paintHilt(p, {}, {0, -1}, 3.6);
        break;
    }
    case Held::SwordBehind: {
        // Raised over the shoulder, the blade passing behind the head
        paintBlade(p, {0, -2.6}, {0, -31.4}, 2.8);
        paintHilt(p, {}, {0, -1}, 3.4);
        break;
    }
    case Held::Axe: {
        paintShaft(p, {0, 7}, {0, -23}, Ink::Brown, 1.3);
        QPainterPath blade;
        blade.moveTo(0, -22);
        blade.lineTo(-s * 2.5, -22.5);
        blade.cubicTo(QPointF(-s * 6.5, -26.5), QPointF(-s * 8, -20), QPointF(-s * 6.5, -14.5));
        blade.lineTo(-s * 2.5, -17.5);
        blade.lineTo(0, -17.5);
        blade.closeSubpath();
        fill(p, blade, Ink::Steel);
        QPainterPath edge;
        edge.moveTo(-s * 5.8, -23.3);
        edge.cubicTo(QPointF(-s * 7.2, -20), QPointF(-s * 6.8, -17.5), QPointF(-s * 6, -15.6));
        stroke(p, edge, Ink::White, 0.5);
        // The back spike starts at 0.7, just clear of the shaft's half width of 0.65, on the side
        // opposite the blade.
        fill(p, polygon({{s * 0.7, -22}, {s * 3.0, -20}, {s * 0.7, -18.5}}), Ink::Steel);
        break;
    }
    case Held::Sceptre: {
        const double top = f.rank == 13 ? -22.5 : -20;
        paintShaft(p, {0, 4.5}, {0, top + 2}, Ink::Yellow, 1.2);
        // Beads sit every 4 units and stop before the origin, where the hand is. A top of -22.5
        // gives five, from -17.5 to -1.5; a top of -20 gives four, from -15 to -3.
        for (double y = top + 5; y < 0; y += 4)
            fill(p, ellipse({0, y}, 1.0, 0.6), Ink::Gold);
        // A fleur at the top of the king's, a jewelled ball on the queen's
        if (f.rank == 13) {
            QPainterPath fleur;
            fleur.moveTo(0, top - 4.5);
            fleur.cubicTo(QPointF(1.6, top - 2.5), QPointF(1, top - 0.5), QPointF(0, top + 0.8));
            fleur.cubicTo(QPointF(-1, top - 0.5), QPointF(-1.6, top - 2.5), QPointF(0, top - 4.5));
            fill(p, fleur, Ink::Yellow);
            // Stepping by two skips zero, giving one petal on the left and its mirror image on the
            // right.
            for (int k = -1; k <= 1; k += 2) {
                QPainterPath petal;
                petal.moveTo(k * 0.5, top + 0.5);
                petal.cubicTo(
                    QPointF(k * 2.5, top - 2.5), QPointF(k * 4, top), QPointF(k * 2.3, top + 1.4));
                petal.closeSubpath();
                fill(p, petal, Ink::Yellow);
            }
            // The collar comes last, covering the feet of the petals and the end of the shaft at
            // top + 2.
            fill(p, polygon({{-2, top + 1}, {2, top + 1}, {2, top + 2.3}, {-2, top + 2.3}}),
                Ink::Gold);
        } else {
            // With a radius of 2 the ball just reaches the end of the shaft at top + 2.
            fill(p, ellipse({0, top}, 2.0, 2.0), Ink::Yellow);
            fill(p, ellipse({0, top}, 0.9, 0.9), Ink::Red);
            line(p, {0, top - 2}, {0, top - 4}, Ink::Gold, 0.6);
            line(p, {-0.9, top - 3.2}, {0.9, top - 3.2}, Ink::Gold, 0.6);
        }
        break;
    }
    case Held::Rose: {
        const QPointF bloom(s * 0.5, -18.5);
        QPainterPath stem(QPointF(0, 2));
        stem.cubicTo(QPointF(s * 1, -6), bloom + QPointF(-s * 1, 6), bloom);
        // The stem runs to the centre of the bloom and is painted before it, so the petals cover
        // its end.
        stroke(p, stem, Ink::DarkGreen, 0.9);
        QPainterPath leaf;
        const QPointF lb(s * 0.4, -6.5);
        leaf.moveTo(lb);
        leaf.cubicTo(
            lb + QPointF(-s * 2, -1), lb + QPointF(-s * 3.5, -3), lb + QPointF(-s * 4, -3.5));
        leaf.cubicTo(lb + QPointF(-s * 3, -1), lb + QPointF(-s * 2, 0.5), lb);
        fill(p, leaf, Ink::Green);
        // Layered petals round a dark heart
        for (int i = 0; i < 5; ++i) {
            // Starting at -90 degrees puts the first petal straight up. Neighbouring centres are
            // about 2.2 apart, so petals of radius 1.8 overlap.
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
        const QPointF bloom(0, -18);
        paintShaft(p, {0, 2}, bloom, Ink::Green, 0.8);
        QPainterPath blade;
        blade.moveTo(0, -3);
        blade.cubicTo(QPointF(s * 3, -6), QPointF(s * 3.5, -11), QPointF(s * 2.5, -14));
        blade.cubicTo(QPointF(s * 1.5, -10), QPointF(s * 0.8, -6), QPointF(0, -4.5));
        blade.closeSubpath();
        fill(p, blade, Ink::Green);
        QPainterPath cup;
        // Three points with two notches form the rim; the two curves then round the bottom and
        // return to the start, closing the cup.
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
        const QPointF heads[] = {{s * 0.5, -19}, {-s * 3.2, -15.5}, {s * 3.0, -14}};
        // All stems are painted before any head, so no stem crosses a flower.
        for (const QPointF &b : heads) {
            QPainterPath stem(QPointF(0, -1));
            // The control point lies directly below the head, so each stem spreads low down and
            // arrives upright.
            stem.quadTo(QPointF(b.x(), -6), b);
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
        paintShaft(p, {0, 9}, {0, -22}, Ink::Brown, 1.1);
        QPainterPath head;
        head.moveTo(0, -28);
        head.lineTo(0.8, -24);
        head.lineTo(-s * 0.1, -24);
        head.lineTo(-s * 5, -25.2);
        // The control points lie nearer the shaft than the corners, 4.2 against 5, which makes the
        // cutting edge hollow.
        head.cubicTo(QPointF(-s * 4.2, -22.5), QPointF(-s * 4.2, -20.5), QPointF(-s * 5, -18));
        head.lineTo(0, -19.6);
        head.lineTo(s * 3.2, -20.8);
        head.lineTo(s * 1, -22);
        head.lineTo(-0.8, -24);
        head.closeSubpath();
        fill(p, head, Ink::Steel);
        // A tassel below the head
        fill(p, polygon({{-0.9, -18.5}, {0.9, -18.5}, {1.4, -15.5}, {-1.4, -15.5}}), Ink::Red);
        break;
    }
    case Held::Poleaxe: {
        paintShaft(p, {0, 9}, {0, -24}, Ink::Brown, 1.1);
        QPainterPath blade;
        blade.moveTo(0, -23);
        blade.cubicTo(QPointF(s * 3.5, -24), QPointF(s * 5.5, -21), QPointF(s * 5, -15.5));
        blade.cubicTo(QPointF(s * 3.5, -17), QPointF(s * 2, -17.5), QPointF(0, -17.8));
        blade.closeSubpath();
        fill(p, blade, Ink::Steel);
        fill(p, polygon({{0, -22}, {-s * 2.5, -21}, {0, -19.4}}), Ink::Steel);
        // The top spike starts at -23.5 and so covers the end of the shaft at -24.
        fill(p, polygon({{-0.8, -23.5}, {0, -27}, {0.8, -23.5}}), Ink::Steel);
        break;
    }
    case Held::Leaf: {
        const QPointF base(0, -1.5);
        const QPointF tip(-s * 1.5, -26);
        QPainterPath leaf;
        leaf.moveTo(base);
        // The two curves share both end points, so the outline closes itself.
        leaf.cubicTo(base + QPointF(s * 6, -6), tip + QPointF(s * 5, 8), tip);
        leaf.cubicTo(tip + QPointF(-s * 4.5, 9), base + QPointF(-s * 5, -7), base);
        fill(p, leaf, Ink::Green);
        QPainterPath rib(base);
        rib.quadTo(QPointF(s * 0.5, -13), tip);
        stroke(p, rib, Ink::DarkGreen, 0.5);
        for (int i = 1; i <= 4; ++i) {
            // Vein roots climb from -6.1 to -19.9 and shift sideways with the leaning rib.
            const double y = -1.5 - i * 4.6;
            line(p, {s * 0.2 - s * 0.25 * i, y}, {s * 3.2 - s * 0.5 * i, y - 2.2}, Ink::DarkGreen,
                0.35);
            line(p, {s * 0.2 - s * 0.25 * i, y}, {-s * 2.8 - s * 0.3 * i, y - 2.2}, Ink::DarkGreen,
                0.35);
        }
        line(p, {0, 3.5}, base, Ink::DarkGreen, 0.8);
        break;
    }
    case Held::Arrow: {
        const QPointF tail(-s * 0.5, 8);
        const QPointF point(s * 1.6, -25);
        paintShaft(p, tail, point, Ink::Brown, 1.0);
        // A unit direction lets the head and feathers be measured along the slanted shaft.
        const QPointF d = (point - tail) / std::hypot(point.x() - tail.x(), point.y() - tail.y());
        const QPointF n(-d.y(), d.x());
        fill(p, polygon({point + d * 3.6, point + n * 1.7 - d * 0.3, point - n * 1.7 - d * 0.3}),
            Ink::Steel);
        for (int k = 0; k < 2; ++k) {
            // The red feather starts 3.2 from the tail and the white one 1.5; the white is painted
            // second and overlaps the red by 0.5.
            const QPointF a = tail + d * (3.2 - k * 1.7);
            fill(p, polygon({a, a + n * 1.9 - d * 1.9, a - d * 2.2, a - n * 1.9 - d * 1.9}),
                k ? Ink::White : Ink::Red);
        }
        break;
    }
    }
    p.restore();
}
