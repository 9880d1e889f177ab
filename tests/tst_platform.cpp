// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "platform/Beep.h"
#include "platform/CheckedArray.h"
#include "platform/Clock.h"
#include "platform/TActivation.h"
#include "platform/TErrorReport.h"
#include "platform/TFramePacer.h"
#include "platform/TGraphicControl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A control whose handlers fail, to see the failure reach the report.
class FailingControl : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;
    // Stays false while the window is first shown, so that those paints succeed and the failure
    // comes only from the repaint a test asks for.
    bool failPaint = false;

protected:
    void Paint() override
    {
        if (failPaint)
            throw Exception(QStringLiteral("paint failed"));
    }
};

// An object whose event handler fails outside any guarded handler of ours.
class FailingObject : public QObject
{
public:
    // Throws a std::runtime_error rather than the program's own Exception, so the report has to
    // carry the text of an ordinary C++ exception as well. Events of other types take the normal
    // QObject path.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("posted event failed");
        return QObject::event(event);
    }
};

} // namespace

// Cases that create a FakeSystem read the messages, captions, beeps or time from it. The two whose
// names start with "real" create none, and so meet the actual message box and clock.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void activationFollowsPaintAndFocus_data()
    {
        // Steps: p the first paint, s that paint settled, a the form activated, o another
        // ordinary form activated. Due: after each step, 1 when the handler is due, else a dot.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("due");
        QTest::newRow("painted, no window manager") << QStringLiteral("ps") << QStringLiteral(".1");
        // The activation itself fires, so the paint that settles afterwards must stay silent: one
        // showing of the form gives one call of the handler.
        QTest::newRow("activated before the paint settles")
            << QStringLiteral("pas") << QStringLiteral(".1.");
        QTest::newRow("activated before it is painted")
            << QStringLiteral("aps") << QStringLiteral("1..");
        // No "o" step stands between the activations, which is how the return from a modal form
        // differs from the return from another ordinary form in the next row.
        QTest::newRow("focus back from a modal form")
            << QStringLiteral("psaa") << QStringLiteral(".1..");
        QTest::newRow("another form had the focus")
            << QStringLiteral("psoa") << QStringLiteral(".1.1");
        // After another form was active, paints alone never make the handler due again; that takes
        // an activation, as in the row above.
        QTest::newRow("later paints") << QStringLiteral("psopsps") << QStringLiteral(".1.....");
        QTest::newRow("another form first") << QStringLiteral("ops") << QStringLiteral("..1");
    }
    // Plays the steps on a fresh TActivation. Only PaintSettled and Activated answer whether the
    // handler is due; the other two steps just change the state and so always add a dot. The
    // result has one character per step, so the position of a difference names the step that went
    // wrong.
    void activationFollowsPaintAndFocus()
    {
        QFETCH(QString, steps);
        QFETCH(QString, due);
        TActivation activation;
        QString seen;
        for (const QChar step : steps) {
            bool fired = false;
            switch (step.toLatin1()) {
            case 'p':
                activation.Painted();
                break;
            case 's':
                fired = activation.PaintSettled();
                break;
            case 'a':
                fired = activation.Activated();
                break;
            case 'o':
                activation.OtherFormActivated();
                break;
            }
            seen += fired ? QLatin1Char('1') : QLatin1Char('.');
        }
        QCOMPARE(seen, due);
    }

    void checkedArrayRejectsIndicesOutsideItsRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0;
        // With bounds of 1 and 13, the indices 0 and 14 are the nearest ones outside on either
        // side.
        QTest::newRow("14") << 14;
        QTest::newRow("-1") << -1;
        QTest::newRow("huge") << std::numeric_limits<int>::max();
    }
    void checkedArrayRejectsIndicesOutsideItsRange()
    {
        QFETCH(int, index);
        CheckedArray<int, 1, 13> array;
        const auto &constArray = array;
        // Caught by hand because the message is compared too; the macro used below for reading
        // through the const reference checks only the type.
        try {
            array[index] = 1;
            QFAIL("no range error");
        } catch (const ERangeError &e) {
            QCOMPARE(e.Message(), QStringLiteral("Range check error"));
        }
        QVERIFY_THROWS_EXCEPTION(ERangeError, (void)constArray[index]);
    }

    void checkedArrayStartsZeroedAndCopiesByValue()
    {
        CheckedArray<int, 1, 13> a;
        for (int i = 1; i <= 13; ++i)
            QCOMPARE(a[i], 0);
        a[1] = 8;
        a[13] = 3;
        // The copy is changed in element 1 only. The original must keep its 8, the 3 at the upper
        // bound must have come across, and that one differing element must make the arrays
        // unequal.
        CheckedArray<int, 1, 13> b = a;
        b[1] = 0;
        QCOMPARE(a[1], 8);
        QCOMPARE(b[13], 3);
        QVERIFY(a != b);
    }

    void narrowingIsChecked()
    {
        QCOMPARE(CheckedNarrow<quint8>(255), quint8(255));
        QCOMPARE(CheckedNarrow<quint8>(0), quint8(0));
        // A plain cast would quietly turn 256 into 0 and -1 into 255. In the last check the low 32
        // bits of 2^40 are all zero, so a cut-off value would look like a harmless 0.
        QVERIFY_THROWS_EXCEPTION(ERangeError, CheckedNarrow<quint8>(256));
        QVERIFY_THROWS_EXCEPTION(ERangeError, CheckedNarrow<quint8>(-1));
        QVERIFY_THROWS_EXCEPTION(ERangeError, CheckedNarrow<qint32>(qint64(1) << 40));
    }

    void titleComesFromTheExecutableName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("own name") << QStringLiteral("tst_platform")
                                  << QStringLiteral("tst_platform");
        // The name is cut at its first dot and all letters after the first become small; the first
        // is kept as it is, which the next row shows with a small k.
        QTest::newRow("capitals and dots")
            << QStringLiteral("KELMORA.Puzzle.bin") << QStringLiteral("Kelmora");
        QTest::newRow("first letter small")
            << QStringLiteral("kELMORA") << QStringLiteral("kelmora");
    }

    void titleComesFromTheExecutableName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        const QString self = QCoreApplication::applicationFilePath();
        // This branch also ends the recursion: in the copy started below, the file name matches
        // the row, so the title is compared there and no further process is started.
        if (QFileInfo(self).fileName() == fileName) {
            QCOMPARE(TApplication::Title(), title);
            return;
        }
        // The title comes from the running executable: a copy of this test under the other name
        // runs this case in a process of its own.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(fileName);
        QVERIFY(QFile::copy(self, copy));
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The argument has Qt Test's function:tag form, so the copy runs this one row and not the
        // whole class.
        child.start(copy, {function + u':' + tag});
        QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
        const QString output = QString::fromLocal8Bit(child.readAll());
        // A zero exit code alone would not show which case ran, so the PASS line for this very
        // function and row must be in the output too.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                && output.contains(
                    QStringLiteral("PASS   : TestPlatform::%1(%2)").arg(function, tag)),
            qPrintable(output));
    }

    void exceptionInAMouseHandlerIsReportedAndTheProgramGoesOn()
    {
        FakeSystem system;
        QWidget window;
        window.resize(200, 200);
        auto *control = new FailingControl(&window);
        control->SetBounds(10, 10, 50, 50);
        int clicks = 0;
        control->OnMouseDown = [](QObject *, TMouseButton, Qt::KeyboardModifiers, int, int) {
            throw ERangeError();
        };
        control->OnClick = [&](QObject *) {
            ++clicks;
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1); // the release is an event of its own
        QCOMPARE(system.messages.size(), 0); // never from inside the failing handler
        // The report arrives only once events are processed, which this waiting comparison does
        // while the direct check above does not.
        QTRY_COMPARE(system.messages, QStringList {"Range check error"});
        QCOMPARE(system.captions, QStringList {TApplication::Title()});

        // The same control still answers the next click.
        control->OnMouseDown = nullptr;
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 2);
        QCOMPARE(system.messages.size(), 1);
    }

    void exceptionInAPaintIsReportedAfterThePaint()
    {
        FakeSystem system;
        QWidget window;
        window.resize(200, 200);
        auto *control = new FailingControl(&window);
        control->SetBounds(10, 10, 50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Set only after the window is exposed, so that the one failing paint is the repaint that
        // follows.
        control->failPaint = true;
        control->Repaint();
        QCOMPARE(system.messages.size(), 0);
        QTRY_COMPARE(system.messages, QStringList {"paint failed"});
    }

    void exceptionReachingTheApplicationIsReported()
    {
        FakeSystem system;
        FailingObject object;
        // The event queue owns the posted event. It is delivered while the comparison below
        // processes events, so the exception starts from the event loop and not from a call made
        // here.
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QTRY_COMPARE(system.messages, QStringList {"posted event failed"});
    }

    void realMessageBoxShowsTheReportWithOneButton()
    {
        // The box runs its own modal loop: look at it and answer it from inside that loop.
        QString title, text;
        QList<QMessageBox::StandardButton> buttons;
        // Must exist before the report is made, since the box holds control in its own loop until
        // it is answered.
        ModalAnswerer answer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << box->standardButton(button);
            QTest::keyClick(box, Qt::Key_Return);
        });
        TErrorReport::Report(QStringLiteral("Resource X1 not found"));
        QTRY_COMPARE(text, QStringLiteral("Resource X1 not found"));
        QCOMPARE(title, TApplication::Title());
        QCOMPARE(buttons, QList<QMessageBox::StandardButton> {QMessageBox::Ok});
        // The box has to be gone before the case ends, or it would still be open over the next
        // one.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void beepGoesThroughItsSeam()
    {
        FakeSystem system;
        // Called once with the default argument and once with MB_OK; both must reach the fake.
        MessageBeep();
        MessageBeep(MB_OK);
        QCOMPARE(system.beeps, 2);
    }

    void framePacerKeepsASteadyScheduleFromItsStart()
    {
        FakeSystem system;
        TFramePacer pacer(60);
        const double start = system.nowDays;
        pacer.Start();
        for (int i = 0; i < 120; ++i) {
            pacer.WaitNextFrame();
            // At 60 frames a second a slot lasts about 16.7 ms, so a delay of 5 ms fits inside
            // one. The 120 frames must still end at 2 s; a pacer that counted each wait from the
            // end of the last step would finish near 2.005 s and miss the 2 ms tolerance.
            if (i == 10)
                system.advance(0.005); // a slow step is absorbed by the following slots
        }
        const double elapsed = (system.nowDays - start) * SecsPerDay;
        QVERIFY2(elapsed >= 2.0 && elapsed < 2.0 + 0.002, qPrintable(QString::number(elapsed)));
    }

    void realClockCountsDays()
    {
        // Against an independent monotonic timer: the clock's days must come to the same seconds.
        QElapsedTimer reference;
        reference.start();
        const double t0 = Now();
        while (reference.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = (Now() - t0) * SecsPerDay;
        const double expected = reference.nsecsElapsed() / 1e9;
        // The two clocks are read one after the other, not at the same instant, so they may differ
        // by up to 5 ms over the 50 ms or more measured.
        QVERIFY2(qAbs(seconds - expected) < 0.005,
            qPrintable(QStringLiteral("%1 s against %2 s").arg(seconds).arg(expected)));
    }
};

KELMORA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
