// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed card pictures: the game loads them by name and the files keep a fixed
// format (palette BMPs, 8 bits a pixel, FISHES2 4 bits), so both the set and the bytes matter.
// The generator draws them, at any scale, the same way every time.

#include "cards/TCardSize.h"
#include "platform/TBitmap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

const QString imageDir = QStringLiteral(KELMORA_SOURCE_DIR "/cards/images/");

QStringList pictureNames()
{
    QStringList names;
    for (QChar suit : {u'S', u'D', u'C', u'H'}) {
        for (int rank = 1; rank <= 13; ++rank)
            names << suit + QString::number(rank);
    }
    names << QStringLiteral("STD1") << QStringLiteral("STD2") << QStringLiteral("FISHES1")
          << QStringLiteral("FISHES2") << QStringLiteral("BEACH") << QStringLiteral("LEAVES1")
          << QStringLiteral("LEAVES2") << QStringLiteral("ROBOT") << QStringLiteral("ROSES")
          << QStringLiteral("SHELL") << QStringLiteral("CASTLE") << QStringLiteral("HAND")
          << QStringLiteral("BEACHANIM");
    return names;
}

// Where the committed picture for a scale lies: 1x and 2x side by side, the others in a folder
// each.
QString fileName(const QString &name, qreal scale)
{
    if (scale == 1)
        return imageDir + name + QStringLiteral(".bmp");
    if (scale == 2)
        return imageDir + name + QStringLiteral("@2x.bmp");
    return imageDir + QString::number(scale) + QStringLiteral("x/") + name + QStringLiteral(".bmp");
}

// Where a picture changes colour: its shapes, whatever colours they are painted in.
QList<bool> outlines(const QImage &img, const QRect &area)
{
    QList<bool> edges;
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            edges << (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c);
        }
    }
    return edges;
}

// Share of their outlines two pictures have in common: near 1 for one drawing coloured twice.
double sameShapes(const QList<bool> &a, const QList<bool> &b)
{
    qint64 both = 0, either = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / either : 1.0;
}

int bitsFor(const QString &name)
{
    return name == QLatin1String("FISHES2") ? 4 : 8;
}

template<typename T> T readLe(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// What is wrong with a picture file's format, if anything.
QString formatFault(const QByteArray &bytes, QSize size, int bitsPerPixel)
{
    const quint32 colours = 1u << bitsPerPixel;
    auto expect = [](bool good, const char *what) {
        return good ? QString() : QString::fromLatin1(what);
    };
    if (bytes.size() <= 54 || bytes.left(2) != "BM")
        return QStringLiteral("not a BMP");
    const auto pixelOffset = readLe<quint32>(bytes, 10);
    const auto headerSize = readLe<quint32>(bytes, 14);
    const auto used = readLe<quint32>(bytes, 46);
    const QImage image = QImage::fromData(bytes, "BMP");
    QString fault = expect(readLe<qint32>(bytes, 18) == size.width(), "width");
    fault += expect(readLe<qint32>(bytes, 22) == size.height(), "height");
    fault += expect(readLe<quint16>(bytes, 28) == bitsPerPixel, "bits per pixel");
    fault += expect(readLe<quint32>(bytes, 30) == 0, "compressed");
    fault += expect(used == 0 || used == colours, "colours used");
    // The palette sits between the info header and the pixels, four bytes an entry.
    fault += expect((pixelOffset - 14 - headerSize) / 4 == colours, "palette size");
    fault += expect(!image.isNull() && image.size() == size, "unreadable or wrong size");
    fault += expect(image.format() == QImage::Format_Indexed8, "not a palette image");
    fault += expect(image.colorCount() == int(colours), "colour count");
    return fault;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef KELMORA_CARDART
// Runs the generator into dir; returns its error output when it fails.
QString runGenerator(const QString &generator, const QString &dir, const QStringList &options = {})
{
    QProcess process;
    process.start(generator, options + QStringList {QStringLiteral("--images"), dir});
    if (!process.waitForFinished(120000))
        return QStringLiteral("did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}
#endif

} // namespace

class TestCardImages : public QObject
{
    Q_OBJECT

private slots:
    void pictureFormat_data();
    void pictureFormat();
    void setsAreTheScalesTheGameLoads();
    void picturesAreDistinct_data();
    void picturesAreDistinct();
    void courtsAreDifferentDrawings();
    void generatorIsDeterministic();
    void generatorDrawsAnyScale_data();
    void generatorDrawsAnyScale();
};

void TestCardImages::pictureFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("bitsPerPixel");
    for (qreal scale : TBitmap::Scales()) {
        for (const QString &name : pictureNames()) {
            const QString row = name + QLatin1Char('@') + QString::number(scale);
            QTest::newRow(qPrintable(row)) << fileName(name, scale) << scale << bitsFor(name);
        }
    }
}

void TestCardImages::pictureFormat()
{
    QFETCH(QString, path);
    QFETCH(qreal, scale);
    QFETCH(int, bitsPerPixel);
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    QCOMPARE(formatFault(bytes, TCardSize::AtScale(scale), bitsPerPixel), QString());
}

void TestCardImages::setsAreTheScalesTheGameLoads()
{
    // A folder the game never asks for would only swell the program; a missing one leaves a
    // scale to the blurrier fallback.
    QStringList expected;
    for (qreal scale : TBitmap::Scales()) {
        if (scale != 1 && scale != 2)
            expected << QString::number(scale) + QLatin1Char('x');
    }
    expected.sort();
    QCOMPARE(QDir(imageDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot), expected);
    for (const QString &dir : expected) {
        QCOMPARE(QDir(imageDir + dir).entryList(QDir::Files).size(), pictureNames().size());
    }
}

void TestCardImages::picturesAreDistinct_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void TestCardImages::picturesAreDistinct()
{
    QFETCH(int, scale);
    // Compare decoded pixels, not file bytes: two files can differ only in their palettes.
    QHash<QByteArray, QString> seen;
    for (const QString &name : pictureNames()) {
        const QImage image = QImage(fileName(name, scale)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable(name));
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256);
        const QString twin = seen.value(hash);
        QVERIFY2(twin.isEmpty(), qPrintable(name + QStringLiteral(" looks exactly like ") + twin));
        seen.insert(hash, name);
    }
    QCOMPARE(seen.size(), pictureNames().size());
}

void TestCardImages::courtsAreDifferentDrawings()
{
    // The pictures at twice the size: at true size the robes' patterns put an edge at nearly
    // every pixel, which hides how the shapes differ. Inside the figure's frame only.
    const int scale = 2;
    const QRect frame(14 * scale, 10 * scale, 44 * scale, 77 * scale);
    QStringList names;
    QList<QList<bool>> shapes, mirroredShapes;
    for (QChar suit : {u'S', u'D', u'C', u'H'}) {
        for (int rank = 11; rank <= 13; ++rank) {
            names << suit + QString::number(rank);
            const QImage image
                = QImage(fileName(names.last(), scale)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable(names.last()));
            shapes << outlines(image, frame);
            // A figure drawn facing the other way is still the same drawing.
            mirroredShapes << outlines(image.mirrored(true, false), frame);
        }
    }
    for (int i = 0; i < shapes.size(); ++i) {
        for (int j = i + 1; j < shapes.size(); ++j) {
            const double likeness
                = qMax(sameShapes(shapes[i], shapes[j]), sameShapes(shapes[i], mirroredShapes[j]));
            // One figure recoloured scores above 0.83; our two closest, the queens of spades and
            // diamonds, reach 0.77.
            QVERIFY2(likeness < 0.78,
                qPrintable(QStringLiteral("%1 and %2 are one drawing in other colours (%3)")
                               .arg(names[i], names[j])
                               .arg(likeness, 0, 'f', 3)));
        }
    }
}

void TestCardImages::generatorIsDeterministic()
{
#ifndef KELMORA_CARDART
    QSKIP("built without the card-art generator");
#else
    // Two runs in fresh processes (hash seeds, allocation order differ) must write the same
    // bytes, and those are the committed pictures: a diff of them always means a drawing change.
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    QString failure = runGenerator(QStringLiteral(KELMORA_CARDART), first.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = runGenerator(QStringLiteral(KELMORA_CARDART), second.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QStringList written
        = QDir(first.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    QCOMPARE(written, QDir(imageDir).entryList({QStringLiteral("*.bmp")}, QDir::Files));
    QCOMPARE(written.size(), 2 * pictureNames().size());
    for (const QString &file : written) {
        auto bytes = [&file](const QString &dir) {
            QFile f(dir + QLatin1Char('/') + file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray once = bytes(first.path());
        QVERIFY2(!once.isEmpty(), qPrintable(file));
        QVERIFY2(once == bytes(second.path()),
            qPrintable(file + QStringLiteral(" differs between runs")));
        QVERIFY2(once == bytes(imageDir),
            qPrintable(
                file + QStringLiteral(" is not what the generator draws: run the art target")));
    }
#endif
}

void TestCardImages::generatorDrawsAnyScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("twice"); // run again in a fresh process to see the same bytes
    for (qreal scale : TBitmap::Scales())
        QTest::newRow(qPrintable(QString::number(scale))) << scale << (scale == 1.75);
    // A scale no set is shipped for, its width rounded down from 76.68
    QTest::newRow("1.08") << 1.08 << true;
}

void TestCardImages::generatorDrawsAnyScale()
{
#ifndef KELMORA_CARDART
    QSKIP("built without the card-art generator");
#else
    QFETCH(qreal, scale);
    QFETCH(bool, twice);
    const QStringList options {QStringLiteral("--scale"), QString::number(scale)};
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    QString failure = runGenerator(QStringLiteral(KELMORA_CARDART), first.path(), options);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (twice) {
        failure = runGenerator(QStringLiteral(KELMORA_CARDART), second.path(), options);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    QStringList expected;
    for (const QString &name : pictureNames())
        expected << name + QStringLiteral(".bmp");
    expected.sort();
    QCOMPARE(QDir(first.path()).entryList({QStringLiteral("*")}, QDir::Files), expected);
    const bool shipped = TBitmap::Scales().contains(scale);
    for (const QString &name : pictureNames()) {
        const QByteArray once = fileBytes(first.path() + QLatin1Char('/') + name + ".bmp");
        QCOMPARE(formatFault(once, TCardSize::AtScale(scale), bitsFor(name)), QString());
        if (twice) {
            QVERIFY2(once == fileBytes(second.path() + QLatin1Char('/') + name + ".bmp"),
                qPrintable(name + QStringLiteral(" differs between runs")));
        }
        if (shipped) {
            QVERIFY2(once == fileBytes(fileName(name, scale)),
                qPrintable(name
                    + QStringLiteral(" differs from the committed picture: run the art target")));
        }
    }
#endif
}

QTEST_GUILESS_MAIN(TestCardImages)
#include "tst_cardimages.moc"
