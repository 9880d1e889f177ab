#include "platform/TForm.h"

#include "platform/DragManager.h"
#include "platform/ErrorReport.h"
#include "platform/TFormAccessible.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

// The non-modal form that was last active. A modal form does not take this place, so when it
// closes and hands the focus back, the form under it does not count as newly activated.
static TForm *s_activeForm = nullptr;

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    TFormAccessible::Install();
}

TForm::~TForm()
{
    TDragManager::Instance().Abandon(this);
    if (s_activeForm == this)
        s_activeForm = nullptr;
}

int TForm::MulDiv(int number, int numerator, int denominator)
{
    const qint64 product = qint64(number) * numerator;
    return int((product + (product < 0 ? -denominator : denominator) / 2) / denominator);
}

void TForm::ScaleDesigned(int designedPixelsPerInch)
{
    const int screenPixelsPerInch = logicalDpiY();
    if (screenPixelsPerInch == designedPixelsPerInch || screenPixelsPerInch <= 0)
        return;
    const auto scale = [&](int v) {
        return MulDiv(v, screenPixelsPerInch, designedPixelsPerInch);
    };
    const auto scaleFont = [&](QWidget *widget) {
        QFont font = widget->font();
        if (font.pixelSize() > 0)
            font.setPixelSize(scale(font.pixelSize()));
        else
            font.setPointSizeF(font.pointSizeF() * screenPixelsPerInch / designedPixelsPerInch);
        widget->setFont(font);
    };
    if (testAttribute(Qt::WA_SetFont))
        scaleFont(this);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->isWindow())
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
        if (child->testAttribute(Qt::WA_SetFont) && child->font() != font())
            scaleFont(child);
    }
    resize(scale(width()), scale(height()));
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

void TForm::place()
{
    if (m_position == poDesigned)
        return;
    QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect area = m_position == poScreenCenter ? target->availableGeometry()
                                                    : target->availableVirtualGeometry();
    const auto marginsOf = [](const QWidget *window) {
        const QRect outer = window->frameGeometry(), client = window->geometry();
        return QMargins(client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom());
    };
    QMargins margins = marginsOf(this);
    if (margins.isNull()) {
        // Not framed yet; the frame will match the one the window manager gave the
        // application's other windows.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible() && !marginsOf(window).isNull()) {
                margins = marginsOf(window);
                break;
            }
        }
    }
    QRect frame = geometry().marginsAdded(margins);
    frame.moveCenter(area.center());
    // Set the client area: whether move() means the frame or the client area of a window not
    // yet mapped varies with the platform and with what the window manager has said so far.
    setGeometry(frame.marginsRemoved(margins));
}

void TForm::becameActive()
{
    if (windowModality() != Qt::NonModal || s_activeForm == this)
        return;
    s_activeForm = this;
    // Queued, so a handler that opens a modal dialog does not run inside the activation itself.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (OnActivate)
                ErrorReport::Guard([this] { OnActivate(this); });
        },
        Qt::QueuedConnection);
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!m_shown || m_modalLoop)
            place();
        m_shown = true;
        break;
    case QEvent::Paint:
        if (!m_painted) {
            m_painted = true;
            // Without a window manager a window may never be activated; being shown and painted
            // counts. Waiting for the paint lets the window appear before anything it opens.
            QMetaObject::invokeMethod(
                this, [this] { becameActive(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::WindowActivate:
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
