// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Events.h"

// Anything the drag manager can drop onto: a windowless control or a window's client area.
class TDragTarget
{
public:
    virtual ~TDragTarget() = default;

    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
};
