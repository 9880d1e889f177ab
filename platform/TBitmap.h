// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <functional>

// A picture loaded from the program's built-in named bitmaps.
class TBitmap
{
public:
    // Raises EResNotFound when the set has no picture of that name. Above a device pixel ratio
    // of 1 the double-resolution picture "NAME@2x" is taken where the set has one.
    void LoadFromResourceName(const QString &name, qreal devicePixelRatio = 1.0);

    const QImage &Image() const { return m_image; }

    // Test seam: a filter that returns false for a name makes that picture missing.
    using ResourceFilter = std::function<bool(const QString &name)>;
    static void SetResourceFilter(ResourceFilter filter);

private:
    static QImage load(const QString &name);

    QImage m_image;
};
