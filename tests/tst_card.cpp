// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "platform/Exceptions.h"

#include <QPushButton>

// Tests a single card control through its setters, its paint callback and the pixels it draws.
// Before each test, and each data row, a visible parent window with one untouched card is set up,
// and the paint counter starts from zero. Tests then change the card and compare the counter, the
// stored values and the name of the chosen picture, or hold the drawn image against the reference
// picture. The metatype declaration lets the data tables carry suits.
Q_DECLARE_METATYPE(TCardSuit)

// The card as a user of the control sees it: what it stores, and what it draws.
class TestCard : public QObject
{
    Q_OBJECT

private:
    // Owns the card through Qt's parent and child link, so deleting the parent in cleanup deletes
    // the card too.
    QWidget *m_parent = nullptr;
    TCard *m_card = nullptr;
    // Paint callbacks since it was last set to zero; tests that cause extra paints along the way
    // reset it themselves.
    int m_paints = 0;

private slots:
    void init()
    {
        m_parent = new QWidget;
        m_parent->resize(300, 200);
        paintWindowInCornerColour(*m_parent);
        m_card = new TCard(m_parent);
        m_paints = 0;
        // A failed comparison returns from the callback at once, so a paint reported with the
        // wrong sender is not counted.
        m_card->OnPaint = [this](QObject *sender) {
            QCOMPARE(sender, m_card);
            ++m_paints;
        };
        m_parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_parent));
        // Showing the window paints the card, so the count is cleared once more after exposure.
        m_paints = 0;
    }
    void cleanup() { delete m_parent; }

    void newCardIsTheAceOfHearts()
    {
        // The defaults are read from a card without a parent; the drawing is checked on the one
        // from init, which nobody has changed yet.
        TCard fresh(nullptr);
        QCOMPARE(fresh.Value(), 1);
        QCOMPARE(fresh.Suit(), Hearts);
        QCOMPARE(fresh.ShowDeck(), false);
        QCOMPARE(fresh.DeckType(), Standard1);
        QCOMPARE(fresh.Rank(), 0);
        QCOMPARE(fresh.DragMode(), dmManual);
        QCOMPARE(fresh.size(), QSize(71, 96));
        QCOMPARE(fresh.PictureName(), QStringLiteral("H1"));
        QCOMPARE(drawn(m_card), picture("H1"));
    }

    void valueIsClamped_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::newRow("0 gives 1") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("13") << 13 << 13;
        QTest::newRow("14 gives 13") << 14 << 13;
        QTest::newRow("200 gives 13") << 200 << 13;
        // The largest number that is still clamped; 256 raises an error instead.
        QTest::newRow("255 gives 13") << 255 << 13;
    }
    void valueIsClamped()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        m_card->SetValue(given);
        QCOMPARE(m_card->Value(), stored);
        // The card starts at 1, so the rows that store 1 show that setting an unchanged value
        // still repaints once.
        QCOMPARE(m_paints, 1);
    }

    void valueOutsideEightBitsIsARangeError()
    {
        // A value other than the default 1, so that a rejected call which reset the card would be
        // noticed.
        m_card->SetValue(5);
        QVERIFY_THROWS_EXCEPTION(ERangeError, m_card->SetValue(256));
        QVERIFY_THROWS_EXCEPTION(ERangeError, m_card->SetValue(-1));
        QCOMPARE(m_card->Value(), 5);
    }

    void setCard_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<TCardSuit>("suit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("expectedPaints");
        // Value and suit are taken separately, and each accepted one costs a paint. The card
        // starts as H1: 13 of clubs changes both and paints twice, while 14 of diamonds changes
        // the suit alone, giving D1 and one paint. Unlike SetValue, an out-of-range value is
        // ignored here and not clamped.
        QTest::newRow("13 of clubs") << 13 << Clubs << "C13" << 2;
        QTest::newRow("value 0 leaves the value") << 0 << Spades << "S1" << 1;
        QTest::newRow("value 14 leaves the value") << 14 << Diamonds << "D1" << 1;
        QTest::newRow("unknown suit leaves the suit") << 9 << TCardSuit(7) << "H9" << 1;
        QTest::newRow("nothing valid") << -3 << TCardSuit(4) << "H1" << 0;
    }
    void setCard()
    {
        QFETCH(int, value);
        QFETCH(TCardSuit, suit);
        QFETCH(QString, shown);
        QFETCH(int, expectedPaints);
        m_card->SetCard(value, suit);
        QCOMPARE(m_card->PictureName(), shown);
        QCOMPARE(m_paints, expectedPaints);
        QCOMPARE(drawn(m_card), picture(shown));
    }

    void everyFaceAndBackIsDrawnPixelForPixel()
    {
        static const TCardSuit suits[] = {Spades, Diamonds, Clubs, Hearts};
        // Runs parallel to the suits above: the letter at each index begins the picture names of
        // the suit at the same index.
        static const char letters[] = "SDCH";
        for (int s = 0; s < 4; ++s) {
            for (int v = 1; v <= 13; ++v) {
                m_card->SetCard(v, suits[s]);
                const QString name = QLatin1Char(letters[s]) + QString::number(v);
                QCOMPARE(m_card->PictureName(), name);
                QVERIFY2(drawn(m_card) == picture(name), qPrintable(name));
            }
        }
        // Indexed by the deck's enum value, so the names must stand in the order of TDecks.
        static const char *backs[] = {"STD1", "STD2", "FISHES1", "FISHES2", "BEACH", "LEAVES1",
            "LEAVES2", "ROBOT", "ROSES", "SHELL", "CASTLE", "HAND"};
        m_card->SetShowDeck(true);
        for (int d = Standard1; d <= Hand; ++d) {
            m_card->SetDeckType(TDecks(d));
            QCOMPARE(m_card->PictureName(), QString::fromLatin1(backs[d]));
            QVERIFY2(drawn(m_card) == picture(backs[d]), backs[d]);
        }
    }

    void backHidesTheFaceUntilSwitchedBack()
    {
        m_card->SetCard(12, Spades);
        m_card->SetDeckType(Hand);
        m_card->SetShowDeck(true);
        QCOMPARE(drawn(m_card), picture("HAND"));
        // The new face is stored while the back is showing and appears as soon as the back is
        // switched off.
        m_card->SetCard(3, Diamonds);
        QCOMPARE(drawn(m_card), picture("HAND"));
        m_card->SetShowDeck(false);
        QCOMPARE(drawn(m_card), picture("D3"));
    }

    void everySetterButRankRepaintsAtOnce()
    {
        // No event loop runs between the setter and the check: the paint is synchronous.
        m_card->SetValue(4);
        QCOMPARE(m_paints, 1);
        m_card->SetSuit(Clubs);
        QCOMPARE(m_paints, 2);
        m_card->SetDeckType(Roses);
        QCOMPARE(m_paints, 3);
        m_card->SetShowDeck(true);
        QCOMPARE(m_paints, 4);
        m_card->SetRank(-42);
        QCOMPARE(m_card->Rank(), -42);
        QCOMPARE(m_paints, 4);
    }

    void invisibleCardDrawsNothing()
    {
        const QImage before = m_parent->grab(m_card->geometry()).toImage();
        // Grabbing the window painted the card, so the count starts again here.
        m_paints = 0;
        m_card->SetVisible(false);
        m_card->SetCard(13, Spades);
        QCOMPARE(m_paints, 0);
        // Lets any paint that was only scheduled run, so the second check covers delayed painting
        // as well as immediate.
        QCoreApplication::processEvents();
        QCOMPARE(m_paints, 0);
        const QImage hidden = m_parent->grab(m_card->geometry()).toImage();
        QVERIFY(hidden != before);
        // The middle of the 71 by 96 card area, where the plain window must show through.
        QCOMPARE(hidden.pixelColor(35, 48), m_parent->palette().color(QPalette::Window));
        m_card->SetVisible(true);
        m_card->Repaint();
        QCOMPARE(m_paints, 1);
        QCOMPARE(drawn(m_card), picture("S13"));
    }

    void paintRestoresTheCardSize()
    {
        m_card->SetBounds(20, 30, 200, 40);
        QCOMPARE(m_card->size(), QSize(200, 40));
        m_card->Repaint();
        // Painting puts the size back to 71 by 96 but leaves the position at 20, 30.
        QCOMPARE(m_card->geometry(), QRect(20, 30, 71, 96));
    }

    void missingPictureIsReportedAndNothingIsDrawn()
    {
        FakeSystem system;
        m_card->SetShowDeck(true);
        // Switching to the back has already painted once, and that must not count against the
        // broken deck type.
        m_paints = 0;
        m_card->SetDeckType(TDecks(Hand + 1));
        QCOMPARE(m_card->PictureName(), QString());
        QCOMPARE(m_paints, 0);
        // Waits, because the message may come only once the event loop runs.
        QTRY_COMPARE(system.messages, QStringList {"Resource  not found"});
        QCOMPARE(system.captions, QStringList {TApplication::Title()});
    }

    void cardsStayBelowPushButtons()
    {
        auto *button = new QPushButton(QStringLiteral("Hint"), m_parent);
        button->setGeometry(10, 10, 80, 30);
        button->show();
        // Created after the button, so by Qt's default stacking it would cover it. Raising the
        // first card then has to pass this one and still stop below the button.
        auto *later = new TCard(m_parent);
        later->SetBounds(0, 0, 71, 96);
        later->show();
        m_card->BringToFront();
        const auto order = m_parent->children();
        QVERIFY(order.indexOf(m_card) < order.indexOf(button));
        QVERIFY(order.indexOf(later) < order.indexOf(m_card));
        QCOMPARE(m_parent->childAt(20, 20), button);
    }
};

KELMORA_TEST_MAIN(TestCard)
#include "tst_card.moc"
