// SPDX-License-Identifier: AGPL-3.0-or-later
// The Capture tab over a settings file of its own.
#include "TestHelpers.h"

#include "Pellorin/ui/settings/capture/CaptureSettingsView.h"
#include "Pellorin/ui/settings/rows/BoundedIntField.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionStepperRow.h"
#include "Pellorin/ui/settings/rows/RemoveImagesSliderRow.h"
#include "Pellorin/ui/settings/rows/ToggleSwitch.h"
#include "platform/core/Settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Checks the capture pane against a settings file of its own. Pane bundles the folder, the
// settings and the view, which are built in that order because each needs the one before it. Tests
// work the toggles, pickers, slider and number fields and look for the stored value, or write a
// setting and look for the change in the view. Since the view exists as soon as Pane does,
// whatever a test stores afterwards reaches it as a change, not as a starting value.
struct Pane {
    TempFolder folder;
    Settings settings{folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<CaptureSettingsView> view = std::make_unique<CaptureSettingsView>(settings);
};

TEST(CaptureSettings, AnEmptySettingsFileShowsTheDefaults)
{
    Pane pane;
    CaptureSettingsView &view = *pane.view;
    // The keys with the state each row must show when nothing is stored. A changed default has to
    // be changed here too.
    const QList<std::pair<QString, bool>> toggles = {
        {QStringLiteral("useFflateCompression"), true},       {QStringLiteral("saveDuplicatesWithoutAsking"), false},
        {QStringLiteral("collapseEmptyAdSlots"), true},       {QStringLiteral("removeHiddenElements"), true},
        {QStringLiteral("quickCaptureUseSavedCookies"), false}, {QStringLiteral("quickURLPreserveScripts"), false},
        {QStringLiteral("quickURLExpandRedditComments"), true}, {QStringLiteral("quickURLRemoveImages"), false},
        {QStringLiteral("quickURLMarkdownOnly"), false},      {QStringLiteral("crawlerAllowExternalDomains"), false},
        {QStringLiteral("crawlerHideCrawlFoldersInSidebar"), false}, {QStringLiteral("crawlerRespectRobotsTxt"), false},
    };
    for (const auto &[key, on] : toggles) {
        // A key without a row ends the test here instead of crashing on the null pointer below.
        ASSERT_NE(view.toggleRow(key), nullptr) << key.toStdString();
        EXPECT_EQ(view.toggleRow(key)->isOn(), on) << key.toStdString();
    }
    const QList<std::pair<QString, int>> steppers = {{QStringLiteral("crawlerPolitenessDelayMs"), 500},
                                                     {QStringLiteral("crawlerMaxParallelDownloads"), 4},
                                                     {QStringLiteral("crawlerDefaultDepth"), 2},
                                                     {QStringLiteral("crawlerDefaultMaxPages"), 100}};
    for (const auto &[key, value] : steppers)
        EXPECT_EQ(view.stepperRow(key)->field()->value(), value) << key.toStdString();
    EXPECT_EQ(view.imageStoragePicker()->currentText(), QStringLiteral("Separate Files"));
    EXPECT_EQ(view.quickPastePicker()->currentText(), QStringLiteral("Show Quick Capture with URL pre-filled"));
    // The default paste mode has no explanation under it; the text appears once immediate saving
    // is chosen.
    EXPECT_TRUE(view.quickPasteRow()->subtitle().isEmpty());
    EXPECT_FALSE(view.removeImagesSliderShown());
    // Showing the pane wrote nothing.
    EXPECT_TRUE(pane.settings.hasStoredValue(QStringLiteral("useSeparateFiles")) == false);
    // The 500 shown above is thus a default and not something the pane stored when it opened.
    EXPECT_FALSE(pane.settings.hasStoredValue(QStringLiteral("crawlerPolitenessDelayMs")));
}

TEST(CaptureSettings, PickersWriteTheirValuesAndTheSubtitlesFollow)
{
    Pane pane;
    CaptureSettingsView &view = *pane.view;
    // Kept to compare with after the round trip, so this text need not be spelled out here.
    const QString separate = view.imageStorageRow()->subtitle();
    view.imageStoragePicker()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for user interaction, so the pick
    // is completed by hand.
    emit view.imageStoragePicker()->activated(1);
    EXPECT_EQ(pane.settings.value(QStringLiteral("useSeparateFiles")), QVariant(false));
    EXPECT_EQ(view.imageStorageRow()->subtitle(), QStringLiteral("Images are embedded as Base64 in a single HTML file"));
    // Written past the picker: both the subtitle and the selected entry have to follow the setting
    // back.
    pane.settings.setValue(QStringLiteral("useSeparateFiles"), true);
    EXPECT_EQ(view.imageStorageRow()->subtitle(), separate);
    EXPECT_EQ(view.imageStoragePicker()->currentIndex(), 0);

    // The picker's current index is not moved first, so the stored mode has to come from the index
    // carried by the signal or from what the view does with it.
    emit view.quickPastePicker()->activated(1);
    EXPECT_EQ(pane.settings.stringValue(QStringLiteral("quickPasteMode")), QStringLiteral("save_immediately"));
    EXPECT_EQ(view.quickPasteRow()->subtitle(), QStringLiteral("URLs will be saved immediately to the Inbox collection"));
    // Only the exact stored text counts.
    pane.settings.setValue(QStringLiteral("quickPasteMode"), QStringLiteral("SAVE_IMMEDIATELY"));
    // The wrong case counts as the default mode, whose subtitle is empty.
    EXPECT_TRUE(view.quickPasteRow()->subtitle().isEmpty());
}

TEST(CaptureSettings, TheImageSizeSliderFollowsRemoveImagesAndKeepsItsSize)
{
    Pane pane;
    // The view was already built with the default size, so 35 has to reach the slider through the
    // settings.
    pane.settings.setValue(QStringLiteral("removeImagesMinSizeKB"), 35);
    CaptureSettingsView &view = *pane.view;
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.isVisible(); }));
    view.toggleRow(QStringLiteral("quickURLRemoveImages"))->toggle()->click();
    EXPECT_TRUE(pane.settings.boolValue(QStringLiteral("quickURLRemoveImages")));
    EXPECT_TRUE(view.removeImagesSliderShown());
    // A size off the slider's grid, written elsewhere, shows as stored.
    EXPECT_EQ(view.removeImagesSlider()->sizeKB(), 35.0);
    // A move is rounded to the slider's grid, so 123 is stored as 120. The 35 above stayed as it
    // was because showing a value does not round it.
    view.removeImagesSlider()->moveTo(123);
    EXPECT_EQ(pane.settings.intValue(QStringLiteral("removeImagesMinSizeKB")), 120);

    view.toggleRow(QStringLiteral("quickURLRemoveImages"))->toggle()->click();
    // Hiding may take a while after the click, so it is waited for, whereas the slider counts as
    // shown at once when switched on.
    ASSERT_TRUE(waitUntil([&] { return !view.removeImagesSliderShown(); }));
    // Hiding the slider must not clear its size; switching it on again below brings back 120.
    EXPECT_EQ(pane.settings.intValue(QStringLiteral("removeImagesMinSizeKB")), 120);
    view.toggleRow(QStringLiteral("quickURLRemoveImages"))->toggle()->click();
    EXPECT_EQ(view.removeImagesSlider()->sizeKB(), 120.0);
}

TEST(CaptureSettings, SteppersStayInTheirRanges)
{
    Pane pane;
    CaptureSettingsView &view = *pane.view;
    // One entry typed into a field and the number that must end up in the settings.
    struct Case {
        QString key;
        QString typed;
        int stored;
    };
    // Values outside a range are pulled to its nearest end, not refused: 9000 becomes 5000 and -5
    // becomes 0 for the delay, 0 becomes 1 and 99 becomes 8 for the downloads. For depth only the
    // upper end is tried, and for pages only the lower.
    const QList<Case> cases = {
        {QStringLiteral("crawlerPolitenessDelayMs"), QStringLiteral("9000"), 5000},
        {QStringLiteral("crawlerPolitenessDelayMs"), QStringLiteral("-5"), 0},
        {QStringLiteral("crawlerMaxParallelDownloads"), QStringLiteral("0"), 1},
        {QStringLiteral("crawlerMaxParallelDownloads"), QStringLiteral("99"), 8},
        {QStringLiteral("crawlerDefaultDepth"), QStringLiteral("6"), 5},
        {QStringLiteral("crawlerDefaultMaxPages"), QStringLiteral("3"), 10},
    };
    for (const Case &c : cases) {
        BoundedIntField *field = view.stepperRow(c.key)->field();
        field->lineEdit()->setText(c.typed);
        // Setting the text from code does not finish an edit as Enter would, so the value is
        // committed explicitly.
        field->commit();
        EXPECT_EQ(pane.settings.intValue(c.key), c.stored) << c.key.toStdString() << " " << c.typed.toStdString();
    }
    // The stepper moves by the row's step.
    BoundedIntField *delay = view.stepperRow(QStringLiteral("crawlerPolitenessDelayMs"))->field();
    // The cases above left the delay at 0. From 500, one press must give 600, a step of 100.
    delay->setValue(500);
    delay->upButton()->click();
    EXPECT_EQ(pane.settings.intValue(QStringLiteral("crawlerPolitenessDelayMs")), 600);
}

} // namespace
