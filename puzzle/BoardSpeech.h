// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

class TCard;
class TForm1;

// What a screen reader says about the board. Each card's accessible name tells where it lies
// ("Ace of Spades, empty", "Eight of Hearts, on the Ace of Spades"); what just happened is
// spoken as the focused card's accessible description, which a screen reader reads out when it
// changes on the object in focus.
class TBoardSpeech
{
    Q_DECLARE_TR_FUNCTIONS(TBoardSpeech)

public:
    explicit TBoardSpeech(const TForm1 &form);

    QString NameOf(const TCard *card) const;
    // Gives every card but except its name as the board now stands; a screen reader hears of
    // each name that changed.
    void UpdateNames(const TCard *except = nullptr) const;

    static void Announce(TCard *card, const QString &text);
    // Forgets what was said on a card, so that it is not read again with the card's name.
    static void Forget(TCard *card);

    static QString PickedUp(const TCard *heart);
    static QString PutDown(const TCard *heart);
    static QString NotMoved(const TCard *heart);
    QString Refused(const TCard *heart, const TCard *spade) const;

private:
    static QString face(const TCard *card);

    const TForm1 &m_form;
};
