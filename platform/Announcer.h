// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Says a short text through the screen reader, wherever the focus is: a notification that
// shows itself with the text as its name, which Orca reads out as it shows. Qt 6.4 has no
// announcement event, and a name or description change reaches the screen reader without
// its text (Qt sends the object in its place), so Orca says nothing of it.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *window);

    void Announce(const QString &text);
};
