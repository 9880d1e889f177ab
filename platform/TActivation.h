// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// When an ordinary (not modal) form becomes the application's active form: the moment its
// activation handler is due. Without a window manager a window may never be activated, so being
// shown and painted counts too, once the paint has reached the screen. Focus coming back from
// a modal form it opened is no new activation; only another ordinary form of the application
// taking the focus makes the next activation count again.
class TActivation
{
public:
    enum class State { NotShown, Painted, Active, Inactive };

    State Current() const { return m_state; }

    // The form's first paint; the form then calls PaintSettled on the event loop's next turn.
    void Painted();
    // Each returns whether the form has just become active.
    bool PaintSettled();
    bool Activated();
    void OtherFormActivated();

private:
    State m_state = State::NotShown;
};
