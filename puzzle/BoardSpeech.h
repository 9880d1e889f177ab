// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

class TAnnouncer;
class TCard;
class TForm1;

// What a screen reader says about the board. Each card's accessible name tells where it lies
// ("Ace of Spades, empty", "Eight of Hearts, on the Ace of Spades"), so moving the focus reads
// it; what just happened where the focus stays ("Eight of Hearts picked up") is announced.
class TBoardSpeech
{
    Q_DECLARE_TR_FUNCTIONS(TBoardSpeech)

public:
    explicit TBoardSpeech(TForm1 &form);

    QString NameOf(const TCard *card) const;
    // Gives every card but except its name as the board now stands; a screen reader hears of
    // each name that changed.
    void UpdateNames(const TCard *except = nullptr) const;

    void Announce(const QString &text) const;

    static QString PickedUp(const TCard *heart);
    static QString PutDown(const TCard *heart);
    static QString NotMoved(const TCard *heart);
    QString Refused(const TCard *heart, const TCard *spade) const;

private:
    static QString face(const TCard *card);

    const TForm1 &m_form;
    TAnnouncer *m_announcer;
};
