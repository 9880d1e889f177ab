// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include <QImage>
#include <QPalette>

#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Sleep.h"
#include "platform/TErrorReport.h"
#include "platform/TMessageBox.h"

FakeSystem::FakeSystem()
{
    TErrorReport::ForgetReported();
    SetBeepHandler([this](unsigned) { ++beeps; });
    SetSleepHandler([this](unsigned ms) {
        sleptMs += ms;
        advance(ms / 1000.0);
    });
    SetClock([this] { return nowDays; });
    TMessageBox::SetHandler([this](const QString &caption, const QString &text) {
        captions << caption;
        messages << text;
    });
}

FakeSystem::~FakeSystem()
{
    SetBeepHandler({});
    SetSleepHandler({});
    SetClock({});
    TMessageBox::SetHandler({});
    TErrorReport::ForgetReported();
}

void FakeSystem::advance(double seconds)
{
    nowDays += seconds / SecsPerDay;
}

void paintWindowInCornerColour(QWidget &window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QImage(QStringLiteral(":/bitmaps/S1")).pixel(0, 0));
    window.setPalette(palette);
}
