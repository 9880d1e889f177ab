// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cards on a screen with two device pixels per logical pixel: same logical size, sharper pictures.

#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "platform/TBitmap.h"
#include "puzzle/U_Kelmora.h"

#include <QBackingStore>
#include <QWindow>

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void cardDrawsDoublePicture_data();
    void cardDrawsDoublePicture();
    void windowShowsDoublePicture();
    void unreadableDoublePictureFallsBackToSingle_data();
    void unreadableDoublePictureFallsBackToSingle();

private:
    std::unique_ptr<FakeSystem> m_fake;
    std::unique_ptr<TForm1> m_form;
};

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    m_fake = std::make_unique<FakeSystem>();
    m_form = std::make_unique<TForm1>();
    paintWindowInCornerColour(*m_form);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->windowHandle()->devicePixelRatio(), 2.0);
}

void TestHiDpi::cleanupTestCase()
{
    m_form.reset();
    m_fake.reset();
}

void TestHiDpi::cleanup()
{
    TBitmap::SetResourceFilter({});
    TBitmap::SetResourceData({});
    // The tests borrow the first spade; give it back as dealt, even after a failure.
    m_form->SpadeCards[1]->SetShowDeck(false);
    m_form->SpadeCards[1]->SetCard(1, Spades);
}

void TestHiDpi::cardDrawsDoublePicture_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("suit");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("name");
    QTest::newRow("ace of spades") << 1 << int(Spades) << false << "S1";
    QTest::newRow("eight of hearts") << 8 << int(Hearts) << false << "H8";
    QTest::newRow("king of hearts") << 13 << int(Hearts) << false << "H13";
    QTest::newRow("back") << 1 << int(Spades) << true << "STD1";
}

void TestHiDpi::cardDrawsDoublePicture()
{
    QFETCH(int, value);
    QFETCH(int, suit);
    QFETCH(bool, back);
    QFETCH(QString, name);

    TCard *card = m_form->SpadeCards[1];
    card->SetCard(value, TCardSuit(suit));
    card->SetShowDeck(back);
    QCOMPARE(card->PictureName(), name);

    const QPixmap shot = card->grab();
    QCOMPARE(card->size(), QSize(71, 96));
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), QSize(142, 192));

    const QImage sharp = picture(name + "@2x");
    QCOMPARE(sharp.size(), QSize(142, 192));
    // Otherwise a single picture blown up would pass as well.
    QVERIFY(sharp != picture(name).scaled(142, 192));
    QCOMPARE(pixels(shot), sharp);
}

// What reaches the window's backing store, cards placed by the board, not a lone grab.
void TestHiDpi::windowShowsDoublePicture()
{
    m_form->ResetBoard();
    m_form->repaint();
    auto *store = dynamic_cast<QImage *>(m_form->backingStore()->paintDevice());
    QVERIFY(store);
    QCOMPARE(store->size(), m_form->size() * 2);
    QImage shot = store->convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1.0);

    for (int value : {1, 8, 13}) {
        const TCard *spade = m_form->SpadeCards[value];
        QCOMPARE(spade->size(), QSize(71, 96));
        const QRect device(spade->pos() * 2, QSize(142, 192));
        QCOMPARE(shot.copy(device), picture(QStringLiteral("S%1@2x").arg(value)));
    }
    // Heart 13 lies on top of the fan, so all of it shows but its left corners, where heart 12
    // shows through.
    const TCard *king = m_form->HeartCards[13];
    const QImage shown = shot.copy(QRect(king->pos() * 2, QSize(142, 192)));
    const QImage sharpKing = picture("H13@2x");
    QCOMPARE(shown.copy(8, 0, 134, 192), sharpKing.copy(8, 0, 134, 192));
    QCOMPARE(shown.copy(0, 8, 142, 176), sharpKing.copy(0, 8, 142, 176));
}

void TestHiDpi::unreadableDoublePictureFallsBackToSingle_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("missing") << false;
    QTest::newRow("damaged") << true;
}

void TestHiDpi::unreadableDoublePictureFallsBackToSingle()
{
    QFETCH(bool, damaged);
    if (damaged) {
        TBitmap::SetResourceData([](const QString &name) -> std::optional<QByteArray> {
            if (name == "H8@2x")
                return QByteArrayLiteral("BM\x10\0\0\0 not a bitmap");
            return std::nullopt;
        });
    } else {
        TBitmap::SetResourceFilter([](const QString &name) { return name != "H8@2x"; });
    }
    TCard *card = m_form->SpadeCards[1];
    card->SetCard(8, Hearts);

    const QPixmap shot = card->grab();
    QCOMPARE(card->size(), QSize(71, 96));
    QCOMPARE(shot.size(), QSize(142, 192));
    // Each single-picture pixel covers two by two device pixels.
    QCOMPARE(pixels(shot), picture("H8").scaled(142, 192));
    // The card shows, so there is nothing to report.
    QCoreApplication::processEvents();
    QCOMPARE(m_fake->messages, QStringList());
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    TApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
