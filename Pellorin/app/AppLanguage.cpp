// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppLanguage.h"

#include <QCoreApplication>

// Converts each interface language to its stored text and its shown name, and reads the stored
// text back. Reading back has no table of its own: it walks the list of all languages and compares
// their raw values. A new language therefore needs a case in both switches and an entry in the
// list; without the entry its stored value would not be recognised.
QString rawValue(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system: return QStringLiteral("system");
    case AppLanguage::en: return QStringLiteral("en");
    case AppLanguage::de: return QStringLiteral("de");
    case AppLanguage::es: return QStringLiteral("es");
    case AppLanguage::fr: return QStringLiteral("fr");
    case AppLanguage::ru: return QStringLiteral("ru");
    case AppLanguage::zhHans: return QStringLiteral("zh-Hans");
    case AppLanguage::hi: return QStringLiteral("hi");
    case AppLanguage::ar: return QStringLiteral("ar");
    case AppLanguage::pt: return QStringLiteral("pt");
    case AppLanguage::ja: return QStringLiteral("ja");
    case AppLanguage::tr: return QStringLiteral("tr");
    }
    // Reached only by a number cast to the enum that matches no language.
    return {};
}

std::optional<AppLanguage> appLanguageFromRawValue(QStringView raw)
{
    for (AppLanguage language : allAppLanguages()) {
        // The comparison is exact: "zh-Hans" is found, "zh-hans" or "de_DE" is not and gives
        // nullopt.
        if (rawValue(language) == raw)
            return language;
    }
    return std::nullopt;
}

const QList<AppLanguage> &allAppLanguages()
{
    static const QList<AppLanguage> all{AppLanguage::system, AppLanguage::en, AppLanguage::de, AppLanguage::es,
                                        AppLanguage::fr,     AppLanguage::ru, AppLanguage::zhHans, AppLanguage::hi,
                                        AppLanguage::ar,     AppLanguage::pt, AppLanguage::ja, AppLanguage::tr};
    return all;
}

QString displayName(AppLanguage language)
{
    switch (language) {
    // Looked up at each call, so it follows the translator installed at that moment; the names
    // below are fixed text.
    case AppLanguage::system: return QCoreApplication::translate("AppLanguage", "System Default");
    case AppLanguage::en: return QStringLiteral("English");
    case AppLanguage::de: return QStringLiteral("Deutsch");
    case AppLanguage::es: return QStringLiteral("Español");
    case AppLanguage::fr: return QStringLiteral("Français");
    case AppLanguage::ru: return QStringLiteral("Русский");
    case AppLanguage::zhHans: return QStringLiteral("简体中文");
    case AppLanguage::hi: return QStringLiteral("हिन्दी");
    case AppLanguage::ar: return QStringLiteral("العربية");
    case AppLanguage::pt: return QStringLiteral("Português");
    case AppLanguage::ja: return QStringLiteral("日本語");
    case AppLanguage::tr: return QStringLiteral("Türkçe");
    }
    return {};
}
