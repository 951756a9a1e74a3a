// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/journal/SyncResults.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

class FileStructureManager;
class ModelContext;

// User folders under Archiv as other devices create and delete them. File
// work only, off the interface thread, except removeFolderRows.
class FolderChangeApplier
{
public:
    explicit FolderChangeApplier(FileStructureManager &layout);

    Expected<SyncApplyResult, QString> applyFolderUpsert(const QByteArray &metaJSON);

    struct Deletion {
        SyncApplyResult result = SyncApplyResult::applied;
        // The folder went: its stored rows must go too (relative, absolute).
        std::optional<std::pair<QString, QString>> removedFolder;
    };
    // A folder still holding items is kept (this device may have filed
    // something there since); one without goes to the library's trash.
    Expected<Deletion, QString> applyFolderDelete(const QByteArray &metaJSON);

    // True when the folder is an item folder or one (a folder with meta.json)
    // lies anywhere below, or the tree cannot be listed or is nested deeper
    // than `maxDepth`.
    static bool folderHoldsItems(const QString &folder, int depth = 0);
    static constexpr int maxDepth = 14;

    // Every name of the relative path is one a folder made here could have
    // (the Inbox and Collections only as its first name).
    static bool isUserFolderPath(const QString &relative);

    // Interface thread: the Collection rows of the folder and below.
    static bool removeFolderRows(ModelContext &context, const QString &relative, const QString &absolute);

private:
    // The absolute path of a peer's folder path, confined to Archiv; none
    // for anything unsafe, a link on the way, or Archiv itself.
    std::optional<QString> confinedFolder(const QString &relative) const;

    FileStructureManager &m_layout;
};
