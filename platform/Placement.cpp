// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

QMargins marginsOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry(), client = window->geometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(),
        outer.right() - client.right(), outer.bottom() - client.bottom());
}

// The frame a window will get. Before the window manager has framed it, it is the frame that
// the window manager gave the application's other windows, or for the first window a guess.
QMargins frameMarginsOf(const QWidget *window)
{
    QMargins margins = marginsOf(window);
    if (!margins.isNull())
        return margins;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            margins = marginsOf(other);
            if (!margins.isNull())
                return margins;
        }
    }
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(
        border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), border, border);
}

// The frame moved only as far as needed to bring its top-left corner into the area.
QRect withCornerIn(QRect frame, const QRect &area)
{
    frame.moveTopLeft(QPoint(qMax(frame.left(), area.left()), qMax(frame.top(), area.top())));
    return frame;
}

void centreOnScreen(QWidget *window, QScreen *screen)
{
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = frameMarginsOf(window);
    QRect frame = window->geometry().marginsAdded(margins);
    frame.moveCenter(area.center());
    // Set the client area: whether move() means the frame or the client area of a window not
    // yet mapped varies with the platform and with what the window manager has said so far.
    window->setGeometry(withCornerIn(frame, area).marginsRemoved(margins));
}

void keepTitleBarOnScreen(QWidget *window)
{
    const QMargins margins = marginsOf(window);
    if (margins.isNull() || !window->screen())
        return;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QRect kept = withCornerIn(frame, area);
    // Too big for the area, it belongs at the area's edge, whatever frame was guessed.
    if (frame.width() > area.width())
        kept.moveLeft(area.left());
    if (frame.height() > area.height())
        kept.moveTop(area.top());
    if (kept != frame)
        window->setGeometry(kept.marginsRemoved(margins));
}

// Corrects the placement once, after the window's next paint: the frame is known by then.
class FramedWatch : public QObject
{
public:
    explicit FramedWatch(QWidget *window)
        : QObject(window)
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }

    // Found by name: the class has no meta-object of its own to be found by.
    static inline const QString Name = QStringLiteral("FramedWatch");

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            setParent(nullptr);
            deleteLater();
            QMetaObject::invokeMethod(
                window, [window] { keepTitleBarOnScreen(window); }, Qt::QueuedConnection);
        }
        return false;
    }
};

// The window's frame moved in just far enough to lie whole on its monitor's free area; one too
// big for it keeps its title bar and close box at the area's left and top edges.
void keepOnScreen(QWidget *window)
{
    if (!window->screen() || window->isMinimized() || window->isMaximized()
        || window->isFullScreen())
        return;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QRect kept = frame;
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    kept = withCornerIn(kept, area);
    if (kept != frame)
        window->setGeometry(kept.marginsRemoved(marginsOf(window)));
}

// When a monitor is added, removed or changes its size, every open window is brought back onto
// its monitor: Qt hands the windows of a monitor that went to another, but leaves them where
// they were, possibly out of sight.
class ScreenWatch : public QObject
{
public:
    ScreenWatch()
        : QObject(qApp)
    {
        connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watch(screen);
            changed();
        });
        connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::changed);
        for (QScreen *screen : QGuiApplication::screens())
            watch(screen);
    }

private:
    void watch(QScreen *screen)
    {
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::changed);
    }

    // Once Qt has settled which window is on which monitor; one pass for a burst of changes.
    void changed()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    const Qt::WindowType type = window->windowType();
                    if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
                        keepOnScreen(window);
                }
            },
            Qt::QueuedConnection);
    }

    bool m_pending = false;
};

} // namespace

void PlaceOnOpening(QWidget *window, const QWindow *over)
{
    static const ScreenWatch *const watch = new ScreenWatch;
    Q_UNUSED(watch);
    centreOnScreen(
        window, over && over->screen() ? over->screen() : QGuiApplication::primaryScreen());
    if (!window->findChild<QObject *>(FramedWatch::Name, Qt::FindDirectChildrenOnly))
        new FramedWatch(window);
}

int MulDiv(int number, int numerator, int denominator)
{
    const qint64 product = qint64(number) * numerator;
    return int((product + (product < 0 ? -denominator : denominator) / 2) / denominator);
}

void ScaleToScreen(QWidget *window, int designedPixelsPerInch)
{
    const int screenPixelsPerInch = window->logicalDpiY();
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
    if (window->testAttribute(Qt::WA_SetFont))
        scaleFont(window);
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isWindow())
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
        if (child->testAttribute(Qt::WA_SetFont) && child->font() != window->font())
            scaleFont(child);
    }
    window->resize(scale(window->width()), scale(window->height()));
}
