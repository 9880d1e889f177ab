// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TApplication.h"

#include "platform/TErrorReport.h"
#include "platform/TFormAccessible.h"

#include <QFileInfo>
#include <QFont>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Error reports take their caption from here.
    setApplicationName(Title());
    TFormAccessible::Install();
    // Designed fonts name the classic dialog face; the nearest metric match keeps designed text
    // fitting its controls. Without any of these, fontconfig's default sans-serif face is used.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
}

QString TApplication::Title()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf('.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    TErrorReport::Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
