// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro/U_Intro.h"
#include "platform/TApplication.h"
#include "platform/TTranslations.h"
#include "puzzle/U_Kelmora.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <memory>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TTranslations::Install();
    // Small sizes only: the window manager wants a title-bar and task-switcher icon, while menus
    // and docks take the installed theme icons. Reading them as PNG outright spares probing
    // every image plugin at start-up.
    QIcon icon;
    for (int size : {KELMORA_WINDOW_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/icons/kelmora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    application.setWindowIcon(icon);
    // Lets the desktop find the installed entry (and its icon) for the running window.
    QGuiApplication::setDesktopFileName(QStringLiteral(KELMORA_APP_ID));
    // The first window made is the main window; closing it ends the program.
    auto mainForm = std::make_unique<TForm1>();
    Form1 = mainForm.get();
    // The rules dialog opens when the board first becomes active, and is made only then: made
    // before, its text layout and its button's face held up the board's first paint.
    std::unique_ptr<TIntroDlg> introDialog;
    Form1->OnActivate = [&introDialog, showRules = Form1->OnActivate](QObject *sender) {
        if (!introDialog) {
            introDialog = std::make_unique<TIntroDlg>();
            IntroDlg = introDialog.get();
        }
        showRules(sender);
    };
    Form1->show();
    const int result = application.exec();
    IntroDlg = nullptr;
    Form1 = nullptr;
    return result;
}
