// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "platform/Exceptions.h"

#include <QPushButton>

Q_DECLARE_METATYPE(TCardSuit)

// The card as a user of the control sees it: what it stores, and what it draws.
class TestCard : public QObject
{
    Q_OBJECT

private:
    static QImage picture(const QString &name)
    {
        return QImage(QStringLiteral(":/bitmaps/") + name).convertToFormat(QImage::Format_RGB32);
    }
    static QImage drawn(TCard &card)
    {
        return card.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget *parent = nullptr;
    TCard *card = nullptr;
    int paints = 0;

private slots:
    void init()
    {
        parent = new QWidget;
        parent->resize(300, 200);
        paintWindowInCornerColour(*parent);
        card = new TCard(parent);
        paints = 0;
        card->OnPaint = [this](QObject *sender) {
            QCOMPARE(sender, card);
            ++paints;
        };
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        paints = 0;
    }
    void cleanup() { delete parent; }

    void newCardIsTheAceOfHearts()
    {
        TCard fresh(nullptr);
        QCOMPARE(fresh.Value(), 1);
        QCOMPARE(fresh.Suit(), Hearts);
        QCOMPARE(fresh.ShowDeck(), false);
        QCOMPARE(fresh.DeckType(), Standard1);
        QCOMPARE(fresh.Rank(), 0);
        QCOMPARE(fresh.DragMode(), dmManual);
        QCOMPARE(fresh.size(), QSize(71, 96));
        QCOMPARE(fresh.PictureName(), QStringLiteral("H1"));
        QCOMPARE(drawn(*card), picture("H1"));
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
        QTest::newRow("255 gives 13") << 255 << 13;
    }
    void valueIsClamped()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        card->SetValue(given);
        QCOMPARE(card->Value(), stored);
        QCOMPARE(paints, 1);
    }

    void valueOutsideEightBitsIsARangeError()
    {
        card->SetValue(5);
        QVERIFY_THROWS_EXCEPTION(ERangeError, card->SetValue(256));
        QVERIFY_THROWS_EXCEPTION(ERangeError, card->SetValue(-1));
        QCOMPARE(card->Value(), 5);
    }

    void setCard_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<TCardSuit>("suit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("expectedPaints");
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
        card->SetCard(value, suit);
        QCOMPARE(card->PictureName(), shown);
        QCOMPARE(paints, expectedPaints);
        QCOMPARE(drawn(*card), picture(shown));
    }

    void everyFaceAndBackIsDrawnPixelForPixel()
    {
        static const TCardSuit suits[] = {Spades, Diamonds, Clubs, Hearts};
        static const char letters[] = "SDCH";
        for (int s = 0; s < 4; ++s) {
            for (int v = 1; v <= 13; ++v) {
                card->SetCard(v, suits[s]);
                const QString name = QLatin1Char(letters[s]) + QString::number(v);
                QCOMPARE(card->PictureName(), name);
                QVERIFY2(drawn(*card) == picture(name), qPrintable(name));
            }
        }
        static const char *backs[] = {"STD1", "STD2", "FISHES1", "FISHES2", "BEACH", "LEAVES1",
            "LEAVES2", "ROBOT", "ROSES", "SHELL", "CASTLE", "HAND"};
        card->SetShowDeck(true);
        for (int d = Standard1; d <= Hand; ++d) {
            card->SetDeckType(TDecks(d));
            QCOMPARE(card->PictureName(), QString::fromLatin1(backs[d]));
            QVERIFY2(drawn(*card) == picture(backs[d]), backs[d]);
        }
    }

    void backHidesTheFaceUntilSwitchedBack()
    {
        card->SetCard(12, Spades);
        card->SetDeckType(Hand);
        card->SetShowDeck(true);
        QCOMPARE(drawn(*card), picture("HAND"));
        card->SetCard(3, Diamonds);
        QCOMPARE(drawn(*card), picture("HAND"));
        card->SetShowDeck(false);
        QCOMPARE(drawn(*card), picture("D3"));
    }

    void everySetterButRankRepaintsAtOnce()
    {
        // No event loop runs between the setter and the check: the paint is synchronous.
        card->SetValue(4);
        QCOMPARE(paints, 1);
        card->SetSuit(Clubs);
        QCOMPARE(paints, 2);
        card->SetDeckType(Roses);
        QCOMPARE(paints, 3);
        card->SetShowDeck(true);
        QCOMPARE(paints, 4);
        card->SetRank(-42);
        QCOMPARE(card->Rank(), -42);
        QCOMPARE(paints, 4);
    }

    void invisibleCardDrawsNothing()
    {
        const QImage before = parent->grab(card->geometry()).toImage();
        paints = 0;
        card->SetVisible(false);
        card->SetCard(13, Spades);
        QCOMPARE(paints, 0);
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        const QImage hidden = parent->grab(card->geometry()).toImage();
        QVERIFY(hidden != before);
        QCOMPARE(hidden.pixelColor(35, 48), parent->palette().color(QPalette::Window));
        card->SetVisible(true);
        card->Repaint();
        QCOMPARE(paints, 1);
        QCOMPARE(drawn(*card), picture("S13"));
    }

    void paintRestoresTheCardSize()
    {
        card->SetBounds(20, 30, 200, 40);
        QCOMPARE(card->size(), QSize(200, 40));
        card->Repaint();
        QCOMPARE(card->geometry(), QRect(20, 30, 71, 96));
    }

    void missingPictureIsReportedAndNothingIsDrawn()
    {
        FakeSystem system;
        card->SetShowDeck(true);
        paints = 0;
        card->SetDeckType(TDecks(Hand + 1));
        QCOMPARE(card->PictureName(), QString());
        QCOMPARE(paints, 0);
        QTRY_COMPARE(system.messages, QStringList {"Resource  not found"});
        QCOMPARE(system.captions, QStringList {TApplication::Title()});
    }

    void cardsStayBelowPushButtons()
    {
        auto *button = new QPushButton(QStringLiteral("Hint"), parent);
        button->setGeometry(10, 10, 80, 30);
        button->show();
        auto *later = new TCard(parent);
        later->SetBounds(0, 0, 71, 96);
        later->show();
        card->BringToFront();
        const auto order = parent->children();
        QVERIFY(order.indexOf(card) < order.indexOf(button));
        QVERIFY(order.indexOf(later) < order.indexOf(card));
        QCOMPARE(parent->childAt(20, 20), button);
    }
};

KELMORA_TEST_MAIN(TestCard)
#include "tst_card.moc"
