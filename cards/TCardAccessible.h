// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TCard;

// What assistive technology learns about a card: its face in words ("Eight of Hearts") or
// "Card back", as one item of the rows on the board. Orca 43 speaks a list item by its name
// alone, where a graphic is "image" and a label "label"; a table cell would leave the braille
// line empty. The item has no action of its own: cards are carried by the keys of the board.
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
