// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sleep.h"

#include <QThread>

// One handler, created on first use and shared by the whole program, decides each wait: Sleep
// blocks the thread only when SleepHandled finds no handler set.
static SleepHandler &sleepHandler()
{
    static SleepHandler handler;
    return handler;
}

void Sleep(unsigned milliseconds)
{
    if (!SleepHandled(milliseconds))
        QThread::msleep(milliseconds);
}

void SetSleepHandler(SleepHandler handler)
{
    sleepHandler() = std::move(handler);
}

bool SleepHandled(unsigned milliseconds)
{
    if (!sleepHandler())
        return false;
    sleepHandler()(milliseconds);
    return true;
}
