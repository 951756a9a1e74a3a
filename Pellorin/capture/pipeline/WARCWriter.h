// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

struct WARCError {
    enum Case { encodingFailed };
    Case kind = encodingFailed;
    QString underlying; // a sink's or the file's own error
    QString message() const;
};

// The records of WARC/1.1 files: a warcinfo record describing the file, and
// per page one response record for its HTML and one per asset, each block a
// synthetic HTTP response. Stateless; the callers choose the date and URLs.
namespace WARCWriter {
// Receives the bytes of records, one piece at a time, in order.
using Sink = std::function<Expected<bool, QString>(const QByteArray &)>;

// The combined file of one crawl export: its warcinfo record comes first,
// and every page's records are appended through `write`. It grows as a
// partial file in the temporary folder and reaches the destination only
// whole, through `commit`; one still open when released is discarded.
struct CombinedFile {
    QString outputURL;
    QString partialURL;
    std::shared_ptr<QFile> handle;
    QString warcinfoID;
    QString date;
    bool isOpen = false;

    // A new partial file "combined-<UUID>.warc.partial" in `temporaryFolder`
    // (created exclusively, never an existing file), its warcinfo record
    // written and dated `now` in UTC.
    static Expected<std::unique_ptr<CombinedFile>, QString> create(
        const QString &outputURL, const QString &temporaryFolder, const QDateTime &now);
    ~CombinedFile();

    Expected<bool, QString> write(const QByteArray &bytes);
    // Puts the whole file at `outputURL`, replacing what was there only once
    // the new file is complete beside it.
    Expected<bool, QString> commit();
    // Closes and deletes the partial file; never fails.
    void discard();
};

QString mimeType(const QUrl &url);
QString newRecordID();
QByteArray warcinfoFields();
QByteArray httpResponseHeader(const QString &mimeType, qint64 bodyLength);

// Hands the header, each block part, then CR LF CR LF to the sink; stops at the sink's first failure.
Expected<bool, WARCError> emitRecord(const QString &type, const QString &recordID, const QString &date,
    const std::optional<QString> &targetURI, const QString &contentType, const QList<QByteArray> &block,
    const std::optional<QString> &warcinfoID, const Sink &sink);
struct WarcinfoRecord {
    QString recordID;
    QByteArray bytes;
};
WarcinfoRecord makeWarcinfoRecord(const QString &date);
Expected<bool, WARCError> appendPageRecords(const QUrl &pageURL, const QString &html,
    const QMap<QUrl, QByteArray> &assets, const QString &warcinfoID, const QString &date, const Sink &sink);
Expected<bool, WARCError> writePageRecords(const QUrl &pageURL, const QString &html,
    const QMap<QUrl, QByteArray> &assets, const QString &warcinfoID, const QString &date, CombinedFile &file);
} // namespace WARCWriter
