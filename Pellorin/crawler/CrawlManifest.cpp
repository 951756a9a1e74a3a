// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlManifest.h"

#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"

#include <QDir>
#include <QJsonArray>
#include <QMutex>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One record per page: a crawl of tens of thousands of pages stays far below.
constexpr qint64 maxManifestBytes = 256LL * 1024 * 1024;

// Holds for non-empty text that parses strictly and carries a scheme: "img/a.png" parses but is
// relative, so it fails. `fromJson` puts the start address and each asset address through this.
bool isAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return !text.isEmpty() && url.isValid() && !url.isRelative();
}

// Text without user info comes back exactly as it was given; only an address that has some is
// spelled anew, fully encoded. `encode` and `toJson` both pass the start address and the asset
// addresses through here, so the two forms agree on them.
QString withoutUserInfo(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.userInfo().isEmpty())
        return text;
    return url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
}

} // namespace

// What an encoder remembers between calls. It sits behind a shared pointer, so `encode` can update
// it although it is const; the mutex has to be held for each access to the fields below.
struct CrawlManifest::Encoder::Records {
    QMutex mutex;
    // By position in the page list: the record as it was encoded, and its
    // bytes at the depth of the list's entries.
    QList<std::pair<CrawlPageRecord, QByteArray>> encoded;
    // The last document encoded and the "updatedAt" it holds.
    QByteArray lastBytes;
    std::optional<QDateTime> lastUpdatedAt;
};

CrawlManifest::Encoder::Encoder()
    : m_records(std::make_shared<Records>())
{
}

namespace {

// Shared by the page entries and the document around them. Kept entries are placed into the
// document as finished bytes, so the two writers have to format alike.
constexpr LibraryJson::WriteOptions manifestOptions { .compact = false, .escapeSlashes = true };
// Where the entries of "pages" stand in the document.
constexpr int pageDepth = 2;

// A page's entry as the whole document's encoding writes it, keys in sorted order.
QByteArray encodeRecord(const CrawlPageRecord &record)
{
    // Starts at the depth the entry will have inside the document's object and its "pages" array,
    // so that the bytes fit there unchanged.
    LibraryJson::Writer out(manifestOptions, pageDepth);
    out.reserve(512);
    out.beginObject();
    // Empty aliases, an unset browser hint and an unset engine leave out their key altogether. The
    // sorted order comes only from the order of these calls, so a new field has to be put in at
    // its alphabetical place. It also has to count in the record's ==, or `encode` would go on
    // using the old bytes after that field changed.
    if (!record.aliases.isEmpty()) {
        out.field("aliases"_L1, record.aliases);
    }
    if (record.browserHint) {
        out.field("browserHint"_L1, *record.browserHint);
    }
    out.field("depth"_L1, record.depth);
    if (record.engine) {
        out.field("engine"_L1, *record.engine);
    }
    out.field("finalURL"_L1, record.finalURL);
    out.field("itemDirName"_L1, record.itemDirName);
    out.field("itemUUID"_L1, record.itemUUID);
    out.field("url"_L1, record.url);
    out.endObject();
    return out.take();
}

} // namespace

QByteArray CrawlManifest::Encoder::encode(const CrawlManifest &manifest) const
{
    // The keys of toJson(), in sorted order; the pages' records come from
    // what earlier encodes kept wherever a record is unchanged.
    QMutexLocker lock(&m_records->mutex);
    auto &kept = m_records->encoded;
    // Drops the entries past the end of a list that became shorter. The loop then compares by
    // position and appends the rest: with 2 kept entries and 4 pages, 0 and 1 are compared and 2
    // and 3 are encoded and appended. A page inserted at the front shifts the others, so their
    // entries no longer match and are encoded again.
    kept.resize(std::min(kept.size(), manifest.pages.size()));
    qsizetype pageBytes = 0;
    for (qsizetype i = 0; i < manifest.pages.size(); ++i) {
        const CrawlPageRecord &record = manifest.pages.at(i);
        if (i == kept.size())
            kept.append({ record, encodeRecord(record) });
        else if (!(kept.at(i).first == record))
            kept[i] = { record, encodeRecord(record) };
        // The sum only feeds the `reserve` below; it has no part in what is written.
        pageBytes += kept.at(i).second.size() + 6;
    }

    LibraryJson::Writer out(manifestOptions);
    out.reserve(pageBytes + 128 * manifest.assetAddresses.size() + 4096);
    out.beginObject();
    if (!manifest.assetAddresses.isEmpty()) {
        // QMap's order is the sorted order of keys that `encode` writes.
        out.key("assets"_L1);
        out.beginObject();
        for (auto it = manifest.assetAddresses.cbegin(); it != manifest.assetAddresses.cend(); ++it) {
            out.key(it.key());
            out.value(withoutUserInfo(it.value()));
        }
        out.endObject();
    }
    out.field("configuration"_L1, QJsonValue(manifest.configuration.toJson()));
    out.field("createdAt"_L1, LibraryJson::formatDate(manifest.createdAt));
    if (manifest.finishedAt) {
        out.field("finishedAt"_L1, LibraryJson::formatDate(*manifest.finishedAt));
    }
    // The loop above left one current entry for each page, and the lock is still held, so the
    // positions in `kept` and in the page list match here.
    out.key("pages"_L1);
    out.beginArray();
    for (qsizetype i = 0; i < manifest.pages.size(); ++i)
        out.encoded(kept.at(i).second);
    out.endArray();
    out.field("sessionID"_L1, manifest.sessionID);
    out.field("startURL"_L1, withoutUserInfo(manifest.startURL));
    out.key("stats"_L1);
    out.beginObject();
    out.field("downloaded"_L1, manifest.stats.downloaded);
    out.field("failed"_L1, manifest.stats.failed);
    out.field("skipped"_L1, manifest.stats.skipped);
    out.endObject();
    if (manifest.updatedAt) {
        out.field("updatedAt"_L1, LibraryJson::formatDate(*manifest.updatedAt));
    }
    out.field("version"_L1, manifest.version);
    out.endObject();
    if (manifest.finishedAt) {
        // A finished crawl's list is written again only by a retry or a
        // relink: its records are not kept for the program's idle hours.
        kept = {};
        // With these cleared, `gaveLast` answers false after a finished manifest was encoded, and
        // `write` has to take the stored update time from the file's own JSON.
        m_records->lastBytes = {};
        m_records->lastUpdatedAt.reset();
        return out.take();
    }
    // Remembered whether or not the caller goes on to write it to disk. That does no harm, as
    // `gaveLast` compares these bytes with the ones it is handed.
    m_records->lastBytes = out.take();
    m_records->lastUpdatedAt = manifest.updatedAt;
    return m_records->lastBytes;
}

// True when `bytes` are exactly the last document encoded; `updatedAt` then receives the time in
// that document, which may be unset. On false, `updatedAt` is left as it was.
bool CrawlManifest::Encoder::gaveLast(const QByteArray &bytes, std::optional<QDateTime> &updatedAt) const
{
    QMutexLocker lock(&m_records->mutex);
    // The check for emptiness matters after the state was cleared: an empty file would otherwise
    // equal the empty `lastBytes` and pass for a known document.
    if (m_records->lastBytes.isEmpty() || bytes != m_records->lastBytes)
        return false;
    updatedAt = m_records->lastUpdatedAt;
    return true;
}

// The same content as `encode` writes, built as a JSON object. QJsonObject sorts its keys itself,
// so the order of the inserts is free here, but a key added or made optional in one of the two has
// to change in the other as well.
QJsonObject CrawlManifest::toJson() const
{
    QJsonObject object;
    object.insert(u"version"_qs, version);
    object.insert(u"sessionID"_qs, sessionID);
    object.insert(u"startURL"_qs, withoutUserInfo(startURL));
    object.insert(u"configuration"_qs, configuration.toJson());
    object.insert(u"createdAt"_qs, LibraryJson::formatDate(createdAt));
    if (finishedAt)
        object.insert(u"finishedAt"_qs, LibraryJson::formatDate(*finishedAt));
    if (updatedAt)
        object.insert(u"updatedAt"_qs, LibraryJson::formatDate(*updatedAt));
    QJsonObject counts;
    counts.insert(u"downloaded"_qs, stats.downloaded);
    counts.insert(u"failed"_qs, stats.failed);
    counts.insert(u"skipped"_qs, stats.skipped);
    object.insert(u"stats"_qs, counts);
    QJsonArray list;
    for (const CrawlPageRecord &page : pages)
        list.append(page.toJson());
    object.insert(u"pages"_qs, list);
    if (!assetAddresses.isEmpty()) {
        QJsonObject assets;
        for (auto it = assetAddresses.cbegin(); it != assetAddresses.cend(); ++it)
            assets.insert(it.key(), withoutUserInfo(it.value()));
        object.insert(u"assets"_qs, assets);
    }
    return object;
}

// All or nothing: one bad field, asset or page turns the whole manifest into an error. The reader
// holds its error while the fields are read, so the values are used only once `ok()` has been
// checked.
Expected<CrawlManifest, QString> CrawlManifest::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("crawl.json"));
    CrawlManifest manifest;
    manifest.version = reader.integer(u"version"_qs);
    manifest.sessionID = reader.string(u"sessionID"_qs);
    manifest.startURL = reader.string(u"startURL"_qs);
    // Looks at the address only when the reading so far went well, so that a missing "startURL" is
    // reported as such and not as a bad address.
    if (reader.ok() && !isAddress(manifest.startURL))
        reader.fail(u"startURL"_qs, QStringLiteral("not an address"));
    const QJsonObject configuration = reader.object(u"configuration"_qs);
    manifest.createdAt = reader.date(u"createdAt"_qs);
    manifest.finishedAt = reader.optionalDate(u"finishedAt"_qs);
    manifest.updatedAt = reader.optionalDate(u"updatedAt"_qs);
    const QJsonObject counts = reader.object(u"stats"_qs);
    const QJsonArray list = reader.array(u"pages"_qs);
    const std::optional<QJsonObject> assets = reader.optionalObject(u"assets"_qs);
    if (!reader.ok())
        return unexpected(reader.error());
    if (assets) {
        for (auto it = assets->constBegin(); it != assets->constEnd(); ++it) {
            if (!it.value().isString() || !isAddress(it.value().toString()))
                return unexpected(QStringLiteral("crawl.json: \"assets\".\"%1\": expected an address").arg(it.key()));
            manifest.assetAddresses.insert(it.key(), it.value().toString());
        }
    }

    auto config = CrawlConfiguration::fromJson(configuration);
    if (!config)
        return unexpected(config.error());
    manifest.configuration = *config;

    // A reader of its own, so that an error in the counts names "stats"; its `ok()` is separate
    // from the one checked above.
    LibraryJson::ObjectReader statsReader(counts, QStringLiteral("stats"));
    manifest.stats.downloaded = statsReader.integer(u"downloaded"_qs);
    manifest.stats.failed = statsReader.integer(u"failed"_qs);
    manifest.stats.skipped = statsReader.integer(u"skipped"_qs);
    if (!statsReader.ok())
        return unexpected(statsReader.error());

    // Pages keep the order of the file, which the encoder relies on when it matches its kept
    // entries by position.
    manifest.pages.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isObject())
            return unexpected(QStringLiteral("crawl.json: \"pages\"[%1]: expected an object").arg(i));
        auto page = CrawlPageRecord::fromJson(list.at(i).toObject());
        if (!page)
            return unexpected(page.error());
        manifest.pages.append(*page);
    }
    return manifest;
}

Expected<CrawlManifest, QString> CrawlManifest::decode(const QByteArray &data)
{
    auto object = LibraryJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return fromJson(*object);
}

QString CrawlManifest::filePath(const QString &crawlFolder)
{
    return QDir(crawlFolder).filePath(QString::fromLatin1(fileName));
}

Expected<CrawlManifest, QString> CrawlManifest::read(const QString &crawlFolder)
{
    auto bytes = readWholeFile(filePath(crawlFolder), maxManifestBytes);
    if (!bytes)
        return unexpected(bytes.error());
    return decode(*bytes);
}

// Gives true when the file was written, false when it already holds this content, and an error
// when writing failed. The update time alone does not count as a change: if the file says 10:00
// and `now` is 12:00, the manifest is first encoded with 10:00, and only if those bytes differ
// from the file is it stamped 12:00 and written. The manifest itself keeps its own `updatedAt`, as
// only a copy is stamped.
Expected<bool, QString> CrawlManifest::write(
    const QString &crawlFolder, SyncChangeRecorder &recorder, const QDateTime &now, const Encoder &encoder) const
{
    const QString path = filePath(crawlFolder);
    CrawlManifest candidate = *this;
    if (auto existing = readWholeFile(path, maxManifestBytes)) {
        // The file as this encoder last gave it needs no parsing to tell its
        // update time.
        std::optional<QDateTime> storedUpdate;
        bool known = encoder.gaveLast(*existing, storedUpdate);
        if (!known) {
            // A file that neither the encoder nor the header decoder recognizes leaves `known`
            // false; it is then replaced without a comparison.
            if (auto header = SyncHeader::decode(*existing)) {
                storedUpdate = header->updatedAt;
                known = true;
            }
        }
        if (known) {
            // The stored time has to go in before the comparison, or the differing stamps would
            // make nearly every call a write. The comparison is of bytes, so a file with the same
            // values in another layout is written again.
            candidate.updatedAt = storedUpdate;
            if (encoder.encode(candidate) == *existing)
                return false;
        }
    }
    candidate.updatedAt = now;
    const QByteArray bytes = encoder.encode(candidate);
    // The recorder hears of the change only after the file is in place, and gets the very bytes
    // that were written; a failed write records nothing.
    if (auto written = writeFileAtomically(path, bytes); !written)
        return unexpected(written.error());
    recorder.recordCrawlManifest(crawlFolder, bytes);
    return true;
}

// Skips the comparison `write` makes, so each successful call writes the file, stamps it with
// `now` and records it, even if nothing else differs.
Expected<bool, QString> CrawlManifest::writeChanged(
    const QString &crawlFolder, SyncChangeRecorder &recorder, const QDateTime &now, const Encoder &encoder) const
{
    auto bytes = writeChangedFile(crawlFolder, now, encoder);
    if (!bytes)
        return unexpected(bytes.error());
    recorder.recordCrawlManifest(crawlFolder, *bytes);
    return true;
}

// The file half of `writeChanged`: it tells no recorder, and returns the written bytes so that the
// caller can pass them on.
Expected<QByteArray, QString> CrawlManifest::writeChangedFile(
    const QString &crawlFolder, const QDateTime &now, const Encoder &encoder) const
{
    CrawlManifest stamped = *this;
    stamped.updatedAt = now;
    QByteArray bytes = encoder.encode(stamped);
    if (auto written = writeFileAtomically(filePath(crawlFolder), bytes); !written)
        return unexpected(written.error());
    return bytes;
}

Expected<bool, QString> CrawlManifest::write(const QString &crawlFolder) const
{
    return write(crawlFolder, SyncChangeRecorder::shared());
}

// Still parses the whole document, but checks only the fields it reads. The configuration, start
// address, counts and assets are not looked at, so a file that `fromJson` refuses can still give a
// header. A page without a readable uuid or folder name fails the whole header.
Expected<CrawlManifest::SyncHeader, QString> CrawlManifest::SyncHeader::decode(const QByteArray &data)
{
    auto object = LibraryJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    LibraryJson::ObjectReader reader(*object, QStringLiteral("crawl.json"));
    SyncHeader header;
    header.sessionID = reader.string(u"sessionID"_qs);
    header.createdAt = reader.date(u"createdAt"_qs);
    header.finishedAt = reader.optionalDate(u"finishedAt"_qs);
    header.updatedAt = reader.optionalDate(u"updatedAt"_qs);
    const QJsonArray list = reader.array(u"pages"_qs);
    if (!reader.ok())
        return unexpected(reader.error());
    header.pages.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isObject())
            return unexpected(QStringLiteral("crawl.json: \"pages\"[%1]: expected an object").arg(i));
        LibraryJson::ObjectReader pageReader(list.at(i).toObject(), QStringLiteral("page"));
        Page page;
        page.itemUUID = pageReader.string(u"itemUUID"_qs);
        page.itemDirName = pageReader.string(u"itemDirName"_qs);
        if (!pageReader.ok())
            return unexpected(pageReader.error());
        header.pages.append(page);
    }
    return header;
}

// Leaves out a page whose folder name is empty, is "." or "..", holds a slash or a null character,
// or does not contain the page's uuid. For the uuid "ab12", "Page-ab12" is kept, while "../ab12"
// and "Page" are passed over. A caller therefore has to expect that a page in the header may have
// no entry here.
QHash<QString, QString> CrawlManifest::SyncHeader::itemDirNamesByUUID() const
{
    QHash<QString, QString> names;
    for (const Page &page : pages) {
        const QString &name = page.itemDirName;
        if (name.isEmpty() || page.itemUUID.isEmpty() || name == u"." || name == u".." || name.contains(u'/')
            || name.contains(QChar(0)) || !name.contains(page.itemUUID))
            continue;
        // The first usable name for a uuid stays; a plain `insert` would let a later duplicate
        // replace it.
        if (!names.contains(page.itemUUID))
            names.insert(page.itemUUID, name);
    }
    return names;
}
