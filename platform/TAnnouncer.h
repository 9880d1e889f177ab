// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

// A short message for assistive technology, as a screen reader's notification: an invisible
// child that shows itself anew with each message. Qt before 6.8 has no announcement event, and a
// screen reader reads a notification that appears. The text is a label inside it: Orca 43 speaks
// a notification's own name, but puts only the labels it holds on the braille display. Inside a
// status bar Orca says the text alone, without the word "notification" before it.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    // parent: preferably the window's status bar.
    explicit TAnnouncer(QWidget *parent);

    void Announce(const QString &text);
    QString Text() const;

private:
    QLabel *m_label;
};
