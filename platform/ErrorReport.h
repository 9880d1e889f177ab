// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <exception>

// The application's default error report: a failure that escapes one of our handlers is shown
// in a modal message box once that handler has returned, and the program goes on running.
// A failure that repeats while its box is up, or in the repaints that dismissing the box causes,
// is not reported again until the player acts (a click or a key that does not answer a box).
class ErrorReport
{
public:
    static void Report(const QString &message);

    // Runs f at the edge of one of our handlers, so that no exception unwinds through Qt.
    template<typename F> static void Guard(F &&f) noexcept
    {
        try {
            f();
        } catch (const std::exception &e) {
            Report(QString::fromUtf8(e.what()));
        } catch (...) {
            Report(QStringLiteral("Unknown exception"));
        }
    }
};
