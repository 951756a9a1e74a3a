// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/operations/ItemTransferData.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What a drag of a selected row carries: the list keeps it current each time
// it takes new rows, and a drag reads it when it starts.
struct SelectionDragCoordinator {
    QSet<QString> selectedUUIDs;
    // The records of the whole selection in row order; none below two rows.
    std::optional<QList<ItemTransferData>> multiSelectionPayload;

    // The records a drag of `transfer`'s row carries.
    QList<ItemTransferData> payloadFor(const ItemTransferData &transfer) const
    {
        if (multiSelectionPayload && selectedUUIDs.contains(transfer.uuid))
            return *multiSelectionPayload;
        return {transfer};
    }
};
