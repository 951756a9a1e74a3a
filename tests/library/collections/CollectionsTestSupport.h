// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Item;

// Records every change offered, and whether recording was suppressed then.
class RecordingRecorder : public SyncChangeRecorder
{
public:
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &, bool) override
    {
        note(QStringLiteral("upsert ") + meta.uuid);
    }
    void recordItemDeletion(const QString &uuid) override { note(QStringLiteral("delete ") + uuid); }
    void recordCollectionUpsert(const QString &path, const CollectionMetadata &, bool) override
    {
        note(QStringLiteral("collection ") + path);
    }
    void recordCollectionDeletion(const QString &path) override { note(QStringLiteral("collection-delete ") + path); }
    void recordCollectionRename(const QString &from, const QString &to, const QString &name) override
    {
        note(QStringLiteral("rename %1 -> %2 (%3)").arg(from, to, name));
    }
    void recordMembership(const QString &uuid, const QString &path, bool member) override
    {
        note(QStringLiteral("%1 %2 %3").arg(member ? QStringLiteral("member") : QStringLiteral("nonmember"), uuid,
                                            path));
    }
    bool isRecordingActive() override { return engine && suppressionDepth() == 0; }

    void note(const QString &record)
    {
        if (suppressionDepth() > 0)
            suppressed.append(record);
        else
            records.append(record);
    }

    bool engine = false;
    QStringList records;
    QStringList suppressed;
};

// A library in a temporary folder (Archiv, Collections, Database) with its own
// collection manager, recorder, alias store, settings and store, installed as
// the process-wide ones for the length of the test.
struct TestLibrary {
    TestLibrary();
    ~TestLibrary();

    QString root;
    QString archiv;
    QString collectionsRoot;
    RecordingRecorder recorder;
    CollectionManager collections{&recorder};
    CollectionAliasStore aliases;
    std::unique_ptr<Settings> settings;
    std::shared_ptr<ModelContainer> container;

    ModelContext &context() { return container->mainContext(); }
    QString collectionPath(const QString &relative) const { return collectionsRoot + QLatin1Char('/') + relative; }
    // Makes a collection folder with a collection.json listing `items` (none when `items` is absent).
    QString makeCollection(const QString &relative, const std::optional<QStringList> &items = QStringList{}) const;
    QStringList itemsOf(const QString &relative) const;
    // Makes <Archiv>/<relative> with meta.json for `meta`.
    QString makeItemFolder(const QString &relative, const ItemMeta &meta) const;
    // Inserts and saves an item with these collection paths.
    std::shared_ptr<Item> addItem(const QString &uuid, const QStringList &collectionPaths,
                                  const QString &folder = QStringLiteral("Inbox"));

private:
    TempFolder m_folder;
};

ItemMeta sampleMeta(const QString &uuid, const QString &title = QStringLiteral("A page"));
// A canonical upper-case uuid numbered `n`.
QString uuidNumber(int n);
QString capturedOutput(const std::function<void()> &action);
