// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TMessageBox.h"

#include "platform/Placement.h"

#include <QApplication>
#include <QWindow>

namespace {

TMessageBox::Handler &messageHandler()
{
    static TMessageBox::Handler handler;
    return handler;
}

// The window on top: the innermost modal one, else the active one, else a visible one.
QWidget *windowOnTop()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip)
            return window;
    }
    return nullptr;
}

// Opens on the monitor of the window it belongs over, centred as the program's own windows are.
class PlacedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box has its final size only now, and Qt has just centred it over its owner.
        QMessageBox::showEvent(event);
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        PlaceOnOpening(this, owner ? owner->windowHandle() : nullptr);
    }
    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            KeepFixedSizeWindowNormal(this);
    }
};

} // namespace

void TMessageBox::Show(
    QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon)
{
    if (messageHandler()) {
        messageHandler()(caption, text);
        return;
    }
    // Qt names the box's button through its platform theme; carried in the program's own
    // translations too, for languages that Qt's translations lack.
    //: The button that closes a message box.
    static const char *const ok = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
    Q_UNUSED(ok);
    PlacedMessageBox box(icon, caption, text, QMessageBox::Ok, parent ? parent : windowOnTop());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

void TMessageBox::SetHandler(Handler handler)
{
    messageHandler() = std::move(handler);
}
