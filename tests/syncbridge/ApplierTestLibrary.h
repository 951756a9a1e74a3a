// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// One library in a temporary folder with its own store, search index,
// collection store, alias file, folder layout and applier, none of them the
// process-wide ones, so that a test can hold two side by side.
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "Tarvane/journal/SyncOp.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include "TestHelpers.h"
#include "TestMounts.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Item;

// Notes every change offered to it, and whether recording was suppressed.
class NotingRecorder : public SyncChangeRecorder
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
    void recordMembership(const QString &uuid, const QString &path, bool member) override
    {
        note(QStringLiteral("%1 %2 %3").arg(member ? QStringLiteral("member") : QStringLiteral("nonmember"), uuid, path));
    }
    std::optional<QDateTime> pendingLocalDeleteDate(const QString &uuid) override
    {
        return pendingDeletes.contains(uuid) ? std::optional(pendingDeletes.value(uuid)) : std::nullopt;
    }

    void note(const QString &record) { (suppressionDepth() > 0 ? suppressed : recorded).append(record); }

    QHash<QString, QDateTime> pendingDeletes;
    QStringList recorded;
    QStringList suppressed;
};

class ApplierTestLibrary
{
    TempFolder m_folder; // first: everything below lives in it
    // A small drive mounted on the Archiv folder before anything is made in it.
    std::unique_ptr<SmallDrive> m_drive;

public:
    // Makes the library's recorder from its services (a NotingRecorder without one).
    using RecorderFactory = std::function<std::unique_ptr<SyncChangeRecorder>(LibraryServices)>;
    // With `driveBytes`, the library's Archiv folder (its items' folders) lies
    // on a drive of that size of its own (see drive()); its store and the
    // sync engine's staging folder stay on the disk, so a pull fills the
    // drive while it places item folders.
    explicit ApplierTestLibrary(const RecorderFactory &makeRecorder = {}, qint64 driveBytes = 0);
    // The Archiv folder's drive; none without `driveBytes` or where this run cannot mount.
    SmallDrive *drive() const { return m_drive && m_drive->mounted() ? m_drive.get() : nullptr; }
    ~ApplierTestLibrary();

    QString root() const { return m_folder.path(); }
    QString archiv() const { return root() + QStringLiteral("/Archiv"); }
    QString collectionsRoot() const { return root() + QStringLiteral("/Collections"); }
    QString collectionPath(const QString &relative) const { return collectionsRoot() + QLatin1Char('/') + relative; }
    ModelContext &context() { return container->mainContext(); }
    NotingRecorder &noting() { return static_cast<NotingRecorder &>(*recorder); }
    LibraryServices services() { return {&layout, &collections, recorder.get(), &index}; }

    // The stored item (null when none).
    std::shared_ptr<Item> item(const QString &uuid);
    // Inserts the item, writes its folder with meta.json and its page, saves.
    std::shared_ptr<Item> addItem(const ItemMeta &meta, const QString &pageText = QStringLiteral("stored words"));
    // <Archiv>/<meta's folder>/<item folder name>
    QString itemFolderPath(const ItemMeta &meta) const;
    bool searchFinds(const QString &word, const QString &uuid);

    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &op, const std::optional<QString> &payload = {});
    // Applies, flushes and waits for the index.
    Expected<SyncApplyResult, SyncApplyError> applyAndFlush(const SyncOp &op,
                                                            const std::optional<QString> &payload = {});

    std::unique_ptr<SyncChangeRecorder> recorder;
    CollectionAliasStore aliases;
    CollectionManager collections;
    FileStructureManager layout;
    Corlith::SearchIndexManager index;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<LibrarySyncApplier> applier;
};

// A canonical lower-case uuid numbered `n`.
QString testUuid(int n);
QDateTime utc(qint64 secondsSinceEpoch);
// An item with one html snapshot "index.html", updated at `updatedAt`.
ItemMeta testItem(const QString &uuid, qint64 updatedAt, const QString &folder = QStringLiteral("Inbox"));
// A folder holding `meta`'s listed files, each with `text` as its page.
QString payloadFolder(const QString &parent, const ItemMeta &meta, const QString &text);

SyncOp syncOp(SyncOp::Kind kind, const QString &subject, const QByteArray &metaJSON,
              const QDateTime &subjectUpdatedAt = QDateTime::currentDateTimeUtc());
SyncOp itemUpsert(const ItemMeta &meta);
SyncOp itemDelete(const QString &uuid, const QDateTime &deletedAt);

QString capturedOutput(const std::function<void()> &action);
