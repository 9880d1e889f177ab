// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/U_Kelmora.h"

#include "ui_U_Kelmora.h"

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Placement.h"
#include "platform/TApplication.h"
#include "platform/TErrorReport.h"
#include "platform/TMessageBox.h"
#include "platform/TStayResponsive.h"
#include "puzzle/TBoardFocus.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

TForm1 *Form1 = nullptr;

namespace {

// Puts a gliding card back where it started when a failure cuts the hint short, and shows it
// there before the failure is reported.
class GlideRollback
{
public:
    explicit GlideRollback(TCard *card)
        : m_card(card)
        , m_start(card->pos())
        , m_failures(std::uncaught_exceptions())
    { }
    GlideRollback(const GlideRollback &) = delete;
    GlideRollback &operator=(const GlideRollback &) = delete;

    ~GlideRollback()
    {
        if (!m_card || std::uncaught_exceptions() <= m_failures)
            return;
        try {
            m_card->SetBounds(m_start.x(), m_start.y(), m_card->Width(), m_card->Height());
            m_card->Repaint();
        } catch (...) {
            // The failure already on its way is the one to report.
        }
    }

private:
    QPointer<TCard> m_card;
    QPoint m_start;
    int m_failures;
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
{
    // The designed face before anything measures text, which would load the default face first.
    QFont designed(QStringLiteral("MS Sans Serif"));
    designed.setStyleHint(QFont::SansSerif);
    designed.setPixelSize(14);
    setFont(designed);
    m_ui->setupUi(this);
    HintBtn = m_ui->HintBtn;
    StatusBar1 = m_ui->StatusBar1;
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject *)
{
    SetPosition(poDesktopCenter);

    //: The status bar's line; %1 is the version number. It must fit the window's width.
    m_credit = new QLabel(tr("Kelmora %1 · pair each heart with a spade into a perfect square")
                              .arg(QStringLiteral(PROJECT_VERSION)));
    m_credit->setAlignment(Qt::AlignCenter);
    StatusBar1->addWidget(m_credit, 1);
    ScaleToScreen(this, 120);
    StatusBar1->setFixedHeight(StatusBar1->height());
    alignStatusBar();

    OnDragOver
        = [this](QObject *Sender, QObject *Source, int X, int Y, TDragState State, bool &Accept) {
              FormDragOver(Sender, Source, X, Y, State, Accept);
          };
    OnDragDrop = [this](QObject *Sender, QObject *Source, int X, int Y) {
        FormDragDrop(Sender, Source, X, Y);
    };
    OnActivate = [this](QObject *Sender) {
        FormActivate(Sender);
    };
    // The rules again, whenever the player asks.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] {
        TErrorReport::Guard([] {
            if (IntroDlg)
                IntroDlg->ShowModal();
        });
    });
    connect(HintBtn, &QPushButton::clicked, this,
        [this] { TErrorReport::Guard([this] { HintBtnClick(HintBtn); }); });

    TAssignment WorkAssignment;
    for (int i = 1; i <= 13; ++i) {
        HeartPlaced[i] = false;

        TCard *spade = new TCard(this);
        SpadeCards[i] = spade;
        spade->SetParent(this);
        spade->SetCard(i, Spades);
        spade->OnDragOver = OnDragOver;
        spade->OnDragDrop = OnDragDrop;
        spade->SetVisible(true);

        TCard *heart = new TCard(this);
        HeartCards[i] = heart;
        heart->SetParent(this);
        heart->SetCard(i, Hearts);
        heart->SetDragMode(dmAutomatic);
        heart->OnDragOver = OnDragOver;
        heart->OnDragDrop = OnDragDrop;
        heart->SetVisible(true);

        WorkAssignment[i] = 0;
    }
    SolvePairs(WorkAssignment, 1);
    // Qt's backing store already paints every repaint through an off-screen buffer; nothing here
    // paints on screen directly, so that stays so.
    SlideStep = 4;
    ResetBoard();
    m_boardFocus = new TBoardFocus(*this);
}

void TForm1::alignStatusBar()
{
    // The status bar follows the bottom edge; the cards and the Hint button stay where they are.
    const int barHeight = StatusBar1->height();
    StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    TForm::resizeEvent(event);
    alignStatusBar();
}

void TForm1::FormActivate(QObject *)
{
    if (IntroDlg)
        IntroDlg->ShowModal();
}

bool TForm1::IsPerfectSquare(qint32 n)
{
    const auto r = static_cast<qint64>(std::sqrt(static_cast<double>(n)));
    return r * r == n;
}

bool TForm1::SolvePairs(TAssignment a, int n)
{
    ++m_solveCalls;
    if (n > 13) {
        SolutionHeart = a;
        return true;
    }
    TAssignment b = a;
    for (int s = 1; s <= 13; ++s) {
        if (a[s] == 0 && IsPerfectSquare(n + s)) {
            b[s] = n;
            if (SolvePairs(b, n + 1))
                return true;
            b[s] = 0;
        }
    }
    return false;
}

void TForm1::ResetBoard()
{
    for (int i = 1; i <= 13; ++i) {
        TCard *spade = SpadeCards[i];
        if (i <= 7)
            spade->SetBounds(
                (i - 1) * (spade->Width() + 10) + 10, 10, spade->Width(), spade->Height());
        else
            spade->SetBounds(
                (i - 8) * (spade->Width() + 10) + 10, 150, spade->Width(), spade->Height());

        TCard *heart = HeartCards[i];
        heart->SetBounds(HeartStart(i).x(), HeartStart(i).y(), heart->Width(), heart->Height());
        heart->BringToFront();

        PairedHeart[i] = 0;
        HeartPlaced[i] = false;
    }
    HintsUsed = false;
}

QPoint TForm1::HeartStart(int v)
{
    return QPoint((v - 1) * 50 + 5, 325);
}

void TForm1::FormDragOver(QObject *, QObject *, int, int, TDragState, bool &Accept)
{
    Accept = true;
}

int TForm1::PairsDone() const
{
    int placed = 0;
    for (int i = 1; i <= 13; ++i)
        placed += HeartPlaced[i] ? 1 : 0;
    return placed;
}

void TForm1::FormDragDrop(QObject *Sender, QObject *Source, int X, int Y)
{
    if (const std::optional<TDropResult> result = dropHeart(Sender, Source, X, Y))
        emit DropHandled(*result);
}

std::optional<TDropResult> TForm1::dropHeart(QObject *Sender, QObject *Source, int X, int Y)
{
    auto *h = qobject_cast<TCard *>(Source);
    if (!h)
        return std::nullopt;
    const int v = h->Value();
    TDropResult result;
    result.heart = v;
    for (int t = 1; t <= 13 && !result.from; ++t) {
        if (PairedHeart[t] == v)
            result.from = t;
    }

    auto *target = qobject_cast<TCard *>(Sender);
    if (target && target->Suit() == Spades) {
        const int s = target->Value();
        result.spade = s;
        if (PairedHeart[s] == 0 && IsPerfectSquare(v + s)) {
            h->SetBounds(target->Left(), target->Top() + 20, h->Width(), h->Height());
            h->BringToFront();
            if (HeartPlaced[v]) {
                for (int t = 1; t <= 13; ++t) {
                    if (PairedHeart[t] == v) {
                        PairedHeart[t] = 0;
                        break;
                    }
                }
            }
            HeartPlaced[v] = true;
            PairedHeart[s] = v;

            result.kind = result.from ? TDropResult::MovedBetweenSpades : TDropResult::Rested;
            result.done = PairsDone();
            if (result.done == 13) {
                TMessageBox::Show(this, TApplication::Title(),
                    HintsUsed
                        //: The board is full and the player used Hint: praise, and a playful
                        //: dare to do it again unaided. Keep it warm and light.
                        ? tr("Nice job, now can you do it with out hints?")
                        //: The board is full without a single hint: a warm, joking
                        //: congratulation (the proud player should tell their mother).
                        : tr("You did it! Call Mom and let her know!"));
                ResetBoard();
                result.kind = TDropResult::Completed;
            }
        } else {
            MessageBeep(MB_OK);
            result.holder = PairedHeart[s];
            result.kind = result.holder == v ? TDropResult::AlreadyThere
                : result.holder              ? TDropResult::SpadeTaken
                                             : TDropResult::NoSquare;
            result.done = PairsDone();
        }
        return result;
    }

    if (Sender == this || target) {
        if (target) {
            X += target->Left();
            Y += target->Top();
        }
        // Near the right or bottom edge the heart would lie mostly outside the window or under
        // the status bar, out of the player's reach: it moves in just far enough to lie whole.
        X = std::max(0, std::min(X, width() - h->Width()));
        Y = std::max(0, std::min(Y, StatusBar1->y() - h->Height()));
        h->SetBounds(X, Y, h->Width(), h->Height());
        HeartPlaced[v] = false;
        for (int t = 1; t <= 13; ++t) {
            if (PairedHeart[t] == v) {
                PairedHeart[t] = 0;
                break;
            }
        }
        result.kind = TDropResult::Loose;
        result.done = PairsDone();
        return result;
    }
    return std::nullopt;
}

void TForm1::HintBtnClick(QObject *Sender)
{
    // The glide takes seconds: the desktop must not take the window for hung meanwhile. A press
    // that reaches this handler during a hint all the same (a screen reader's action) follows it.
    if (TStayResponsive::Postpone(this, [this, Sender] { HintBtnClick(Sender); }))
        return;
    const TStayResponsive responsive;
    for (int s = 1; s <= 13; ++s) {
        if (PairedHeart[s] == 0 && !HeartPlaced[SolutionHeart[s]]) {
            emit HintStarting(SolutionHeart[s], s);
            AnimateHint(SolutionHeart[s], s, responsive);
            HintsUsed = true;
            return;
        }
    }
    for (int s = 1; s <= 13; ++s) {
        if (PairedHeart[s] == 0) {
            emit HintStarting(SolutionHeart[s], s);
            AnimateHint(SolutionHeart[s], s, responsive);
            HintsUsed = true;
            return;
        }
    }
}

void TForm1::AnimateHint(int h, int s, const TStayResponsive &responsive)
{
    TCard *card = HeartCards[h];
    TCard *spade = SpadeCards[s];
    const QPoint start(card->Left(), card->Top());
    const GlideRollback rollback(card);
    const double t0 = Now();
    const double boxesBefore = TMessageBox::TimeShown();
    const QPoint rest(spade->Left(), spade->Top() + 20);
    const int dist = std::abs(rest.x() - card->Left()) + std::abs(rest.y() - card->Top());
    SlideCardTo(card, rest, responsive);
    // A box that opened meanwhile (an error report) held the glide: its time is not the glide's.
    const double held = TMessageBox::TimeShown() - boxesBefore;
    const float elapsed = static_cast<float>((Now() - t0 - held) * SecsPerDay);
    // Timed by its own length, not by the spade's corner. A glide of fewer than a handful of
    // steps (none at all for a heart already lying where it rests) is too short to time.
    if (elapsed > 0 && dist >= MinTimedSteps * SlideStep) {
        const double step = std::trunc(double(SlideStep) * double(elapsed) * 250.0 / dist);
        SlideStep = static_cast<qint32>(std::clamp(step, 1.0, double(MaxSlideStep)));
    }
    if (SlideStep == 0)
        SlideStep = 1;
    responsive.Wait(1000);
    SlideCardTo(card, start, responsive);
}

void TForm1::SlideCardTo(TCard *card, QPoint P, const TStayResponsive &responsive)
{
    // Repaints cost microseconds, so each step waits for its frame; the steps then come at the
    // steady pace the speed calibration in AnimateHint relies on.
    m_pacer.Start();
    int step = P.x() < card->Left() ? -SlideStep : SlideStep;
    while (std::abs(card->Left() - P.x()) > std::abs(step)) {
        m_pacer.WaitNextFrame(responsive);
        card->SetLeft(card->Left() + step);
        card->Repaint();
    }
    step = P.y() < card->Top() ? -SlideStep : SlideStep;
    while (std::abs(card->Top() - P.y()) > std::abs(step)) {
        m_pacer.WaitNextFrame(responsive);
        card->SetTop(card->Top() + step);
        card->Repaint();
    }
    m_pacer.WaitNextFrame(responsive);
    card->SetBounds(P.x(), P.y(), card->Width(), card->Height());
    card->Repaint();
}
