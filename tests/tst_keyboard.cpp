// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game by keyboard: keys go to the window as a player's keyboard sends them, and reach
// whatever has the focus.

#include "BoardTest.h"

#include "cards/UCardComponentV2.h"
#include "platform/TDragManager.h"
#include "puzzle/TBoardFocus.h"
#include "puzzle/U_Kelmora.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Keys written as a player reads them: "Right", "Shift+Tab", "Space".
using Keys = QStringList;
using LooseHearts = QMap<int, QPoint>; // heart -> where it is put down

QString focusedName()
{
    auto *card = qobject_cast<TCard *>(QApplication::focusWidget());
    if (card)
        return card->PictureName();
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                       : QStringLiteral("<nothing>");
}

// The hearts' stacking as values, so two windows' boards compare.
QList<int> heartValues(const QList<TCard *> &cards)
{
    QList<int> values;
    for (const TCard *card : cards) {
        if (card->Suit() == Hearts)
            values << card->Value();
    }
    return values;
}

// Empty when what a drop may change, where each card lies, the hearts' stacking and the pairing,
// is the same on both boards.
QString compareBoards(const Board &a, const Board &b)
{
    if (a.spades != b.spades)
        return QStringLiteral("spades differ");
    for (int i = 0; i < 13; ++i) {
        if (a.hearts[i] != b.hearts[i])
            return QStringLiteral("heart %1 at %2,%3, not %4,%5")
                .arg(i + 1)
                .arg(a.hearts[i].x())
                .arg(a.hearts[i].y())
                .arg(b.hearts[i].x())
                .arg(b.hearts[i].y());
    }
    if (heartValues(a.order) != heartValues(b.order))
        return QStringLiteral("hearts stacked differently");
    if (!(a.paired == b.paired) || !(a.placed == b.placed))
        return QStringLiteral("pairing differs");
    return {};
}

// The card a row of the table names: "S3", "H8".
TCard *cardNamed(const TForm1 &form, const QString &name)
{
    const int value = name.mid(1).toInt();
    return name.startsWith('S') ? form.SpadeCards[value] : form.HeartCards[value];
}

enum Ending { DropOnCard, PutDown, Cancel };
enum { NoDrop = -1 };

// What a screen reader makes of Qt's accessibility events, as Orca 43 does with Qt 6.4: a focus
// event reads the focused object's name; a change of name or description is not read at all, not
// even for the object in focus (Qt hands Orca the object rather than the new text); a
// notification that appears is read as the labels in it, after its role unless it lies in a
// status bar.
class Listener
{
public:
    Listener()
    {
        s_current = this;
        QAccessible::installUpdateHandler(&Listener::update);
        // As when a screen reader runs: widgets send their events only then.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~Listener()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    QStringList heard;
    QObject *focus = nullptr;

    static void update(QAccessibleEvent *event)
    {
        Listener *self = s_current;
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!self || !iface)
            return;
        const QString name = iface->text(QAccessible::Name);
        switch (event->type()) {
        case QAccessible::Focus:
            self->focus = event->object();
            self->heard << name;
            break;
        case QAccessible::ObjectShow:
            if (iface->role() == QAccessible::Notification) {
                QStringList texts;
                bool inStatusBar = false;
                for (QAccessibleInterface *up = iface->parent(); up; up = up->parent())
                    inStatusBar = inStatusBar || up->role() == QAccessible::StatusBar;
                if (!inStatusBar)
                    texts << QStringLiteral("notification");
                for (int i = 0; i < iface->childCount(); ++i) {
                    if (iface->child(i)->role() == QAccessible::StaticText)
                        texts << iface->child(i)->text(QAccessible::Name);
                }
                self->heard << texts.join(' ');
            }
            break;
        default:
            break;
        }
    }

private:
    static Listener *s_current;
};

Listener *Listener::s_current = nullptr;

} // namespace

class TestKeyboard : public BoardTest
{
    Q_OBJECT

private slots:
    void init();

    void navigation_data();
    void navigation();
    void upAndDownGoTheWayOfTheKey_data();
    void upAndDownGoTheWayOfTheKey();
    void boardIsOneTabStop();
    void focusRingOnlyWithKeyboardFocus();
    void focusRingOnWhatShows();
    void carriedHeartLooksLifted();
    void hintButtonFocusRingByKeys();
    void carry_data();
    void carry();
    void targetsAreAskedAsThePointerWould();
    void carryKeepsTheHeartInHand();
    void windowDestroyedWhileCarrying();
    void wholeGameByKeys();
    void mouseDragTakesNoKeys();
    void spoken_data();
    void spoken();
    void namesFollowMouseDrops();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    void press(const Keys &keys);
    // Moves the board's focus to card by keys: to its row, then along it from the start.
    void focusOn(TCard *card);
    void keyPlace(int h, int s);
};

void TestKeyboard::init()
{
    // Lists in the words are joined as English joins them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    BoardTest::init();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->HintBtn->setFocus();
    QTRY_VERIFY(m_form->HintBtn->hasFocus());
}

void TestKeyboard::press(const Keys &keys)
{
    for (const QString &key : keys) {
        const QKeySequence sequence(key);
        QVERIFY2(sequence.count() == 1, qPrintable(key));
        const QKeyCombination combination = sequence[0];
        QTest::keyClick(m_form->windowHandle(), combination.key(), combination.keyboardModifiers());
    }
}

void TestKeyboard::focusOn(TCard *target)
{
    const auto rowOf = [](const TCard *card) {
        return card->Suit() == Hearts ? 2 : card->Value() <= 7 ? 0 : 1;
    };
    if (!qobject_cast<TCard *>(QApplication::focusWidget()))
        press({"Tab"});
    auto *card = qobject_cast<TCard *>(QApplication::focusWidget());
    QVERIFY(card);
    // Up and Down go the way of the key on the screen, so a heart resting on an upper spade
    // reaches the lower spades by way of the upper ones.
    for (int step = 0; step < 4 && rowOf(card) != rowOf(target); ++step) {
        press({rowOf(card) < rowOf(target) ? "Down" : "Up"});
        card = qobject_cast<TCard *>(QApplication::focusWidget());
        QVERIFY(card);
    }
    press({"Home"});
    const int steps = target->Value() - (target->Suit() == Spades && target->Value() > 7 ? 8 : 1);
    for (int i = 0; i < steps; ++i)
        press({"Right"});
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestKeyboard::keyPlace(int h, int s)
{
    focusOn(m_form->HeartCards[h]);
    press({"Space"});
    focusOn(m_form->SpadeCards[s]);
    press({"Space"});
}

void TestKeyboard::navigation_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Tab enters the board at the ace of spades") << Keys {"Tab"} << "S1";
    QTest::newRow("Right along the upper spades") << Keys {"Tab", "Right", "Right"} << "S3";
    QTest::newRow("Right wraps to the ace") << Keys {"Tab", "End", "Right"} << "S1";
    QTest::newRow("Left wraps to the seven") << Keys {"Tab", "Left"} << "S7";
    QTest::newRow("End of the lower spades") << Keys {"Tab", "Down", "End"} << "S13";
    QTest::newRow("Home of the lower spades") << Keys {"Tab", "Down", "End", "Home"} << "S8";
    QTest::newRow("Left wraps in the lower spades") << Keys {"Tab", "Down", "Left"} << "S13";
    QTest::newRow("Down from the ace to the eight") << Keys {"Tab", "Down"} << "S8";
    QTest::newRow("Down from the seven to the nearest, the king")
        << Keys {"Tab", "Left", "Down"} << "S13";
    QTest::newRow("Down from the king to the nearest heart")
        << Keys {"Tab", "Down", "End", "Down"} << "H9";
    QTest::newRow("Down from the eight to the ace of hearts")
        << Keys {"Tab", "Down", "Down"} << "H1";
    QTest::newRow("Up from the king of hearts")
        << Keys {"Tab", "Down", "Down", "End", "Up"} << "S13";
    QTest::newRow("Up from the five of hearts to the nearest spade")
        << Keys {"Tab", "Down", "Down", "Right", "Right", "Right", "Right", "Up"} << "S10";
    QTest::newRow("Up from the lower spades") << Keys {"Tab", "Down", "Right", "Up"} << "S2";
    QTest::newRow("Up on the top row stays") << Keys {"Tab", "Right", "Up"} << "S2";
    QTest::newRow("Down on the hearts stays") << Keys {"Tab", "Down", "Down", "Down"} << "H1";
    QTest::newRow("hearts wrap both ways")
        << Keys {"Tab", "Down", "Down", "Left", "Left", "Right"} << "H13";
    QTest::newRow("Shift+Tab leaves the board for the Hint button")
        << Keys {"Tab", "Right", "Shift+Tab"} << "HintBtn";
    QTest::newRow("Tab leaves the board for the Hint button")
        << Keys {"Tab", "Down", "Tab"} << "HintBtn";
    QTest::newRow("the board keeps its card while away")
        << Keys {"Tab", "Down", "Right", "Tab", "Tab"} << "S9";
    QTest::newRow("Shift+Tab from the Hint button reaches the board")
        << Keys {"Tab", "Right", "Tab", "Shift+Tab"} << "S2";
    QTest::newRow("Right on the Hint button reaches the board") << Keys {"Right"} << "S1";
}

void TestKeyboard::navigation()
{
    QFETCH(Keys, keys);
    QFETCH(QString, focused);
    press(keys);
    QCOMPARE(focusedName(), focused);
    if (focused != QLatin1String("HintBtn"))
        QCOMPARE(QApplication::focusWidget(), m_form->BoardFocus()->Current());
    QVERIFY(!TDragManager::Instance().Dragging());
    QCOMPARE(m_system->beeps, 0);
}

void TestKeyboard::upAndDownGoTheWayOfTheKey_data()
{
    QTest::addColumn<QList<QPoint>>("setup"); // (heart, spade) drops made first, by the mouse
    QTest::addColumn<LooseHearts>("loose"); // then these hearts put down loose, by the mouse
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("focused");

    // The Two of Hearts on the Two of Spades lies on the top row, right above the Nine of
    // Spades.
    const QList<QPoint> twoOnTwo {{2, 2}};
    QTest::newRow("Down from the nine of spades passes a heart resting above")
        << twoOnTwo << LooseHearts {} << Keys {"Tab", "Down", "Right", "Down"} << "H3";
    QTest::newRow("Up from a heart on an upper spade goes up the screen")
        << twoOnTwo << LooseHearts {} << Keys {"Tab", "Down", "Down", "Home", "Right", "Up"}
        << "S2";
    QTest::newRow("Up from a heart on a lower spade reaches that spade")
        << QList<QPoint> {{7, 9}} << LooseHearts {}
        << Keys {"Tab", "Down", "Down", "Home", "Right", "Right", "Right", "Right", "Right",
               "Right", "Up"}
        << "S9";
    // Down from the Eight of Spades, at x = 10: two hearts 5 or 10 px to either side.
    QTest::newRow("of two equally near, the lower value, on the left")
        << QList<QPoint> {} << LooseHearts {{3, {15, 350}}} << Keys {"Tab", "Down", "Down"} << "H1";
    QTest::newRow("of two equally near, the lower value, on the right")
        << QList<QPoint> {{1, 3}} << LooseHearts {{2, {20, 350}}, {4, {0, 350}}}
        << Keys {"Tab", "Down", "Down"} << "H2";
}

void TestKeyboard::upAndDownGoTheWayOfTheKey()
{
    QFETCH(QList<QPoint>, setup);
    QFETCH(LooseHearts, loose);
    QFETCH(Keys, keys);
    QFETCH(QString, focused);
    for (QPoint pair : setup)
        place(pair.x(), pair.y());
    for (auto [heart, at] : loose.asKeyValueRange()) {
        TCard *card = m_form->HeartCards[heart];
        dragHeart(card, visiblePoint(m_form.get(), card), at, Grab);
        QCOMPARE(card->pos(), at);
    }
    press(keys);
    QCOMPARE(focusedName(), focused);
}

void TestKeyboard::boardIsOneTabStop()
{
    // Whichever card the board is on, it is the only card Tab can reach.
    press({"Tab", "Down", "Down", "Right", "Right"});
    QCOMPARE(focusedName(), "H3");
    int tabStops = 0;
    for (int i = 1; i <= 13; ++i) {
        for (TCard *card : {m_form->SpadeCards[i], m_form->HeartCards[i]})
            tabStops += card->focusPolicy() & Qt::TabFocus ? 1 : 0;
    }
    QCOMPARE(tabStops, 1);
    QCOMPARE(m_form->HeartCards[3]->focusPolicy(), Qt::TabFocus);
    // A click on a card plays the mouse game and leaves the keyboard focus where it was.
    press({"Tab"});
    QTest::mouseClick(m_form->SpadeCards[5], Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseClick(m_form->HeartCards[13], Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(focusedName(), "HintBtn");
}

void TestKeyboard::focusRingOnlyWithKeyboardFocus()
{
    paintWindowInCornerColour(*m_form);
    const auto plain = [this](const char *stage) {
        for (int i = 1; i <= 13; ++i) {
            for (TCard *card : {m_form->SpadeCards[i], m_form->HeartCards[i]})
                QVERIFY2(drawn(card) == picture(card->PictureName()),
                    qPrintable(card->PictureName() + QStringLiteral(": ") + stage));
        }
    };
    plain("Hint button focused");
    press({"Tab", "Down", "Down", "End"});
    TCard *king = m_form->HeartCards[13];
    QVERIFY(king->hasFocus());
    const QImage ringed = drawn(king);
    QVERIFY(ringed != picture("H13"));
    // The ring lies on the card's edge; its middle is the picture as ever.
    QCOMPARE(ringed.copy(8, 8, 55, 80), picture("H13").copy(8, 8, 55, 80));
    QVERIFY(drawn(m_form->HeartCards[12]) == picture("H12"));
    // What the window shows, not only what the card would draw.
    const QImage window = pixels(m_form->grab(king->geometry()));
    // Apart from the corners, where the heart beneath shows through.
    for (const QRect &apart : {QRect(4, 0, 63, 96), QRect(0, 4, 71, 88)})
        QCOMPARE(window.copy(apart), ringed.copy(apart));

    press({"Tab"});
    QVERIFY(m_form->HintBtn->hasFocus());
    plain("back on the Hint button");
    press({"Shift+Tab"});
    QVERIFY(king->hasFocus());
    QVERIFY(drawn(king) != picture("H13"));
    // Another window active: the board has no keyboard focus, so no ring.
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!m_form->isActiveWindow());
    plain("window inactive");
}

// On a card mostly covered by others the ring runs round the part that shows: the fan heart's
// strip left of the next heart, the spade's strip above its heart.
void TestKeyboard::focusRingOnWhatShows()
{
    place(8, 1);
    const QColor ring = m_form->palette().color(QPalette::Highlight);
    struct Strip
    {
        TCard *card;
        QRect shows; // in the card's coordinates
    };
    for (const Strip &strip : {Strip {m_form->HeartCards[1], QRect(0, 0, 50, 96)},
             Strip {m_form->SpadeCards[1], QRect(0, 0, 71, 20)}}) {
        const QRect onWindow = strip.shows.translated(strip.card->pos());
        const QImage before = pixels(m_form->grab(onWindow));
        focusOn(strip.card);
        const QImage after = pixels(m_form->grab(onWindow));
        const QString name = strip.card->PictureName();
        // 3 pixels of the ring along the edge where the card above begins, mid-way along it.
        for (int in = 1; in <= 3; ++in) {
            const QPoint p = strip.shows.width() < TCard::CardWidth
                ? QPoint(strip.shows.width() - in, 48)
                : QPoint(35, strip.shows.height() - in);
            QVERIFY2(after.pixelColor(p) == ring, qPrintable(name));
            QVERIFY2(before.pixelColor(p) != ring, qPrintable(name));
        }
    }

    // Uncovered, the heart shows whole, and so does its ring, with no trace of the strip's edge:
    // what the screen shows, not a fresh drawing.
    TCard *ace = m_form->HeartCards[1];
    focusOn(ace);
    place(2, 2);
    const auto onScreen = [this, ace](QPoint p) {
        QCoreApplication::processEvents();
        const QPoint at = ace->mapTo(m_form.get(), p) * m_form->devicePixelRatio();
        return m_form->screen()->grabWindow(m_form->winId()).toImage().pixelColor(at);
    };
    QTRY_COMPARE(onScreen(QPoint(TCard::CardWidth - 2, 48)), ring);
    QTRY_COMPARE(onScreen(QPoint(48, 48)), drawn(m_form->HeartCards[1]).pixelColor(48, 48));
    QVERIFY(onScreen(QPoint(48, 48)) != ring);
}

void TestKeyboard::carriedHeartLooksLifted()
{
    // The Five of Hearts shows a strip in the fan; its picture there, resting.
    TCard *five = m_form->HeartCards[5];
    const QRect strip(five->pos(), QSize(50, TCard::CardHeight));
    const QImage resting = pixels(m_form->grab(strip));
    focusOn(five);
    press({"Space", "Up", "Up"});
    QVERIFY(!five->hasFocus());
    QCOMPARE(m_form->BoardFocus()->Carried(), five);
    QVERIFY(pixels(m_form->grab(strip)) != resting);
    QCOMPARE(five->pos(), TForm1::HeartStart(5));
    press({"Escape"});
    QCOMPARE(pixels(m_form->grab(strip)), resting);

    // A heart the mouse drags is drawn as ever.
    QTest::mousePress(five, Qt::LeftButton, {}, QPoint(20, 40));
    QTest::mouseMove(m_form.get(), spadeStrip(*m_form, 1));
    QVERIFY(TDragManager::Instance().Dragging());
    QCOMPARE(pixels(m_form->grab(strip)), resting);
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QTest::mouseRelease(m_form.get(), Qt::LeftButton, {}, spadeStrip(*m_form, 1));
}

void TestKeyboard::hintButtonFocusRingByKeys()
{
    QPushButton *hint = m_form->HintBtn;
    QVERIFY(hint->hasFocus());
    const QImage plain = drawn(hint);
    press({"Tab", "Shift+Tab"});
    QVERIFY(hint->hasFocus());
    const QImage ringed = drawn(hint);
    const QColor ring = m_form->palette().color(QPalette::Highlight);
    for (int in = 0; in < 3; ++in) {
        QCOMPARE(ringed.pixelColor(in, hint->height() / 2), ring);
        QCOMPARE(ringed.pixelColor(hint->width() / 2, hint->height() - 1 - in), ring);
    }
    // The caption stays as it is.
    const QRect middle = hint->rect().adjusted(6, 6, -6, -6);
    QCOMPARE(ringed.copy(middle), plain.copy(middle));
}

void TestKeyboard::carry_data()
{
    QTest::addColumn<QList<QPoint>>("setup"); // (heart, spade) drops made first
    QTest::addColumn<int>("heart");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("target"); // the card dropped on, or the one focused at the end
    QTest::addColumn<QString>("keys"); // to pick up and to drop
    QTest::addColumn<QPoint>("lands"); // where the heart ends, its top-left corner
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("result"); // what the window reported for the keys' drop, or NoDrop
    QTest::addColumn<int>("mouseResult"); // and for the mouse twin's

    const QList<QPoint> none;
    const QList<QPoint> eightOnOne {{8, 1}};
    const int rested = TDropResult::Rested, moved = TDropResult::MovedBetweenSpades,
              noSquare = TDropResult::NoSquare, taken = TDropResult::SpadeTaken,
              already = TDropResult::AlreadyThere, loose = TDropResult::Loose;
    QTest::newRow("8 on spade 1") << none << 8 << int(DropOnCard) << "S1"
                                  << "Space" << QPoint(10, 30) << 0 << "H8" << rested << rested;
    QTest::newRow("8 on spade 1 by Enter")
        << none << 8 << int(DropOnCard) << "S1"
        << "Return" << QPoint(10, 30) << 0 << "H8" << rested << rested;
    QTest::newRow("7 on spade 1 is no square, still in hand")
        << none << 7 << int(DropOnCard) << "S1"
        << "Space" << heartStart(7) << 1 << "S1" << noSquare << noSquare;
    QTest::newRow("2 on spade 2") << none << 2 << int(DropOnCard) << "S2"
                                  << "Enter" << QPoint(91, 30) << 0 << "H2" << rested << rested;
    QTest::newRow("3 on spade 1 taken by 8, still in hand")
        << eightOnOne << 3 << int(DropOnCard) << "S1"
        << "Space" << heartStart(3) << 1 << "S1" << taken << taken;
    QTest::newRow("8 on its own spade, still in hand")
        << eightOnOne << 8 << int(DropOnCard) << "S1"
        << "Space" << QPoint(10, 30) << 1 << "S1" << already << already;
    QTest::newRow("1 from spade 3 to spade 8")
        << QList<QPoint> {{1, 3}} << 1 << int(DropOnCard) << "S8"
        << "Space" << QPoint(10, 170) << 0 << "H1" << moved << moved;
    // By keys a heart goes on a spade or back to the fan; the pointer puts it down loose.
    QTest::newRow("2 onto 8 resting on spade 1")
        << eightOnOne << 2 << int(DropOnCard) << "H8"
        << "Space" << heartStart(2) << 0 << "H8" << int(NoDrop) << loose;
    QTest::newRow("5 onto heart 1 in the fan")
        << none << 5 << int(DropOnCard) << "H1"
        << "Space" << heartStart(5) << 0 << "H1" << int(NoDrop) << loose;
    QTest::newRow("8 on itself on spade 1")
        << eightOnOne << 8 << int(DropOnCard) << "H8"
        << "Space" << QPoint(10, 30) << 0 << "H8" << int(NoDrop) << loose;
    QTest::newRow("13 on itself in the fan")
        << none << 13 << int(DropOnCard) << "H13"
        << "Return" << heartStart(13) << 0 << "H13" << int(NoDrop) << loose;
    QTest::newRow("8 put down from spade 1")
        << eightOnOne << 8 << int(PutDown) << "S5"
        << "Backspace" << heartStart(8) << 0 << "H8" << loose << loose;
    QTest::newRow("5 put down from the fan")
        << none << 5 << int(PutDown) << "S1"
        << "Delete" << heartStart(5) << 0 << "H5" << loose << loose;
    QTest::newRow("3 carried over spade 1 and cancelled")
        << eightOnOne << 3 << int(Cancel) << "S1"
        << "Escape" << heartStart(3) << 0 << "S1" << int(NoDrop) << int(NoDrop);
    QTest::newRow("8 from spade 1 cancelled")
        << eightOnOne << 8 << int(Cancel) << "S13"
        << "Escape" << QPoint(10, 30) << 0 << "S13" << int(NoDrop) << int(NoDrop);
}

// The kind of each result the window reported.
static QList<int> reported(const QSignalSpy &spy)
{
    QList<int> kinds;
    for (const QList<QVariant> &args : spy)
        kinds << int(args.at(0).value<TDropResult>().kind);
    return kinds;
}

void TestKeyboard::carry()
{
    QFETCH(QList<QPoint>, setup);
    QFETCH(int, heart);
    QFETCH(int, ending);
    QFETCH(QString, target);
    QFETCH(QString, keys);
    QFETCH(QPoint, lands);
    QFETCH(int, beeps);
    QFETCH(QString, focusAfter);
    QFETCH(int, result);
    QFETCH(int, mouseResult);

    TForm1 &form = *m_form;
    for (QPoint pair : setup) {
        keyPlace(pair.x(), pair.y());
        QCOMPARE(form.PairedHeart[pair.y()], pair.x());
    }
    QCOMPARE(m_system->beeps, 0);
    const Board before = snapshot(form);
    TCard *card = form.HeartCards[heart];
    const QString pickKey = keys == QLatin1String("Return") || keys == QLatin1String("Enter")
        ? keys
        : QStringLiteral("Space");

    focusOn(card);
    press({pickKey});
    TDragManager &drag = TDragManager::Instance();
    QVERIFY(drag.KeyboardDrag());
    QCOMPARE(drag.Source(), card);
    QCOMPARE(form.BoardFocus()->Carried(), card);
    QCOMPARE(card->pos(), before.hearts[heart - 1]); // it stays where it is while carried
    focusOn(cardNamed(form, target));
    QCOMPARE(drag.Over(), cardNamed(form, target));
    QCOMPARE(card->pos(), before.hearts[heart - 1]);
    QSignalSpy drops(&form, &TForm1::DropHandled);
    press({keys});

    QCOMPARE(reported(drops), result == NoDrop ? QList<int>() : QList<int> {result});
    const bool held = ending == DropOnCard && (beeps > 0 || result == NoDrop);
    if (held) {
        // Refused: still in hand, over the card that said no, until the player says otherwise.
        QCOMPARE(form.BoardFocus()->Carried(), card);
        QCOMPARE(drag.Over(), cardNamed(form, target));
        QVERIFY(compareBoards(snapshot(form), before).isEmpty());
        press({"Escape"});
    }
    QVERIFY(!drag.Dragging());
    QVERIFY(!form.BoardFocus()->Carried());
    QVERIFY(noOverrideCursor());
    QCOMPARE(m_system->beeps, beeps);
    QVERIFY(m_system->messages.isEmpty());
    QCOMPARE(card->pos(), lands);
    QCOMPARE(focusedName(), focusAfter);
    const QString error = boardRuleBroken(form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (beeps > 0 || ending == Cancel || result == NoDrop)
        QVERIFY(compareBoards(snapshot(form), before).isEmpty());

    // The mouse twin: the same drop by a pointer, in a window of its own.
    TForm1 twin;
    twin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twin));
    for (QPoint pair : setup)
        place(twin, pair.x(), pair.y());
    TCard *twinHeart = twin.HeartCards[heart];
    TCard *twinTarget = cardNamed(twin, target);
    const QPoint from = visiblePoint(&twin, twinHeart);
    QPoint to = twinTarget->pos() + QPoint(35, 48);
    if (ending == PutDown)
        to = heartStart(heart);
    else if (twinTarget->Suit() == Spades)
        to = spadeStrip(twin, twinTarget->Value()); // the strip a resting heart leaves uncovered
    else
        QCOMPARE(topAt(&twin, to), twinTarget);
    QSignalSpy twinDrops(&twin, &TForm1::DropHandled);
    // Moves and release through the window: a point of the heart's own corner would read as
    // "no position given" to QTest.
    QTest::mousePress(twinHeart, Qt::LeftButton, {}, twinHeart->mapFrom(&twin, from));
    QTest::mouseMove(&twin, to);
    if (ending == Cancel)
        QTest::keyClick(&twin, Qt::Key_Escape);
    QTest::mouseRelease(&twin, Qt::LeftButton, {}, to);
    QCOMPARE(m_system->beeps, 2 * beeps);
    QCOMPARE(reported(twinDrops), mouseResult == NoDrop ? QList<int>() : QList<int> {mouseResult});
    if (result == mouseResult) {
        const QString differs = compareBoards(snapshot(form), snapshot(twin));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void TestKeyboard::targetsAreAskedAsThePointerWould()
{
    TForm1 &form = *m_form;
    QStringList asked;
    const auto spy = [&](TDragTarget *target, QObject *self) {
        const TDragOverEvent original = target->OnDragOver;
        target->OnDragOver = [&asked, original, self](QObject *Sender, QObject *Source, int X,
                                 int Y, TDragState State, bool &Accept) {
            static const char *const states[] = {"enter", "leave", "move"};
            const auto *card = qobject_cast<TCard *>(Sender);
            asked << QStringLiteral("%1 %2 %3,%4")
                         .arg(card ? card->PictureName() : QStringLiteral("window"),
                             QLatin1String(states[State]))
                         .arg(X)
                         .arg(Y);
            QCOMPARE(Source, self);
            original(Sender, Source, X, Y, State, Accept);
        };
    };
    TCard *eight = form.HeartCards[8];
    spy(&form, eight);
    spy(eight, eight);
    spy(form.HeartCards[9], eight);
    spy(form.SpadeCards[1], eight);
    focusOn(eight);
    press({"Space", "Right", "Up", "Up", "Home", "Space"});
    QCOMPARE(form.PairedHeart[1], 8);
    QCOMPARE(asked,
        QStringList({"H8 enter 35,48", "H8 leave 35,48", "H9 enter 35,48", "H9 leave 35,48",
            "S1 enter 35,48", "S1 move 35,48"}));

    asked.clear();
    focusOn(eight);
    press({"Space", "Backspace"});
    QCOMPARE(asked,
        QStringList(
            {"H8 enter 35,48", "H8 leave 35,48", "window enter 355,325", "window move 355,325"}));
    QCOMPARE(eight->pos(), heartStart(8));
}

void TestKeyboard::carryKeepsTheHeartInHand()
{
    TForm1 &form = *m_form;
    TCard *eight = form.HeartCards[8];
    focusOn(eight);
    // Tab would leave the heart in hand on the Hint button, where Space presses it.
    press({"Space", "Tab"});
    QCOMPARE(focusedName(), "H8");
    press({"Shift+Tab"});
    QCOMPARE(focusedName(), "H8");
    QCOMPARE(form.BoardFocus()->Carried(), eight);
    press({"Up"});
    QCOMPARE(focusedName(), "S12");
    // A click ends the carry and is no drop.
    QTest::mouseClick(form.SpadeCards[1], Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(!TDragManager::Instance().Dragging());
    QCOMPARE(eight->pos(), heartStart(8));
    QCOMPARE(form.PairedHeart[1], 0);
    press({"Space"});
    QVERIFY(!TDragManager::Instance().Dragging()); // Space on a spade picks nothing up
    QVERIFY(noOverrideCursor());
    // Another window taking the focus ends it too.
    focusOn(eight);
    press({"Space"});
    QVERIFY(TDragManager::Instance().KeyboardDrag());
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!TDragManager::Instance().Dragging());
    QCOMPARE(eight->pos(), heartStart(8));
    QCOMPARE(m_system->beeps, 0);
}

// The sanitizer build catches handlers run on the window's remains.
void TestKeyboard::windowDestroyedWhileCarrying()
{
    TCard *eight = m_form->HeartCards[8];
    focusOn(eight);
    press({"Space", "Up"});
    QVERIFY(TDragManager::Instance().KeyboardDrag());
    int ended = 0;
    eight->OnEndDrag = [&ended](QObject *, QObject *, int, int) {
        ++ended;
    };
    m_form.reset();
    QCOMPARE(ended, 0);
    QVERIFY(!TDragManager::Instance().Dragging());
    QTRY_VERIFY(noOverrideCursor());
}

void TestKeyboard::wholeGameByKeys()
{
    TForm1 &form = *m_form;
    const TAssignment solution = form.SolutionHeart;
    for (int s = 1; s <= 13; ++s) {
        keyPlace(solution[s], s);
        if (s < 13) {
            QCOMPARE(form.PairedHeart[s], solution[s]);
            QVERIFY(m_system->messages.isEmpty());
        }
    }
    QCOMPARE(m_system->messages, QStringList {CompletionText});
    QCOMPARE(m_system->beeps, 0);
    for (int i = 1; i <= 13; ++i) {
        QCOMPARE(form.HeartCards[i]->pos(), heartStart(i));
        QCOMPARE(form.PairedHeart[i], 0);
    }
    QVERIFY(!TDragManager::Instance().Dragging());
    // The fresh deal is played by keys as well.
    QVERIFY(qobject_cast<TCard *>(QApplication::focusWidget()));
    keyPlace(8, 1);
    QCOMPARE(form.PairedHeart[1], 8);
}

void TestKeyboard::mouseDragTakesNoKeys()
{
    TForm1 &form = *m_form;
    TCard *eight = form.HeartCards[8];
    const QPoint from = visiblePoint(&form, eight);
    const QPoint strip = spadeStrip(form, 1);
    for (const bool boardFocused : {false, true}) {
        if (boardFocused)
            press({"Tab"});
        QWidget *focused = QApplication::focusWidget();
        QTest::mousePress(eight, Qt::LeftButton, {}, eight->mapFrom(&form, from));
        QTest::mouseMove(eight, eight->mapFrom(&form, strip));
        press({"Space", "Return", "Enter", "Right", "Down", "Backspace", "Tab", "Space"});
        QVERIFY(TDragManager::Instance().Dragging());
        QVERIFY(!TDragManager::Instance().KeyboardDrag());
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(!form.HintsUsed); // the Hint button was not pressed
        QCOMPARE(eight->pos(), heartStart(8));
        press({"Escape"});
        QVERIFY(!TDragManager::Instance().Dragging());
        QTest::mouseRelease(eight, Qt::LeftButton, {}, eight->mapFrom(&form, strip));
        QCOMPARE(eight->pos(), heartStart(8));
    }
    // And a drag that is not cancelled still drops as ever.
    place(8, 1);
    QCOMPARE(form.PairedHeart[1], 8);
    QCOMPARE(m_system->beeps, 0);
}

// The state key's words for a board with only the Eight of Hearts on the Ace of Spades.
static QString stateWithEightOnOne()
{
    QStringList spades, hearts;
    static const char *const values[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
        "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    for (int v = 1; v <= 13; ++v) {
        if (v != 1)
            spades << QStringLiteral("%1 of Spades").arg(values[v - 1]);
        if (v != 8)
            hearts << QStringLiteral("%1 of Hearts").arg(values[v - 1]);
    }
    const auto list = [](QStringList l) {
        const QString last = l.takeLast();
        return l.join(", ") + ", and " + last;
    };
    return QStringLiteral("1 of 13 pairs done; free: %1; not on a spade: %2")
        .arg(list(spades), list(hearts));
}

void TestKeyboard::spoken_data()
{
    // Steps: a card's picture name moves the focus there by keys; anything else is a key.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QStringList>("heard");

    const QStringList eightOnOne {"H8", "Space", "S1", "Space"};
    QTest::newRow("Tab to the board")
        << QStringList() << Keys {"Tab"} << QStringList {"Ace of Spades, free"};
    QTest::newRow("along the hearts")
        << QStringList {"H1"} << Keys {"Right", "End"}
        << QStringList {"Two of Hearts, not on a spade", "King of Hearts, not on a spade"};
    QTest::newRow("pick up") << QStringList {"H8"} << Keys {"Space"}
                             << QStringList {"Eight of Hearts picked up"};
    QTest::newRow("carried over the spades, each saying whether it takes the heart")
        << QStringList {"H8"} << Keys {"Space", "Up", "Up", "Home"}
        << QStringList {"Eight of Hearts picked up",
               "Queen of Spades, free, 8 and 12 make 20, no square",
               "Five of Spades, free, 8 and 5 make 13, no square",
               "Ace of Spades, free, 8 and 1 make 9, fits"};
    QTest::newRow("carried over a spade that holds another heart")
        << (eightOnOne + QStringList {"H3", "Space", "S2"}) << Keys {"Left"}
        << QStringList {"Ace of Spades, with the Eight of Hearts, taken"};
    QTest::newRow("accepted: the heart where it lies, then the drop with the count")
        << QStringList {"H8", "Space", "S1"} << Keys {"Space"}
        << QStringList {"Eight of Hearts, on the Ace of Spades",
               "Eight of Hearts on the Ace of Spades, 8 and 1 make 9, 1 of 13"};
    QTest::newRow("moved between spades")
        << QStringList {"H1", "Space", "S3", "Space", "Space", "S8"} << Keys {"Space"}
        << QStringList {"Ace of Hearts, on the Eight of Spades",
               "Ace of Hearts moved from the Three of Spades to the Eight of Spades, "
               "1 "
               "and 8 make 9, 1 of 13"};
    QTest::newRow("where the cards now lie")
        << eightOnOne << Keys {"Up", "Down", "Down"}
        << QStringList {"Ace of Spades, with the Eight of Hearts", "Eight of Spades, free",
               "Ace of Hearts, not on a spade"};
    QTest::newRow("refused, no square, still in hand")
        << QStringList {"H7", "Space", "S1"} << Keys {"Space"}
        << QStringList {"Refused, 7 and 1 make 8, no square; still holding the Seven "
                        "of Hearts"};
    QTest::newRow("refused, spade taken")
        << (eightOnOne + QStringList {"H3", "Space", "S1"}) << Keys {"Space"}
        << QStringList {"Refused, the Ace of Spades holds the Eight of Hearts; still "
                        "holding the Three of Hearts"};
    QTest::newRow("refused, on it already")
        << (eightOnOne + QStringList {"Space", "S1"}) << Keys {"Space"}
        << QStringList {"Eight of Hearts is already on the Ace of Spades; still holding it"};
    QTest::newRow("after a refusal the carry goes on")
        << QStringList {"H7", "Space", "S1", "Space"} << Keys {"Right", "Space"}
        << QStringList {"Two of Spades, free, 7 and 2 make 9, fits",
               "Seven of Hearts, on the Two of Spades",
               "Seven of Hearts on the Two of Spades, 7 and 2 make 9, 1 of 13"};
    QTest::newRow("the same words twice are heard twice")
        << QStringList {"H7", "Space", "S1", "Space"} << Keys {"Space"}
        << QStringList {"Refused, 7 and 1 make 8, no square; still holding the Seven "
                        "of Hearts"};
    QTest::newRow("back in the fan from a spade")
        << (eightOnOne + QStringList {"Space", "S5"}) << Keys {"Backspace"}
        << QStringList {
               "Eight of Hearts, not on a spade", "Eight of Hearts back in the fan, 0 of 13"};
    QTest::newRow("back in the fan in hand") << QStringList {"H5",
        "Space"} << Keys {"Delete"} << QStringList {"Five of Hearts back in the fan, 0 of 13"};
    QTest::newRow("dropped on a heart")
        << QStringList {"H5", "Space", "H1"} << Keys {"Space"}
        << QStringList {"Refused, a heart goes on a spade, or back in the fan with "
                        "Backspace; still holding the Five of Hearts"};
    // The spade's name loses the carried heart's sum, unheard.
    QTest::newRow("cancelled") << QStringList {"H3", "Space", "S1"} << Keys {"Escape"}
                               << QStringList {"Three of Hearts not moved"};
    QTest::newRow("Space on a spade picks up the heart on it")
        << (eightOnOne + QStringList {"S1"}) << Keys {"Space"}
        << QStringList {"Eight of Hearts picked up"};
    QTest::newRow("Space on a free spade with nothing in hand")
        << QStringList {"S2"} << Keys {"Space"}
        << QStringList {"Nothing in hand: pick up a heart with Space, then drop it "
                        "on the Two of Spades"};
    QTest::newRow("Tab while carrying")
        << QStringList {"H8", "Space"} << Keys {"Tab"}
        << QStringList {"Still holding the Eight of Hearts: drop it with Space, or "
                        "press Escape, before leaving the board"};
    QTest::newRow("the state key")
        << eightOnOne << Keys {"S"} << QStringList {stateWithEightOnOne()};
    QTest::newRow("the state key on the Hint button")
        << eightOnOne << Keys {"Shift+Tab", "S"} << QStringList {"Hint", stateWithEightOnOne()};
    QTest::newRow("the hint told")
        << QStringList() << Keys {"Space"}
        << QStringList {"Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 "
                        "make 9"};
    QTest::newRow("the hint of a heart on another spade")
        << QStringList {"H7", "Space", "S2", "Space", "H6", "Space", "S3", "Space", "H5", "Space",
               "S4", "Space", "H4", "Space", "S5", "Space", "H3", "Space", "S6", "Space", "H9",
               "Space", "S7", "Space", "H8", "Space", "S8", "Space", "Shift+Tab"}
        << Keys {"Space"}
        << QStringList {"Hint: the Eight of Hearts, now on the Eight of Spades, goes "
                        "on the Ace of Spades, 8 and 1 make 9"};
}

void TestKeyboard::spoken()
{
    QFETCH(QStringList, setup);
    QFETCH(Keys, keys);
    QFETCH(QStringList, heard);

    Listener listener;
    for (const QString &step : setup) {
        if (step.size() <= 3 && (step.startsWith('S') || step.startsWith('H')) && step[1].isDigit())
            focusOn(cardNamed(*m_form, step));
        else
            press({step});
    }
    listener.heard.clear();
    press(keys);
    QCOMPARE(listener.heard, heard);
}

void TestKeyboard::namesFollowMouseDrops()
{
    Listener listener;
    press({"Tab"});
    QCOMPARE(listener.heard, QStringList {"Ace of Spades, free"});
    // The focused spade's new name is not read; what the drop did is.
    place(8, 1);
    QCOMPARE(listener.heard,
        QStringList({"Ace of Spades, free",
            "Eight of Hearts on the Ace of Spades, 8 and 1 make 9, 1 of 13"}));
    QCOMPARE(m_form->SpadeCards[1]->accessibleName(), "Ace of Spades, with the Eight of Hearts");
    // Refused by the mouse: the drag is over, and nothing is still in hand.
    listener.heard.clear();
    const QPoint from = visiblePoint(m_form.get(), m_form->HeartCards[7]);
    dragHeart(m_form->HeartCards[7], from, spadeStrip(*m_form, 3), Grab);
    QCOMPARE(listener.heard, QStringList {"Refused, 7 and 3 make 10, no square"});
    // Every card's name follows the board, focused or not.
    QCOMPARE(m_form->HeartCards[8]->accessibleName(), "Eight of Hearts, on the Ace of Spades");
    QCOMPARE(QAccessible::queryAccessibleInterface(m_form->HeartCards[8])->text(QAccessible::Name),
        "Eight of Hearts, on the Ace of Spades");
}

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Enter on the keypad") << "Enter";
    QTest::newRow("Space") << "Space";
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, key);
    QVERIFY(m_form->HintBtn->hasFocus());
    int clicks = 0;
    connect(m_form->HintBtn, &QPushButton::clicked, this, [&] { ++clicks; });
    press({key});
    QCOMPARE(clicks, 1);
    QVERIFY(m_form->HintsUsed);
}

KELMORA_TEST_MAIN(TestKeyboard)

#include "tst_keyboard.moc"
