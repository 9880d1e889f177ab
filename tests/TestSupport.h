// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TApplication.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>

class QPixmap;
class QWidget;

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

// Answers modal windows from inside their own event loops, as a player would: while it lives,
// every few milliseconds it hands the active modal window, when one is up and shown, to `answer`.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(QWidget *modal)> answer, int intervalMs = 5);
    void stop() { m_poll.stop(); }

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_poll;
};

// Counts the paints a widget receives, failed ones included.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject *watched);
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override;
};

// A card picture from the resources and what a widget draws, both as plain RGB pixels at ratio 1
// (Qt reads the "@2x" in a name as a ratio), so that they compare.
QImage picture(const QString &name);
QImage pixels(const QPixmap &pixmap);
QImage drawn(QWidget *widget);

// No drag left its cursor behind.
bool noOverrideCursor();
