// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shapes.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

// All drawing is done in 1x card units; a picture for scale 2 just paints on a canvas twice
// as large with the painter scaled, so every detail is drawn, not enlarged.
QImage newCanvas(int scale);
QPainter *beginCard(QImage &canvas, int scale);

void paintCardGround(QPainter &p);
// Settles every pixel at the rounded corners to be either outside (the corner colour, which the
// game leaves out) or the border's, once the whole card is drawn.
void trimCorners(QImage &card);
void paintSuit(QPainter &p, Suit suit, QPointF centre, double size, bool upsideDown, QRgb colour);
QRgb suitColour(Suit suit);

QImage drawFace(Suit suit, int rank, int scale);
void paintCourt(QPainter &p, Suit suit, int rank);

QStringList backNames();
QImage drawBack(const QString &name, int scale);
bool usesSmallPalette(const QString &name);

QImage drawIcon(int size);
