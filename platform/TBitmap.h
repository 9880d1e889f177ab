// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

// A picture loaded from the program's built-in named bitmaps.
class TBitmap
{
public:
    // Raises EResNotFound when the set has no picture of that name, and EResDamaged when it has
    // one that cannot be read. Above a device pixel ratio of 1 the double-resolution picture
    // "NAME@2x" is taken where the set has a readable one.
    void LoadFromResourceName(const QString &name, qreal devicePixelRatio = 1.0);

    const QImage &Image() const { return m_image; }

    // Test seam: a filter that returns false for a name makes that picture missing.
    using ResourceFilter = std::function<bool(const QString &name)>;
    static void SetResourceFilter(ResourceFilter filter);
    // Test seam: the bytes returned for a name stand in for that picture's stored ones.
    using ResourceData = std::function<std::optional<QByteArray>(const QString &name)>;
    static void SetResourceData(ResourceData data);

private:
    // Null when the set has no picture of that name.
    static QImage load(const QString &name);

    QImage m_image;
};
