// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "palette.h"

#include <QHash>

#include <cstring>

namespace {

QRgb mix(QRgb a, QRgb b, double t)
{
    auto ch = [t](int x, int y) {
        return qBound(0, qRound(x + (y - x) * t), 255);
    };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

int distance(QRgb a, QRgb b)
{
    // Weighted so that the green channel, which the eye sees best, counts most.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

void addUnique(QList<QRgb> &list, QRgb c, int minDistance)
{
    if (list.size() >= 256)
        return;
    for (QRgb e : list) {
        if (distance(e, c) < minDistance)
            return;
    }
    list.append(c);
}

const QList<QRgb> keys = {
    Ink::White,
    Ink::Window,
    Ink::Black,
    Ink::Border,
    Ink::Red,
    Ink::DarkRed,
    Ink::Blue,
    Ink::Navy,
    Ink::LightBlue,
    Ink::Yellow,
    Ink::Gold,
    Ink::Skin,
    Ink::SkinShade,
    Ink::Brown,
    Ink::Green,
    Ink::DarkGreen,
    Ink::LightGreen,
    Ink::Sky,
    Ink::Sea,
    Ink::Sand,
    Ink::Orange,
    Ink::Pink,
    Ink::Teal,
    Ink::Grey,
    Ink::LightGrey,
    Ink::DarkGrey,
    Ink::Steel,
    Ink::Cream,
    Ink::Purple,
};

QList<QRgb> buildMain()
{
    QList<QRgb> p;
    for (QRgb k : keys)
        p.append(k);
    // Edges against the white card ground are by far the most common, then against black ink.
    const QList<QRgb> inks = {Ink::Black, Ink::Red, Ink::Border, Ink::Blue};
    for (QRgb k : inks) {
        for (int i = 1; i < 10; ++i)
            addUnique(p, mix(Ink::White, k, i / 10.0), 20);
    }
    for (int i = 0; i < 32; ++i)
        addUnique(p, mix(Ink::Black, Ink::White, i / 31.0), 20);
    for (QRgb k : keys) {
        for (int i = 1; i < 5; ++i)
            addUnique(p, mix(Ink::White, k, i / 5.0), 60);
    }
    for (QRgb k : keys) {
        for (int i = 1; i < 3; ++i)
            addUnique(p, mix(k, Ink::Black, i / 3.0), 60);
    }
    // Whatever room is left goes to a coarse colour cube, for edges between two colours.
    for (int minD : {1200, 600, 300, 100, 0}) {
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b)
                    addUnique(p, qRgb(r * 51, g * 51, b * 51), minD);
            }
        }
    }
    while (p.size() < 256)
        p.append(Ink::White);
    return p;
}

} // namespace

const QList<QRgb> &mainPalette()
{
    static const QList<QRgb> palette = buildMain();
    return palette;
}

const QList<QRgb> &smallPalette()
{
    static const QList<QRgb> palette = {
        Ink::White,
        Ink::Window,
        Ink::Black,
        Ink::Border,
        Ink::Sea,
        Ink::Navy,
        Ink::Sky,
        Ink::Orange,
        Ink::Yellow,
        Ink::Red,
        Ink::Green,
        Ink::DarkGreen,
        Ink::Sand,
        Ink::Grey,
        Ink::LightGrey,
        Ink::Teal,
    };
    return palette;
}

QImage quantize(const QImage &rgb, const QList<QRgb> &palette)
{
    const QImage src = rgb.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    QHash<QRgb, uchar> cache;
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *line = out.scanLine(y);
        // Row padding goes into the file as is; clear it so reruns are byte-identical.
        std::memset(line, 0, out.bytesPerLine());
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x] | 0xff000000;
            auto it = cache.constFind(c);
            if (it == cache.constEnd()) {
                int best = 0;
                int bestD = distance(c, palette[0]);
                for (int i = 1; i < palette.size() && bestD > 0; ++i) {
                    const int d = distance(c, palette[i]);
                    if (d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
                it = cache.insert(c, uchar(best));
            }
            line[x] = *it;
        }
    }
    return out;
}
