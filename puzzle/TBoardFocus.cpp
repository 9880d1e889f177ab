// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/TBoardFocus.h"

#include "cards/UCardComponentV2.h"
#include "platform/TDragManager.h"

#include <QKeyEvent>
#include <QShortcut>
#include <cstdlib>

// Turns key presses on the current card into focus moves and keyboard drags, and has the outcome
// spoken. Presses come in through the event filter; arrow keys change the current card and, with a
// heart in hand, the drag's target too. A drop runs through the same drag manager and form signal
// as one made with the pointer, so a flag set around it makes the callbacks leave their work to
// the drop code, which then picks the new focus, the names and the message. Pointer drags are
// spoken from the callbacks directly.
TBoardFocus::TBoardFocus(TForm1 &form)
    : QObject(&form)
    , m_form(form)
    , m_speech(form)
{
    for (int i = 1; i <= 13; ++i) {
        for (TCard *card : {form.SpadeCards[i], form.HeartCards[i]}) {
            card->setFocusPolicy(Qt::NoFocus);
            card->installEventFilter(this);
        }
        TCard *heart = form.HeartCards[i];
        heart->OnEndDrag = [this, heart](QObject *, QObject *target, int, int) {
            dragEnded(heart, target);
        };
    }
    // From here on there is a current card at all times; the navigation and pick-up code uses it
    // without a null check.
    m_current = form.SpadeCards[1];
    m_current->setFocusPolicy(Qt::TabFocus);
    m_speech.UpdateNames();
    connect(&form, &TForm1::DropHandled, this, &TBoardFocus::dropHandled);
    connect(&form, &TForm1::HintStarting, this,
        [this](int h, int s) { m_speech.Announce(m_speech.HintStarting(h, s)); });
    auto *state = new QShortcut(QKeySequence(StateKey), &form);
    connect(state, &QShortcut::activated, this, [this] { m_speech.Announce(m_speech.State()); });
}

QList<TCard *> TBoardFocus::row(int r) const
{
    QList<TCard *> cards;
    // Upper spades run 1 to 7, lower spades 8 to 13, hearts 1 to 13.
    const int first = r == LowerSpades ? 8 : 1;
    const int last = r == UpperSpades ? 7 : 13;
    for (int i = first; i <= last; ++i)
        cards << (r == HeartsRow ? m_form.HeartCards[i] : m_form.SpadeCards[i]);
    return cards;
}

int TBoardFocus::rowOf(const TCard *card) const
{
    if (card->Suit() != Spades)
        return HeartsRow;
    return card->Value() <= 7 ? UpperSpades : LowerSpades;
}

TCard *TBoardFocus::neighbour(int key) const
{
    const int r = rowOf(m_current);
    const QList<TCard *> cards = row(r);
    const int at = cards.indexOf(m_current);
    switch (key) {
    case Qt::Key_Left:
        // Adding the size first keeps the index from going negative: from the ace, (0 + 7 - 1) % 7
        // = 6, the seven.
        return cards[(at + cards.size() - 1) % cards.size()];
    case Qt::Key_Right:
        return cards[(at + 1) % cards.size()];
    case Qt::Key_Home:
        return cards.first();
    case Qt::Key_End:
        return cards.last();
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The next row that has a card lying that way on the screen, and of those the nearest
        // in x (of two equally near, the lower value): a heart resting on an upper spade is
        // above the lower spades, though its row comes after theirs.
        const int way = key == Qt::Key_Up ? -1 : 1;
        for (int next = r + way; next >= 0 && next < RowCount; next += way) {
            TCard *nearest = nullptr;
            for (TCard *card : row(next)) {
                // Multiplying by way makes one test serve both directions: going up from Top 200,
                // a card at 120 gives -80 * -1 = 80 and stays in. A card at the same height gives
                // 0 and is skipped.
                if ((card->Top() - m_current->Top()) * way <= 0)
                    continue;
                if (!nearest
                    || std::abs(card->Left() - m_current->Left())
                        < std::abs(nearest->Left() - m_current->Left()))
                    nearest = card;
            }
            if (nearest)
                return nearest;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

void TBoardFocus::focusCard(TCard *card)
{
    // Without this return, the last line would take the Tab stop away from the card that had just
    // been given it, leaving the board with none.
    if (card == m_current)
        return;
    TCard *previous = m_current;
    m_current = card;
    card->setFocusPolicy(Qt::TabFocus);
    card->setFocus(Qt::OtherFocusReason);
    previous->setFocusPolicy(Qt::NoFocus);
}

TCard *TBoardFocus::Carried() const
{
    // m_carried alone is not enough: the drag manager must still be running a keyboard drag of
    // that very heart.
    const TDragManager &drag = TDragManager::Instance();
    return m_carried && drag.KeyboardDrag() && drag.Source() == m_carried ? m_carried.data()
                                                                          : nullptr;
}

static QPoint centreOf(const QWidget *widget)
{
    return QPoint(widget->width() / 2, widget->height() / 2);
}

void TBoardFocus::carry(TCard *heart)
{
    if (m_carried)
        m_carried->SetLifted(false);
    m_carried = heart;
    if (heart)
        heart->SetLifted(true);
}

void TBoardFocus::pickUp()
{
    if (TDragManager::Instance().Dragging())
        return;
    TCard *heart = m_current;
    if (m_current->Suit() == Spades) {
        const int h = m_form.PairedHeart[m_current->Value()];
        if (!h) {
            m_speech.Announce(TBoardSpeech::NothingInHand(m_current));
            return;
        }
        heart = m_form.HeartCards[h];
    }
    // Set before the drag begins because Carried() needs both; if it then returns null, the drag
    // did not start and the lift is undone.
    carry(heart);
    TDragManager &drag = TDragManager::Instance();
    drag.BeginKeyboardDrag(heart);
    if (!Carried()) {
        carry(nullptr);
        return;
    }
    // Picked up by way of its spade, the heart starts with that spade as its target, since the
    // focus stays there.
    if (heart != m_current)
        drag.MoveTarget(m_current, centreOf(m_current));
    m_speech.UpdateNames(heart);
    m_speech.Announce(TBoardSpeech::PickedUp(heart));
}

void TBoardFocus::drop(QWidget *target, QPoint at)
{
    // Read now, because carry(nullptr) below empties the hand and the heart is needed afterwards.
    TCard *heart = Carried();
    TDragManager &drag = TDragManager::Instance();
    auto *card = qobject_cast<TCard *>(target);
    // Pressing Space again on a heart just picked up ends here too; returning before the drop
    // leaves the drag running.
    if (card && card->Suit() == Hearts) {
        // The pointer would put it down loose, half hidden under the fan or on a resting heart;
        // by keys only the spades and the fan take it.
        m_speech.Announce(TBoardSpeech::OnlyOnSpades(heart));
        return;
    }
    if (drag.Over() != target)
        drag.MoveTarget(target, at);
    // Cleared so that an earlier result can't pass for this one. If it is still empty after the
    // drop, no result was reported and only the names are refreshed.
    m_keyDrop.reset();
    m_dropping = true;
    drag.DropOnTarget();
    m_dropping = false;
    carry(nullptr);
    if (!m_keyDrop) {
        m_speech.UpdateNames();
        return;
    }
    const TDropResult result = *m_keyDrop;
    if (result.Refused()) {
        // Still in hand, the focus on the spade that said no.
        carry(heart);
        // The refused drop is followed by a fresh drag, which has to be given its target again.
        drag.BeginKeyboardDrag(heart);
        drag.MoveTarget(m_current, centreOf(m_current));
        m_speech.UpdateNames(Carried());
        m_speech.Announce(m_speech.Dropped(result, true));
        return;
    }
    // The focus follows the heart to where it now lies, and the heart's name says where that
    // is; the message then says what the drop did.
    m_speech.UpdateNames(nullptr, m_current);
    focusCard(heart);
    m_speech.UpdateNames();
    m_speech.Announce(result.kind == TDropResult::Completed ? m_speech.NewDeal(heart)
                                                            : m_speech.Dropped(result, true));
}

void TBoardFocus::dropHandled(const TDropResult &result)
{
    // Only stored: a refusal takes the heart back in hand and a success moves the focus, and both
    // must come before the message.
    if (m_dropping) {
        m_keyDrop = result;
        return;
    }
    m_speech.UpdateNames();
    m_speech.Announce(result.kind == TDropResult::Completed ? m_speech.NewDeal(m_current)
                                                            : m_speech.Dropped(result, false));
}

void TBoardFocus::dragEnded(TCard *heart, QObject *target)
{
    if (m_dropping)
        return;
    m_speech.UpdateNames();
    // No target means the drag ended without a drop. The test comes before carry(nullptr), which
    // clears m_carried.
    if (heart == m_carried && !target)
        m_speech.Announce(TBoardSpeech::NotMoved(heart));
    carry(nullptr);
}

bool TBoardFocus::keyPressed(QKeyEvent *event)
{
    TCard *carried = Carried();
    // The heart stays in hand until it is dropped or the carry is cancelled.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        if (carried)
            m_speech.Announce(TBoardSpeech::DropFirst(carried));
        return carried != nullptr;
    }
    // Keypad keys carry their own modifier, so that one is let through; a combination such as
    // Ctrl+Left is left to others. Tab is handled above this test because Shift+Tab arrives with
    // Shift set.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (TCard *card = neighbour(event->key())) {
            focusCard(card);
            if (carried)
                TDragManager::Instance().MoveTarget(card, centreOf(card));
        }
        // Consumed even when no card lies that way, as with Down from the hearts, the last row.
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (carried)
            drop(m_current, centreOf(m_current));
        else
            pickUp();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (carried)
            drop(&m_form, TForm1::HeartStart(carried->Value()));
        return true;
    default:
        return false;
    }
}

bool TBoardFocus::eventFilter(QObject *watched, QEvent *event)
{
    // All 26 cards are watched, but only the current one's presses count. Keys not used here,
    // Escape among them, go on to the card.
    if (event->type() == QEvent::KeyPress && watched == m_current)
        return keyPressed(static_cast<QKeyEvent *>(event));
    return false;
}
