// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TErrorReport.h"

#include "platform/TMessageBox.h"
#include "platform/TReportThrottle.h"

#include <QCoreApplication>

static TReportThrottle &throttle()
{
    static TReportThrottle shown;
    return shown;
}

void TErrorReport::Report(const QString &message)
{
    if (!qApp || !throttle().Admit(message))
        return;
    // Queued, so the box never opens from inside a paint or a half-finished handler.
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            TMessageBox::Show(
                nullptr, QCoreApplication::applicationName(), message, QMessageBox::Critical);
        },
        Qt::QueuedConnection);
}

void TErrorReport::ForgetReported()
{
    throttle().Reset();
}
