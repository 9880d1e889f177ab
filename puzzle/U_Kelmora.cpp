#include "puzzle/U_Kelmora.h"

#include "ui_U_Kelmora.h"

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "platform/Sleep.h"
#include "platform/TApplication.h"
#include "puzzle/BoardFocus.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <cmath>
#include <cstdlib>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    HintBtn = ui->HintBtn;
    StatusBar1 = ui->StatusBar1;
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject *)
{
    SetPosition(poDesktopCenter);
    QFont designed(QStringLiteral("MS Sans Serif"));
    designed.setStyleHint(QFont::SansSerif);
    designed.setPixelSize(14);
    setFont(designed);

    m_credit = new QLabel(tr("Kelmora %1 · pair each heart with a spade into a perfect square")
                              .arg(QStringLiteral(PROJECT_VERSION)));
    m_credit->setAlignment(Qt::AlignCenter);
    StatusBar1->addWidget(m_credit, 1);
    ScaleDesigned(120);
    StatusBar1->setFixedHeight(StatusBar1->height());
    alignStatusBar();

    OnDragOver = [this](QObject *Sender, QObject *Source, int X, int Y, TDragState State,
                     bool &Accept) { FormDragOver(Sender, Source, X, Y, State, Accept); };
    OnDragDrop = [this](QObject *Sender, QObject *Source, int X, int Y) {
        FormDragDrop(Sender, Source, X, Y);
    };
    OnActivate = [this](QObject *Sender) { FormActivate(Sender); };
    connect(HintBtn, &QPushButton::clicked, this,
        [this] { ErrorReport::Guard([this] { HintBtnClick(HintBtn); }); });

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
            spade->SetBounds((i - 1) * (spade->Width() + 10) + 10, 10, spade->Width(),
                spade->Height());
        else
            spade->SetBounds((i - 8) * (spade->Width() + 10) + 10, 150, spade->Width(),
                spade->Height());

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

void TForm1::FormDragDrop(QObject *Sender, QObject *Source, qint32 X, qint32 Y)
{
    auto *h = qobject_cast<TCard *>(Source);
    if (!h)
        return;
    const int v = h->Value();

    auto *target = qobject_cast<TCard *>(Sender);
    if (target && target->Suit() == Spades) {
        const int s = target->Value();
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

            int placed = 0;
            for (int i = 1; i <= 13; ++i)
                placed += HeartPlaced[i] ? 1 : 0;
            if (placed == 13) {
                TMessageBox::Show(this, TApplication::Title(),
                    HintsUsed ? QStringLiteral("Nice job, now can you do it with out hints?")
                              : QStringLiteral("You did it! Call Mom and let her know!"));
                ResetBoard();
            }
        } else {
            Platform::MessageBeep(Platform::MB_OK);
        }
        return;
    }

    if (Sender == this || target) {
        if (target) {
            X += target->Left();
            Y += target->Top();
        }
        h->SetBounds(X, Y, h->Width(), h->Height());
        HeartPlaced[v] = false;
        for (int t = 1; t <= 13; ++t) {
            if (PairedHeart[t] == v) {
                PairedHeart[t] = 0;
                break;
            }
        }
    }
}

void TForm1::HintBtnClick(QObject *)
{
    for (int s = 1; s <= 13; ++s) {
        if (PairedHeart[s] == 0 && !HeartPlaced[SolutionHeart[s]]) {
            AnimateHint(SolutionHeart[s], s);
            HintsUsed = true;
            return;
        }
    }
    for (int s = 1; s <= 13; ++s) {
        if (PairedHeart[s] == 0) {
            AnimateHint(SolutionHeart[s], s);
            HintsUsed = true;
            return;
        }
    }
}

void TForm1::AnimateHint(int h, int s)
{
    TCard *card = HeartCards[h];
    TCard *spade = SpadeCards[s];
    const QPoint start(card->Left(), card->Top());
    const double t0 = Platform::Now();
    const int dist = std::abs(spade->Left() - card->Left()) + std::abs(spade->Top() - card->Top());
    SlideCardTo(card, QPoint(spade->Left(), spade->Top() + 20));
    const float elapsed = static_cast<float>((Platform::Now() - t0) * Platform::SecsPerDay);
    if (elapsed > 0 && dist > 0) {
        const double step = std::trunc(double(SlideStep) * double(elapsed) * 250.0 / dist);
        if (!(step >= std::numeric_limits<qint32>::min() && step <= std::numeric_limits<qint32>::max()))
            throw ERangeError();
        SlideStep = static_cast<qint32>(step);
    }
    if (SlideStep == 0)
        SlideStep = 1;
    Platform::Sleep(1000);
    SlideCardTo(card, start);
}

void TForm1::SlideCardTo(TCard *card, QPoint P)
{
    // Repaints cost microseconds, so each step waits for its frame; the steps then come at the
    // steady pace the speed calibration in AnimateHint relies on.
    m_pacer.Start();
    int step = P.x() < card->Left() ? -SlideStep : SlideStep;
    while (std::abs(card->Left() - P.x()) > std::abs(step)) {
        m_pacer.WaitNextFrame();
        card->SetLeft(card->Left() + step);
        card->Repaint();
    }
    step = P.y() < card->Top() ? -SlideStep : SlideStep;
    while (std::abs(card->Top() - P.y()) > std::abs(step)) {
        m_pacer.WaitNextFrame();
        card->SetTop(card->Top() + step);
        card->Repaint();
    }
    m_pacer.WaitNextFrame();
    card->SetBounds(P.x(), P.y(), card->Width(), card->Height());
    card->Repaint();
}
