// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardProbe.h"

#include "cards/UCardComponentV2.h"
#include "puzzle/U_Kelmora.h"

QPoint spadeStart(int value)
{
    return value <= 7 ? QPoint((value - 1) * 81 + 10, 10) : QPoint((value - 8) * 81 + 10, 150);
}

QPoint heartStart(int value)
{
    return {(value - 1) * 50 + 5, 325};
}

QWidget *topAt(QWidget *window, QPoint p)
{
    QWidget *w = window->childAt(p);
    while (w && w->parentWidget() != window)
        w = w->parentWidget();
    return w ? w : window;
}

QPoint visiblePoint(QWidget *window, QWidget *card)
{
    // Rows below a resting heart's top first, so a heart on a spade is not hit on its edge.
    for (int k = 0; k < 18; ++k) {
        const int y = 5 + (35 + 5 * k) % 90;
        for (int x = 10; x < card->width() - 5; x += 5) {
            const QPoint p = card->mapTo(window, QPoint(x, y));
            if (topAt(window, p) == card)
                return p;
        }
    }
    return {-1, -1};
}

QString boardRuleBroken(const TForm1 &form)
{
    for (int h = 1; h <= 13; ++h) {
        int count = 0;
        for (int s = 1; s <= 13; ++s)
            count += form.PairedHeart[s] == h ? 1 : 0;
        if (count > 1)
            return QStringLiteral("heart %1 paired %2 times").arg(h).arg(count);
        if (form.HeartPlaced[h] != (count == 1))
            return QStringLiteral("HeartPlaced[%1] is %2").arg(h).arg(form.HeartPlaced[h]);
    }
    for (int s = 1; s <= 13; ++s) {
        const int h = form.PairedHeart[s];
        if (h != 0 && form.HeartCards[h]->pos() != form.SpadeCards[s]->pos() + QPoint(0, 20))
            return QStringLiteral("heart %1 is not resting on spade %2").arg(h).arg(s);
    }
    return {};
}
