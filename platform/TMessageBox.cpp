// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TMessageBox.h"

#include "platform/Clock.h"
#include "platform/Placement.h"
#include "platform/TFixedSize.h"

#include <QApplication>
#include <QScopeGuard>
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
    PlacedMessageBox(
        QMessageBox::Icon icon, const QString &caption, const QString &text, QWidget *parent)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, parent)
    {
        TFixedSize::Keep(this);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box has its final size only now, and Qt has just centred it over its owner.
        QMessageBox::showEvent(event);
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        PlaceOnOpening(this, owner ? owner->windowHandle() : nullptr);
    }
};

} // namespace

static double &shownDays()
{
    static double days = 0;
    return days;
}

void TMessageBox::Show(
    QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon)
{
    const double start = Now();
    const auto shown = qScopeGuard([start] { shownDays() += Now() - start; });
    if (messageHandler()) {
        messageHandler()(caption, text);
        return;
    }
    // Qt names the box's button through its platform theme; carried in the program's own
    // translations too, for languages that Qt's translations lack.
    //: The button that closes a message box.
    static const char *const ok = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
    Q_UNUSED(ok);
    PlacedMessageBox box(icon, caption, text, parent ? parent : windowOnTop());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

double TMessageBox::TimeShown()
{
    return shownDays();
}

void TMessageBox::SetHandler(Handler handler)
{
    messageHandler() = std::move(handler);
}
