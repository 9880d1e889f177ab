// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows open on one monitor, centred in its free area, with the title bar on the screen, on
// screens too small for the board, at large scales and with several monitors. Each screen set-up
// needs an application of its own, so every case runs the program's start-up in a child process
// of this test on the offscreen platform, configured with those monitors.

#include "TestSupport.h"

#include "intro/U_Intro.h"
#include "platform/TBitmap.h"
#include "puzzle/U_Kelmora.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <algorithm>
#include <functional>
#include <qpa/qplatformnativeinterface.h>

namespace {

constexpr int Deadline = 10000;

QString describe(const char *what, const QWidget *window)
{
    const QRect f = window->frameGeometry();
    return QStringLiteral("%1 %2 %3 %4 %5 %6\n")
        .arg(what, window->screen()->name())
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height());
}

// Every screen's free area, a line each.
QString areas()
{
    QString out;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        out += QStringLiteral("area %1 %2 %3 %4 %5\n")
                   .arg(screen->name())
                   .arg(a.x())
                   .arg(a.y())
                   .arg(a.width())
                   .arg(a.height());
    }
    return out;
}

// The child: the program's start-up as a player meets it. The rules greet the player; once
// they are answered, the board is moved onto the monitor given (if any) and a picture fails,
// so that an error box opens over it. Prints every screen's free area and each window's frame.
int runChild(int argc, char *argv[])
{
    TApplication app(argc, argv);
    const QString moveTo = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QString out = areas();

    TForm1 form;
    TIntroDlg dialog;
    Form1 = &form;
    IntroDlg = &dialog;
    // Each window as the player first sees it, at its first paint, before the correction that
    // follows once the window manager's frame is known.
    struct FirstPaint : QObject
    {
        std::function<void(QWidget *)> seen;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->isWindow())
                seen(static_cast<QWidget *>(watched));
            return false;
        }
    } firstPaint;
    QString painted;
    firstPaint.seen = [&](QWidget *window) {
        const char *name = window == &form        ? "main@paint"
            : window == &dialog                   ? "rules@paint"
            : qobject_cast<QMessageBox *>(window) ? "box@paint"
                                                  : nullptr;
        if (name && !painted.contains(QLatin1String(name)))
            painted += describe(name, window);
    };
    app.installEventFilter(&firstPaint);
    ModalAnswerer answer([&](QWidget *modal) {
        if (modal == &dialog) {
            if (!painted.contains("rules@paint"))
                return;
            if (!out.contains("rules"))
                out += describe("main", &form) + describe("rules", &dialog);
            QTest::keyClick(dialog.OKBtn, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (!painted.contains("box@paint"))
                return; // the player reads it first
            if (!out.contains("box"))
                out += describe("box", box);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });

    form.show();
    if (!QTest::qWaitFor([&] { return out.contains("rules"); }, Deadline)
        || !QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, Deadline)) {
        fputs(qPrintable(out), stdout);
        return 2;
    }
    if (!moveTo.isEmpty()) {
        QScreen *target = nullptr;
        for (QScreen *screen : QGuiApplication::screens())
            target = screen->name() == moveTo ? screen : target;
        if (!target)
            return 3;
        form.move(target->availableGeometry().center() - form.rect().center());
        if (!QTest::qWaitFor([&] { return form.screen() == target; }, Deadline))
            return 4;
    }
    // The eight of hearts missing at every scale ("H8", "1.5x/H8").
    TBitmap::SetResourceFilter([](const QString &name) { return !name.endsWith("H8"); });
    form.repaint();
    const bool boxSeen = QTest::qWaitFor([&] { return out.contains("box"); }, Deadline)
        && QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, Deadline);
    app.removeEventFilter(&firstPaint);
    Form1 = nullptr;
    IntroDlg = nullptr;
    fputs(qPrintable(out + painted), stdout);
    return boxSeen ? 0 : 5;
}

// Gives the offscreen platform other monitors, as when one is unplugged or the resolution changes.
void changeScreens(const QJsonArray &screens)
{
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto set = reinterpret_cast<SetConfiguration>(
        native->nativeResourceForIntegration("setConfiguration"));
    if (set)
        set(QJsonObject {{"screens", screens}}, native);
}

// A window is on its monitor: whole where it fits, else from the area's left or top edge.
bool onItsScreen(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry(), frame = window->frameGeometry();
    const bool across = frame.width() <= area.width()
        ? frame.left() >= area.left() && frame.right() <= area.right()
        : frame.left() == area.left();
    const bool down = frame.height() <= area.height()
        ? frame.top() >= area.top() && frame.bottom() <= area.bottom()
        : frame.top() == area.top();
    return across && down;
}

// The child for a change of monitors while the program runs: the board is moved onto the monitor
// given (or "-"), then the monitors change to the JSON array given while the board alone, the
// rules or an error box is open (the last argument). Prints the monitors' free areas after the
// change and the open windows' frames once they are back on their monitors.
int runScreenChangeChild(int argc, char *argv[])
{
    TApplication app(argc, argv);
    if (argc < 6)
        return 6;
    const QString moveTo = QString::fromLocal8Bit(argv[2]);
    const QJsonArray screens = QJsonDocument::fromJson(argv[3]).array();
    const QByteArray during = argv[4];
    TForm1 form;
    TIntroDlg dialog;
    Form1 = &form;
    IntroDlg = &dialog;
    QString out;
    bool changed = false, rulesSeen = false;
    const auto change = [&](QList<QWidget *> open) {
        changeScreens(screens);
        changed = true;
        const auto arrived = [&] {
            if (QGuiApplication::screens().size() != screens.size())
                return false;
            for (QScreen *screen : QGuiApplication::screens()) {
                const auto same = [screen](const QJsonValue &s) {
                    return s["name"].toString() == screen->name()
                        && QRect(s["x"].toInt(), s["y"].toInt(), s["width"].toInt(),
                               s["height"].toInt())
                        == screen->geometry();
                };
                if (std::none_of(screens.begin(), screens.end(), same))
                    return false;
            }
            return true;
        };
        if (!QTest::qWaitFor(arrived, Deadline))
            out += QStringLiteral("the monitors never changed\n");
        // The frames are printed either way: the test says what is wrong with them.
        (void)QTest::qWaitFor(
            [&] { return std::all_of(open.begin(), open.end(), onItsScreen); }, Deadline);
        out += areas();
        out += describe("main", &form);
        if (open.size() > 1)
            out += describe(during == "rules" ? "rules" : "box", open.last());
    };
    ModalAnswerer answer([&](QWidget *modal) {
        if (!modal->isVisible())
            return;
        if (modal == &dialog && during == "rules" && !changed)
            change({&form, &dialog});
        else if (qobject_cast<QMessageBox *>(modal) && during == "box" && !changed)
            change({&form, modal});
        if (modal == &dialog) {
            rulesSeen = true;
            QTest::keyClick(dialog.OKBtn, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal))
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    form.show();
    if (!QTest::qWaitFor([&] { return rulesSeen; }, Deadline)
        || !QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, Deadline))
        return 2;
    if (moveTo != "-") {
        QScreen *target = nullptr;
        for (QScreen *screen : QGuiApplication::screens())
            target = screen->name() == moveTo ? screen : target;
        if (!target)
            return 3;
        form.move(target->availableGeometry().center() - form.rect().center());
        if (!QTest::qWaitFor([&] { return form.screen() == target; }, Deadline))
            return 4;
    }
    if (during == "box") {
        // The eight of hearts missing at every scale ("H8", "1.5x/H8").
        TBitmap::SetResourceFilter([](const QString &name) { return !name.endsWith("H8"); });
        form.repaint();
        if (!QTest::qWaitFor([&] { return changed; }, Deadline)
            || !QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, Deadline))
            return 5;
    } else if (!changed) {
        change({&form});
    }
    Form1 = nullptr;
    IntroDlg = nullptr;
    fputs(qPrintable(out), stdout);
    return 0;
}

QJsonObject screen(const char *name, int x, int y, int width, int height, int dpi = 96)
{
    return QJsonObject {{"name", name}, {"x", x}, {"y", y}, {"width", width}, {"height", height},
        {"logicalDpi", dpi}, {"logicalBaseDpi", 96}, {"dpr", 1.0}};
}

// What a child run printed: "area SCREEN x y w h" for each screen's available area, and
// "WINDOW SCREEN x y w h" for each window's frame.
struct ChildReport
{
    QMap<QString, QRect> areas;
    QMap<QString, QPair<QString, QRect>> windows;
};

// Runs this test program again as a child on the given offscreen screens, with no scaling of
// its own but an optional VARIABLE=VALUE setting.
void runOnScreens(const QJsonArray &screens, const QByteArray &setting,
    const QStringList &arguments, ChildReport &report)
{
    QTemporaryFile config;
    QVERIFY(config.open());
    config.write(QJsonDocument(QJsonObject {{"screens", screens}}).toJson());
    config.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    for (const char *scaling :
        {"QT_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"})
        environment.remove(scaling);
    if (const qsizetype equals = setting.indexOf('='); equals > 0)
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(4 * Deadline));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
        qPrintable(QStringLiteral("exit code %1, output:\n%2")
                       .arg(child.exitCode())
                       .arg(output + QString::fromLocal8Bit(child.readAllStandardError()))));
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(' ');
        QCOMPARE(f.size(), 6);
        const QRect r(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
        if (f[0] == "area")
            report.areas[f[1]] = r;
        else
            report.windows[f[0]] = {f[1], r};
    }
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void windowsStayOnOneScreen_data()
    {
        QTest::addColumn<QJsonArray>("screens");
        // A variable of the environment, NAME=VALUE.
        QTest::addColumn<QByteArray>("setting");
        // The board is moved here once the rules are answered; empty: it stays.
        QTest::addColumn<QString>("moveTo");
        QTest::addColumn<QString>("boardScreen");
        QTest::addColumn<QString>("boxScreen");

        // The first-named screen is the primary one.
        QTest::newRow("640 x 480") << QJsonArray {screen("a", 0, 0, 640, 480)} << QByteArray() << ""
                                   << "a"
                                   << "a";
        // Qt scales a screen of 144 dpi by 1.5; unscaled, the designed geometry grows instead.
        QTest::newRow("144 dpi on 1280 x 1024")
            << QJsonArray {screen("a", 0, 0, 1280, 1024, 144)} << QByteArray() << ""
            << "a"
            << "a";
        QTest::newRow("144 dpi unscaled") << QJsonArray {screen("a", 0, 0, 1280, 1024, 144)}
                                          << QByteArray("QT_ENABLE_HIGHDPI_SCALING=0") << ""
                                          << "a"
                                          << "a";
        QTest::newRow("1.5 x on 1280 x 1024")
            << QJsonArray {screen("a", 0, 0, 1280, 1024)} << QByteArray("QT_SCALE_FACTOR=1.5") << ""
            << "a"
            << "a";
        QTest::newRow("two monitors")
            << QJsonArray {screen("a", 0, 0, 1280, 1024), screen("b", 1280, 0, 1280, 1024)}
            << QByteArray() << "b"
            << "a"
            << "b";
        QTest::newRow("primary on the right, small one on the left")
            << QJsonArray {screen("a", 640, 0, 1280, 1024), screen("b", 0, 0, 640, 480)}
            << QByteArray() << "b"
            << "a"
            << "b";
    }

    void windowsStayOnOneScreen()
    {
        QFETCH(QJsonArray, screens);
        QFETCH(QByteArray, setting);
        QFETCH(QString, moveTo);
        QFETCH(QString, boardScreen);
        QFETCH(QString, boxScreen);

        QStringList arguments {"--child"};
        if (!moveTo.isEmpty())
            arguments << moveTo;
        ChildReport report;
        runOnScreens(screens, setting, arguments, report);
        if (QTest::currentTestFailed())
            return;
        const auto &[areas, windows] = report;
        QCOMPARE(areas.size(), screens.size());
        QCOMPARE(windows.keys(),
            QStringList({"box", "box@paint", "main", "main@paint", "rules", "rules@paint"}));
        const QMap<QString, QString> expectedScreen {{"main", boardScreen},
            {"main@paint", boardScreen}, {"rules", boardScreen}, {"rules@paint", boardScreen},
            {"box", boxScreen}, {"box@paint", boxScreen}};

        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            const QRect frame = it.value().second;
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5")
                                      .arg(it.key())
                                      .arg(frame.x())
                                      .arg(frame.y())
                                      .arg(frame.width())
                                      .arg(frame.height());
            QCOMPARE(it.value().first, expectedScreen[it.key()]);
            const QRect area = areas[expectedScreen[it.key()]];
            // The title bar and the close box are on the screen...
            QVERIFY2(area.contains(frame.topLeft()), qPrintable(where));
            QVERIFY2(area.contains(QPoint(qMin(frame.right(), area.right()), frame.top())),
                qPrintable(where));
            // Where the window first showed, it may lie a few pixels off the centre: the frame
            // it would get was a guess.
            if (it.key().endsWith("@paint"))
                continue;
            // ...and the window is centred wherever it fits, else starts at the area's edge.
            if (frame.width() <= area.width())
                QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(where));
            else
                QVERIFY2(frame.left() == area.left(), qPrintable(where));
            if (frame.height() <= area.height())
                QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(where));
            else
                QVERIFY2(frame.top() == area.top(), qPrintable(where));
        }
        // Unscaled, the board is wider than the screen.
        if (setting.startsWith("QT_ENABLE_HIGHDPI_SCALING"))
            QVERIFY(windows["main"].second.width() > 1280);
    }

    void windowsComeBackWhenTheScreensChange_data()
    {
        QTest::addColumn<QJsonArray>("screens");
        QTest::addColumn<QString>("moveTo");
        QTest::addColumn<QJsonArray>("changed");
        QTest::addColumn<QString>("during"); // what is open besides the board
        const QJsonArray two {screen("a", 0, 0, 1280, 1024), screen("b", 1280, 0, 1280, 1024)};
        const QJsonArray big {screen("a", 0, 0, 1280, 1024)};
        QTest::newRow("the monitor it was on unplugged")
            << two << "b" << QJsonArray {screen("a", 0, 0, 1280, 1024)} << "board";
        QTest::newRow("a monitor plugged in beside") << big << "-" << two << "board";
        QTest::newRow("1280 x 1024 becomes 800 x 600 under the rules")
            << big << "-" << QJsonArray {screen("a", 0, 0, 800, 600)} << "rules";
        QTest::newRow("1280 x 1024 becomes 640 x 480 under an error box")
            << big << "-" << QJsonArray {screen("a", 0, 0, 640, 480)} << "box";
    }

    void windowsComeBackWhenTheScreensChange()
    {
        QFETCH(QJsonArray, screens);
        QFETCH(QString, moveTo);
        QFETCH(QJsonArray, changed);
        QFETCH(QString, during);

        ChildReport report;
        runOnScreens(screens, QByteArray(),
            {"--screen-change", moveTo,
                QString::fromUtf8(QJsonDocument(changed).toJson(QJsonDocument::Compact)), during,
                "end"},
            report);
        if (QTest::currentTestFailed())
            return;
        const auto &[areas, windows] = report;
        QCOMPARE(areas.size(), changed.size());
        QCOMPARE(windows.size(), during == "board" ? 1 : 2);
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            const QRect frame = it.value().second, area = areas[it.value().first];
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5 on %6")
                                      .arg(it.key())
                                      .arg(frame.x())
                                      .arg(frame.y())
                                      .arg(frame.width())
                                      .arg(frame.height())
                                      .arg(it.value().first);
            QVERIFY2(!area.isEmpty(), qPrintable(where));
            if (frame.width() <= area.width())
                QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(),
                    qPrintable(where));
            else
                QVERIFY2(frame.left() == area.left(), qPrintable(where));
            if (frame.height() <= area.height())
                QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(),
                    qPrintable(where));
            else
                QVERIFY2(frame.top() == area.top(), qPrintable(where));
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--screen-change") == 0)
        return runScreenChangeChild(argc, argv);
    TApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
