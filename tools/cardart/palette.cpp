// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "palette.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

int distance(QRgb a, QRgb b)
{
    // Weighted so that the green channel, which the eye sees best, counts most.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

struct Tone
{
    QRgb rgb;
    qint64 count;
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

constexpr int channelWeight[3] = {3, 4, 2};

// Tones [begin, end) of one box of the median cut.
struct Box
{
    int begin;
    int end;
    qint64 pixels = 0;
    int widestChannel = 0;
    qint64 spread = 0; // weighted extent along that channel, times the pixels it holds
};

Box measure(const std::vector<Tone> &tones, int begin, int end)
{
    Box box {begin, end};
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (int i = begin; i < end; ++i) {
        box.pixels += tones[i].count;
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], channel(tones[i].rgb, ch));
            hi[ch] = std::max(hi[ch], channel(tones[i].rgb, ch));
        }
    }
    qint64 widest = -1;
    for (int ch = 0; ch < 3; ++ch) {
        const qint64 extent = qint64(hi[ch] - lo[ch]) * channelWeight[ch];
        if (extent > widest) {
            widest = extent;
            box.widestChannel = ch;
        }
    }
    // Rare edge tones still deserve entries of their own, so spread counts more than weight.
    box.spread
        = end - begin > 1 ? widest * widest * (1 + qint64(std::sqrt(double(box.pixels)))) : 0;
    return box;
}

QRgb average(const std::vector<Tone> &tones, const Box &box)
{
    qint64 sum[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += channel(tones[i].rgb, ch) * tones[i].count;
    }
    auto mean = [&](int ch) {
        return int((sum[ch] + box.pixels / 2) / box.pixels);
    };
    return qRgb(mean(0), mean(1), mean(2));
}

// Splits the tones into at most `entries` boxes and returns one colour for each.
QList<QRgb> medianCut(std::vector<Tone> tones, int entries)
{
    QList<QRgb> out;
    if (tones.empty() || entries <= 0)
        return out;
    if (int(tones.size()) <= entries) {
        for (const Tone &t : tones)
            out.append(t.rgb);
        return out;
    }
    std::vector<Box> boxes {measure(tones, 0, int(tones.size()))};
    while (int(boxes.size()) < entries) {
        // The first of the boxes with the largest spread, so ties always go the same way
        auto it = std::max_element(boxes.begin(), boxes.end(),
            [](const Box &a, const Box &b) { return a.spread < b.spread; });
        if (it->spread == 0)
            break;
        const Box box = *it;
        const int ch = box.widestChannel;
        std::sort(
            tones.begin() + box.begin, tones.begin() + box.end, [ch](const Tone &a, const Tone &b) {
                const int ca = channel(a.rgb, ch), cb = channel(b.rgb, ch);
                return ca != cb ? ca < cb : a.rgb < b.rgb;
            });
        qint64 seen = 0;
        int cut = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            seen += tones[i].count;
            cut = i + 1;
            if (2 * seen >= box.pixels)
                break;
        }
        *it = measure(tones, box.begin, cut);
        boxes.push_back(measure(tones, cut, box.end));
    }
    std::sort(
        boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.begin < b.begin; });
    for (const Box &box : boxes)
        out.append(average(tones, box));
    return out;
}

} // namespace

QList<QRgb> paletteFor(const QImage &rgb)
{
    const QImage src = rgb.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(src.width()) * src.height());
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            pixels.push_back(in[x] | 0xff000000);
    }
    std::sort(pixels.begin(), pixels.end());
    std::vector<Tone> tones;
    for (QRgb c : pixels) {
        if (tones.empty() || tones.back().rgb != c)
            tones.push_back({c, 0});
        ++tones.back().count;
    }

    // Flat areas keep their exact colour: every tone that covers a patch of its own is pinned.
    std::vector<Tone> byCount = tones;
    std::stable_sort(byCount.begin(), byCount.end(),
        [](const Tone &a, const Tone &b) { return a.count > b.count; });
    const qint64 patch = qMax<qint64>(6, qint64(pixels.size()) / 1200);
    QList<QRgb> palette;
    std::vector<Tone> rest;
    for (const Tone &t : byCount) {
        if (palette.size() < 96 && t.count >= patch)
            palette.append(t.rgb);
        else
            rest.push_back(t);
    }
    std::sort(rest.begin(), rest.end(), [](const Tone &a, const Tone &b) { return a.rgb < b.rgb; });
    palette += medianCut(rest, 256 - int(palette.size()));
    while (palette.size() < 256)
        palette.append(palette.isEmpty() ? Ink::White : palette.first());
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
                // The first of equally near entries wins, whatever order the cache fills in.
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
