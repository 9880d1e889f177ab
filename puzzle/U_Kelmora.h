// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/CheckedArray.h"
#include "platform/TForm.h"
#include "platform/TFramePacer.h"

#include <QMetaType>
#include <QPoint>
#include <memory>
#include <optional>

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

// What one drop did, as the window reports it once it is done.
struct TDropResult
{
    enum Kind {
        Rested, // on a free spade, from the fan or lying loose
        MovedBetweenSpades,
        NoSquare, // refused: the sum is no perfect square
        SpadeTaken, // refused: another heart rests there
        AlreadyThere, // refused: the heart rests on that spade already
        Loose, // put down off the spades
        Completed, // the last heart rested; the box was shown and the cards dealt again
    };
    Kind kind = Loose;
    int heart = 0;
    int spade = 0; // the spade dropped on, or 0
    int from = 0; // the spade the heart rested on before, or 0
    int holder = 0; // for SpadeTaken: the heart on the spade
    int done = 0; // hearts resting on spades afterwards

    bool Refused() const { return kind == NoSquare || kind == SpadeTaken || kind == AlreadyThere; }
};
Q_DECLARE_METATYPE(TDropResult)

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
    // A glide shorter than this many steps does not set the speed; no speed makes a step longer
    // than MaxSlideStep pixels, so even a glide timed by a stalled clock still glides.
    static constexpr int MinTimedSteps = 5;
    static constexpr qint32 MaxSlideStep = 32;
    bool HintsUsed = false;

    void FormCreate(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormDragOver(
        QObject *Sender, QObject *Source, int X, int Y, TDragState State, bool &Accept);
    void FormDragDrop(QObject *Sender, QObject *Source, int X, int Y);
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

    // The hearts resting on spades.
    int PairsDone() const;

    // How many times SolvePairs ran since the window was made.
    long SolvePairsCalls() const { return m_solveCalls; }

    // Keyboard play on the board.
    TBoardFocus *BoardFocus() const { return m_boardFocus; }

signals:
    // Once for every drop FormDragDrop handled, mouse or keys, after it is done.
    void DropHandled(const TDropResult &result);
    // A hint is about to glide heart h to spade s.
    void HintStarting(int h, int s);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void alignStatusBar();
    // FormDragDrop's rules; what they did, or nothing for a drop they ignore.
    std::optional<TDropResult> dropHeart(QObject *Sender, QObject *Source, int X, int Y);

    std::unique_ptr<Ui::TForm1> m_ui;
    QLabel *m_credit = nullptr;
    TFramePacer m_pacer;
    long m_solveCalls = 0;
    TBoardFocus *m_boardFocus = nullptr;
};

extern TForm1 *Form1;
