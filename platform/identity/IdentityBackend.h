// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "KeychainResults.h"

#include <QString>

// One place that keeps the device identifier. Calls may block (D-Bus, an
// unlock prompt): they are made off the interface thread, under the
// identity's lock.
class IdentityBackend {
public:
    virtual ~IdentityBackend() = default;

    // An empty or undecodable value reads as failed with decodeFailure.
    virtual KeychainReadResult read() = 0;
    // Creates the item only when none exists: success, duplicateItem when
    // one is there already, missingEntitlement when the store cannot be
    // reached at all, or another failure status.
    virtual int addExclusive(const QString &identifier, const QString &machineBinding) = 0;
    // success also when there was nothing to remove.
    virtual int remove() = 0;
};
