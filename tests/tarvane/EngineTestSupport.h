// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A real engine on real folders, a clock moved by hand, and a transport that
// passes every call to a real shared folder unless a test makes one fail.
#include "Tarvane/engine/RecordLog.h"
#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/journal/EpochFile.h"
#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace EngineTest {

// The ids are lower-case, hyphenated UUID text, the form that SyncDevice::deviceIDFromFileName
// accepts. `makeEngine` takes `ownID` by default, while `writeEpoch` signs its files with
// `peerID`, so a prepared epoch looks like another device's work.
inline const QString ownID = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
inline const QString peerID = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");
inline const QString thirdID = QStringLiteral("16fd2706-8baf-433b-82eb-8c7fada847da");

// `path` holds the text from RemotePath::description(), so a rule can compare it with plain text
// such as syncv1/epoch.json. A flush has no path of its own and is told apart by `op` alone.
struct TransportCall {
    enum class Op { list, download, upload, remove, createDirectory, prefetch, flush };
    Op op;
    QString path;
};

// Wraps a real transport. `rule` sees each call with its number among the
// calls of the same kind (from 1) and may fail it; `before` runs first and
// may do anything a concurrent device or user would.
class FaultyTransport : public SyncTransport {
public:
    using Op = TransportCall::Op;
    using Rule = std::function<std::optional<TransportError>(const TransportCall &call, int nth)>;

    explicit FaultyTransport(std::shared_ptr<SyncTransport> inner)
        : m_inner(std::move(inner))
    {
    }

    // Both hooks are read without the mutex, so set or clear them only while no other thread is
    // using the transport. An empty `rule` lets each call through.
    Rule rule;
    std::function<void(const TransportCall &call, int nth)> before;

    // Returns a copy made under the lock, so a caller can walk the list while an engine thread
    // goes on adding to it.
    QList<TransportCall> calls() const
    {
        std::lock_guard guard(m_mutex);
        return m_calls;
    }
    // Takes no lock itself, because calls() does and the mutex is not recursive; locking here as
    // well would deadlock. The paths keep the order in which the calls came in.
    QStringList paths(Op op) const
    {
        QStringList list;
        for (const TransportCall &call : calls()) {
            if (call.op == op)
                list.append(call.path);
        }
        return list;
    }
    int count(Op op) const { return static_cast<int>(paths(op).size()); }
    // Clears the counters along with the calls, so the next call of each kind is number 1 again
    // for `rule` and `before`. The hooks themselves stay in place.
    void forget()
    {
        std::lock_guard guard(m_mutex);
        m_calls.clear();
        m_counts.clear();
    }

    // Fails the `nth` call of `op` (every one from then on with `andLater`).
    void failNth(Op op, int nth, TransportError error, bool andLater = false)
    {
        // Captures by value because the rule outlives this call. It replaces an earlier rule
        // instead of adding to it. With `nth` 2 only the second call fails; with `andLater` the
        // second, third and later ones do.
        rule = [=](const TransportCall &call, int n) -> std::optional<TransportError> {
            if (call.op == op && (n == nth || (andLater && n > nth)))
                return error;
            return std::nullopt;
        };
    }

    TransportCapabilities capabilities() const override { return m_inner->capabilities(); }
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override
    {
        // A failure returns before the inner transport is reached, so a call failed by the rule
        // leaves the shared folder as it was. The other operations with a result follow the same
        // pattern.
        if (auto failure = enter(Op::list, folder))
            return unexpected(*failure);
        return m_inner->list(folder);
    }
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override
    {
        if (auto failure = enter(Op::download, path))
            return unexpected(*failure);
        return m_inner->download(path, localFile, stop);
    }
    Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const override
    {
        if (auto failure = enter(Op::upload, destination))
            return unexpected(*failure);
        return m_inner->upload(localFile, destination, overwrite);
    }
    Status uploadDeferringFlush(const QString &localFile, const RemotePath &destination, bool overwrite,
                                PendingFlush &pending) const override
    {
        // Counted as an ordinary upload, so a test can count or fail uploads without knowing which
        // of the two forms the engine chose. The flush that follows has its own kind.
        if (auto failure = enter(Op::upload, destination))
            return unexpected(*failure);
        return m_inner->uploadDeferringFlush(localFile, destination, overwrite, pending);
    }
    // One call per flush.
    Status flushPending(PendingFlush &pending) const override
    {
        if (auto failure = enter(Op::flush, RemotePath()))
            return unexpected(*failure);
        return m_inner->flushPending(pending);
    }
    Status remove(const RemotePath &path) const override
    {
        if (auto failure = enter(Op::remove, path))
            return unexpected(*failure);
        return m_inner->remove(path);
    }
    Status createDirectory(const RemotePath &path) const override
    {
        if (auto failure = enter(Op::createDirectory, path))
            return unexpected(*failure);
        return m_inner->createDirectory(path);
    }
    // There is no result to return, so an error from the rule is dropped and the inner prefetch
    // still runs. Only the record of the call matters here.
    void prefetch(const RemotePath &path) const override
    {
        (void)enter(Op::prefetch, path);
        m_inner->prefetch(path);
    }

private:
    // Records the call first, then runs `before`, then asks `rule`. A failed call is therefore
    // counted too, and `before` can change the folder, or even the rule, ahead of the decision.
    std::optional<TransportError> enter(Op op, const RemotePath &path) const
    {
        TransportCall call { op, path.description() };
        int nth = 0;
        {
            // The lock ends with this block, before the hooks run. A hook may call calls() or
            // start another operation on this same transport, and both take the mutex again.
            std::lock_guard guard(m_mutex);
            m_calls.append(call);
            nth = ++m_counts[static_cast<int>(op)];
        }
        if (before)
            before(call, nth);
        return rule ? rule(call, nth) : std::nullopt;
    }

    std::shared_ptr<SyncTransport> m_inner;
    // The transport's operations are const, yet each one has to be recorded, so the mutex and the
    // records are mutable.
    mutable std::mutex m_mutex;
    mutable QList<TransportCall> m_calls;
    mutable QMap<int, int> m_counts;
};

// The engine's pull is not part of these tests; an applier is still part of
// every engine.
class IdleApplier : public SyncApplier {
public:
    // Reports success without touching anything, which is enough to construct an engine and let it
    // run.
    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &, const std::optional<QString> &) override
    {
        return SyncApplyResult::unchanged;
    }
    bool isUpToDate(const SyncOp &) override { return true; }
    Expected<bool, QString> flush() override { return true; }
};

// One device's engine on a temporary shared folder.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the root folder is made. There is no syncv1 folder yet, so a test decides for
        // itself how much of a journal exists.
        root = temp.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(root));
        transport = std::make_shared<FaultyTransport>(std::make_shared<DirectoryTransport>(root));
    }

    // `device` names a subfolder of the temporary folder. Two engines in one test thus keep
    // separate state and staging folders while they share `root`.
    QString stateFile(const QString &device = QStringLiteral("own")) const
    {
        return temp.filePath(device + QStringLiteral("/Database/sync-state-test.json"));
    }
    QString staging(const QString &device = QStringLiteral("own")) const
    {
        return temp.filePath(device + QStringLiteral("/Database/sync-outbox"));
    }
    QString remote(const QString &relative) const { return root + QLatin1Char('/') + relative; }

    std::unique_ptr<SyncEngine> makeEngine(const QString &deviceID = ownID,
        const QString &device = QStringLiteral("own"), std::shared_ptr<SyncTransport> through = nullptr)
    {
        // Without `through`, the engine uses the fixture's own transport. `tuning` is handed over
        // here, so change it before this call. The clock is shared: moving it moves time for each
        // engine made by the fixture.
        auto engine = SyncEngine::create(deviceID, QStringLiteral("Test Host"), QStringLiteral("linux"),
            through ? through : transport, std::make_shared<IdleApplier>(), stateFile(device), staging(device), tuning,
            clock);
        // The message is evaluated only when the check fails, so error() is not asked for on a
        // successful result. After a failure the test goes on with a null engine.
        EXPECT_TRUE(engine) << engine.error().message().toStdString();
        return engine ? std::move(*engine) : nullptr;
    }

    // A journal that already has an epoch, so that pushes go straight on.
    void writeEpoch(const QString &epochID = QStringLiteral("epoch-one"), quint64 barrier = 0)
    {
        EpochFile epoch;
        epoch.epochID = epochID;
        epoch.barrierMillis = barrier;
        epoch.createdAt = clock->now();
        epoch.createdBy = peerID;
        writeTestFile(remote(QStringLiteral("syncv1/epoch.json")), epoch.encoded());
    }

    // What a restarted engine finds: the state file and the records logged after it.
    std::optional<SyncState> stateOnDisk(const QString &device = QStringLiteral("own")) const
    {
        // Yields nothing when the state file cannot be loaded. Tests that dereference the result
        // directly rely on the engine having saved before.
        auto state = SyncState::load(stateFile(device));
        if (!state)
            return std::nullopt;
        RecordLog::replay(*state, stateFile(device));
        return *state;
    }

    QStringList stagingNames(const QString &device = QStringLiteral("own")) const
    {
        // Hidden and system entries are included so that a leftover dot file, a broken link or a
        // FIFO shows up as well, not only regular files.
        QStringList names
            = QDir(staging(device)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    // A small item folder.
    QString itemFolder(const QString &name, const QByteArray &content = "<html>saved</html>")
    {
        const QString folder = temp.filePath(QStringLiteral("items/") + name);
        writeTestFile(folder + QStringLiteral("/snapshot.html"), content);
        // The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
        writeTestFile(folder + QStringLiteral("/meta.json"), "{\"title\":\"" + name.toUtf8() + "\"}");
        return folder;
    }

    QDateTime at(qint64 seconds) const
    {
        // Counts from 2027-01-15T08:00:00Z, so at(2) is two seconds past eight. Whole seconds
        // survive the journal's date format, which drops fractions.
        return QDateTime::fromSecsSinceEpoch(1'800'000'000 + seconds, QTimeZone::utc());
    }

    TempFolder temp;
    QString root;
    // Stands still until something moves it: advance, stepBack, set, or a pause, which adds its
    // length at once instead of waiting.
    std::shared_ptr<ManualSyncClock> clock = std::make_shared<ManualSyncClock>();
    std::shared_ptr<FaultyTransport> transport;
    SyncEngineTuning tuning;
};

} // namespace EngineTest
