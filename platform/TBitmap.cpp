// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TBitmap.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

static TBitmap::ResourceFilter &resourceFilter()
{
    static TBitmap::ResourceFilter filter;
    return filter;
}

static TBitmap::ResourceData &resourceData()
{
    static TBitmap::ResourceData data;
    return data;
}

QImage TBitmap::load(const QString &name)
{
    if (name.isEmpty() || (resourceFilter() && !resourceFilter()(name)))
        return {};
    const QString path = QStringLiteral(":/bitmaps/") + name;
    QBuffer replaced;
    QImageReader reader;
    if (const auto data = resourceData() ? resourceData()(name) : std::nullopt) {
        replaced.setData(*data);
        reader.setDevice(&replaced);
    } else if (QFile::exists(path)) {
        reader.setFileName(path);
    } else {
        return {};
    }
    // The set holds only BMPs: naming the format spares probing every image plugin, and one
    // conversion to the screen's format spares the painter a slow path for palette images.
    reader.setFormat("bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        throw EResDamaged(name);
    return image.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::LoadFromResourceName(const QString &name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        try {
            QImage sharp = load(name + QStringLiteral("@2x"));
            if (!sharp.isNull()) {
                sharp.setDevicePixelRatio(2.0);
                m_image = std::move(sharp);
                return;
            }
        } catch (const EResDamaged &) {
            // The single picture still shows the card, only less sharply.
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

void TBitmap::SetResourceData(ResourceData data)
{
    resourceData() = std::move(data);
}
