// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each of its languages: chosen from the desktop's settings, every text
// translated, drawn with real glyphs and fitting its control, the board as designed; English
// and the C locale exactly as written.

#include "BoardTest.h"

#include "cards/TCardAccessible.h"
#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/Exceptions.h"
#include "platform/TTranslations.h"
#include "puzzle/TBoardSpeech.h"
#include "puzzle/U_Kelmora.h"

#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

const QStringList Languages {"ar", "cs", "da", "de", "el", "es", "fi", "fr", "he", "hu", "it", "ja",
    "ko", "nb", "nl", "pl", "pt", "pt_BR", "ro", "ru", "sv", "tr", "uk", "zh_CN", "zh_TW"};

const QString Rules = QStringLiteral("Drag each heart card onto a\n"
                                     "different spade card in such a way\n"
                                     "that the sum of values of each pair\n"
                                     "is a perfect square.  (Squares are\n"
                                     "4,9,16,25, etc. ).\n"
                                     "\n"
                                     "Jack has value 11, Queen has\n"
                                     "value 12, and King has value 13.\n"
                                     "\n"
                                     "How hard can that be?\n");
const QString Credit
    = QStringLiteral("Kelmora %1 · pair each heart with a spade into a perfect square");

QString englishFace(int value, int suit)
{
    static const char *const values[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
        "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static const char *const suits[] = {"Spades", "Diamonds", "Clubs", "Hearts"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(values[value - 1]), QLatin1String(suits[suit]));
}

// The translation is still being written: its texts cannot be judged yet. The check that every
// catalogue is finished keeps this from passing for good.
bool unfinished(const QString &code)
{
    QFile ts(QStringLiteral(KELMORA_SOURCE_DIR "/translations/kelmora_%1.ts").arg(code));
    return ts.open(QIODevice::ReadOnly) && ts.readAll().contains("type=\"unfinished\"");
}

// Whether the memo shows all its written lines without scrolling. The designed memo itself
// cuts off the foot of its last, empty line.
bool showsEveryLine(QPlainTextEdit *memo)
{
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    while (end.block().text().isEmpty() && end.movePosition(QTextCursor::PreviousBlock)) { }
    end.movePosition(QTextCursor::EndOfBlock);
    return memo->verticalScrollBar()->value() == 0
        && memo->cursorRect(end).bottom() < memo->viewport()->height();
}

// Characters that the fonts on hand cannot draw (each would show as an empty box).
QString undrawable(const QString &text, const QFont &font)
{
    QString missing;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0))
                missing += line + QLatin1Char(' ');
        }
    }
    return missing;
}

} // namespace

class TestTranslations : public BoardTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chosenFromEnvironment_data();
    void chosenFromEnvironment();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void pluralForms_data();
    void pluralForms();
    void englishUnchanged_data();
    void englishUnchanged();

private:
    // The puzzle window, made after the translation is in place, and played to its end.
    QStringList completionTexts();
};

void TestTranslations::init()
{
    m_system = std::make_unique<FakeSystem>();
}

void TestTranslations::cleanup()
{
    BoardTest::cleanup();
    TTranslations::Remove();
}

void TestTranslations::chosenFromEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("code");
    for (const QString &code : Languages)
        QTest::newRow(qPrintable(code)) << QStringList {"LANGUAGE=" + code} << code;
    QTest::newRow("LANG of Portugal") << QStringList {"LANG=pt_PT.UTF-8"} << "pt";
    QTest::newRow("LC_MESSAGES of Brazil") << QStringList {"LC_MESSAGES=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("LC_ALL over LANG")
        << QStringList {"LC_ALL=sv_SE.UTF-8", "LANG=fi_FI.UTF-8"} << "sv";
    QTest::newRow("a region without its own") << QStringList {"LANGUAGE=de_AT"} << "de";
    QTest::newRow("Canadian French, then German") << QStringList {"LANGUAGE=fr_CA:de"} << "fr";
    QTest::newRow("Hong Kong reads Taiwan's script") << QStringList {"LANGUAGE=zh_HK"} << "zh_TW";
    QTest::newRow("Norwegian by its old name") << QStringList {"LANGUAGE=no"} << "nb";
    QTest::newRow("Hebrew by its old name") << QStringList {"LANGUAGE=iw"} << "he";
    QTest::newRow("one it lacks, then one it has") << QStringList {"LANGUAGE=eo:ja"} << "ja";
    QTest::newRow("English before German") << QStringList {"LANGUAGE=en_GB:de"} << "";
    QTest::newRow("only ones it lacks") << QStringList {"LANGUAGE=eo:ga"} << "";
    QTest::newRow("C") << QStringList {"LC_ALL=C"} << "";
}

// The desktop's language reaches the program only through its start-up environment: the
// program is run again with it, and says what it chose.
void TestTranslations::chosenFromEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, code);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("KELMORA_REPORT_LANGUAGE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);

    const bool rtl = code == "ar" || code == "he";
    const QString expected = (code.isEmpty() ? QStringLiteral("en") : code)
        + (rtl ? QStringLiteral(" rtl") : QStringLiteral(" ltr"));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
}

QStringList TestTranslations::completionTexts()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        return {};
    for (bool hint : {false, true}) {
        m_form->HintsUsed = hint;
        const TAssignment solution = m_form->SolutionHeart;
        for (int s = 1; s <= 13 && !QTest::currentTestFailed(); ++s)
            place(solution[s], s, s == 13);
    }
    return m_system->messages;
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Languages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, code);
    QCOMPARE(TTranslations::Install({code}), code);
    const bool rtl = code == "ar" || code == "he";
    QCOMPARE(QGuiApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (unfinished(code))
        QSKIP("This translation is not finished yet");

    // Every card its own name, none left in English.
    QSet<QString> names;
    for (int suit = Spades; suit <= Hearts; ++suit) {
        for (int value = 1; value <= 13; ++value) {
            const QString name = TCardAccessible::FaceName(value, suit);
            QVERIFY2(name != englishFace(value, suit), qPrintable(name));
            names << name;
        }
    }
    QCOMPARE(names.size(), 52);

    // The rules fill the memo without a scroll bar, in glyphs the fonts have.
    TIntroDlg intro;
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    const QString rules = intro.Memo1->toPlainText();
    QVERIFY(rules != Rules);
    QVERIFY(showsEveryLine(intro.Memo1));
    QCOMPARE(undrawable(rules, intro.Memo1->font()), QString());
    QVERIFY(intro.OKBtn->fontMetrics().horizontalAdvance(intro.OKBtn->text()) + 8
        <= intro.OKBtn->width());

    // Both completion texts, as the box shows them.
    const QStringList done = completionTexts();
    QCOMPARE(done.size(), 2);
    QVERIFY(done[0] != CompletionText);
    QVERIFY(done[1] != CompletionAfterHintText);
    QVERIFY(done[0] != done[1]);
    for (const QString &text : done)
        QCOMPARE(undrawable(text, QGuiApplication::font()), QString());

    // The window and the board as designed; the button and the credit line fit.
    TForm1 &form = *m_form;
    QCOMPARE(form.size(), TForm1().size());
    for (int i = 1; i <= 13; ++i) {
        QCOMPARE(form.SpadeCards[i]->pos(), spadeStart(i));
        QCOMPARE(form.HeartCards[i]->pos(), heartStart(i));
    }
    QVERIFY(form.HintBtn->text() != QLatin1String("Hint"));
    QVERIFY(form.HintBtn->fontMetrics().horizontalAdvance(form.HintBtn->text()) + 8
        <= form.HintBtn->width());
    QLabel *credit = form.StatusBar1->findChild<QLabel *>();
    QVERIFY(credit);
    QVERIFY(!credit->text().contains(QLatin1String("perfect square")));
    QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width());
    QCOMPARE(undrawable(credit->text() + form.HintBtn->text(), credit->font()), QString());

    // What the screen reader says, and the error reports.
    const QString ace = TCardAccessible::FaceName(1, Spades);
    QVERIFY(TBoardSpeech::PickedUp(form.SpadeCards[1]).contains(ace));
    QVERIFY(TBoardSpeech::PickedUp(form.SpadeCards[1]) != englishFace(1, Spades) + " picked up");
    QVERIFY(ERangeError().Message() != QLatin1String("Range check error"));
    QVERIFY(EResNotFound("S1").Message().contains(QLatin1String("S1")));
    QVERIFY(EResNotFound("S1").Message() != QLatin1String("Resource S1 not found"));
}

void TestTranslations::pluralForms_data()
{
    everyTextTranslated_data();
}

// Each language's own plural rule picks a form for every count: none may be missing (Qt would
// fall back to English) or lose the number. Counts that differ in some language's rule: 0, 1,
// 2, 5, 11, 13 (Slavic, Arabic and Baltic rules split these).
void TestTranslations::pluralForms()
{
    QFETCH(QString, code);
    QCOMPARE(TTranslations::Install({code}), code);
    if (unfinished(code))
        QSKIP("This translation is not finished yet");
    const char *source = "%n of 13 pairs done; free: %1; not on a spade: %2";
    for (int n : {0, 1, 2, 3, 5, 11, 13}) {
        const QString text = QCoreApplication::translate("TBoardSpeech", source, "", n);
        QVERIFY2(!text.startsWith(QString::number(n) + QLatin1String(" of 13")), qPrintable(text));
        if (n != 1)
            QVERIFY2(text.contains(QString::number(n)), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("%1")) && text.contains(QLatin1String("%2")),
            qPrintable(text));
    }
}

void TestTranslations::englishUnchanged_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << QStringList {"en-US", "de"};
    QTest::newRow("C") << QStringList {"C"};
    QTest::newRow("none it has") << QStringList {"eo", "ga"};
}

void TestTranslations::englishUnchanged()
{
    QFETCH(QStringList, languages);
    // After another language, so that nothing of it stays behind.
    TTranslations::Install({"ar"});
    QCOMPARE(TTranslations::Install(languages), QString());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    for (int suit = Spades; suit <= Hearts; ++suit) {
        for (int value = 1; value <= 13; ++value)
            QCOMPARE(TCardAccessible::FaceName(value, suit), englishFace(value, suit));
    }
    TIntroDlg intro;
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    QVERIFY(showsEveryLine(intro.Memo1));
    QCOMPARE(intro.Memo1->toPlainText(), Rules);
    QCOMPARE(intro.OKBtn->text(), "OK");
    QCOMPARE(completionTexts(), (QStringList {CompletionText, CompletionAfterHintText}));
    QCOMPARE(m_form->HintBtn->text(), "Hint");
    QCOMPARE(m_form->StatusBar1->findChild<QLabel *>()->text(), Credit.arg(PROJECT_VERSION));
    QCOMPARE(TBoardSpeech::PickedUp(m_form->HeartCards[8]), "Eight of Hearts picked up");
    QCOMPARE(ERangeError().Message(), "Range check error");
    QCOMPARE(EResDamaged("H8").Message(), "Resource H8 is damaged");
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KELMORA_REPORT_LANGUAGE")) {
        const QString code = TTranslations::Install();
        const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        printf("%s %s\n", code.isEmpty() ? "en" : qPrintable(code), rtl ? "rtl" : "ltr");
        return 0;
    }
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
