// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"

#include "Tarvane/journal/SyncDevice.h"

#include <QList>

// This device's record in the journal's devices folder, the list of all
// records for the device list, and the removal of another device.
class DeviceRegistry {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    explicit DeviceRegistry(EngineContext &context)
        : m_context(context)
    {
    }

    // Rewrites the own record unless it was written less than the
    // re-registration interval ago (a time in the future counts as recent).
    Status registerDeviceIfDue(Held &held);

    // Every readable record, newest first; what cannot be listed, fetched or
    // decoded is left out. A record only counts under its own device's file
    // name, so that the list never offers an identifier whose removal would
    // miss the file.
    QList<SyncDevice> listDevices(Held &held);

    // Deletes another device's record and acknowledgement file and forgets it
    // as a peer; the own identifier is refused.
    Status removeDevice(Held &held, const QString &deviceID);

private:
    EngineContext &m_context;
};
