// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shapes.h"

#include "cards/TCardSize.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

inline constexpr int CardWidth = TCardSize::Width;
inline constexpr int CardHeight = TCardSize::Height;

// All drawing is done in 1x card units; a picture for any scale paints on a canvas of the card's
// whole-pixel size at that scale with the painter scaled to fill it, so every detail is drawn,
// not enlarged.
QImage newCanvas(double scale);
QPainter *beginCard(QImage &canvas);

void paintCardGround(QPainter &p);
// Settles every pixel at the rounded corners to be either outside (the corner colour, which the
// game leaves out) or the border's, once the whole card is drawn.
void trimCorners(QImage &card);
void paintSuit(QPainter &p, Suit suit, QPointF centre, double size, bool upsideDown, QRgb colour);
QRgb suitColour(Suit suit);

QImage drawFace(Suit suit, int rank, double scale);
void paintCourt(QPainter &p, Suit suit, int rank);

QStringList backNames();
QImage drawBack(const QString &name, double scale);
bool usesSmallPalette(const QString &name);

QImage drawIcon(int size);
