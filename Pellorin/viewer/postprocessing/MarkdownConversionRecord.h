// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/operations/MarkdownConversionUndoRecord.h"
#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"

#include <optional>

// What a conversion to Markdown only did to one item, so that undo can bring
// its HTML back from the library trash and redo can put it away again. The
// undo entry holding it moves between the stacks; the trash folders it
// records change with each step.
class MarkdownConversionRecord : public MarkdownConversionUndoRecord
{
public:
    QString itemUUID;
    QString itemTitle;
    bool hadMarkdownBefore = false;
    std::optional<SnapshotMeta> htmlSnapshot;
    std::optional<SnapshotMeta> markdownSnapshot;
    std::optional<QString> htmlTrashFolder;
    std::optional<QString> markdownTrashFolder;

    QString uuid() const override { return itemUUID; }
    QString title() const override { return itemTitle; }
    // The stack's undo and redo: skipped (true) when the item is gone; on
    // success the item list is asked to refresh.
    bool undo(ModelContext &context) override;
    bool redo(ModelContext &context) override;

    ItemPostProcessing::Result<bool> revert(const std::shared_ptr<Item> &item);
    ItemPostProcessing::Result<bool> reapply(const std::shared_ptr<Item> &item);
};

std::shared_ptr<Item> findItemByUUID(const QString &uuid, ModelContext &context);
// Replaces the item's rows of the meta's type by one with the recorded values.
void restoreSnapshotRecord(const std::shared_ptr<Item> &item, const SnapshotMeta &meta);
