#pragma once

#include "platform/CheckedArray.h"
#include "platform/FramePacer.h"
#include "platform/TForm.h"

#include <QPoint>
#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;
class TBoardFocus;
class TCard;
namespace Ui {
class TForm1;
}

// Indexed 1..13 by card value.
template<typename T> using TValueArray = CheckedArray<T, 1, 13>;
// Entry s: the value of the heart assigned to spade s, or 0.
using TAssignment = TValueArray<qint32>;

// The puzzle window: thirteen spades, thirteen hearts, and the rule that every heart must rest on
// a spade so that each pair adds up to a perfect square.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QPushButton *HintBtn;
    QStatusBar *StatusBar1;

    // Board state.
    TAssignment PairedHeart;
    TAssignment SolutionHeart;
    TValueArray<TCard *> SpadeCards;
    TValueArray<TCard *> HeartCards;
    TValueArray<bool> HeartPlaced;
    qint32 SlideStep = 0;
    bool HintsUsed = false;

    void FormCreate(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormDragOver(
        QObject *Sender, QObject *Source, int X, int Y, TDragState State, bool &Accept);
    void FormDragDrop(QObject *Sender, QObject *Source, qint32 X, qint32 Y);
    void HintBtnClick(QObject *Sender);

    static bool IsPerfectSquare(qint32 n);
    // Depth-first search placing heart n and those above it; stores the first complete pairing
    // in SolutionHeart.
    bool SolvePairs(TAssignment a, int n);
    void ResetBoard();
    // Where ResetBoard deals heart v: its place in the fan.
    static QPoint HeartStart(int v);
    void AnimateHint(int h, int s);
    void SlideCardTo(TCard *card, QPoint P);

    // How many times SolvePairs ran since the window was made.
    long SolvePairsCalls() const { return m_solveCalls; }

    // Keyboard play on the board.
    TBoardFocus *BoardFocus() const { return m_boardFocus; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void alignStatusBar();

    std::unique_ptr<Ui::TForm1> ui;
    QLabel *m_credit = nullptr;
    TFramePacer m_pacer;
    long m_solveCalls = 0;
    TBoardFocus *m_boardFocus = nullptr;
};

extern TForm1 *Form1;
