// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "RemotePath.h"

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>

// A transport's failures in its own terms.
class TransportError {
public:
    enum class Kind {
        notFound, // the item or folder does not exist (carries the path text)
        conflict, // an upload without overwrite met an existing item (path text)
        unavailable, // the shared folder or the item cannot be reached now
        io, // a file operation failed; the text holds the system's reason
        quotaExceeded,
        authRequired,
        cancelled, // the caller gave up while the transport waited
        noSpace, // a local file could not be written for lack of room on its drive (the system's reason)
    };

    TransportError(Kind kind, QString text = {})
        : m_kind(kind)
        , m_text(std::move(text))
    {
    }
    static TransportError notFound(QString text) { return { Kind::notFound, std::move(text) }; }
    static TransportError conflict(QString text) { return { Kind::conflict, std::move(text) }; }
    static TransportError unavailable(QString text) { return { Kind::unavailable, std::move(text) }; }
    static TransportError io(QString text) { return { Kind::io, std::move(text) }; }
    // io, or noSpace when the system's reason says the drive is full.
    static TransportError localWrite(QString text);

    Kind kind() const { return m_kind; }
    const QString &text() const { return m_text; }
    // The case name, and for a case with text that text quoted in
    // parentheses: notFound("syncv1/ops").
    QString message() const;

    friend bool operator==(const TransportError &, const TransportError &) = default;

private:
    Kind m_kind;
    QString m_text;
};

// One item of a folder listing.
struct RemoteEntry {
    QString name;
    bool isFolder = false;
    std::optional<qint64> byteSize;
    std::optional<QDateTime> modifiedAt;

    friend bool operator==(const RemoteEntry &, const RemoteEntry &) = default;
};

struct TransportCapabilities {
    bool supportsResumableUpload = false;
    bool supportsRangeGET = false;
    bool hasReliableETags = false;
    bool providesChangeHints = false;

    friend bool operator==(const TransportCapabilities &, const TransportCapabilities &) = default;
};

// Files a batch of uploads placed whose flush to disk is still owed (see
// `SyncTransport::uploadDeferringFlush`). Its caller keeps it; a transport
// reads and empties it.
struct PendingFlush {
    QStringList files;
    bool isEmpty() const { return files.isEmpty(); }
};

// The shared folder as the engine sees it: items addressed by validated
// relative paths, failures as TransportError. Calls block on file work and
// may wait for a download: callers run them off the interface thread (the
// engine on its own thread). A transport holds no state between calls and may
// be used from several threads at once.
class SyncTransport {
public:
    using Status = Expected<bool, TransportError>;

    virtual ~SyncTransport() = default;

    virtual TransportCapabilities capabilities() const = 0;
    // The folder's direct children, in no defined order; notFound when the
    // folder does not exist. Hidden items are never listed.
    virtual Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const = 0;
    // Copies the remote file to `localFile`, replacing what is there.
    virtual Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const = 0;
    // The bytes of the remote file, read where it lies when the transport
    // can (no local copy to write and read back); io when it holds more than
    // `maxBytes`. The default downloads it to `scratchFile`, reads that and
    // removes it.
    virtual Expected<QByteArray, TransportError> downloadBytes(
        const RemotePath &path, qint64 maxBytes, const QString &scratchFile, std::stop_token stop = {}) const;
    // Makes missing parent folders, then puts the file in place in one step;
    // conflict when something is there and `overwrite` is false.
    virtual Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const = 0;
    // `upload` without waiting for the disk: the file is in place at once but
    // may be lost to a power cut until `flushPending` has run. Many small
    // files then cost one flush together instead of one each. A transport
    // with nothing to flush uploads as `upload` does.
    // The placed file may be a second name of `localFile` itself, which the
    // caller then must not change in place.
    virtual Status uploadDeferringFlush(const QString &localFile, const RemotePath &destination, bool overwrite,
                                        PendingFlush &pending) const;
    // `uploadDeferringFlush` of bytes held in memory, written where they
    // go when the transport can. The default writes them to `scratchFile`
    // first and removes it after.
    virtual Status uploadBytesDeferringFlush(const QByteArray &bytes, const RemotePath &destination, bool overwrite,
                                             PendingFlush &pending, const QString &scratchFile) const;
    // Makes every file `pending` names durable and empties it; on failure it
    // keeps them for the next try.
    virtual Status flushPending(PendingFlush &pending) const;
    // Removes the item (a folder with its contents); a missing item is success.
    virtual Status remove(const RemotePath &path) const = 0;
    // Creates the folder and every missing folder above it.
    virtual Status createDirectory(const RemotePath &path) const = 0;
    // A hint that the item will be read soon; never fails, never waits.
    virtual void prefetch(const RemotePath &path) const;
};
