// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cards/TCardAccessible.h"

#include "cards/UCardComponentV2.h"

#include <QCoreApplication>

static QAccessibleInterface *cardFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TCard") && object && object->isWidgetType())
        return new TCardAccessible(static_cast<TCard *>(object));
    return nullptr;
}

TCardAccessible::TCardAccessible(TCard *card)
    : QAccessibleWidget(card, QAccessible::ListItem)
{ }

TCard *TCardAccessible::card() const
{
    return static_cast<TCard *>(widget());
}

void TCardAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(cardFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString TCardAccessible::FaceName(int value, int suit)
{
    // Whole names, so that each language words a card its own way ("Pik-Ass", "Туз пик").
    /* TRANSLATOR TCard

       The cards as a screen reader names them, alone or inside a longer message ("%1 picked
       up", "%1, on the %2"). Use the names that card players of your language give
       French-suited cards, in the form that stands alone; word the longer messages so that the
       name needs no article or case ending of its own where your language allows. */
    static const char *const faces[4][13] = {
        {QT_TRANSLATE_NOOP("TCard", "Ace of Spades"), QT_TRANSLATE_NOOP("TCard", "Two of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Three of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Four of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Five of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Six of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Seven of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Eight of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Nine of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Ten of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Jack of Spades"),
            QT_TRANSLATE_NOOP("TCard", "Queen of Spades"),
            QT_TRANSLATE_NOOP("TCard", "King of Spades")},
        {QT_TRANSLATE_NOOP("TCard", "Ace of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Two of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Three of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Four of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Five of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Six of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Seven of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Eight of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Nine of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Ten of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Jack of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Queen of Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "King of Diamonds")},
        {QT_TRANSLATE_NOOP("TCard", "Ace of Clubs"), QT_TRANSLATE_NOOP("TCard", "Two of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Three of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Four of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Five of Clubs"), QT_TRANSLATE_NOOP("TCard", "Six of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Seven of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Eight of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Nine of Clubs"), QT_TRANSLATE_NOOP("TCard", "Ten of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Jack of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "Queen of Clubs"),
            QT_TRANSLATE_NOOP("TCard", "King of Clubs")},
        {QT_TRANSLATE_NOOP("TCard", "Ace of Hearts"), QT_TRANSLATE_NOOP("TCard", "Two of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Three of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Four of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Five of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Six of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Seven of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Eight of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Nine of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Ten of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Jack of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "Queen of Hearts"),
            QT_TRANSLATE_NOOP("TCard", "King of Hearts")}};
    if (value < 1 || value > 13 || suit < Spades || suit > Hearts)
        //: A card whose face is not known.
        return QCoreApplication::translate("TCard", "Card");
    return QCoreApplication::translate("TCard", faces[suit][value - 1]);
}

QString TCardAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    // An accessible name set on the widget by its owner wins, as for any Qt widget.
    const QString own = widget()->accessibleName();
    if (!own.isEmpty())
        return own;
    if (card()->ShowDeck())
        //: A card lying face down.
        return QCoreApplication::translate("TCard", "Card back");
    return FaceName(card()->Value(), card()->Suit());
}
