// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TBitmap.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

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

QImage TBitmap::load(const QString &name, QSize designed)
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
    // A picture of another size would be drawn stretched, or as a dot: as broken as one that
    // cannot be read.
    if (image.isNull() || (designed.isValid() && image.size() != designed))
        throw EResDamaged(name);
    return image.convertToFormat(QImage::Format_RGB32);
}

const QList<qreal> &TBitmap::Scales()
{
    // The shares of a logical pixel desktops offer most, up to 3
    static const QList<qreal> scales {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
    return scales;
}

qreal TBitmap::ScaleFor(qreal devicePixelRatio)
{
    for (qreal scale : Scales()) {
        // A ratio computed from a dpi (144 / 96) may come out a hair off the scale it means.
        if (scale >= devicePixelRatio - 1e-6)
            return scale;
    }
    return Scales().last();
}

QString TBitmap::ScaledName(const QString &name, qreal scale)
{
    return scale == 1.0 ? name : QString::number(scale) + QLatin1String("x/") + name;
}

void TBitmap::LoadFromResourceName(
    const QString &name, qreal devicePixelRatio, const DesignedSize &designed)
{
    const auto sizeAt = [&designed](qreal scale) {
        return designed ? designed(scale) : QSize();
    };
    const qreal scale = ScaleFor(devicePixelRatio);
    if (scale > 1.0) {
        try {
            QImage sharp = load(ScaledName(name, scale), sizeAt(scale));
            if (!sharp.isNull()) {
                sharp.setDevicePixelRatio(scale);
                m_image = std::move(sharp);
                return;
            }
        } catch (const EResDamaged &) {
            // The single picture still shows the card, only less sharply.
        }
    }
    QImage image = load(name, sizeAt(1.0));
    if (image.isNull())
        throw EResNotFound(name);
    m_image = std::move(image);
}

void TBitmap::Draw(QPainter &painter, QImage picture, QSize deviceSize)
{
    QImage pixels = std::move(picture);
    if (pixels.size() != deviceSize) {
        // A whole multiple keeps every pixel a crisp block; anything else must blend, or
        // outlines step and borders come out uneven.
        const bool multiple = deviceSize.width() % pixels.width() == 0
            && deviceSize.height() % pixels.height() == 0
            && deviceSize.width() / pixels.width() == deviceSize.height() / pixels.height();
        pixels = pixels.scaled(deviceSize, Qt::IgnoreAspectRatio,
            multiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    pixels.setDevicePixelRatio(1.0);
    // Drawn in device pixels from the whole pixel nearest the painter's origin, so that no
    // transform resamples the picture again.
    const QTransform device = painter.deviceTransform();
    const QPointF origin = device.map(QPointF(0, 0));
    const QTransform shift = QTransform::fromTranslate(qRound(origin.x()), qRound(origin.y()));
    painter.save();
    painter.setWorldTransform(shift * device.inverted() * painter.worldTransform());
    painter.drawImage(0, 0, pixels);
    painter.restore();
}

void TBitmap::SetResourceFilter(ResourceFilter filter)
{
    resourceFilter() = std::move(filter);
}

void TBitmap::SetResourceData(ResourceData data)
{
    resourceData() = std::move(data);
}
