// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

// Keeps a top-level window whose size is fixed (minimum equal to maximum) at that size and in
// its normal state, whatever the window manager or the decorations offer. Windows of any other
// size are left alone, so it may watch every form.
//
// Qt's own Wayland decorations show a maximise button on every window and ask the compositor for
// the maximised state. A compositor that grants it expects the window at the size it gives
// (weston ends the connection of a client that stays smaller), so on Wayland the fixed size is
// set aside from that request until the window is back in its normal state and size.
// An X11 window manager may resize a fixed window without telling of a state (weston's, under
// Xwayland, maximises on a double click on the title): the window takes its size back.
class TFixedSize : public QObject
{
public:
    // Watches the window for as long as it lives.
    static void Keep(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TFixedSize(QWidget *window);
    bool fixed() const;
    void watchHandle();
    void stateChanged(Qt::WindowStates state);
    void becomeNormal();
    void setAside();
    void restore();

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    // The fixed size while it is set aside; invalid otherwise.
    QSize m_asideSize;
};
