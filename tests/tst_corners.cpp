// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A card's rounded corners let what lies beneath show through: another card where cards overlap,
// the board elsewhere. CTest runs this once for each scale the pictures are drawn at
// (QT_SCALE_FACTOR).

#include "TestSupport.h"

#include "cards/UCardComponentV2.h"

#include <QtMath>

namespace {

// A board colour no picture uses, so a pixel of it can only be the board.
const QColor Board(0x2e, 0x7d, 0x4f);
// The outer edge of a card's border is rounded to this radius, in logical pixels.
constexpr double Radius = 3.5;

} // namespace

class TestCorners : public QObject
{
    Q_OBJECT

private slots:
    void cardOverCardShowsWhatLiesBeneathAtItsCorners_data()
    {
        QTest::addColumn<int>("beneathValue");
        QTest::addColumn<bool>("beneathBack");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("back");
        QTest::newRow("king over a back") << 1 << true << 13 << false;
        QTest::newRow("back over a queen") << 12 << false << 1 << true;
        QTest::newRow("eight over a jack") << 11 << false << 8 << false;
    }
    void cardOverCardShowsWhatLiesBeneathAtItsCorners()
    {
        QFETCH(int, beneathValue);
        QFETCH(bool, beneathBack);
        QFETCH(int, value);
        QFETCH(bool, back);

        QWidget board;
        board.resize(200, 200);
        QPalette palette = board.palette();
        palette.setColor(QPalette::Window, Board);
        board.setPalette(palette);
        board.setAutoFillBackground(true);
        auto *beneath = new TCard(&board);
        beneath->SetCard(beneathValue, Hearts);
        beneath->SetShowDeck(beneathBack);
        beneath->SetBounds(20, 20, TCard::CardWidth, TCard::CardHeight);
        // Its top left corner over the card beneath, the other three over the board.
        auto *card = new TCard(&board);
        card->SetCard(value, Spades);
        card->SetShowDeck(back);
        card->SetBounds(50, 60, TCard::CardWidth, TCard::CardHeight);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        const double ratio = board.devicePixelRatioF();
        QCOMPARE(ratio,
            qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                : 1.0);

        const QImage both = drawn(&board);
        card->hide();
        const QImage under = drawn(&board);
        card->show();
        QCOMPARE(both.size(), under.size());

        const QRectF where(card->geometry());
        const QPointF centres[] = {where.topLeft() + QPointF(Radius, Radius),
            where.topRight() + QPointF(-Radius, Radius),
            where.bottomLeft() + QPointF(Radius, -Radius),
            where.bottomRight() + QPointF(-Radius, -Radius)};
        for (const QPointF &centre : centres) {
            int shown = 0;
            const QRect box = QRectF(
                centre - QPointF(Radius + 1, Radius + 1), centre + QPointF(Radius + 1, Radius + 1))
                                  .toAlignedRect()
                                  .intersected(where.toAlignedRect());
            for (int y = qFloor(box.top() * ratio); y < (box.bottom() + 1) * ratio; ++y) {
                for (int x = qFloor(box.left() * ratio); x < (box.right() + 1) * ratio; ++x) {
                    const QPointF logical((x + 0.5) / ratio, (y + 0.5) / ratio);
                    if (!where.contains(logical))
                        continue;
                    const QPointF off = logical - centre;
                    // Only corners: beside the straight edges the card is all its own.
                    if (qAbs(off.x()) < 0.1 || qAbs(off.y()) < 0.1
                        || (off.x() > 0) != (centre.x() > where.center().x())
                        || (off.y() > 0) != (centre.y() > where.center().y()))
                        continue;
                    const double distance = qSqrt(QPointF::dotProduct(off, off));
                    const QRgb seen = both.pixel(x, y), below = under.pixel(x, y);
                    const QString at = QStringLiteral(" at %1,%2 (%3 from the corner's centre)")
                                           .arg(x)
                                           .arg(y)
                                           .arg(distance, 0, 'f', 2);
                    if (distance > Radius + 0.3) {
                        // Wholly outside the card's outline: what lies beneath, unchanged.
                        QVERIFY2(seen == below,
                            qPrintable(QStringLiteral("the card covers what lies beneath") + at));
                        ++shown;
                    } else if (distance > Radius - 0.5 && seen != below) {
                        // The outline's own edge: the dark border, never a pale speck.
                        QVERIFY2(qGray(seen) < 0x70,
                            qPrintable(QStringLiteral("a pale speck #%1")
                                           .arg(seen & 0xffffff, 6, 16, QLatin1Char('0'))
                                + at));
                    }
                }
            }
            // At true size only the very corner pixel lies wholly outside.
            QVERIFY(shown >= 1);
        }
    }
};

KELMORA_TEST_MAIN(TestCorners)
#include "tst_corners.moc"
