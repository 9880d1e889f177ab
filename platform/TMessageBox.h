// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// A modal message box with one OK button. Tests answer it through a handler instead of a window.
class TMessageBox
{
public:
    // Without a parent the box belongs over whatever window of the program is on top.
    static void Show(QWidget *parent, const QString &caption, const QString &text,
        QMessageBox::Icon icon = QMessageBox::NoIcon);

    // How long boxes have been up in all, in days of the program's clock: whoever times what
    // a box interrupted leaves that time out.
    static double TimeShown();

    using Handler = std::function<void(const QString &caption, const QString &text)>;
    // An empty handler restores the real message box.
    static void SetHandler(Handler handler);
};
