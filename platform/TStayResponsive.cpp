// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TStayResponsive.h"

#include "platform/TErrorReport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// Builds a held event afresh, for delivery. A pointer event cannot simply be copied: Qt shares
// its point with the pointing device, and the next pointer event overwrites that point's screen
// position. Its values are read now instead.
using Rebuild = std::function<QEvent *()>;

Rebuild rebuildMouse(const QMouseEvent *e)
{
    return [type = e->type(), local = e->position(), scene = e->scenePosition(),
               global = e->globalPosition(), button = e->button(), buttons = e->buttons(),
               modifiers = e->modifiers(),
               device = QPointer<const QPointingDevice>(e->pointingDevice()),
               timestamp = e->timestamp()]() -> QEvent * {
        auto *event = new QMouseEvent(type, local, scene, global, button, buttons, modifiers,
            device ? device.data() : QPointingDevice::primaryPointingDevice());
        event->setTimestamp(timestamp);
        return event;
    };
}

Rebuild rebuildWheel(const QWheelEvent *e)
{
    return [local = e->position(), global = e->globalPosition(), pixels = e->pixelDelta(),
               angle = e->angleDelta(), buttons = e->buttons(), modifiers = e->modifiers(),
               phase = e->phase(), inverted = e->inverted(),
               device = QPointer<const QPointingDevice>(e->pointingDevice()),
               timestamp = e->timestamp()]() -> QEvent * {
        auto *event = new QWheelEvent(local, global, pixels, angle, buttons, modifiers, phase,
            inverted, Qt::MouseEventNotSynthesized,
            device ? device.data() : QPointingDevice::primaryPointingDevice());
        event->setTimestamp(timestamp);
        return event;
    };
}

Rebuild rebuildEnter(const QEnterEvent *e)
{
    return [local = e->position(), scene = e->scenePosition(), global = e->globalPosition(),
               device = QPointer<const QPointingDevice>(e->pointingDevice())]() -> QEvent * {
        return new QEnterEvent(local, scene, global,
            device ? device.data() : QPointingDevice::primaryPointingDevice());
    };
}

// Touch and tablet input is not held: the cards take none, and Qt turns what nobody takes into
// mouse events, which are.
Rebuild heldInput(const QObject *receiver, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return rebuildMouse(static_cast<const QMouseEvent *>(event));
    case QEvent::Wheel:
        return rebuildWheel(static_cast<const QWheelEvent *>(event));
    // The pointer entering or leaving a window. Widgets also get these when a card moves under
    // a still pointer, and those belong to the move.
    case QEvent::Enter:
        return receiver->isWindowType() ? rebuildEnter(static_cast<const QEnterEvent *>(event))
                                        : Rebuild();
    case QEvent::Leave:
        if (!receiver->isWindowType())
            return {};
        break;
    // The window manager's close request; the program's own close() is no input.
    case QEvent::Close:
        if (!event->spontaneous())
            return {};
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        break;
    default:
        return {};
    }
    std::shared_ptr<const QEvent> copy(event->clone());
    // A copy that is not the whole event would be handled wrongly later: better now.
    if (!copy || typeid(*copy) != typeid(*event))
        return {};
    return [copy] {
        return copy->clone();
    };
}

// A screen reader hears keys through Qt's accessibility bridge, which looks only at the window
// system's own key events: it asks the screen reader about each one and sends back those it
// does not take, no longer spontaneous. Those are then held like any input, while the screen
// reader's own commands reach it now.
bool forScreenReader(const QEvent *event)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && event->spontaneous() && QAccessible::isActive();
}

class InputHold : public QObject
{
public:
    int depth = 0;

    void start()
    {
        m_modalAtStart = QGuiApplication::modalWindow();
        qApp->installEventFilter(this);
    }

    void release()
    {
        qApp->removeEventFilter(this);
        auto held = std::make_shared<std::vector<Held>>();
        held->swap(m_held);
        if (held->empty())
            return;
        // Queued, so that the handler that held them has returned first, as with input that
        // waited in the window system's queue; then delivered one by one, since each event is
        // built from its values just before it goes out.
        QMetaObject::invokeMethod(
            qApp,
            [held] {
                for (Held &h : *held) {
                    if (!h.receiver)
                        continue;
                    if (h.call) {
                        TErrorReport::Guard(h.call);
                        continue;
                    }
                    const std::unique_ptr<QEvent> event(h.rebuild());
                    QCoreApplication::sendEvent(h.receiver, event.get());
                }
            },
            Qt::QueuedConnection);
    }

    void postpone(QObject *context, std::function<void()> call)
    {
        m_held.push_back(Held {context, {}, std::move(call), Qt::NoButton});
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // A modal box opened meanwhile (an error report) needs its answer now.
        if (QGuiApplication::modalWindow() != m_modalAtStart)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Claimed, so that no shortcut fires now and the key press follows; the key press,
            // once delivered, is offered to the shortcuts again.
            event->accept();
            return true;
        }
        if (forScreenReader(event))
            return false;
        Rebuild rebuild = heldInput(receiver, event);
        if (!rebuild)
            return false;
        // Qt marks the second press of a double click to be dropped by the window, which then
        // gets the double click itself; a rebuilt press carries no such mark.
        if (event->type() == QEvent::MouseButtonDblClick && receiver->isWindowType()
            && !m_held.empty() && m_held.back().receiver == receiver
            && m_held.back().secondPress == static_cast<QMouseEvent *>(event)->button())
            m_held.pop_back();
        Qt::MouseButton press = Qt::NoButton;
        if (event->type() == QEvent::MouseButtonPress)
            press = static_cast<QMouseEvent *>(event)->button();
        m_held.push_back(Held {receiver, std::move(rebuild), {}, press});
        return true;
    }

private:
    struct Held
    {
        QPointer<QObject> receiver;
        Rebuild rebuild;
        std::function<void()> call; // instead of an event
        Qt::MouseButton secondPress; // the button of a press, which may be a double click's
    };
    std::vector<Held> m_held;
    QPointer<QWindow> m_modalAtStart;
};

InputHold &hold()
{
    static auto *h = new InputHold;
    return *h;
}

} // namespace

TStayResponsive::TStayResponsive()
{
    if (hold().depth++ == 0 && qApp)
        hold().start();
}

TStayResponsive::~TStayResponsive()
{
    if (--hold().depth == 0 && qApp)
        hold().release();
}

bool TStayResponsive::Active()
{
    return hold().depth > 0 && qApp;
}

bool TStayResponsive::Postpone(QObject *context, std::function<void()> call)
{
    if (!Active())
        return false;
    hold().postpone(context, std::move(call));
    return true;
}
