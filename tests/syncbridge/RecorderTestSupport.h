// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A recorder over a real engine: a temporary library, a shared folder on
// disk and the engine's own state and staging folders beside it. Tests judge
// what the recorder did by the engine's outbox.
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"
#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/journal/SyncApplier.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include "ManualClock.h"
#include "TestHelpers.h"

#include <QDir>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

// Supplies a recorder wired to a working engine, for tests that look only at outgoing changes. The
// applier reports every incoming operation as already up to date, so nothing from the shared
// folder alters the library. RecorderLibrary builds folders, layout, engine and recorder in that
// order and attaches the engine last. Records are queued asynchronously, so its readers wait for
// the chain before they take a snapshot of the outbox.
class IdleApplier : public SyncApplier
{
public:
    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &, const std::optional<QString> &) override
    {
        return SyncApplyResult::unchanged;
    }
    bool isUpToDate(const SyncOp &) override { return true; }
    Expected<bool, QString> flush() override { return true; }
};

// The shared folder is created first so that the transport finds it. State file and staging folder
// go under the engine's own folder, apart from the shared one. If creation fails, the test is
// marked as failed and null is returned.
inline std::shared_ptr<SyncEngine> makeTestEngine(const QString &folder, const QString &shared)
{
    QDir().mkpath(shared);
    auto made = SyncEngine::create(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), QStringLiteral("test"),
                                   QStringLiteral("linux"), std::make_shared<DirectoryTransport>(shared),
                                   std::make_shared<IdleApplier>(), folder + QStringLiteral("/sync-state-test.json"),
                                   folder + QStringLiteral("/sync-outbox"));
    EXPECT_TRUE(made) << (made ? "" : made.error().message().toStdString());
    return made ? std::shared_ptr<SyncEngine>(std::move(*made)) : nullptr;
}

// Has no object store and no collection manager: the recorder sees only the layout and a manual
// clock. Clock, layout and engine are declared before the recorder because it depends on them.
struct RecorderLibrary {
    TempFolder temp;
    QString root;
    QString archiv;
    QString collections;
    FileStructureManager layout;
    ManualClock clock;
    std::shared_ptr<SyncEngine> engine;
    std::unique_ptr<EngineChangeRecorder> recorder;

    RecorderLibrary()
    {
        root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
        archiv = root + QStringLiteral("/Archiv");
        collections = root + QStringLiteral("/Collections");
        QDir().mkpath(archiv + QStringLiteral("/Inbox"));
        QDir().mkpath(collections);
        // This only tells the layout where the library is, which is why the folders are made by
        // hand above.
        layout.setLibraryRootURL(root);
        engine = makeTestEngine(temp.filePath(QStringLiteral("engine")), temp.filePath(QStringLiteral("shared")));
        recorder = std::make_unique<EngineChangeRecorder>(LibraryServices{&layout}, clock.factory());
        recorder->attachEngine(engine);
    }

    // Lets the recorder go while the engine, clock and layout are all still alive.
    ~RecorderLibrary() { recorder.reset(); }

    // "kind subject" of each outbox entry, oldest first, once the chain is idle;
    // "+payload" marks an entry with an item archive.
    static QStringList outboxOf(EngineChangeRecorder &recorder, SyncEngine &engine)
    {
        // A snapshot taken before the chain is idle would miss records that are still queued.
        recorder.awaitQueuedRecords().waitForFinished();
        QStringList lines;
        for (const auto &entry : engine.stateSnapshot().outbox) {
            lines.append(SyncOp::kindText(entry.op.kind) + QLatin1Char(' ') + entry.op.subjectID
                         + (entry.op.payloadRef ? QStringLiteral(" +payload") : QString()));
        }
        return lines;
    }
    QStringList outbox() { return outboxOf(*recorder, *engine); }
    // Gives the full operations, for tests that need dates or metadata and not just the text lines
    // of outbox().
    QList<SyncOp> ops()
    {
        recorder->awaitQueuedRecords().waitForFinished();
        QList<SyncOp> list;
        for (const auto &entry : engine->stateSnapshot().outbox)
            list.append(entry.op);
        return list;
    }
};

// Everything except identifier, update time and session is fixed, so records made from it differ
// only where a test wants them to. The capture time is 2026-01-01T00:00:00Z.
inline ItemMeta recorderTestMeta(const QString &uuid, const QDateTime &updatedAt,
                                 const std::optional<QString> &session = std::nullopt)
{
    ItemMeta meta;
    meta.uuid = uuid;
    meta.url = QStringLiteral("https://example.org/") + uuid;
    meta.title = QStringLiteral("Page");
    meta.domain = QStringLiteral("example.org");
    meta.capturedAt = QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc());
    meta.updatedAt = updatedAt;
    meta.physicalFolderPath = QStringLiteral("Inbox");
    meta.crawlSessionID = session;
    return meta;
}
