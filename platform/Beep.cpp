// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Beep.h"

#include <QApplication>

// Sends a beep to the installed handler or, while that is empty, to Qt's own bell, which takes no
// type.
static BeepHandler &beepHandler()
{
    static BeepHandler handler;
    return handler;
}

void MessageBeep(unsigned type)
{
    if (beepHandler())
        beepHandler()(type);
    else
        QApplication::beep();
}

void SetBeepHandler(BeepHandler handler)
{
    beepHandler() = std::move(handler);
}
