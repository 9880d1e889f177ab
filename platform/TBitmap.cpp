// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TBitmap.h"

#include "platform/Exceptions.h"

#include <QImageReader>

static TBitmap::ResourceFilter &resourceFilter()
{
    static TBitmap::ResourceFilter filter;
    return filter;
}

QImage TBitmap::load(const QString &name)
{
    if (name.isEmpty() || (resourceFilter() && !resourceFilter()(name)))
        return {};
    // The set holds only BMPs: naming the format spares probing every image plugin, and one
    // conversion to the screen's format spares the painter a slow path for palette images.
    QImageReader reader(QStringLiteral(":/bitmaps/") + name, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

void TBitmap::LoadFromResourceName(const QString &name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QImage sharp = load(name + QStringLiteral("@2x"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            m_image = std::move(sharp);
            return;
        }
    }
    QImage image = load(name);
    if (image.isNull())
        throw EResNotFound(name);
    m_image = std::move(image);
}

void TBitmap::SetResourceFilter(ResourceFilter filter)
{
    resourceFilter() = std::move(filter);
}
