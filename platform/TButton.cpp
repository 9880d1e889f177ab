// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TButton.h"

#include "platform/FocusRing.h"

#include <QPainter>
#include <QPainterPath>

void TButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    // Qt marks a window whose focus moved by Tab; a click gives the focus without the ring.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    PaintFocusRing(painter, shape, palette());
}
