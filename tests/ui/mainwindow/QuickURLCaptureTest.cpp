// SPDX-License-Identifier: AGPL-3.0-or-later
// The quick URL capture: the order built from the settings, and the road from
// a "quickurl" request to an item in the Inbox of the opened library, through
// the program's capture engine (real headless Chromium) and a fixture page.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/ProgramCapture.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"

#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), true);

const QStringList quickSettings{
    QStringLiteral("quickCaptureUseSavedCookies"), QStringLiteral("quickURLPreserveScripts"),
    QStringLiteral("quickURLRemoveImages"),        QStringLiteral("quickURLMarkdownOnly"),
    QStringLiteral("quickURLExpandRedditComments"), QStringLiteral("dynamicContentWaitTime"),
};

void clearQuickSettings()
{
    for (const QString &key : quickSettings)
        Settings::shared().remove(key);
}

// What a quick capture asks for whatever the settings say; the settings' own
// options at their defaults.
CaptureRequest defaultRequest(const QUrl &url, bool allowDuplicate)
{
    CaptureRequest request;
    request.url = url;
    request.options.captureFullHTML = true;
    request.options.captureScreenshot = true;
    request.options.timeout = 20;
    request.options.singleFileCapture = true;
    request.options.minifyHTML = true;
    request.options.dynamicContentWaitTime = 8;
    request.options.expandRedditComments = true;
    request.collections = {QStringLiteral("Inbox")};
    request.allowDuplicate = allowDuplicate;
    request.physicalFolderOverride = QStringLiteral("Inbox");
    return request;
}

TEST(QuickURLRequest, OptionsComeFromTheSettingsAndTheRestIsFixed)
{
    // Used as given: spaces, tracking parameters and the fragment stay.
    const QUrl url(QStringLiteral("https://example.com/a%20b/?utm_source=feed&id=7#part"));
    struct Case {
        const char *name;
        QVariantMap stored;
        std::function<void(CaptureOptions &)> expected;
    };
    const std::vector<Case> cases{
        {"nothing stored", {}, [](CaptureOptions &) {}},
        {"every switch turned",
         {{QStringLiteral("quickCaptureUseSavedCookies"), true},
          {QStringLiteral("quickURLPreserveScripts"), true},
          {QStringLiteral("quickURLRemoveImages"), true},
          {QStringLiteral("quickURLMarkdownOnly"), true},
          {QStringLiteral("quickURLExpandRedditComments"), false}},
         [](CaptureOptions &o) {
             o.useBrowserCookies = true;
             o.preserveScripts = true;
             o.removeImages = true;
             o.markdownOnly = true;
             o.expandRedditComments = false;
         }},
        {"cookies only",
         {{QStringLiteral("quickCaptureUseSavedCookies"), true}},
         [](CaptureOptions &o) { o.useBrowserCookies = true; }},
        {"no Reddit expansion",
         {{QStringLiteral("quickURLExpandRedditComments"), false}},
         [](CaptureOptions &o) { o.expandRedditComments = false; }},
    };
    for (const Case &c : cases) {
        clearQuickSettings();
        for (auto it = c.stored.cbegin(); it != c.stored.cend(); ++it)
            Settings::shared().setValue(it.key(), it.value());
        for (const bool allowDuplicate : {false, true}) {
            CaptureRequest expected = defaultRequest(url, allowDuplicate);
            c.expected(expected.options);
            const CaptureRequest built = ContentView::quickCaptureRequest(url, allowDuplicate);
            EXPECT_EQ(built, expected) << c.name << ", allowDuplicate " << allowDuplicate << ": "
                                       << QJsonDocument(built.toJson()).toJson().toStdString();
        }
    }
    EXPECT_EQ(ContentView::quickCaptureRequest(url, false).url.toString(QUrl::FullyEncoded), url.toString(QUrl::FullyEncoded));
    clearQuickSettings();
}

TEST(QuickURLRequest, WaitTimeIsClampedToThreeToOneHundredTwentySecondsWithZeroMeaningEight)
{
    const std::vector<std::pair<QVariant, qint64>> cases{
        {QVariant(), 8}, {0, 8},   {2, 3},     {3, 3},     {-5, 3},    {4, 4},
        {30, 30},        {120, 120}, {121, 120}, {500, 120}, {QStringLiteral("12"), 12},
    };
    for (const auto &[stored, seconds] : cases) {
        if (stored.isValid())
            Settings::shared().setValue(QStringLiteral("dynamicContentWaitTime"), stored);
        else
            Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
        const CaptureRequest built = ContentView::quickCaptureRequest(QUrl(QStringLiteral("https://example.com/")), false);
        EXPECT_EQ(built.options.dynamicContentWaitTime, seconds) << stored.toString().toStdString();
    }
    // A change applies to the next capture.
    Settings::shared().setValue(QStringLiteral("dynamicContentWaitTime"), 45);
    EXPECT_EQ(ContentView::quickCaptureRequest(QUrl(QStringLiteral("https://example.com/")), false)
                  .options.dynamicContentWaitTime,
              45);
    Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
}

// The program as main() composes it, on a library in a temporary folder that
// is not the default one, so the start-up sequence replaces the store it
// began with.
class QuickURLCapture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer();
        FixtureServer::Response page;
        page.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Tide table</title></head>"
                    "<body><h1>Tide table</h1><p>The wharfstone tides of the week.</p></body></html>";
        server->respond("/tides.html", page);
        warmUpBrowser();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        clearQuickSettings();
        Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
        ASSERT_TRUE(QDir().mkpath(library));
        // The program starts on the default library's store and finds the chosen one during start-up.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        LibraryManager::shared().restoreLibraryAccess();
        Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), library);
        // The start-up sequence is still loading when the first request arrives.
        rec.loader->delay = 400ms;
        app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
        window = static_cast<MainWindow *>(app->openMainWindow());
    }
    void TearDown() override
    {
        app.reset();
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    }

    // The pipeline's row of the capture of `url`, once it has ended.
    static std::optional<CaptureQueueEntry> endedRow(const QUrl &url)
    {
        for (const CaptureQueueEntry &entry : CapturePipeline::shared().queueEntries()) {
            if (entry.request.url == url && !entry.state.isPending())
                return entry;
        }
        return std::nullopt;
    }

    static inline FixtureServer *server = nullptr;
    TempFolder temp;
    QString library = temp.filePath(QStringLiteral("Field Library"));
    ProgramCapture capture;
    Recording rec;
    std::unique_ptr<PellorinApp> app;
    MainWindow *window = nullptr;
};

TEST_F(QuickURLCapture, QuickURLRequestEndsAsAnItemInTheInboxOfTheOpenedLibrary)
{
    const QUrl page = server->url(QStringLiteral("/tides.html"));
    ASSERT_FALSE(app->appState().appStateCore().lifecycleManager().isInitialized());
    ASSERT_TRUE(app->handleOpenURL(
        QStringLiteral("pellorin://capture?mode=quickurl&url=") + QString::fromUtf8(QUrl::toPercentEncoding(page.toString())),
        app->appState()));

    ASSERT_TRUE(waitUntil([&] { return endedRow(page).has_value(); }, 120000)) << "the capture never ended";
    const CaptureQueueEntry row = *endedRow(page);
    ASSERT_EQ(row.state.kind, CaptureQueueEntryState::finished) << row.state.message.toStdString();
    CaptureRequest expected = ContentView::quickCaptureRequest(page, false);
    ASSERT_TRUE(row.request.itemUUID.has_value()); // given by the queue
    expected.itemUUID = row.request.itemUUID;
    EXPECT_EQ(row.request, expected);
    const auto recent = std::find_if(CapturePipeline::shared().recentCaptures().cbegin(),
                                     CapturePipeline::shared().recentCaptures().cend(),
                                     [&](const CompletedCapture &done) { return done.id == row.id; });
    ASSERT_NE(recent, CapturePipeline::shared().recentCaptures().cend());
    const std::shared_ptr<Item> item = recent->item;
    EXPECT_EQ(item->title(), QStringLiteral("Tide table"));
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Inbox"));

    // In the library the program opened: its Inbox folder and its store.
    const auto folder = FileStructureManager::shared().itemDirectory(*item);
    ASSERT_TRUE(folder);
    EXPECT_EQ(QFileInfo(*folder).dir().absolutePath(), QDir(library).absoluteFilePath(QStringLiteral("Archiv/Inbox")));
    const QString snapshot = QString::fromUtf8(readTestFile(*folder + QStringLiteral("/snapshot.html")));
    EXPECT_TRUE(snapshot.contains(QStringLiteral("wharfstone"))) << snapshot.left(300).toStdString();
    EXPECT_TRUE(QFileInfo::exists(*folder + QStringLiteral("/meta.json")));
    const StoreContainerPtr container = app->appState().appStateCore().lifecycleManager().modelContainer();
    EXPECT_EQ(storeFilePath(*container), library + QStringLiteral("/Database/Model.sqlite"));
    EXPECT_EQ(*container->mainContext().fetchCount(FetchDescriptor<Item>{Item::Key::uuid == item->uuid()}), 1);
}

TEST_F(QuickURLCapture, RefusedOrdersAreLoggedAndDropped)
{
    ASSERT_TRUE(waitUntil([&] { return app->appState().appStateCore().lifecycleManager().isInitialized(); }, 10000));
    ContentView &view = *window->contentView();
    CapturePipeline &pipeline = CapturePipeline::shared();
    const qsizetype rowsBefore = pipeline.queueEntries().size();

    testing::internal::CaptureStdout();
    // Five orders fill the queue before any of them starts; the sixth is refused.
    for (int i = 0; i < CapturePipeline::maxPendingEntries + 1; ++i)
        view.quickCaptureURL(server->url(QStringLiteral("/tides.html?copy=%1").arg(i)), true);
    view.quickCaptureURL(QUrl(QStringLiteral("file:///etc/hostname")), false);
    const std::string out = testing::internal::GetCapturedStdout();

    const QList<CaptureQueueEntry> rows = pipeline.queueEntries().mid(rowsBefore);
    ASSERT_EQ(rows.size(), CapturePipeline::maxPendingEntries);
    for (const CaptureQueueEntry &entry : rows)
        pipeline.cancel(entry.id);
    const std::string origin = server->origin().toStdString();
    EXPECT_NE(out.find("⚠️ ContentView.quickCaptureURL: capture of " + origin
                       + "/tides.html not queued: Queue is full - please wait until a capture finishes."),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("⚠️ ContentView.quickCaptureURL: capture of file:///etc/hostname not queued: "), std::string::npos)
        << out;
}

} // namespace
