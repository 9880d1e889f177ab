// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Court figures: the double-headed pattern, each half a person from the waist up. Each of the
// twelve has its own Figure (figures.cpp), so no two share a drawing. Coordinates are card
// pixels from the centre of the card, the upper half above y = 0; the lower half is the same
// drawing turned through 180 degrees. The painter carries the picture's scale, so every length
// here is in card pixels, whatever the scale.

#include "art.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <optional>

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
// Which arm comes across the robe, as on printed courts: the other hand's (to rest on the breast,
// hold the orb or the girdle...) or the held hand's, bringing the attribute across the chest.
// The arm that does not cross stays at its own side.
enum class Crossing { Other, Held };
enum class Pattern { Florets, Chevrons, Lattice, Stripes, Scales, Dots, Ermine, Bands };
enum class Collar { Ermine, Ruff, Lace, Square, Points, Bands };

// A piece of cloth: its ground colour and the motif woven over it.
struct Cloth
{
    QRgb colour;
    Pattern pattern;
    QRgb figure;
};

struct Figure
{
    Suit suit;
    int rank;
    // Pose
    double turn; // -1 looks to the viewer's left, 1 to the right
    int side; // the side of the hand that holds the attribute
    Crossing crossing = {};
    double lean = {}; // degrees the attribute leans out from upright, away from the body's middle
    // Body
    Cloth robe;
    Cloth panel; // the front of the gown or doublet
    QRgb sleeve;
    QRgb trim;
    Collar collar;
    // Worn from the shoulder of the held hand across to the other hip
    std::optional<Cloth> sash = {};
    // Held attribute
    Held held;
    OtherHand other;
    // Head and headdress
    Hair hair;
    QRgb hairColour;
    QRgb eyes;
    Beard beard;
    Headdress headdress;
    QRgb headdressColour; // cap of a crown, cloth of a hat or veil
};

const Figure &figureFor(Suit suit, int rank);

inline constexpr double Outline = 0.45;
inline constexpr double HeadY = -23.6;
// The head is drawn a little larger than the body units, as card figures are.
inline constexpr double HeadScale = 1.16;

inline QColor ink(QRgb c)
{
    return QColor(c);
}

inline void fill(QPainter &p, const QPainterPath &path, QRgb colour, bool outline = true)
{
    p.setBrush(ink(colour));
    p.setPen(outline ? QPen(ink(Ink::Black), Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
    p.drawPath(path);
}

inline void stroke(QPainter &p, const QPainterPath &path, QRgb colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

inline void line(QPainter &p, QPointF a, QPointF b, QRgb colour, double width)
{
    QPainterPath path(a);
    path.lineTo(b);
    stroke(p, path, colour, width);
}

inline QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

inline QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

// Body (courtbody.cpp): robe, collar, arms and hands.
QPointF heldHand(const Figure &f);
// Moves the painter to the held hand, its grip running up the y axis from the origin.
void toHeldHand(QPainter &p, const Figure &f);
void paintBody(QPainter &p, const Figure &f);
void paintArms(QPainter &p, const Figure &f);
void paintHands(QPainter &p, const Figure &f);

// Held attribute (courtheld.cpp), everything but the hand round it.
void paintHeld(QPainter &p, const Figure &f);

// Head and headdress (courthead.cpp), in head units: scaled about the centre of the face.
void paintHairBehind(QPainter &p, const Figure &f);
void paintHead(QPainter &p, const Figure &f);
