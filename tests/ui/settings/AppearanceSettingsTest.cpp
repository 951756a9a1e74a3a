// SPDX-License-Identifier: AGPL-3.0-or-later
// The appearance tab over a settings file of its own.
#include "TestHelpers.h"

#include "Pellorin/ui/settings/appearance/AppearanceSettingsView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Checks the appearance pane against a settings file in a temporary folder. The tests click
// toggles and mode buttons or write settings directly, then read back the stored values and the
// previews, which the view reports as plain strings. Settings is the shared state: clicks write to
// it, and changes written to it from outside show up in the view. Every test has its own folder
// and settings, so each begins with nothing stored.
class AppearanceTab : public ::testing::Test
{
protected:
    TempFolder folder;
    Settings settings{folder.filePath(QStringLiteral("settings.ini"))};
};

// Uses the default locale, as the expected preview does, so the tests do not depend on the
// machine's date format.
QString sampleDate()
{
    return QLocale().toString(QDate(2024, 1, 15), QLocale::ShortFormat);
}

const QStringList allKeys = {"showFavoriteButton", "showMarkReadButton", "showOptionsButton", "showDeleteButton",
                             "showCrawlerButton", "showFavoriteIconInList", "showReadIndicatorInList", "showTagsInList",
                             "showFileSizesInList", "showFileSizesInHeader", "showFaviconsInList", "showSidebarTags",
                             "showSidebarCollections", "showSidebarArchiv", "showSidebarLibrary"};

TEST_F(AppearanceTab, WithNothingStoredEverythingIsShownWithIconsAndText)
{
    AppearanceSettingsView view(settings);
    EXPECT_TRUE(view.modeButton(ToolbarDisplayMode::iconAndText)->isChecked());
    for (const QString &key : allKeys) {
        // Stops the test at a key without a toggle, since the next line would dereference null.
        ASSERT_NE(view.toggle(key), nullptr) << key.toStdString();
        EXPECT_TRUE(view.toggle(key)->isChecked()) << key.toStdString();
    }
    // Each entry is the icon name, a bar and the label. In the other modes one side is empty but
    // the bar stays, as in "|Read" or "heart|".
    EXPECT_EQ(view.toolbarPreview(), (QStringList{"heart|Favorite", "circle.fill|Read", "ellipsis.circle|Options"}));
    EXPECT_EQ(view.listPreviewElements(), (QStringList{"favicon", "favorite", "read"}));
    EXPECT_EQ(view.listPreviewDateLine(), sampleDate() + QStringLiteral(" • 2.4 MB"));
    EXPECT_FALSE(view.sidebarWarningShown());
    // Showing the pane writes nothing: the defaults live in the keys.
    EXPECT_TRUE(settings.value(QStringLiteral("toolbarDisplayMode")).isNull());
    EXPECT_FALSE(settings.hasStoredValue(QStringLiteral("showSidebarTags")));
}

TEST_F(AppearanceTab, TheToolbarModeIsStoredByItsRawValueAndReadBackStrictly)
{
    AppearanceSettingsView view(settings);
    view.modeButton(ToolbarDisplayMode::textOnly)->click();
    EXPECT_EQ(settings.stringValue(QStringLiteral("toolbarDisplayMode")), QStringLiteral("textOnly"));
    EXPECT_EQ(view.toolbarPreview(), (QStringList{"|Favorite", "|Read", "|Options"}));
    view.modeButton(ToolbarDisplayMode::iconOnly)->click();
    EXPECT_EQ(view.toolbarPreview(), (QStringList{"heart|", "circle.fill|", "ellipsis.circle|"}));

    // A wrong case, an unknown word, an empty text and a number all fall back to icon and text.
    // The mode was iconOnly just before, so the first round shows that the buttons really move.
    for (const char *stored : {"IconOnly", "icons", "", "42"}) {
        settings.setValue(QStringLiteral("toolbarDisplayMode"), QString::fromLatin1(stored));
        EXPECT_TRUE(view.modeButton(ToolbarDisplayMode::iconAndText)->isChecked()) << stored;
        // The static reader is asked as well, because code without a pane has to reach the same
        // fallback.
        EXPECT_EQ(AppearanceSettings::toolbarDisplayMode(settings), ToolbarDisplayMode::iconAndText) << stored;
    }
}

TEST_F(AppearanceTab, TheSidebarWarningShowsOnlyWhileEverySectionIsHidden)
{
    AppearanceSettingsView view(settings);
    const QStringList sections = {"showSidebarLibrary", "showSidebarArchiv", "showSidebarCollections", "showSidebarTags"};
    for (const QString &key : sections) {
        // Asked before each click, so it covers zero, one, two and three hidden sections. The
        // warning may appear only after the fourth click.
        EXPECT_FALSE(view.sidebarWarningShown()) << key.toStdString();
        view.toggle(key)->click();
    }
    EXPECT_TRUE(view.sidebarWarningShown());
    // The toggles stay usable while the warning shows; otherwise a user could not bring a section
    // back.
    for (const QString &key : sections)
        EXPECT_TRUE(view.toggle(key)->isEnabled());
    view.toggle(QStringLiteral("showSidebarArchiv"))->click();
    EXPECT_FALSE(view.sidebarWarningShown());
    EXPECT_TRUE(settings.boolValue(QStringLiteral("showSidebarArchiv")));
    EXPECT_FALSE(settings.boolValue(QStringLiteral("showSidebarTags")));
}

TEST_F(AppearanceTab, TheListPreviewFollowsItsOwnSettingsOnly)
{
    AppearanceSettingsView view(settings);
    view.toggle(QStringLiteral("showFileSizesInList"))->click();
    // Without the size the separator goes too, leaving the bare date.
    EXPECT_EQ(view.listPreviewDateLine(), sampleDate());
    // Neither tags in the list nor sizes in the header belong to this preview, so both results
    // below stay as they were.
    view.toggle(QStringLiteral("showTagsInList"))->click();
    view.toggle(QStringLiteral("showFileSizesInHeader"))->click();
    EXPECT_EQ(view.listPreviewElements(), (QStringList{"favicon", "favorite", "read"}));
    EXPECT_EQ(view.listPreviewDateLine(), sampleDate());
    view.toggle(QStringLiteral("showFavoriteIconInList"))->click();
    view.toggle(QStringLiteral("showReadIndicatorInList"))->click();
    EXPECT_EQ(view.listPreviewElements(), QStringList{"favicon"});

    // A change made elsewhere (another window, the menu) reaches the pane.
    settings.setValue(QStringLiteral("showFaviconsInList"), false);
    // No click happened here: the view has to follow the settings change by itself.
    EXPECT_FALSE(view.toggle(QStringLiteral("showFaviconsInList"))->isChecked());
    EXPECT_TRUE(view.listPreviewElements().isEmpty());
}

TEST_F(AppearanceTab, TheSampleRowIsWrittenInTheInterfaceLanguage)
{
    // A default-constructed QLocale copies the current default, which is kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppearanceSettingsView view(settings);
    const QString line = view.listPreviewDateLine();
    // The default locale is shared by the whole process, so it is restored before the check and
    // later tests do not run in German.
    QLocale::setDefault(before);
    // German puts the day first and writes the decimal point as a comma, so 2.4 MB becomes 2,4 MB.
    EXPECT_EQ(line, QStringLiteral("15.01.24 • 2,4 MB"));
}

} // namespace
