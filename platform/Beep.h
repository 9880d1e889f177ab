// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The system's default sound.
constexpr unsigned MB_OK = 0;

void MessageBeep(unsigned type = MB_OK);

// Tests count beeps by installing a handler; an empty handler restores the real bell.
using BeepHandler = std::function<void(unsigned type)>;
void SetBeepHandler(BeepHandler handler);
