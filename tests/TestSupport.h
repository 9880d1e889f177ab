// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TApplication.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// Runs a QtTest class inside the program's own application object.
#define KELMORA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Replaces the system seams for as long as it lives: beeps are counted, sleeps are instant and
// advance a fake clock instead, and message boxes are answered at once and recorded. Failures
// reported before it count as never shown.
class FakeSystem
{
public:
    FakeSystem();
    ~FakeSystem();
    FakeSystem(const FakeSystem &) = delete;
    FakeSystem &operator=(const FakeSystem &) = delete;

    void advance(double seconds);

    int beeps = 0;
    double nowDays = 46000.0;
    unsigned sleptMs = 0;
    QStringList captions;
    QStringList messages;
};

// Cards leave out the pixels outside their rounded corners, which every picture draws in one
// colour: on a window of that colour a card shows exactly as its picture.
void paintWindowInCornerColour(QWidget &window);
