// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TErrorReport.h"

#include "platform/TMessageBox.h"
#include "platform/TReportThrottle.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>

static TReportThrottle &throttle()
{
    static TReportThrottle shown;
    return shown;
}

namespace {

// The reports waiting for a box. One box is up at a time: reports that come together, or
// while a box is up, are shown together in the next.
struct Waiting
{
    QStringList messages;
    bool queued = false;
    bool showing = false;
};

Waiting &waiting()
{
    static Waiting reports;
    return reports;
}

void showWaiting()
{
    Waiting &w = waiting();
    w.queued = false;
    if (w.showing)
        return;
    w.showing = true;
    const auto done = qScopeGuard([&w] { w.showing = false; });
    while (!w.messages.isEmpty()) {
        const QString text = w.messages.join(QLatin1Char('\n'));
        w.messages.clear();
        TMessageBox::Show(
            nullptr, QCoreApplication::applicationName(), text, QMessageBox::Critical);
    }
}

} // namespace

void TErrorReport::Report(const QString &message)
{
    if (!qApp || !throttle().Admit(message))
        return;
    Waiting &w = waiting();
    w.messages << message;
    if (w.queued || w.showing)
        return;
    w.queued = true;
    // Queued, so the box never opens from inside a paint or a half-finished handler.
    QMetaObject::invokeMethod(qApp, &showWaiting, Qt::QueuedConnection);
}

void TErrorReport::ForgetReported()
{
    throttle().Reset();
}
