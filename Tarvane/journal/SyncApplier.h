// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SyncOp.h"
#include "SyncResults.h"

#include "platform/core/Expected.h"

#include <QString>

#include <optional>

// Why applying an operation failed. A cancellation of the running work is
// told apart: it leads to no retry bookkeeping. So is a library drive out of
// room: the engine then ends its pull with nothing put off, and the operation
// comes again as soon as there is room.
struct SyncApplyError {
    QString description;
    bool cancelled = false;
    bool noSpace = false;

    friend bool operator==(const SyncApplyError &, const SyncApplyError &) = default;
};

// The application's side of the engine: remote operations reach the library
// only through it. The engine calls it from its own thread and waits for each
// call; an implementation may move the work to any thread of its own.
class SyncApplier {
public:
    virtual ~SyncApplier() = default;

    // Applies one operation of another device. `payloadFolder` holds the
    // unpacked payload (none without one); the engine removes it afterwards,
    // so whatever is kept must be taken out before returning. May see the
    // same operation again after a failed flush.
    virtual Expected<SyncApplyResult, SyncApplyError> apply(
        const SyncOp &op, const std::optional<QString> &payloadFolder)
        = 0;

    // True when the library already holds the subject exactly as `op`
    // describes it, so its payload need not be fetched.
    virtual bool isUpToDate(const SyncOp &op) = 0;

    // Makes everything applied since the last flush durable.
    virtual Expected<bool, QString> flush() = 0;
};
