// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/CrawlGroupInfo.h"
#include "Pellorin/itemlist/ItemRowModel.h"
#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

// One row of the item list: a saved item, or a crawl folded into one row.
// Immutable; its value is shared between copies rather than copied, as rows
// are handed between the query thread, the cache and the view.
class ItemListRow
{
public:
    enum class Kind { item, crawlGroup };

    ItemListRow(ItemRowModel item);
    // Shares the model: rows of one query and the query's own items hold one copy.
    ItemListRow(std::shared_ptr<const ItemRowModel> item);
    ItemListRow(CrawlGroupInfo group);

    Kind kind() const { return m_value.index() == 0 ? Kind::item : Kind::crawlGroup; }
    bool isItem() const { return kind() == Kind::item; }
    bool isCrawlGroup() const { return kind() == Kind::crawlGroup; }
    // Only for the row's own kind.
    const ItemRowModel &item() const { return *std::get<0>(m_value); }
    const CrawlGroupInfo &crawlGroup() const { return *std::get<1>(m_value); }

    // The item's uuid, or "crawl-" and the session: a page and the group of
    // its crawl never share an identity.
    QString id() const;

    // {"item": {"_0": …}} or {"crawlGroup": {"_0": …}}.
    void write(ItemListJson::Writer &out) const;
    // Exactly one of the two keys must be there (others are ignored).
    static Expected<ItemListRow, QString> read(ItemListJson::Reader &in);
    QJsonObject toJson() const;
    static Expected<ItemListRow, QString> fromJson(const QJsonObject &object);
    // The message of an object with neither or both keys.
    static QString invalidKeyCountMessage();

private:
    std::variant<std::shared_ptr<const ItemRowModel>, std::shared_ptr<const CrawlGroupInfo>> m_value;
};

using ItemListRows = QList<ItemListRow>;
