// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TCard;

// What assistive technology learns about a card: its face in words ("Eight of Hearts") or
// "Card back", as a graphic. A card is a picture the player drags or drops onto; it has no
// action of its own to press or select, so a button or list-item role would promise one.
class TCardAccessible : public QAccessibleWidget
{
public:
    explicit TCardAccessible(TCard *card);

    QString text(QAccessible::Text t) const override;

    // Registers the factory with Qt's accessibility; later calls do nothing.
    static void Install();

    // The spoken name of a face, "Ace of Spades" .. "King of Hearts".
    static QString FaceName(int value, int suit);

private:
    TCard *card() const;
};
