// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ItemStore.h"

#include "Pellorin/library/model/Item.h"

#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContext.h"

namespace ItemStore {

bool isLive(const Item &item)
{
    return !item.isDeleted() && item.context() != nullptr;
}

Expected<std::shared_ptr<Item>, ObjectStoreError> fetch(const QString &uuid, ModelContext &context)
{
    auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
    if (!items)
        return unexpected(items.error());
    for (const auto &item : *items) {
        if (!item->isDeleted())
            return item;
    }
    return std::shared_ptr<Item>();
}

bool sameText(const QString &a, const QString &b)
{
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
