#include "platform/TBitmap.h"

#include "platform/Exceptions.h"

static TBitmap::ResourceFilter &resourceFilter()
{
    static TBitmap::ResourceFilter filter;
    return filter;
}

QImage TBitmap::load(const QString &name)
{
    if (name.isEmpty() || (resourceFilter() && !resourceFilter()(name)))
        return {};
    return QImage(QStringLiteral(":/bitmaps/") + name);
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
