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
// shared folder, and shows everything else as an error.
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
    };

    SyncEngineFailure(SyncEngineError error);
    SyncEngineFailure(TransportError error);
    SyncEngineFailure(RemotePath::ValidationError error);
    SyncEngineFailure(ItemPackagerError error);
    static SyncEngineFailure file(QString message);
    static SyncEngineFailure cancelled();
    static SyncEngineFailure invalidArgument(QString message);

    Source source() const;
    bool isJournalEpochChanged() const;
    // True for the engine's own stop and for a transport wait given up.
    bool isCancelled() const;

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
    using Detail = std::variant<SyncEngineError, TransportError, RemotePath::ValidationError, ItemPackagerError,
        FileFailure, Cancelled, InvalidArgument>;
    explicit SyncEngineFailure(Detail detail)
        : m_detail(std::move(detail))
    {
    }
    Detail m_detail;
};
