// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TTranslations.h"

#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <optional>

namespace {

struct Installed
{
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    // The locale before a translation set its own, so that lists and numbers read in the
    // language of the sentence around them ("Pik-Ass, Pik-Zwei und Pik-Drei").
    std::optional<QLocale> locale;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

QString ownFile(const QString &code)
{
    return QStringLiteral(":/i18n/kelmora_%1.qm").arg(code);
}

// The code of the built-in translation for one of the desktop's languages, or an empty string.
// The desktop names a language its own way ("pt-PT", "zh-Hant-TW", "no", "iw"), and QLocale's
// guess is not always the file's name: QLocale("pt") is Brazil's Portuguese, while kelmora_pt
// is Portugal's. So the name as given comes first, the language alone before the next entry.
QString ownCode(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    QString exact = uiLanguage;
    exact.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString codes[] = {exact, locale.name(), QLocale::languageToCode(locale.language()),
        // Chinese of Hong Kong or Singapore reads the script of Taiwan or of the mainland.
        QLocale(locale.language(), locale.script(), QLocale::AnyTerritory).name()};
    for (const QString &code : codes) {
        if (QFile::exists(ownFile(code)))
            return code;
    }
    return {};
}

// Qt's convention: each translation says which way its language reads.
bool readsRightToLeft()
{
    //: Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in
    //: right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION")
        == QLatin1String("RTL");
}

} // namespace

QString TTranslations::Install(const QStringList &languages)
{
    Remove();
    for (const QString &name : languages) {
        const QLocale locale(name);
        // English, or C, first: the program's own texts are the ones wanted.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        const QString code = ownCode(name);
        auto own = std::make_unique<QTranslator>();
        if (code.isEmpty() || !own->load(ownFile(code)))
            continue;
        // Qt's own first, so that the program's texts win where both have one ("OK").
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installed().qt = std::move(qt);
        }
        QCoreApplication::installTranslator(own.get());
        installed().own = std::move(own);
        installed().locale = QLocale();
        QLocale::setDefault(QLocale(code));
        QGuiApplication::setLayoutDirection(readsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        return code;
    }
    return {};
}

void TTranslations::Remove()
{
    for (auto *translator : {&installed().own, &installed().qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    if (installed().locale) {
        QLocale::setDefault(*installed().locale);
        installed().locale.reset();
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
