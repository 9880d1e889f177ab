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
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Builds a held event afresh, for delivery. A pointer event cannot simply be copied: Qt shares
// its point with the pointing device, and the next pointer event overwrites that point's screen
// position. Its values are read now instead. A pointer event belongs to the window it was made
// in: if that window has moved since, its screen position moves with it (shift).
using Rebuild = std::function<QEvent *(QPointF shift)>;

Rebuild rebuildMouse(const QMouseEvent *e)
{
    return [type = e->type(), local = e->position(), scene = e->scenePosition(),
               global = e->globalPosition(), button = e->button(), buttons = e->buttons(),
               modifiers = e->modifiers(),
               device = QPointer<const QPointingDevice>(e->pointingDevice()),
               timestamp = e->timestamp()](QPointF shift) -> QEvent * {
        auto *event = new QMouseEvent(type, local, scene, global + shift, button, buttons,
            modifiers, device ? device.data() : QPointingDevice::primaryPointingDevice());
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
               timestamp = e->timestamp()](QPointF shift) -> QEvent * {
        auto *event = new QWheelEvent(local, global + shift, pixels, angle, buttons, modifiers,
            phase, inverted, Qt::MouseEventNotSynthesized,
            device ? device.data() : QPointingDevice::primaryPointingDevice());
        event->setTimestamp(timestamp);
        return event;
    };
}

Rebuild rebuildEnter(const QEnterEvent *e)
{
    return [local = e->position(), scene = e->scenePosition(), global = e->globalPosition(),
               device = QPointer<const QPointingDevice>(e->pointingDevice())](
               QPointF shift) -> QEvent * {
        return new QEnterEvent(local, scene, global + shift,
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
    return [copy](QPointF) {
        return copy->clone();
    };
}

// The top-level window that input for receiver goes to.
QWindow *windowOf(QObject *receiver)
{
    if (receiver->isWindowType())
        return static_cast<QWindow *>(receiver);
    if (receiver->isWidgetType())
        return static_cast<QWidget *>(receiver)->window()->windowHandle();
    return nullptr;
}

QPointF originOf(const QWindow *window)
{
    return window->mapToGlobal(QPointF(0, 0));
}

struct Held
{
    QPointer<QObject> receiver;
    Rebuild rebuild;
    std::function<void()> call; // instead of an event
    Qt::MouseButton secondPress = Qt::NoButton; // the button of a press, maybe a double click's
    QPointer<QWindow> window; // the receiver's, and where it was when the input was made
    QPointF origin;
    bool key = false;
    bool close = false; // a close request from the window manager
};

// Held input on its way out.
struct Replay
{
    std::vector<Held> items;
    std::size_t next = 0;
    QPointer<QWindow> modalAtStart;
    bool watching = false;
};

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
        auto replay = std::make_shared<Replay>();
        replay->items.swap(m_held);
        if (replay->items.empty())
            return;
        // Queued, so that the handler that held them has returned first, as with input that
        // waited in the window system's queue; then delivered one by one, since each event is
        // built from its values just before it goes out.
        QMetaObject::invokeMethod(
            qApp,
            [this, replay] {
                replay->modalAtStart = QGuiApplication::modalWindow();
                while (replay->next < replay->items.size()) {
                    watchForBox(replay);
                    deliver(replay->items[replay->next++]);
                }
            },
            Qt::QueuedConnection);
    }

    void postpone(QObject *context, std::function<void()> call)
    {
        Held held;
        held.receiver = context;
        held.call = std::move(call);
        m_held.push_back(std::move(held));
    }

    // Whether a close request for the context's window waits among the held input: what the
    // player asked for before it would only keep the window open longer.
    bool closing(QObject *context) const
    {
        QWindow *window = windowOf(context);
        return window && std::find(m_closing.begin(), m_closing.end(), window) != m_closing.end();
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
        // gets the double click itself; a rebuilt press carries no such mark, and is a press of
        // its own. The double click, made afresh, would reach the button as no click at all.
        if (event->type() == QEvent::MouseButtonDblClick && receiver->isWindowType()
            && !m_held.empty() && m_held.back().receiver == receiver
            && m_held.back().secondPress == static_cast<QMouseEvent *>(event)->button())
            return true;
        Held held;
        held.receiver = receiver;
        held.rebuild = std::move(rebuild);
        if (event->type() == QEvent::MouseButtonPress)
            held.secondPress = static_cast<QMouseEvent *>(event)->button();
        held.window = windowOf(receiver);
        if (held.window)
            held.origin = originOf(held.window);
        held.key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        held.close = event->type() == QEvent::Close;
        if (held.close)
            m_closing.push_back(held.window);
        m_held.push_back(std::move(held));
        return true;
    }

private:
    void settled(const Held &held)
    {
        if (!held.close)
            return;
        const auto it = std::find(m_closing.begin(), m_closing.end(), held.window);
        if (it != m_closing.end())
            m_closing.erase(it);
    }

    void deliver(Held &held)
    {
        settled(held);
        if (!held.receiver)
            return;
        if (held.call) {
            TErrorReport::Guard(held.call);
            return;
        }
        const QPointF shift = held.window ? originOf(held.window) - held.origin : QPointF();
        const std::unique_ptr<QEvent> event(held.rebuild(shift));
        QCoreApplication::sendEvent(held.receiver, event.get());
    }

    // Input the player made before a box opened goes where the window system would have sent it
    // once the box was up: keys to the box, everything else, aimed at the windows it blocks,
    // nowhere. Otherwise what was meant for the board would fall on whatever the box's answer
    // made of it (a fresh deal).
    void watchForBox(const std::shared_ptr<Replay> &replay)
    {
        if (replay->watching)
            return;
        replay->watching = true;
        // Runs in the box's own event loop if the delivery opens one, else after the replay.
        QMetaObject::invokeMethod(
            qApp,
            [this, replay] {
                replay->watching = false;
                QWindow *box = QGuiApplication::modalWindow();
                if (!box || box == replay->modalAtStart)
                    return;
                while (replay->next < replay->items.size()) {
                    Held &held = replay->items[replay->next++];
                    settled(held);
                    if (!held.receiver || !held.key || !box->isVisible())
                        continue;
                    const std::unique_ptr<QEvent> event(held.rebuild({}));
                    QCoreApplication::sendEvent(box, event.get());
                }
            },
            Qt::QueuedConnection);
    }

    std::vector<Held> m_held;
    QPointer<QWindow> m_modalAtStart;
    // The windows with a close request among the held input, once for each.
    std::vector<QPointer<QWindow>> m_closing;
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
    if (!qApp)
        return false;
    if (hold().closing(context))
        return true;
    if (Active()) {
        hold().postpone(context, std::move(call));
        return true;
    }
    // A modal window (the rules) blocks the context's: the call waits until it closes, as the
    // player's input could not reach the context before then either.
    QWindow *modal = QGuiApplication::modalWindow();
    if (!modal || modal == windowOf(context))
        return false;
    struct Pending
    {
        std::function<void()> call;
        QMetaObject::Connection hidden, destroyed;
    };
    auto pending = std::make_shared<Pending>();
    pending->call = std::move(call);
    const auto go = [context = QPointer<QObject>(context), pending] {
        QObject::disconnect(pending->hidden);
        QObject::disconnect(pending->destroyed);
        if (auto call = std::exchange(pending->call, nullptr); call && context)
            QMetaObject::invokeMethod(
                context, [call] { TErrorReport::Guard(call); }, Qt::QueuedConnection);
    };
    pending->hidden
        = QObject::connect(modal, &QWindow::visibleChanged, context, [go](bool visible) {
              if (!visible)
                  go();
          });
    pending->destroyed = QObject::connect(modal, &QObject::destroyed, context, go);
    return true;
}
