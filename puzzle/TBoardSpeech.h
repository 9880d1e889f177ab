// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

class TAnnouncer;
class TCard;
class TForm1;
struct TDropResult;

// What a screen reader says about the board. Each card's accessible name tells where it lies
// ("Ace of Spades, free", "Eight of Hearts, on the Ace of Spades") and, while a heart is carried,
// whether a spade would take it, so moving the focus reads it; what just happened ("Eight of
// Hearts picked up") is announced.
class TBoardSpeech
{
    Q_DECLARE_TR_FUNCTIONS(TBoardSpeech)

public:
    explicit TBoardSpeech(TForm1 &form);

    // carried: the heart in hand, or nullptr.
    QString NameOf(const TCard *card, const TCard *carried = nullptr) const;
    // Gives every card but except its name as the board now stands; a screen reader hears of
    // each name that changed.
    void UpdateNames(const TCard *carried = nullptr, const TCard *except = nullptr) const;

    void Announce(const QString &text) const;

    static QString PickedUp(const TCard *heart);
    static QString NotMoved(const TCard *heart);
    // What a drop did; byKeys when the heart stays in hand after a refusal.
    QString Dropped(const TDropResult &result, bool byKeys) const;
    static QString OnlyOnSpades(const TCard *heart);
    static QString NothingInHand(const TCard *spade);
    static QString DropFirst(const TCard *heart);
    QString NewDeal(const TCard *focused) const;
    QString HintStarting(int h, int s) const;
    // The pairs done, the free spades and the hearts not yet on a spade.
    QString State() const;

private:
    static QString face(const TCard *card);
    QString spade(int s) const;
    QString heart(int h) const;

    const TForm1 &m_form;
    TAnnouncer *m_announcer;
};
