// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/CrawlManifestSyncMeta.h"

#include "Pellorin/syncbridge/records/SyncRecordJson.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/SafePath.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Decodes strictly, since a lenient decode would put replacement characters in place of bad bytes
// and the text would no longer equal the file. The stateless flag makes a sequence cut off at the
// end count as an error instead of being held back for more input.
std::optional<QString> utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// An entry inside the folder, taken as it is: a link counts as absent, so a
// manifest is never offered on the strength of something outside the folder.
bool holdsEntry(const QString &folder, const QString &name)
{
    const auto path = SafePath::confine(folder, name);
    if (!path)
        return false;
    const QFileInfo info(*path);
    // The link test is needed besides exists(), which follows a link and would answer for its
    // target.
    return !info.isSymLink() && info.exists();
}

} // namespace

std::optional<std::pair<CrawlManifestSyncMeta, CrawlManifest::SyncHeader>> CrawlManifestSyncMeta::read(
    const QString &folder, const QString &relativePath, const std::optional<QByteArray> &bytes)
{
    QByteArray data;
    // Goes by presence: an empty array handed in is still used and does not fall back to the file.
    if (bytes) {
        data = *bytes;
    } else {
        auto read = readWholeFile(CrawlManifest::filePath(folder), maxManifestBytes);
        if (!read)
            return std::nullopt;
        data = std::move(*read);
    }
    auto header = CrawlManifest::SyncHeader::decode(data);
    if (!header)
        return std::nullopt;
    auto text = utf8Text(data);
    if (!text)
        return std::nullopt;
    const QHash<QString, QString> names = header->itemDirNamesByUUID();
    // One page folder is enough: a manifest naming 500 pages with a single folder here passes. A
    // header that names no folders leaves this false, so the manifest is not offered.
    bool anyPresent = false;
    for (const QString &name : names) {
        if (holdsEntry(folder, name)) {
            anyPresent = true;
            break;
        }
    }
    if (!anyPresent)
        return std::nullopt;
    // The session ID is copied out before the header is moved into the result, so these two lines
    // must keep their order.
    CrawlManifestSyncMeta record{header->sessionID, relativePath, *text};
    return std::pair{std::move(record), std::move(*header)};
}

// Picks by presence, not by which date is later: a header with finishedAt but no updatedAt is
// stamped with finishedAt.
QDateTime CrawlManifestSyncMeta::stamp(const CrawlManifest::SyncHeader &header)
{
    if (header.updatedAt)
        return *header.updatedAt;
    if (header.finishedAt)
        return *header.finishedAt;
    return header.createdAt;
}

QJsonObject CrawlManifestSyncMeta::toJson() const
{
    QJsonObject object;
    object.insert(u"sessionID"_qs, sessionID);
    object.insert(u"relativePath"_qs, relativePath);
    // Stored as a JSON string, not as a nested object, so the manifest's own key order and spacing
    // survive the sorted, compact journal form.
    object.insert(u"manifestJSON"_qs, manifestJSON);
    return object;
}

QByteArray CrawlManifestSyncMeta::encode() const
{
    return JournalJson::encode(toJson());
}

Expected<CrawlManifestSyncMeta, QString> CrawlManifestSyncMeta::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("CrawlManifestSyncMeta"));
    CrawlManifestSyncMeta record;
    record.sessionID = reader.string(u"sessionID"_qs);
    record.relativePath = reader.string(u"relativePath"_qs);
    // The text is not parsed here, so a record can decode although its manifest does not; a caller
    // needs SyncHeader::decode to learn that.
    record.manifestJSON = reader.string(u"manifestJSON"_qs);
    return SyncRecordJson::finish(reader, std::move(record));
}

Expected<CrawlManifestSyncMeta, QString> CrawlManifestSyncMeta::decode(const QByteArray &data)
{
    return SyncRecordJson::decode<CrawlManifestSyncMeta>(data);
}
