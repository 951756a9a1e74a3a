// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EngineTestSupport.h"

#include "Tarvane/journal/AckFile.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace EngineTest;
using Op = TransportCall::Op;

namespace {

QByteArray deviceRecord(const QString &id, const QString &name, const QDateTime &seen)
{
    SyncDevice device;
    device.deviceID = id;
    device.name = name;
    device.platform = QStringLiteral("linux");
    device.lastSeenAt = seen;
    return device.encoded();
}

QStringList namesOf(const QList<SyncDevice> &devices)
{
    QStringList names;
    for (const SyncDevice &device : devices)
        names.append(device.name);
    return names;
}

} // namespace

class DeviceRegistryTest : public EngineFixture {
protected:
    // Gives the file's place on disk, so a test reads and plants records past the transport and
    // leaves its call counts alone.
    QString devicePath(const QString &fileName) const { return remote(QStringLiteral("syncv1/devices/") + fileName); }
};

TEST_F(DeviceRegistryTest, TheOwnRecordIsRewrittenOncePerInterval)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine->registerDeviceIfDue());
    auto record = SyncDevice::decode(readTestFile(devicePath(ownID + ".json")));
    ASSERT_TRUE(record);
    // The expected record goes through the encoding too, so whatever precision the format drops
    // from the time is dropped on both sides.
    EXPECT_EQ(*record, SyncDevice::decode(deviceRecord(ownID, QStringLiteral("Test Host"), clock->now())).value());
    EXPECT_EQ(record->version, 1);

    // The interval is 900 seconds, its end included: 899 after the first registration uploads
    // nothing, and one second more makes it due.
    clock->advance(std::chrono::seconds(899));
    ASSERT_TRUE(engine->registerDeviceIfDue());
    EXPECT_EQ(transport->count(Op::upload), 1);
    clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(engine->registerDeviceIfDue());
    EXPECT_EQ(transport->count(Op::upload), 2);
    EXPECT_EQ(SyncDevice::decode(readTestFile(devicePath(ownID + ".json")))->lastSeenAt, clock->now());

    // The last registration now lies an hour ahead, so the time since it is negative and below
    // 900, and nothing is uploaded.
    clock->stepBack(std::chrono::hours(1));
    ASSERT_TRUE(engine->registerDeviceIfDue());
    EXPECT_EQ(transport->count(Op::upload), 2) << "a registration in the future counts as recent";

    // A failed upload leaves the registration due.
    clock->advance(std::chrono::hours(2));
    // Counts run over the whole test, the failed call included: two uploads are done, so this is
    // the third, and the retry below brings the count to four.
    transport->failNth(Op::upload, 3, TransportError::unavailable(QStringLiteral("offline")));
    EXPECT_FALSE(engine->registerDeviceIfDue());
    transport->rule = nullptr;
    // The clock has not moved since the failure, so an upload here shows that the failed try was
    // not noted as a registration.
    ASSERT_TRUE(engine->registerDeviceIfDue());
    EXPECT_EQ(transport->count(Op::upload), 4);
    EXPECT_TRUE(stagingNames().isEmpty());
}

TEST_F(DeviceRegistryTest, OnlyGoodRecordsUnderTheirOwnNamesAreListed)
{
    auto engine = makeEngine();
    const QString fourth = QStringLiteral("9b2e1c52-0b3c-4d0e-8f1a-2c3d4e5f6a7b");
    const QString fifth = QStringLiteral("c56a4180-65aa-42ec-a945-5fd21dec0538");
    const QString sixth = QStringLiteral("e4eaaaf2-d142-11e1-b3e4-080027620cdd");
    writeTestFile(devicePath(peerID + ".json"), deviceRecord(peerID, QStringLiteral("Peer"), at(100)));
    writeTestFile(devicePath(thirdID + ".json"), deviceRecord(thirdID, QStringLiteral("Third"), at(300)));
    writeTestFile(devicePath(fourth + ".json"), "{\"deviceID\":");
    // A readable record under a file name that belongs to another device; it must show up neither
    // as that device nor as a second entry for the peer.
    writeTestFile(devicePath(fifth + ".json"), deviceRecord(peerID, QStringLiteral("Impostor"), at(400)));
    writeTestFile(devicePath(sixth + ".json"), deviceRecord(sixth, QStringLiteral("Unreachable"), at(500)));
    writeTestFile(devicePath(peerID + ".sync-conflict-20240101-120000-abcdefg.json"),
        deviceRecord(peerID, QStringLiteral("Conflict copy"), at(600)));
    writeTestFile(devicePath(QStringLiteral("readme.txt")), "x");
    writeTestFile(devicePath(QStringLiteral("Upper.json")), deviceRecord(peerID, QStringLiteral("Upper"), at(700)));
    writeTestFile(devicePath(QStringLiteral("big/") + peerID + ".json"), "x");
    // What a peer can plant: a link to a readable record elsewhere, a link
    // to an endless device, a FIFO, and a record far too large.
    const QString linked = QStringLiteral("2d1f2f6a-0c7e-4b59-9a47-6b4c9e2d8f10");
    const QString endless = QStringLiteral("3e2f3a7b-1d8f-4c6a-8b58-7c5d0f3e9a21");
    const QString fifo = QStringLiteral("4f3a4b8c-2e9a-4d7b-9c69-8d6e1a4f0b32");
    const QString huge = QStringLiteral("5a4b5c9d-3f0b-4e8c-8d7a-9e7f2b5a1c43");
    // The record is good and its ID matches the name of the link, so being a link is the one thing
    // that can keep it out of the list.
    writeTestFile(
        temp.filePath(QStringLiteral("outside.json")), deviceRecord(linked, QStringLiteral("Linked"), at(800)));
    ASSERT_EQ(::symlink(QFile::encodeName(temp.filePath(QStringLiteral("outside.json"))).constData(),
                  QFile::encodeName(devicePath(linked + ".json")).constData()),
        0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(devicePath(endless + ".json")).constData()), 0);
    // Opening a FIFO to read waits for a writer, and none comes, so a plain open would hang the
    // test here. Reading the link above to its end would not finish either.
    ASSERT_EQ(::mkfifo(QFile::encodeName(devicePath(fifo + ".json")).constData(), 0600), 0);
    writeTestFile(devicePath(huge + ".json"), QByteArray((1 << 20) + 1, ' '));
    transport->rule = [&](const TransportCall &call, int) -> std::optional<TransportError> {
        if (call.op == Op::download && call.path.contains(sixth))
            return TransportError::unavailable(QStringLiteral("not downloaded"));
        return std::nullopt;
    };

    // Newest first: Third was seen at 300 and Peer at 100. The other planted files are passed
    // over, and none of them makes the listing fail.
    EXPECT_EQ(namesOf(engine->listDevices()), (QStringList { QStringLiteral("Third"), QStringLiteral("Peer") }));
    EXPECT_TRUE(stagingNames().isEmpty());

    clock->advance(std::chrono::hours(1));
    ASSERT_TRUE(engine->registerDeviceIfDue());
    EXPECT_EQ(namesOf(engine->listDevices()).first(), QStringLiteral("Test Host")) << "the own record, newest, first";

    transport->rule = [](const TransportCall &call, int) -> std::optional<TransportError> {
        if (call.op == Op::list)
            return TransportError::unavailable(QStringLiteral("offline"));
        return std::nullopt;
    };
    // A listing that fails gives an empty list here, not an error.
    EXPECT_TRUE(engine->listDevices().isEmpty());
}

TEST_F(DeviceRegistryTest, EqualTimesKeepTheListingOrder)
{
    auto engine = makeEngine();
    writeTestFile(devicePath(peerID + ".json"), deviceRecord(peerID, QStringLiteral("Peer"), at(100)));
    writeTestFile(devicePath(thirdID + ".json"), deviceRecord(thirdID, QStringLiteral("Third"), at(100)));
    writeTestFile(devicePath(ownID + ".json"), deviceRecord(ownID, QStringLiteral("Own"), at(100)));
    QStringList listed;
    // The order of a folder listing differs between file systems, so the expected names are taken
    // from the listing itself. The three times are equal, which leaves a stable sort nothing to
    // move.
    const QList<RemoteEntry> listing = transport->list(JournalPaths::devices()).value();
    for (const RemoteEntry &entry : listing)
        listed.append(entry.name == peerID + ".json" ? QStringLiteral("Peer")
                : entry.name == thirdID + ".json"    ? QStringLiteral("Third")
                                                     : QStringLiteral("Own"));
    EXPECT_EQ(namesOf(engine->listDevices()), listed);
}

TEST_F(DeviceRegistryTest, RemovingADevice)
{
    // Saved before makeEngine(), so that the engine starts with these sets. Removing a device has
    // to take it out of all three.
    SyncState state(ownID);
    state.knownPeerDeviceIDs = { peerID, thirdID };
    state.pendingSeedPeerIDs = { peerID };
    state.gcSkippedStalePeers = { peerID, thirdID };
    ASSERT_TRUE(state.save(stateFile()));
    auto engine = makeEngine();
    for (const QString &id : { ownID, peerID, thirdID }) {
        writeTestFile(devicePath(id + ".json"), deviceRecord(id, id, at(1)));
        writeTestFile(remote(QStringLiteral("syncv1/acks/") + id + ".json"), "{}");
    }

    auto own = engine->removeDevice(ownID);
    ASSERT_FALSE(own);
    EXPECT_EQ(
        own.error().transportError(), TransportError::io(QStringLiteral("refusing to remove own device identity")));
    EXPECT_TRUE(transport->calls().isEmpty());

    // The acknowledgement file cannot be deleted: the record is gone, the
    // state untouched.
    transport->rule = [](const TransportCall &call, int) -> std::optional<TransportError> {
        // Refuses just the acknowledgement, which shows the order of a removal: the record goes
        // first, then the acknowledgement, and the state changes only after both.
        if (call.op == Op::remove && call.path.startsWith(QLatin1String("syncv1/acks/")))
            return TransportError::io(QStringLiteral("denied"));
        return std::nullopt;
    };
    EXPECT_EQ(engine->removeDevice(thirdID).error().transportError(), TransportError::io(QStringLiteral("denied")));
    EXPECT_FALSE(QFileInfo::exists(devicePath(thirdID + ".json")));
    EXPECT_EQ(engine->stateSnapshot().knownPeerDeviceIDs, (QSet<QString> { peerID, thirdID }));
    transport->rule = nullptr;

    ASSERT_TRUE(engine->removeDevice(peerID));
    EXPECT_FALSE(QFileInfo::exists(devicePath(peerID + ".json")));
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("syncv1/acks/") + peerID + ".json")));
    const SyncState saved = *stateOnDisk();
    EXPECT_EQ(saved.knownPeerDeviceIDs, QSet<QString> { thirdID });
    EXPECT_TRUE(saved.pendingSeedPeerIDs.isEmpty());
    EXPECT_EQ(saved.gcSkippedStalePeers, QSet<QString> { thirdID });

    // The refused attempt above left this device without a record but still known, so the same
    // call has to get past the missing file and finish the removal.
    ASSERT_TRUE(engine->removeDevice(thirdID)) << "a device whose files are already gone";
    EXPECT_TRUE(stateOnDisk()->knownPeerDeviceIDs.isEmpty());
    EXPECT_EQ(engine->removeDevice(QStringLiteral("../x")).error().source(), SyncEngineFailure::Source::path);
    EXPECT_TRUE(QFileInfo::exists(devicePath(ownID + ".json")));
}

class AckWriterTest : public EngineFixture {
protected:
    QByteArray ackOnDisk() const { return readTestFile(remote(QStringLiteral("syncv1/acks/") + ownID + ".json")); }
};

TEST_F(AckWriterTest, TheFileListsAppliedOperationsStillInTheJournal)
{
    // Names begin with the time padded to a fixed width, so sorting them as text sorts them by
    // time. That gives b (20), a (100), c (300), the order expected in the file although the call
    // below names a first.
    const QString a = QStringLiteral("0000000000000100-000000-") + peerID + ".json";
    const QString b = QStringLiteral("0000000000000020-000000-") + peerID + ".json";
    const QString c = QStringLiteral("0000000000000300-000001-") + thirdID + ".json";
    const QString notApplied = QStringLiteral("0000000000000400-000000-") + peerID + ".json";
    SyncState state(ownID);
    state.appliedOpNames = { a, b, c };
    ASSERT_TRUE(state.save(stateFile()));
    auto engine = makeEngine();

    ASSERT_TRUE(engine->writeAckIfChanged({ a, b, c, notApplied }));
    // Compared byte for byte: the names are those both applied and listed, so notApplied is
    // absent, and the order of names and keys is fixed.
    EXPECT_EQ(ackOnDisk(),
        "{\"appliedOpNames\":[\"" + b.toUtf8() + "\",\"" + a.toUtf8() + "\",\"" + c.toUtf8() + "\"],\"deviceID\":\""
            + ownID.toUtf8() + "\",\"version\":1}");
    EXPECT_TRUE(stagingNames().isEmpty());

    ASSERT_TRUE(engine->writeAckIfChanged({ notApplied, c, b, a }));
    EXPECT_EQ(transport->count(Op::upload), 1) << "the same names, in whatever order: nothing written";

    // Garbage collection removed one: it drops out though still applied.
    ASSERT_TRUE(engine->writeAckIfChanged({ a, c }));
    EXPECT_EQ(AckFile::decode(ackOnDisk())->appliedOpNames, (QStringList { a, c }));
    EXPECT_TRUE(engine->stateSnapshot().appliedOpNames.contains(b));

    // An empty journal is a change as well: the file is written with an empty list, as the third
    // upload, and not deleted.
    ASSERT_TRUE(engine->writeAckIfChanged({}));
    EXPECT_EQ(AckFile::decode(ackOnDisk())->appliedOpNames, QStringList());
    EXPECT_EQ(transport->count(Op::upload), 3);

    // A failed upload is tried again by the next call.
    transport->failNth(Op::upload, 4, TransportError::unavailable(QStringLiteral("offline")));
    // The content may count as written only once the upload has worked; otherwise the next call
    // would see no change and leave the old file in place.
    EXPECT_FALSE(engine->writeAckIfChanged({ a }));
    EXPECT_TRUE(stagingNames().isEmpty());
    transport->rule = nullptr;
    ASSERT_TRUE(engine->writeAckIfChanged({ a }));
    EXPECT_EQ(transport->count(Op::upload), 5);
    EXPECT_EQ(AckFile::decode(ackOnDisk())->appliedOpNames, QStringList { a });
}

TEST_F(AckWriterTest, AnIdentityThatCannotNameAFileFailsWithoutUploading)
{
    // The ID is in capitals. Making the engine succeeds; turning the ID into a file name is what
    // fails, so both writers report a path error before there is anything to upload.
    auto made = SyncEngine::create(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), QStringLiteral("Host"),
        QStringLiteral("linux"), transport, std::make_shared<IdleApplier>(), stateFile(), staging(), tuning, clock);
    ASSERT_TRUE(made);
    auto engine = std::move(*made);
    auto ack = engine->writeAckIfChanged({});
    ASSERT_FALSE(ack);
    EXPECT_EQ(ack.error().source(), SyncEngineFailure::Source::path);
    EXPECT_EQ(engine->registerDeviceIfDue().error().source(), SyncEngineFailure::Source::path);
    EXPECT_TRUE(transport->paths(Op::upload).isEmpty());
    EXPECT_TRUE(stagingNames().isEmpty());
}
