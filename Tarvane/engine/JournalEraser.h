// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "DeviceRegistry.h"
#include "EngineContext.h"

// Wipes the shared journal on the user's request and starts a new epoch
// whose barrier lies above every operation that was there, so that no device
// ever applies an operation of the old journal again; this device moves to
// the new epoch with a fresh state.
class JournalEraser {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    JournalEraser(EngineContext &context, DeviceRegistry &devices)
        : m_context(context)
        , m_devices(devices)
    {
    }

    Status eraseJournal(Held &held);

private:
    EngineContext &m_context;
    DeviceRegistry &m_devices;
};
