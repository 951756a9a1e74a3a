// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Every sync record offered, in order, as "folder <path>", "folder-delete <path>",
// "upsert <uuid>" or "delete <uuid>".
class FolderRecordingRecorder : public SyncChangeRecorder
{
public:
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &, bool) override;
    void recordItemDeletion(const QString &uuid) override;
    void recordFolder(const QString &path, bool force, const std::function<bool(const QString &)> &) override;
    void recordFolderDeletion(const QString &path) override;

    QStringList records;
    QStringList folderRecords() const; // only the folder ones
};

// The notifications the folder views listen to, in the order posted.
class RefreshLog : public QObject
{
public:
    RefreshLog();
    QStringList posted;
};

// The tree as "  name*" lines: two spaces per level, "*" for a crawl folder.
QStringList outline(const QList<ArchivFolder> &folders, int level = 0);

// Makes `relative` (and its parents) below `base`.
void makeFolder(const QString &base, const QString &relative);

// The thread's file-permission override is off while this lives, so a
// folder without read permission cannot be listed even when the tests run
// as root. `active` is false where that could not be arranged.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    bool active() const { return m_active; }

private:
    bool m_active = false;
    bool m_changed = false;
    unsigned m_saved[2] = {0, 0};
};

QString capturedStdout(const std::function<void()> &action);
