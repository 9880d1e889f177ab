// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardProbe.h"

#include "cards/UCardComponentV2.h"
#include "puzzle/U_Kelmora.h"

// Gives the tests a read-only view of a puzzle window: expected deal positions, the widget under a
// point, the stacking order, a copy of the board state and a check of its rules. The two deal
// functions repeat ResetBoard's layout as plain numbers, with a step of 81 for a card 71 wide plus
// a gap of 10, so a layout change must be made in both places. visiblePoint builds on topAt, and
// snapshot on stacking.
QPoint spadeStart(int value)
{
    return value <= 7 ? QPoint((value - 1) * 81 + 10, 10) : QPoint((value - 8) * 81 + 10, 150);
}

QPoint heartStart(int value)
{
    return {(value - 1) * 50 + 5, 325};
}

QPoint spadeStrip(const TForm1 &form, int s)
{
    return form.SpadeCards[s]->pos() + QPoint(35, 10);
}

QWidget *topAt(QWidget *window, QPoint p)
{
    // childAt returns the deepest widget, so the loop climbs to the window's direct child.
    QWidget *w = window->childAt(p);
    while (w && w->parentWidget() != window)
        w = w->parentWidget();
    return w ? w : window;
}

QPoint visiblePoint(QWidget *window, QWidget *card)
{
    // Rows below a resting heart's top first, so a heart on a spade is not hit on its edge.
    for (int k = 0; k < 18; ++k) {
        // Visits each row from 5 to 90 once: k = 0 gives 40, k = 10 gives 90, then k = 11 wraps to
        // 5.
        const int y = 5 + (35 + 5 * k) % 90;
        for (int x = 10; x < card->width() - 5; x += 5) {
            const QPoint p = card->mapTo(window, QPoint(x, y));
            if (topAt(window, p) == card)
                return p;
        }
    }
    return {-1, -1};
}

QList<TCard *> stacking(const TForm1 &form)
{
    QList<TCard *> cards;
    // Qt keeps sibling widgets in stacking order here; raising one moves it to the end.
    for (QObject *child : form.children()) {
        if (auto *card = qobject_cast<TCard *>(child))
            cards << card;
    }
    return cards;
}

Board snapshot(const TForm1 &form)
{
    Board b;
    for (int i = 1; i <= 13; ++i) {
        b.spades << form.SpadeCards[i]->pos();
        b.hearts << form.HeartCards[i]->pos();
    }
    b.order = stacking(form);
    b.children = form.children();
    b.paired = form.PairedHeart;
    b.placed = form.HeartPlaced;
    return b;
}

static QString pointText(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString boardRuleBroken(const TForm1 &form)
{
    // Ranges come first, because the last loop uses these values as indexes into HeartCards.
    for (int s = 1; s <= 13; ++s) {
        const int h = form.PairedHeart[s];
        if (h < 0 || h > 13)
            return QStringLiteral("spade %1 holds heart %2").arg(s).arg(h);
    }
    for (int h = 1; h <= 13; ++h) {
        int count = 0;
        for (int s = 1; s <= 13; ++s)
            count += form.PairedHeart[s] == h ? 1 : 0;
        if (count > 1)
            return QStringLiteral("heart %1 paired %2 times").arg(h).arg(count);
        // The count is 0 or 1 by now, so this catches a wrong flag either way.
        if (form.HeartPlaced[h] != (count == 1))
            return QStringLiteral("HeartPlaced[%1] is %2 but the heart %3 on a spade")
                .arg(h)
                .arg(form.HeartPlaced[h])
                .arg(count == 1 ? "is" : "is not");
    }
    for (int s = 1; s <= 13; ++s) {
        const int h = form.PairedHeart[s];
        // The offset dropHeart uses: on spade 8, dealt at (10,150), a heart rests at (10,170).
        const QPoint rest = form.SpadeCards[s]->pos() + QPoint(0, 20);
        if (h != 0 && form.HeartCards[h]->pos() != rest)
            return QStringLiteral("heart %1 paired with spade %2 lies at %3, not %4")
                .arg(h)
                .arg(s)
                .arg(pointText(form.HeartCards[h]->pos()), pointText(rest));
    }
    return {};
}
