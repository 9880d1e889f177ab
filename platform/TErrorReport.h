// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

// The application's default error report: a failure that escapes one of our handlers is shown
// in a modal message box once that handler has returned, over whatever window is on top, and
// the program goes on running. Each distinct failure is shown once per run: a broken picture
// fails again at every repaint, and a box each time would bury the game.
class TErrorReport
{
public:
    static void Report(const QString &message);
    // Test seam: forgets the failures shown so far, as if the program had just started.
    static void ForgetReported();

    // Runs f at the edge of one of our handlers, so that no exception unwinds through Qt.
    template<typename F> static void Guard(F &&f) noexcept
    {
        try {
            f();
        } catch (const std::exception &e) {
            Report(QString::fromUtf8(e.what()));
        } catch (...) {
            //: An error report for a failure that carries no text of its own.
            Report(QCoreApplication::translate("Exception", "Unknown exception"));
        }
    }
};
