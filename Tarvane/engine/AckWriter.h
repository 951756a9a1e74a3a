// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"

#include <QSet>
#include <QString>

// This device's acknowledgement file: the operations still in the journal
// that it has applied or published, so that garbage collection knows what
// every live device has seen.
class AckWriter {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    explicit AckWriter(EngineContext &context)
        : m_context(context)
    {
    }

    // Uploads the file when the acknowledged names (those of `listingNames`
    // this device has applied) differ from the last upload that succeeded.
    Status writeAckIfChanged(Held &held, const QSet<QString> &listingNames);

private:
    EngineContext &m_context;
};
