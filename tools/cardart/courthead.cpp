// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The head of a court figure: face, hair, beard and headdress.

#include "court.h"

#include <QtMath>

namespace {

// Centre of the face, moved towards where the figure looks.
QPointF faceCentre(const Figure &f)
{
    // The shift is small: a turn of 0.5 moves the centre 0.3 to the right and a turn of -1 moves
    // it 0.6 to the left. The head's parts are placed as offsets from this point, and scaleHead
    // keeps it fixed, so hair, face and headdress stay together when it changes.
    return {f.turn * 0.6, HeadY};
}

// Brows are darker than the hair they match: at true size a brow of the hair's own colour is
// lost on the skin, or in the hair and beard round it.
constexpr QRgb DarkBrown = 0xff40200a;

// Used for both front and profile brows. Silver hair gets dark grey, black hair keeps black since
// nothing is darker, and other colours share the one dark brown.
QRgb browColour(const Figure &f)
{
    if (f.hairColour == Ink::Silver)
        return Ink::DarkGrey;
    if (f.hairColour == Ink::Black)
        return Ink::Black;
    return DarkBrown;
}

// A nose is a shadow down one side and under the tip, strong enough to read at true size.
constexpr QRgb NoseShade = 0xff8c4c2c;

// Figures turned far enough are drawn in profile, as some classic courts are.
bool inProfile(const Figure &f)
{
    // The comparison is strict, so a turn of 0.5 gives a front view and one of -0.8 a profile.
    // faceShape, paintHairBehind and paintHead all ask here; if one used its own limit, a front
    // face could get profile features or clipped hair.
    return qAbs(f.turn) > 0.6;
}

double faceHalfWidth(const Figure &f)
{
    return f.rank == 12 ? 4.6 : f.rank == 13 ? 5.2 : 4.8;
}

// Points of a head seen from the side, x towards where it looks.
struct Side
{
    // Centre of the face, the origin that the offsets are added to.
    QPointF c;
    // 1 for a head looking right and -1 for one looking left; it mirrors x.
    double k;
    // Only x is mirrored. With k = -1, at(3, -1) lies 3 to the left of the centre and 1 above it,
    // so one set of numbers serves both directions. Offsets added outside this call must be
    // multiplied by k by hand, as the inner ear does.
    QPointF operator()(double x, double y) const { return c + QPointF(k * x, y); }
};

// Meant for profile heads, whose turn is beyond 0.6 either way. A turn of zero would count as
// looking left.
Side sideOf(const Figure &f)
{
    return {faceCentre(f), f.turn > 0 ? 1.0 : -1.0};
}

// The front of a face seen from the side, from the brow over the nose to the lower lip.
void addBrowToLips(QPainterPath &face, const Side &at, double w)
{
    // Continues from the path's current point, so the caller must already have brought it to the
    // forehead. Both the skin and the black outline are built with this function, which makes
    // their edges coincide.
    face.lineTo(at(w + 0.1, -1.4));
    // The tip of the nose is the foremost point of the head: with w = 4.8 it lies 6.2 in front of
    // the centre.
    face.cubicTo(at(w + 0.6, 0), at(w + 1.3, 0.7), at(w + 1.4, 1.2));
    face.cubicTo(at(w + 1.1, 1.7), at(w + 0.5, 1.8), at(w + 0.3, 1.9));
    face.lineTo(at(w + 0.55, 2.9));
    // The notch between the lips. The mouth line in paintProfileHead starts at this x and almost
    // the same height, so the two have to move together.
    face.lineTo(at(w + 0.1, 3.7));
    face.lineTo(at(w + 0.45, 4.5));
}

// Carries on from the lower lip, where addBrowToLips stops, and ends under the jaw at (w - 2.6,
// 6.6). It is a step of its own because the skin needs a chin in each profile, while the outline
// leaves it out under a beard.
void addChin(QPainterPath &face, const Side &at, double w)
{
    face.cubicTo(at(w + 0.2, 5.2), at(w - 0.3, 5.3), at(w - 0.2, 5.8));
    face.cubicTo(at(w - 0.2, 6.6), at(w - 1.5, 6.8), at(w - 2.6, 6.6));
}

// The face seen from the side: brow, nose, lips and chin make the outline on the side it
// looks to.
QPainterPath profileShape(const Figure &f)
{
    const Side at = sideOf(f);
    const double w = faceHalfWidth(f);
    QPainterPath face;
    // The outline starts at the crown, runs down the front to the chin and comes back up behind
    // the jaw and skull to the same point, so it closes without closeSubpath.
    face.moveTo(at(0, -6.6));
    // Ends at (w, -2.2), the point that the black edge in paintProfileHead also passes before the
    // shared curve of brow and nose.
    face.cubicTo(at(w * 0.7, -6.6), at(w * 0.95, -4.6), at(w, -2.2));
    addBrowToLips(face, at, w);
    addChin(face, at, w);
    face.cubicTo(at(-w * 0.4, 6.2), at(-w * 0.9, 3.5), at(-w, 0));
    face.cubicTo(at(-w, -4.5), at(-w * 0.75, -6.6), at(0, -6.6));
    return face;
}

// Gives the area of skin for either view. In the front view the turn moves the chin but leaves
// crown and cheeks where they are, which tilts the jaw: at a turn of 0.5 the tip of the chin lies
// 0.45 to the right while the cheeks stay at w on both sides.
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

// Paints white, iris and pupil first and the lids last, so that the lids cover the cut edges of
// the iris. c is the middle of the eye and width its full length from corner to corner.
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
    // The iris has a radius of 0.8, but the opening reaches only about 0.7 above c and 0.5 below
    // it, so without the clip the iris would spill on to the skin. Intersecting keeps a clip that
    // is already set in force.
    p.setClipPath(eye, Qt::IntersectClip);
    // The gaze follows the turn: at a turn of 0.5 and a width of 2.5 the iris moves 0.275 to the
    // right.
    const QPointF iris = c + QPointF(f.turn * width * 0.22, 0);
    fill(p, ellipse(iris, 0.8, 0.8), f.eyes, false);
    fill(p, ellipse(iris, 0.55, 0.55), Ink::Black, false);
    // The clip has to go before the lids are drawn, since the upper lid runs 0.15 past both
    // corners of the eye.
    p.restore();
    // Upper lid, heavier than the lower
    QPainterPath lid;
    lid.moveTo(c + QPointF(-width / 2 - 0.15, 0.1));
    lid.cubicTo(c + QPointF(-width / 4, -1.05), c + QPointF(width / 4, -1.05),
        c + QPointF(width / 2 + 0.15, 0.1));
    stroke(p, lid, Ink::Black, 0.8);
    QPainterPath lower;
    lower.moveTo(c + QPointF(-width / 2 + 0.3, 0.25));
    lower.cubicTo(c + QPointF(-width / 4, 0.75), c + QPointF(width / 4, 0.75),
        c + QPointF(width / 2 - 0.1, 0.15));
    stroke(p, lower, NoseShade, 0.35);
}

// An eye seen from the side is a wedge open towards the nose, the iris at its front: a heavy
// lid and a dark iris, so that at true size it reads as an eye and not as a smudge.
void paintProfileEye(QPainter &p, const Side &at, double w, QRgb iris)
{
    // The corners are measured back from the front of the face, not from its centre, so the eye
    // keeps its distance from the nose for each face width.
    const QPointF back = at(w - 3.8, -0.5), top = at(w - 1.2, -1.45), bottom = at(w - 1.3, 0.2);
    QPainterPath eye(back);
    eye.quadTo(at(w - 2.4, -1.55), top);
    eye.quadTo(at(w - 0.9, -0.6), bottom);
    eye.quadTo(at(w - 2.5, 0.1), back);
    fill(p, eye, Ink::White, false);
    p.save();
    // Iris and pupil both reach a little past the curved front of the wedge; the clip cuts them
    // there, which gives the sideways look.
    p.setClipPath(eye, Qt::IntersectClip);
    fill(p, ellipse(at(w - 1.75, -0.6), 0.9, 0.9), iris, false);
    fill(p, ellipse(at(w - 1.55, -0.6), 0.55, 0.55), Ink::Black, false);
    p.restore();
    QPainterPath lid(back);
    lid.quadTo(at(w - 2.4, -1.65), at(w - 0.95, -1.25));
    stroke(p, lid, Ink::Black, 0.85);
    QPainterPath lower(back);
    lower.quadTo(at(w - 2.5, 0.15), bottom);
    stroke(p, lower, NoseShade, 0.4);
}

// Hair over the back of a head seen from the side, down to the nape, its front edge before the
// ear; the headdress covers its top.
void paintProfileHair(QPainter &p, const Figure &f, const Side &at, double w)
{
    // Height of the lower edge of the hair, below the centre of the face. The strands further down
    // end relative to it, so they follow a change of length.
    const double nape = f.hair == Hair::Short ? 2.8
        : f.hair == Hair::Bob                 ? 5.4
        : f.hair == Hair::Veiled              ? 2.0
                                              : 4.2;
    // For a veiled figure hairColour is the colour of the veil, which hairBehind paints, so her
    // own hair is a fixed brown here just as in paintHairFront.
    const QRgb h = f.hair == Hair::Veiled ? Ink::Brown : f.hairColour;
    // Starts at the forehead, goes over the crown and down the back about half a unit outside the
    // skull, so no skin shows behind, then returns along the front edge near the ear.
    QPainterPath hair(at(w * 0.8, -5.0));
    hair.cubicTo(at(w * 0.5, -7.6), at(-w - 0.6, -7.2), at(-w - 0.5, -1.0));
    hair.cubicTo(at(-w - 0.4, nape - 1.5), at(-w + 0.2, nape), at(-w + 0.8, nape));
    hair.lineTo(at(-w * 0.3, nape - 0.3));
    hair.cubicTo(at(-w * 0.25, 0.5), at(-w * 0.1, -2.0), at(w * 0.1, -3.6));
    hair.cubicTo(at(w * 0.35, -4.3), at(w * 0.6, -4.5), at(w * 0.8, -5.0));
    hair.closeSubpath();
    fill(p, hair, h);
    // A few strands swept back give it a direction
    const QRgb strand = h == Ink::Yellow ? Ink::Gold : h == Ink::Black ? Ink::DarkGrey : DarkBrown;
    // Each strand begins 1.6 further back and 0.3 lower than the one before. They end 1.6, 1.1 and
    // 0.6 above the nape, so for short hair, with its nape at 2.8, at 1.2, 1.7 and 2.2, still
    // inside the hair.
    for (int i = 0; i < 3; ++i) {
        QPainterPath s(at(w * 0.2 - i * 1.6, -4.6 + i * 0.3));
        s.quadTo(
            at(-w * 0.6 - i * 0.6, -3.8 + i * 0.6), at(-w * 0.5 - i * 0.7, nape - 1.6 + i * 0.5));
        stroke(p, s, strand, 0.35);
    }
}

// A beard seen from the side: from the sideburn down the jaw, clear of the mouth, to the chin.
void paintProfileBeard(QPainter &p, const Figure &f, const Side &at, double w)
{
    // Height of the beard's tip. Full and forked beards share 10.2, as a fork does not show from
    // the side. The caller keeps figures with no beard or with a moustache alone away from here.
    const double len = f.beard == Beard::Trimmed ? 7.8 : f.beard == Beard::Pointed ? 11.0 : 10.2;
    QPainterPath b(at(-w * 0.3, -1.2));
    b.cubicTo(at(-w * 0.1, 2.8), at(w - 3.2, 4.3), at(w - 1.9, 4.8));
    // The front of the beard starts at about 5, below the lower lip that ends at 4.5, and so
    // leaves the mouth free.
    b.cubicTo(at(w - 1.3, 5.2), at(w - 0.2, 4.9), at(w + 0.3, 5.3));
    b.cubicTo(at(w + 0.9, 6.8), at(w + 0.5, len - 2), at(w - 0.3, len));
    b.cubicTo(at(w - 2.5, len - 2.2), at(-w * 0.4, 6.5), at(-w * 0.6, 3.2));
    b.cubicTo(at(-w * 0.6, 1.5), at(-w * 0.5, -0.5), at(-w * 0.3, -1.2));
    b.closeSubpath();
    fill(p, b, f.hairColour);
    const QRgb strand = f.hairColour == Ink::Black ? Ink::DarkGrey : DarkBrown;
    // The strands end at len - 1.8, len - 1.4 and len - 1.0, further down towards the front. For a
    // trimmed beard that is 6.0, 6.4 and 6.8, above its tip at 7.8.
    for (int i = 0; i < 3; ++i) {
        QPainterPath s(at(-w * 0.1 + i * 1.3, 4.2 + i * 0.4));
        s.quadTo(at(w * 0.2 + i * 1.4, 6.5), at(w - 2.4 + i * 0.9, len - 1.8 + i * 0.4));
        stroke(p, s, strand, 0.35);
    }
}

// A moustache seen from the side sits between nose and lip and droops behind the corner of the
// mouth, leaving the lips free.
void paintProfileMoustache(QPainter &p, const Figure &f, const Side &at, double w)
{
    QPainterPath mo(at(w + 0.2, 2.0));
    mo.cubicTo(at(w - 0.5, 1.8), at(w - 1.9, 2.0), at(w - 2.7, 2.8));
    mo.cubicTo(at(w - 3.1, 3.4), at(w - 3.0, 4.1), at(w - 2.6, 4.3));
    mo.cubicTo(at(w - 2.4, 3.4), at(w - 1.5, 2.7), at(w + 0.1, 2.6));
    mo.closeSubpath();
    // Silver is lightened so that the moustache stands out from a silver beard below it.
    fill(p, mo, f.hairColour == Ink::Silver ? Ink::LightGrey : f.hairColour, false);
    // drawPath fills with the current brush as well as stroking, so the brush is cleared first;
    // otherwise the outline could paint over the fill just made. The pen and brush set here last
    // until paintHead restores the painter.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(Ink::Black), 0.35));
    p.drawPath(mo);
}

// A head seen from the side, drawn over the skin of its face: hair, ear and beard first, then the
// features, and last the outline of brow, nose and lips, heavier than the rest, since at true
// size that outline is what reads as a face.
void paintProfileHead(QPainter &p, const Figure &f)
{
    const Side at = sideOf(f);
    const double w = faceHalfWidth(f);
    paintProfileHair(p, f, at, w);
    // A moustache alone does not count, since the chin stays bare and still needs its outline.
    const bool bearded = f.beard != Beard::None && f.beard != Beard::Moustache;
    if (bearded)
        paintProfileBeard(p, f, at, w);
    // A bob or a veil covers the ear. Otherwise the ear is painted after hair and beard, because
    // it lies on top of both where the sideburn begins.
    if (f.hair != Hair::Bob && f.hair != Hair::Veiled) {
        const QPointF e = at(-w * 0.4, 0.3);
        QPainterPath ear;
        // A little large, and rimmed in the skin's shade rather than a dark line, so it still
        // shows against auburn or brown hair
        ear.addEllipse(e, 1.0, 1.5);
        p.setBrush(ink(Ink::Skin));
        p.setPen(QPen(ink(Ink::SkinShade), 0.3));
        p.drawPath(ear);
        // These offsets are taken from the ear, not from the centre of the face, so they bypass
        // at() and need k to be mirrored with the head.
        QPainterPath inner(e + QPointF(at.k * 0.3, -0.8));
        inner.quadTo(e + QPointF(-at.k * 0.4, 0), e + QPointF(at.k * 0.2, 0.7));
        stroke(p, inner, NoseShade, 0.35);
    }

    paintProfileEye(p, at, w, f.eyes);
    QPainterPath brow(at(w - 4.0, -2.7));
    brow.quadTo(at(w - 2.4, -4.1), at(w - 0.5, -3.1));
    stroke(p, brow, browColour(f), 0.95);
    // A small hook under the tip of the nose, drawn back into the face from the skin's edge.
    QPainterPath nostril(at(w + 0.2, 1.75));
    nostril.quadTo(at(w - 0.75, 1.75), at(w - 0.5, 0.9));
    stroke(p, nostril, NoseShade, 0.6);
    // Both lips are one wedge, its point at the corner of the mouth and its open side at the front
    // of the face. The dark line after it starts in the notch of the outline and parts the wedge
    // into upper and lower lip.
    fill(p, polygon({at(w + 0.55, 2.8), at(w - 1.9, 3.75), at(w + 0.5, 4.6)}), Ink::Lip, false);
    line(p, at(w + 0.1, 3.72), at(w - 2.0, 3.8), 0xff601010, 0.55);
    // Full beards have a moustache too, so this asks for anything but None. It follows the lips
    // because the two lie close together.
    if (f.beard != Beard::None)
        paintProfileMoustache(p, f, at, w);

    // Starts a little above the brow and joins the skin's outline at (w, -2.2). From there it uses
    // the same functions as profileShape, so the line runs exactly along the edge of the skin.
    QPainterPath edge(at(w - 0.05, -3.4));
    edge.lineTo(at(w, -2.2));
    addBrowToLips(edge, at, w);
    // Under a beard the chin line would cross the hair, so the outline stops at the lower lip.
    if (!bearded)
        addChin(edge, at, w);
    stroke(p, edge, Ink::Black, 0.7);
}

void paintFeatures(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const double t = f.turn;
    const double eyeY = c.y() - 1.0;
    const double gap = 2.2;
    // The far eye foreshortens when the head is turned
    const double nearW = 2.5, farW = 2.5 * (1 - 0.35 * qAbs(t));
    const double lx = c.x() - gap + t * 0.9, rx = c.x() + gap + t * 0.9;
    // A head turned to the right has its left eye on the far side, and the other way round.
    paintEye(p, {lx, eyeY}, t > 0 ? farW : nearW, f);
    paintEye(p, {rx, eyeY}, t < 0 ? farW : nearW, f);
    // Brows
    for (double x : {lx, rx}) {
        // High enough above the lid that at true size a line of skin parts them; the outer end
        // falls a little lower than the inner
        const double out = x < c.x() + t * 0.9 ? -1 : 1;
        QPainterPath brow;
        brow.moveTo(x + out * 1.5, eyeY - 1.7);
        brow.quadTo(QPointF(x, eyeY - 3.1), QPointF(x - out * 1.5, eyeY - 2.0));
        stroke(p, brow, browColour(f), f.rank == 12 ? 0.65 : 0.75);
    }
    // Nose: the line of one side and the nostril
    const double nx = c.x() + t * 1.6;
    QPainterPath nose;
    // The shaded side follows the direction of the turn. A head that looks straight ahead falls
    // under t >= 0 and is shaded like one turned to the right.
    nose.moveTo(nx - t * 0.3 + (t >= 0 ? -0.5 : 0.5), eyeY - 0.6);
    nose.cubicTo(QPointF(nx + (t >= 0 ? 0.3 : -0.3), eyeY + 1),
        QPointF(nx + (t >= 0 ? 1.1 : -1.1), eyeY + 2.3),
        QPointF(nx + (t >= 0 ? 0.7 : -0.7), eyeY + 3.1));
    nose.quadTo(QPointF(nx, eyeY + 3.5), QPointF(nx - (t >= 0 ? 0.9 : -0.9), eyeY + 3.0));
    stroke(p, nose, NoseShade, 0.85);
    // Lips: a darker upper lip over a fuller lower one
    const QPointF m(c.x() + t * 1.2, c.y() + 3.6);
    const double mw = f.rank == 12 ? 1.5 : 1.8;
    QPainterPath lower;
    lower.moveTo(m + QPointF(-mw, 0));
    lower.cubicTo(m + QPointF(-mw * 0.5, 1.2), m + QPointF(mw * 0.5, 1.2), m + QPointF(mw, 0));
    lower.closeSubpath();
    fill(p, lower, f.rank == 12 ? Ink::Red : Ink::Lip, false);
    // Shares both corners with the lower lip and covers its upper edge; the dip to -0.4 in the
    // middle forms the bow. The thin dark line that follows hides the seam.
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
    // The side away from the turn, the same side as the narrower eye; with no turn it is the left.
    const double side = t >= 0 ? -1 : 1;
    cheek.moveTo(c + QPointF(side * 3.0, 0.8));
    cheek.quadTo(c + QPointF(side * 3.4, 2.6), c + QPointF(side * 2.4, 3.8));
    stroke(p, cheek, Ink::SkinShade, 0.3);
}

// Hair that falls behind the face and shoulders, drawn before the face.
void hairBehind(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const QRgb h = f.hairColour;
    // Offsets are head units from the centre of the face. The shapes reach in behind the face on
    // purpose: the skin is painted later and hides the inner part, so no gap can open at the
    // cheeks.
    switch (f.hair) {
    case Hair::Curls: {
        QPainterPath mass;
        mass.addRoundedRect(QRectF(c.x() - 7.5, c.y() - 6, 15, 11.5), 4, 4);
        fill(p, mass, h);
        // k mirrors the row of curls to both sides. The curls lie 2.8 apart and are 3.4 high, so
        // they overlap into one scalloped edge.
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
            // The loop reaches from 3.1 to 7.7 out from the centre, so the face later covers its
            // inner part and the braid seems to come from behind the cheek.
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
        // In this style hairColour gives the veil its colour; the hair itself is added in brown by
        // paintHairFront or paintProfileHair.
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
        // Goes down the left side in four waves that end at -1.5, 1, 3.5 and 6. The control points
        // alternate between -8.5 and -7, which makes the waves uneven.
        for (int i = 0; i < 4; ++i)
            mass.quadTo(
                c + QPointF(-8.5 + (i % 2) * 1.5, -3 + i * 2.5), c + QPointF(-7.2, -1.5 + i * 2.5));
        mass.lineTo(c + QPointF(7.2, 8.5));
        // Counts down because the path now climbs the right side; its waves end at 3.5, 1, -1.5
        // and -4, ready for the line to the temple.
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
    // Short hair shows nothing behind a front view; paintHairFront and paintProfileHair draw all
    // of it.
    case Hair::Short:
        break;
    }
}

// Fringe and the hair over the forehead and temples, drawn over the face.
void paintHairFront(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const QRgb h = f.hairColour;
    // Used for front views only, as paintProfileHair does this work for the side view. The closed
    // shapes run over the crown slightly above the skull, whose top is at -6.6, and come back
    // along the hairline, so no skin shows above the hair.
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
        // The squared term bends the row into an arch: the middle curl sits at -5.4 and the outer
        // ones at -4.8.
        for (int i = 0; i < 5; ++i)
            fill(p, ellipse(c + QPointF(-4 + i * 2, -5.4 + 0.15 * (i - 2) * (i - 2)), 1.5, 1.3), h);
        break;
    }
    case Hair::Bob: {
        QPainterPath fringe;
        fringe.moveTo(c + QPointF(-5.4, -1));
        fringe.cubicTo(c + QPointF(-5.6, -7.5), c + QPointF(5.6, -7.5), c + QPointF(5.4, -1));
        fringe.lineTo(c + QPointF(4.5, -3.4));
        // Steps from right to left at 3.4, 1.0, -1.4 and -3.8, with heights alternating between
        // -3.6 and -3.0, which gives the fringe its jagged edge.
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
        top.lineTo(c + QPointF(4.4, -4.5));
        top.cubicTo(c + QPointF(2, -5.4), c + QPointF(-2, -5.4), c + QPointF(-4.4, -4.5));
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
        // Her own hair, parted under the veil
        QPainterPath top;
        top.moveTo(c + QPointF(-5.2, -1));
        top.cubicTo(c + QPointF(-5.4, -7.2), c + QPointF(5.4, -7.2), c + QPointF(5.2, -1));
        top.cubicTo(c + QPointF(4.2, -4.2), c + QPointF(1.5, -4.6), c + QPointF(0, -5.2));
        top.cubicTo(c + QPointF(-1.5, -4.6), c + QPointF(-4.2, -4.2), c + QPointF(-5.2, -1));
        // Fixed brown, because hairColour already went into the veil.
        fill(p, top, Ink::Brown);
        break;
    }
    }
}

// Builds the outline of the beard, fills it and adds strands, then draws the moustache on top. It
// runs after paintFeatures, so the moustache covers part of the skin above the lip.
void paintBeard(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    const double t = f.turn;
    const QRgb h = f.hairColour;
    // Must stay equal to the middle of the mouth in paintFeatures, or the beard would drift over
    // the lips when the head turns.
    const QPointF m(c.x() + t * 1.2, c.y() + 3.6);
    QPainterPath beard;
    switch (f.beard) {
    case Beard::None:
        return;
    // Leaves the path empty, which skips the fill and the strands below but still reaches the
    // moustache.
    case Beard::Moustache:
        break;
    // The beards are built alike: down one cheek to the tip, up the other, then back along an
    // inner edge. That edge passes 1.6 below the middle of the mouth (1.5 for the trimmed one),
    // clear of the lower lip, which reaches down about 0.9.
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
        // The notch between the two points, 3 above their tips.
        beard.lineTo(c + QPointF(t * 0.9, 8.5));
        beard.lineTo(c + QPointF(2.2 + t, 11.5));
        beard.cubicTo(c + QPointF(3.5, 8), c + QPointF(5.4, 5), c + QPointF(5.1, 0));
        beard.cubicTo(c + QPointF(4, 3.5), m + QPointF(2, 1.6), m + QPointF(0, 1.6));
        beard.cubicTo(m + QPointF(-2, 1.6), c + QPointF(-4, 3.5), c + QPointF(-5.1, 0));
        break;
    case Beard::Pointed:
        beard.moveTo(c + QPointF(-4.9, 0.5));
        // The tip swings out further than the chin does: at a turn of 0.4 it lies 1.0 to the side,
        // against 0.36 for the chin.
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
        // Five strands fan out from the middle. The central one runs from 5.2 to 9 and the
        // outermost from 3.6 to 7, following the beard as it narrows towards its tip.
        for (int i = -2; i <= 2; ++i) {
            QPainterPath s;
            s.moveTo(c + QPointF(i * 1.6, 5.2 - qAbs(i) * 0.8));
            s.quadTo(c + QPointF(i * 1.9, 7), c + QPointF(i * 1.4 + t, 9 - qAbs(i)));
            stroke(p, s, strand, 0.3);
        }
    }
    // Moustache over the upper lip
    QPainterPath mo;
    // A moustache worn alone is a little wider than one that joins a beard.
    const double ends = f.beard == Beard::Moustache ? 3.4 : 3.0;
    mo.moveTo(m + QPointF(0, -1.3));
    mo.cubicTo(m + QPointF(-1.4, -1.9), m + QPointF(-ends + 0.3, -1.1), m + QPointF(-ends, 0.4));
    mo.cubicTo(m + QPointF(-2, -0.4), m + QPointF(-1, -0.5), m + QPointF(0, -0.5));
    mo.cubicTo(m + QPointF(1, -0.5), m + QPointF(2, -0.4), m + QPointF(ends, 0.4));
    mo.cubicTo(m + QPointF(ends - 0.3, -1.1), m + QPointF(1.4, -1.9), m + QPointF(0, -1.3));
    fill(p, mo, h == Ink::Silver ? Ink::LightGrey : h, false);
    // Without this, drawPath could fill the moustache again with a brush left over from earlier
    // drawing.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(Ink::Black), 0.3));
    p.drawPath(mo);
}

// A disc of colour with a white glint up and to the left. The glint scales with r: for r = 0.95 it
// sits 0.33 off the centre in both directions and has a radius of 0.285.
void jewel(QPainter &p, QPointF c, double r, QRgb colour)
{
    fill(p, ellipse(c, r, r), colour);
    fill(p, ellipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3), Ink::White, false);
}

// Band of a crown from x0 to x1 at the brow, with its jewels.
void crownBand(QPainter &p, QPointF c, double halfWidth, double top, double bottom)
{
    // top and bottom are offsets from the centre of the face and negative here, since y grows
    // downwards. The band narrows by 0.3 on both sides towards the brow.
    const QPainterPath band = polygon({c + QPointF(-halfWidth, top), c + QPointF(halfWidth, top),
        c + QPointF(halfWidth - 0.3, bottom), c + QPointF(-halfWidth + 0.3, bottom)});
    fill(p, band, Ink::Gold);
    const double y = (top + bottom) / 2;
    jewel(p, c + QPointF(0, y), 0.95, Ink::Red);
    // The side jewels keep their place in proportion to the band: with a half width of 7.2 they
    // sit 3.96 from the middle.
    jewel(p, c + QPointF(-halfWidth * 0.55, y), 0.7, Ink::Blue);
    jewel(p, c + QPointF(halfWidth * 0.55, y), 0.7, Ink::Blue);
}

// Shapes are given in head units before paintHead squashes them, so a height read here is not the
// one on the card. Within most styles the cloth or crown comes first and the band or brim later,
// to cover the lower edges.
void paintHeaddress(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f) + QPointF(0, 0);
    const QRgb cloth = f.headdressColour;
    switch (f.headdress) {
    case Headdress::FleuronCrown: {
        // The cloth goes under the crown, so that just the part rising between the points remains
        // in sight.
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
        // The points are 11.5 and 12.5 high and the pearls sit 0.7 above them, at 12.2 and 13.2.
        // Comparing doubles with == works because x holds the very literals it is compared with.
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
        // A wide black stroke under a narrower yellow one gives a hoop with an outline: 1.9
        // against 1.1 leaves 0.4 of black on both sides. The upright bar is made the same way.
        stroke(p, arch, Ink::Black, 1.9);
        stroke(p, arch, Ink::Yellow, 1.1);
        line(p, c + QPointF(0, -8), c + QPointF(0, -12.6), Ink::Black, 1.9);
        line(p, c + QPointF(0, -8), c + QPointF(0, -12.6), Ink::Yellow, 1.1);
        // Orb and cross on the arch
        fill(p, ellipse(c + QPointF(0, -13.8), 1.3, 1.3), Ink::Yellow);
        // Both bars of the cross are drawn in black before either is drawn in yellow. Finishing
        // one bar at a time would let the black of the second cut through the yellow of the first.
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
        // Three trefoils, each of three overlapping discs around t with a short stem that joins
        // them to the base.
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
        // Four hanging curves link five points, from -8.2 to 8.2 in steps of 4.1. The pearls below
        // use the same start and step, so both have to change together.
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
        // As with the fleuron crown, the inner points are taller, so their pearls sit at -11.3
        // instead of -10.1.
        for (double x : {-5.6, -1.8, 1.8, 5.6})
            fill(p, ellipse(c + QPointF(x, x == -1.8 || x == 1.8 ? -11.3 : -10.1), 0.6, 0.6),
                Ink::White);
        crownBand(p, c, 5.6, -7.3, -5.4);
        break;
    }
    case Headdress::VeilCrown: {
        // A veil falls behind her from under a crown of lilies
        QPainterPath crown;
        // The case draws the crown alone. The veil comes from hairBehind and appears when the
        // figure's hair is Veiled.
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
        // The points stand 2.3 apart, at -4.6, -2.3, 0, 2.3 and 4.6, and the middle one is 1
        // taller. The loop for the tips repeats this spacing and the extra height; there the
        // headdress colour tints the pearls.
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
        // The jewels follow the curve of the tiara: the middle one, larger and blue, sits at -8.5
        // and the outermost red ones at -7.4.
        for (int i = -2; i <= 2; ++i)
            jewel(p, c + QPointF(i * 1.9, -7.4 - (2 - qAbs(i)) * 0.55), i ? 0.45 : 0.8,
                i ? Ink::Red : Ink::Blue);
        break;
    }
    case Headdress::FeatherCap: {
        // Flat cap worn at an angle, a long plume sweeping back
        QPainterPath plume;
        // side mirrors the plume: with side 1 its tip lies at x = -13.5, with -1 at 13.5. The
        // jewel goes to the opposite side, while cap and brim keep one shape. The plume comes
        // first so that the cap hides its root.
        plume.moveTo(c + QPointF(-f.side * 1, -9.5));
        plume.cubicTo(c + QPointF(-f.side * 4, -17), c + QPointF(-f.side * 10, -16.5),
            c + QPointF(-f.side * 13.5, -11));
        plume.cubicTo(c + QPointF(-f.side * 10, -11.2), c + QPointF(-f.side * 6.5, -9.5),
            c + QPointF(-f.side * 4.5, -6));
        plume.closeSubpath();
        fill(p, plume, Ink::Red);
        QPainterPath rib;
        rib.moveTo(c + QPointF(-f.side * 2.2, -9.2));
        rib.quadTo(c + QPointF(-f.side * 7, -14.5), c + QPointF(-f.side * 12.8, -11.3));
        stroke(p, rib, Ink::Yellow, 0.5);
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
        // Three folds that spread towards the top: their feet are 4 apart and their upper ends
        // 4.5.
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
        // The corner radius of 1.7 is half the height, so the roll has fully round ends. It covers
        // the lower edge of the crown and the feet of its two folds, and must therefore follow
        // them.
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
    // Moves the centre to the origin, scales and moves it back; the painter applies the last of
    // these to a point first. The centre stays put and a point 5 below it lands 5 * HeadScale
    // below. The change adds to the painter's transform, so callers wrap it in save and restore.
    const QPointF c = faceCentre(f);
    p.translate(c);
    p.scale(HeadScale, HeadScale);
    p.translate(-c);
}

} // namespace

// Has to run before paintHead, whose skin covers the inner part of this hair. Both use the same
// scaling about the same centre, so the two layers fit together.
void paintHairBehind(QPainter &p, const Figure &f)
{
    p.save();
    scaleHead(p, f);
    // Seen from the side, hair falls only behind the head, never before the face.
    if (inProfile(f)) {
        const QPointF c = faceCentre(f);
        // Set after scaleHead, so the numbers are head units. The window reaches 30 behind the
        // centre, well past the widest shape at 11.5, and 1 unit in front of it, so that the cut
        // edge lies under the face. A head turned right keeps its left side and the reverse.
        p.setClipRect(f.turn > 0 ? QRectF(c.x() - 30, c.y() - 30, 30 + 1, 60)
                                 : QRectF(c.x() - 1, c.y() - 30, 30 + 1, 60),
            Qt::IntersectClip);
    }
    hairBehind(p, f);
    p.restore();
}

// Paints from back to front: neck, skin, features with hair and beard, then the headdress, which
// hides the top of the hair. The transform is private to this call thanks to save and restore.
void paintHead(QPainter &p, const Figure &f)
{
    const QPointF c = faceCentre(f);
    p.save();
    scaleHead(p, f);
    // The neck starts at 4, above the chin, and the face painted next covers that overlap, so the
    // two meet without a gap.
    fill(p,
        polygon({c + QPointF(-2.4, 4), c + QPointF(2.4, 4), c + QPointF(2.9, 8.3),
            c + QPointF(-2.9, 8.3)}),
        Ink::Skin);
    fill(p, faceShape(f), Ink::Skin);
    // Both branches draw on the skin just filled, and faceShape has made the same choice of view.
    // paintProfileHead adds its own hair and beard, so the front versions must not run as well.
    if (inProfile(f)) {
        paintProfileHead(p, f);
    } else {
        paintFeatures(p, f);
        paintHairFront(p, f);
        paintBeard(p, f);
    }
    // Headdresses sit a little lower than drawn, so the tallest crown stays inside the frame.
    p.translate(c + QPointF(0, -5));
    p.scale(1, 0.8);
    p.translate(-c - QPointF(0, -5));
    paintHeaddress(p, f);
    p.restore();
}
