// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Event properties are plain callables bound by the control's owner; an empty one is "not set".
using TNotifyEvent = std::function<void(QObject *Sender)>;
using TMouseEvent = std::function<void(
    QObject *Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TMouseMoveEvent
    = std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TDragOverEvent = std::function<void(
    QObject *Sender, QObject *Source, int X, int Y, TDragState State, bool &Accept)>;
using TDragDropEvent = std::function<void(QObject *Sender, QObject *Source, int X, int Y)>;
using TEndDragEvent = std::function<void(QObject *Sender, QObject *Target, int X, int Y)>;
