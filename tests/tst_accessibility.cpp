// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees: every card by name and role, and the two buttons reachable and
// pressed from the keyboard alone.

#include "BoardProbe.h"
#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/TAnnouncer.h"
#include "platform/TMessageBox.h"
#include "puzzle/U_Kelmora.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

// Queries Qt's accessibility interfaces for the cards, the puzzle window, the rules dialog, the
// completion box and the announcer, and compares names, roles and states with what a screen reader
// should get. Keyboard and mouse input goes through the real windows, so focus and activation come
// from Qt itself. Modal windows block the test that opens them, so a ModalAnswerer set up
// beforehand inspects and answers them from inside their event loop.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The placeholder text keeps a missing interface readable in a failure message instead of
// dereferencing null.
QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

// QtTest runs init and cleanup around each test function, and around each row of the ones with a
// _data partner, so no beep count, clock or recorded message carries over.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cardName_data();
    void cardName();
    void nameFollowsCard();
    void boardCardsAreChildrenOfTheWindow();
    void tabReachesHintButton();
    void introOkByKeyboard_data();
    void introOkByKeyboard();
    void puzzleWindowIsAnActiveFrame();
    void rulesDialogReadsTheRules();
    void completionBoxIsReadWithItsText();
    void messageIsHeardNotSeen();

private:
    std::unique_ptr<FakeSystem> m_fake;
};

void TestAccessibility::init()
{
    m_fake = std::make_unique<FakeSystem>();
}

void TestAccessibility::cleanup()
{
    m_fake.reset();
}

void TestAccessibility::cardName_data()
{
    QTest::addColumn<int>("value");
    // The suit travels as an int, so the enum need not be known to Qt's meta-type system; cardName
    // casts it back.
    QTest::addColumn<int>("suit");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("name");
    QTest::newRow("eight of hearts") << 8 << int(Hearts) << false << "Eight of Hearts";
    QTest::newRow("ace of spades") << 1 << int(Spades) << false << "Ace of Spades";
    QTest::newRow("king of hearts") << 13 << int(Hearts) << false << "King of Hearts";
    QTest::newRow("ten of spades") << 10 << int(Spades) << false << "Ten of Spades";
    QTest::newRow("jack of clubs") << 11 << int(Clubs) << false << "Jack of Clubs";
    QTest::newRow("queen of diamonds") << 12 << int(Diamonds) << false << "Queen of Diamonds";
    // The same card as in the first row, so only the back can account for the different name.
    QTest::newRow("back hides the face") << 8 << int(Hearts) << true << "Card back";
}

void TestAccessibility::cardName()
{
    QFETCH(int, value);
    QFETCH(int, suit);
    QFETCH(bool, back);
    QFETCH(QString, name);

    // The owner is never shown: the interface must answer for a hidden card too. It is declared
    // before the card so that the card is destroyed first and the owner never tries to delete a
    // stack object.
    QWidget owner;
    TCard card(&owner);
    card.SetCard(value, TCardSuit(suit));
    card.SetShowDeck(back);

    QAccessibleInterface *iface = accessible(&card);
    QVERIFY(iface);
    QVERIFY(iface->isValid());
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), QAccessible::ListItem);
    QCOMPARE(iface->object(), &card);
}

void TestAccessibility::nameFollowsCard()
{
    QWidget owner;
    TCard card(&owner);
    card.SetCard(8, Hearts);
    // Qt keeps one interface per object; it must not keep the first name with it.
    QAccessibleInterface *iface = accessible(&card);
    QCOMPARE(iface->text(QAccessible::Name), "Eight of Hearts");

    card.SetCard(10, Spades);
    // The same pointer proves that the interface was reused, so the new name below must have been
    // worked out on request.
    QCOMPARE(accessible(&card), iface);
    QCOMPARE(iface->text(QAccessible::Name), "Ten of Spades");
    card.SetShowDeck(true);
    QCOMPARE(iface->text(QAccessible::Name), "Card back");
    card.SetShowDeck(false);
    // Only the value changes here; the suit is still the Spades set before the back was shown.
    card.SetValue(13);
    QCOMPARE(iface->text(QAccessible::Name), "King of Spades");
    // A value outside 1..13 leaves the face, and so the name, as it was.
    card.SetCard(14, Hearts);
    // King is the 13 kept from SetValue, since 14 was refused, but Hearts comes from this very
    // call: a refused value does not hold back the suit.
    QCOMPARE(iface->text(QAccessible::Name), "King of Hearts");
}

void TestAccessibility::boardCardsAreChildrenOfTheWindow()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface *window = accessible(&form);
    QVERIFY(window);

    QStringList names;
    // Cards are indexed from 1 to 13, so that an index is also the card's value.
    for (int i = 1; i <= 13; ++i) {
        for (TCard *card : {form.SpadeCards[i], form.HeartCards[i]}) {
            QAccessibleInterface *iface = accessible(card);
            QVERIFY(iface);
            // The link must hold both ways: the window lists the card as a child, and the card
            // names the window as its parent.
            QVERIFY2(window->indexOfChild(iface) >= 0, qPrintable(nameOf(card)));
            QCOMPARE(iface->parent(), window);
            QVERIFY(!iface->state().invisible);
            names << iface->text(QAccessible::Name);
        }
    }
    // On the board a card's name goes on to say where it lies.
    QCOMPARE(names.count(QStringLiteral("Ace of Spades, free")), 1);
    QCOMPARE(names.count(QStringLiteral("Eight of Hearts, not on a spade")), 1);
    QCOMPARE(names.count(QStringLiteral("King of Hearts, not on a spade")), 1);
    names.removeDuplicates();
    // Two suits of 13 make 26 names; if fewer are left, two cards read alike.
    QCOMPARE(names.size(), 26);
}

void TestAccessibility::tabReachesHintButton()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Takes the focus off the Hint button, so that the first Tab has a known start and must bring
    // it there.
    form.setFocus();
    QTRY_VERIFY(!form.HintBtn->hasFocus());

    QAccessibleInterface *hint = accessible(form.HintBtn);
    QVERIFY(hint);
    QCOMPARE(hint->role(), QAccessible::Button);
    QCOMPARE(hint->text(QAccessible::Name), "Hint");
    QVERIFY(hint->state().focusable);
    QVERIFY(!hint->state().focused);

    // Sent to the window rather than to a widget, so that Qt picks the receiver by focus, as with
    // a real key.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QTRY_VERIFY(form.HintBtn->hasFocus());
    QVERIFY(hint->state().focused);
    // The board is the one other tab stop: the 26 cards do not each take a Tab.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.SpadeCards[1]);
    QVERIFY(!hint->state().focused);
    // With two stops in the ring, the next Tab comes round to the button again.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QVERIFY(form.HintBtn->hasFocus());

    // Reaching the button with Tab must not press it; only the Space below may set the flag.
    QVERIFY(!form.HintsUsed);
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QTRY_VERIFY(form.HintsUsed);
}

void TestAccessibility::introOkByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestAccessibility::introOkByKeyboard()
{
    QFETCH(int, key);

    TIntroDlg dialog;
    bool okFocused = false;
    bool okAnnouncedFocused = false;
    bool okIsButton = false;
    // Once the dialog is up with OK focused, answer as a player would.
    ModalAnswerer answerer([&](QWidget *modal) {
        // The answerer polls, so ticks before OK has the focus are passed over, and okFocused
        // makes sure the key is sent only once.
        if (modal != &dialog || okFocused || !dialog.OKBtn->hasFocus())
            return;
        okFocused = true;
        QAccessibleInterface *ok = accessible(dialog.OKBtn);
        // Results are kept in flags and checked after ShowModal returns: a QVERIFY in here would
        // return from the lambda only and leave the dialog open.
        okAnnouncedFocused = ok && ok->state().focused;
        okIsButton = ok && ok->role() == QAccessible::Button
            && ok->text(QAccessible::Name) == QLatin1String("OK");
        QTest::keyClick(dialog.windowHandle(), Qt::Key(key));
    });
    // Never hang the suite when the key does nothing.
    QTimer::singleShot(20000, &dialog, [&] { dialog.SetModalResult(mrCancel); });

    QCOMPARE(dialog.ShowModal(), mrOk);
    QVERIFY(okFocused);
    QVERIFY(okAnnouncedFocused);
    QVERIFY(okIsButton);
    QVERIFY(!dialog.isVisible());
}

void TestAccessibility::puzzleWindowIsAnActiveFrame()
{
    TForm1 form;
    form.show();
    // Waits for activation, not mere exposure, since the active state is what is tested.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QAccessibleInterface *window = accessible(&form);
    QVERIFY(window);
    // A window (AT-SPI's "frame"): a plain widget's role would make it a "filler" that screen
    // readers never take for the active window.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Kelmora");
    // The screen reader's bridge tells of each activation and then asks for the state.
    QVERIFY(window->state().active);

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The form may learn of its loss a little after the other window gains activation, so this one
    // is retried.
    QTRY_VERIFY(!form.isActiveWindow());
    QVERIFY(!window->state().active);

    // Going back shows that the state is read afresh in both directions, not just cleared once.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(window->state().active);
}

void TestAccessibility::rulesDialogReadsTheRules()
{
    TIntroDlg dialog;
    // Queried before the dialog is shown, so name, role and text must be ready by the time it
    // opens.
    QAccessibleInterface *iface = accessible(&dialog);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), "Kelmora");
    // Read when the dialog opens: every rule, in order, a paragraph a line.
    QCOMPARE(iface->text(QAccessible::Description),
        "Drag each heart card onto a different spade card in such a way that the sum of values of "
        "each pair is a perfect square. (Squares are 4,9,16,25, etc. ).\n"
        "Jack has value 11, Queen has value 12, and King has value 13.\n"
        "How hard can that be?\n"
        "Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; "
        "Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint "
        "button; F1 shows these rules again; S tells how the game stands.");

    bool activeWhileOpen = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        // The dialog stays open until its interface reports it active; if it never does, the timer
        // below ends the wait with mrCancel and the test fails.
        if (modal != &dialog || !iface->state().active)
            return;
        activeWhileOpen = true;
        dialog.SetModalResult(mrOk);
    });
    QTimer::singleShot(20000, &dialog, [&] { dialog.SetModalResult(mrCancel); });
    QCOMPARE(dialog.ShowModal(), mrOk);
    QVERIFY(activeWhileOpen);
    // The same interface must drop the active state once the dialog has closed.
    QVERIFY(!iface->state().active);
}

void TestAccessibility::completionBoxIsReadWithItsText()
{
    // The real box, not the test's stand-in, as a finished game opens it.
    TMessageBox::SetHandler({});
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString text = CompletionText;
    QWindow *window = form.windowHandle();
    // Sends the whole gesture to the window instead of a chosen widget, so Qt itself finds the
    // card under the pointer and keeps the drag on it.
    const auto drop = [&](int s) {
        // SolutionHeart[s] is the index of the heart that belongs on spade s in the solution.
        TCard *heart = form.HeartCards[form.SolutionHeart[s]];
        const QPoint from = visiblePoint(&form, heart);
        const QPoint to = spadeStrip(form, s);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    };
    // Twelve pairs leave the game one drop short of its end. Each is checked, since a missed one
    // would keep the box from opening.
    for (int s = 1; s <= 12; ++s) {
        drop(s);
        QCOMPARE(form.PairedHeart[s], form.SolutionHeart[s]);
    }

    QString caption;
    // These starting values match none of the checks below, so the test fails if no box ever comes
    // up.
    QAccessible::Role role = QAccessible::NoRole;
    bool textRead = false;
    // Must exist before the last drop, which does not return until the box has been answered.
    ModalAnswerer answerer([&](QWidget *box) {
        if (QAccessibleInterface *iface = accessible(box)) {
            caption = iface->text(QAccessible::Name);
            role = iface->role();
            // Screen readers read an alert's labels with it, or else its description.
            textRead = iface->text(QAccessible::Description) == text;
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *child = iface->child(i);
                if (child->role() == QAccessible::StaticText
                    && child->text(QAccessible::Name) == text)
                    textRead = true;
            }
        }
        // Return presses the box's default button and so ends its event loop.
        QTest::keyClick(box, Qt::Key_Return);
    });
    drop(13);
    QCOMPARE(caption, TApplication::Title());
    // Either role is accepted, as both make a screen reader read the box out when it opens.
    QVERIFY(role == QAccessible::AlertMessage || role == QAccessible::Dialog);
    QVERIFY(textRead);
    // Answered, and the cards dealt again.
    QCOMPARE(form.HeartCards[form.SolutionHeart[13]]->pos(), heartStart(form.SolutionHeart[13]));
}

void TestAccessibility::messageIsHeardNotSeen()
{
    QWidget window;
    window.resize(200, 100);
    auto *announcer = new TAnnouncer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken before the announcement, to be compared with the window afterwards.
    const QImage before = window.grab().toImage();

    announcer->Announce(QStringLiteral("Refused, 7 and 1 make 8, no square"));
    // A notification that holds its text as a label: Orca speaks the one and shows the other
    // on the braille line.
    QAccessibleInterface *iface = accessible(announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    // An interface marked invisible would be skipped by screen readers, so the announcer has to
    // count as shown although nobody sees it.
    QVERIFY(!iface->state().invisible);
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(iface->child(0)->text(QAccessible::Name),
        QStringLiteral("Refused, 7 and 1 make 8, no square"));
    QCOMPARE(window.grab().toImage(), before);
    // Nor at any size: in its one pixel on screen a drawn text leaves a dot.
    auto *label = announcer->findChild<QLabel *>();
    QVERIFY(label);
    // At 300 x 40 the text would have room to appear if the label drew it.
    label->resize(300, 40);
    QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so both images are filled before they are compared.
    drawn.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise cover the
    // transparent fill and spoil the comparison.
    label->render(&drawn, {}, {}, QWidget::DrawChildren);
    QImage clear(drawn.size(), drawn.format());
    clear.fill(Qt::transparent);
    QCOMPARE(drawn, clear);
}

// Defines main, so these tests build into a program of their own.
KELMORA_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
