// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TAnnouncer.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The message's text for assistive technology only: in its one pixel a label would draw a dot of
// the text's first letter.
class UnseenLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override { }
};

} // namespace

static QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TAnnouncer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

TAnnouncer::TAnnouncer(QWidget *parent)
    : QWidget(parent)
    , m_label(new UnseenLabel(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Nothing to see or to click: one transparent pixel in the corner.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    m_label->setGeometry(0, 0, 1, 1);
    hide();
}

QString TAnnouncer::Text() const
{
    return m_label->text();
}

void TAnnouncer::Announce(const QString &text)
{
    m_label->setText(text);
    hide();
    show();
}
