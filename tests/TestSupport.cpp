// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "platform/Sleep.h"

FakeSystem::FakeSystem()
{
    ErrorReport::ForgetReported();
    Platform::SetBeepHandler([this](unsigned) { ++beeps; });
    Platform::SetSleepHandler([this](unsigned ms) {
        sleptMs += ms;
        advance(ms / 1000.0);
    });
    Platform::SetClock([this] { return nowDays; });
    TMessageBox::SetHandler([this](const QString &caption, const QString &text) {
        captions << caption;
        messages << text;
    });
}

FakeSystem::~FakeSystem()
{
    Platform::SetBeepHandler({});
    Platform::SetSleepHandler({});
    Platform::SetClock({});
    TMessageBox::SetHandler({});
    ErrorReport::ForgetReported();
}

void FakeSystem::advance(double seconds)
{
    nowDays += seconds / Platform::SecsPerDay;
}
