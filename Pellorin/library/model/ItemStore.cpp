// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ItemStore.h"

#include "Pellorin/library/model/Item.h"

#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

namespace ItemStore {

// Finds stored items by uuid through a model context, compares texts in normalised form and posts
// notifications about items. The lookups pass over rows marked deleted and hand a failed fetch on
// as its error. `fetchAll` builds on `fetchByUuid`, which picks the same row as `fetch`, and
// nothing is kept here between calls.
bool isLive(const Item &item)
{
    return !item.isDeleted() && item.context() != nullptr;
}

Expected<std::shared_ptr<Item>, ObjectStoreError> fetch(const QString &uuid, ModelContext &context)
{
    auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
    if (!items)
        return unexpected(items.error());
    // A deleted row may come before a live one with the same uuid, so the first row alone does not
    // settle the search.
    for (const auto &item : *items) {
        if (!item->isDeleted())
            return item;
    }
    // Not found is a successful result holding a null pointer, so callers must check the pointer
    // as well as the error.
    return std::shared_ptr<Item>();
}

Expected<QHash<QString, std::shared_ptr<Item>>, ObjectStoreError> fetchByUuid(
    const QStringList &uuids, ModelContext &context)
{
    // Well under any limit of bound parameters in one statement.
    constexpr qsizetype chunk = 500;
    QHash<QString, std::shared_ptr<Item>> found;
    // 1200 uuids make three fetches, of 500, 500 and 200; an empty list makes none and gives an
    // empty hash.
    for (qsizetype at = 0; at < uuids.size(); at += chunk) {
        auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid.in(uuids.mid(at, chunk))});
        if (!items)
            return unexpected(items.error());
        // Rows come in the order a fetch of one uuid has them, so the first
        // live one of each is the one `fetch` picks.
        for (const auto &item : *items) {
            if (!item->isDeleted() && !found.contains(item->uuid()))
                found.insert(item->uuid(), item);
        }
    }
    return found;
}

Expected<QList<std::shared_ptr<Item>>, ObjectStoreError> fetchAll(const QStringList &uuids, ModelContext &context)
{
    auto found = fetchByUuid(uuids, context);
    if (!found)
        return unexpected(found.error());
    QList<std::shared_ptr<Item>> ordered;
    for (const QString &uuid : uuids) {
        // `take` removes the entry, so a uuid repeated in the list gets null the second time, just
        // like one that was not found, and is skipped.
        if (auto item = found->take(uuid))
            ordered.append(item);
    }
    return ordered;
}

bool sameText(const QString &a, const QString &b)
{
    // The plain comparison comes first to spare equal texts the normalising. Letter case still
    // counts.
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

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
