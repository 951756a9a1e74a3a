// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "IdentityBackend.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// This installation's permanent sync identifier: a lower-case UUID text,
// made once, kept in the secret service (or, where none runs, in a private
// file) and read back at every launch. While the store refuses access the
// identity is unavailable and nothing is invented in its place, so sync stays
// paused rather than splitting one device into two.
//
// The identifier is bound to the machine it was made on (a hash of
// /etc/machine-id kept beside it): a copied home or a cloned machine would
// otherwise carry the same identifier, and two devices with one identifier
// never pull each other's changes and overwrite each other's acknowledgements.
class DeviceIdentity {
public:
    // `primary` is the secret service, `legacy` the file it falls back to;
    // `machineBinding` gives this machine's binding (empty: no binding).
    DeviceIdentity(std::unique_ptr<IdentityBackend> primary, std::unique_ptr<IdentityBackend> legacy,
        std::function<QString()> machineBinding);

    // The program's identity over the secret service and the file in the
    // user's data folder, bound to /etc/machine-id.
    static DeviceIdentity &shared();
    // shared().identity(): blocks on the store the first time; call it off
    // the interface thread.
    static std::optional<QString> current();

    // The identifier, from the cache or the store; none while unavailable
    // (asked again at the next call). Any thread; concurrent first callers
    // wait for one exchange with the store.
    std::optional<QString> identity();
    // The identifier once obtained; never blocks on the store.
    std::optional<QString> cachedIdentity() const;
    bool usesLegacyKeychain() const;

    // Lower-case hex SHA-256 of the machine-id file's trimmed text; empty
    // when the file is missing or empty.
    static QString machineBindingOf(const QString &machineIdPath);

private:
    std::optional<QString> loadOrCreate();
    std::optional<QString> loadOrCreateLegacy();
    KeychainReadResult readItem(bool legacy);
    KeychainStoreResult storeItem(const QString &identifier, bool legacy);
    IdentityBackend &backend(bool legacy) { return legacy ? *m_legacy : *m_primary; }
    const QString &binding();

    std::unique_ptr<IdentityBackend> m_primary;
    std::unique_ptr<IdentityBackend> m_legacy;
    std::function<QString()> m_bindingSource;
    std::optional<QString> m_binding;

    std::mutex m_identityLock;
    mutable std::mutex m_cacheLock; // guards m_cached alone, never held across the store
    std::optional<QString> m_cached;
    bool m_useLegacyKeychain = false;
};
