// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Failures met while playing reach the player as one error box each, never as a flood of boxes,
// and the game goes on afterwards. These tests answer the real message box, from inside its own
// modal loop, as a player would.

#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/TBitmap.h"
#include "platform/TDragManager.h"
#include "platform/TErrorReport.h"
#include "platform/TReportThrottle.h"
#include "puzzle/U_Kelmora.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

namespace {

constexpr int Deadline = 10000;

// Answers every message box that opens by clicking its OK button, and keeps what it showed.
// Once a box is gone the window beneath it is uncovered and repaints, as it would on a desktop.
class BoxAnswerer : public QObject
{
public:
    struct Box
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        // The window the box belongs over.
        QWindow *over;
    };

    explicit BoxAnswerer(QWidget *uncovered)
        : m_uncovered(uncovered)
    {
        uncovered->installEventFilter(this);
    }

    QList<Box> boxes;
    // How many dismissed boxes the window has repainted after.
    int uncovered = 0;
    // Runs while a box is up, before it is answered.
    std::function<void()> whileUp;
    // After this many boxes the window no longer repaints, so that a cascade ends and is seen.
    int limit = 12;
    // A box opened while another was up.
    bool nested = false;

    QStringList texts() const
    {
        QStringList list;
        for (const Box &box : boxes)
            list << box.text;
        return list;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_pendingUncover > 0) {
            uncovered += m_pendingUncover;
            m_pendingUncover = 0;
        }
        return false;
    }

private:
    void answer(QWidget *modal)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        Box seen {box->windowTitle(), box->text(), box->icon(), {},
            box->windowHandle() ? box->windowHandle()->transientParent() : nullptr};
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != box && qobject_cast<QMessageBox *>(window) && window->isVisible())
                nested = true;
        }
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        boxes << seen;
        if (whileUp)
            whileUp();
        // The box is gone once its modal loop has returned; only then is the window uncovered.
        connect(box, &QObject::destroyed, this, [this] {
            if (m_uncovered && boxes.size() < limit) {
                ++m_pendingUncover;
                m_uncovered->update();
            }
        });
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        if (box->isVisible())
            box->reject();
    }

    int m_pendingUncover = 0;
    QPointer<QWidget> m_uncovered;
    ModalAnswerer m_answerer {[this](QWidget *modal) {
        answer(modal);
    }};
};

} // namespace

class TestErrorReport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TForm1> m_form;

    // Lets the queued work of the paints and handlers so far run: reports open their boxes then.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    QPoint centreOf(const TCard *card) const { return card->geometry().center(); }

    // A player's drag of a heart by its visible left edge onto the top of a spade.
    void dragHeartToSpade(int h, int s)
    {
        TCard *heart = m_form->HeartCards[h];
        TCard *spade = m_form->SpadeCards[s];
        const QPoint grip(10, 10);
        QTest::mousePress(heart, Qt::LeftButton, {}, grip);
        const QPoint onSpade = spade->geometry().topLeft() + QPoint(30, 8);
        QTest::mouseMove(heart, heart->mapFrom(m_form.get(), onSpade));
        QTest::mouseRelease(heart, Qt::LeftButton, {}, heart->mapFrom(m_form.get(), onSpade));
    }

    void verifyPlayable()
    {
        QVERIFY(!TDragManager::Instance().Dragging());
        QVERIFY(noOverrideCursor());
        dragHeartToSpade(2, 2);
        QCOMPARE(m_form->PairedHeart[2], 2);
        QVERIFY(m_form->HeartPlaced[2]);
        QCOMPARE(m_form->HeartCards[2]->pos(), m_form->SpadeCards[2]->pos() + QPoint(0, 20));
    }

private slots:
    void init()
    {
        TErrorReport::ForgetReported();
        IntroDlg = nullptr;
        m_form = std::make_unique<TForm1>();
        Form1 = m_form.get();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        settle();
    }

    void cleanup()
    {
        TBitmap::SetResourceFilter({});
        TBitmap::SetResourceData({});
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), Deadline);
        Form1 = nullptr;
        m_form.reset();
    }

    // The rule alone, with no box: each distinct failure is shown once until reset.
    void throttleShowsEachFailureOnce()
    {
        TReportThrottle throttle;
        const QString missing = QStringLiteral("Resource H8 not found");
        const QString damaged = QStringLiteral("Resource S3 is damaged");
        QVERIFY(throttle.Admit(missing));
        QVERIFY(!throttle.Admit(missing));
        QVERIFY(throttle.Admit(damaged));
        QVERIFY(!throttle.Admit(missing));
        QVERIFY(!throttle.Admit(damaged));
        throttle.Reset();
        QVERIFY(throttle.Admit(damaged));
        QVERIFY(throttle.Admit(missing));
    }

    void missingPictureIsReportedOncePerFailure()
    {
        BoxAnswerer answerer(m_form.get());
        PaintCounter h8(m_form->HeartCards[8]);

        // While its box is up, the same failure comes again and again.
        int h8PaintsWhileUp = 0;
        answerer.whileUp = [&] {
            const int before = h8.paints;
            for (int i = 0; i < 3; ++i) {
                m_form->repaint();
                settle();
            }
            h8PaintsWhileUp += h8.paints - before;
        };

        TBitmap::SetResourceFilter([](const QString &name) { return name != "H8"; });
        m_form->update();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, Deadline);
        const BoxAnswerer::Box box = answerer.boxes[0];
        QCOMPARE(box.text, QStringLiteral("Resource H8 not found"));
        QCOMPARE(box.caption, TApplication::Title());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons.size(), 1);
        QVERIFY(h8PaintsWhileUp >= 3);

        // Dismissing the box uncovers the board, whose repaint fails once more: no new box.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.uncovered, 1, Deadline);
        settle();
        QCOMPARE(answerer.texts(), QStringList {"Resource H8 not found"});

        // A picture that is there but cannot be read is named as damaged, in a box of its own;
        // dismissing that one brings back neither failure.
        answerer.whileUp = nullptr;
        TBitmap::SetResourceData([](const QString &name) -> std::optional<QByteArray> {
            if (name == "S3")
                return QByteArrayLiteral("BM\x10\0\0\0 not a bitmap");
            return std::nullopt;
        });
        m_form->update();
        QTRY_VERIFY_WITH_TIMEOUT(answerer.uncovered >= 2, Deadline);
        settle();
        const QStringList both {"Resource H8 not found", "Resource S3 is damaged"};
        QCOMPARE(answerer.texts(), both);

        // Nor does anything the player does later, however often it repaints the broken cards.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(m_form.get(), Qt::LeftButton, {}, QPoint(800, 300));
            QTest::keyClick(m_form.get(), Qt::Key_Space);
            m_form->HeartCards[8]->Repaint();
            m_form->SpadeCards[3]->Repaint();
            settle();
        }
        QCOMPARE(answerer.texts(), both);

        // The game goes on with the broken pictures.
        verifyPlayable();
        settle();
        QCOMPARE(answerer.texts(), both);
    }

    void failuresTogetherShareOneBoxAtATime()
    {
        // Every heart fails in one paint; while that box is up, a spade fails too.
        BoxAnswerer answerer(m_form.get());
        answerer.whileUp = [&] {
            if (answerer.boxes.size() > 1)
                return;
            TBitmap::SetResourceFilter(
                [](const QString &name) { return !name.startsWith('H') && name != "S3"; });
            m_form->SpadeCards[3]->Repaint();
            settle();
        };
        TBitmap::SetResourceFilter([](const QString &name) { return !name.startsWith('H'); });
        m_form->repaint();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 2, Deadline);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), Deadline);
        settle();
        QVERIFY(!answerer.nested);
        QCOMPARE(answerer.boxes.size(), 2);
        QStringList hearts;
        for (int h = 1; h <= 13; ++h)
            hearts << QStringLiteral("Resource H%1 not found").arg(h);
        const QStringList shown = answerer.boxes[0].text.split('\n');
        QCOMPARE(
            QSet<QString>(shown.begin(), shown.end()), QSet<QString>(hearts.begin(), hearts.end()));
        QCOMPARE(shown.size(), 13);
        QCOMPARE(answerer.boxes[1].text, QStringLiteral("Resource S3 not found"));
    }

    void pictureOfAnotherSizeIsDamaged_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 x 1") << QSize(1, 1);
        QTest::newRow("a pixel too wide") << QSize(72, 96);
        QTest::newRow("turned on its side") << QSize(96, 71);
    }

    void pictureOfAnotherSizeIsDamaged()
    {
        QFETCH(QSize, size);
        BoxAnswerer answerer(m_form.get());
        QImage wrong(size, QImage::Format_RGB32);
        wrong.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(wrong.save(&buffer, "BMP"));
        TBitmap::SetResourceData([bytes](const QString &name) -> std::optional<QByteArray> {
            if (name == "H8")
                return bytes;
            return std::nullopt;
        });
        m_form->repaint();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, Deadline);
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("Resource H8 is damaged"));
        settle();
        QCOMPARE(answerer.boxes.size(), 1);
    }

    void reportOpensOverTheWindowOnTop()
    {
        TIntroDlg dialog;
        BoxAnswerer answerer(m_form.get());
        // Once the rules are up, a card fails to draw on the board beneath them; once its box is
        // answered, the rules are closed.
        bool failed = false;
        ModalAnswerer rules([&](QWidget *modal) {
            if (modal != &dialog)
                return;
            if (!failed) {
                failed = true;
                TBitmap::SetResourceFilter([](const QString &name) { return name != "H8"; });
                m_form->repaint();
            } else if (!answerer.boxes.isEmpty()) {
                dialog.close();
            }
        });
        QTimer::singleShot(Deadline, &dialog, [&] { dialog.close(); });

        dialog.ShowModal();
        QCOMPARE(answerer.texts(), QStringList {"Resource H8 not found"});
        QVERIFY(dialog.windowHandle());
        QCOMPARE(answerer.boxes[0].over, dialog.windowHandle());
    }

    // A picture that fails in the board's first paint is reported before the rules come up,
    // and the rules never cover the box. On X11 the window manager may activate the board
    // after its first paint: the failure comes first here too.
    void startUpReportIsNotCoveredByTheRules()
    {
        TBitmap::SetResourceFilter([](const QString &name) { return name != "H8"; });
        TForm1 board;
        TIntroDlg dialog;
        Form1 = &board;
        IntroDlg = &dialog;
        QStringList seen;
        QString covered;
        // A box shown is modal, so the only thing that can cover it is another modal window.
        ModalAnswerer answer(
            [&](QWidget *modal) {
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QMessageBox *>(window) && window->isVisible()
                        && window != modal)
                        covered = modal->objectName();
                }
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    if (!seen.contains(box->text()))
                        seen << box->text();
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                } else if (modal == &dialog) {
                    if (!seen.contains("rules"))
                        seen << "rules";
                    QTest::keyClick(dialog.OKBtn, Qt::Key_Return);
                }
            },
            2);

        board.grab();
        board.show();
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, Deadline);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), Deadline);
        QCOMPARE(seen, QStringList({"Resource H8 not found", "rules"}));
        QVERIFY2(covered.isEmpty(), qPrintable("the box was covered by " + covered));
        answer.stop();
        Form1 = m_form.get();
        IntroDlg = nullptr;
    }

    void handlerFailureIsReportedAndPlayGoesOn_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("OnClick") << "OnClick";
        QTest::newRow("OnMouseDown") << "OnMouseDown";
        QTest::newRow("OnDragDrop") << "OnDragDrop";
    }

    void handlerFailureIsReportedAndPlayGoesOn()
    {
        QFETCH(QString, handler);
        BoxAnswerer answerer(m_form.get());
        const std::string what = (handler + QStringLiteral(" failed")).toStdString();
        TCard *spade = m_form->SpadeCards[7];

        if (handler == "OnClick") {
            spade->OnClick = [what](QObject *) {
                throw std::runtime_error(what);
            };
            QTest::mouseClick(spade, Qt::LeftButton);
        } else if (handler == "OnMouseDown") {
            spade->OnMouseDown = [what](QObject *, TMouseButton, Qt::KeyboardModifiers, int, int) {
                throw std::runtime_error(what);
            };
            QTest::mouseClick(spade, Qt::RightButton);
        } else if (handler == "OnDragDrop") {
            spade->OnDragDrop = [what](QObject *, QObject *, int, int) {
                throw std::runtime_error(what);
            };
            const QPoint from = m_form->HeartCards[9]->pos();
            dragHeartToSpade(9, 7); // 9 + 7 = 16
            QCOMPARE(m_form->PairedHeart[7], 0);
            QCOMPARE(m_form->HeartCards[9]->pos(), from);
        }

        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, Deadline);
        QCOMPARE(answerer.boxes[0].text, QString::fromStdString(what));
        QCOMPARE(answerer.boxes[0].caption, TApplication::Title());
        verifyPlayable();
        settle();
        QCOMPARE(answerer.boxes.size(), 1);
    }
};

KELMORA_TEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
