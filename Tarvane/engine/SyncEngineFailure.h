// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/journal/SyncResults.h"
#include "Tarvane/packaging/ItemPackagerError.h"
#include "Tarvane/transport/RemotePath.h"
#include "Tarvane/transport/SyncTransport.h"

#include <QString>

#include <optional>
#include <variant>

// Why an engine call failed, keeping where the failure came from: the sync
// control pauses sync on a changed journal epoch, waits out an unavailable
// shared folder, waits for room on a full drive, and shows everything else
// as an error.
class SyncEngineFailure {
public:
    enum class Source {
        engine, // SyncEngineError: the journal's epoch changed, a newer schema
        transport, // the shared folder
        path, // a remote path that does not validate
        packer, // packing an item folder
        file, // a local file: the state file, a staging file, a record that does not decode
        cancelled, // the caller asked the engine to stop
        invalidArgument, // a call the engine cannot carry out as asked
        noSpace, // this device's drive (the library's, the staging folder's) ran out of room
    };

    SyncEngineFailure(SyncEngineError error);
    SyncEngineFailure(TransportError error);
    SyncEngineFailure(RemotePath::ValidationError error);
    SyncEngineFailure(ItemPackagerError error);
    static SyncEngineFailure file(QString message);
    static SyncEngineFailure cancelled();
    static SyncEngineFailure invalidArgument(QString message);
    // A pull that stopped because a payload or a change could not be written
    // here for lack of room: `detail` is the system's reason, `neededBytes`
    // the size of the payload it was placing (0 when none or unknown).
    static SyncEngineFailure noSpace(QString detail, qint64 neededBytes = 0);

    Source source() const;
    bool isJournalEpochChanged() const;
    // True for the engine's own stop and for a transport wait given up.
    bool isCancelled() const;
    // True for a pull stopped for lack of room, and for a transport that
    // could not write a local file for the same reason.
    bool isNoSpace() const;
    // The payload's size a noSpace failure was placing; 0 otherwise.
    qint64 neededBytes() const;

    std::optional<SyncEngineError> engineError() const;
    std::optional<TransportError> transportError() const;
    std::optional<RemotePath::ValidationError> pathError() const;
    std::optional<ItemPackagerError> packerError() const;

    // A description for logs and the sync status line.
    QString message() const;

    friend bool operator==(const SyncEngineFailure &, const SyncEngineFailure &) = default;

private:
    struct FileFailure {
        QString message;
        friend bool operator==(const FileFailure &, const FileFailure &) = default;
    };
    struct Cancelled {
        friend bool operator==(const Cancelled &, const Cancelled &) = default;
    };
    struct InvalidArgument {
        QString message;
        friend bool operator==(const InvalidArgument &, const InvalidArgument &) = default;
    };
    struct NoSpace {
        QString detail;
        qint64 neededBytes = 0;
        friend bool operator==(const NoSpace &, const NoSpace &) = default;
    };
    using Detail = std::variant<SyncEngineError, TransportError, RemotePath::ValidationError, ItemPackagerError,
        FileFailure, Cancelled, InvalidArgument, NoSpace>;
    explicit SyncEngineFailure(Detail detail)
        : m_detail(std::move(detail))
    {
    }
    Detail m_detail;
};
