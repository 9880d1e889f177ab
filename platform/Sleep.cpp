// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sleep.h"

#include <QThread>

namespace Platform {

static SleepHandler &sleepHandler()
{
    static SleepHandler handler;
    return handler;
}

void Sleep(unsigned milliseconds)
{
    if (sleepHandler())
        sleepHandler()(milliseconds);
    else
        QThread::msleep(milliseconds);
}

void SetSleepHandler(SleepHandler handler)
{
    sleepHandler() = std::move(handler);
}

} // namespace Platform
