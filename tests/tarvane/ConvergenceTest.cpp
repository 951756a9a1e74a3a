// SPDX-License-Identifier: AGPL-3.0-or-later
// Three devices, each with a library and an engine on a clock of its own,
// share one folder through a transport that goes offline, fails calls and
// lets its device change the library while the engine waits on it. After a
// few hundred seeded steps of changes, restarts, clock jumps and cycles, all
// come online and cycle until nothing changes: every library must hold, for
// every subject, the winning record among all records any device made, and
// collection must then empty the journal.
#include "EngineTestSupport.h"
#include "support/LibraryApplier.h"

#include "Tarvane/journal/AckFile.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>

using namespace EngineTest;
using Kind = SyncOp::Kind;

namespace {

// The shared folder as one device reaches it.
class SimTransport : public SyncTransport {
public:
    SimTransport(std::shared_ptr<SyncTransport> inner, quint32 seed)
        : m_inner(std::move(inner))
        , m_random(seed)
    {
    }

    bool offline = false;
    double failureRate = 0.0;
    // Called now and then inside a call, as a user changing the library while
    // the engine waits on the shared folder.
    std::function<void()> duringCall;
    double changeRate = 0.0;

    TransportCapabilities capabilities() const override { return m_inner->capabilities(); }
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override
    {
        if (auto failure = enter())
            return unexpected(*failure);
        return m_inner->list(folder);
    }
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override
    {
        if (auto failure = enter())
            return unexpected(*failure);
        return m_inner->download(path, localFile, stop);
    }
    Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const override
    {
        if (auto failure = enter())
            return unexpected(*failure);
        return m_inner->upload(localFile, destination, overwrite);
    }
    Status remove(const RemotePath &path) const override
    {
        if (auto failure = enter())
            return unexpected(*failure);
        return m_inner->remove(path);
    }
    Status createDirectory(const RemotePath &path) const override
    {
        if (auto failure = enter())
            return unexpected(*failure);
        return m_inner->createDirectory(path);
    }

private:
    // Stands in front of each forwarded call and gives the error to report, or nothing to let the
    // call through. The library change comes first, so a user can edit while the device is offline
    // or the call is about to fail. The failure is decided before m_inner is called, so a failed
    // call leaves the shared folder as it was.
    std::optional<TransportError> enter() const
    {
        if (duringCall && changeRate > 0 && m_random.generateDouble() < changeRate)
            duringCall();
        if (offline)
            return TransportError::unavailable(QStringLiteral("offline"));
        if (failureRate > 0 && m_random.generateDouble() < failureRate)
            return TransportError::io(QStringLiteral("flaky"));
        return std::nullopt;
    }

    std::shared_ptr<SyncTransport> m_inner;
    mutable QRandomGenerator m_random;
};

// A clock of one device: the shared time plus its own small offset.
class OffsetClock : public SyncClock {
public:
    OffsetClock(std::shared_ptr<ManualSyncClock> base, qint64 offsetMillis)
        : m_base(std::move(base))
        , m_offset(offsetMillis)
    {
    }
    // The offset is turned into an unsigned number for the sum; a negative one wraps round and the
    // sum wraps back, so a base of 10000 with an offset of -3000 gives 7000. This holds while the
    // shared time is at least 3000.
    quint64 nowMillis() const override { return m_base->nowMillis() + m_offset; }
    bool pause(std::chrono::milliseconds duration, std::stop_token stop) override
    {
        return m_base->pause(duration, stop);
    }

private:
    std::shared_ptr<ManualSyncClock> m_base;
    qint64 m_offset;
};

// One simulated device. The library, transport and clock are shared with its engine and outlive
// it, so startEngine() can drop the engine and build another on the same parts. The engine is the
// last member and is therefore destroyed first, while the parts it uses still exist.
struct Device {
    QString id;
    QString folder;
    std::shared_ptr<LibraryApplier> library;
    std::shared_ptr<SimTransport> transport;
    std::shared_ptr<OffsetClock> clock;
    std::unique_ptr<SyncEngine> engine;
};

// Drives the three devices from one seed. run() makes the mess and notes in m_made what the
// engines recorded, settle() brings the devices together, and reference() works out from m_made
// what the libraries should then hold. The transport callbacks keep a pointer to this object, so
// it must stay where it was built.
class Simulation {
public:
    Simulation(quint32 seed, const QString &root)
        : m_seed(seed)
        , m_random(seed)
        , m_root(root)
    {
        m_shared = std::make_shared<DirectoryTransport>(root + QStringLiteral("/shared"));
        QDir().mkpath(root + QStringLiteral("/shared"));
        const QString ids[] = {ownID, peerID, thirdID};
        for (int n = 0; n < 3; ++n) {
            Device device;
            device.id = ids[n];
            device.folder = root + QStringLiteral("/device-%1").arg(n);
            device.library = std::make_shared<LibraryApplier>(device.folder + QStringLiteral("/library"),
                device.folder + QStringLiteral("/library.sqlite"));
            device.transport = std::make_shared<SimTransport>(m_shared, seed * 31 + n);
            // Device 0 runs three seconds behind the shared time, device 1 on it and device 2
            // three seconds ahead, so a change made later can carry an earlier date.
            device.clock = std::make_shared<OffsetClock>(m_time, (n - 1) * 3000);
            m_devices.push_back(std::move(device));
        }
        // A second loop, because the callbacks and startEngine() look devices up in m_devices. A
        // callback keeps the index and not a pointer, since push_back() above may move the
        // devices.
        for (int n = 0; n < 3; ++n) {
            m_devices[n].transport->duringCall = [this, n] { localChange(n); };
            startEngine(n);
        }
    }

    // Each step picks one device and throws once for what happens: 45 percent a change, 30 percent
    // a cycle, 8 percent going offline or back, 5 percent an engine restart, 9 percent a clock
    // jump under an hour and 3 percent one from an hour to just under two days. A jump moves the
    // shared time and so reaches the three devices at once.
    void run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const int n = int(m_random.bounded(3));
            const double roll = m_random.generateDouble();
            m_devices[n].transport->failureRate = 0.05;
            m_devices[n].transport->changeRate = 0.02;
            if (roll < 0.45) {
                localChange(n);
            } else if (roll < 0.75) {
                (void)m_devices[n].engine->sync(m_random.bounded(4) == 0);
            } else if (roll < 0.83) {
                m_devices[n].transport->offline = !m_devices[n].transport->offline;
            } else if (roll < 0.88) {
                startEngine(n);
            } else if (roll < 0.97) {
                m_time->advance(std::chrono::seconds(m_random.bounded(1, 3600)));
            } else {
                m_time->advance(std::chrono::seconds(m_random.bounded(3600, 2 * 86'400)));
            }
        }
    }

    // Everyone online, nothing failing: cycles until two rounds change nothing.
    bool settle(bool collect)
    {
        for (Device &device : m_devices) {
            device.transport->offline = false;
            device.transport->failureRate = 0;
            device.transport->changeRate = 0;
        }
        // Counts unchanged rounds in a row; a round that changes something sets it back to 0. One
        // is not enough, as a download waiting for its retry leaves the fingerprint as it was and
        // comes due only after the clock has moved on.
        int quiet = 0;
        for (int round = 0; round < 60 && quiet < 2; ++round) {
            const QByteArray before = fingerprint();
            for (Device &device : m_devices) {
                auto cycle = device.engine->sync(collect);
                // The streamed text is evaluated only when the check fails, so error() is not
                // asked of a cycle that went well.
                EXPECT_TRUE(cycle) << "seed " << m_seed << ": " << cycle.error().message().toStdString();
            }
            // Past every download retry's wait.
            m_time->advance(std::chrono::minutes(30));
            quiet = fingerprint() == before ? quiet + 1 : 0;
        }
        return quiet >= 2;
    }

    // For every subject, the winning record among all records made.
    QMap<QString, LibraryRow> reference() const
    {
        // Folds each subject's records into one winner: the first is taken as it stands, and a
        // later one gets in only where LibraryApplier::replaces() lets it. The result does not
        // depend on how the operations travelled.
        QMap<QString, LibraryRow> winners;
        for (auto it = m_made.cbegin(); it != m_made.cend(); ++it) {
            for (const LibraryRow &row : it.value()) {
                const auto current = winners.constFind(it.key());
                if (current == winners.cend() || LibraryApplier::replaces(row, *current))
                    winners.insert(it.key(), row);
            }
        }
        return winners;
    }

    QMap<QString, QByteArray> tree(int n) const
    {
        const QString base = m_devices[n].folder + QStringLiteral("/library");
        QMap<QString, QByteArray> files;
        QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(base).relativeFilePath(path), readTestFile(path));
        }
        return files;
    }

    std::vector<Device> &devices() { return m_devices; }
    ManualSyncClock &time() { return *m_time; }
    QString shared(const QString &relative) const { return m_root + QStringLiteral("/shared/") + relative; }
    quint32 seed() const { return m_seed; }

private:
    void startEngine(int n)
    {
        Device &device = m_devices[n];
        // The old engine goes before the new one is made, so the two never hold the same state
        // file and outbox folder together. The new one gets the same paths and has to carry on
        // from what is on disk.
        device.engine.reset();
        SyncEngineTuning tuning;
        auto engine = SyncEngine::create(device.id, QStringLiteral("Host %1").arg(n), QStringLiteral("linux"),
            device.transport, device.library, device.folder + QStringLiteral("/sync-state.json"),
            device.folder + QStringLiteral("/sync-outbox"), tuning, device.clock);
        EXPECT_TRUE(engine) << "seed " << m_seed;
        device.engine = std::move(*engine);
    }

    // One change on device `n`'s own library, recorded as the application
    // would: dated at least a second after what the library holds.
    void localChange(int n)
    {
        // If a call made below reaches the transport, enter() may run this method again; the
        // nested change is dropped. Nothing between setting the flag and clearing it at the end
        // may return, or the simulation would make no more changes.
        if (m_inChange)
            return;
        m_inChange = true;
        Device &device = m_devices[n];
        const int subjectNumber = int(m_random.bounded(12));
        const int kindRoll = int(m_random.bounded(10));
        QString subject;
        Kind kind;
        QByteArray meta;
        std::optional<QString> content;
        // The roll splits ten ways: 0 to 2 an item with files, 3 and 4 an item without, 5 an item
        // deletion, 6 and 7 a collection made or deleted, 8 and 9 an item put into a collection or
        // taken out.
        if (kindRoll < 5) {
            subject = QStringLiteral("item-%1").arg(subjectNumber);
            const bool withFiles = kindRoll < 3;
            kind = Kind::itemUpsert;
            meta = QStringLiteral("{\"folder\":\"F%1\",\"title\":\"%2 by %3\"}")
                       .arg(m_random.bounded(3))
                       .arg(++m_changes)
                       .arg(n)
                       .toUtf8();
            if (withFiles) {
                content = device.folder + QStringLiteral("/work/item-%1").arg(m_changes);
                writeTestFile(*content + QStringLiteral("/snapshot.html"),
                              QStringLiteral("<p>page %1</p>").arg(m_changes).toUtf8());
                writeTestFile(*content + QStringLiteral("/meta.json"), meta);
            }
        } else if (kindRoll < 6) {
            subject = QStringLiteral("item-%1").arg(subjectNumber);
            kind = Kind::itemDelete;
            meta = "{\"deleted\":true}";
        } else if (kindRoll < 8) {
            subject = QStringLiteral("collection:C%1").arg(subjectNumber % 3);
            kind = kindRoll == 6 ? Kind::collectionUpsert : Kind::collectionDelete;
            meta = QStringLiteral("{\"name\":\"C %1\"}").arg(++m_changes).toUtf8();
        } else {
            // The collection follows from the item number, so item 7 goes in and out of C1 alone,
            // and both kinds of change meet on the subject member:C1#item-7.
            subject = QStringLiteral("member:C%1#item-%2").arg(subjectNumber % 3).arg(subjectNumber);
            kind = kindRoll == 8 ? Kind::itemAddedToCollection : Kind::itemRemovedFromCollection;
            meta = QStringLiteral("{\"changed\":%1}").arg(++m_changes).toUtf8();
        }

        const auto rows = device.library->rows();
        qint64 date = device.clock->now().toSecsSinceEpoch();
        // Keeps a device with a slow clock from losing to what it already holds. With 1000 in the
        // library and a clock at 998, the change is dated 1001.
        if (const auto current = rows.constFind(subject); current != rows.cend())
            date = std::max(date, current->updatedAt + 1);
        const QDateTime updatedAt = QDateTime::fromSecsSinceEpoch(date, QTimeZone::utc());

        // The engine decides whether the change counts. Where it fails or gives another result
        // than recorded, neither the library nor m_made is touched, so the reference leaves that
        // change out as well.
        auto recorded = device.engine->record(kind, subject, updatedAt, meta, content);
        if (recorded && recorded->kind == RecordResult::Kind::recorded) {
            const SyncState state = device.engine->stateSnapshot();
            for (const SyncState::OutboxEntry &entry : state.outbox) {
                if (entry.op.fileName() != recorded->opName)
                    continue;
                // The library holds its own change at once, as the application writes it first.
                auto applied = device.library->apply(entry.op, content);
                EXPECT_TRUE(applied) << "seed " << m_seed;
                (void)device.library->flush();
                const bool deletion = LibraryApplier::isRemoval(kind);
                // The test compares whole rows with the library's, so the form has to match: a
                // deletion has no meta, and a change without files has an empty content hash.
                m_made[subject].append(LibraryRow{date, deletion, deletion ? QByteArray() : meta,
                                                  entry.op.payloadRef ? entry.op.payloadRef->contentHash : QString()});
            }
        }
        m_inChange = false;
    }

    QByteArray fingerprint() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const Device &device : m_devices) {
            const auto rows = device.library->rows();
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                hash.addData(it.key().toUtf8() + it->meta + it->contentHash.toUtf8() + QByteArray::number(it->updatedAt));
            hash.addData(QByteArray::number(device.engine->stateSnapshot().outbox.size()));
        }
        QDirIterator it(m_root + QStringLiteral("/shared"), QDir::Files, QDirIterator::Subdirectories);
        QStringList names;
        while (it.hasNext())
            names.append(it.next());
        // The iterator promises no order and the hash depends on it; unsorted, an untouched folder
        // could look changed.
        names.sort();
        for (const QString &name : names) {
            // Device records are rewritten as time passes, not as sync progresses.
            if (!name.contains(QStringLiteral("/syncv1/devices/")))
                hash.addData(name.toUtf8() + readTestFile(name));
        }
        return hash.result();
    }

    quint32 m_seed;
    QRandomGenerator m_random;
    QString m_root;
    std::shared_ptr<ManualSyncClock> m_time = std::make_shared<ManualSyncClock>();
    std::shared_ptr<DirectoryTransport> m_shared;
    std::vector<Device> m_devices;
    QMap<QString, QList<LibraryRow>> m_made;
    int m_changes = 0;
    bool m_inChange = false;
};

// Seeds 1, 2 and 3 always run. The variable adds that many more from 1000 on, so 2 adds 1000 and
// 1001; unset, or not a number, it leaves ok false and adds nothing.
QList<quint32> seeds()
{
    QList<quint32> list{1, 2, 3};
    bool ok = false;
    const int more = qEnvironmentVariableIntValue("TARVANE_SIM_SEEDS", &ok);
    for (int n = 0; ok && n < more; ++n)
        list.append(1000 + quint32(n));
    return list;
}

// A folder that does not exist gives an empty list, just as an empty one does.
QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

TEST(Convergence, ThreeDevicesEndWithTheWinningRecordOfEverySubject)
{
    for (const quint32 seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempFolder folder;
        Simulation sim(seed, folder.path());
        sim.run(400);
        // Settles without collection, because the acknowledgement check below needs the operations
        // still in the journal.
        ASSERT_TRUE(sim.settle(false)) << "seed " << seed << " did not settle";

        const QMap<QString, LibraryRow> expected = sim.reference();
        for (int n = 0; n < 3; ++n) {
            Device &device = sim.devices()[n];
            // Deleted subjects that no device ever held are not in every library.
            QMap<QString, LibraryRow> rows = device.library->rows();
            EXPECT_EQ(rows, expected) << "seed " << seed << ", device " << n;
            EXPECT_EQ(LibraryApplier::readRows(device.folder + QStringLiteral("/library.sqlite")), expected)
                << "seed " << seed << ", device " << n;
            EXPECT_EQ(sim.tree(n), sim.tree(0)) << "seed " << seed << ", device " << n;
            EXPECT_TRUE(device.engine->stateSnapshot().outbox.isEmpty()) << "seed " << seed;
        }

        // Every listed operation is in every acknowledgement.
        const QStringList listed = files(sim.shared(QStringLiteral("syncv1/ops")));
        for (Device &device : sim.devices()) {
            const auto ack = AckFile::decode(readTestFile(sim.shared(QStringLiteral("syncv1/acks/") + device.id + ".json")));
            ASSERT_TRUE(ack) << "seed " << seed;
            for (const QString &name : listed)
                EXPECT_TRUE(ack->appliedOpNames.contains(name)) << "seed " << seed << ": " << name.toStdString();
        }

        // Six hours on, collection empties the journal.
        sim.time().advance(std::chrono::hours(7));
        ASSERT_TRUE(sim.settle(true)) << "seed " << seed;
        EXPECT_EQ(files(sim.shared(QStringLiteral("syncv1/ops"))), QStringList()) << "seed " << seed;
        EXPECT_EQ(files(sim.shared(QStringLiteral("syncv1/payloads"))), QStringList()) << "seed " << seed;
    }
}
