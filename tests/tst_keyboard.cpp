// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game by keyboard: keys go to the window as a player's keyboard sends them, and reach
// whatever has the focus.

#include "BoardProbe.h"
#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "platform/DragManager.h"
#include "puzzle/BoardFocus.h"
#include "puzzle/U_Kelmora.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Keys written as a player reads them: "Right", "Shift+Tab", "Space".
using Keys = QStringList;

QString focusedName()
{
    auto *card = qobject_cast<TCard *>(QApplication::focusWidget());
    if (card)
        return card->PictureName();
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                       : QStringLiteral("<nothing>");
}

QImage picture(const QString &name)
{
    return QImage(QStringLiteral(":/bitmaps/") + name).convertToFormat(QImage::Format_RGB32);
}

QImage drawn(TCard *card)
{
    return card->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void navigation_data();
    void navigation();
    void boardIsOneTabStop();
    void focusRingOnlyWithKeyboardFocus();

private:
    void press(const Keys &keys);

    std::unique_ptr<FakeSystem> m_system;
    std::unique_ptr<TForm1> m_form;
};

void TestKeyboard::init()
{
    m_system = std::make_unique<FakeSystem>();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->HintBtn->setFocus();
    QTRY_VERIFY(m_form->HintBtn->hasFocus());
}

void TestKeyboard::cleanup()
{
    TDragManager::Instance().CancelDrag();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    m_form.reset();
    m_system.reset();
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
    const QImage window
        = m_form->grab(king->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window, ringed);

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

KELMORA_TEST_MAIN(TestKeyboard)

#include "tst_keyboard.moc"
