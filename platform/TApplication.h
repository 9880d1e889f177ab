// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// The application object: it names the program and makes its forms known to assistive
// technology, and its notify() is the last line of defence that turns an exception escaping an
// event handler into an error report instead of a crash.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    // The executable's file name up to its first dot, every letter after the first in lower case.
    static QString Title();

    bool notify(QObject *receiver, QEvent *event) override;
};
