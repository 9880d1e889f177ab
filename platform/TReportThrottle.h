// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>

// Which failures the error report shows: each distinct one once per run, recognised by its
// message. A broken picture fails again at every repaint of its card, and a box each time would
// bury the game under boxes that say nothing new.
class TReportThrottle
{
public:
    // Whether the failure is new, and so to be shown; from now on it counts as shown.
    bool Admit(const QString &message);
    // Forgets every failure shown, as at start-up.
    void Reset();

private:
    QSet<QString> m_shown;
};
