// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Status codes of the identity stores. They are what the log lines print, so
// a report from a user names the same number whichever store answered.
namespace KeychainStatus {
inline constexpr int success = 0;
inline constexpr int itemNotFound = -25300;
inline constexpr int duplicateItem = -25299;
inline constexpr int missingEntitlement = -34018;
inline constexpr int decodeFailure = -26275;
// The store is locked and the user did not (or could not) unlock it.
inline constexpr int locked = -25308;
} // namespace KeychainStatus

struct KeychainReadResult {
    enum class Kind { found, failed, notFound, missingEntitlement };

    static KeychainReadResult found(QString identifier, QString machineBinding = {})
    {
        return { Kind::found, std::move(identifier), KeychainStatus::success, std::move(machineBinding) };
    }
    static KeychainReadResult failed(int status) { return { Kind::failed, {}, status, {} }; }
    static KeychainReadResult notFound() { return { Kind::notFound, {}, KeychainStatus::itemNotFound, {} }; }
    static KeychainReadResult missingEntitlement()
    {
        return { Kind::missingEntitlement, {}, KeychainStatus::missingEntitlement, {} };
    }

    Kind kind = Kind::notFound;
    QString identifier;
    int status = KeychainStatus::itemNotFound;
    // The machine the identifier was made on (a hash of its machine-id), or
    // empty when it was stored without one.
    QString machineBinding;
};

struct KeychainStoreResult {
    enum class Kind { stored, failed, missingEntitlement };

    Kind kind = Kind::failed;
    QString identifier; // the identifier now in the store, when stored
};
