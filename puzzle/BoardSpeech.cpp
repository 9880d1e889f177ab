// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/BoardSpeech.h"

#include "cards/UCardAccessible.h"
#include "cards/UCardComponentV2.h"
#include "platform/Announcer.h"
#include "puzzle/U_Kelmora.h"

TBoardSpeech::TBoardSpeech(TForm1 &form)
    : m_form(form)
    , m_announcer(new TAnnouncer(&form))
{ }

QString TBoardSpeech::face(const TCard *card)
{
    return TCardAccessible::FaceName(card->Value(), card->Suit());
}

QString TBoardSpeech::NameOf(const TCard *card) const
{
    const int v = card->Value();
    if (card->Suit() == Spades) {
        const int h = m_form.PairedHeart[v];
        //: A spade and the heart that rests on it: "Ace of Spades, with the Eight of Hearts"
        return h ? tr("%1, with the %2").arg(face(card), face(m_form.HeartCards[h]))
                 : tr("%1, empty").arg(face(card));
    }
    for (int s = 1; s <= 13; ++s) {
        if (m_form.PairedHeart[s] == v)
            //: A heart and the spade it rests on: "Eight of Hearts, on the Ace of Spades"
            return tr("%1, on the %2").arg(face(card), face(m_form.SpadeCards[s]));
    }
    return tr("%1, not on a spade").arg(face(card));
}

void TBoardSpeech::UpdateNames(const TCard *except) const
{
    for (int i = 1; i <= 13; ++i) {
        for (TCard *card : {m_form.SpadeCards[i], m_form.HeartCards[i]}) {
            const QString name = NameOf(card);
            // Setting the name tells assistive technology, so only a change is set.
            if (card != except && card->accessibleName() != name)
                card->setAccessibleName(name);
        }
    }
}

void TBoardSpeech::Announce(const QString &text) const
{
    m_announcer->Announce(text);
}

QString TBoardSpeech::PickedUp(const TCard *heart)
{
    return tr("%1 picked up").arg(face(heart));
}

QString TBoardSpeech::PutDown(const TCard *heart)
{
    return tr("%1 put down").arg(face(heart));
}

QString TBoardSpeech::NotMoved(const TCard *heart)
{
    return tr("%1 not moved").arg(face(heart));
}

QString TBoardSpeech::Refused(const TCard *heart, const TCard *spade) const
{
    const int h = m_form.PairedHeart[spade->Value()];
    if (h == heart->Value())
        return tr("%1 is already on the %2").arg(face(heart), face(spade));
    if (h)
        return tr("Refused, the %1 holds the %2").arg(face(spade), face(m_form.HeartCards[h]));
    //: A heart and a spade whose values add up to no perfect square: "Seven and one make 8"
    return tr("Refused, %1 and %2 make %3, no square")
        .arg(heart->Value())
        .arg(spade->Value())
        .arg(heart->Value() + spade->Value());
}
