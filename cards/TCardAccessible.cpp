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
    static const char *const values[] = {QT_TRANSLATE_NOOP("TCard", "Ace"),
        QT_TRANSLATE_NOOP("TCard", "Two"), QT_TRANSLATE_NOOP("TCard", "Three"),
        QT_TRANSLATE_NOOP("TCard", "Four"), QT_TRANSLATE_NOOP("TCard", "Five"),
        QT_TRANSLATE_NOOP("TCard", "Six"), QT_TRANSLATE_NOOP("TCard", "Seven"),
        QT_TRANSLATE_NOOP("TCard", "Eight"), QT_TRANSLATE_NOOP("TCard", "Nine"),
        QT_TRANSLATE_NOOP("TCard", "Ten"), QT_TRANSLATE_NOOP("TCard", "Jack"),
        QT_TRANSLATE_NOOP("TCard", "Queen"), QT_TRANSLATE_NOOP("TCard", "King")};
    static const char *const suits[]
        = {QT_TRANSLATE_NOOP("TCard", "Spades"), QT_TRANSLATE_NOOP("TCard", "Diamonds"),
            QT_TRANSLATE_NOOP("TCard", "Clubs"), QT_TRANSLATE_NOOP("TCard", "Hearts")};
    if (value < 1 || value > 13 || suit < Spades || suit > Hearts)
        return QCoreApplication::translate("TCard", "Card");
    //: A card's face, e.g. "Eight of Hearts"
    return QCoreApplication::translate("TCard", "%1 of %2")
        .arg(QCoreApplication::translate("TCard", values[value - 1]),
            QCoreApplication::translate("TCard", suits[suit]));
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
        return QCoreApplication::translate("TCard", "Card back");
    return FaceName(card()->Value(), card()->Suit());
}
