// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlPageRecord.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class SyncChangeRecorder;

// The record of one crawl, kept as crawl.json in its crawl folder: who made it,
// where it started, the settings it ran with, its counters and one record per
// saved page. Sync, backup, the folder tree and the link rewriter all read it,
// so the file form is fixed: sorted keys, pretty-printed, "/" escaped,
// whole-second UTC dates, absent values left out.
struct CrawlManifest {
    struct Stats {
        qint64 downloaded = 0;
        qint64 failed = 0;
        qint64 skipped = 0;
        bool operator==(const Stats &) const = default;
    };

    // What sync, backup and folder matching read of a crawl.json; every other
    // key is ignored, so a file from a newer writer still reads.
    struct SyncHeader {
        struct Page {
            QString itemUUID;
            QString itemDirName;
            bool operator==(const Page &) const = default;
        };
        QString sessionID;
        QDateTime createdAt;
        std::optional<QDateTime> finishedAt;
        std::optional<QDateTime> updatedAt;
        QList<Page> pages;

        static Expected<SyncHeader, QString> decode(const QByteArray &data);
        // Item uuid -> item folder name. A synced file names folders that are
        // joined to the crawl folder, so a name that could leave it (empty,
        // ".", "..", "/" or NUL) or that does not carry its uuid is left out;
        // the first page naming a uuid wins.
        QHash<QString, QString> itemDirNamesByUUID() const;
    };

    // The one encoder of crawl.json. The unchanged check encodes with it too,
    // so that an unchanged manifest gives exactly the bytes on disk. Copies
    // share what they have encoded: a crawl writes the file again and again
    // as pages are added, and each page's record is encoded once while it
    // stays as it was. Any thread, one encode at a time per shared set.
    class Encoder {
    public:
        Encoder();
        QByteArray encode(const CrawlManifest &manifest) const;
        // Whether `bytes` are what the last encode gave, and then the
        // "updatedAt" they hold: a file this encoder wrote needs no reading.
        bool gaveLast(const QByteArray &bytes, std::optional<QDateTime> &updatedAt) const;

    private:
        struct Records;
        std::shared_ptr<Records> m_records;
    };
    static Encoder makeEncoder() { return {}; }

    static constexpr const char *fileName = "crawl.json";

    qint64 version = 1;
    QString sessionID;
    QString startURL;
    CrawlConfiguration configuration;
    QDateTime createdAt;
    std::optional<QDateTime> finishedAt;
    std::optional<QDateTime> updatedAt;
    Stats stats;
    QList<CrawlPageRecord> pages;
    // The address each stored asset was downloaded from, by its file name in
    // the pages' assets folders (names follow from addresses, so one name is
    // one address across the crawl). Optional in the file ("assets").
    QMap<QString, QString> assetAddresses;

    // The start address is written without user name or password.
    QJsonObject toJson() const;
    // Fails, naming the key, on a missing required key, a wrong type, an
    // unparsable date, an unknown engine mode or a start address that is not
    // an address. Unknown keys are ignored.
    static Expected<CrawlManifest, QString> fromJson(const QJsonObject &object);
    static Expected<CrawlManifest, QString> decode(const QByteArray &data);
    // <crawlFolder>/crawl.json, decoded.
    static Expected<CrawlManifest, QString> read(const QString &crawlFolder);
    static QString filePath(const QString &crawlFolder);

    // Writes <crawlFolder>/crawl.json unless it already holds this manifest
    // (ignoring `updatedAt`, which the file keeps then). A write stamps
    // `updatedAt` with `now`, replaces the file atomically and hands the bytes
    // to `recorder`. Returns whether the file was written; this value is not
    // changed.
    Expected<bool, QString> write(const QString &crawlFolder, SyncChangeRecorder &recorder,
        const QDateTime &now = QDateTime::currentDateTimeUtc(), const Encoder &encoder = makeEncoder()) const;
    Expected<bool, QString> write(const QString &crawlFolder) const;
    // The same for a caller that knows the file holds another content (it
    // wrote the file itself, before this manifest gained records): written
    // without reading the file first.
    Expected<bool, QString> writeChanged(const QString &crawlFolder, SyncChangeRecorder &recorder,
        const QDateTime &now = QDateTime::currentDateTimeUtc(), const Encoder &encoder = makeEncoder()) const;
    // The write of `writeChanged` alone, on any thread: the bytes written,
    // which the caller hands to the recorder on its own thread.
    Expected<QByteArray, QString> writeChangedFile(
        const QString &crawlFolder, const QDateTime &now, const Encoder &encoder = makeEncoder()) const;

    bool operator==(const CrawlManifest &) const = default;
};
