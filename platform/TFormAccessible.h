// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TForm;

// What assistive technology learns about a form: a window (a frame to AT-SPI) or, when the form
// is a dialog, a dialog; named by its caption, and active while it is the active window. As a
// plain top-level widget it would be a "filler", which screen readers never take for the active
// window, and they would stay silent about it and all it holds.
class TFormAccessible : public QAccessibleWidget
{
public:
    explicit TFormAccessible(TForm *form);

    QAccessible::Role role() const override;

    // Registers the factory with Qt's accessibility; later calls do nothing.
    static void Install();
};
