// SPDX-License-Identifier: AGPL-3.0-or-later
// The option rows every settings pane is built from, offscreen.
#include "TestHelpers.h"

#include "Pellorin/ui/settings/rows/BoundedIntField.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionValueRow.h"
#include "Pellorin/ui/settings/rows/OpenLoginBrowserRow.h"
#include "Pellorin/ui/settings/rows/RemoveImagesSliderRow.h"
#include "Pellorin/ui/settings/rows/ToggleSwitch.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Tests the rows that settings panes are made of: number field, slider row, switch, control,
// button and value rows, and the icon tile. The rules for reading, snapping and wording are static
// functions, checked over tables of input and result. After that, live widgets get synthetic keys,
// clicks and focus events to show that the same rules hold behind the user interface. For a row
// bound to a setting, the file is opened a second time to see what was really stored.
struct CommitCase {
    const char *typed;
    qint64 expected;
};

TEST(BoundedIntField, CommitClampsNumbersAndRevertsEverythingElse)
{
    // Range 1...10, value 5.
    const CommitCase cases[] = {
        {"0", 1},       {"11", 10},     {" 7 ", 7},    {"\t7\t", 7}, {"+7", 7},  {"007", 7},
        {"-3", 1},      {"abc", 5},     {"", 5},       {"  ", 5},    {"7.5", 5}, {"7\n", 5},
        {"1 000", 5},   {"0x7", 5},     {"+-7", 5},    {"٧", 5},
        {"1234567890123456789012", 5}, // beyond 64 bits
        {"9223372036854775807", 10},   // the largest 64-bit number still reads, then clamps
        {"-9223372036854775809", 5},
    };
    // The arguments are the text, the current value and the two bounds. A number out of range goes
    // to the nearer bound, so "0" gives 1 and "11" gives 10, while text that does not read as a
    // number gives back the 5. Blanks and tabs around a number are ignored, but a line break or a
    // blank inside it is not. The last entry lies one below the smallest 64-bit number: it cannot
    // be read, so it reverts to 5 instead of going to 1.
    for (const CommitCase &c : cases)
        EXPECT_EQ(BoundedIntField::committedValue(QString::fromUtf8(c.typed), 5, 1, 10), c.expected) << c.typed;
}

// In Arabic the field writes the language's digits, as every other count of
// the program does, and reads those and ASCII ones alike.
TEST(BoundedIntField, AnArabicFieldShowsArabicDigitsAndReadsBothKinds)
{
    const QLocale arabic(QStringLiteral("ar"));
    // Checks that the locale data of this machine gives Arabic digits at all; without them the
    // cases below would fail for a reason outside the field.
    ASSERT_EQ(arabic.zeroDigit(), QString(QChar(0x0660)));
    // A number may use either kind of digit but not both, so "٣5" reverts, and so does one with a
    // decimal or group separator. The minus with an invisible Arabic mark before it still reads as
    // a sign: -3 goes to the lower bound, 1.
    const CommitCase cases[] = {
        {"٧", 7},  {"12", 10}, {"٠٠٣", 3},  {" ٨ ", 8},  {"+٩", 9},  {"؜-٣", 1},
        {"-3", 1}, {"٧.٥", 5}, {"٣5", 5},   {"٫", 5},    {"١٬٠", 5}, {"۷", 5}, // Persian digits are another system
    };
    for (const CommitCase &c : cases)
        EXPECT_EQ(BoundedIntField::committedValue(QString::fromUtf8(c.typed), 5, 1, 10, arabic), c.expected) << c.typed;
    EXPECT_EQ(BoundedIntField::shownValue(2000, arabic), QString::fromUtf8("٢٠٠٠"));
    // Shown without a group separator, 2000 and not 2,000, which fits the rule that a typed
    // separator is not read.
    EXPECT_EQ(BoundedIntField::shownValue(2000, QLocale(QStringLiteral("en"))), QStringLiteral("2000"));

    // The default locale belongs to the whole process, so it is kept here and put back at the end,
    // or later tests would get Arabic digits. The inner block destroys the field before that
    // happens.
    const QLocale before;
    QLocale::setDefault(arabic);
    {
        // The arguments are value, lower bound, upper bound and step, so one press of the up
        // button takes 2500 to 2600.
        BoundedIntField field(2000, 0, 60000, 100);
        EXPECT_EQ(field.lineEdit()->text(), QString::fromUtf8("٢٠٠٠"));
        // Typed in ASCII digits; the commit reads them and writes the text again in Arabic ones.
        field.lineEdit()->setText(QStringLiteral("2500"));
        field.commit();
        EXPECT_EQ(field.value(), 2500);
        EXPECT_EQ(field.lineEdit()->text(), QString::fromUtf8("٢٥٠٠"));
        field.upButton()->click();
        EXPECT_EQ(field.lineEdit()->text(), QString::fromUtf8("٢٦٠٠"));
    }
    QLocale::setDefault(before);
}

TEST(BoundedIntField, ReturnAndFocusLossCommitAndTheFieldShowsTheValue)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new BoundedIntField(5, 1, 10, 1, &window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    // Outside the range of 1 to 10, so a value left from the start cannot pass for a reported one.
    int reported = -1;
    QObject::connect(field, &BoundedIntField::valueChanged, [&](int v) { reported = v; });

    // The entries build on each other, as one field takes them all in turn: "abc" reverts to 7
    // because "007" was committed just before it.
    const struct {
        const char *typed;
        int value;
        const char *shown;
    } typed[] = {{"0", 1, "1"}, {"007", 7, "7"}, {"abc", 7, "7"}, {"11", 10, "10"}};
    for (const auto &c : typed) {
        field->lineEdit()->setFocus();
        field->lineEdit()->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(field->value(), c.value) << c.typed;
        EXPECT_EQ(field->lineEdit()->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // The last entry, "11", was reported after clamping and not as typed.
    EXPECT_EQ(reported, 10);

    // Typing alone changes nothing; leaving the field commits.
    field->lineEdit()->setFocus();
    QApplication::setActiveWindow(&window);
    field->lineEdit()->setText(QStringLiteral("8"));
    EXPECT_EQ(field->value(), 10);
    // Sent straight to the editor, so the commit does not depend on the platform really moving the
    // focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field->lineEdit(), &focusOut);
    EXPECT_EQ(field->value(), 8);

    // The stepper stays inside the range and the text follows it.
    field->setValue(10);
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("10"));
    // Already at the upper bound: the step is 1, and 11 would be out of range.
    field->upButton()->click();
    EXPECT_EQ(field->value(), 10);
    field->downButton()->click();
    EXPECT_EQ(field->value(), 9);
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("9"));
}

TEST(RemoveImagesSliderRow, SnapsToTensAndSaysWhichImagesGo)
{
    // Rounds to the nearest ten, with halves going up: 14 gives 10, 15 gives 20 and 1025 gives
    // 1030. The upper end, 5120, is itself a multiple of ten and stays reachable.
    const struct {
        double position;
        double stored;
    } snaps[] = {{14, 10}, {15, 20}, {1025, 1030}, {0, 0}, {4, 0}, {5, 10}, {5120, 5120}, {5115, 5120}};
    for (const auto &c : snaps)
        EXPECT_EQ(RemoveImagesSliderRow::snapped(c.position), c.stored) << c.position;

    // Less than one KB reads as no limit at all. From 1024 on the size is divided by 1024 and
    // shown with one decimal: 1030 / 1024 is about 1.006 and reads 1.0, 1540 / 1024 is about 1.504
    // and reads 1.5. So 1023 is still told in KB.
    const struct {
        double sizeKB;
        const char *summary;
    } summaries[] = {
        {0, "All images are removed"},
        {0.7, "All images are removed"},
        {10, "Only images larger than 10 KB are removed"},
        {1020, "Only images larger than 1020 KB are removed"},
        {1023, "Only images larger than 1023 KB are removed"},
        {1024, "Only images larger than 1.0 MB are removed"},
        {1030, "Only images larger than 1.0 MB are removed"},
        {1540, "Only images larger than 1.5 MB are removed"},
        {5120, "Only images larger than 5.0 MB are removed"},
    };
    for (const auto &c : summaries)
        EXPECT_EQ(RemoveImagesSliderRow::summary(c.sizeKB), QString::fromLatin1(c.summary)) << c.sizeKB;

    RemoveImagesSliderRow row(0);
    double stored = -1;
    QObject::connect(&row, &RemoveImagesSliderRow::sizeKBChanged, [&](double kb) { stored = kb; });
    // The slider itself takes any whole number; the row snaps it before reporting, and its text
    // follows the snapped value.
    row.slider()->setValue(1025);
    EXPECT_EQ(stored, 1030);
    EXPECT_EQ(row.summaryText(), QStringLiteral("Only images larger than 1.0 MB are removed"));
}

TEST(OptionRows, AClickOnBlankSpaceFlipsASwitchRowButNotAControlRow)
{
    TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    // A real file in a temporary folder, so that the test can read it again through a second
    // Settings object.
    Settings settings(file);
    QWidget window;
    window.resize(500, 200);
    auto *layout = new QVBoxLayout(&window);
    auto *switchRow = new CaptureOptionRow({QStringLiteral("trash"), Qt::red, QStringLiteral("Remove images"),
                                            QStringLiteral("Drops the images of the page"), QStringLiteral("help")},
                                           &window);
    switchRow->bindSetting(settings, QStringLiteral("removeImages"), false);
    auto *button = new QPushButton(QStringLiteral("Pick"));
    int picks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++picks; });
    auto *controlRow = new CaptureOptionControlRow({QStringLiteral("globe"), Qt::blue, QStringLiteral("Mode"), {}, {}},
                                                   button, &window);
    layout->addWidget(switchRow);
    layout->addWidget(controlRow);
    window.show();
    // The points clicked below are worked out from the widgets' geometry, which is settled only
    // once the window has been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Between the text and the switch.
    const QPoint blank(switchRow->toggle()->geometry().left() - 20, switchRow->height() / 2);
    QTest::mouseClick(switchRow, Qt::LeftButton, {}, blank);
    EXPECT_TRUE(switchRow->isOn());
    settings.sync();
    // A new object reads the file, which shows that the switch was stored and not only changed in
    // memory. This needs the sync() before it.
    EXPECT_TRUE(Settings(file).boolValue(QStringLiteral("removeImages")));

    // The switch itself toggles once.
    QTest::mouseClick(switchRow->toggle(), Qt::LeftButton);
    settings.sync();
    // The setting was true before the click. Had both the switch and the row around it acted on
    // the click, it would have flipped twice and still be true.
    EXPECT_FALSE(Settings(file).boolValue(QStringLiteral("removeImages")));

    // A change made elsewhere reaches the row.
    settings.setValue(QStringLiteral("removeImages"), true);
    EXPECT_TRUE(switchRow->isOn());

    // The same spot as in the switch row, 20 pixels left of the control. Here the click must not
    // be passed on to the button.
    QTest::mouseClick(controlRow, Qt::LeftButton, {}, QPoint(button->geometry().left() - 20, controlRow->height() / 2));
    EXPECT_EQ(picks, 0);
}

TEST(OptionRows, ButtonValueAndLoginRowsBehaveAsTheirOwnersExpect)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *buttonRow = new CaptureOptionButtonRow({QStringLiteral("folder"), Qt::gray, QStringLiteral("Open"), {}, {}}, &window);
    int activations = 0;
    QObject::connect(buttonRow, &CaptureOptionButtonRow::activated, [&] { ++activations; });
    auto *valueRow = new CaptureOptionValueRow(QStringLiteral("externaldrive"), Qt::blue, QStringLiteral("Size"),
                                               QStringLiteral("1,234 KB"), &window);
    auto *login = new OpenLoginBrowserRow(&window);
    layout->addWidget(buttonRow);
    layout->addWidget(valueRow);
    layout->addWidget(login);
    window.show();

    QTest::mouseClick(buttonRow, Qt::LeftButton, {}, QPoint(buttonRow->width() / 2, buttonRow->height() / 2));
    EXPECT_EQ(activations, 1);
    buttonRow->setEnabled(false);
    // The same click as before on a disabled row; the count must stay at one.
    QTest::mouseClick(buttonRow, Qt::LeftButton, {}, QPoint(buttonRow->width() / 2, buttonRow->height() / 2));
    EXPECT_EQ(activations, 1);

    // The row shows the text as given, with its comma: writing numbers is left to the caller.
    EXPECT_EQ(valueRow->value(), QStringLiteral("1,234 KB"));

    int opened = 0;
    QObject::connect(login, &OpenLoginBrowserRow::activated, [&] { ++opened; });
    // On this row setDisabled() turns off the button and not the row, as the last check shows. The
    // button then carries a tool tip, which the test requires to have text.
    login->setDisabled(true);
    QTest::mouseClick(login->button(), Qt::LeftButton);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(login->button()->toolTip().isEmpty());
    EXPECT_TRUE(login->isEnabled());
}

TEST(OptionRows, ALongSubtitleWrapsAndMakesTheRowTaller)
{
    QWidget window;
    // A fixed width leaves the long text no way out but to wrap.
    window.setFixedWidth(400);
    auto *layout = new QVBoxLayout(&window);
    auto *shortRow = new CaptureOptionRow({QStringLiteral("globe"), Qt::blue, QStringLiteral("Title"),
                                           QStringLiteral("One line."), {}}, &window);
    QString sentences;
    // Eight sentences come to about 400 characters, far more than fit on one line of a 400 pixel
    // window.
    for (int i = 0; i < 8; ++i)
        sentences += QStringLiteral("This sentence explains the option a little further. ");
    auto *longRow = new CaptureOptionRow({QStringLiteral("globe"), Qt::blue, QStringLiteral("Title"), sentences, {}}, &window);
    layout->addWidget(shortRow);
    layout->addWidget(longRow);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The margin of 30 pixels asks for real extra lines and not just a small difference in
    // spacing.
    EXPECT_GT(longRow->height(), shortRow->height() + 30);
    // The text is kept whole, neither cut nor shortened to fit.
    EXPECT_EQ(longRow->subtitle(), sentences);
}

TEST(OptionRows, TheSymbolsOfTheCaptureFormSettingsAndWelcomeStepsDrawAGlyph)
{
    // Where no icon answers, a tile shows a bare square: each of these is
    // named by the quick-capture form, a settings tab or a welcome step.
    const char *symbols[] = {
        "key.fill",        "curlybraces",       "photo.fill",          "doc.plaintext.fill",
        "doc.on.doc.fill", "timer",             "ellipsis.circle",     "list.bullet.rectangle.fill",
        "wifi.slash",      "icloud.fill",       "checkmark.shield.fill", "square.and.arrow.up.on.square.fill",
        "photo.on.rectangle.angled", "square.stack.3d.down.right.fill", "folder.fill.badge.minus",
        "magnifyingglass", "trash",
    };
    for (const char *symbol : symbols) {
        // Drawn without the coloured square of the tile, so that the transparent pixels around the
        // shape can be counted.
        const QImage glyph =
            CaptureOptionIconTile::tintedSymbol(QString::fromLatin1(symbol), Qt::white, 16, 1.0).toImage();
        ASSERT_FALSE(glyph.isNull()) << symbol;
        // A pixel with an alpha below 32 of 255 counts as clear, so a faint smoothed edge is not
        // taken for part of the shape.
        int clear = 0;
        int drawn = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                (qAlpha(glyph.pixel(x, y)) < 32 ? clear : drawn) += 1;
        // A shape, not a filled square: some of the tile shows through.
        EXPECT_GT(drawn, 0) << symbol;
        // More than a tenth must be clear. For an image of 16 by 16, 256 pixels, the limit is 25,
        // so 26 clear pixels pass.
        EXPECT_GT(clear, glyph.width() * glyph.height() / 10) << symbol;
    }
}

} // namespace
