// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemStore.h"

#include "Item.h"
#include "Snapshot.h"

#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContext.h"

namespace ItemStore {

// Both conditions count: an item marked deleted may still have a context, and one that belongs to
// no context is not live even without that mark.
bool isLive(const Item &item)
{
    return !item.isDeleted() && item.context() != nullptr;
}

// Has three outcomes: an error when the store cannot be read, the item, or a successful result
// holding a null pointer when none is found. Callers have to test the result first and then the
// pointer.
Expected<std::shared_ptr<Item>, ObjectStoreError> fetch(const QString &uuid, ModelContext &context)
{
    auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
    if (!items)
        return unexpected(items.error());
    for (const auto &item : *items) {
        // Passes over matches already marked deleted; of several others, the first one fetched is
        // returned.
        if (!item->isDeleted())
            return item;
    }
    return std::shared_ptr<Item>();
}

// Builds an item with its snapshots from a metadata record and puts it into the context. It does
// not look for an item that already has this uuid and calls no save itself, so both are up to the
// caller.
std::shared_ptr<Item> insert(const ItemMeta &meta, ModelContext &context)
{
    auto item = std::make_shared<Item>(meta.uuid, meta.url, meta.canonicalUrl, meta.title, meta.authors,
                                       meta.domain, meta.capturedAt, meta.tags);
    item->setUpdatedAt(meta.updatedAt);
    item->setSizeBytes(meta.sizeBytes);
    item->setIsFavorite(meta.flags.favorite);
    item->setIsPinned(meta.flags.pin);
    item->setIsRead(meta.flags.read);
    item->setOcrDone(meta.flags.ocrDone);
    item->setHasScripts(meta.flags.hasScripts);
    item->setScriptsEnabledInViewer(meta.flags.scriptsEnabledInViewer);
    item->setHasArticleFormat(meta.formats.article);
    item->setHasHtmlFormat(meta.formats.html);
    item->setHasPdfFormat(meta.formats.pdf);
    item->setHasScreenshotFormat(meta.formats.screenshot);
    item->setHasMhtmlFormat(meta.formats.mhtml);
    item->setHasWebarchiveFormat(meta.formats.webarchive);
    item->setHasMarkdownFormat(meta.formats.markdown);
    item->setCrawlSessionID(meta.crawlSessionID);
    // A record that does not state the flag counts as not being a landing page.
    item->setIsCrawlLandingPage(meta.isCrawlLandingPage.value_or(false));
    item->setCollections(meta.collections);
    item->setPhysicalFolderPath(meta.physicalFolderPath);
    for (const SnapshotMeta &entry : meta.snapshots) {
        // The snapshot carries the uuid of its item, taken from the record as a whole and not from
        // the entry.
        auto snapshot = std::make_shared<Snapshot>(meta.uuid, entry.type, entry.relativePath, entry.contentHash,
                                                   entry.byteSize);
        snapshot->setCreatedAt(entry.createdAt);
        // Linked before the insert below, which is what carries the snapshots into the context.
        item->addSnapshot(snapshot);
    }
    // Inserting the item inserts its linked snapshots with it.
    context.insert(item);
    return item;
}

// Equal texts are settled without normalizing. Otherwise composed forms are compared, so U+00E9
// matches e followed by U+0301; case still matters.
bool sameText(const QString &a, const QString &b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// Used in place of QStringList::contains, which would miss an entry that differs only in how its
// accents are composed. An empty list gives false.
bool containsText(const QStringList &list, const QString &text)
{
    for (const QString &entry : list) {
        if (sameText(entry, text))
            return true;
    }
    return false;
}

void postItemsDeletedLocally(const QStringList &uuids)
{
    // Observers find the list of uuids under the key "object".
    NotificationCenter::shared().post(QStringLiteral("ItemsDeletedLocally"), {{QStringLiteral("object"), uuids}});
}

void postRefreshItemList()
{
    NotificationCenter::shared().post(QStringLiteral("RefreshItemList"));
}

void postRefreshArchivFolders()
{
    NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
}

} // namespace ItemStore
