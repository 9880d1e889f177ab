// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a court figure holds: blades, staffs and flowers.

#include "court.h"

#include <QtMath>

namespace {

void paintBlade(QPainter &p, QPointF hilt, QPointF tip, double width)
{
    const QPointF d = tip - hilt;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF w = n * (width / 2);
    fill(p,
        polygon({hilt + w, tip - u * width * 1.6 + w, tip, tip - u * width * 1.6 - w, hilt - w}),
        Ink::Steel);
    line(p, hilt + u * 1.5, tip - u * width * 1.8, Ink::DarkGrey, width * 0.25);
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

} // namespace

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
        paintBlade(p, h + u * 2.6, tip, 2.8);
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
