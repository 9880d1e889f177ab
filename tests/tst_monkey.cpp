// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random player: tens of thousands of real mouse and key events against the real window,
// with the board's rules checked after every one. A failure prints the seed and the last events;
// KELMORA_MONKEY_SEEDS=seed replays that run exactly (KELMORA_MONKEY_EVENTS sets its length).

#include "BoardProbe.h"
#include "TestSupport.h"

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/TDragManager.h"
#include "puzzle/U_Kelmora.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <random>

namespace {

constexpr quint32 FixedSeed = 20240613;

QList<quint32> seedsToRun()
{
    QList<quint32> seeds;
    const QString fromEnv = qEnvironmentVariable("KELMORA_MONKEY_SEEDS");
    for (const QString &part : fromEnv.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint32 seed = part.trimmed().toUInt(&ok);
        if (ok)
            seeds << seed;
        else
            qWarning("KELMORA_MONKEY_SEEDS: ignoring \"%s\"", qPrintable(part));
    }
    if (seeds.isEmpty())
        seeds << FixedSeed << std::random_device {}();
    return seeds;
}

// The run's events are shared among its seeds, unless KELMORA_MONKEY_EVENTS sets each seed's.
long eventsPerSeed(qsizetype seeds)
{
    bool ok = false;
    const long events = qEnvironmentVariable("KELMORA_MONKEY_EVENTS").toLong(&ok);
    if (ok && events > 0)
        return events;
    constexpr long perRun = 20000;
    return (perRun + seeds - 1) / seeds;
}

QString pointText(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString widgetText(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    if (auto *card = qobject_cast<const TCard *>(w))
        return card->PictureName();
    if (Form1 && w == Form1->HintBtn)
        return QStringLiteral("Hint");
    if (Form1 && w == Form1)
        return QStringLiteral("form");
    return QString::fromLatin1(w->metaObject()->className());
}

QString buttonText(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return QStringLiteral("L");
    case Qt::RightButton:
        return QStringLiteral("R");
    default:
        return QStringLiteral("M");
    }
}

// Plays one seeded run. Every event goes through the application's event loop machinery
// (QApplication::notify) to the widget a real pointer would reach.
class Monkey
{
public:
    Monkey(TForm1 *form, FakeSystem &system, quint32 seed, QSize designed)
        : m_form(form)
        , m_system(system)
        , m_rng(seed)
        , m_designed(designed)
    {
        for (int s = 1; s <= 13; ++s)
            m_solutionSpade[form->SolutionHeart[s]] = s;
        for (int h = 1; h <= 13; ++h)
            m_heartsSeen[h] = form->HeartCards[h]->pos();
        m_messagesSeen = system.messages.size();
    }

    long sent = 0;
    int games = 0;
    QString error;

    void run(long events)
    {
        while (sent < events && error.isEmpty())
            gesture();
    }

    QString lastEvents() const
    {
        QString text;
        for (const QString &line : m_log)
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
        return text;
    }

private:
    TForm1 *m_form;
    FakeSystem &m_system;
    std::mt19937 m_rng;
    QSize m_designed;
    int m_solutionSpade[14] = {};
    std::deque<QString> m_log;
    QPointer<QWidget> m_pressed;
    QPoint m_heartsSeen[14];
    qsizetype m_messagesSeen = 0;

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    void note(const QString &line)
    {
        m_log.push_back(QString::number(sent) + QStringLiteral(": ") + line);
        if (m_log.size() > 30)
            m_log.pop_front();
    }

    void fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
    }

    // The part of a control a pointer can reach: inside the window, not under a later sibling.
    QRegion reachable(const QWidget *w) const
    {
        QRegion area = QRegion(w->geometry()) & QRegion(m_form->rect());
        const auto siblings = m_form->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size();
             ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (above && !above->isWindow() && !above->isHidden())
                area -= above->geometry();
        }
        return area;
    }

    std::optional<QPoint> pointIn(const QRegion &area)
    {
        if (area.isEmpty())
            return std::nullopt;
        qint64 total = 0;
        for (const QRect &r : area)
            total += qint64(r.width()) * r.height();
        qint64 pick = std::uniform_int_distribution<qint64>(0, total - 1)(m_rng);
        for (const QRect &r : area) {
            const qint64 size = qint64(r.width()) * r.height();
            if (pick < size)
                return QPoint(uniform(r.left(), r.right()), uniform(r.top(), r.bottom()));
            pick -= size;
        }
        return std::nullopt;
    }

    std::optional<QPoint> pointOnCard(TCard *card)
    {
        const auto p = pointIn(reachable(card));
        // The region arithmetic and Qt's own hit test must agree, or the gesture is not the
        // one intended.
        if (p && m_form->childAt(*p) != card)
            return std::nullopt;
        return p;
    }

    // The top strip of a spade stays clear of its resting heart; dropping there is how a
    // player aims at a covered spade.
    std::optional<QPoint> pointOnSpade(int s)
    {
        TCard *spade = m_form->SpadeCards[s];
        const QRegion area = reachable(spade);
        const QRegion strip = area & QRegion(spade->Left(), spade->Top(), spade->Width(), 20);
        const auto p = pointIn(!strip.isEmpty() && chance(0.8) ? strip : area);
        if (p && m_form->childAt(*p) != spade)
            return std::nullopt;
        return p;
    }

    QPoint anyPoint(bool outsideToo)
    {
        const int margin = outsideToo ? 120 : 0;
        return QPoint(uniform(-margin, m_form->width() - 1 + margin),
            uniform(-margin, m_form->height() - 1 + margin));
    }

    QPoint interestingPoint(bool outsideToo)
    {
        switch (uniform(0, 11)) {
        case 0:
        case 1:
        case 2:
            if (auto p = pointOnCard(m_form->HeartCards[uniform(1, 13)]))
                return *p;
            break;
        case 3:
        case 4:
            if (auto p = pointOnSpade(uniform(1, 13)))
                return *p;
            break;
        case 5:
            if (auto p = pointIn(reachable(m_form->HintBtn)))
                return *p;
            break;
        case 6:
            if (auto p = pointIn(reachable(m_form->StatusBar1)))
                return *p;
            break;
        default:
            break;
        }
        return anyPoint(outsideToo);
    }

    QWidget *widgetAt(QPoint p) const
    {
        if (!m_form->rect().contains(p))
            return nullptr;
        QWidget *w = m_form->childAt(p);
        return w ? w : m_form;
    }

    // Moves and releases go to the pressed widget, as the implicit grab sends them; now and
    // then to the widget under the pointer instead.
    QWidget *receiverFor(QPoint p)
    {
        QWidget *under = widgetAt(p);
        if (m_pressed && (!under || chance(0.8)))
            return m_pressed;
        return under ? under : m_form;
    }

    template<typename Send>
    void send(QWidget *receiver, const QString &what, QPoint p, Send &&sendIt)
    {
        if (!error.isEmpty())
            return;
        note(what
            + (what.startsWith(QStringLiteral("key")) ? QString()
                                                      : QStringLiteral(" at ") + pointText(p))
            + QStringLiteral(" to ") + widgetText(receiver));
        const bool hintsBefore = m_form->HintsUsed;
        const qsizetype messagesBefore = m_system.messages.size();
        sendIt(receiver, receiver == m_form ? p : receiver->mapFrom(m_form, p));
        ++sent;
        checkMessages(messagesBefore, hintsBefore);
        checkBoard();
    }

    void press(QPoint p, Qt::MouseButton b)
    {
        QWidget *under = widgetAt(p);
        if (!under)
            return; // a press outside belongs to some other window
        if (!m_pressed)
            m_pressed = under;
        send(m_pressed, QStringLiteral("press ") + buttonText(b), p,
            [b](QWidget *w, QPoint local) { QTest::mousePress(w, b, {}, local); });
    }

    void move(QPoint p)
    {
        send(receiverFor(p), QStringLiteral("move"), p,
            [](QWidget *w, QPoint local) { QTest::mouseMove(w, local); });
    }

    void release(QPoint p, Qt::MouseButton b)
    {
        send(receiverFor(p), QStringLiteral("release ") + buttonText(b), p,
            [b](QWidget *w, QPoint local) { QTest::mouseRelease(w, b, {}, local); });
    }

    void doubleClick(QPoint p, Qt::MouseButton b)
    {
        QWidget *under = widgetAt(p);
        if (!under)
            return;
        m_pressed = under;
        press(p, b);
        release(p, b);
        send(under, QStringLiteral("double-click ") + buttonText(b), p,
            [b](QWidget *w, QPoint local) { QTest::mouseDClick(w, b, {}, local); });
        release(p, b);
        endGesture();
    }

    void key(int k)
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *receiver = focus && focus->window() == m_form ? focus : m_form;
        send(receiver, QStringLiteral("key %1").arg(QKeySequence(k).toString()), QPoint(),
            [k](QWidget *w, QPoint) { QTest::keyClick(w, Qt::Key(k)); });
    }

    // A left-button drag with some moves on the way, now and then interrupted by Escape or a
    // second button.
    void drag(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton)
    {
        m_pressed = nullptr;
        press(from, b);
        if (!m_pressed)
            return;
        const int moves = uniform(1, 6);
        for (int i = 1; i <= moves; ++i) {
            const QPoint on = from + (to - from) * i / moves;
            move(i == moves ? to : on + QPoint(uniform(-15, 15), uniform(-15, 15)));
            if (chance(0.01))
                key(Qt::Key_Escape);
            if (chance(0.01)) {
                const Qt::MouseButton second = chance(0.5) ? Qt::RightButton : Qt::MiddleButton;
                if (second != b) {
                    press(on, second);
                    release(on, second);
                }
            }
        }
        release(to, b);
        endGesture();
    }

    void endGesture()
    {
        m_pressed = nullptr;
        // Lets queued work (paints, error reports) run, as it would between a player's gestures.
        const qsizetype messagesBefore = m_system.messages.size();
        QCoreApplication::processEvents();
        checkMessages(messagesBefore, m_form->HintsUsed);
        checkBoard();
        // Space on a spade that holds a heart picks it up by keys, and the keys go on carrying it.
        const TDragManager &drag = TDragManager::Instance();
        if (drag.Dragging() && !drag.KeyboardDrag())
            fail(QStringLiteral("a drag is still running after the gesture ended"));
        if (!noOverrideCursor() && !drag.KeyboardDrag())
            fail(QStringLiteral("an override cursor is left after the gesture ended"));
    }

    void resize(QSize size)
    {
        note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        m_form->resize(size);
        ++sent;
        endGesture();
    }

    // A player working towards the solution: clears a spade of a wrong heart or brings it
    // its own heart.
    bool solverDrag()
    {
        std::vector<int> spades(13);
        std::iota(spades.begin(), spades.end(), 1);
        std::shuffle(spades.begin(), spades.end(), m_rng);
        for (int s : spades) {
            const int on = m_form->PairedHeart[s];
            const int wanted = m_form->SolutionHeart[s];
            if (on == wanted)
                continue;
            int heart = wanted;
            std::optional<QPoint> to;
            if (on != 0) {
                heart = on;
                const int home = m_solutionSpade[on];
                to = m_form->PairedHeart[home] == 0 ? pointOnSpade(home) : std::nullopt;
                for (int tries = 0; !to && tries < 20; ++tries) {
                    const QPoint p = anyPoint(false);
                    if (widgetAt(p) == m_form && p.y() < m_form->height() - 100)
                        to = p;
                }
            } else {
                to = pointOnSpade(s);
            }
            const auto from = pointOnCard(m_form->HeartCards[heart]);
            if (from && to) {
                drag(*from, *to);
                return true;
            }
        }
        return false;
    }

    void gesture()
    {
        if (m_form->width() < 1 || m_form->height() < 1) {
            // Dragging the size grip can shrink the window to nothing; the player enlarges it.
            resize(m_designed);
            return;
        }
        const int roll = uniform(0, 99);
        if (roll < 25) {
            if (solverDrag())
                return;
            // Whatever the solver needs is out of reach: the player brings the window back to
            // its size, or enlarges it to find a heart put down beyond the edge.
            resize(m_form->size() == m_designed ? QSize(1400, 900) : m_designed);
        } else if (roll < 47) {
            const auto from = pointOnCard(m_form->HeartCards[uniform(1, 13)]);
            const auto to = pointOnSpade(uniform(1, 13));
            if (from && to)
                drag(*from, *to);
        } else if (roll < 67) {
            drag(interestingPoint(false), interestingPoint(true));
        } else if (roll < 79) {
            const Qt::MouseButton b = chance(0.6) ? Qt::LeftButton
                : chance(0.5)                     ? Qt::RightButton
                                                  : Qt::MiddleButton;
            const QPoint p = interestingPoint(false);
            if (chance(0.5))
                drag(p, p, b);
            else
                doubleClick(p, b);
        } else if (roll < 85) {
            drag(interestingPoint(false), interestingPoint(true),
                chance(0.5) ? Qt::RightButton : Qt::MiddleButton);
        } else if (roll < 86) {
            if (auto p = pointIn(reachable(m_form->HintBtn)))
                drag(*p, *p);
        } else if (roll < 94) {
            // Space presses the Hint button once it has the focus.
            static const int keys[]
                = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return,
                    Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_H, Qt::Key_Space};
            key(keys[uniform(0, 9)]);
            endGesture();
        } else if (roll < 97) {
            resize(chance(0.5) ? QSize(uniform(120, 600), uniform(100, 400))
                               : QSize(uniform(1000, 1600), uniform(600, 1000)));
        } else {
            if (m_form->size() != m_designed)
                resize(m_designed);
        }
    }

    void checkMessages(qsizetype before, bool hintsBefore)
    {
        const auto &messages = m_system.messages;
        for (qsizetype i = before; i < messages.size(); ++i) {
            if (messages[i] != CompletionText && messages[i] != CompletionAfterHintText) {
                fail(QStringLiteral("unexpected message box: ") + messages[i]);
                return;
            }
            if (messages[i] != (hintsBefore ? CompletionAfterHintText : CompletionText))
                fail(QStringLiteral("wrong congratulation after a game %1 hints: %2")
                         .arg(hintsBefore ? "with" : "without", messages[i]));
            if (m_system.captions[i] != TApplication::Title())
                fail(QStringLiteral("congratulation captioned ") + m_system.captions[i]);
            ++games;
            // The congratulation comes with a fresh deal.
            for (int h = 1; h <= 13; ++h) {
                if (m_form->HeartCards[h]->pos() != heartStart(h) || m_form->HeartPlaced[h]
                    || m_form->PairedHeart[h] != 0)
                    fail(QStringLiteral("board not dealt again after a completed game"));
            }
            if (m_form->HintsUsed)
                fail(QStringLiteral("hints still counted after a new deal"));
        }
    }

    // The board rule the other tests check, and what random play must keep besides: every card
    // a visible card on the window, the spades as dealt, each resting heart a square with its
    // spade and the only heart there, and every heart the gesture put down loose whole inside the
    // client area above the status bar (as far as the window is big enough for a card). A heart
    // that did not move is let be: shrinking the window moves nothing.
    void checkBoard()
    {
        TForm1 *f = m_form;
        const bool dealt = m_system.messages.size() != m_messagesSeen;
        m_messagesSeen = m_system.messages.size();
        for (int h = 1; h <= 13; ++h) {
            const TCard *heart = f->HeartCards[h];
            if (!heart)
                continue;
            const QPoint at = heart->pos();
            const bool moved = at != m_heartsSeen[h];
            m_heartsSeen[h] = at;
            if (!moved || dealt || f->HeartPlaced[h])
                continue;
            const int right = std::max(0, f->width() - heart->Width());
            const int bottom = std::max(0, f->StatusBar1->y() - heart->Height());
            if (at.x() < 0 || at.y() < 0 || at.x() > right || at.y() > bottom)
                fail(QStringLiteral("heart %1 put down at %2, not whole in the %3x%4 window above "
                                    "the status bar at %5")
                         .arg(h)
                         .arg(pointText(at))
                         .arg(f->width())
                         .arg(f->height())
                         .arg(f->StatusBar1->y()));
        }
        for (int i = 1; i <= 13; ++i) {
            for (TCard *card : {f->SpadeCards[i], f->HeartCards[i]}) {
                if (!card) {
                    fail(QStringLiteral("card %1 is missing").arg(i));
                    return;
                }
                if (card->parentWidget() != f || card->parent() != f || !card->Visible()
                    || card->size() != QSize(TCard::CardWidth, TCard::CardHeight))
                    fail(card->PictureName()
                        + QStringLiteral(" is no longer a visible 71x96 card on the window"));
            }
            const TCard *spade = f->SpadeCards[i];
            if (spade->Suit() != Spades || spade->Value() != i || spade->pos() != spadeStart(i))
                fail(QStringLiteral("spade %1 changed or moved").arg(i));
            if (f->HeartCards[i]->Suit() != Hearts || f->HeartCards[i]->Value() != i)
                fail(QStringLiteral("heart %1 changed").arg(i));
        }
        const QString broken = boardRuleBroken(*f);
        if (!broken.isEmpty()) {
            fail(broken);
            return;
        }
        for (int s = 1; s <= 13; ++s) {
            const int v = f->PairedHeart[s];
            if (v != 0 && !TForm1::IsPerfectSquare(v + s))
                fail(QStringLiteral("spade %1 holds heart %2").arg(s).arg(v));
        }
    }
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeSystem> m_system;
    std::unique_ptr<TForm1> m_form;
    QSize m_designed;
    long m_totalEvents = 0;
    int m_totalGames = 0;
    qsizetype m_seedCount = 1;

private slots:
    void initTestCase()
    {
        m_system = std::make_unique<FakeSystem>();
        IntroDlg = nullptr;
        m_form = std::make_unique<TForm1>();
        Form1 = m_form.get();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_designed = m_form->size();
    }

    void cleanupTestCase()
    {
        qInfo("monkey: %ld events sent, %d games completed in all", m_totalEvents, m_totalGames);
        Form1 = nullptr;
        m_form.reset();
        m_system.reset();
    }

    void play_data()
    {
        QTest::addColumn<quint32>("seed");
        const QList<quint32> seeds = seedsToRun();
        m_seedCount = seeds.size();
        for (quint32 seed : seeds)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    // Random play never breaks the board: cards stay put where the rules put them, nothing is
    // lost, no drag or cursor outlives its gesture, and games complete along the way.
    void play()
    {
        QFETCH(quint32, seed);
        // Printed first, so that even a crash names the run to replay.
        qInfo("monkey: playing seed %u", seed);
        // Every seed starts from a fresh window's state, so that it replays alone.
        m_form->resize(m_designed);
        m_form->ResetBoard();
        m_form->SlideStep = 4;
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QCoreApplication::processEvents();
        m_system->messages.clear();
        m_system->captions.clear();
        m_system->beeps = 0;

        Monkey monkey(m_form.get(), *m_system, seed, m_designed);
        const long events = eventsPerSeed(m_seedCount);
        monkey.run(events);
        m_totalEvents += monkey.sent;
        m_totalGames += monkey.games;
        if (!monkey.error.isEmpty()) {
            qWarning("monkey: seed %u failed after %ld events: %s\nlast events:\n%s"
                     "replay with KELMORA_MONKEY_SEEDS=%u KELMORA_MONKEY_EVENTS=%ld",
                seed, monkey.sent, qPrintable(monkey.error), qPrintable(monkey.lastEvents()), seed,
                monkey.sent);
            QFAIL(qPrintable(monkey.error));
        }
        qInfo("monkey: seed %u: %ld events sent, %d games completed, %d beeps", seed, monkey.sent,
            monkey.games, m_system->beeps);
        if (events >= 5000)
            QVERIFY2(monkey.games >= 3, "random play should complete several games");
    }
};

KELMORA_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
