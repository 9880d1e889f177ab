// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built with KELMORA_REACH naming a header of some layer; whether it compiles is the test.
#include KELMORA_REACH
