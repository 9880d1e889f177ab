// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardTest.h"

#include "cards/UCardComponentV2.h"
#include "platform/TDragManager.h"
#include "puzzle/U_Kelmora.h"

#include <QGuiApplication>
#include <QtTest>

// Gives each test its own puzzle window and plays drags on it with simulated mouse events. The
// faked system is installed before the window is made. A drag is one press, two moves and a
// release, with points kept in window coordinates until they are mapped into the receiving widget.
void BoardTest::init()
{
    m_system = std::make_unique<FakeSystem>();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void BoardTest::cleanup()
{
    // A failed case must not leave a drag or a cursor behind for the next one.
    TDragManager::Instance().CancelDrag();
    while (!noOverrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // The window goes while the fakes still stand, so a beep or message box on its way out would
    // meet them.
    m_form.reset();
    m_system.reset();
}

void BoardTest::moveTo(TCard *heart, QPoint p, Route route)
{
    QWidget *window = heart->window();
    // Under Grab the mapped point may lie outside the heart, even at negative coordinates.
    QWidget *w = route == Grab ? heart : topAt(window, p);
    QTest::mouseMove(w, w->mapFrom(window, p));
}

void BoardTest::releaseAt(TCard *heart, QPoint p, Route route)
{
    QWidget *window = heart->window();
    QWidget *w = route == Grab ? heart : topAt(window, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFrom(window, p));
}

void BoardTest::dragHeart(TCard *heart, QPoint from, QPoint to, Route route)
{
    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(heart->window(), from));
    moveTo(heart, (from + to) / 2, route);
    moveTo(heart, to, route);
    releaseAt(heart, to, route);
}

void BoardTest::place(TForm1 &form, int h, int s, bool finishes)
{
    TCard *heart = form.HeartCards[h];
    const QPoint from = visiblePoint(&form, heart);
    const QPoint to = spadeStrip(form, s);
    QVERIFY(from.x() >= 0);
    QCOMPARE(topAt(&form, to), form.SpadeCards[s]);
    // Heart 3 on spade 1 makes 4 and goes by UnderPointer; heart 2 on spade 7 makes 9 and goes by
    // Grab.
    dragHeart(heart, from, to, (h + s) % 2 ? Grab : UnderPointer);
    if (!finishes)
        QCOMPARE(form.PairedHeart[s], h);
}
