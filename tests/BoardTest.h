// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardProbe.h"
#include "TestSupport.h"

#include <QObject>
#include <QPoint>
#include <memory>

class TCard;
class TForm1;

// Where a gesture's moves and release go: to the widget under the pointer, or all to the pressed
// heart, as a real pointer's implicit grab sends them.
enum Route { UnderPointer, Grab };

// A QtTest class whose every test function gets a fresh puzzle window, shown, with the system
// seams faked, and drags hearts as a player does.
class BoardTest : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    // Gestures on the window that holds the heart; points are that window's.
    // Presses at `from` (a point on the heart), moves via the midpoint to `to`, releases.
    static void dragHeart(TCard *heart, QPoint from, QPoint to, Route route);
    static void moveTo(TCard *heart, QPoint p, Route route);
    static void releaseAt(TCard *heart, QPoint p, Route route);
    // Drops heart h, held where it shows, on spade s's strip; checks that it rests there unless
    // that finishes the game. The route alternates with h + s, so a test's drops go both ways.
    static void place(TForm1 &form, int h, int s, bool finishes = false);
    void place(int h, int s, bool finishes = false) { place(*m_form, h, s, finishes); }

    std::unique_ptr<FakeSystem> m_system;
    std::unique_ptr<TForm1> m_form;
};
