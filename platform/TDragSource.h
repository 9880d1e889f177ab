// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Events.h"

// Anything the drag manager can drag: told, once the drag ends, which target took the drop
// (none when it was refused or cancelled).
class TDragSource
{
public:
    virtual ~TDragSource() = default;

    TEndDragEvent OnEndDrag;
};
