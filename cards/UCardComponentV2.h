// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cards/TCardSize.h"
#include "platform/TGraphicControl.h"

#include <QPainterPath>
#include <QRegion>
#include <QString>
#include <QtGlobal>

using TCardValue = quint8; // 1..13: 1 ace, 11 jack, 12 queen, 13 king
enum TCardSuit : quint8 { Spades, Diamonds, Clubs, Hearts };
enum TDecks : quint8 {
    Standard1,
    Standard2,
    Fishes1,
    Fishes2,
    Beach,
    Leaves1,
    Leaves2,
    Robot,
    Roses,
    Shell,
    Castle,
    Hand
};

// A playing card: a windowless control of fixed size that draws the built-in picture of its face,
// or of one of twelve decorative backs.
class TCard : public TGraphicControl
{
    Q_OBJECT

public:
    enum { CardWidth = TCardSize::Width, CardHeight = TCardSize::Height };

    explicit TCard(QWidget *owner);
    ~TCard() override;

    TCardValue Value() const { return m_value; }
    // Values below 1 are kept as 1, above 13 as 13; a value that does not fit 8 bits is a range
    // error.
    void SetValue(int value);
    TCardSuit Suit() const { return m_suit; }
    void SetSuit(TCardSuit suit);
    bool ShowDeck() const { return m_showDeck; }
    void SetShowDeck(bool showDeck);
    TDecks DeckType() const { return m_deckType; }
    void SetDeckType(TDecks deckType);
    qint32 Rank() const { return m_rank; }
    void SetRank(qint32 rank) { m_rank = rank; }

    // Gives the card a face; a value outside 1..13 or an unknown suit leaves that part unchanged.
    void SetCard(int value, TCardSuit suit);

    // The name of the picture the card shows ("H8", "STD1"); empty for an unknown back.
    QString PictureName() const;

    // A lifted card is drawn tinted and outlined where it lies, as one picked up by the keys.
    bool Lifted() const { return m_lifted; }
    void SetLifted(bool lifted);

    TNotifyEvent OnPaint;

protected:
    void Paint() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pictureChanged();
    // The outline of the part of the card that shows: its rounded shape less what lies above.
    QPainterPath shownShape();

    TCardValue m_value;
    TCardSuit m_suit;
    bool m_showDeck;
    TDecks m_deckType;
    qint32 m_rank = 0;
    bool m_lifted = false;
    // What showed of the card when its ring was last drawn.
    QRegion m_ringedRegion;
};
