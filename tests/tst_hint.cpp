// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Hint button: which heart glides where, the glide's path and pause, the speed calibration,
// and that a hint changes nothing on the board. Sleeps are instant against a fake clock.

#include "BoardTest.h"

#include "cards/UCardComponentV2.h"
#include "platform/Clock.h"
#include "platform/Sleep.h"
#include "platform/TDragManager.h"
#include "platform/TErrorReport.h"
#include "platform/TMessageBox.h"
#include "puzzle/U_Kelmora.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpontaneKeyEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {

// Empty when `path` (positions painted from `from` on) runs horizontally in moves of exactly
// `step`, then vertically likewise, then makes one shorter move onto `to`.
QString glideError(QList<QPoint> path, QPoint from, QPoint to, int step)
{
    // A paint at the start (before the first move, or left from earlier) is no move.
    if (!path.isEmpty() && path.first() == from)
        path.removeFirst();
    QList<QPoint> expected;
    QPoint p = from;
    const int dx = to.x() < p.x() ? -step : step;
    while (std::abs(to.x() - p.x()) > step)
        expected << (p += QPoint(dx, 0));
    const int dy = to.y() < p.y() ? -step : step;
    while (std::abs(to.y() - p.y()) > step)
        expected << (p += QPoint(0, dy));
    if (p != to)
        expected << to;
    if (path == expected)
        return {};
    QString text;
    QDebug(&text) << "glide" << from << "->" << to << "by" << step << "went" << path;
    return text;
}

// Records where a heart was painted and when the hint paused.
struct GlideLog
{
    QList<QPoint> positions; // consecutive repeats dropped
    qsizetype pauseIndex = -1;
    QPoint pausedAt;
    int pauses = 0;

    void painted(QPoint p)
    {
        if (positions.isEmpty() || positions.last() != p)
            positions << p;
    }
    QList<QPoint> out() const { return positions.mid(0, pauseIndex); }
    QList<QPoint> back() const { return positions.mid(pauseIndex); }
};

} // namespace

class TestHint : public BoardTest
{
    Q_OBJECT

private slots:
    void hint_data();
    void hint();
    void calibration_data();
    void calibration();
    void hintBesideItsRestingPlace_data();
    void hintBesideItsRestingPlace();
    void failureLeavesTheHeartWhereItWas_data();
    void failureLeavesTheHeartWhereItWas();
    void finishAfterHint();
    void inputDuringHintWaits();
    void windowLivesDuringHint();
    void furtherInputAfterHint_data();
    void furtherInputAfterHint();
    void doubleClickDuringHintCountsTwice();
    void dragDuringHintLandsInTheMovedWindow();
    void inputAfterAWinningDropGoesToTheBox();
    void closeDuringHintDropsQueuedHints_data();
    void closeDuringHintDropsQueuedHints();
    void pressDuringRulesWaitsForThem();
    void boxDuringTheGlideIsNotTimed();

private:
    // Drags heart h to window point `to`, off any spade, and checks that it lies there.
    void dropLoose(int h, QPoint to);
    // Sleeps go through the fake clock as before, and are also noted in the log.
    void watch(TCard *heart, GlideLog &log);
};

void TestHint::dropLoose(int h, QPoint to)
{
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[h];
    const QPoint from = visiblePoint(&form, heart);
    QVERIFY(from.x() >= 0);
    QWidget *target = topAt(&form, to);
    auto *card = qobject_cast<TCard *>(target);
    QVERIFY(!card || card->Suit() != Spades);
    QTest::mousePress(heart, Qt::LeftButton, {}, heart->mapFrom(&form, from));
    QTest::mouseMove(target, target->mapFrom(&form, to));
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(&form, to));
    QCOMPARE(heart->pos(), to);
}

void TestHint::watch(TCard *heart, GlideLog &log)
{
    heart->OnPaint = [heart, &log](QObject *) {
        log.painted(heart->pos());
    };
    SetSleepHandler([this, heart, &log](unsigned ms) {
        if (ms == 1000) {
            ++log.pauses;
            log.pauseIndex = log.positions.size();
            log.pausedAt = heart->pos();
        }
        m_system->sleptMs += ms;
        m_system->advance(ms / 1000.0);
    });
}

void TestHint::hint_data()
{
    QTest::addColumn<QList<QPoint>>("setup"); // (heart, spade) drops made first
    QTest::addColumn<int>("heart");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("stepAfter");

    // Steps of 4 px, one per frame of 1/60 s, keep the speed: 160 frames over the 640 px the
    // heart glides, 4 * 2.667 * 250 / 640 = 4.17.
    QTest::newRow("fresh board") << QList<QPoint>() << 8 << QPoint(355, 325) << QPoint(10, 30) << 4;
    // 82 frames over 331 px: 4.13.
    QTest::newRow("8 on spade 1") << QList<QPoint> {{8, 1}} << 2 << QPoint(55, 325)
                                  << QPoint(91, 30) << 4;
    // Spade 1's heart rests on spade 8, so the first empty spade whose heart is loose is spade 2.
    QTest::newRow("8 on spade 8") << QList<QPoint> {{8, 8}} << 2 << QPoint(55, 325)
                                  << QPoint(91, 30) << 4;
    // No loose heart belongs on an empty spade: 8 leaves spade 8 for spade 1; 35 frames over
    // 140 px: 4.17.
    QTest::newRow("solution heart resting elsewhere")
        << QList<QPoint> {{7, 2}, {6, 3}, {5, 4}, {4, 5}, {3, 6}, {9, 7}, {8, 8}} << 8
        << QPoint(10, 170) << QPoint(10, 30) << 4;
}

void TestHint::hint()
{
    QFETCH(QList<QPoint>, setup);
    QFETCH(int, heart);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, stepAfter);

    TForm1 &form = *m_form;
    for (QPoint pair : setup) {
        place(pair.x(), pair.y());
        if (QTest::currentTestFailed())
            return;
    }
    TCard *card = form.HeartCards[heart];
    QCOMPARE(card->pos(), from);
    QCOMPARE(form.SlideStep, 4);
    QVERIFY(!form.HintsUsed);
    const Board before = snapshot(form);

    GlideLog log;
    watch(card, log);
    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    card->OnPaint = {};

    QVERIFY(form.HintsUsed);
    QCOMPARE(form.SlideStep, stepAfter);
    QCOMPARE(log.pauses, 1);
    QCOMPARE(log.pausedAt, to);
    QString error = glideError(log.out(), from, to, 4);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = glideError(log.back(), to, from, stepAfter);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const Board after = snapshot(form);
    QCOMPARE(after.spades, before.spades);
    QCOMPARE(after.hearts, before.hearts);
    QCOMPARE(after.children, before.children);
    QVERIFY(after.paired == before.paired);
    QVERIFY(after.placed == before.placed);
    QCOMPARE(m_system->beeps, 0);
}

void TestHint::calibration_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("start"); // heart 8's position; the spade is spade 1 at (10, 10)
    QTest::addColumn<double>("elapsed"); // seconds the first glide takes by the clock
    QTest::addColumn<int>("stepAfter");

    const QPoint fan(355, 325); // a glide of 640 px to spade 1's resting place
    const double frame = 1 / 60.0;
    QTest::newRow("4.17 truncates to 4") << 4 << fan << 2.667 << 4;
    QTest::newRow("1.56 truncates to 1") << 4 << fan << 1.0 << 1;
    QTest::newRow("0.78 becomes 1") << 4 << fan << 0.5 << 1;
    QTest::newRow("10.9 truncates to 10") << 4 << fan << 7.0 << 10;
    QTest::newRow("from 3 px: 2.34 to 2") << 3 << fan << 2.0 << 2;
    QTest::newRow("no time passed keeps 4") << 4 << fan << 0.0 << 4;
    QTest::newRow("no time passed keeps 9") << 9 << fan << 0.0 << 9;
    QTest::newRow("clock going back keeps 4") << 4 << fan << -1.0 << 4;
    // The spade's own corner is 20 px from where the heart comes to rest: 5 frames, 4.17.
    QTest::newRow("20 px from the corner keeps 4") << 4 << QPoint(10, 10) << 5 * frame << 4;
    // A heart already lying where it would rest does not glide; timing that would give 0.83.
    QTest::newRow("no glide keeps 4") << 4 << QPoint(10, 30) << frame << 4;
    // One frame for 1 px is no speed to go by (16.7 times 4 px per step).
    QTest::newRow("1 px across keeps 4") << 4 << QPoint(11, 30) << frame << 4;
    QTest::newRow("1 px down keeps 7") << 7 << QPoint(10, 29) << frame << 7;
    // A clock that stalled for a minute mid-glide gives 93.75; even so each step stays short.
    QTest::newRow("a stalled minute is bounded") << 4 << fan << 60.0 << 32;
    QTest::newRow("a stalled day is bounded") << 4 << fan << 86400.0 << 32;
}

void TestHint::calibration()
{
    QFETCH(int, step);
    QFETCH(QPoint, start);
    QFETCH(double, elapsed);
    QFETCH(int, stepAfter);

    TForm1 &form = *m_form;
    TCard *card = form.HeartCards[8];
    card->SetBounds(start.x(), start.y(), card->Width(), card->Height());
    form.SlideStep = step;
    const QPoint target(10, 30);

    // The clock reads exactly `elapsed` seconds after the start once the heart reaches the spade.
    const double t0 = 1000.0;
    double now = t0;
    bool arrived = false;
    GlideLog log;
    card->OnPaint = [&](QObject *) {
        log.painted(card->pos());
        if (card->pos() == target && !arrived) {
            arrived = true;
            now = t0 + elapsed / SecsPerDay;
        }
    };
    SetClock([&] { return now; });
    SetSleepHandler([&](unsigned ms) {
        if (ms == 1000) {
            ++log.pauses;
            log.pauseIndex = log.positions.size();
        }
        now += ms / 1000.0 / SecsPerDay;
    });

    form.AnimateHint(8, 1);
    card->OnPaint = {};

    QVERIFY(arrived);
    QCOMPARE(form.SlideStep, stepAfter);
    QCOMPARE(card->pos(), start);
    QCOMPARE(log.pauses, 1);
    // The way back already goes at the new speed.
    const QString error = glideError(log.back(), target, start, stepAfter);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestHint::hintBesideItsRestingPlace_data()
{
    QTest::addColumn<QPoint>("lying"); // where heart 8 is put down loose

    QTest::newRow("where it would rest") << QPoint(10, 30);
    QTest::newRow("1 px below") << QPoint(10, 31);
    QTest::newRow("1 px to the right") << QPoint(11, 30);
}

// Heart 8 dropped loose onto heart 13 lying over spade 1, then heart 13 taken away: the hint
// glides heart 8 by a pixel or not at all, again and again, and the speed must not drift.
void TestHint::hintBesideItsRestingPlace()
{
    QFETCH(QPoint, lying);
    TForm1 &form = *m_form;
    dropLoose(13, {5, 5});
    dropLoose(8, lying);
    dropLoose(13, {700, 250});
    if (QTest::currentTestFailed())
        return;
    TCard *heart = form.HeartCards[8];
    const Board before = snapshot(form);

    for (int press = 1; press <= 13; ++press) {
        QTest::mouseClick(form.HintBtn, Qt::LeftButton);
        QCoreApplication::processEvents(); // a failure's report is queued
        QVERIFY2(m_system->messages.isEmpty(), qPrintable(m_system->messages.join(u'\n')));
        QCOMPARE(form.SlideStep, 4);
        QCOMPARE(heart->pos(), lying);
    }
    QVERIFY(form.HintsUsed);
    const Board after = snapshot(form);
    QCOMPARE(after.spades, before.spades);
    QCOMPARE(after.hearts, before.hearts);
    QVERIFY(after.placed == before.placed);

    // A glide of ordinary length afterwards goes at the speed the first one had.
    dropLoose(8, {355, 250});
    GlideLog log;
    watch(heart, log);
    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    heart->OnPaint = {};
    const QString error = glideError(log.out(), {355, 250}, {10, 30}, 4);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(form.SlideStep, 4);
}

void TestHint::failureLeavesTheHeartWhereItWas_data()
{
    QTest::addColumn<int>("leg"); // 0: on the way there, 1: during the pause, 2: on the way back

    QTest::newRow("on the way there") << 0;
    QTest::newRow("during the pause") << 1;
    QTest::newRow("on the way back") << 2;
}

void TestHint::failureLeavesTheHeartWhereItWas()
{
    QFETCH(int, leg);
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[8];
    const QPoint start = heart->pos();
    const Board before = snapshot(form);

    GlideLog log;
    heart->OnPaint = [heart, &log](QObject *) {
        log.painted(heart->pos());
    };
    // The tenth wait of the chosen leg fails.
    int legNow = 0;
    int waits = 0;
    QPoint failedAt;
    SetSleepHandler([&](unsigned ms) {
        if (ms == 1000)
            legNow = 1;
        else if (legNow == 1)
            legNow = 2;
        if (legNow == leg && (leg == 1 || ++waits == 10)) {
            failedAt = heart->pos();
            throw std::runtime_error(QStringLiteral("hint cut short %1").arg(leg).toStdString());
        }
        m_system->advance(ms / 1000.0);
    });
    QPoint paintedWhenReported(-1, -1);
    TMessageBox::SetHandler([&](const QString &, const QString &text) {
        m_system->messages << text;
        if (!log.positions.isEmpty())
            paintedWhenReported = log.positions.last();
    });

    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    QVERIFY(!failedAt.isNull());
    QVERIFY2(failedAt != start, "the failure came before the heart had moved");
    QTRY_VERIFY(!m_system->messages.isEmpty());
    QCOMPARE(heart->pos(), start);
    // The player sees the heart back in its place by the time the failure is reported.
    QCOMPARE(paintedWhenReported, start);
    heart->OnPaint = {};

    const Board after = snapshot(form);
    QCOMPARE(after.spades, before.spades);
    QCOMPARE(after.hearts, before.hearts);
    QCOMPARE(after.children, before.children);
    QVERIFY(after.paired == before.paired);
    QVERIFY(after.placed == before.placed);
}

void TestHint::finishAfterHint()
{
    TForm1 &form = *m_form;
    for (QPoint pair : QList<QPoint> {{7, 2}, {6, 3}, {5, 4}, {4, 5}, {3, 6}, {9, 7}, {8, 8}}) {
        place(pair.x(), pair.y());
        if (QTest::currentTestFailed())
            return;
    }
    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    QVERIFY(form.HintsUsed);
    QCOMPARE(form.SlideStep, 4);
    // A speed of its own, as a slower machine would have found, for the new deal to keep.
    form.SlideStep = 3;

    // Finish by real drags: clear each wrongly taken spade, then drop the right heart on it.
    for (int s = 1; s <= 13; ++s) {
        const int want = form.SolutionHeart[s];
        if (form.PairedHeart[s] == want)
            continue;
        if (const int other = form.PairedHeart[s]) {
            TCard *card = form.HeartCards[other];
            const QPoint aside(600 + 15 * s, 180 + 5 * s);
            QTest::mousePress(
                card, Qt::LeftButton, {}, card->mapFrom(&form, visiblePoint(&form, card)));
            QTest::mouseRelease(&form, Qt::LeftButton, {}, aside);
            QCOMPARE(card->pos(), aside);
        }
        if (s < 13) {
            place(want, s);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(m_system->messages.isEmpty());
        } else {
            TCard *last = form.HeartCards[want];
            QTest::mousePress(
                last, Qt::LeftButton, {}, last->mapFrom(&form, visiblePoint(&form, last)));
            QTest::mouseRelease(form.SpadeCards[13], Qt::LeftButton, {}, QPoint(35, 10));
        }
    }

    QCOMPARE(m_system->messages, QStringList {CompletionAfterHintText});
    QVERIFY(!form.HintsUsed);
    for (int i = 1; i <= 13; ++i)
        QCOMPARE(form.HeartCards[i]->pos(), heartStart(i));
    QCOMPARE(form.SlideStep, 3);

    // The kept speed is the one the next hint starts at.
    GlideLog log;
    watch(form.HeartCards[8], log);
    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    form.HeartCards[8]->OnPaint = {};
    const QString error = glideError(log.out(), heartStart(8), QPoint(10, 30), 3);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestHint::inputDuringHintWaits()
{
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[1];
    const QPoint drop(700, 300);
    bool posted = false;
    bool touchedDuringHint = false;
    SetSleepHandler([&](unsigned ms) {
        if (!posted) {
            posted = true;
            // A player drags heart 1 to the background while heart 8 glides.
            const QPoint press(10, 10);
            QCoreApplication::postEvent(heart,
                new QMouseEvent(QEvent::MouseButtonPress, press, heart->mapToGlobal(press),
                    Qt::LeftButton, Qt::LeftButton, {}));
            const QPoint release = heart->mapFrom(&form, drop);
            QCoreApplication::postEvent(heart,
                new QMouseEvent(QEvent::MouseButtonRelease, release, heart->mapToGlobal(release),
                    Qt::LeftButton, Qt::NoButton, {}));
        }
        touchedDuringHint = touchedDuringHint || TDragManager::Instance().Dragging()
            || heart->pos() != heartStart(1);
        m_system->advance(ms / 1000.0);
    });

    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    QVERIFY(posted);
    QVERIFY(!touchedDuringHint);
    QCOMPARE(form.HeartCards[8]->pos(), heartStart(8));
    QCOMPARE(heart->pos(), heartStart(1));

    QTRY_COMPARE(heart->pos(), drop);
    QVERIFY(!TDragManager::Instance().Dragging());
    QVERIFY(noOverrideCursor());
    QCOMPARE(form.HeartCards[8]->pos(), heartStart(8));
}

void TestHint::windowLivesDuringHint()
{
    // Paints asked for and timers due while the hint glides are handled while it glides.
    TForm1 &form = *m_form;
    int ticks = 0, paintsInHint = 0, ticksInHint = 0;
    bool asked = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    PaintCounter status(form.StatusBar1);
    SetSleepHandler([&](unsigned ms) {
        if (!asked) {
            asked = true;
            status.paints = 0;
            form.StatusBar1->update();
            timer.start(0);
        }
        paintsInHint = status.paints;
        ticksInHint = ticks;
        m_system->advance(ms / 1000.0);
    });

    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    timer.stop();
    QVERIFY(asked);
    QVERIFY2(paintsInHint > 0, "the status bar was not repainted during the hint");
    QVERIFY2(ticksInHint > 0, "no timer ran during the hint");
    QCOMPARE(form.HeartCards[8]->pos(), heartStart(8));
}

void TestHint::furtherInputAfterHint_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Hint clicked again") << QStringLiteral("click");
    QTest::newRow("Space on the Hint button") << QStringLiteral("space");
    QTest::newRow("a shortcut's key") << QStringLiteral("shortcut");
    // A press that is no input: a screen reader's action clicks the button from a timer.
    QTest::newRow("the button clicked by the program") << QStringLiteral("action");
}

void TestHint::furtherInputAfterHint()
{
    // A drag, then further input, all made while a hint glides: none of it is handled during
    // the hint, all of it right after, in the order made.
    QFETCH(QString, input);
    TForm1 &form = *m_form;
    TCard *heart = form.HeartCards[1];
    const QPoint drop(700, 300);
    QShortcut shortcut(QKeySequence(Qt::Key_K), &form);
    int activated = 0;
    bool droppedFirst = false;
    QObject::connect(&shortcut, &QShortcut::activated, [&] {
        ++activated;
        droppedFirst = heart->pos() == drop;
    });
    form.HintBtn->setFocus();

    int hints = 0;
    bool asked = false, made = false, touchedDuringHint = false, inFirstHint = true;
    SetSleepHandler([&](unsigned ms) {
        if (ms == 1000 && ++hints == 2)
            droppedFirst = heart->pos() == drop;
        // The input comes in through the event loop, as the window system's would.
        if (!asked) {
            asked = true;
            QTimer::singleShot(0, &form, [&] {
                made = true;
                QTest::mousePress(heart, Qt::LeftButton, {}, QPoint(10, 10));
                QTest::mouseRelease(heart, Qt::LeftButton, {}, heart->mapFrom(&form, drop));
                if (input == QLatin1String("click"))
                    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
                else if (input == QLatin1String("space"))
                    QTest::keyClick(form.HintBtn, Qt::Key_Space);
                else if (input == QLatin1String("action"))
                    form.HintBtn->click();
                else
                    QTest::keyClick(form.HintBtn, Qt::Key_K);
            });
        }
        if (inFirstHint)
            touchedDuringHint = touchedDuringHint || hints > 1 || activated > 0
                || TDragManager::Instance().Dragging() || heart->pos() != heartStart(1);
        m_system->advance(ms / 1000.0);
    });

    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    inFirstHint = false;
    QVERIFY2(made, "no input came in during the hint");
    QCOMPARE(hints, 1);
    QVERIFY(!touchedDuringHint);
    QCOMPARE(heart->pos(), heartStart(1));

    QTRY_COMPARE(heart->pos(), drop);
    if (input == QLatin1String("shortcut")) {
        QTRY_COMPARE(activated, 1);
        QCOMPARE(hints, 1);
    } else {
        QTRY_COMPARE(hints, 2);
        QCOMPARE(activated, 0);
    }
    QVERIFY2(droppedFirst, "the drag was not handled before the input made after it");
    QVERIFY(!TDragManager::Instance().Dragging());
    QCOMPARE(form.HeartCards[8]->pos(), heartStart(8));
}

void TestHint::doubleClickDuringHintCountsTwice()
{
    // Each click of a double click on Hint made during a hint asks for one more.
    TForm1 &form = *m_form;
    QWindow *window = form.windowHandle();
    const QPoint button = form.HintBtn->geometry().center();
    int glides = 0;
    bool asked = false;
    SetSleepHandler([&](unsigned ms) {
        if (ms == 1000)
            ++glides;
        if (!asked) {
            asked = true;
            QTimer::singleShot(
                0, &form, [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, button); });
        }
        m_system->advance(ms / 1000.0);
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, button);
    QVERIFY(asked);
    QTRY_COMPARE(glides, 3);
    QTest::qWait(50);
    QCOMPARE(glides, 3);
}

void TestHint::dragDuringHintLandsInTheMovedWindow()
{
    // A drag made during a hint, then the window moved before the hint ends: the drag lands
    // where it was aimed in the window, not where the screen point now lies.
    TForm1 &form = *m_form;
    QWindow *window = form.windowHandle();
    TCard *heart = form.HeartCards[2];
    const QPoint from = visiblePoint(&form, heart);
    const QPoint to = spadeStrip(form, 2);
    bool asked = false;
    SetSleepHandler([&](unsigned ms) {
        if (!asked) {
            asked = true;
            QTimer::singleShot(0, &form, [&] {
                QTest::mousePress(window, Qt::LeftButton, {}, from);
                QTest::mouseMove(window, to);
                QTest::mouseRelease(window, Qt::LeftButton, {}, to);
                form.move(form.pos() + QPoint(160, 40));
            });
        }
        m_system->advance(ms / 1000.0);
    });
    const QPoint before = form.pos();
    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    QVERIFY(asked);
    QTRY_VERIFY(form.pos() != before);
    QTRY_COMPARE(form.PairedHeart[2], 2);
    QCOMPARE(heart->pos(), QPoint(91, 30));
    QCOMPARE(m_system->beeps, 0);
}

void TestHint::inputAfterAWinningDropGoesToTheBox()
{
    // The winning drop made during a hint opens the congratulation; the player's Return made
    // after it answers the box, and a drag made after that does not fall on the fresh deal.
    TForm1 &form = *m_form;
    for (int s = 1; s <= 12; ++s) {
        place(form.SolutionHeart[s], s);
        if (QTest::currentTestFailed())
            return;
    }
    QWindow *window = form.windowHandle();
    TCard *last = form.HeartCards[form.SolutionHeart[13]];
    const QPoint lastFrom = visiblePoint(&form, last);
    const QPoint lastTo = spadeStrip(form, 13);
    const QPoint fan = heartStart(8) + QPoint(25, 45);
    const QPoint spade1 = spadeStrip(form, 1);
    int glides = 0;
    bool asked = false;
    SetSleepHandler([&](unsigned ms) {
        if (ms == 1000)
            ++glides;
        if (!asked) {
            asked = true;
            QTimer::singleShot(0, &form, [&] {
                QTest::mousePress(window, Qt::LeftButton, {}, lastFrom);
                QTest::mouseMove(window, lastTo);
                QTest::mouseRelease(window, Qt::LeftButton, {}, lastTo);
                QTest::keyClick(window, Qt::Key_Return);
                // Heart 8's place in the fan after the deal, dragged onto spade 1.
                QTest::mousePress(window, Qt::LeftButton, {}, fan);
                QTest::mouseMove(window, spade1);
                QTest::mouseRelease(window, Qt::LeftButton, {}, spade1);
            });
        }
        m_system->advance(ms / 1000.0);
    });
    // A real box, so that input can reach it; one the held Return does not close is closed by
    // the test after a while, for the faults to show.
    TMessageBox::SetHandler({});
    int boxes = 0, leftOpen = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->property("seen").toBool()) {
            ++leftOpen;
            box->accept();
        }
        box->setProperty("seen", true);
    });
    struct BoxCounter : QObject
    {
        int &count;
        explicit BoxCounter(int &c)
            : count(c)
        { }
        bool eventFilter(QObject *o, QEvent *event) override
        {
            count += event->type() == QEvent::Show && qobject_cast<QMessageBox *>(o);
            return false;
        }
    } boxCounter(boxes);
    qApp->installEventFilter(&boxCounter);
    answer.start(1000);

    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    QVERIFY(asked);
    QTRY_COMPARE(boxes, 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(100);
    answer.stop();
    qApp->removeEventFilter(&boxCounter);
    QCOMPARE(leftOpen, 0);
    QCOMPARE(glides, 1);
    QVERIFY(!form.HintsUsed);
    for (int i = 1; i <= 13; ++i) {
        QCOMPARE(form.HeartCards[i]->pos(), heartStart(i));
        QCOMPARE(form.PairedHeart[i], 0);
    }
}

void TestHint::closeDuringHintDropsQueuedHints_data()
{
    // When the close request comes, and how many glides were seen by then.
    QTest::addColumn<bool>("inSecondHint");
    QTest::addColumn<int>("glides");
    QTest::newRow("with the hints, during the first") << false << 1;
    // The second hint comes from input held during the first; the close, held during the
    // second, must not overtake the hint asked for before it.
    QTest::newRow("during the second, which held input started") << true << 2;
}

void TestHint::closeDuringHintDropsQueuedHints()
{
    // Hints asked for during a hint, then a close request: the window closes when the hint that
    // is gliding ends, without the hints asked for before the request.
    QFETCH(bool, inSecondHint);
    QFETCH(int, glides);
    TForm1 &form = *m_form;
    QWindow *window = form.windowHandle();
    const QPoint button = form.HintBtn->geometry().center();
    TCard *heart = form.HeartCards[2];
    const QPoint from = visiblePoint(&form, heart);
    const QPoint to = spadeStrip(form, 2);
    const auto requestClose = [window] {
        // The window manager's close request, as Qt hands it to the window.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(window, &close);
    };
    int seen = 0;
    bool asked = false, closeAsked = false;
    SetSleepHandler([&](unsigned ms) {
        if (ms == 1000)
            ++seen;
        if (!asked) {
            asked = true;
            QTimer::singleShot(0, &form, [&] {
                QTest::mousePress(window, Qt::LeftButton, {}, from);
                QTest::mouseMove(window, to);
                QTest::mouseRelease(window, Qt::LeftButton, {}, to);
                if (inSecondHint) {
                    QTest::keyClick(window, Qt::Key_Space);
                    QTest::keyClick(window, Qt::Key_Space);
                    return;
                }
                for (int i = 0; i < 3; ++i)
                    QTest::mouseClick(window, Qt::LeftButton, {}, button);
                QTest::keyClick(window, Qt::Key_Space);
                form.HintBtn->click();
                requestClose();
            });
        }
        // The drag, held during the first hint, has landed: the second is gliding.
        if (inSecondHint && !closeAsked && form.PairedHeart[2] == 2) {
            closeAsked = true;
            QTimer::singleShot(0, &form, requestClose);
        }
        m_system->advance(ms / 1000.0);
    });
    form.HintBtn->setFocus();
    QTest::mouseClick(form.HintBtn, Qt::LeftButton);
    QVERIFY(asked);
    QTRY_VERIFY(!form.isVisible());
    QTest::qWait(50);
    QCOMPARE(closeAsked, inSecondHint);
    QCOMPARE(seen, glides);
    // What was no hint is still carried out first.
    QCOMPARE(form.PairedHeart[2], 2);
}

void TestHint::pressDuringRulesWaitsForThem()
{
    // A screen reader's press of Hint while the rules are up: the hint waits until they close.
    TForm1 &form = *m_form;
    int glides = 0, glidesWhileUp = -1;
    SetSleepHandler([&](unsigned ms) {
        glides += ms == 1000;
        m_system->advance(ms / 1000.0);
    });
    QDialog rules(&form);
    QTimer::singleShot(0, &rules, [&] {
        form.HintBtn->click();
        QTimer::singleShot(100, &rules, [&] {
            glidesWhileUp = glides;
            rules.accept();
        });
    });
    rules.exec();
    QCOMPARE(glidesWhileUp, 0);
    QTRY_COMPARE(glides, 1);
    QCOMPARE(form.HeartCards[8]->pos(), heartStart(8));
}

void TestHint::boxDuringTheGlideIsNotTimed()
{
    // An error box that is up for ten seconds during the outward glide: the next hint glides as
    // fast as if it had not been.
    TForm1 &form = *m_form;
    int boxes = 0;
    const auto stepAfterHint = [&](bool box) -> int {
        form.SlideStep = 4;
        TErrorReport::ForgetReported();
        bool reported = false;
        TMessageBox::SetHandler([&](const QString &, const QString &) {
            ++boxes;
            m_system->advance(10);
        });
        SetSleepHandler([&](unsigned ms) {
            if (box && !reported && ms < 1000) {
                reported = true;
                TErrorReport::Report(QStringLiteral("Resource H8 not found"));
            }
            m_system->advance(ms / 1000.0);
        });
        QTest::mouseClick(form.HintBtn, Qt::LeftButton);
        return form.SlideStep;
    };
    const int unheld = stepAfterHint(false);
    QCOMPARE(boxes, 0);
    QCOMPARE(stepAfterHint(true), unheld);
    QCOMPARE(boxes, 1);
    QCOMPARE(form.HeartCards[8]->pos(), heartStart(8));
}

KELMORA_TEST_MAIN(TestHint)

#include "tst_hint.moc"
