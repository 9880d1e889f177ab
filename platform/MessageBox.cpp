// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MessageBox.h"

// Hands a message to the installed handler or, while that is empty, shows a modal box and returns
// once it is closed.
static TMessageBox::Handler &messageHandler()
{
    static TMessageBox::Handler handler;
    return handler;
}

void TMessageBox::Show(
    QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon)
{
    if (messageHandler()) {
        // The handler learns neither the parent nor the icon.
        messageHandler()(caption, text);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

void TMessageBox::SetHandler(Handler handler)
{
    messageHandler() = std::move(handler);
}
