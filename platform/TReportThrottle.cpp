// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TReportThrottle.h"

// Remembers admitted messages by exact text until Reset(), so one that differs by a single
// character is admitted as new.
bool TReportThrottle::Admit(const QString &message)
{
    if (m_shown.contains(message))
        return false;
    m_shown.insert(message);
    return true;
}

void TReportThrottle::Reset()
{
    m_shown.clear();
}
