// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/TBoardSpeech.h"

#include "cards/TCardAccessible.h"
#include "cards/UCardComponentV2.h"
#include "platform/TAnnouncer.h"
#include "puzzle/U_Kelmora.h"

#include <QLocale>
#include <QStatusBar>

TBoardSpeech::TBoardSpeech(TForm1 &form)
    : m_form(form)
    , m_announcer(new TAnnouncer(form.StatusBar1))
{ }

QString TBoardSpeech::face(const TCard *card)
{
    return TCardAccessible::FaceName(card->Value(), card->Suit());
}

QString TBoardSpeech::spade(int s) const
{
    return face(m_form.SpadeCards[s]);
}

QString TBoardSpeech::heart(int h) const
{
    return face(m_form.HeartCards[h]);
}

QString TBoardSpeech::NameOf(const TCard *card, const TCard *carried) const
{
    const int v = card->Value();
    if (card->Suit() == Spades) {
        const int h = m_form.PairedHeart[v];
        if (h && carried && carried->Value() != h)
            //: A spade that cannot take the heart in hand, as another rests on it
            return tr("%1, with the %2, taken").arg(face(card), heart(h));
        if (h)
            //: A spade and the heart that rests on it: "Ace of Spades, with the Eight of Hearts"
            return tr("%1, with the %2").arg(face(card), heart(h));
        if (!carried)
            //: A spade no heart rests on
            return tr("%1, free").arg(face(card));
        const int sum = v + carried->Value();
        if (TForm1::IsPerfectSquare(sum))
            //: A free spade that would take the heart in hand: "Two of Spades, free, 7 and 2
            //: make 9, fits"
            return tr("%1, free, %2 and %3 make %4, fits")
                .arg(face(card))
                .arg(carried->Value())
                .arg(v)
                .arg(sum);
        //: A free spade that would refuse the heart in hand: "Ace of Spades, free, 7 and 1
        //: make 8, no square"
        return tr("%1, free, %2 and %3 make %4, no square")
            .arg(face(card))
            .arg(carried->Value())
            .arg(v)
            .arg(sum);
    }
    for (int s = 1; s <= 13; ++s) {
        if (m_form.PairedHeart[s] == v)
            //: A heart and the spade it rests on: "Eight of Hearts, on the Ace of Spades"
            return tr("%1, on the %2").arg(face(card), spade(s));
    }
    return tr("%1, not on a spade").arg(face(card));
}

void TBoardSpeech::UpdateNames(const TCard *carried, const TCard *except) const
{
    for (int i = 1; i <= 13; ++i) {
        for (TCard *card : {m_form.SpadeCards[i], m_form.HeartCards[i]}) {
            const QString name = NameOf(card, carried);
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

QString TBoardSpeech::NotMoved(const TCard *heart)
{
    return tr("%1 not moved").arg(face(heart));
}

QString TBoardSpeech::Dropped(const TDropResult &r, bool byKeys) const
{
    const QString h = heart(r.heart);
    switch (r.kind) {
    case TDropResult::Rested:
        //: A heart put on a spade, the sum they make, and how many of the 13 pairs are done
        return tr("%1 on the %2, %3 and %4 make %5, %n of 13", "", r.done)
            .arg(h, spade(r.spade))
            .arg(r.heart)
            .arg(r.spade)
            .arg(r.heart + r.spade);
    case TDropResult::MovedBetweenSpades:
        //: A heart moved from one spade to another, the sum, and how many of the 13 pairs are
        //: done
        return tr("%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13", "", r.done)
            .arg(h, spade(r.from), spade(r.spade))
            .arg(r.heart)
            .arg(r.spade)
            .arg(r.heart + r.spade);
    case TDropResult::NoSquare:
        if (byKeys)
            //: "Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts"
            return tr("Refused, %1 and %2 make %3, no square; still holding the %4")
                .arg(r.heart)
                .arg(r.spade)
                .arg(r.heart + r.spade)
                .arg(h);
        //: A heart and a spade whose values add up to no perfect square: "Seven and one make 8"
        return tr("Refused, %1 and %2 make %3, no square")
            .arg(r.heart)
            .arg(r.spade)
            .arg(r.heart + r.spade);
    case TDropResult::SpadeTaken:
        if (byKeys)
            return tr("Refused, the %1 holds the %2; still holding the %3")
                .arg(spade(r.spade), heart(r.holder), h);
        return tr("Refused, the %1 holds the %2").arg(spade(r.spade), heart(r.holder));
    case TDropResult::AlreadyThere:
        if (byKeys)
            return tr("%1 is already on the %2; still holding it").arg(h, spade(r.spade));
        return tr("%1 is already on the %2").arg(h, spade(r.spade));
    case TDropResult::Loose:
        if (byKeys)
            //: A heart put back at its place below the spades by Backspace, and how many of the
            //: 13 pairs are done
            return tr("%1 back in the fan, %n of 13", "", r.done).arg(h);
        //: A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs
        //: are done
        return tr("%1 put down off the spades, %n of 13", "", r.done).arg(h);
    case TDropResult::Completed:
        break;
    }
    return {};
}

QString TBoardSpeech::OnlyOnSpades(const TCard *heart)
{
    //: Said when the player drops the carried heart on another heart by keys
    return tr("Refused, a heart goes on a spade, or back in the fan with Backspace; still holding "
              "the %1")
        .arg(face(heart));
}

QString TBoardSpeech::NothingInHand(const TCard *spade)
{
    //: Space on a free spade while no heart is carried
    return tr("Nothing in hand: pick up a heart with Space, then drop it on the %1")
        .arg(face(spade));
}

QString TBoardSpeech::DropFirst(const TCard *heart)
{
    //: Tab while a heart is carried by keys
    return tr("Still holding the %1: drop it with Space, or press Escape, before leaving the "
              "board")
        .arg(face(heart));
}

QString TBoardSpeech::NewDeal(const TCard *focused) const
{
    //: After the completion box: the cards are dealt again; then the focused card's name
    return tr("New deal; the focus is on the %1").arg(NameOf(focused));
}

QString TBoardSpeech::HintStarting(int h, int s) const
{
    for (int t = 1; t <= 13; ++t) {
        if (m_form.PairedHeart[t] == h)
            //: "Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades,
            //: 8 and 1 make 9"
            return tr("Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6")
                .arg(heart(h), spade(t), spade(s))
                .arg(h)
                .arg(s)
                .arg(h + s);
    }
    //: "Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9"
    return tr("Hint: the %1 goes on the %2, %3 and %4 make %5")
        .arg(heart(h), spade(s))
        .arg(h)
        .arg(s)
        .arg(h + s);
}

QString TBoardSpeech::State() const
{
    QStringList free, loose;
    for (int i = 1; i <= 13; ++i) {
        if (!m_form.PairedHeart[i])
            free << spade(i);
        if (!m_form.HeartPlaced[i])
            loose << heart(i);
    }
    const QLocale locale;
    //: In the state message, for an empty list: no spade is free, or every heart is on a spade
    const QString none = tr("none");
    //: The state key: pairs done, the free spades, the hearts not yet on a spade
    return tr("%n of 13 pairs done; free: %1; not on a spade: %2", "", m_form.PairsDone())
        .arg(free.isEmpty() ? none : locale.createSeparatedList(free),
            loose.isEmpty() ? none : locale.createSeparatedList(loose));
}
