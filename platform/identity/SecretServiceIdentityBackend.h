// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "IdentityBackend.h"

// The identifier as an item of the desktop's secret service (service
// "org.vell.Pellorin.sync", account "device-id"). Without a session bus or a
// secret service the store counts as absent (missingEntitlement), so the
// identity falls back to its file; a locked collection whose unlock the user
// refuses is a failure.
class SecretServiceIdentityBackend : public IdentityBackend {
public:
    KeychainReadResult read() override;
    int addExclusive(const QString &identifier, const QString &machineBinding) override;
    int remove() override;

    // Whether a session bus can be reached at all, judged without connecting
    // (connecting to no bus may try to start one).
    static bool sessionBusAddressKnown();
};
