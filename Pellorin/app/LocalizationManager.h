// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AppLanguage.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

class QTranslator;
class Settings;

// The interface language: the user's choice (the setting "appLanguage",
// "system" by default) and the locale it stands for. The program installs the
// choice before its first window opens; a change takes effect at the next
// launch, which is why the menus offer a restart.
class LocalizationManager : public QObject
{
    Q_OBJECT
public:
    static LocalizationManager &shared();

    explicit LocalizationManager(Settings &settings, QObject *parent = nullptr);
    ~LocalizationManager() override;

    // The stored text, which may name no language (then it counts as "system").
    QString selectedLanguageString() const;
    AppLanguage selectedLanguage() const;
    // Stores the choice, applies it and posts "languageChanged", even when it
    // is the language already chosen.
    void setSelectedLanguage(AppLanguage language);

    QLocale currentLocale() const { return m_currentLocale; }
    // Sets the locale from the stored choice.
    void applyLanguage();

    // Makes the current locale the program's: default locale, translations of
    // our texts (":/translations/pellorin_<language>.qm") and of Qt's own, and
    // the layout direction. A language without its translation shows the
    // English texts, and says so once.
    void installTranslations(const QString &translationsDirectory = QStringLiteral(":/translations"));

signals:
    void currentLocaleChanged(const QLocale &locale);

private:
    void removeTranslators();

    Settings &m_settings;
    QLocale m_currentLocale;
    QList<QTranslator *> m_translators;
};
