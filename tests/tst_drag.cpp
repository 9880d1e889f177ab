// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drags hearts as a player does: real mouse events through the event loop, sent either to the
// widget under the pointer or, as a real pointer's implicit grab does, to the pressed heart.

#include "BoardTest.h"

#include "cards/UCardComponentV2.h"
#include "platform/TApplication.h"
#include "platform/TDragManager.h"
#include "puzzle/U_Kelmora.h"

#include <QPushButton>
#include <QStatusBar>
#include <QWindow>
#include <QtTest>

namespace {

// How drop() works out the release point. AtPoint takes the row's point column through
// fromEdges(), while the others are computed from the live widgets, so those rows leave the point
// empty.
enum Where { OnSpadeStrip, AtPoint, OnHintButton, OnStatusBar, Outside, WherePressed };
// What drop() expects of the dragged heart. LooseAtPointer puts its top left corner exactly on the
// release point, LooseMovedIn puts it at the row's lands column instead, and RestsOnSpade pairs it
// with the row's spade.
enum Outcome { Unchanged, LooseAtPointer, RestsOnSpade, LooseMovedIn };

// Negative coordinates count back from the window's right edge and from the status bar's top.
QPoint fromEdges(const TForm1 &form, QPoint p)
{
    // Each axis is judged alone, so {700, -96} is x 700 as it stands and y 96 above the status
    // bar's top. {-1, -1} is the last pixel column and the row just above the status bar.
    return {
        p.x() < 0 ? form.width() + p.x() : p.x(), p.y() < 0 ? form.StatusBar1->y() + p.y() : p.y()};
}

Qt::CursorShape overrideShape()
{
    // With no override set this answers ArrowCursor, so an arrow here can't be told from none at
    // all. Tests that need the override gone ask noOverrideCursor() instead.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

// Each gesture is a press on a heart, moves, and a release, after which the board is compared with
// a snapshot taken before it. The drag manager and the override cursor belong to the whole
// application, not to the window, so a drag left running would reach into the next test; that is
// why nearly every test ends by checking both.
class TestDrag : public BoardTest
{
    Q_OBJECT

private slots:
    void drop_data();
    void drop();
    void shrinkingMovesNothing_data();
    void shrinkingMovesNothing();
    void shortWindowKeepsADropInReach_data();
    void shortWindowKeepsADropInReach();
    void escapeCancels();
    void otherButtonsStartNothing_data();
    void otherButtonsStartNothing();
    void dragEndsCleanly_data();
    void dragEndsCleanly();
    void windowDestroyedDuringDrag();
    void completion_data();
    void completion();
    void pointerShapes_data();
    void pointerShapes();
    void doubleClickSecondPressDrags();
    void dragLeavesAndReenters();
    void badInput();
};

// The expected outcome rests on one rule: a heart stays on a free spade only if the two values add
// up to a square. 8 on spade 1 makes 9 and rests there; 7 on spade 1 makes 8, so the heart stays
// where it was and the system beeps once.
void TestDrag::drop_data()
{
    QTest::addColumn<QList<QPoint>>("setup"); // (heart, spade) drops made first
    QTest::addColumn<int>("heart");
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("spade");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("route");
    // Written like point, with negative values counted from the edges, and read only for
    // LooseMovedIn.
    QTest::addColumn<QPoint>("lands"); // where a heart moved in to fit comes to lie

    const QList<QPoint> none;
    const QList<QPoint> eightOnOne {{8, 1}};
    // Adds a row once for each route, so both ways of delivering the mouse events must give the
    // same board. The route becomes part of the row's name, which keeps the names distinct.
    const auto row = [](const char *name, const QList<QPoint> &setup, int heart, Where where,
                         int spade, QPoint point, Outcome outcome, int beeps, QPoint lands = {}) {
        for (Route route : {UnderPointer, Grab}) {
            if (route == UnderPointer && (where == Outside || where == WherePressed))
                continue; // only the pressed heart sees these
            QTest::addRow("%s, %s", name, route == Grab ? "to pressed heart" : "to widget under")
                << setup << heart << int(where) << spade << point << int(outcome) << beeps
                << int(route) << lands;
        }
    };
    row("8 on spade 1", none, 8, OnSpadeStrip, 1, {}, RestsOnSpade, 0);
    row("7 on spade 1 is no square", none, 7, OnSpadeStrip, 1, {}, Unchanged, 1);
    row("2 on spade 2", none, 2, OnSpadeStrip, 2, {}, RestsOnSpade, 0);
    row("7 on spade 7 is no square", none, 7, OnSpadeStrip, 7, {}, Unchanged, 1);
    // 3 and 1 make 4, a square, so it is only the heart already on spade 1 that refuses this drop.
    row("3 on spade 1 taken by 8", eightOnOne, 3, OnSpadeStrip, 1, {}, Unchanged, 1);
    // The spade counts as taken even by the heart being dragged: 8 and 1 make 9, yet the drop is
    // refused with a beep and the pair stays.
    row("8 on its own spade", eightOnOne, 8, OnSpadeStrip, 1, {}, Unchanged, 1);
    // 1 fits both spades, as 1 + 3 = 4 and 1 + 8 = 9. The move must also free spade 3.
    row("1 from spade 3 to spade 8", {{1, 3}}, 1, OnSpadeStrip, 8, {}, RestsOnSpade, 0);
    row("8 from spade 1 to background", eightOnOne, 8, AtPoint, 0, {700, 300}, LooseAtPointer, 0);
    // Heart 8 rests at 10,30, so 40,80 falls on it and not on the spade's strip. A drop on another
    // heart counts as one on the background, even above a spade.
    row("2 onto 8 resting on spade 1", eightOnOne, 2, AtPoint, 0, {40, 80}, LooseAtPointer, 0);
    row("5 onto heart 1 in the fan", none, 5, AtPoint, 0, {20, 360}, LooseAtPointer, 0);
    // A loose heart lies whole inside the window, above the status bar, within the player's reach.
    row("8 from spade 1 reaching under the status bar", eightOnOne, 8, AtPoint, 0, {700, 400},
        LooseMovedIn, 0, {700, -96});
    row("13 into the bottom-right corner", none, 13, AtPoint, 0, {-1, -1}, LooseMovedIn, 0,
        {-71, -96});
    row("5 to the right edge", none, 5, AtPoint, 0, {-20, 100}, LooseMovedIn, 0, {-71, 100});
    row("2 just above the status bar", eightOnOne, 2, AtPoint, 0, {150, -1}, LooseMovedIn, 0,
        {150, -96});
    // 71 by 96 is the room a card takes, so this is the last position that needs no moving. The
    // next row goes one pixel further on both axes and must come back to this same place.
    row("6 filling the corner exactly", none, 6, AtPoint, 0, {-71, -96}, LooseAtPointer, 0);
    row("6 a pixel past the corner", none, 6, AtPoint, 0, {-70, -95}, LooseMovedIn, 0, {-71, -96});
    // Only y is too far here: x stays 670, which shows that the two axes are moved in separately.
    row("13 onto itself low down", none, 13, AtPoint, 0, {670, 415}, LooseMovedIn, 0, {670, -96});
    // Even without a move this is a full drop: the heart leaves spade 1 and its top left corner
    // jumps to the pressed point.
    row("8 pressed and released in place", eightOnOne, 8, WherePressed, 0, {}, LooseAtPointer, 0);
    row("13 pressed and released in place", none, 13, WherePressed, 0, {}, LooseAtPointer, 0);
    // The button, the status bar and the outside of the window take no drop at all, so the heart
    // goes back silently. The beep is kept for a spade that refuses a heart.
    row("8 on the Hint button", eightOnOne, 8, OnHintButton, 0, {}, Unchanged, 0);
    row("5 on the Hint button", none, 5, OnHintButton, 0, {}, Unchanged, 0);
    row("8 on the status bar", eightOnOne, 8, OnStatusBar, 0, {}, Unchanged, 0);
    row("8 outside the window", eightOnOne, 8, Outside, 0, {}, Unchanged, 0);
    row("6 outside the window", none, 6, Outside, 0, {}, Unchanged, 0);
}

// Predicts the whole board, not just the dragged heart: the snapshot taken before the drag is
// altered as the outcome demands, then compared field by field with one taken after. Any side
// effect on another card therefore fails the row.
void TestDrag::drop()
{
    QFETCH(QList<QPoint>, setup);
    QFETCH(int, heart);
    QFETCH(int, where);
    QFETCH(int, spade);
    QFETCH(QPoint, point);
    QFETCH(int, outcome);
    QFETCH(int, beeps);
    QFETCH(int, route);
    QFETCH(QPoint, lands);

    TForm1 &form = *m_form;
    for (QPoint pair : setup) {
        place(pair.x(), pair.y());
        // A failed check inside place() returns only from place(), so the failure has to be looked
        // for here to stop the test.
        if (QTest::currentTestFailed())
            return;
    }
    // The setup drops must have been accepted silently, or the count compared after the drag would
    // include their beeps.
    QCOMPARE(m_system->beeps, 0);

    TCard *card = form.HeartCards[heart];
    const QPoint from = visiblePoint(&form, card);
    QVERIFY(from.x() >= 0);
    QPoint to = fromEdges(form, point);
    switch (where) {
    case OnSpadeStrip:
        to = spadeStrip(form, spade);
        // Makes sure the point really hits the spade. Were another card on top there, the drop
        // would go to that card and the row would test something else.
        QCOMPARE(topAt(&form, to), form.SpadeCards[spade]);
        break;
    case OnHintButton:
        to = form.HintBtn->geometry().center();
        QCOMPARE(topAt(&form, to), form.HintBtn);
        break;
    case OnStatusBar:
        to = form.StatusBar1->geometry().center();
        QCOMPARE(topAt(&form, to), form.StatusBar1);
        break;
    case Outside:
        to = QPoint(form.width() + 40, 200);
        break;
    case WherePressed:
        to = from;
        break;
    }

    // Taken after the setup drops, so their pairs belong to the state that an Unchanged row must
    // keep.
    const Board before = snapshot(form);
    dragHeart(card, from, to, Route(route));

    QVERIFY(!TDragManager::Instance().Dragging());
    QVERIFY(noOverrideCursor());
    QCOMPARE(m_system->beeps, beeps);
    QVERIFY(m_system->messages.isEmpty());

    Board expected = before;
    if (outcome != Unchanged) {
        // Any accepted drop first takes the heart off the spade it lay on. For heart 1 going from
        // spade 3 to spade 8, paired[3] becomes 0 here and paired[8] becomes 1 further down.
        for (int s = 1; s <= 13; ++s) {
            if (expected.paired[s] == heart)
                expected.paired[s] = 0;
        }
        expected.placed[heart] = outcome == RestsOnSpade;
    }
    // hearts counts from 0 while paired and placed are indexed by card value from 1, hence heart -
    // 1.
    if (outcome == LooseAtPointer)
        expected.hearts[heart - 1] = to;
    if (outcome == LooseMovedIn)
        expected.hearts[heart - 1] = fromEdges(form, lands);
    // For 8 on spade 1 this gives paired[1] = 8 and the position 10,30, which is 20 pixels below
    // the spade's own, leaving its strip visible. Only this outcome changes the stacking: the
    // heart goes to the end of the order, while a loose heart keeps its place in it.
    if (outcome == RestsOnSpade) {
        expected.paired[spade] = heart;
        expected.hearts[heart - 1] = spadeStart(spade) + QPoint(0, 20);
        expected.order.removeOne(card);
        expected.order.append(card);
    }
    const Board after = snapshot(form);
    QCOMPARE(after.hearts, expected.hearts);
    QCOMPARE(after.spades, expected.spades);
    QCOMPARE(after.order, expected.order);
    QVERIFY(after.paired == expected.paired);
    QVERIFY(after.placed == expected.placed);
    const QString error = boardRuleBroken(form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A spade left empty is uncovered again.
    for (int s = 1; s <= 13; ++s) {
        if (form.PairedHeart[s] == 0)
            QVERIFY(form.SpadeCards[s]->pos() + QPoint(0, 20) != form.HeartCards[heart]->pos());
    }
}

void TestDrag::shrinkingMovesNothing_data()
{
    QTest::addColumn<int>("route");
    QTest::newRow("to widget under") << int(UnderPointer);
    QTest::newRow("to pressed heart") << int(Grab);
}

// Resizing must not move cards. The heart at 780,300 lies beyond the 500 by 300 window for a while
// and has to be found in the same place once the old size is back. Only a drop made in the small
// window is fitted to it.
void TestDrag::shrinkingMovesNothing()
{
    QFETCH(int, route);
    TForm1 &form = *m_form;
    TCard *loose = form.HeartCards[13];
    dragHeart(loose, visiblePoint(&form, loose), {780, 300}, Route(route));
    QCOMPARE(loose->pos(), QPoint(780, 300));
    const Board before = snapshot(form);
    const QSize size = form.size();

    form.resize(500, 300);
    // The window system may apply a new size later, so the test waits for it before looking at the
    // board or at the status bar's position.
    QTRY_COMPARE(form.size(), QSize(500, 300));
    QCOMPARE(snapshot(form).hearts, before.hearts);
    QCOMPARE(snapshot(form).spades, before.spades);

    // In the smaller window a drop in its corner is moved in to fit what is left of it.
    TCard *heart = form.HeartCards[1];
    const QPoint corner(499, form.StatusBar1->y() - 1);
    // The last column of the 500 pixel window, just above the status bar, has to be bare
    // background, or the drop would be judged by whatever widget lies there.
    QCOMPARE(topAt(&form, corner), &form);
    dragHeart(heart, visiblePoint(&form, heart), corner, Route(route));
    // 500 - 71 = 429, so the heart's right edge meets the window's, and its lower edge meets the
    // status bar.
    QCOMPARE(heart->pos(), QPoint(500 - 71, form.StatusBar1->y() - 96));

    form.resize(size);
    QTRY_COMPARE(form.size(), size);
    QCOMPARE(loose->pos(), QPoint(780, 300));
    QCOMPARE(topAt(&form, loose->geometry().center()), loose);
    const QString error = boardRuleBroken(form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestDrag::shortWindowKeepsADropInReach_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("height");
    QTest::newRow("60 px, to widget under") << int(UnderPointer) << 60;
    QTest::newRow("60 px, to pressed heart") << int(Grab) << 60;
    // So short that the heart would lie wholly above the window, never to be grabbed again.
    QTest::newRow("30 px, to pressed heart") << int(Grab) << 30;
}

void TestDrag::shortWindowKeepsADropInReach()
{
    // In a window too short for a whole card a loose heart goes to the top edge: it is cut off
    // below, but never lies above the window, out of reach.
    QFETCH(int, route);
    QFETCH(int, height);
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[1];
    // Puts the heart close to the top edge beforehand, so that it can still be gripped when only a
    // few rows of the window are left.
    dragHeart(heart, visiblePoint(&form, heart), {253, 2}, Route(route));
    QCOMPARE(heart->pos(), QPoint(253, 2));
    form.resize(500, height);
    QTRY_COMPARE(form.size(), QSize(500, height));
    // The premise of the test: less than a card's height remains above the status bar.
    QVERIFY(form.StatusBar1->y() < heart->Height());

    // Between spades 1 and 2, above the status bar: the window itself.
    const QPoint gap(85, std::min(5, form.StatusBar1->y() - 1));
    QCOMPARE(topAt(&form, gap), &form);
    const QPoint grip(heart->x() + 35, heart->y() + 5);
    QCOMPARE(topAt(&form, grip), heart);
    dragHeart(heart, grip, gap, Route(route));
    // x stays 85, since 85 + 71 = 156 fits into 500. Moving y in from below would give a negative
    // value, for example 40 - 96 = -56 with the status bar at 40, so the top edge has to win.
    QCOMPARE(heart->pos(), QPoint(85, 0));
    QVERIFY(!form.HeartPlaced[1]);
    QCOMPARE(topAt(&form, {heart->x() + 35, 0}), heart);
}

// The target is spade 1, where heart 8 would be accepted. If Escape left anything of the drag
// alive, the later release would show up as a new pair.
void TestDrag::escapeCancels()
{
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[8];
    const QPoint from = visiblePoint(&form, heart);
    const Board before = snapshot(form);

    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(&form, from));
    moveTo(heart, spadeStrip(form, 1), UnderPointer);
    QVERIFY(TDragManager::Instance().Dragging());
    // The key goes to the window, not to the heart that was pressed, and must still end the drag.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!TDragManager::Instance().Dragging());
    QVERIFY(noOverrideCursor());

    // The button is still down after Escape, so the rest of the gesture reaches the heart as it
    // would from a real mouse.
    moveTo(heart, spadeStrip(form, 1), Grab);
    releaseAt(heart, spadeStrip(form, 1), Grab);
    const Board after = snapshot(form);
    QCOMPARE(after.hearts, before.hearts);
    QVERIFY(after.paired == before.paired);
    QCOMPARE(m_system->beeps, 0);
    QVERIFY(noOverrideCursor());
}

void TestDrag::otherButtonsStartNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// Uses a drop that the left button would complete, 8 on spade 1, so a drag started by mistake
// would change the board.
void TestDrag::otherButtonsStartNothing()
{
    QFETCH(Qt::MouseButton, button);
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[8];
    const QPoint from = visiblePoint(&form, heart);
    const QPoint to = spadeStrip(form, 1);
    const Board before = snapshot(form);

    QTest::mousePress(heart, button, {}, heart->mapFrom(&form, from));
    // Checked right after the press, because a left press starts its drag at once, before any
    // movement.
    QVERIFY(!TDragManager::Instance().Dragging());
    QVERIFY(noOverrideCursor());
    QTest::mouseMove(heart, heart->mapFrom(&form, to));
    QTest::mouseRelease(heart, button, {}, heart->mapFrom(&form, to));

    const Board after = snapshot(form);
    QCOMPARE(after.hearts, before.hearts);
    QVERIFY(after.paired == before.paired);
    QCOMPARE(m_system->beeps, 0);
}

void TestDrag::dragEndsCleanly_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("otherActive"); // another window is active when the drag begins
    QTest::newRow("second button") << QStringLiteral("second button") << false;
    QTest::newRow("focus lost") << QStringLiteral("focus lost") << false;
    QTest::newRow("window hidden") << QStringLiteral("window hidden") << false;
    QTest::newRow("inactive window hidden") << QStringLiteral("window hidden") << true;
    QTest::newRow("window closed") << QStringLiteral("window closed") << false;
    QTest::newRow("inactive window closed") << QStringLiteral("window closed") << true;
}

// Interrupts a drag that hovers over a spade that would accept it, then finishes the gesture. The
// interruption must count as a cancel: no pair, no beep, no cursor left behind.
void TestDrag::dragEndsCleanly()
{
    QFETCH(QString, how);
    QFETCH(bool, otherActive);
    TForm1 &form = *m_form;
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    // When the window is inactive from the start, hiding or closing it brings no loss of focus, so
    // those rows show that the drag ends for the hiding or closing itself.
    if (otherActive) {
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
    } else {
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
    }
    TCard *heart = form.HeartCards[8];
    const QPoint from = visiblePoint(&form, heart);
    const QPoint to = spadeStrip(form, 1);
    const Board before = snapshot(form);

    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(&form, from));
    moveTo(heart, to, Grab);
    // Confirms that a drag is running and that its target would take the heart, without which the
    // checks below would prove nothing.
    QCOMPARE(overrideShape(), Qt::DragMoveCursor);

    if (how == QLatin1String("second button")) {
        QTest::mousePress(heart, Qt::RightButton, {}, heart->mapFrom(&form, to));
        QTest::mouseRelease(heart, Qt::RightButton, {}, heart->mapFrom(&form, to));
    } else if (how == QLatin1String("focus lost")) {
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!form.isActiveWindow());
    } else if (how == QLatin1String("window hidden")) {
        form.hide();
    } else {
        QVERIFY(form.close());
    }
    // Loss of focus may only be reported through the event loop, so the end of the drag is waited
    // for.
    QTRY_VERIFY(!TDragManager::Instance().Dragging());
    QVERIFY(noOverrideCursor());

    // A hidden or closed window still exists and is shown again, so the remaining events arrive at
    // a visible board.
    if (!form.isVisible()) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    // The rest of the gesture, and a later click on the background, are no drop.
    releaseAt(heart, to, Grab);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(700, 400));
    QVERIFY(!TDragManager::Instance().Dragging());
    QVERIFY(noOverrideCursor());
    const Board after = snapshot(form);
    QCOMPARE(after.hearts, before.hearts);
    QVERIFY(after.paired == before.paired);
    QCOMPARE(m_system->beeps, 0);
}

// The window's destructor ends the drag; the sanitizer build catches handlers run on its remains.
void TestDrag::windowDestroyedDuringDrag()
{
    TCard *heart = m_form->HeartCards[8];
    QTest::mousePress(
        heart, Qt::LeftButton, {}, heart->mapFrom(m_form.get(), visiblePoint(m_form.get(), heart)));
    QVERIFY(TDragManager::Instance().Dragging());
    // Destroys the window along with its cards, so heart dangles from here on and must not be used
    // again.
    m_form.reset();
    QVERIFY(!TDragManager::Instance().Dragging());
    // Dragging() has to be false at once, but the cursor is given time to be restored from the
    // event loop.
    QTRY_VERIFY(noOverrideCursor());
    // The button comes up over another window: nothing to drop, nothing to crash on.
    QWidget other;
    other.resize(100, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(noOverrideCursor());
}

void TestDrag::completion_data()
{
    QTest::addColumn<bool>("hintsUsed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no hints") << false << CompletionText;
    QTest::newRow("after a hint") << true << CompletionAfterHintText;
}

// Plays a whole solution by real drops. The thirteenth one brings up the message and puts the
// board back to its start, so the state checked afterwards is that of a new game.
void TestDrag::completion()
{
    QFETCH(bool, hintsUsed);
    QFETCH(QString, message);
    TForm1 &form = *m_form;
    form.HintsUsed = hintsUsed;
    // Something off the start position, so the reset has work to do.
    TCard *stray = form.HeartCards[2];
    dragHeart(stray, visiblePoint(&form, stray), {700, 300}, UnderPointer);
    QCOMPARE(stray->pos(), QPoint(700, 300));

    // Kept apart from the form, whose state the last drop resets.
    const TAssignment solution = form.SolutionHeart;
    for (int s = 1; s <= 13; ++s) {
        // The third argument marks the completing drop: after it the heart no longer rests on its
        // spade, as the board has already been reset.
        place(solution[s], s, s == 13);
        if (QTest::currentTestFailed())
            return;
        // Twelve pairs must not yet count as complete.
        if (s < 13)
            QVERIFY(m_system->messages.isEmpty());
    }

    QCOMPARE(m_system->captions, QStringList {TApplication::Title()});
    QCOMPARE(m_system->messages, QStringList {message});
    QCOMPARE(m_system->beeps, 0);
    QVERIFY(!form.HintsUsed);
    QList<TCard *> hearts;
    for (int i = 1; i <= 13; ++i) {
        QCOMPARE(form.SpadeCards[i]->pos(), spadeStart(i));
        QCOMPARE(form.HeartCards[i]->pos(), heartStart(i));
        QCOMPARE(form.PairedHeart[i], 0);
        QVERIFY(!form.HeartPlaced[i]);
        hearts << form.HeartCards[i];
    }
    // The reset restores the stacking too: the hearts end up last, in order from 1 to 13, whatever
    // order the drops left them in.
    QCOMPARE(stacking(form).mid(stacking(form).size() - 13), hearts);
    QVERIFY(noOverrideCursor());
}

void TestDrag::pointerShapes_data()
{
    QTest::addColumn<int>("route");
    QTest::newRow("to widget under") << int(UnderPointer);
    QTest::newRow("to pressed heart") << int(Grab);
}

// The shape tells whether a place takes drops at all, not whether the heart would fit: over spade
// 9 it is still the move cursor, although 8 + 9 = 17 is no square.
void TestDrag::pointerShapes()
{
    QFETCH(int, route);
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[8];
    const QPoint from = visiblePoint(&form, heart);
    const Board before = snapshot(form);

    QVERIFY(noOverrideCursor());
    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(&form, from));
    QCOMPARE(overrideShape(), Qt::DragMoveCursor); // over the heart itself

    const struct
    {
        QPoint at;
        Qt::CursorShape shape;
    } path[] = {
        {spadeStrip(form, 1), Qt::DragMoveCursor},
        {form.HintBtn->geometry().center(), Qt::ForbiddenCursor},
        {{700, 400}, Qt::DragMoveCursor},
        {form.StatusBar1->geometry().center(), Qt::ForbiddenCursor},
        {visiblePoint(&form, form.HeartCards[1]), Qt::DragMoveCursor},
        {{form.width() + 30, 100}, Qt::ForbiddenCursor},
        {{-5, -5}, Qt::ForbiddenCursor},
        {spadeStrip(form, 9), Qt::DragMoveCursor},
        {{form.width() / 2, form.height() + 30}, Qt::ForbiddenCursor},
    };
    for (const auto &step : path) {
        const bool inside = form.rect().contains(step.at);
        // Outside the window there is no widget of it to receive the move, so those steps go to
        // the pressed heart on either route.
        moveTo(heart, step.at, inside ? Route(route) : Grab);
        QVERIFY2(overrideShape() == step.shape,
            qPrintable(QStringLiteral("at %1,%2").arg(step.at.x()).arg(step.at.y())));
    }
    // Ends the gesture where nothing takes it, so the hearts must be back as they were.
    releaseAt(heart, {form.width() / 2, form.height() + 30}, Grab);
    QVERIFY(noOverrideCursor());
    QCOMPARE(snapshot(form).hearts, before.hearts);
}

void TestDrag::doubleClickSecondPressDrags()
{
    // Through the window, so Qt itself turns the second quick press into press + double click.
    TForm1 &form = *m_form;
    QWindow *window = form.windowHandle();
    QVERIFY(window);
    TCard *heart = form.HeartCards[8];
    const QPoint p = visiblePoint(&form, heart);
    const QPoint to = spadeStrip(form, 1);
    int doubleClicks = 0;
    heart->OnDblClick = [&](QObject *) {
        ++doubleClicks;
    };

    // Each event is stamped 20 ms after the one before, which puts the second press 40 ms after
    // the first, close enough for a double click. state holds the buttons still down after the
    // event, so a release passes none.
    const auto send
        = [&](QPoint at, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type) {
              QTest::lastMouseTimestamp += 20;
              qt_handleMouseEvent(window, at, window->mapToGlobal(at), state, button, type, {},
                  QTest::lastMouseTimestamp);
              QCoreApplication::processEvents();
          };
    send(p, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    send(p, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QCOMPARE(heart->pos(), p); // the click dropped the heart where the pointer was
    // The heart's top left corner now lies on p, so a press at the same point hits it again.
    send(p, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QCOMPARE(doubleClicks, 1);
    QVERIFY(TDragManager::Instance().Dragging());
    send((p + to) / 2, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    send(to, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    QCOMPARE(overrideShape(), Qt::DragMoveCursor);
    send(to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    // Moves the clock past the double click interval, so that a press following this test isn't
    // paired with its last one.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;

    QCOMPARE(form.PairedHeart[1], 8);
    QCOMPARE(heart->pos(), QPoint(10, 30));
    QVERIFY(noOverrideCursor());
}

// Leaving the window only changes the cursor. The drag goes on outside, even on another side, and
// can still end in a normal drop.
void TestDrag::dragLeavesAndReenters()
{
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[8];
    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(&form, visiblePoint(&form, heart)));
    moveTo(heart, {form.width() + 50, 300}, Grab);
    QCOMPARE(overrideShape(), Qt::ForbiddenCursor);
    moveTo(heart, {-40, 20}, Grab);
    moveTo(heart, spadeStrip(form, 1), Grab);
    QCOMPARE(overrideShape(), Qt::DragMoveCursor);
    releaseAt(heart, spadeStrip(form, 1), Grab);
    QCOMPARE(form.PairedHeart[1], 8);
    QCOMPARE(heart->pos(), QPoint(10, 30));
    QVERIFY(noOverrideCursor());
}

void TestDrag::badInput()
{
    TForm1 &form = *m_form;
    QWindow *window = form.windowHandle();
    QVERIFY(window);
    // The checks return only from this lambda, so a failing stage is recorded under its name while
    // the test itself carries on.
    const auto check = [&](const char *stage) {
        const QString error = boardRuleBroken(form);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(stage, error)));
        QVERIFY2(!TDragManager::Instance().Dragging(), stage);
        QVERIFY2(noOverrideCursor(), stage);
    };

    // 8 + 1 = 9 and 2 + 2 = 4, so the clicks below meet hearts on spades as well as hearts in the
    // fan.
    place(8, 1);
    place(2, 2);
    // Fast clicks and double clicks over hearts in the fan and on spades.
    for (int round = 0; round < 3; ++round) {
        for (int h : {13, 8, 5, 2, 1}) {
            const QPoint p = visiblePoint(&form, form.HeartCards[h]);
            // Sent to the window, a point is in the form's coordinates; sent to the heart, as
            // further down, it has to be mapped first.
            QTest::mouseClick(window, Qt::LeftButton, {}, p, 1);
            QTest::mouseDClick(window, Qt::LeftButton, {}, p, 1);
            QTest::mouseDClick(
                form.HeartCards[h], Qt::LeftButton, {}, form.HeartCards[h]->mapFrom(&form, p));
            QTest::mouseRelease(
                form.HeartCards[h], Qt::LeftButton, {}, form.HeartCards[h]->mapFrom(&form, p));
        }
        check("clicks");
    }
    // A click in place is a drop beside the strips, so none of them may be refused.
    QCOMPARE(m_system->beeps, 0);

    // The window shrinks under a drag: the drop point is then outside and does nothing.
    place(3, 6);
    TCard *heart = form.HeartCards[3];
    const QPoint grip = visiblePoint(&form, heart);
    // Worked out at full size, before the window shrinks. 3 + 13 = 16 would be accepted there, so
    // a drop that wrongly got through would show as a changed pair.
    const QPoint target = spadeStrip(form, 13);
    const QSize size = form.size();
    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(&form, grip));
    form.resize(40, 40);
    // Waits only until the target lies outside, which is all this step needs, and not for an exact
    // 40 by 40.
    QTRY_VERIFY(form.width() < target.x());
    moveTo(heart, target, Grab);
    QCOMPARE(overrideShape(), Qt::ForbiddenCursor);
    releaseAt(heart, target, Grab);
    QCOMPARE(form.PairedHeart[6], 3);
    check("shrunk");
    form.resize(1, 1);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(0, 0));
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(0, 0));
    check("tiny");
    form.resize(size);
    QTRY_COMPARE(form.size(), size);
    // After all this the board must still be playable: the same drop that did nothing in the small
    // window now succeeds.
    place(3, 13);
    check("restored");
}

KELMORA_TEST_MAIN(TestDrag)

#include "tst_drag.moc"
