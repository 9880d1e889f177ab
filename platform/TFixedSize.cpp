// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TFixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

constexpr Qt::WindowStates grown = Qt::WindowMaximized | Qt::WindowFullScreen;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void TFixedSize::Keep(QWidget *window)
{
    new TFixedSize(window);
}

TFixedSize::TFixedSize(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
    watchHandle();
}

bool TFixedSize::fixed() const
{
    return m_asideSize.isValid() || m_window->minimumSize() == m_window->maximumSize();
}

void TFixedSize::watchHandle()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || handle == m_handle)
        return;
    m_handle = handle;
    // The window's own state, which a decoration drawn by the program changes directly; the
    // widget hears of it only once the compositor grants it.
    connect(handle, &QWindow::windowStateChanged, this, &TFixedSize::stateChanged);
}

void TFixedSize::stateChanged(Qt::WindowStates state)
{
    if (!(state & grown) || !fixed())
        return;
    // At once: the compositor's answer, which may follow, must find the window free to take it.
    if (onWayland())
        setAside();
    // Queued: the platform is still busy with the change it just made.
    QMetaObject::invokeMethod(this, &TFixedSize::becomeNormal, Qt::QueuedConnection);
}

void TFixedSize::becomeNormal()
{
    if (m_window->windowState() & grown)
        m_window->setWindowState(m_window->windowState() & ~grown);
    // A state that the decoration asked for and the compositor has not granted lives in the
    // window alone; left there, the decoration would offer "restore".
    if (m_handle && (m_handle->windowStates() & grown))
        m_handle->setWindowStates(m_handle->windowStates() & ~grown);
}

void TFixedSize::setAside()
{
    if (m_asideSize.isValid())
        return;
    m_asideSize = m_window->maximumSize();
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TFixedSize::restore()
{
    const QSize size = std::exchange(m_asideSize, QSize());
    // Unless the window was given a new fixed size in the meantime.
    if (size.isValid() && m_window->minimumSize() != m_window->maximumSize())
        m_window->setMaximumSize(size);
}

bool TFixedSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
        watchHandle();
        break;
    case QEvent::Hide:
        restore();
        break;
    case QEvent::Resize:
        if (m_asideSize.isValid()) {
            // Back from the compositor's maximised state at the old size: fixed again.
            if (m_window->size() == m_asideSize && !(m_window->windowState() & grown)
                && !(m_handle && (m_handle->windowStates() & grown)))
                restore();
        } else if (fixed() && m_window->isVisible()
            && m_window->size() != m_window->maximumSize()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (fixed() && !m_asideSize.isValid())
                        m_window->resize(m_window->maximumSize());
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}
