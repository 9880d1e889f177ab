// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed card pictures: the game loads them by name and the files keep a fixed
// format (palette BMPs, 8 bits a pixel, FISHES2 4 bits), so both the set and the bytes matter.

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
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

QString fileName(const QString &name, int scale)
{
    return imageDir + name + (scale == 2 ? QStringLiteral("@2x.bmp") : QStringLiteral(".bmp"));
}

template<typename T> T readLe(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

class TestCardImages : public QObject
{
    Q_OBJECT

private slots:
    void pictureFormat_data();
    void pictureFormat();
    void picturesAreDistinct_data();
    void picturesAreDistinct();
};

void TestCardImages::pictureFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("bitsPerPixel");
    for (const QString &name : pictureNames()) {
        const int bits = name == QLatin1String("FISHES2") ? 4 : 8;
        for (int scale : {1, 2}) {
            const QString row = scale == 2 ? name + QStringLiteral("@2x") : name;
            QTest::newRow(qPrintable(row)) << fileName(name, scale) << scale << bits;
        }
    }
}

void TestCardImages::pictureFormat()
{
    QFETCH(QString, path);
    QFETCH(int, scale);
    QFETCH(int, bitsPerPixel);
    const int colours = 1 << bitsPerPixel;

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    const auto pixelOffset = readLe<quint32>(bytes, 10);
    const auto headerSize = readLe<quint32>(bytes, 14);
    QCOMPARE(readLe<qint32>(bytes, 18), 71 * scale);
    QCOMPARE(readLe<qint32>(bytes, 22), 96 * scale);
    QCOMPARE(readLe<quint16>(bytes, 28), quint16(bitsPerPixel));
    QCOMPARE(readLe<quint32>(bytes, 30), quint32(0)); // uncompressed
    const auto used = readLe<quint32>(bytes, 46);
    QVERIFY2(used == 0 || used == quint32(colours), qPrintable(QString::number(used)));
    // The palette sits between the info header and the pixels, four bytes an entry.
    QCOMPARE((pixelOffset - 14 - headerSize) / 4, quint32(colours));

    const QImage image = QImage::fromData(bytes, "BMP");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(71 * scale, 96 * scale));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), colours);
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

QTEST_GUILESS_MAIN(TestCardImages)
#include "tst_cardimages.moc"
