// SPDX-License-Identifier: AGPL-3.0-or-later
// Each language as the program shows it: no English left in the windows
// beyond what the language's catalogue keeps on purpose, one accelerator per
// letter in every menu, every label and button wide enough for its text,
// every icon drawn, and Arabic mirrored. A language whose catalogue still
// has entries waiting for a translation is skipped, saying how many.
#include "VisibleTexts.h"
#include "WindowTour.h"

#include "TestHelpers.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"

#include <gtest/gtest.h>

namespace {

const bool windowsInstalled = (WindowTour::installWindows(), true);

struct Language {
    const char *catalogue; // the suffix of its .ts file
    const char *setting;   // its "appLanguage" value
};

class LanguageTexts : public ::testing::TestWithParam<Language>
{
};

TEST_P(LanguageTexts, NoEnglishLeftAndAcceleratorsUnique)
{
    const Language language = GetParam();
    const TranslationCatalogue catalogue =
        readCatalogue(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/translations/pellorin_%1.ts")
                          .arg(QLatin1String(language.catalogue)));
    ASSERT_TRUE(catalogue.read) << language.catalogue;
    if (catalogue.unfinished > 0)
        GTEST_SKIP() << language.catalogue << ": " << catalogue.unfinished << " texts still wait for a translation";

    // One program at a time: the item list's cache is the process's, and two
    // live libraries would keep taking it from each other.
    QList<VisibleText> englishTexts;
    {
        installLanguage(QStringLiteral("en"));
        WindowTour english;
        ASSERT_TRUE(english.run()) << qPrintable(english.failure);
        englishTexts = english.texts;
        EXPECT_TRUE(english.clipped.isEmpty()) << "English: " << qPrintable(listed(english.clipped));
    }

    installLanguage(QString::fromLatin1(language.setting));
    WindowTour translated;
    ASSERT_TRUE(translated.run()) << qPrintable(translated.failure);
    const QList<VisibleText> left = englishLeft(englishTexts, translated.texts, catalogue, translated.exemptions());
    EXPECT_TRUE(left.isEmpty()) << qPrintable(listed(left));
    EXPECT_TRUE(translated.clashes.isEmpty()) << qPrintable(translated.clashes.join(QLatin1Char('\n')));
    EXPECT_TRUE(translated.clipped.isEmpty()) << qPrintable(listed(translated.clipped));
    // Every icon the windows asked for has a drawing of its own.
    EXPECT_TRUE(AppIcons::missing().isEmpty()) << qPrintable(AppIcons::missing().join(QStringLiteral(", ")));

    if (QLatin1String(language.setting) == QLatin1String("ar")) {
        EXPECT_EQ(translated.mainWindow->layoutDirection(), Qt::RightToLeft);
        ContentView *content = translated.mainWindow->contentView();
        EXPECT_GT(content->sidebar()->mapTo(translated.mainWindow, QPoint(0, 0)).x(),
                  content->itemList()->mapTo(translated.mainWindow, QPoint(0, 0)).x());
    }
}

INSTANTIATE_TEST_SUITE_P(, LanguageTexts,
                         ::testing::Values(Language{"de", "de"}, Language{"es", "es"}, Language{"fr", "fr"},
                                           Language{"ru", "ru"}, Language{"zh_CN", "zh-Hans"}, Language{"hi", "hi"},
                                           Language{"ar", "ar"}, Language{"pt", "pt"}, Language{"ja", "ja"},
                                           Language{"tr", "tr"}),
                         [](const ::testing::TestParamInfo<Language> &info) {
                             return std::string(info.param.catalogue);
                         });

} // namespace
