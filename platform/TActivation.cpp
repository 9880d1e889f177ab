// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TActivation.h"

// Only the first paint moves NotShown to Painted, and Activated answers true once until
// OtherFormActivated makes an Active form Inactive.
void TActivation::Painted()
{
    if (m_state == State::NotShown)
        m_state = State::Painted;
}

bool TActivation::PaintSettled()
{
    // An activation that came before this turn wins: the state is no longer Painted.
    return m_state == State::Painted && Activated();
}

bool TActivation::Activated()
{
    if (m_state == State::Active)
        return false;
    m_state = State::Active;
    return true;
}

void TActivation::OtherFormActivated()
{
    if (m_state == State::Active)
        m_state = State::Inactive;
}
