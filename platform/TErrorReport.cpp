// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TErrorReport.h"

#include "platform/TApplication.h"
#include "platform/TMessageBox.h"

#include <QCoreApplication>
#include <QSet>

static QSet<QString> &reported()
{
    static QSet<QString> messages;
    return messages;
}

void TErrorReport::Report(const QString &message)
{
    if (!qApp || reported().contains(message))
        return;
    reported().insert(message);
    // Queued, so the box never opens from inside a paint or a half-finished handler.
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            TMessageBox::Show(nullptr, TApplication::Title(), message, QMessageBox::Critical);
        },
        Qt::QueuedConnection);
}

void TErrorReport::ForgetReported()
{
    reported().clear();
}
