// SPDX-License-Identifier: AGPL-3.0-or-later
// The compact quick-capture form drawn by a real X server: open, filled in,
// with its collection sheet over it, and its status cards. The pictures land
// in build/screenshots.
#include "TestHelpers.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionView.h"
#include "Pellorin/ui/quickcapture/compact/QuickCaptureCoreView.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Looks at every third pixel in both directions, so the result is a lower bound: a line one pixel
// wide can fall between the samples. A 420 pixel wide picture gives 140 samples a row, and a null
// image gives 0.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The ASSERT macros need a function returning void and leave only this helper, not the calling
// test, so after a failed write the test goes on with its next picture.
void save(const QImage &picture, const QString &name)
{
    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(picture.save(folder + u'/' + name + QStringLiteral(".png")));
    // A blank or unpainted window has only a few colours. Asking for more than 20 catches that
    // without comparing against a stored picture, which would break with another font or style.
    EXPECT_GT(colourCount(picture), 20) << name.toStdString();
}

// The condition never holds, so the wait always runs to its limit and the event loop has that time
// for layout and painting. The result is dropped on purpose, since running out is the expected
// end.
void settle()
{
    waitUntil([] { return false; }, 400);
}

TEST(CompactQuickCaptureScreenshots, OpenFormWithItsSheetAndTheCards)
{
    // The picture of both windows is taken from the screen itself, which needs real windows on a
    // display server.
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    TempFolder temp;
    const QString root = temp.filePath(QStringLiteral("Library"));
    FileStructureManager layout;
    // The folders have to exist first, because the store file is opened in the Database folder
    // below this root.
    ASSERT_TRUE(layout.initializeLibrary(root));
    auto opened = ModelContainer::open(
        DatabaseManager::makeSchema(), ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
    ASSERT_TRUE(opened);
    // The context belongs to the container held by opened. As opened is declared before the window
    // and the form, it is destroyed after them, and the form's context function stays valid to the
    // end.
    ModelContext &context = (*opened)->mainContext();
    for (const char *path : { "Research/2024", "Research", "Work", "Recipes" })
        context.insert(
            std::make_shared<Collection>(root + QStringLiteral("/Collections/") + QString::fromLatin1(path)));
    // Each row is id, name, colour and number of members.
    const std::tuple<const char *, const char *, const char *, int> smart[]
        = { { "s1", "Reading list", "#FF9500", 4 }, { "s2", "Later", "", 0 }, { "s3", "Design ideas", "#34C759", 12 } };
    for (const auto &[id, name, color, count] : smart) {
        auto collection = std::make_shared<SmartCollection>();
        collection->setId(QString::fromLatin1(id));
        collection->setName(QString::fromLatin1(name));
        collection->setColor(QString::fromLatin1(color));
        QStringList members;
        // The members are just "0" up to count - 1, so "s1" gets "0" to "3". They name no stored
        // items, because only their number matters here.
        for (int i = 0; i < count; ++i)
            members.append(QString::number(i));
        collection->setExplicitItems(members);
        context.insert(collection);
    }
    ASSERT_TRUE(context.save());

    // No engine is passed, as this test starts no capture: the error and success cards further
    // down come from setting the state by hand.
    CapturePipeline pipeline(nullptr, &layout);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Compact Quick Capture"));
    window.setFixedWidth(420);
    auto *layoutBox = new QVBoxLayout(&window);
    layoutBox->setContentsMargins(12, 12, 12, 12);
    // The form is a child of the stack-built window and is deleted with it, before the pipeline it
    // refers to goes out of scope.
    auto *form = new QuickCaptureCoreView([&context] { return &context; }, pipeline, &window);
    layoutBox->addWidget(form);
    window.move(40, 40);
    window.show();
    // The form starts folded, so without this click the fields would be filled but missing from
    // the picture.
    form->header()->click();
    form->urlField()->setText(QStringLiteral("https://example.org/articles/field-notes"));
    form->titleField()->setText(QStringLiteral("Field notes from the coast"));
    form->tagsField()->setText(QStringLiteral("travel, notes"));
    form->viewModel().toggleCollection(root + QStringLiteral("/Collections/Research/2024"));
    form->viewModel().toggleSmartCollection(QStringLiteral("s1"));
    // The width is fixed at 420, so this only fits the height to the unfolded form and its
    // selection box.
    window.adjustSize();
    settle();
    save(window.grab().toImage(), QStringLiteral("compact-quick-capture-open"));

    form->selectButton()->click();
    CollectionSelectionView *sheet = form->collectionSheet();
    ASSERT_NE(sheet, nullptr);
    // Puts the sheet beside the window so that neither covers the other in the joint picture.
    // Without a window frame that is x = 40 + 420 - 1 + 20 = 479.
    sheet->move(window.geometry().right() + 20, 40);
    settle();
    save(sheet->grab().toImage(), QStringLiteral("compact-quick-capture-sheet"));
    // Both windows side by side, as the screen shows them.
    const QRect both = window.frameGeometry().united(sheet->frameGeometry()).adjusted(-10, -10, 10, 10);
    // Window id 0 stands for the whole screen, so this picture holds both windows, where grab()
    // renders a single widget.
    save(QGuiApplication::primaryScreen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()).toImage(),
        QStringLiteral("compact-quick-capture-with-sheet"));
    sheet->searchField()->setText(QStringLiteral("zzz"));
    settle();
    save(sheet->grab().toImage(), QStringLiteral("compact-quick-capture-sheet-empty"));
    sheet->cancelButton()->click();

    QuickCaptureState &state = form->viewModel().captureState();
    state.setCaptureError(CaptureError::wrapping(
        CaptureError::networkError, QStringLiteral("The server at example.org did not answer in time.")));
    settle();
    save(window.grab().toImage(), QStringLiteral("compact-quick-capture-error"));
    // The error is cleared first so that only the finished item decides which card is shown.
    state.setCaptureError(std::nullopt);
    auto item = std::make_shared<Item>(QStringLiteral("0F0E0D0C-0B0A-0908-0706-050403020100"),
        QStringLiteral("https://example.org/articles/field-notes"), std::nullopt,
        QStringLiteral("Field notes from the coast"), QStringList(), QStringLiteral("example.org"),
        QDateTime::currentDateTimeUtc(), QStringList());
    // A success starts the form's two-second reset, so the picture has to be taken after the short
    // settle and before that time is up.
    state.setCompletedItem(item);
    settle();
    save(window.grab().toImage(), QStringLiteral("compact-quick-capture-success"));
}

} // namespace
