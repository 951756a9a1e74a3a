// SPDX-License-Identifier: AGPL-3.0-or-later
// The interface language: the stored choice, the locale it stands for, and
// what installing it does to the program (translations, direction).
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/app/PellorinCommands.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class Language : public ::testing::Test
{
protected:
    Language()
    {
        NotificationCenter::shared().observe(QStringLiteral("languageChanged"), &observer,
                                             [this](const QVariantMap &) { ++announced; });
    }
    ~Language() override
    {
        // The program's direction and locale are process-wide.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }

    TempFolder folder;
    Settings settings{folder.filePath(QStringLiteral("settings.ini"))};
    QObject observer;
    int announced = 0;
};

TEST_F(Language, TheStoredChoiceNamesTheLocale)
{
    LocalizationManager manager(settings);
    EXPECT_EQ(manager.selectedLanguageString(), QStringLiteral("system"));
    EXPECT_EQ(manager.selectedLanguage(), AppLanguage::system);
    EXPECT_EQ(manager.currentLocale(), QLocale::system());

    manager.setSelectedLanguage(AppLanguage::zhHans);
    EXPECT_EQ(settings.stringValue(QStringLiteral("appLanguage")), QStringLiteral("zh-Hans"));
    EXPECT_EQ(manager.currentLocale().language(), QLocale::Chinese);
    EXPECT_EQ(manager.currentLocale().script(), QLocale::SimplifiedChineseScript);
    EXPECT_EQ(announced, 1);
    manager.setSelectedLanguage(AppLanguage::zhHans); // the same again still announces
    EXPECT_EQ(announced, 2);

    manager.setSelectedLanguage(AppLanguage::system);
    EXPECT_EQ(manager.currentLocale(), QLocale::system());

    // A stored text that names no language counts as the system's, and stays as it is.
    settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("klingon"));
    LocalizationManager next(settings);
    EXPECT_EQ(next.selectedLanguage(), AppLanguage::system);
    EXPECT_EQ(next.currentLocale(), QLocale::system());
    EXPECT_EQ(settings.stringValue(QStringLiteral("appLanguage")), QStringLiteral("klingon"));
}

TEST_F(Language, InstallingSwitchesTextsLocaleAndDirection)
{
    const QString translations = QStringLiteral(PELLORIN_TEST_TRANSLATIONS);

    {
        settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
        LocalizationManager german(settings);
        testing::internal::CaptureStdout();
        german.installTranslations(translations);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(PellorinCommands::tr("Help"), QStringLiteral("Hilfe"));
        EXPECT_EQ(QLocale().language(), QLocale::German);
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel")); // Qt's own texts
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    EXPECT_EQ(PellorinCommands::tr("Help"), QStringLiteral("Help"));

    // Arabic has no translation of ours yet: English texts, said once; right to left.
    settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("ar"));
    LocalizationManager arabic(settings);
    testing::internal::CaptureStdout();
    arabic.installTranslations(translations);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "⚠️ LocalizationManager: no translation into Arabic yet; the interface stays in English\n");
    EXPECT_EQ(PellorinCommands::tr("Help"), QStringLiteral("Help"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QLocale().language(), QLocale::Arabic);
}

// The program's own catalogues, as start-up installs them: every language
// finds its file (Chinese by its script, Portuguese by its language alone),
// and English takes its plural forms from its own.
TEST_F(Language, EveryLanguageFindsTheProgramsCatalogue)
{
    const QList<std::pair<const char *, const char *>> languages = {
        {"de", "Hilfe"}, {"es", nullptr}, {"fr", nullptr}, {"ru", nullptr}, {"zh-Hans", nullptr}, {"hi", nullptr},
        {"ar", nullptr}, {"pt", nullptr}, {"ja", nullptr}, {"tr", nullptr}};
    for (const auto &[code, help] : languages) {
        settings.setValue(QStringLiteral("appLanguage"), QString::fromLatin1(code));
        LocalizationManager manager(settings);
        testing::internal::CaptureStdout();
        manager.installTranslations();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << code << ": no catalogue found";
        const QString shown = PellorinCommands::tr("&Help");
        EXPECT_NE(shown, QStringLiteral("&Help")) << code;
        if (help) {
            EXPECT_EQ(QString(shown).remove(QLatin1Char('&')), QString::fromUtf8(help)) << code;
        }
        // A count takes the language's digits, as every other number does,
        // whether its translation writes "%n" or "%Ln".
        const QString fifteen = QLocale().toString(15);
        for (const char *source : {"%n tags", "%Ln pages"}) {
            const char *context = source[1] == 'n' ? "TagEditorView" : "CrawlGraphView";
            const QString counted = QCoreApplication::translate(context, source, nullptr, 15);
            EXPECT_TRUE(counted.contains(fifteen)) << code << " " << qPrintable(counted);
            if (fifteen != QStringLiteral("15")) {
                EXPECT_FALSE(counted.contains(QStringLiteral("15"))) << code << " " << qPrintable(counted);
            }
        }
    }
    EXPECT_EQ(QLocale(QStringLiteral("ar")).toString(15), QStringLiteral("١٥"));
    settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    LocalizationManager english(settings);
    english.installTranslations();
    EXPECT_EQ(QCoreApplication::translate("TagEditorView", "%n tags", nullptr, 1), QStringLiteral("1 tag"));
    EXPECT_EQ(QCoreApplication::translate("TagEditorView", "%n tags", nullptr, 3), QStringLiteral("3 tags"));
    EXPECT_EQ(PellorinCommands::tr("&Help"), QStringLiteral("&Help"));
}

// A system whose locale names no language (C) or English shows the English
// texts with their English plural forms.
TEST_F(Language, ASystemWithoutALanguageTakesTheEnglishPlurals)
{
    const QLocale::Language system = QLocale::system().language();
    if (system != QLocale::C && system != QLocale::English)
        GTEST_SKIP() << "the system's locale names another language";
    LocalizationManager manager(settings);
    manager.installTranslations();
    EXPECT_EQ(QCoreApplication::translate("CrawlProgressView", "%n failed pages", nullptr, 1),
              QStringLiteral("1 failed page"));
    EXPECT_EQ(QCoreApplication::translate("CrawlProgressView", "%n failed pages", nullptr, 2),
              QStringLiteral("2 failed pages"));
}

TEST(AppLanguage, TwelveChoicesSystemFirstEachNamedInItsOwnLanguage)
{
    ASSERT_EQ(allAppLanguages().size(), 12);
    EXPECT_EQ(allAppLanguages().first(), AppLanguage::system);
    EXPECT_EQ(displayName(AppLanguage::system), QStringLiteral("System Default"));
    EXPECT_EQ(displayName(AppLanguage::de), QStringLiteral("Deutsch"));
    EXPECT_EQ(rawValue(AppLanguage::zhHans), QStringLiteral("zh-Hans"));
    EXPECT_EQ(appLanguageFromRawValue(u"pt"), AppLanguage::pt);
    EXPECT_FALSE(appLanguageFromRawValue(u"pt-BR").has_value());
}

} // namespace
