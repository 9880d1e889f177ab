// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The program in the player's language: its own translations, built into the program, and
// Qt's for Qt's standard texts, from the system's Qt translations where installed. The first
// of the desktop's languages that the program has wins; English is the program's own.
class TTranslations
{
public:
    // Installs the translation for the first of languages (as QLocale::uiLanguages names them)
    // that the program has, and sets the layout direction the translation asks for. Returns
    // the code of the translation installed ("de", "pt_BR"), or an empty string for English.
    // Replaces an earlier install.
    static QString Install(const QStringList &languages = QLocale().uiLanguages());
    // Back to the program's own English, left to right.
    static void Remove();
};
