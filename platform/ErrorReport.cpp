// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ErrorReport.h"

#include "platform/MessageBox.h"
#include "platform/TApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>

namespace {

// Remembers which failures are on screen and which were just dismissed.
class ReportState : public QObject
{
public:
    QSet<QString> shown;
    QSet<QString> dismissed;
    // Boxes on screen now. The clicks and keys that answer a box are no new action of the
    // player's: counting them would let two failures bring each other's box back without end.
    int boxesOpen = 0;

    void watchForInput(bool on)
    {
        if (on == m_watching)
            return;
        m_watching = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        if (boxesOpen == 0 && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
            dismissed.clear();
            watchForInput(false);
        }
        return false;
    }

private:
    bool m_watching = false;
};

ReportState &state()
{
    static auto *s = new ReportState;
    return *s;
}

} // namespace

void ErrorReport::Report(const QString &message)
{
    auto &s = state();
    if (!qApp || s.shown.contains(message) || s.dismissed.contains(message))
        return;
    s.shown.insert(message);
    // Queued, so the box never opens from inside a paint or a half-finished handler.
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            auto &s = state();
            ++s.boxesOpen;
            TMessageBox::Show(nullptr, TApplication::Title(), message, QMessageBox::Critical);
            --s.boxesOpen;
            s.shown.remove(message);
            s.dismissed.insert(message);
            s.watchForInput(true);
        },
        Qt::QueuedConnection);
}
