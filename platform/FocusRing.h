// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QPainter;
class QPainterPath;
class QPalette;

// Strokes a band of the given width along the inside of shape's edge, leaving what lies outside
// the shape untouched.
void PaintBand(QPainter &painter, const QPainterPath &shape, const QColor &colour, double width);

// The keyboard focus ring along the inside of shape: 3 pixels of the highlight colour with a
// rim of its text colour inside, clear on a white card face, the grey window and the pips alike.
void PaintFocusRing(QPainter &painter, const QPainterPath &shape, const QPalette &palette);
