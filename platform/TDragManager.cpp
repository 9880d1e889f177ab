// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TDragManager.h"

#include "platform/TDragSource.h"
#include "platform/TDragTarget.h"
#include "platform/TErrorReport.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// One drag at a time runs here, led by the pointer or by the keys, within the source's own window.
// Both beginnings install an application-wide event filter and an override cursor; the filter
// feeds pointer events to dragTo and drop, while a keyboard drag advances through MoveTarget and
// DropOnTarget. Both ways meet in overTarget, which keeps the target's latest answer in
// m_accepted, and in dropOn, which acts on it. Handlers run between these steps and may end the
// drag.
TDragManager &TDragManager::Instance()
{
    static auto *manager = new TDragManager;
    return *manager;
}

void TDragManager::BeginDrag(QWidget *source, const QPoint &globalPos)
{
    if (Dragging() || !source)
        return;
    m_source = source;
    m_over = nullptr;
    m_accepted = false;
    // The filter and cursor go in before the first target is asked, because its handler may end
    // the drag and finish() takes both away.
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    dragTo(globalPos);
}

void TDragManager::BeginKeyboardDrag(QWidget *source)
{
    if (Dragging() || !source)
        return;
    m_source = source;
    m_over = nullptr;
    m_accepted = false;
    // Set before MoveTarget, which ignores calls outside a keyboard drag.
    m_keyboard = true;
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    MoveTarget(source, QPoint(source->width() / 2, source->height() / 2));
}

void TDragManager::MoveTarget(QWidget *target, const QPoint &local)
{
    if (!KeyboardDrag())
        return;
    // Only what the pointer could drop onto: the source's window and its windowless controls.
    const bool reachable = target && dynamic_cast<TDragTarget *>(target)
        && (target == m_source->window() || target->parentWidget() == m_source->window());
    overTarget(reachable ? Target {target, local} : Target {}, m_overAt);
}

void TDragManager::DropOnTarget()
{
    if (!KeyboardDrag())
        return;
    // Asked once more, as the pointer's last move before a release.
    const Target target {m_over, m_overAt};
    overTarget(target, m_overAt);
    dropOn(target);
}

void TDragManager::CancelDrag()
{
    if (!Dragging())
        return;
    if (m_over)
        ask(Target {m_over, {}}, dsDragLeave);
    // If the leave handler already ended the drag, m_source is null here and OnEndDrag is not
    // called a second time.
    QPointer<QWidget> source = m_source;
    finish();
    if (auto *dragged = dynamic_cast<TDragSource *>(source.data()); dragged && dragged->OnEndDrag)
        TErrorReport::Guard([&] { dragged->OnEndDrag(source, nullptr, 0, 0); });
}

// Ends the drag silently: unlike CancelDrag, it calls neither the target's leave handler nor the
// source's OnEndDrag.
void TDragManager::Abandon(QWidget *window)
{
    if (Dragging() && m_source->window() == window)
        finish();
}

void TDragManager::finish()
{
    m_source = nullptr;
    m_over = nullptr;
    m_accepted = false;
    m_keyboard = false;
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

TDragManager::Target TDragManager::targetAt(const QPoint &globalPos) const
{
    QWidget *window = m_source ? m_source->window() : nullptr;
    if (!window || !window->isVisible())
        return {};
    const QPoint inWindow = window->mapFromGlobal(globalPos);
    if (!window->rect().contains(inWindow))
        return {};
    QWidget *child = window->childAt(inWindow);
    // Climbs from the deepest child to the window's direct child, so a label inside a panel counts
    // as the panel. If that child is no drag target the answer is empty; the window itself counts
    // only where no child lies.
    while (child && child->parentWidget() != window)
        child = child->parentWidget();
    QWidget *widget = child ? child : window;
    if (!dynamic_cast<TDragTarget *>(widget))
        return {};
    // With the window's client area at global (100, 50) and a child at (20, 30) in it, a pointer
    // at global (130, 95) gives local (10, 15).
    return Target {widget, widget->mapFromGlobal(globalPos)};
}

bool TDragManager::ask(const Target &target, TDragState state)
{
    auto *dragTarget = dynamic_cast<TDragTarget *>(target.widget);
    if (!dragTarget || !dragTarget->OnDragOver)
        return false;
    // A handler that leaves accept alone accepts; a target without a handler, or no target, has
    // already been refused above.
    bool accept = true;
    TErrorReport::Guard([&] {
        dragTarget->OnDragOver(
            target.widget, m_source, target.local.x(), target.local.y(), state, accept);
    });
    return accept;
}

void TDragManager::dragTo(const QPoint &globalPos)
{
    // The leave point is in the old target's coordinates, since targetAt gives a position in the
    // new one.
    overTarget(targetAt(globalPos), m_over ? m_over->mapFromGlobal(globalPos) : QPoint());
}

void TDragManager::overTarget(const Target &target, const QPoint &leftAt)
{
    if (target.widget != m_over) {
        if (m_over)
            ask(Target {m_over, leftAt}, dsDragLeave);
        m_over = target.widget;
        m_accepted = ask(target, dsDragEnter);
    } else {
        m_accepted = ask(target, dsDragMove);
    }
    m_overAt = target.local;
    // The handlers may have ended the drag (a window closed, say).
    if (Dragging())
        QGuiApplication::changeOverrideCursor(
            m_accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TDragManager::drop(const QPoint &globalPos)
{
    dragTo(globalPos);
    // Looked up afresh, because a handler called by dragTo may have ended the drag or hidden the
    // window; the target is then empty.
    dropOn(targetAt(globalPos));
}

void TDragManager::dropOn(const Target &target)
{
    // Worked out before finish(), which clears both m_source and m_accepted.
    const bool accepted = Dragging() && target.widget && m_accepted;
    QPointer<QWidget> source = m_source;
    QPointer<QWidget> targetWidget = target.widget;
    // Finish first: the drop may open a modal message box, which must meet a normal pointer.
    finish();
    if (accepted && source && targetWidget) {
        auto *dragTarget = dynamic_cast<TDragTarget *>(targetWidget.data());
        if (dragTarget->OnDragDrop)
            TErrorReport::Guard([&] {
                dragTarget->OnDragDrop(targetWidget, source, target.local.x(), target.local.y());
            });
    }
    // The drop handler may have deleted either widget: a deleted source is told nothing, and a
    // deleted target is reported as null, like a refused drop.
    if (auto *dragged = dynamic_cast<TDragSource *>(source.data()); dragged && dragged->OnEndDrag)
        TErrorReport::Guard([&] {
            dragged->OnEndDrag(source, accepted ? targetWidget.data() : nullptr, target.local.x(),
                target.local.y());
        });
}

bool TDragManager::eventFilter(QObject *watched, QEvent *event)
{
    // With no drag left but the filter still installed, finish() removes it and the cursor, and
    // the event goes on to its receiver.
    if (!Dragging()) {
        finish();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // Only widgets see mouse events worth acting on; the same event also passes the window.
        if (!watched->isWidgetType())
            return false;
        if (m_keyboard) {
            // The keys lead this drag and the pointer plays no part; pressing a button ends it.
            if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
                return false;
            CancelDrag();
            return true;
        }
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint globalPos = mouse->globalPosition().toPoint();
        if (event->type() == QEvent::MouseMove)
            dragTo(globalPos);
        else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            drop(globalPos);
        else if (event->type() != QEvent::MouseButtonRelease)
            CancelDrag(); // a second button pressed
        // Swallowed, so widgets under the pointer do not react. Releasing a button other than the
        // left one also ends here, and the drag continues.
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            CancelDrag();
            return true;
        }
        // A drag held with the mouse takes no other key: Space would press the focused button.
        return !m_keyboard;
    case QEvent::KeyRelease:
        return !m_keyboard;
    case QEvent::ApplicationDeactivate:
        CancelDrag();
        return false;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Close:
        // The filter runs before the window handles the event, so the drag is over by the time it
        // hides or closes.
        if (watched == m_source->window())
            CancelDrag();
        return false;
    default:
        return false;
    }
}
