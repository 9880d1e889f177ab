// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cards on screens of many device pixel ratios: same logical size, each card drawn from the
// pictures made for that scale, at whole device pixels.

#include "TestSupport.h"

#include "cards/TCardSize.h"
#include "cards/UCardComponentV2.h"
#include "platform/TBitmap.h"
#include "puzzle/U_Kelmora.h"

#include <QBackingStore>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <map>

namespace {

// One offscreen screen for each: the scales the set holds, and ratios between and beyond them.
const QList<qreal> screenScales {1, 1.1, 1.25, 1.5, 1.75, 2, 2.2, 2.5, 3, 3.5};
// Room for the whole window at the largest ratio.
constexpr int screenSide = 4000;

QString scaleName(qreal scale)
{
    return QString::number(scale);
}

// The committed picture drawn by the generator for a scale, as plain pixels.
QImage committedPicture(const QString &name, qreal scale)
{
    const QString dir = QStringLiteral(KELMORA_SOURCE_DIR "/cards/images/");
    QString path = dir + name + QStringLiteral(".bmp");
    if (scale == 2)
        path = dir + name + QStringLiteral("@2x.bmp");
    else if (scale != 1)
        path = dir + scaleName(scale) + QStringLiteral("x/") + name + QStringLiteral(".bmp");
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    // Qt reads the "@2x" in a name as a ratio; compare plain pixels.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage storeOf(QWidget &form)
{
    auto *store = dynamic_cast<QImage *>(form.backingStore()->paintDevice());
    if (!store)
        return {};
    QImage shot = store->convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1.0);
    return shot;
}

// Where a card's picture starts on the device: the whole pixel nearest its corner, where the
// window's clip of the card starts too.
QPoint devicePlace(const QWidget &card, qreal scale)
{
    return {qRound(card.x() * scale), qRound(card.y() * scale)};
}

// The squares at a card's corners in device pixels, at a place: there what lies beneath shows
// (the corners test checks what).
QList<QRect> cornersOf(QRect card, qreal scale)
{
    const int side = qCeil(4 * scale) + 1;
    return {QRect(card.topLeft(), QSize(side, side)),
        QRect(card.right() - side + 1, card.top(), side, side),
        QRect(card.left(), card.bottom() - side + 1, side, side),
        QRect(card.right() - side + 1, card.bottom() - side + 1, side, side)};
}

QImage withoutCorners(QImage image, const QList<QRect> &corners)
{
    QPainter painter(&image);
    for (const QRect &corner : corners)
        painter.fillRect(corner, Qt::black);
    return image;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void scaleForRatio_data();
    void scaleForRatio();
    void cardDrawsPictureForItsScale_data();
    void cardDrawsPictureForItsScale();
    void windowShowsPicturesAtWholePixels_data();
    void windowShowsPicturesAtWholePixels();
    void movedCardLeavesNoTrace_data();
    void movedCardLeavesNoTrace();
    void focusRingLooksTheSameAnywhere_data();
    void focusRingLooksTheSameAnywhere();
    void unreadableScaledPictureFallsBackToSingle_data();
    void unreadableScaledPictureFallsBackToSingle();

private:
    TForm1 &formAt(qreal scale);

    std::unique_ptr<FakeSystem> m_fake;
    std::map<qreal, std::unique_ptr<TForm1>> m_forms;
};

void TestHiDpi::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), screenScales.size());
    m_fake = std::make_unique<FakeSystem>();
}

void TestHiDpi::cleanupTestCase()
{
    m_forms.clear();
    m_fake.reset();
}

void TestHiDpi::cleanup()
{
    TBitmap::SetResourceFilter({});
    TBitmap::SetResourceData({});
    // The tests borrow cards; give them back as dealt, even after a failure.
    for (auto &[scale, form] : m_forms) {
        form->SpadeCards[1]->SetShowDeck(false);
        form->SpadeCards[1]->SetDeckType(Standard1);
        form->SpadeCards[1]->SetCard(1, Spades);
        form->ResetBoard();
    }
}

TForm1 &TestHiDpi::formAt(qreal scale)
{
    auto &form = m_forms[scale];
    if (!form) {
        QScreen *screen = QGuiApplication::screens().value(screenScales.indexOf(scale));
        form = std::make_unique<TForm1>();
        paintWindowInCornerColour(*form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("the window at %g never showed", scale);
        // Centred on the first screen at first; moved over, it takes on the other's ratio.
        form->move(screen->geometry().topLeft() + QPoint(20, 20));
        QDeadlineTimer deadline(10000);
        while (form->windowHandle()->devicePixelRatio() != scale && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return *form;
}

void TestHiDpi::scaleForRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.1") << 1.1 << 1.25;
    QTest::newRow("1.25") << 1.25 << 1.25;
    // Xft.dpi 144 on a 96 dpi design, which need not come out as exactly 1.5
    QTest::newRow("144 dpi") << 144.0 / 96.0 + 1e-9 << 1.5;
    QTest::newRow("1.6") << 1.6 << 1.75;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("2.2") << 2.2 << 2.5;
    QTest::newRow("3") << 3.0 << 3.0;
    QTest::newRow("4") << 4.0 << 3.0;
}

void TestHiDpi::scaleForRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, scale);
    QCOMPARE(TBitmap::ScaleFor(ratio), scale);
}

void TestHiDpi::cardDrawsPictureForItsScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("source"); // the scale of the pictures drawn from
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("suit");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("name");
    const QList<qreal> sources {1, 1.25, 1.25, 1.5, 1.75, 2, 2.5, 2.5, 3, 3};
    for (qsizetype i = 0; i < screenScales.size(); ++i) {
        const qreal scale = screenScales[i];
        const QByteArray at = " at " + scaleName(scale).toLatin1();
        QTest::newRow("ace of spades" + at)
            << scale << sources[i] << 1 << int(Spades) << false << "S1";
        QTest::newRow("queen of hearts" + at)
            << scale << sources[i] << 12 << int(Hearts) << false << "H12";
        // The one picture of 16 colours
        QTest::newRow("four fish" + at)
            << scale << sources[i] << 1 << int(Spades) << true << "FISHES2";
    }
}

void TestHiDpi::cardDrawsPictureForItsScale()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, source);
    QFETCH(int, value);
    QFETCH(int, suit);
    QFETCH(bool, back);
    QFETCH(QString, name);

    TForm1 &form = formAt(scale);
    QCOMPARE(form.windowHandle()->devicePixelRatio(), scale);
    TCard *card = form.SpadeCards[1];
    card->SetCard(value, TCardSuit(suit));
    card->SetDeckType(Fishes2);
    card->SetShowDeck(back);
    QCOMPARE(card->PictureName(), name);

    const QPixmap shot = card->grab();
    QCOMPARE(card->size(), QSize(71, 96));
    // Qt keeps a pixmap's ratio in single precision.
    QVERIFY(qAbs(shot.devicePixelRatio() - scale) < 1e-5);
    // The grab rounds the card's size; the picture covers the whole pixels inside it.
    const QSize size = TCardSize::AtScale(scale);
    QCOMPARE(shot.size(), QSize(qRound(71 * scale), qRound(96 * scale)));
    const QImage onCard = pixels(shot).copy(QRect(QPoint(), size));

    const QImage drawn = committedPicture(name, source);
    QVERIFY2(!drawn.isNull(), qPrintable(name));
    if (source == scale) {
        QCOMPARE(drawn.size(), size);
        QCOMPARE(onCard, drawn);
    } else {
        // Between the sets: blended from the next larger one, never by dropping pixels. The
        // corners blend with what lies beneath.
        const QList<QRect> corners = cornersOf(QRect(QPoint(), size), scale);
        const QImage blended = drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(withoutCorners(onCard, corners), withoutCorners(blended, corners));
        QVERIFY(withoutCorners(onCard, corners) != withoutCorners(drawn.scaled(size), corners));
    }
}

void TestHiDpi::windowShowsPicturesAtWholePixels_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::newRow(qPrintable(scaleName(scale))) << scale;
}

// What reaches the window's backing store, cards placed by the board: the store equals each
// card's exact picture laid, in stacking order, on the whole device pixel nearest its place, so a
// seam, a smeared edge or a shifted card shows. The corners are left out.
void TestHiDpi::windowShowsPicturesAtWholePixels()
{
    QFETCH(qreal, scale);
    TForm1 &form = formAt(scale);
    form.ResetBoard();
    // A heart on a spade lies at an odd place (the fan's are at 5 + 50 k).
    form.HeartCards[8]->SetBounds(
        form.SpadeCards[1]->Left(), form.SpadeCards[1]->Top() + 20, 71, 96);
    form.HeartCards[8]->BringToFront();
    form.repaint();
    const QImage shot = storeOf(form);
    QCOMPARE(shot.size(), QSize(qRound(form.width() * scale), qRound(form.height() * scale)));

    QImage laid = shot;
    QPainter painter(&laid);
    int cards = 0;
    QList<QRect> corners;
    for (QObject *child : form.children()) {
        auto *card = qobject_cast<TCard *>(child);
        if (!card || !card->isVisible())
            continue;
        const QImage drawn = committedPicture(card->PictureName(), scale);
        QCOMPARE(drawn.size(), TCardSize::AtScale(scale));
        painter.drawImage(devicePlace(*card, scale), drawn);
        corners << cornersOf(QRect(devicePlace(*card, scale), drawn.size()), scale);
        ++cards;
    }
    painter.end();
    QCOMPARE(cards, 26);
    QVERIFY(withoutCorners(laid, corners) == withoutCorners(shot, corners));
}

void TestHiDpi::movedCardLeavesNoTrace_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.25, 1.5, 1.75, 2.5})
        QTest::newRow(qPrintable(scaleName(scale))) << scale;
}

// A card moved a few pixels at a time, as the hint glides and the pointer drags it: after each
// step the window looks as it does when it is painted afresh.
void TestHiDpi::movedCardLeavesNoTrace()
{
    QFETCH(qreal, scale);
    TForm1 &form = formAt(scale);
    form.ResetBoard();
    form.repaint();
    TCard *heart = form.HeartCards[8];
    const QList<QPoint> steps {{4, 0}, {4, 0}, {3, 0}, {1, -1}, {0, -4}, {0, -4}, {-3, -3}, {-1, 5},
        {7, 0}, {0, 9}, {-13, -2}};
    for (const QPoint &step : steps) {
        heart->SetBounds(heart->Left() + step.x(), heart->Top() + step.y(), 71, 96);
        heart->Repaint();
        const QImage moved = storeOf(form);
        form.repaint();
        QVERIFY2(moved == storeOf(form),
            qPrintable(QStringLiteral("a trace after the step to (%1, %2)")
                           .arg(heart->Left())
                           .arg(heart->Top())));
    }
}

void TestHiDpi::focusRingLooksTheSameAnywhere_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.25, 1.5, 2.5})
        QTest::newRow(qPrintable(scaleName(scale))) << scale;
}

// A card whose corner falls inside a device pixel draws from the whole pixel, ring and all, so
// the ring keeps its sharp edges and its place on the picture wherever the card lies.
void TestHiDpi::focusRingLooksTheSameAnywhere()
{
    QFETCH(qreal, scale);
    TForm1 &form = formAt(scale);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TCard *spade = form.SpadeCards[1];
    spade->setFocusPolicy(Qt::TabFocus);
    spade->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(spade->hasFocus());
    const QSize size = TCardSize::AtScale(scale);
    QList<QImage> seen;
    for (int left : {10, 11, 12, 13}) {
        spade->SetLeft(left);
        spade->Repaint();
        seen << storeOf(form).copy(QRect(devicePlace(*spade, scale), size));
    }
    QVERIFY(seen[0] != committedPicture("S1", scale));
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY2(seen[i] == seen[0], qPrintable(QStringLiteral("at %1").arg(10 + i)));
    spade->SetLeft(10);
    spade->clearFocus();
    spade->setFocusPolicy(Qt::NoFocus);
}

void TestHiDpi::unreadableScaledPictureFallsBackToSingle_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("missing at 2") << 2.0 << false;
    QTest::newRow("damaged at 2") << 2.0 << true;
    QTest::newRow("missing at 1.5") << 1.5 << false;
    QTest::newRow("damaged at 1.5") << 1.5 << true;
}

void TestHiDpi::unreadableScaledPictureFallsBackToSingle()
{
    QFETCH(qreal, scale);
    QFETCH(bool, damaged);
    const QString scaled = scale == 2 ? QStringLiteral("2x/H8") : QStringLiteral("1.5x/H8");
    if (damaged) {
        TBitmap::SetResourceData([scaled](const QString &name) -> std::optional<QByteArray> {
            if (name == scaled)
                return QByteArrayLiteral("BM\x10\0\0\0 not a bitmap");
            return std::nullopt;
        });
    } else {
        TBitmap::SetResourceFilter([scaled](const QString &name) { return name != scaled; });
    }
    TCard *card = formAt(scale).SpadeCards[1];
    card->SetCard(8, Hearts);

    const QSize size = TCardSize::AtScale(scale);
    const QImage shot = pixels(card->grab()).copy(QRect(QPoint(), size));
    // At twice the size each pixel becomes a block of four; between, neighbours blend.
    const auto mode = scale == 2 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QList<QRect> corners = cornersOf(QRect(QPoint(), size), scale);
    QCOMPARE(withoutCorners(shot, corners),
        withoutCorners(
            committedPicture("H8", 1).scaled(size, Qt::IgnoreAspectRatio, mode), corners));
    // The card shows, so there is nothing to report.
    QCoreApplication::processEvents();
    QCOMPARE(m_fake->messages, QStringList());
}

int main(int argc, char *argv[])
{
    QJsonArray screens;
    QStringList factors;
    for (qsizetype i = 0; i < screenScales.size(); ++i) {
        screens.append(QJsonObject {{"name", "x" + scaleName(screenScales[i])},
            {"x", int(i) * screenSide}, {"y", 0}, {"width", screenSide}, {"height", screenSide},
            {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}});
        factors << scaleName(screenScales[i]);
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject {{"screens", screens}}).toJson()) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    // The factors a desktop sets for each screen, as X11 and Wayland sessions pass them on
    qputenv("QT_SCREEN_SCALE_FACTORS", factors.join(QLatin1Char(';')).toLatin1());
    TApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
