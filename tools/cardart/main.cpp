// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// cardart: draws every card picture and the application icon.
//
//   cardart [--scale S] [--images DIR] [--icons DIR] [--sheet FILE.png]
//
// Without --scale, --images writes the 1x pictures and their "@2x" twins; with it, the pictures
// drawn at S times their designed size (any real S), under the 1x names.
//
// Output is fully determined by this code (no fonts, no dithering), so reruns are
// byte-identical and a diff of the committed pictures always means a drawing change.

#include "art.h"
#include "palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

struct Picture
{
    QString name;
    QList<QImage> rgb; // one for each scale drawn
    bool small = false;
};

const char suitLetters[] = {'S', 'D', 'C', 'H'};

QList<Picture> drawAll(const QList<double> &scales)
{
    QList<Picture> all;
    for (int s = 0; s < 4; ++s) {
        for (int rank = 1; rank <= 13; ++rank) {
            Picture pic;
            pic.name = QLatin1Char(suitLetters[s]) + QString::number(rank);
            for (double scale : scales)
                pic.rgb.append(drawFace(Suit(s), rank, scale));
            all.append(pic);
        }
    }
    for (const QString &name : backNames()) {
        Picture pic;
        pic.name = name;
        pic.small = usesSmallPalette(name);
        for (double scale : scales)
            pic.rgb.append(drawBack(name, scale));
        all.append(pic);
    }
    return all;
}

QImage indexed(const Picture &pic, int k)
{
    const QImage &rgb = pic.rgb[k];
    return quantize(rgb, pic.small ? smallPalette() : paletteFor(rgb));
}

bool save(const QImage &img, const QString &path)
{
    if (!img.save(path, "BMP")) {
        std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Everything at true size, the way the game stacks and fans cards, and a few enlarged.
QImage contactSheet(const QList<Picture> &all)
{
    const int gap = 6;
    const int w = 13 * (CardWidth + gap) + gap;
    const int zoom = 3;
    const int h = 5 * (CardHeight + gap) + gap + 12 * 20 + CardHeight + gap * 2 + CardHeight * zoom
        + gap + 2 * CardHeight * 2 + gap * 3;
    QImage sheet(qMax(w, 7 * (CardWidth * zoom + gap)), h, QImage::Format_RGB32);
    sheet.fill(Ink::Window);
    QPainter p(&sheet);
    auto quantised = [&](int i, int k) {
        return indexed(all[i], k);
    };
    for (int i = 0; i < all.size(); ++i)
        p.drawImage(gap + (i % 13) * (CardWidth + gap), gap + (i / 13) * (CardHeight + gap),
            quantised(i, 0));
    int y = gap + 5 * (CardHeight + gap);
    // A column of spades 20 px apart with a fan of hearts beside it
    for (int r = 13; r >= 1; --r)
        p.drawImage(gap, y + (13 - r) * 20, quantised(r - 1, 0));
    for (int r = 13; r >= 1; --r)
        p.drawImage(gap + CardWidth + 20 + (13 - r) * 50, y, quantised(39 + r - 1, 0));
    for (int r = 13; r >= 1; --r)
        p.drawImage(gap + CardWidth + 20 + (13 - r) * 50, y + CardHeight + 20 + (13 - r) * 12,
            quantised(13 + r - 1, 0));
    y += 12 * 20 + CardHeight + gap * 2;
    const int zoomed[] = {39, 46, 9, 51, 11, 23, 52};
    for (int i = 0; i < 7; ++i) {
        const QImage img = quantised(zoomed[i], 0);
        p.drawImage(
            QRect(gap + i * (CardWidth * zoom + gap), y, CardWidth * zoom, CardHeight * zoom), img);
    }
    y += CardHeight * zoom + gap;
    const int doubled[] = {39, 9, 51, 50, 49, 12, 25, 38, 52, 53, 56, 60, 61, 62};
    for (int i = 0; i < 14; ++i) {
        const int row = i / 7, col = i % 7;
        p.drawImage(gap + col * (CardWidth * 2 + gap), y + row * (CardHeight * 2 + gap),
            quantised(doubled[i], 1));
    }
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString imagesDir, iconsDir, sheetPath;
    double scale = 0; // none given
    const QStringList args = app.arguments();
    bool usable = args.size() % 2 == 1;
    for (int i = 1; usable && i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--scale")) {
            scale = args[i + 1].toDouble(&usable);
            // A card must stay at least a pixel wide, and a typo must not fill the disk.
            usable = usable && scale >= 1.0 / CardWidth && scale <= 16;
        } else if (args[i] == QLatin1String("--images"))
            imagesDir = args[i + 1];
        else if (args[i] == QLatin1String("--icons"))
            iconsDir = args[i + 1];
        else if (args[i] == QLatin1String("--sheet"))
            sheetPath = args[i + 1];
        else
            usable = false;
    }
    const bool scaled = scale > 0;
    if (!usable || (imagesDir.isEmpty() && iconsDir.isEmpty() && sheetPath.isEmpty())
        || (scaled && !sheetPath.isEmpty())) {
        std::fprintf(stderr,
            "usage: cardart [--images DIR] [--icons DIR] [--sheet FILE.png]\n"
            "       cardart --scale S --images DIR\n");
        return 2;
    }

    bool ok = true;
    if (!imagesDir.isEmpty() || !sheetPath.isEmpty()) {
        const QList<Picture> all = drawAll(scaled ? QList<double> {scale} : QList<double> {1, 2});
        if (!imagesDir.isEmpty()) {
            QDir().mkpath(imagesDir);
            const QString dir = imagesDir + QLatin1Char('/');
            for (const Picture &pic : all) {
                ok &= save(indexed(pic, 0), dir + pic.name + QLatin1String(".bmp"));
                if (!scaled)
                    ok &= save(indexed(pic, 1), dir + pic.name + QLatin1String("@2x.bmp"));
            }
        }
        if (!sheetPath.isEmpty() && !contactSheet(all).save(sheetPath, "PNG")) {
            std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(sheetPath));
            ok = false;
        }
    }
    if (!iconsDir.isEmpty()) {
        QDir().mkpath(iconsDir);
        for (int size : {16, 22, 32, 48, 64, 128, 256}) {
            const QString path = iconsDir + QStringLiteral("/kelmora-%1.png").arg(size);
            if (!drawIcon(size).save(path, "PNG")) {
                std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
