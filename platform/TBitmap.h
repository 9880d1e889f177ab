// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QPainter;

// A picture loaded from the program's built-in named bitmaps.
class TBitmap
{
public:
    // The scales the set holds each picture at, ascending: at 1 under its name, at the others
    // in a folder for each scale, "2x/NAME", "1.5x/NAME" and so on.
    static const QList<qreal> &Scales();
    // The scale whose pictures suit a device pixel ratio: the nearest at or above it, the
    // largest above them all.
    static qreal ScaleFor(qreal devicePixelRatio);
    static QString ScaledName(const QString &name, qreal scale);

    // The size in pixels a picture is designed at, for a scale.
    using DesignedSize = std::function<QSize(qreal scale)>;

    // Raises EResNotFound when the set has no picture of that name, and EResDamaged when it has
    // one that cannot be read, or (given its designed size) one of another size. Above a device
    // pixel ratio of 1 the picture for ScaleFor() is taken where the set has a sound one, else
    // the single one; Image() then carries the scale it was drawn for as its device pixel ratio.
    void LoadFromResourceName(
        const QString &name, qreal devicePixelRatio = 1.0, const DesignedSize &designed = {});

    const QImage &Image() const { return m_image; }
    // The picture, handed over (the bitmap is empty after): held once only, it converts and
    // draws without a copy.
    QImage TakeImage() { return std::move(m_image); }

    // Draws a picture with its top-left corner at the whole device pixel nearest the painter's
    // origin, covering exactly deviceSize device pixels: pixel for pixel when it has that size,
    // each pixel repeated at a whole multiple of it, else smoothly resampled. A picture handed
    // over unshared is drawn without a copy.
    static void Draw(QPainter &painter, QImage picture, QSize deviceSize);

    // Test seam: a filter that returns false for a name makes that picture missing.
    using ResourceFilter = std::function<bool(const QString &name)>;
    static void SetResourceFilter(ResourceFilter filter);
    // Test seam: the bytes returned for a name stand in for that picture's stored ones.
    using ResourceData = std::function<std::optional<QByteArray>(const QString &name)>;
    static void SetResourceData(ResourceData data);

private:
    // Null when the set has no picture of that name.
    static QImage load(const QString &name, QSize designed);

    QImage m_image;
};
