// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "puzzle/U_Kelmora.h"

#include <QList>
#include <QObjectList>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;
class TCard;

// How the tests look at a puzzle window: where the deal puts each card, what the pointer hits,
// and whether the board keeps its rules.

QPoint spadeStart(int value);
QPoint heartStart(int value);
// The Hint button's place at 96 dpi (designed as (645, 187) 92 x 31 at 120 dpi).
inline constexpr QRect HintButtonAt96Dpi {516, 150, 74, 25};

// What the board says once the last heart rests on its spade, in a game without hints and after
// one.
inline const QString CompletionText = QStringLiteral("You did it! Call Mom and let her know!");
inline const QString CompletionAfterHintText
    = QStringLiteral("Nice job, now can you do it with out hints?");

// The strip of spade s that stays clear of a resting heart: where a player aims at the spade.
QPoint spadeStrip(const TForm1 &form, int s);

// What the pointer hits at a window point: the window's direct child there, or the window.
QWidget *topAt(QWidget *window, QPoint p);

// A window point where the card itself is what the pointer hits, or (-1, -1).
QPoint visiblePoint(QWidget *window, QWidget *card);

// The window's cards, bottom first.
QList<TCard *> stacking(const TForm1 &form);

// The board at one moment, to compare with another.
struct Board
{
    QList<QPoint> spades, hearts; // index 0 is card 1
    QList<TCard *> order; // the cards, bottom first
    QObjectList children; // every child of the window, cards and controls, bottom first
    TAssignment paired;
    TValueArray<bool> placed;
};
Board snapshot(const TForm1 &form);

// Empty when every spade holds no heart or one of 1..13, every heart value is on one spade at
// most, HeartPlaced says exactly which hearts rest on a spade, and each resting heart lies at its
// spade's left, 20 pixels below its top; otherwise what is wrong.
QString boardRuleBroken(const TForm1 &form);
