// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardProbe.h"
#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/TMessageBox.h"
#include "puzzle/U_Kelmora.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <iterator>

// Checks the puzzle form, its pairing search and its two dialogs by building the real windows and
// reading back positions, stacking, window states and text. The expected pairing is a fixed table,
// and a separate brute-force count proves that no second one exists. Two event filters record
// child creation and resizes as they happen, because the final state no longer shows them. A modal
// window blocks its caller, so tests that open one first set up an answerer that acts from inside
// the modal loop. The start-up test also fills the globals Form1 and IntroDlg before showing the
// form and clears them at its end.
static const int solution[14] = {0, 8, 2, 13, 12, 11, 10, 9, 1, 7, 6, 5, 4, 3};

// The table is indexed by spade and holds hearts, so the position of a heart is its spade: 8
// stands at index 1, so heart 8 goes on spade 1 (8 + 1 = 9). Entry 0 is a filler that keeps
// indices equal to card values. A heart that is not in the table gives 14, one past its end.
static int solutionSpade(int heart)
{
    return int(std::find(std::begin(solution), std::end(solution), heart) - std::begin(solution));
}

// Counts every complete pairing, independently of the program's own search.
static int countPairings(int heart, QList<bool> &spadeTaken)
{
    // Hearts are placed in order from 1, so getting past 13 means each has found a spade, which
    // makes one complete pairing.
    if (heart > 13)
        return 1;
    int found = 0;
    for (int s = 1; s <= 13; ++s) {
        // Rounding to the nearest root and squaring it again keeps the test in integers: 15 has
        // root 3.87, rounds to 4, and 16 is not 15.
        const int root = int(std::lround(std::sqrt(double(heart + s))));
        if (!spadeTaken[s] && root * root == heart + s) {
            spadeTaken[s] = true;
            found += countPairings(heart + 1, spadeTaken);
            // The list is shared by the whole recursion, so the spade must be freed again before
            // the next one is tried.
            spadeTaken[s] = false;
        }
    }
    return found;
}

// Notes every child that any object is given, in the order they come.
class ChildArrivals : public QObject
{
public:
    QList<QObject *> children;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // ChildAdded can arrive while the child is still being constructed, so just the pointer is
        // kept here; asking for its type has to wait until construction is over.
        if (event->type() == QEvent::ChildAdded)
            children << static_cast<QChildEvent *>(event)->child();
        // Returning false lets the event go on to its receiver, so watching changes nothing.
        return false;
    }
};

// Notes every size a widget is given.
class Resizes : public QObject
{
public:
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The size comes from the event and not from the widget, so a size that is corrected
        // straight away is still on record.
        if (event->type() == QEvent::Resize)
            sizes << static_cast<QResizeEvent *>(event)->size();
        return false;
    }
};

class TestBoard : public QObject
{
    Q_OBJECT

private:
    // Compares the whole board with its starting position, both after construction and after a
    // reset. Qt stacks sibling widgets in the order of the parent's child list, later ones on top,
    // so an index in that list stands for the height of a card. A failed check leaves just this
    // helper; the calling test runs on but is marked as failed.
    void verifyStartingLayout(TForm1 &form)
    {
        for (int i = 1; i <= 13; ++i) {
            QCOMPARE(form.SpadeCards[i]->pos(), spadeStart(i));
            QCOMPARE(form.HeartCards[i]->pos(), heartStart(i));
            QCOMPARE(form.SpadeCards[i]->size(), QSize(71, 96));
            QCOMPARE(form.PairedHeart[i], 0);
            QCOMPARE(form.HeartPlaced[i], false);
        }
        QCOMPARE(form.HintsUsed, false);
        // Hearts above all spades, in order 1..13, and every card below the windowed controls.
        const QObjectList order = form.children();
        for (int i = 1; i <= 13; ++i) {
            for (int s = 1; s <= 13; ++s)
                QVERIFY(order.indexOf(form.SpadeCards[s]) < order.indexOf(form.HeartCards[i]));
            if (i > 1)
                QVERIFY(order.indexOf(form.HeartCards[i - 1]) < order.indexOf(form.HeartCards[i]));
            QVERIFY(order.indexOf(form.HeartCards[i]) < order.indexOf(form.HintBtn));
            QVERIFY(order.indexOf(form.HeartCards[i]) < order.indexOf(form.StatusBar1));
        }
    }

private slots:
    // The form is never shown here, so everything checked must already be in place when the
    // constructor returns. Hearts start a drag by themselves and spades do not.
    void startUpState()
    {
        TForm1 form;
        for (int s = 1; s <= 13; ++s) {
            QCOMPARE(form.SolutionHeart[s], solution[s]);
            QCOMPARE(form.SpadeCards[s]->Value(), s);
            QCOMPARE(form.SpadeCards[s]->Suit(), Spades);
            QCOMPARE(form.SpadeCards[s]->DragMode(), dmManual);
            QCOMPARE(form.HeartCards[s]->Value(), s);
            QCOMPARE(form.HeartCards[s]->Suit(), Hearts);
            QCOMPARE(form.HeartCards[s]->DragMode(), dmAutomatic);
            QCOMPARE(form.SpadeCards[s]->parent(), &form);
            QCOMPARE(form.HeartCards[s]->parent(), &form);
        }
        QCOMPARE(form.SlideStep, 4);
        verifyStartingLayout(form);
        QCOMPARE(form.windowTitle(), QStringLiteral("Kelmora"));
    }

    void cardsAreMadeSpadeThenHeartInValueOrder()
    {
        // ResetBoard raises the hearts over the spades, so the stacking no longer shows which of
        // a pair came first; the window's children are watched as they arrive instead.
        ChildArrivals arrivals;
        // The children do not exist yet and the form is still to be built, so the filter sits on
        // the application object, which sees the events of all objects in this thread.
        qApp->installEventFilter(&arrivals);
        TForm1 form;
        qApp->removeEventFilter(&arrivals);
        QList<QObject *> made;
        // Other objects gain children during construction too, and some of those may be gone by
        // now. The pointer is looked up in the form's children first, so the cast is applied to
        // living objects alone.
        for (QObject *child : std::as_const(arrivals.children))
            if (form.children().contains(child) && qobject_cast<TCard *>(child))
                made << child;
        QList<QObject *> expected;
        for (int i = 1; i <= 13; ++i)
            expected << form.SpadeCards[i] << form.HeartCards[i];
        QCOMPARE(made, expected);
    }

    void layoutAsThePlayerSeesIt()
    {
        TForm1 form;
        paintWindowInCornerColour(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.SpadeCards[8]->pos(), QPoint(10, 150)); // right below the ace
        QCOMPARE(form.SpadeCards[13]->pos(), QPoint(415, 150));
        QCOMPARE(form.HeartCards[13]->pos(), QPoint(605, 325));
        // Heart 13 is fully visible, and each heart shows the left 50 pixels of the one below.
        QCOMPARE(form.childAt(QPoint(606, 326)), form.HeartCards[13]);
        // The last pixel of the card: 605 + 71 - 1 = 675 across and 325 + 96 - 1 = 420 down.
        QCOMPARE(form.childAt(QPoint(675, 420)), form.HeartCards[13]);
        // Hearts lie 50 pixels apart from x = 5, so x = 54 is the last column where heart 1 shows
        // and x = 55 the first of heart 2.
        QCOMPARE(form.childAt(QPoint(5 + 49, 330)), form.HeartCards[1]);
        QCOMPARE(form.childAt(QPoint(5 + 50, 330)), form.HeartCards[2]);
        const QImage shown = drawn(&form);
        const QImage king = picture("H13");
        // Its left corners leave heart 12 beneath showing.
        QCOMPARE(shown.copy(605 + 4, 325, 71 - 4, 96), king.copy(4, 0, 71 - 4, 96));
        QCOMPARE(shown.copy(605, 325 + 4, 71, 96 - 8), king.copy(0, 4, 71, 96 - 8));
        QCOMPARE(shown.copy(10, 10, 71, 96), picture("S1"));
    }

    void resetBoardRestoresTheStartButKeepsTheStep()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Disturbs each thing that a reset must put back: positions of both suits, the stacking of
        // the hearts, the pairing records and the hint flag.
        form.HeartCards[8]->SetBounds(10, 30, 71, 96);
        form.HeartCards[8]->BringToFront();
        form.HeartCards[1]->SetBounds(700, 400, 71, 96);
        form.SpadeCards[5]->SetBounds(300, 300, 71, 96);
        form.HeartCards[13]->stackUnder(form.HeartCards[1]);
        form.PairedHeart[1] = 8;
        form.HeartPlaced[8] = true;
        form.HintsUsed = true;
        // Differs from the starting step of 4, so a reset that wrote the default again would be
        // noticed.
        form.SlideStep = 7;
        form.ResetBoard();
        verifyStartingLayout(form);
        QCOMPARE(form.SlideStep, 7);
        for (int s = 1; s <= 13; ++s)
            QCOMPARE(form.SolutionHeart[s], solution[s]);
    }

    void isPerfectSquare_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("square");
        for (int n : {1, 4, 9, 16, 25})
            QTest::addRow("%d", n) << n << true;
        // Mostly neighbours of squares, where a rounding slip would show. Two cards add up to at
        // most 13 + 13 = 26, so the list ends there.
        for (int n : {2, 3, 5, 8, 15, 17, 24, 26})
            QTest::addRow("%d", n) << n << false;
    }
    void isPerfectSquare()
    {
        QFETCH(int, n);
        QFETCH(bool, square);
        QCOMPARE(TForm1::IsPerfectSquare(n), square);
    }

    void searchFindsTheOnlyCompletePairing()
    {
        TForm1 form;
        // Read before this test calls the search itself, so the count covers the calls made while
        // the form was constructed. The limits show that the search ran and that it did not grow
        // out of hand.
        QVERIFY(form.SolvePairsCalls() > 13);
        QVERIFY(form.SolvePairsCalls() < 2000);
        // Fourteen entries, so that spades 1 to 13 index it directly; entry 0 stays idle.
        QList<bool> taken(14, false);
        QCOMPARE(countPairings(1, taken), 1);

        // The program's own search finds no other: any other complete pairing first differs
        // from the solution at some heart n, and the search started there would find it.
        TAssignment prefix;
        // The prefix holds the solution for the hearts below n, and 0 marks a free spade. For n =
        // 1 the solution uses spade 8, so the other legal spade, 3 (1 + 3 = 4), is tried and must
        // lead nowhere. Then heart 1 is fixed on spade 8 and n moves on. At n = 13 spade 3 alone
        // is free and belongs to the solution, so no search starts beyond heart 13.
        for (int n = 1; n <= 13; ++n) {
            for (int s = 1; s <= 13; ++s) {
                if (s == solutionSpade(n) || prefix[s] != 0 || !TForm1::IsPerfectSquare(n + s))
                    continue;
                TAssignment start = prefix;
                start[s] = n;
                QVERIFY2(!form.SolvePairs(start, n + 1),
                    qPrintable(
                        QStringLiteral("a pairing with heart %1 on spade %2").arg(n).arg(s)));
            }
            prefix[solutionSpade(n)] = n;
        }

        // Searching again from a partial start that contradicts the solution finds nothing.
        TAssignment blocked;
        blocked[1] = 3; // 3 + 1 = 4, a legal pair the complete pairing does not use
        // Wipes the answer left by the constructor, so the comparison at the end can succeed only
        // if the search from an empty start writes it anew.
        form.SolutionHeart = TAssignment();
        QVERIFY(!form.SolvePairs(blocked, 1 + 0));
        TAssignment empty;
        QVERIFY(form.SolvePairs(empty, 1));
        for (int s = 1; s <= 13; ++s)
            QCOMPARE(form.SolutionHeart[s], solution[s]);
    }

    void designedGeometryAt96Dpi()
    {
        TForm1 form;
        // The figures below hold for 96 dots per inch, so a different test display should fail
        // here and not in a puzzling way further down.
        QCOMPARE(form.logicalDpiY(), 96);
        QCOMPARE(form.size(), QSize(901, 498));
        QCOMPARE(form.HintBtn->geometry(), HintButtonAt96Dpi);
        QCOMPARE(form.HintBtn->text(), QStringLiteral("Hint"));
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(form.StatusBar1->geometry(), QRect(0, 498 - 15, 901, 15));
        const auto labels = form.StatusBar1->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty() && !labels.first()->text().isEmpty());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Centred; wider than the 800-pixel test screen, it starts at the screen's left edge.
        const QRect screen = form.screen()->availableGeometry();
        // Plain centring would put the left edge off the screen, at about (800 - 901) / 2 = -50.
        QCOMPARE(form.frameGeometry().left(), screen.left());
        QVERIFY(qAbs(form.frameGeometry().center().y() - screen.center().y()) <= 1);
        // Resizing moves only the status bar.
        form.resize(700, 350);
        // The bar may follow the new size only after events have run, so this waits. It also comes
        // first, so that the next two checks look at the form after the resize has been handled.
        QTRY_COMPARE(form.StatusBar1->geometry(), QRect(0, 350 - 15, 700, 15));
        QCOMPARE(form.HintBtn->geometry(), HintButtonAt96Dpi);
        QCOMPARE(form.HeartCards[13]->pos(), QPoint(605, 325));
    }

    void rulesDialogDesign()
    {
        TIntroDlg dialog;
        QCOMPARE(dialog.size(), QSize(599, 323));
        // Equal minimum and maximum sizes are what keeps the dialog from being resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Kelmora"));
        QCOMPARE(dialog.OKBtn->geometry(), QRect(262, 284, 75, 25));
        QCOMPARE(dialog.OKBtn->text(), QStringLiteral("OK"));
        QVERIFY(dialog.OKBtn->isDefault());
        QCOMPARE(dialog.Panel1->geometry(), QRect(123, 8, 353, 249));
        QCOMPARE(dialog.Panel1->palette().color(QPalette::Window), QColor(Qt::yellow));
        // Relative to the panel, not the dialog. The margins are even: (353 - 281) / 2 = 36 and
        // (249 - 209) / 2 = 20.
        QCOMPARE(dialog.Memo1->geometry(), QRect(36, 20, 281, 209));
        QCOMPARE(dialog.Memo1->parentWidget(), dialog.Panel1);
        QCOMPARE(dialog.Memo1->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(dialog.Memo1->font().pixelSize(), 16);
        QVERIFY(dialog.Memo1->font().bold());
        QCOMPARE(dialog.Memo1->frameShape(), QFrame::NoFrame);
        const QStringList lines = dialog.Memo1->toPlainText().split(QLatin1Char('\n'));
        // The final empty entry means that the text ends with a line break; the other two are
        // blank lines between paragraphs.
        const QStringList expected
            = {"Drag each heart card onto a", "different spade card in such a way",
                "that the sum of values of each pair", "is a perfect square.  (Squares are",
                "4,9,16,25, etc. ).", "", "Jack has value 11, Queen has",
                "value 12, and King has value 13.", "", "How hard can that be?", ""};
        QCOMPARE(lines, expected);
    }

    // The rules and the message box keep their size whatever the platform offers: Qt's own
    // decorations on Wayland show a maximise button even on them, and an X11 window manager may
    // resize them without a state (weston's, under Xwayland).
    void fixedSizeWindowsStayUnmaximised()
    {
        const Qt::WindowStates grown = Qt::WindowMaximized | Qt::WindowFullScreen;
        TIntroDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            dialog.setWindowState(state);
            // The widget and its native window keep their states separately, so both must drop the
            // state before the size is compared.
            QTRY_VERIFY(!(dialog.windowState() & grown));
            QTRY_VERIFY(!(dialog.windowHandle()->windowStates() & grown));
            QCOMPARE(dialog.size(), QSize(599, 323));
        }
        // Resizing the native window directly changes the size without any state change. The
        // recorder must first see 800 by 600 arrive; otherwise the size check could pass on a
        // dialog that had never been resized.
        Resizes resizes;
        dialog.installEventFilter(&resizes);
        dialog.windowHandle()->resize(800, 600);
        QTRY_VERIFY(resizes.sizes.contains(QSize(800, 600)));
        QTRY_COMPARE(dialog.size(), QSize(599, 323));
        QCOMPARE(dialog.windowHandle()->size(), QSize(599, 323));
        dialog.hide();

        bool asked = false, stayed = false;
        QDeadlineTimer deadline;
        // The first call that finds the box maximises it; later calls wait for that state to go.
        // After five seconds OK is clicked regardless, so Show returns and the test fails on its
        // result without hanging.
        ModalAnswerer answer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            if (!asked) {
                asked = true;
                deadline.setRemainingTime(5000);
                box->setWindowState(Qt::WindowMaximized);
            } else if (!(box->windowState() & grown) || deadline.hasExpired()) {
                stayed = !(box->windowState() & grown);
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        TMessageBox::Show(nullptr, QStringLiteral("Kelmora"), QStringLiteral("A message"));
        QVERIFY(stayed);
    }

    void tabMovesThroughTheRulesDialog()
    {
        TIntroDlg dialog;
        dialog.show();
        dialog.activateWindow();
        // Qt reports a focus widget just for the active window, so the key presses below depend on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString rules = dialog.Memo1->toPlainText();
        // Keys go where a keyboard's go: to the control with the focus.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        QCOMPARE(QApplication::focusWidget(), dialog.OKBtn);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Memo1);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.OKBtn);
        // Shift+Tab reaches a widget as Backtab with the Shift modifier.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.Memo1);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.OKBtn);
        // Tab passed through the editor twice, so unchanged text shows that it moved the focus and
        // typed nothing.
        QCOMPARE(dialog.Memo1->toPlainText(), rules);

        // The rules stay editable.
        press(Qt::Key_Tab);
        // Moves the cursor to the end, so that the typed letter is appended and the expected text
        // is simple to build.
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_X);
        QCOMPARE(dialog.Memo1->toPlainText(), rules + QLatin1Char('x'));
    }

    void rulesAppearOnceAtStartUp()
    {
        TForm1 form;
        TIntroDlg dialog;
        // The form and the dialog live on the stack, so these globals must be cleared before the
        // function ends.
        Form1 = &form;
        IntroDlg = &dialog;

        // The rules dialog runs its own modal loop; answer it from inside that loop.
        int rulesShown = 0;
        int messagesAnswered = 0;
        bool okFocused = false;
        bool centred = false;
        ModalAnswerer answer([&](QWidget *modal) {
            // Waits until the dialog is active, so that Return reaches its focused button. Each
            // pass through here closes the dialog, which makes the counter a count of showings.
            if (modal == &dialog && dialog.isActiveWindow()) {
                ++rulesShown;
                okFocused = dialog.focusWidget() == dialog.OKBtn;
                const QRect screen = dialog.screen()->availableGeometry();
                centred = qAbs(dialog.frameGeometry().center().x() - screen.center().x()) <= 3
                    && qAbs(dialog.frameGeometry().center().y() - screen.center().y()) <= 3;
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++messagesAnswered;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });

        form.show();
        QTRY_COMPARE(rulesShown, 1);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(okFocused);
        QVERIFY(centred);
        QCOMPARE(dialog.ModalResult(), mrOk);
        QTRY_VERIFY(form.isActiveWindow());

        // Switching to another window and back, and a closed message box, bring nothing back.
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        TMessageBox::Show(&form, TApplication::Title(), QStringLiteral("done"));
        QCOMPARE(messagesAnswered, 1);
        form.activateWindow(); // as a window manager does when the box closes
        QTRY_VERIFY(form.isActiveWindow());
        // Gives a showing that was merely queued several chances to run before the count is taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(rulesShown, 1);

        // F1 shows the same rules again, whenever asked, and that brings no showing of its own.
        for (int shown = 2; shown <= 3; ++shown) {
            QTest::keyClick(&form, Qt::Key_F1);
            QTRY_COMPARE(rulesShown, shown);
            QTRY_VERIFY(!dialog.isVisible());
            QTRY_VERIFY(form.isActiveWindow());
        }
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(rulesShown, 3);

        // The close box ends the dialog too, with the cancel result.
        answer.stop();
        ModalAnswerer close([&](QWidget *modal) {
            if (modal == &dialog)
                dialog.close();
        });
        QCOMPARE(dialog.ShowModal(), mrCancel);
        QVERIFY(!dialog.isVisible());
        Form1 = nullptr;
        IntroDlg = nullptr;
    }
};

KELMORA_TEST_MAIN(TestBoard)
#include "tst_board.moc"
