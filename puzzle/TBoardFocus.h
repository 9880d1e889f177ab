// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/TBoardSpeech.h"
#include "puzzle/U_Kelmora.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class QKeyEvent;
class TCard;

// The board as one stop of the keyboard focus. Of the 26 cards only the focused one takes Tab,
// so Tab and Shift+Tab pass between the board and the window's other controls, while the arrow
// keys move over three rows: spades ace to seven, spades eight to king, and the hearts in value
// order wherever each one lies. Space or Enter picks up the focused heart (or the one resting on
// the focused spade), carries it over the cards the arrow keys lead to, and drops it on the
// focused spade as the pointer would at the card's centre; a refused drop keeps it in hand.
// Backspace or Delete puts it down at its place in the fan; Escape cancels.
class TBoardFocus : public QObject
{
    Q_OBJECT

public:
    enum Row { UpperSpades, LowerSpades, HeartsRow, RowCount };
    // Anywhere in the window, says how the game stands.
    static constexpr int StateKey = Qt::Key_S;

    explicit TBoardFocus(TForm1 &form);

    // The card the board's focus is on, whether or not the window has the keyboard focus.
    TCard *Current() const { return m_current; }
    // The heart the keys carry, or nullptr.
    TCard *Carried() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<TCard *> row(int r) const;
    int rowOf(const TCard *card) const;
    // The card a navigation key leads to from the current one, or nullptr for none.
    TCard *neighbour(int key) const;
    void focusCard(TCard *card);
    bool keyPressed(QKeyEvent *event);
    void pickUp();
    // Takes heart in hand, shown lifted, or none.
    void carry(TCard *heart);
    // Drops the carried heart on target at the given point of it.
    void drop(QWidget *target, QPoint at);
    void dragEnded(TCard *heart, QObject *target);
    void dropHandled(const TDropResult &result);

    TForm1 &m_form;
    TBoardSpeech m_speech;
    TCard *m_current = nullptr;
    QPointer<TCard> m_carried;
    bool m_dropping = false;
    // What the drop the keys made did, once the window has said.
    std::optional<TDropResult> m_keyDrop;
};
