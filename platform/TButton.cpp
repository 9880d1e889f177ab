// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TButton.h"

#include <QPainter>
#include <QPainterPath>

void TButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    // Qt marks a window whose focus moved by Tab; a click gives the focus without the ring.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    painter.setClipPath(shape);
    // The highlight colour with a rim of its text colour inside, as on the cards.
    painter.strokePath(shape, QPen(palette().color(QPalette::HighlightedText), 8));
    painter.strokePath(shape, QPen(palette().color(QPalette::Highlight), 6));
}
