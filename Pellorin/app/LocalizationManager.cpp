// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LocalizationManager.h"

#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString appLanguageKey = QStringLiteral("appLanguage");

// A count written "%n" comes out in Latin digits whatever the language, while
// every other number goes through the locale: Arabic showed "15" beside
// "١٥". Reading every count as "%Ln" keeps one digit system per language.
class LocaleDigitsTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (n >= 0)
            text.replace(QLatin1String("%n"), QLatin1String("%Ln"));
        return text;
    }
};
} // namespace

LocalizationManager &LocalizationManager::shared()
{
    // Lives for the whole run; the application object may already be gone at exit.
    static auto *instance = new LocalizationManager(Settings::shared());
    return *instance;
}

LocalizationManager::LocalizationManager(Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_currentLocale(QLocale::system())
{
    m_settings.registerDefaults({{appLanguageKey, QStringLiteral("system")}});
    applyLanguage();
}

LocalizationManager::~LocalizationManager()
{
    removeTranslators();
}

QString LocalizationManager::selectedLanguageString() const
{
    return m_settings.stringValue(appLanguageKey);
}

AppLanguage LocalizationManager::selectedLanguage() const
{
    return appLanguageFromRawValue(selectedLanguageString()).value_or(AppLanguage::system);
}

void LocalizationManager::setSelectedLanguage(AppLanguage language)
{
    m_settings.setValue(appLanguageKey, rawValue(language));
    applyLanguage();
    NotificationCenter::shared().post(QStringLiteral("languageChanged"));
}

void LocalizationManager::applyLanguage()
{
    const AppLanguage language = selectedLanguage();
    m_currentLocale = language == AppLanguage::system ? QLocale::system() : QLocale(rawValue(language));
    emit currentLocaleChanged(m_currentLocale);
}

void LocalizationManager::removeTranslators()
{
    for (QTranslator *translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}

void LocalizationManager::installTranslations(const QString &translationsDirectory)
{
    removeTranslators();
    QLocale::setDefault(m_currentLocale);
    QGuiApplication::setLayoutDirection(m_currentLocale.textDirection());

    // Our texts are written in English; its catalogue holds only the plural
    // forms of counted texts. A system without a language set (the C locale)
    // shows those English texts, so it takes the English plurals too, not
    // "1 pages".
    {
        const QLocale catalogue
            = m_currentLocale.language() == QLocale::C ? QLocale(QLocale::English) : m_currentLocale;
        auto *ours = new LocaleDigitsTranslator;
        if (ours->load(catalogue, QStringLiteral("pellorin"), QStringLiteral("_"), translationsDirectory)) {
            QCoreApplication::installTranslator(ours);
            m_translators.append(ours);
        } else {
            delete ours;
            if (m_currentLocale.language() != QLocale::English)
                Log::warning(QStringLiteral("LocalizationManager: no translation into ")
                             + QLocale::languageToString(m_currentLocale.language())
                             + QStringLiteral(" yet; the interface stays in English"));
        }
    }
    auto *qt = new QTranslator;
    if (qt->load(m_currentLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        m_translators.append(qt);
    } else {
        delete qt;
    }
}
