// SPDX-License-Identifier: AGPL-3.0-or-later
// The program the publish crash test kills: one device's engine on the folders
// it is given records the changes it is told (by index) and pushes them.
//
//   tarvane_publish_child ROOT STATE STAGING ITEMS HOLD CHANGES MODE
//
// HOLD is "none", "upload-before:K", "upload-after:K" (the program stops
// before or after its K-th upload and waits to be killed), "recorded:K" (it
// stops once its K-th record has returned and been reported), "save:K" or
// "pack:K" (it announces the K-th state file write or payload archive as it
// appears and goes on until the kill lands). CHANGES lists indexes, "1,4,7".
// MODE "bulk" records them in one bulk bracket, "single" one by one.
//
// Output, one line each: "RECORDED <index> <op file name> <base64 of the op's
// encoding>" once a record has returned, "ECHO <index>" for a skipped one,
// "HOLD <point>", and at the end "PUSHED" or "FAILED <message>".
#include "support/CrashChildSupport.h"
#include "PublishCrashChanges.h"

#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>

namespace {

using CrashChild::holdForKill;
using CrashChild::say;
using CrashChild::watchFolder;

// Passes everything to the real folder and stops at the chosen upload.
class HoldingTransport : public SyncTransport {
public:
    HoldingTransport(std::shared_ptr<SyncTransport> inner, int holdAt, bool afterUpload)
        : m_inner(std::move(inner))
        , m_holdAt(holdAt)
        , m_after(afterUpload)
    {
    }

    TransportCapabilities capabilities() const override { return m_inner->capabilities(); }
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override
    {
        return m_inner->list(folder);
    }
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override
    {
        return m_inner->download(path, localFile, stop);
    }
    Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const override
    {
        const int n = ++m_uploads;
        if (n == m_holdAt && !m_after)
            holdForKill("upload-before " + destination.description().toUtf8());
        auto result = m_inner->upload(localFile, destination, overwrite);
        if (n == m_holdAt && m_after)
            holdForKill("upload-after " + destination.description().toUtf8());
        return result;
    }
    Status remove(const RemotePath &path) const override { return m_inner->remove(path); }
    Status createDirectory(const RemotePath &path) const override { return m_inner->createDirectory(path); }

private:
    std::shared_ptr<SyncTransport> m_inner;
    int m_holdAt;
    bool m_after;
    mutable std::atomic<int> m_uploads = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s ROOT STATE STAGING ITEMS HOLD CHANGES MODE\n", argv[0]);
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]);
    const QString stateFile = QFile::decodeName(argv[2]);
    const QString staging = QFile::decodeName(argv[3]);
    const QString items = QFile::decodeName(argv[4]);
    const QString hold = QString::fromLatin1(argv[5]);
    const QStringList indexes = QString::fromLatin1(argv[6]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool bulk = QByteArray(argv[7]) == "bulk";

    const QString holdKind = hold.section(QLatin1Char(':'), 0, 0);
    const int holdAt = hold.section(QLatin1Char(':'), 1, 1).toInt();
    std::shared_ptr<SyncTransport> transport = std::make_shared<DirectoryTransport>(root);
    if (holdKind.startsWith(QLatin1String("upload")))
        transport = std::make_shared<HoldingTransport>(transport, holdAt, holdKind == QLatin1String("upload-after"));
    else if (holdKind == QLatin1String("save"))
        watchFolder(QFileInfo(stateFile).path(), QFileInfo(stateFile).fileName(), QString(), holdAt, "save");
    else if (holdKind == QLatin1String("pack"))
        watchFolder(staging, QString(), QStringLiteral(".aar"), holdAt, "pack");

    // The first device on an empty folder creates the journal's epoch at once.
    SyncEngineTuning tuning;
    tuning.wipeConfirmationInterval = 0;
    auto engine = SyncEngine::create(PublishCrashChanges::deviceID, QStringLiteral("Crash Test"),
        QStringLiteral("linux"), transport, nullptr, stateFile, staging, tuning);
    if (!engine) {
        say("FAILED " + engine.error().message().toUtf8());
        return 3;
    }
    if (bulk)
        (*engine)->beginBulkRecording();
    int returned = 0;
    for (const QString &text : indexes) {
        const int index = text.toInt();
        const PublishCrashChanges::Change change = PublishCrashChanges::change(index);
        std::optional<QString> folder;
        if (change.withPayload)
            folder = PublishCrashChanges::itemFolder(items, index);
        auto recorded = (*engine)->record(change.kind, change.subjectID, change.updatedAt, change.metaJSON, folder);
        if (!recorded) {
            say("FAILED " + recorded.error().message().toUtf8());
            return 3;
        }
        if (recorded->kind == RecordResult::Kind::skippedEcho) {
            say("ECHO " + QByteArray::number(index));
            continue;
        }
        QByteArray encoded;
        for (const SyncState::OutboxEntry &entry : (*engine)->stateSnapshot().outbox) {
            if (entry.op.fileName() == recorded->opName)
                encoded = entry.op.encoded();
        }
        say("RECORDED " + QByteArray::number(index) + ' ' + recorded->opName.toUtf8() + ' ' + encoded.toBase64());
        if (holdKind == QLatin1String("recorded") && ++returned == holdAt)
            holdForKill("recorded");
    }
    if (bulk) {
        if (auto ended = (*engine)->endBulkRecording(); !ended) {
            say("FAILED " + ended.error().message().toUtf8());
            return 3;
        }
    }
    if (auto pushed = (*engine)->push(); !pushed) {
        say("FAILED " + pushed.error().message().toUtf8());
        return 3;
    }
    say("PUSHED");
    return 0;
}
