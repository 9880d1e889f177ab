// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TForm.h"

#include "platform/Placement.h"
#include "platform/TDragManager.h"
#include "platform/TErrorReport.h"
#include "platform/TFixedSize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <utility>

namespace {

// Runs a function once, when a window is hidden or destroyed.
class ClosingWatch : public QObject
{
public:
    ClosingWatch(QWidget *window, std::function<void()> closed)
        : QObject(window)
        , m_closed(std::move(closed))
    {
        window->installEventFilter(this);
    }
    ~ClosingWatch() override { fire(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            fire();
            deleteLater();
        }
        return false;
    }

private:
    void fire()
    {
        if (auto closed = std::exchange(m_closed, nullptr))
            closed();
    }

    std::function<void()> m_closed;
};

} // namespace

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    TFixedSize::Keep(this);
}

TForm::~TForm()
{
    TDragManager::Instance().Abandon(this);
}

void TForm::SetDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && m_modalLoop)
        m_modalLoop->exit(result);
}

int TForm::ShowModal()
{
    if (m_modalLoop)
        return mrNone;
    // The window to hand the focus back to. At start-up the main window may not have been
    // activated yet (or ever, without a window manager): then it is the visible one.
    QPointer<QWidget> previous = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (previous)
            break;
        if (window != this && window->isVisible() && !window->isModal())
            previous = window;
    }
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // Keep the window manager's stacking: the dialog belongs over the window it interrupts.
    if (previous && previous != this) {
        winId();
        if (windowHandle() && previous->windowHandle())
            windowHandle()->setTransientParent(previous->windowHandle());
    }
    QEventLoop loop;
    m_modalLoop = &loop;
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    if (previous && previous->isVisible())
        previous->activateWindow();
    return m_modalResult;
}

void TForm::becameActive()
{
    // Each other form's next activation counts again.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<TForm *>(window);
        if (form && form != this)
            form->m_activation.OtherFormActivated();
    }
    // Queued, so a handler that opens a modal dialog does not run inside the activation itself.
    QMetaObject::invokeMethod(
        this, [this] { runActivateHandler(); }, Qt::QueuedConnection);
}

void TForm::runActivateHandler()
{
    // A box that opened first (a failure in the form's first paint) has the focus: the handler,
    // which may open a window of its own over the form, waits until the box is answered rather
    // than cover it.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        new ClosingWatch(modal, [form = QPointer<TForm>(this)] {
            if (form)
                QMetaObject::invokeMethod(
                    form, [form] { form->runActivateHandler(); }, Qt::QueuedConnection);
        });
        return;
    }
    if (OnActivate)
        TErrorReport::Guard([this] { OnActivate(this); });
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A modal form opens over the window it interrupts, each time it is shown.
        if (m_position != poDesigned && (!m_shown || m_modalLoop))
            PlaceOnOpening(this, windowHandle() ? windowHandle()->transientParent() : nullptr);
        m_shown = true;
        break;
    case QEvent::Paint:
        if (m_activation.Current() == TActivation::State::NotShown) {
            m_activation.Painted();
            // Waiting for the paint lets the window appear before anything it opens.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (windowModality() == Qt::NonModal && m_activation.PaintSettled())
                        becameActive();
                },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::WindowActivate:
        if (windowModality() == Qt::NonModal && m_activation.Activated())
            becameActive();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The focused push button first, as Space would press it; then the default one.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *button = focused ? focused : m_defaultButton.data();
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (m_modalLoop) {
        if (m_modalResult == mrNone)
            SetModalResult(mrCancel);
    }
    QWidget::closeEvent(event);
}
