// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TFormAccessible.h"

#include "platform/TForm.h"

static QAccessibleInterface *formFactory(const QString &className, QObject *object)
{
    // Subclasses are asked for under their own class names first; none of them has a factory.
    if (className == QLatin1String("TForm") && object && object->isWidgetType())
        return new TFormAccessible(static_cast<TForm *>(object));
    return nullptr;
}

TFormAccessible::TFormAccessible(TForm *form)
    : QAccessibleWidget(form, QAccessible::Window)
{ }

void TFormAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(formFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessible::Role TFormAccessible::role() const
{
    // The form says what it is by its window type, as it does to the window manager.
    return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
}
