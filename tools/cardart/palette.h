// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QList>

// The flat colours the pictures are drawn in.
namespace Ink {
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Window = 0xfff0f0f0;
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb Border = 0xff303030;
inline constexpr QRgb Red = 0xffcc0a14;
inline constexpr QRgb DarkRed = 0xff8a0010;
inline constexpr QRgb Blue = 0xff1e46b4;
inline constexpr QRgb Navy = 0xff0c2064;
inline constexpr QRgb LightBlue = 0xff8cb4f0;
inline constexpr QRgb Yellow = 0xfffac81e;
inline constexpr QRgb Gold = 0xffd29600;
inline constexpr QRgb Skin = 0xfffcdcbe;
inline constexpr QRgb SkinShade = 0xffe6aa8c;
inline constexpr QRgb Brown = 0xff784014;
inline constexpr QRgb Green = 0xff1e8232;
inline constexpr QRgb DarkGreen = 0xff0a5020;
inline constexpr QRgb LightGreen = 0xff78be3c;
inline constexpr QRgb Sky = 0xff78bef0;
inline constexpr QRgb Sea = 0xff146ebe;
inline constexpr QRgb Sand = 0xfff0d28c;
inline constexpr QRgb Orange = 0xfffa8214;
inline constexpr QRgb Pink = 0xfff08ca0;
inline constexpr QRgb Teal = 0xff00787e;
inline constexpr QRgb Grey = 0xff808080;
inline constexpr QRgb LightGrey = 0xffc0c0c0;
inline constexpr QRgb DarkGrey = 0xff505050;
inline constexpr QRgb Steel = 0xffa0aab4;
inline constexpr QRgb Cream = 0xfffaf0d2;
inline constexpr QRgb Purple = 0xff643296;
inline constexpr QRgb Auburn = 0xffa0461e;
inline constexpr QRgb Silver = 0xffdcdcdc;
inline constexpr QRgb Ivory = 0xfffff8e6;
inline constexpr QRgb Lip = 0xffc03040;
} // namespace Ink

// A 256-entry palette drawn up for one picture: its flat colours exactly, then the in-between
// tones of its antialiased edges, found by a median cut. Deterministic for a given picture.
QList<QRgb> paletteFor(const QImage &rgb);
// The 16 colours of the 4-bit picture; drawing for it sticks to these.
const QList<QRgb> &smallPalette();

// Nearest-colour mapping into a palette, no dithering: stable and clean on flat areas.
QImage quantize(const QImage &rgb, const QList<QRgb> &palette);
