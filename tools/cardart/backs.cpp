// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art.h"
#include "palette.h"

#include <QtMath>
#include <functional>
#include <memory>

namespace {

// Pattern panel inside the white frame of a back; integer edges so per-pixel patterns line up.
const QRect Panel(4, 4, 63, 88);

// The rounded outline with corners of 2 units serves twice in drawBack: as the clip for whichever
// picture is painted and as the border line drawn over its edge. Both take it from here, so they
// stay aligned when Panel changes.
QPainterPath panelPath()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(Panel), 2, 2);
    return path;
}

// rx and ry are radii, not diameters: ellipse(48, 20, 8, 8) spans 40 to 56 across.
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
    // addPolygon leaves the outline open when the last point differs from the first. A fill would
    // close it anyway, but a pen would leave out the last side.
    path.closeSubpath();
    return path;
}

// An outline of 0 means no outline, so an outline colour has to carry its alpha byte; opaque black
// as 0xff000000 passes the test. QColor made from a QRgb ignores alpha, so the paint itself is
// solid. The width is in the painter's current units and grows with any scale() in force, which is
// why the shapes drawn at unit size divide it by their size.
void fill(QPainter &p, const QPainterPath &path, QRgb colour, QRgb outline = 0, double w = 0.6)
{
    p.setBrush(QColor(colour));
    p.setPen(outline ? QPen(QColor(outline), w) : QPen(Qt::NoPen));
    p.drawPath(path);
}

void stroke(QPainter &p, const QPainterPath &path, QRgb colour, double w)
{
    // A brush left over from an earlier fill would otherwise flood the area enclosed by the line,
    // even for an open path.
    p.setBrush(Qt::NoBrush);
    // Round caps carry each line half its width past its end points.
    p.setPen(QPen(QColor(colour), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Fills the panel pixel by pixel; f gets the pixel centre in card units from the panel's corner.
// Works on the device pixels the panel touches, so at a fractional scale no pixel is resampled;
// the panel's clip trims the edge.
void pixelPattern(QPainter &p, const std::function<QRgb(double, double)> &f)
{
    // Only the two scale factors are used to go back from pixels to card units, so this works
    // while the painter is purely scaled. With a translation, rotation or mirroring in force the
    // coordinates passed to f would be off.
    const QTransform toDevice = p.worldTransform();
    // Rounding goes outward, so no partly covered pixel is missed. With a scale of 1.5 the panel's
    // 4 to 67 maps to 6 to 100.5 and becomes pixels 6 up to 101, which makes 95 columns.
    const QRect device = toDevice.mapRect(QRectF(Panel)).toAlignedRect();
    const double sx = toDevice.m11(), sy = toDevice.m22();
    QImage img(device.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        // The half steps to the middle of the pixel. At scale 1 the first row gives (4 + 0 + 0.5)
        // / 1 - 4 = 0.5; at scale 1.5 it gives (6 + 0.5) / 1.5 - 4, about 0.33.
        const double v = (device.top() + y + 0.5) / sy - Panel.top();
        for (int x = 0; x < img.width(); ++x)
            line[x] = f((device.left() + x + 0.5) / sx - Panel.left(), v);
    }
    p.save();
    // The image is already in device pixels, so it must be copied one to one. Dropping the
    // transform leaves the clip where it was set, and the restore below brings the scale back for
    // whatever is painted next.
    p.resetTransform();
    p.drawImage(device.topLeft(), img);
    p.restore();
}

// Colours one point of an over-and-under weave. The a bands fill the first width units of each
// period along u, the b bands do the same along v, and gap shows where neither runs. The edge
// colours darken or change the outer 0.75 units on both sides of a band, so width has to exceed
// 1.5 for the main colour to show at all.
QRgb weave(double u, double v, double period, double width, QRgb a, QRgb aEdge, QRgb b, QRgb bEdge,
    QRgb gap)
{
    const double ku = std::floor(u / period), kv = std::floor(v / period);
    const double fu = u - ku * period, fv = v - kv * period;
    const bool inA = fu < width, inB = fv < width;
    // At a crossing the parity of the two band numbers decides which lies on top. It flips from
    // one crossing to the next in both directions, and this makes each band pass alternately over
    // and under.
    const bool aOver = (int(ku + kv) & 1) != 0;
    auto edge = [width](double f) {
        return f < 0.75 || f > width - 0.75;
    };
    // An a band shows where it is alone or on top; a covered one falls through to the b test,
    // which is then certain to succeed.
    if (inA && (!inB || aOver))
        return edge(fu) ? aEdge : a;
    if (inB)
        return edge(fv) ? bEdge : b;
    return gap;
}

void std1(QPainter &p)
{
    pixelPattern(p, [](double x, double y) {
        // Diagonal threads, measured from the panel centre so the pattern is symmetric.
        const double cx = x - Panel.width() / 2.0, cy = y - Panel.height() / 2.0;
        // Using x + y and x - y as the axes turns the weave by 45 degrees, so a period of 8 is
        // about 5.7 units measured across a thread. The 1000 keeps both values positive and, being
        // 125 periods on each axis, shifts neither the phase nor the parity. The exact centre has
        // both remainders 0 and an even sum of 250, so it falls on the edge of a b thread: navy.
        return weave(cx + cy + 1000, cx - cy + 1000, 8, 6, Ink::Red, Ink::DarkRed, Ink::Blue,
            Ink::Navy, Ink::White);
    });
}

void std2(QPainter &p)
{
    pixelPattern(p, [](double x, double y) {
        const double cx = x - Panel.width() / 2.0, cy = y - Panel.height() / 2.0;
        // The offset is 143 periods of 7 plus 2.5, half a band's width, which puts the panel's
        // centre in the middle of a crossing. The band sum there is 286, even, so the green band
        // is on top at the centre.
        return weave(cx + 1003.5, cy + 1003.5, 7, 5, Ink::Yellow, Ink::Gold, Ink::Green,
            Ink::DarkGreen, Ink::White);
    });
}

// The fish is designed facing right around the origin, nose at x = 1 and tail tips at -1.35, and
// size scales it up. With size 10 it is about 23.5 units long. Tail and fin come first so that the
// body covers their roots.
void fish(QPainter &p, QPointF at, double size, bool left, QRgb body, QRgb stripe, QRgb fin)
{
    p.save();
    p.translate(at);
    // A negative x factor mirrors the fish to face left; nothing else has to know the direction.
    p.scale(left ? -size : size, size);
    const QPainterPath tail = polygon({{-0.8, 0}, {-1.35, -0.45}, {-1.2, 0}, {-1.35, 0.45}});
    // Dividing by size cancels the scale above, so large and small fishes get the same 0.6
    // outline.
    fill(p, tail, fin, Ink::Black, 0.6 / size);
    QPainterPath dorsal;
    dorsal.moveTo(-0.3, -0.38);
    dorsal.quadTo(0, -0.75, 0.35, -0.35);
    dorsal.closeSubpath();
    fill(p, dorsal, fin, Ink::Black, 0.6 / size);
    QPainterPath b;
    b.moveTo(1, 0);
    b.cubicTo(0.7, -0.55, -0.4, -0.55, -0.9, 0);
    b.cubicTo(-0.4, 0.55, 0.7, 0.55, 1, 0);
    fill(p, b, body, Ink::Black, 0.6 / size);
    p.save();
    // The stripes are plain bars taller than the body, and this clip cuts them to its shape.
    // setClipPath replaces the panel's clip rather than narrowing it, so until the restore nothing
    // holds the stripes inside the panel; the body itself has to lie within it.
    p.setClipPath(b);
    for (double x : {-0.35, 0.05})
        fill(p, QPainterPath(polygon({{x, -0.6}, {x + 0.14, -0.6}, {x + 0.14, 0.6}, {x, 0.6}})),
            stripe);
    p.restore();
    stroke(
        p,
        [] {
            QPainterPath g;
            g.moveTo(0.5, -0.28);
            g.quadTo(0.4, 0, 0.5, 0.28);
            return g;
        }(),
        Ink::Black, 0.5 / size);
    // The pupil sits 0.02 further forward than the white, so the fish looks where it is swimming.
    fill(p, ellipse(0.68, -0.1, 0.12, 0.12), Ink::White);
    fill(p, ellipse(0.7, -0.1, 0.06, 0.06), Ink::Black);
    p.restore();
}

// The stalk bends towards sway first, then away from it, and ends half a sway off its root. For x
// 10, height 50 and sway 5 it runs from (10, 92) to (12.5, 42); a negative sway mirrors the curve.
void weed(QPainter &p, double x, double height, double sway, QRgb colour, double width)
{
    QPainterPath w;
    w.moveTo(x, Panel.bottom() + 1);
    // QRect::bottom() is the last row inside, 91 here, so one more gives the panel's real lower
    // edge, 92.
    const double y0 = Panel.bottom() + 1;
    w.cubicTo(
        x + sway, y0 - height * 0.3, x - sway, y0 - height * 0.6, x + sway * 0.5, y0 - height);
    stroke(p, w, colour, width);
}

// Radii grow by 0.35 in list order: 1, 1.35, 1.7 for three points. The callers list the lowest
// bubble first, so bubbles swell as they rise.
void bubbles(QPainter &p, std::initializer_list<QPointF> at, QRgb colour, QRgb ring)
{
    double r = 1.0;
    for (QPointF c : at) {
        fill(p, ellipse(c.x(), c.y(), r, r), colour, ring, 0.5);
        r += 0.35;
    }
}

void fishes1(QPainter &p)
{
    p.fillRect(Panel, QColor(Ink::Sea));
    // Light from above
    for (int i = 0; i < 3; ++i)
        fill(p,
            polygon(
                {{10.0 + i * 20, 4}, {18.0 + i * 20, 4}, {8.0 + i * 20, 92}, {2.0 + i * 20, 92}}),
            Ink::Blue);
    // Painted after the shafts of light, which run down to 92, so the sand hides their feet. The
    // weeds come later still and grow in front of it.
    fill(p, polygon({{4, 84}, {67, 80}, {67, 92}, {4, 92}}), Ink::Sand);
    weed(p, 10, 50, 5, Ink::DarkGreen, 2.2);
    weed(p, 15, 34, -4, Ink::Green, 1.8);
    weed(p, 55, 58, -5, Ink::DarkGreen, 2.2);
    weed(p, 61, 40, 4, Ink::Green, 1.8);
    weed(p, 35, 22, 3, Ink::LightGreen, 1.5);
    fish(p, {30, 24}, 11, false, Ink::Orange, Ink::White, Ink::Red);
    fish(p, {44, 50}, 9, true, Ink::Yellow, Ink::Blue, Ink::Orange);
    fish(p, {25, 70}, 10, false, Ink::Red, Ink::Yellow, Ink::Yellow);
    bubbles(p, {{45, 22}, {47, 17}, {46, 11}}, Ink::Sky, Ink::White);
}

void fishes2(QPainter &p)
{
    // Only colours of the 16-entry palette here.
    p.fillRect(Panel, QColor(Ink::Teal));
    fill(p, polygon({{4, 82}, {30, 85}, {67, 80}, {67, 92}, {4, 92}}), Ink::Sand);
    weed(p, 9, 46, 4, Ink::Green, 2.2);
    weed(p, 59, 52, -4, Ink::DarkGreen, 2.2);
    weed(p, 64, 30, 3, Ink::Green, 1.8);
    fish(p, {26, 18}, 9, false, Ink::Orange, Ink::White, Ink::Red);
    fish(p, {46, 38}, 9, true, Ink::Yellow, Ink::Navy, Ink::Orange);
    fish(p, {24, 58}, 9, false, Ink::Red, Ink::Yellow, Ink::Yellow);
    fish(p, {44, 74}, 8, true, Ink::LightGrey, Ink::Sea, Ink::Sky);
    bubbles(p, {{40, 17}, {42, 12}, {41, 7}}, Ink::Sky, Ink::White);
}

// The flag adds only the glasses, their highlights and the smile on the sun, so the BEACH and
// BEACHANIM backs are the same everywhere else. Later shapes cover earlier ones, from the sky
// forward to the palm.
void beach(QPainter &p, bool shades)
{
    p.fillRect(Panel, QColor(Ink::Sky));
    // Sun
    const QPointF sun(48, 20);
    p.save();
    // With the origin at the sun's centre, one ray shape turned twelve times by 30 degrees closes
    // the full circle. The rays start 9 units out, just clear of the disc of radius 8 drawn
    // afterwards.
    p.translate(sun);
    for (int i = 0; i < 12; ++i) {
        fill(p, polygon({{-1.2, -9}, {1.2, -9}, {0, -13}}), Ink::Yellow);
        p.rotate(30);
    }
    p.restore();
    fill(p, ellipse(sun.x(), sun.y(), 8, 8), Ink::Yellow, Ink::Orange, 0.8);
    if (shades) {
        fill(p, ellipse(sun.x() - 3.4, sun.y() - 1.2, 2.8, 2.2), Ink::Black);
        fill(p, ellipse(sun.x() + 3.4, sun.y() - 1.2, 2.8, 2.2), Ink::Black);
        stroke(
            p,
            [&] {
                QPainterPath g;
                // Three separate strokes in one path: left arm, bridge between the lenses, right
                // arm.
                g.moveTo(sun.x() - 6.4, sun.y() - 2);
                g.lineTo(sun.x() - 8, sun.y() - 3);
                g.moveTo(sun.x() - 0.8, sun.y() - 1.6);
                g.quadTo(sun.x(), sun.y() - 2.4, sun.x() + 0.8, sun.y() - 1.6);
                g.moveTo(sun.x() + 6.4, sun.y() - 2);
                g.lineTo(sun.x() + 8, sun.y() - 3);
                return g;
            }(),
            Ink::Black, 0.8);
        // Both highlights lie 0.8 left of and 0.8 above the centre of their lens, so the light
        // seems to come from one side.
        fill(p, ellipse(sun.x() - 4.2, sun.y() - 2, 0.8, 0.5), Ink::White);
        fill(p, ellipse(sun.x() + 2.6, sun.y() - 2, 0.8, 0.5), Ink::White);
        stroke(
            p,
            [&] {
                QPainterPath s;
                s.moveTo(sun.x() - 3, sun.y() + 3.2);
                // y grows downward, so a control point below the ends makes the mouth curve into a
                // smile.
                s.quadTo(sun.x(), sun.y() + 5.6, sun.x() + 3, sun.y() + 3.2);
                return s;
            }(),
            Ink::Red, 0.8);
    }
    // Clouds
    for (QPointF c : {QPointF(16, 14), QPointF(26, 32)}) {
        // Neither ellipse has an outline, so the overlapping pair reads as a single cloud.
        fill(p, ellipse(c.x(), c.y(), 5, 2.4), Ink::White);
        fill(p, ellipse(c.x() + 3, c.y() - 1.5, 3.4, 2.4), Ink::White);
    }
    // Sea with a few wave crests
    p.fillRect(QRectF(4, 50, 63, 42), QColor(Ink::Sea));
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath w;
            // The odd row moves by 6, half the spacing of 12, to stagger the crests. Its last one
            // starts at 8 + 48 + 6 = 62 and ends at 67, exactly on the panel's edge.
            const double x = 8 + i * 12 + (row % 2) * 6, y = 54 + row * 6;
            w.moveTo(x, y);
            w.quadTo(x + 2.5, y - 1.6, x + 5, y);
            stroke(p, w, Ink::White, 0.7);
        }
    }
    // Sand
    QPainterPath sand;
    sand.moveTo(4, 70);
    sand.cubicTo(25, 66, 45, 76, 67, 74);
    sand.lineTo(67, 92);
    sand.lineTo(4, 92);
    sand.closeSubpath();
    fill(p, sand, Ink::Sand);
    QPainterPath surf;
    surf.moveTo(4, 70);
    // The same curve as the top of the sand above. The two have to change together, or the foam
    // leaves the waterline.
    surf.cubicTo(25, 66, 45, 76, 67, 74);
    stroke(p, surf, Ink::White, 1.2);
    // Palm tree
    QPainterPath trunk;
    // The trunk tapers from 6 units at the foot to about 3 at the crown while leaning right.
    trunk.moveTo(18, 86);
    trunk.cubicTo(19, 70, 16, 52, 24, 38);
    trunk.lineTo(27, 39);
    trunk.cubicTo(21, 53, 24, 70, 24, 86);
    trunk.closeSubpath();
    fill(p, trunk, Ink::Brown, Ink::Black, 0.5);
    for (int i = 0; i < 7; ++i) {
        QPainterPath ring;
        const double y = 80 - i * 6.5;
        ring.moveTo(17.5 + i * 0.4, y);
        // The ends drift right by 0.4 and 0.6 a step as the rings climb, following the trunk's
        // lean and curve.
        ring.lineTo(23.5 + i * 0.6, y - 1);
        stroke(p, ring, Ink::Black, 0.4);
    }
    const QPointF top(25.5, 38);
    const double angles[] = {-170, -135, -95, -55, -15, 25};
    for (double a : angles) {
        p.save();
        p.translate(top);
        // Angles run clockwise because y points down: -95 is almost straight up, -170 almost
        // straight left, and 25 droops to the right.
        p.rotate(a);
        QPainterPath frond;
        frond.moveTo(0, 0);
        // The upper edge arches out to the tip and the second curve comes back beneath it, leaving
        // a thin blade.
        frond.cubicTo(6, -4, 12, -3, 16, 2);
        frond.cubicTo(11, 0, 6, 0, 0, 0);
        fill(p, frond, Ink::Green, Ink::DarkGreen, 0.5);
        stroke(
            p,
            [] {
                QPainterPath m;
                m.moveTo(1, -0.5);
                m.cubicTo(6, -3, 11, -2, 15, 1.5);
                return m;
            }(),
            Ink::DarkGreen, 0.4);
        p.restore();
    }
    // The coconuts come after the fronds and the trunk, so they hang in front of both, just below
    // the crown.
    for (QPointF c : {QPointF(24.5, 40.5), QPointF(27.5, 40)})
        fill(p, ellipse(c.x(), c.y(), 1.6, 1.6), Ink::Brown, Ink::Black, 0.4);
    // A little boat on the horizon
    fill(p, polygon({{50, 51}, {58, 51}, {56.5, 53}, {51.5, 53}}), Ink::White);
    fill(p, polygon({{54, 50.5}, {54, 44}, {57.5, 50.5}}), Ink::White);
}

// The leaf grows from its stalk at the origin along positive x. wid is how far the control points
// stand off, and a cubic with both at that distance reaches three quarters of it: a wid of 4 gives
// a leaf about 6 across.
QPainterPath leafShape(double len, double wid)
{
    QPainterPath l;
    l.moveTo(0, 0);
    l.cubicTo(len * 0.3, -wid, len * 0.75, -wid, len, 0);
    l.cubicTo(len * 0.75, wid, len * 0.3, wid, 0, 0);
    return l;
}

// at is the stalk end, not the middle, so a caller passes the point on the stem where the leaf is
// attached. The angle is clockwise from pointing right.
void leaf(QPainter &p, QPointF at, double angle, double len, double wid, QRgb colour, QRgb vein)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    fill(p, leafShape(len, wid), colour, vein, 0.5);
    QPainterPath v;
    v.moveTo(0, 0);
    v.lineTo(len * 0.9, 0);
    for (int i = 1; i < 4; ++i) {
        // Three pairs of side veins. A leaf 12 long has them at about 2.7, 5.3 and 8, each leaning
        // 1.44 towards the tip; the distances scale with the leaf.
        const double x = len * i / 4.5;
        v.moveTo(x, 0);
        v.lineTo(x + len * 0.12, -wid * 0.55);
        v.moveTo(x, 0);
        v.lineTo(x + len * 0.12, wid * 0.55);
    }
    stroke(p, v, vein, 0.4);
    p.restore();
}

void leaves1(QPainter &p)
{
    // A climbing vine, mirrored left and right
    p.fillRect(Panel, QColor(Ink::Cream));
    for (int side = 0; side < 2; ++side) {
        p.save();
        if (side) {
            // The second pass maps x to CardWidth - x: the scale acts on the shapes first and the
            // translation then moves them back onto the card. One side is therefore all that has
            // to be edited.
            p.translate(CardWidth, 0);
            p.scale(-1, 1);
        }
        QPainterPath stem;
        stem.moveTo(20, 92);
        stem.cubicTo(8, 75, 30, 60, 18, 45);
        stem.cubicTo(8, 32, 30, 20, 20, 4);
        stroke(p, stem, Ink::Brown, 1.3);
        const struct
        {
            // Attachment point and angle of each leaf, set by hand to follow the stem's curve, so
            // a change to the stem needs new points here. Angles near 200 point left and slightly
            // up, those near -25 right and slightly up, and they alternate along the stem.
            double x, y, a;
        } ls[] = {{17, 84, 200}, {19, 74, -20}, {21, 60, 200}, {16, 49, -30}, {15, 38, 190},
            {22, 28, -25}, {21, 16, 200}, {21, 8, -35}};
        for (const auto &l : ls)
            leaf(p, {l.x, l.y}, l.a, 12, 4, Ink::Green, Ink::DarkGreen);
        p.restore();
    }
    for (double y : {25.0, 48.0, 71.0}) {
        // The berries are on the axis of the mirroring, 4 + 63 / 2 = 35.5, and are drawn once,
        // outside the loop.
        fill(p, ellipse(35.5, y, 2.2, 2.2), Ink::Red, Ink::DarkRed, 0.5);
        fill(p, ellipse(34.8, y - 0.7, 0.6, 0.6), Ink::White);
    }
}

void maple(QPainter &p, QPointF at, double angle, double size, QRgb colour, QRgb vein)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(size, size);
    QPainterPath m;
    // The outline at unit size, clockwise from the top point, with the stalk at the bottom. The
    // left half repeats the right half with x negated, in reverse order, so a change to one point
    // needs the same change to its twin.
    const double pts[][2] = {{0, -1}, {0.18, -0.55}, {0.45, -0.7}, {0.38, -0.3}, {0.95, -0.4},
        {0.7, -0.05}, {0.85, 0.1}, {0.35, 0.25}, {0.4, 0.45}, {0.05, 0.35}, {0.05, 0.8},
        {-0.05, 0.8}, {-0.05, 0.35}, {-0.4, 0.45}, {-0.35, 0.25}, {-0.85, 0.1}, {-0.7, -0.05},
        {-0.95, -0.4}, {-0.38, -0.3}, {-0.45, -0.7}, {-0.18, -0.55}};
    // The loop below starts with this same point again, which adds no visible line.
    m.moveTo(pts[0][0], pts[0][1]);
    for (const auto &pt : pts)
        m.lineTo(pt[0], pt[1]);
    m.closeSubpath();
    // The painter is scaled by size, so line widths are divided by it to look alike on leaves of 5
    // and of 10 units.
    fill(p, m, colour, vein, 0.5 / size);
    QPainterPath v;
    v.moveTo(0, 0.6);
    v.lineTo(0, -0.8);
    v.moveTo(0, 0.2);
    v.lineTo(0.75, -0.3);
    v.moveTo(0, 0.2);
    v.lineTo(-0.75, -0.3);
    stroke(p, v, vein, 0.4 / size);
    p.restore();
}

void leaves2(QPainter &p)
{
    // Autumn leaves scattered on dark green
    p.fillRect(Panel, QColor(Ink::DarkGreen));
    const struct
    {
        // Position, rotation, size and colour, painted in this order, so a later leaf lies over an
        // earlier one. Leaves near the edge, such as the one at (36, 90), stick out of the panel
        // and are cut by the clip set in drawBack.
        double x, y, a, s;
        QRgb c;
    } ls[] = {{16, 14, -20, 9, Ink::Red}, {44, 11, 30, 8, Ink::Orange},
        {58, 28, -40, 7, Ink::Yellow}, {30, 32, 15, 10, Ink::Orange}, {12, 46, 40, 8, Ink::Yellow},
        {50, 52, -10, 10, Ink::Red}, {26, 64, -35, 8, Ink::Yellow}, {15, 82, 20, 8, Ink::Orange},
        {45, 79, 45, 9, Ink::Gold}, {60, 88, -20, 6, Ink::Red}, {60, 66, 70, 5, Ink::Orange},
        {36, 90, 0, 5, Ink::Red}};
    for (const auto &l : ls)
        maple(p, {l.x, l.y}, l.a, l.s, l.c, l.c == Ink::Red ? Ink::DarkRed : Ink::Brown);
}

void robot(QPainter &p)
{
    p.fillRect(Panel, QColor(Ink::Navy));
    // Starfield-like rivets on the background
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Every second place of the 6 by 8 grid is left out, in a chequered pattern. The
            // lowest row, at 89.5, disappears under the floor painted at the end.
            if ((x + y) % 2 == 0)
                fill(p, ellipse(8.5 + x * 11, 9 + y * 11.5, 0.7, 0.7), Ink::Blue);
        }
    }
    const QRgb metal = Ink::Steel, dark = Ink::DarkGrey;
    // Antenna
    stroke(
        p,
        [] {
            QPainterPath a;
            // The rod starts at 18, one unit inside the head, which is painted later and hides the
            // joint.
            a.moveTo(35.5, 18);
            a.lineTo(35.5, 11);
            return a;
        }(),
        dark, 1.2);
    fill(p, ellipse(35.5, 10, 2, 2), Ink::Red, Ink::Black, 0.5);
    // Head
    QPainterPath head;
    head.addRoundedRect(QRectF(24, 17, 23, 17), 3, 3);
    fill(p, head, metal, Ink::Black, 0.7);
    fill(p, ellipse(22.5, 25.5, 1.8, 3), dark, Ink::Black, 0.5);
    fill(p, ellipse(48.5, 25.5, 1.8, 3), dark, Ink::Black, 0.5);
    fill(p, ellipse(30, 24, 3, 3), Ink::Yellow, Ink::Black, 0.6);
    fill(p, ellipse(41, 24, 3, 3), Ink::Yellow, Ink::Black, 0.6);
    fill(p, ellipse(30, 24, 1.2, 1.2), Ink::Black);
    fill(p, ellipse(41, 24, 1.2, 1.2), Ink::Black);
    QPainterPath mouth;
    mouth.addRect(QRectF(29, 29, 13, 3));
    fill(p, mouth, dark, Ink::Black, 0.5);
    for (int i = 1; i < 4; ++i)
        stroke(
            p,
            [i] {
                QPainterPath t;
                // The mouth is 13 wide, so bars every 3.25 divide it into four equal teeth.
                t.moveTo(29 + i * 3.25, 29);
                t.lineTo(29 + i * 3.25, 32);
                return t;
            }(),
            metal, 0.5);
    // Neck and body
    fill(p, polygon({{32, 34}, {39, 34}, {39, 37}, {32, 37}}), dark, Ink::Black, 0.5);
    QPainterPath body;
    body.addRoundedRect(QRectF(21, 37, 29, 28), 2.5, 2.5);
    fill(p, body, metal, Ink::Black, 0.7);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(26, 41, 19, 12), 1.5, 1.5);
    fill(p, panel, dark, Ink::Black, 0.5);
    fill(p, ellipse(30, 47, 2.2, 2.2), Ink::Red, Ink::Black, 0.4);
    fill(p, ellipse(36, 47, 2.2, 2.2), Ink::LightGreen, Ink::Black, 0.4);
    fill(p, polygon({{40, 44}, {43, 44}, {43, 50}, {40, 50}}), Ink::Yellow, Ink::Black, 0.4);
    for (int i = 0; i < 3; ++i)
        fill(p,
            polygon(
                {{27.0 + i * 6, 57}, {31.0 + i * 6, 57}, {31.0 + i * 6, 60}, {27.0 + i * 6, 60}}),
            Ink::LightBlue, Ink::Black, 0.4);
    // Arms with claw hands
    for (int side = -1; side <= 1; side += 2) {
        // The arms are centred at 18 and 53, equally far from the robot's middle at 35.5. Each is
        // 5 wide, which leaves half a unit between it and the body spanning 21 to 50.
        const double x = 35.5 + side * 17.5;
        QPainterPath arm;
        arm.addRoundedRect(QRectF(x - 2.5, 39, 5, 18), 2, 2);
        fill(p, arm, metal, Ink::Black, 0.6);
        for (int j = 0; j < 3; ++j)
            stroke(
                p,
                [x, j] {
                    QPainterPath r;
                    r.moveTo(x - 2.5, 43 + j * 4.5);
                    r.lineTo(x + 2.5, 43 + j * 4.5);
                    return r;
                }(),
                dark, 0.5);
        QPainterPath claw;
        // Two prongs, 3 units either side of the wrist. The ellipse drawn after them covers their
        // upper ends.
        claw.moveTo(x - 3, 58);
        claw.lineTo(x - 3, 63);
        claw.moveTo(x + 3, 58);
        claw.lineTo(x + 3, 63);
        stroke(p, claw, dark, 1.4);
        fill(p, ellipse(x, 58, 3, 1.8), dark, Ink::Black, 0.4);
    }
    // Legs and feet
    for (int side = -1; side <= 1; side += 2) {
        // Legs at 28.5 and 42.5 start at 65, where the body ends. The feet reach 84.5, just above
        // the floor strip at 86.
        const double x = 35.5 + side * 7;
        fill(p, polygon({{x - 2.5, 65}, {x + 2.5, 65}, {x + 2.5, 80}, {x - 2.5, 80}}), metal,
            Ink::Black, 0.6);
        QPainterPath foot;
        foot.addRoundedRect(QRectF(x - 5, 80, 10, 4.5), 1.5, 1.5);
        fill(p, foot, dark, Ink::Black, 0.6);
    }
    fill(p, polygon({{4, 86}, {67, 86}, {67, 92}, {4, 92}}), Ink::Blue);
}

// Designed at about unit radius around its centre and enlarged by size, with line widths divided
// to match. The order builds depth: red bloom, dark petal edges over it, then a pink light along
// the upper rim.
void rose(QPainter &p, QPointF at, double size)
{
    p.save();
    p.translate(at);
    p.scale(size, size);
    const double w = 0.5 / size;
    fill(p, ellipse(0, 0, 1, 0.9), Ink::Red, Ink::DarkRed, w);
    // Petals wrapping round the bud
    QPainterPath petals;
    // Each moveTo starts another petal edge, and the four curves get smaller towards the heart of
    // the flower.
    petals.moveTo(-0.95, 0.1);
    petals.cubicTo(-0.7, 0.9, 0.7, 0.9, 0.95, 0.1);
    petals.moveTo(-0.75, -0.35);
    petals.cubicTo(-0.6, 0.45, 0.5, 0.5, 0.7, -0.2);
    petals.moveTo(-0.5, -0.55);
    petals.cubicTo(-0.55, 0.1, 0.25, 0.25, 0.4, -0.45);
    petals.moveTo(-0.2, -0.2);
    petals.cubicTo(0.0, 0.05, 0.2, -0.05, 0.15, -0.35);
    stroke(p, petals, Ink::DarkRed, 1.0 / size);
    QPainterPath top;
    top.moveTo(-0.55, -0.6);
    top.cubicTo(-0.2, -0.95, 0.3, -0.95, 0.55, -0.55);
    stroke(p, top, Ink::Pink, 0.7 / size);
    p.restore();
}

void roses(QPainter &p)
{
    p.fillRect(Panel, QColor(Ink::Cream));
    // Trellis behind the flower
    p.save();
    p.setClipPath(panelPath());
    for (int i = -10; i < 20; ++i) {
        QPainterPath d;
        // Each pair of lines is 88 wide and 88 high, so they cross at 45 degrees. A line touches
        // the panel when its start lies between -84 and 67, that is for i from -9 to 7; the loop
        // runs past both ends and the clip drops the rest.
        d.moveTo(i * 9.0, 4);
        d.lineTo(i * 9.0 + 88, 92);
        d.moveTo(i * 9.0, 92);
        d.lineTo(i * 9.0 + 88, 4);
        stroke(p, d, Ink::Pink, 0.6);
    }
    p.restore();
    QPainterPath stem;
    stem.moveTo(35, 90);
    // The stem ends at 42, inside the bloom, whose lower edge is near 44.6; the bloom is painted
    // later and hides the end. The thorns and leaves have fixed positions along this curve and
    // must move with it.
    stem.cubicTo(38, 75, 32, 60, 35.5, 42);
    stroke(p, stem, Ink::DarkGreen, 2);
    for (QPointF t : {QPointF(36.6, 76), QPointF(34.2, 62), QPointF(35.4, 50)})
        fill(p, polygon({t, t + QPointF(2, -1.5), t + QPointF(0.2, -1.8)}), Ink::DarkGreen);
    leaf(p, {36, 70}, -30, 15, 5, Ink::Green, Ink::DarkGreen);
    leaf(p, {34.5, 58}, 205, 14, 5, Ink::Green, Ink::DarkGreen);
    leaf(p, {35.5, 82}, 195, 12, 4, Ink::Green, Ink::DarkGreen);
    // Sepals under the bloom
    for (double a : {-40.0, 0.0, 40.0}) {
        p.save();
        p.translate(35.5, 42);
        p.rotate(a + 180);
        fill(p, leafShape(8, 2), Ink::Green, Ink::DarkGreen, 0.4);
        p.restore();
    }
    rose(p, {35.5, 32}, 14);
    // Two buds
    fill(p, ellipse(16, 22, 3, 4), Ink::Red, Ink::DarkRed, 0.5);
    fill(p, ellipse(55, 22, 3, 4), Ink::Red, Ink::DarkRed, 0.5);
    stroke(
        p,
        [] {
            QPainterPath b;
            // Both stalks start at 26, the foot of their buds. The second mirrors the first about
            // 35.5, so matching x values add up to 71.
            b.moveTo(16, 26);
            b.cubicTo(17, 34, 24, 40, 30, 44);
            b.moveTo(55, 26);
            b.cubicTo(54, 34, 47, 40, 41, 44);
            return b;
        }(),
        Ink::DarkGreen, 1.1);
    fill(p, polygon({{13, 24}, {16, 27}, {19, 24}, {16, 25.5}}), Ink::Green);
    fill(p, polygon({{52, 24}, {55, 27}, {58, 24}, {55, 25.5}}), Ink::Green);
}

void shell(QPainter &p)
{
    p.fillRect(Panel, QColor(Ink::Teal));
    // Rippled sand at the bottom
    fill(p, polygon({{4, 70}, {67, 66}, {67, 92}, {4, 92}}), Ink::Sand);
    for (int i = 0; i < 4; ++i) {
        QPainterPath r;
        r.moveTo(6, 76 + i * 4.5);
        // Each ripple repeats the one above, 4.5 units lower.
        r.cubicTo(25, 73 + i * 4.5, 45, 77 + i * 4.5, 65, 73 + i * 4.5);
        stroke(p, r, Ink::Gold, 0.6);
    }
    // Scallop: ribs radiating from the hinge, each ending in its own bulge of the rim
    const QPointF hinge(35.5, 66);
    const double radius = 31;
    const int ribs = 11;
    // Degrees with -90 straight up, so the fan is symmetric about the vertical and opens over 152
    // degrees, about 13.8 for each of the 11 ribs.
    const double a0 = -166, a1 = -14;
    auto at = [&](double deg, double r) {
        // Turns an angle and a distance from the hinge into a point, stretching heights by 8
        // percent. Rim, ribs, grooves and rings all go through it and so stay in register.
        const double a = qDegreesToRadians(deg);
        return hinge + QPointF(qCos(a), qSin(a) * 1.08) * r;
    };
    QPainterPath fan;
    fan.moveTo(hinge);
    for (int i = 0; i < ribs; ++i) {
        const double d0 = a0 + (a1 - a0) * i / ribs, d1 = a0 + (a1 - a0) * (i + 1) / ribs;
        if (i == 0)
            fan.lineTo(at(d0, radius));
        // The control point lies 10 percent outside the rim, which makes each rib end in a bulge.
        // The curve reaches about half way to it: near 32.4 in the middle of a rib against 31 at
        // its borders, before the stretch.
        fan.quadTo(at((d0 + d1) / 2, radius * 1.1), at(d1, radius));
    }
    fan.closeSubpath();
    fill(p, fan, Ink::Pink, Ink::Brown, 0.7);
    p.save();
    // The ridges are drawn out to 1.1 times the radius on purpose, and this clip trims them to the
    // scalloped rim. It replaces the panel's clip until the restore, which the ears need because
    // they stick out of the fan.
    p.setClipPath(fan);
    for (int i = 0; i < ribs; ++i) {
        const double mid = a0 + (a1 - a0) * (i + 0.5) / ribs;
        QPainterPath ridge;
        ridge.moveTo(at(mid, 4));
        ridge.lineTo(at(mid, radius * 1.1));
        stroke(p, ridge, Ink::Cream, 1.3);
        // Grooves run only between neighbouring ribs; the fan's two outer sides already have their
        // outline.
        if (i > 0) {
            QPainterPath groove;
            groove.moveTo(hinge);
            groove.lineTo(at(a0 + (a1 - a0) * i / ribs, radius));
            stroke(p, groove, Ink::Brown, 0.5);
        }
    }
    // Growth rings across the ribs
    for (double f : {0.35, 0.55, 0.75, 0.92}) {
        QPainterPath ring;
        for (int i = 0; i <= 40; ++i) {
            // Forty short segments of 3.8 degrees stand in for the stretched arc. The largest
            // factor, 0.92, keeps the ring inside the rim.
            const QPointF pt = at(a0 + (a1 - a0) * i / 40, radius * f);
            if (i == 0)
                ring.moveTo(pt);
            else
                ring.lineTo(pt);
        }
        stroke(p, ring, Ink::Orange, 0.5);
    }
    p.restore();
    // The ears sit flat on top of the hinge
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        // One ear described by its distance from the hinge; s, as -1 or 1, mirrors it.
        const QPainterPath ear
            = polygon({hinge + QPointF(s * 1.5, -7.5), hinge + QPointF(s * 8.5, -5.5),
                hinge + QPointF(s * 7, 0.5), hinge + QPointF(s * 1, 1.5)});
        fill(p, ear, Ink::Pink, Ink::Brown, 0.6);
        for (double y : {-4.0, -1.5}) {
            QPainterPath l;
            l.moveTo(hinge + QPointF(s * 3, y));
            l.lineTo(hinge + QPointF(s * 7.5, y - 0.3));
            stroke(p, l, Ink::Brown, 0.35);
        }
    }
    // A starfish and bubbles for company
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(-90 + i * 36.0);
        // Tips at 5 and notches at 2 alternate every 36 degrees, starting straight up, so ten
        // points make five arms. The first point is (14, 77).
        const double r = i % 2 ? 2.0 : 5.0;
        const QPointF pt(14 + r * qCos(a), 82 + r * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    fill(p, star, Ink::Orange, Ink::Red, 0.5);
    fill(p, ellipse(58, 14, 1.8, 1.8), Ink::Sky, Ink::White, 0.5);
    fill(p, ellipse(54, 9, 1.2, 1.2), Ink::Sky, Ink::White, 0.5);
}

void battlements(QPainterPath &path, double x0, double x1, double y, double step)
{
    for (double x = x0; x < x1 - 0.01; x += step * 2)
        path.addRect(QRectF(x, y - step, step, step));
}

void castle(QPainter &p)
{
    p.fillRect(Panel, QColor(Ink::Navy));
    // Night sky: moon and stars
    fill(p, ellipse(54, 15, 6, 6), Ink::Cream);
    // A disc in the sky's colour bites the crescent out of the moon, so it has to change with the
    // background.
    fill(p, ellipse(57, 13, 5, 5), Ink::Navy);
    for (QPointF s : {QPointF(12, 10), QPointF(22, 18), QPointF(40, 9), QPointF(63, 30),
             QPointF(9, 30), QPointF(30, 27)})
        fill(p, ellipse(s.x(), s.y(), 0.7, 0.7), Ink::Yellow);
    // Hill
    QPainterPath hill;
    hill.moveTo(4, 78);
    hill.cubicTo(20, 68, 50, 68, 67, 76);
    hill.lineTo(67, 92);
    hill.lineTo(4, 92);
    hill.closeSubpath();
    fill(p, hill, Ink::Green, Ink::DarkGreen, 0.6);
    const QRgb stone = Ink::LightGrey, edge = Ink::DarkGrey;
    // Keep and towers with battlements
    QPainterPath walls;
    walls.addRect(QRectF(14, 52, 43, 22));
    battlements(walls, 14, 57, 52, 3.58);
    walls.addRect(QRectF(26, 36, 19, 17));
    battlements(walls, 26, 45, 36, 2.71);
    walls.addRect(QRectF(8, 40, 10, 34));
    walls.addRect(QRectF(53, 40, 10, 34));
    // The rectangles overlap, and the default odd-even rule would turn the overlaps into holes.
    // With the winding rule set first, simplified() merges them into one shape, and its outline
    // shows no lines where keep, wall and towers meet.
    walls.setFillRule(Qt::WindingFill);
    fill(p, walls.simplified(), stone, edge, 0.6);
    // Conical roofs with pennants
    for (double x : {13.0, 58.0}) {
        // The centres 13 and 58 are those of the towers; each roof overhangs its 10 unit wide
        // tower by 1.5 on both sides.
        fill(p, polygon({{x - 6.5, 40}, {x + 6.5, 40}, {x, 25}}), Ink::Red, Ink::DarkRed, 0.6);
        stroke(
            p,
            [x] {
                QPainterPath f;
                f.moveTo(x, 25);
                f.lineTo(x, 18);
                return f;
            }(),
            Ink::Black, 0.6);
        fill(p, polygon({{x, 18}, {x + 5, 19.5}, {x, 21}}), Ink::Yellow);
    }
    stroke(
        p,
        [] {
            QPainterPath f;
            f.moveTo(35.5, 33);
            f.lineTo(35.5, 24);
            return f;
        }(),
        Ink::Black, 0.6);
    fill(p, polygon({{35.5, 24}, {41, 25.5}, {35.5, 27}}), Ink::Red);
    // Stone courses
    for (double y : {58.0, 64.0, 70.0}) {
        QPainterPath c;
        // The courses run from the inner side of one tower, 18, to that of the other, 53. The gate
        // is painted later and covers the part behind it.
        c.moveTo(18, y);
        c.lineTo(53, y);
        stroke(p, c, Ink::Grey, 0.4);
    }
    // Windows and gate
    auto arch = [](double x, double y, double w, double h) {
        QPainterPath a;
        // x and y are the top left of the whole opening and h includes the round top, so h must be
        // at least w / 2. For a window 3 by 5 the half circle takes the upper 1.5 and the straight
        // sides the other 3.5.
        a.moveTo(x, y + h);
        a.lineTo(x, y + w / 2);
        // Qt counts arc angles anticlockwise from the right, so this starts at the left side and
        // sweeps over the top to the right.
        a.arcTo(QRectF(x, y, w, w), 180, -180);
        a.lineTo(x + w, y + h);
        a.closeSubpath();
        return a;
    };
    for (QPointF w : {QPointF(11.5, 46), QPointF(56.5, 46), QPointF(11.5, 58), QPointF(56.5, 58),
             QPointF(29, 41), QPointF(40, 41)})
        fill(p, arch(w.x(), w.y(), 3, 5), Ink::Yellow, edge, 0.4);
    fill(p, arch(30, 60, 11, 14), Ink::Brown, edge, 0.6);
    for (double x : {32.75, 35.5, 38.25})
        stroke(
            p,
            [x] {
                QPainterPath g;
                // The bars divide the gate's 11 units into quarters. They start at 62 because the
                // arch is still below 60 + 1 at the outer two, so none sticks out above it.
                g.moveTo(x, 62);
                g.lineTo(x, 74);
                return g;
            }(),
            Ink::Black, 0.4);
    // Path to the gate
    fill(p, polygon({{30, 74}, {41, 74}, {46, 92}, {25, 92}}), Ink::Sand);
}

// The origin is the middle of the card's lower edge, so a rotation swings the card around its
// foot, as in a fan.
void card(QPainter &p, QPointF at, double angle, Suit suit)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath c;
    c.addRoundedRect(QRectF(-8.5, -25, 17, 25), 1.4, 1.4);
    fill(p, c, Ink::White, Ink::Black, 0.5);
    paintSuit(p, suit, QPointF(0, -14), 8.5, false, suitColour(suit));
    paintSuit(p, suit, QPointF(-5.6, -21.5), 3, false, suitColour(suit));
    p.restore();
}

void hand(QPainter &p)
{
    p.fillRect(Panel, QColor(Ink::Green));
    // Felt pattern
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 7; ++x) {
            if ((x + y) % 2 == 0)
                fill(p, ellipse(7.5 + x * 9.3, 8 + y * 10, 0.6, 0.6), Ink::DarkGreen);
        }
    }
    // Fan of cards
    const QPointF pivot(35.5, 56);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Hearts};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        // The five cards turn to -44, -22, 0, 22 and 44 degrees around the pivot, with their feet
        // 6 units above it. Each lies over the one before, which leaves the upper left corner with
        // its small suit sign visible.
        p.rotate(-44 + i * 22);
        card(p, QPointF(0, -6), 0, suits[i]);
        p.restore();
    }
    p.save();
    p.translate(35.5, 84);
    // Enlarges the whole hand by 1.12 and moves its point (35.5, 81) to (35.5, 84): y becomes 84 +
    // 1.12 * (y - 81). The sleeve's lower edge at 92 lands near 96.3, beyond the panel, where the
    // clip cuts it. Line widths grow by the same factor.
    p.scale(1.12, 1.12);
    p.translate(-35.5, -81);
    // Hand: palm, thumb over the cards, fingers behind
    QPainterPath palm;
    palm.moveTo(25, 55);
    palm.cubicTo(24, 48, 30, 45, 36, 46);
    palm.cubicTo(44, 47, 47, 52, 46, 58);
    palm.cubicTo(45, 66, 43, 72, 42, 78);
    palm.lineTo(29, 78);
    palm.cubicTo(28, 70, 26, 62, 25, 55);
    palm.closeSubpath();
    fill(p, palm, Ink::Skin, Ink::Brown, 0.6);
    QPainterPath thumb;
    // Painted after the cards and the palm, so the thumb lies over both and seems to hold the fan.
    thumb.moveTo(27, 56);
    thumb.cubicTo(25, 50, 28, 44, 33, 41);
    thumb.cubicTo(36, 40, 38, 42, 36, 44);
    thumb.cubicTo(33, 47, 32, 52, 32, 57);
    thumb.closeSubpath();
    fill(p, thumb, Ink::Skin, Ink::Brown, 0.6);
    fill(p, ellipse(34.8, 42.2, 1.3, 1.0), Ink::White, Ink::SkinShade, 0.4);
    for (int i = 0; i < 3; ++i) {
        QPainterPath k;
        k.moveTo(38 + i * 2.5, 56 + i);
        // Each knuckle line sits further right and a little lower than the one before, along the
        // slope of the hand.
        k.quadTo(40 + i * 2.5, 54 + i, 42 + i * 2.0, 56 + i * 1.2);
        stroke(p, k, Ink::SkinShade, 0.5);
    }
    // Cuff and sleeve
    fill(p, polygon({{27.5, 77}, {43.5, 77}, {44, 81}, {27, 81}}), Ink::White, Ink::Grey, 0.5);
    fill(p, polygon({{26, 81}, {45, 81}, {48, 92}, {23, 92}}), Ink::Red, Ink::DarkRed, 0.5);
    fill(p, ellipse(35.5, 79, 1, 1), Ink::Gold);
    p.restore();
}

} // namespace

// These are the spellings that drawBack compares with, case included. A name added here without a
// branch there yields an empty framed card and no error.
QStringList backNames()
{
    return {QStringLiteral("STD1"), QStringLiteral("STD2"), QStringLiteral("FISHES1"),
        QStringLiteral("FISHES2"), QStringLiteral("BEACH"), QStringLiteral("LEAVES1"),
        QStringLiteral("LEAVES2"), QStringLiteral("ROBOT"), QStringLiteral("ROSES"),
        QStringLiteral("SHELL"), QStringLiteral("CASTLE"), QStringLiteral("HAND"),
        QStringLiteral("BEACHANIM")};
}

bool usesSmallPalette(const QString &name)
{
    return name == QLatin1String("FISHES2");
}

// Paints in a fixed order: card ground, the picture clipped to the panel, the border line over its
// edge, then the corners. An unknown name skips only the picture.
QImage drawBack(const QString &name, double scale)
{
    QImage img = newCanvas(scale);
    // The painter works on img and is owned here. Being declared after the image, it is also
    // destroyed before it.
    std::unique_ptr<QPainter> p(beginCard(img));
    paintCardGround(*p);
    // The clip lets the pictures paint past the panel freely, and the save confines it, and any
    // pen or brush they leave behind, to the picture.
    p->save();
    p->setClipPath(panelPath());
    if (name == QLatin1String("STD1"))
        std1(*p);
    else if (name == QLatin1String("STD2"))
        std2(*p);
    else if (name == QLatin1String("FISHES1"))
        fishes1(*p);
    else if (name == QLatin1String("FISHES2"))
        fishes2(*p);
    else if (name == QLatin1String("BEACH"))
        beach(*p, false);
    else if (name == QLatin1String("BEACHANIM"))
        beach(*p, true);
    else if (name == QLatin1String("LEAVES1"))
        leaves1(*p);
    else if (name == QLatin1String("LEAVES2"))
        leaves2(*p);
    else if (name == QLatin1String("ROBOT"))
        robot(*p);
    else if (name == QLatin1String("ROSES"))
        roses(*p);
    else if (name == QLatin1String("SHELL"))
        shell(*p);
    else if (name == QLatin1String("CASTLE"))
        castle(*p);
    else if (name == QLatin1String("HAND"))
        hand(*p);
    // The clip has to be gone before the border is drawn: the line is 0.6 wide and centred on the
    // panel's edge, so the clip would cut off its outer half.
    p->restore();
    p->setPen(QPen(QColor(Ink::Border), 0.6));
    p->setBrush(Qt::NoBrush);
    p->drawPath(panelPath());
    // Painting is finished before trimCorners changes the image's pixels directly, with no painter
    // active on it.
    p->end();
    trimCorners(img);
    return img;
}
