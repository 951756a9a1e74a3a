// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The program's state on a fresh library (its own HOME), and a capture queue
// of its own whose engine answers from a script and can hold its captures.
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QUuid>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <chrono>

class ScriptedEngine : public CaptureEngine
{
public:
    bool hold = false;
    bool inside = false;
    QList<QUrl> calls;
    std::function<Expected<CaptureResult, CaptureEngineError>(const QUrl &)> respond = [](const QUrl &url) {
        CaptureResult result(url);
        FullHTMLCapture page;
        page.html = QStringLiteral("<html><head><title>Saved</title></head><body>text</body></html>");
        page.baseURL = url;
        result.fullHTML = page;
        return Expected<CaptureResult, CaptureEngineError>(result);
    };

    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(QUrl url, CaptureOptions, StatusCallback onStatus)
        override
    {
        using namespace std::chrono_literals;
        calls.append(url);
        inside = true;
        m_cancelled = false;
        onStatus(CaptureStatus::loadingPage);
        // Polled, not slept on: the test decides when a held capture goes on.
        while (hold && !m_cancelled)
            co_await QCoro::sleepFor(5ms);
        inside = false;
        if (m_cancelled)
            co_return unexpected(CaptureEngineError{CaptureEngineError::cancelled, QStringLiteral("cancelled")});
        co_return respond(url);
    }
    void cancelCapture() override { m_cancelled = true; }

private:
    bool m_cancelled = false;
};

class QuickCaptureFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace std::chrono_literals;
        for (const char *key : {"libraryBookmarkData", "saveDuplicatesWithoutAsking", "quickCaptureSaveJavaScript",
                                "removeImagesMinSizeKB", "dynamicContentWaitTime", "quickURLExpandRedditComments"})
            Settings::shared().remove(QString::fromLatin1(key));
        PellorinApp::Options options{LifecycleServices::standard(), {}, 10s, nullptr};
        app = std::make_unique<PellorinApp>(std::move(options));
        app->openMainWindow();
        ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
        pipeline = std::make_unique<CapturePipeline>(&engine);
        pipeline->setFinishedRowSeconds(60);
    }
    void TearDown() override
    {
        engine.hold = false;
        if (pipeline) {
            for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()))
                pipeline->cancel(entry.id);
            // A capture still on its way would report to a queue that is gone.
            EXPECT_TRUE(waitUntil([this] { return !engine.inside; }, 2000));
        }
    }

    AppState &state() { return app->appState(); }
    ModelContext &context() { return state().appStateCore().lifecycleManager().modelContainer()->mainContext(); }
    QString libraryRoot() { return state().libraryRootURL().toLocalFile(); }

    std::shared_ptr<Item> saveItem(const QString &url, const QString &title, const QStringList &tags = {})
    {
        auto item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces), url, std::nullopt,
                                           title, QStringList{}, QUrl(url).host(), QDateTime::currentDateTimeUtc(),
                                           tags);
        context().insert(item);
        EXPECT_TRUE(context().save());
        return item;
    }

    // First, so that it stops last: the queue and the title look-up have closed their connections by then.
    FixtureServer server;
    ScriptedEngine engine;
    std::unique_ptr<PellorinApp> app;
    std::unique_ptr<CapturePipeline> pipeline;
};
