// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Stand-ins for the collections and sync components, which sit beside or above
// the library: they record what the folder layout asks of them.
class RecordingSyncRecorder : public SyncChangeRecorder
{
public:
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folderPath, bool force) override
    {
        upserts.append(meta);
        EXPECT_FALSE(folderPath);
        EXPECT_FALSE(force);
    }
    void recordItemDeletion(const QString &uuid) override { deletions.append(uuid); }

    QList<ItemMeta> upserts;
    QStringList deletions;
};

class RecordingCollections : public CollectionManager
{
public:
    QStringList collectionURLs(const QString &) override { return listing; }
    Expected<bool, CollectionError> removeItem(const QString &uuid, const QString &path, bool stamp) override
    {
        removals.append(uuid + QLatin1Char('@') + path + (stamp ? QStringLiteral("+stamp") : QString()));
        return true;
    }
    QStringList listing;
    QStringList removals;
};

// A temporary library with its own layout object and stand-ins.
struct TestLibrary {
    TestLibrary();
    QString root;
    QString archiv;
    RecordingSyncRecorder recorder;
    RecordingCollections collections;
    FileStructureManager layout{&collections, &recorder};

    // Makes <Archiv>/<relative> with a meta.json for `meta` (or none).
    QString makeItemFolder(const QString &relative, const std::optional<ItemMeta> &meta) const;

private:
    QTemporaryDir m_dir;
};

ItemMeta testMeta(const QString &uuid, const QString &title = QStringLiteral("A title"));
inline ItemFolderKey keyOf(const ItemMeta &meta) { return ItemFolderKey::from(meta); }

// Runs `action` and returns what it printed on standard output.
QString capturedOutput(const std::function<void()> &action);
