// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sleep.h"

#include "platform/TStayResponsive.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

static SleepHandler &sleepHandler()
{
    static SleepHandler handler;
    return handler;
}

// Waits as long as a blocking sleep would, handling events as they come.
static void runEventsFor(unsigned milliseconds)
{
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    while (!deadline.hasExpired()) {
        if (!wake.isActive())
            wake.start(int(std::max<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Sleep(unsigned milliseconds)
{
    const bool responsive = TStayResponsive::Active();
    if (sleepHandler()) {
        // The handler's sleep takes no time; what a real wait would have handled still runs.
        if (responsive)
            QCoreApplication::processEvents();
        sleepHandler()(milliseconds);
    } else if (responsive) {
        runEventsFor(milliseconds);
    } else {
        QThread::msleep(milliseconds);
    }
}

void SetSleepHandler(SleepHandler handler)
{
    sleepHandler() = std::move(handler);
}
