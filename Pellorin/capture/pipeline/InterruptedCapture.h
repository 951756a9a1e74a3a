// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/library/disk/ItemMeta.h"

#include <QString>

#include <memory>
#include <optional>

class FileStructureManager;
class Item;
class ModelContext;

// What a capture cut short by the program's end (a kill, a crash, a power
// cut) left in the library, found again by the uuid its order was given. The
// next launch finishes such an order from what is there rather than saving
// the page a second time.
class InterruptedCapture {
public:
    explicit InterruptedCapture(FileStructureManager &layout);

    struct Left {
        // The item was saved before the end: only what follows the save is left to do.
        std::shared_ptr<Item> storedItem;
        // Its files and meta.json were written but the store never saved it.
        std::optional<ItemMeta> writtenMeta;
        QString folder;
    };
    // Looks in the store, then in the order's destination folder below Archiv
    // (`destination`). A folder without a readable meta.json was cut short while
    // being written: it goes to the library's trash with a log line, and the
    // order runs as new. Nothing is inserted into the context.
    Left find(const CaptureRequest &request, const QString &destination, ModelContext &context);

private:
    FileStructureManager &m_layout;
};
