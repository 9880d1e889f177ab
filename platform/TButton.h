// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button whose keyboard focus shows as clearly as a card's: a ring of the highlight
// colour, 3 pixels wide, once the focus came by the keys. The style's own focus mark is a thin
// line that only changes colour.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
