// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include <QImage>
#include <QPalette>

#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Sleep.h"
#include "platform/TErrorReport.h"
#include "platform/TMessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

FakeSystem::FakeSystem()
{
    TErrorReport::ForgetReported();
    SetBeepHandler([this](unsigned) { ++beeps; });
    SetSleepHandler([this](unsigned ms) {
        sleptMs += ms;
        advance(ms / 1000.0);
    });
    SetClock([this] { return nowDays; });
    TMessageBox::SetHandler([this](const QString &caption, const QString &text) {
        captions << caption;
        messages << text;
    });
}

// The handlers hold `this`, so they must be cleared before the object dies. Clearing is global:
// two instances must not overlap, or the first to go disarms the other.
FakeSystem::~FakeSystem()
{
    SetBeepHandler({});
    SetSleepHandler({});
    SetClock({});
    TMessageBox::SetHandler({});
    TErrorReport::ForgetReported();
}

void FakeSystem::advance(double seconds)
{
    // The clock counts in days: a faked sleep of 1500 ms arrives here as 1.5 seconds and adds 1.5
    // / SecsPerDay.
    nowDays += seconds / SecsPerDay;
}

void paintWindowInCornerColour(QWidget &window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, picture(QStringLiteral("S1")).pixel(0, 0));
    window.setPalette(palette);
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *modal)> answer, int intervalMs)
    : m_answer(std::move(answer))
{
    // The timer also fires inside a modal window's nested event loop. `answer` is called again at
    // each tick until the window closes, so it must bear repeats.
    connect(&m_poll, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            m_answer(modal);
    });
    m_poll.start(intervalMs);
}

PaintCounter::PaintCounter(QObject *watched)
{
    watched->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    paints += event->type() == QEvent::Paint;
    // False passes the event on, so the widget still paints; the count is taken before it does.
    return false;
}

QImage picture(const QString &name)
{
    QImage image
        = QImage(QStringLiteral(":/bitmaps/") + name).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage pixels(const QPixmap &pixmap)
{
    // RGB32 has no alpha, so only colour counts in a comparison.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage drawn(QWidget *widget)
{
    return pixels(widget->grab());
}

bool noOverrideCursor()
{
    return QGuiApplication::overrideCursor() == nullptr;
}
