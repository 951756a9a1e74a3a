// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/operations/ItemTransferData.h"
#include "platform/core/Expected.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

class Item;

namespace ItemListJson {
class Reader;
class Writer;
} // namespace ItemListJson

// What the item list shows of one saved item, copied out of the store so it
// can cross threads, go to disk and outlive changes to the item. Nothing of
// the item reaches the row beyond these fields (its address only inside
// `transfer`, the drag payload).
struct ItemRowModel {
    QString uuid;
    QString title;
    QString domain;
    QDateTime capturedAt;
    QStringList tags;
    qint64 sizeBytes = 0;
    bool isFavorite = false;
    bool isRead = false;
    bool isPinned = false;
    bool contentPending = false;
    bool hasHtmlFormat = false;
    bool hasMarkdownFormat = false;
    std::optional<QString> crawlSessionID;
    bool isCrawlLandingPage = false;
    ItemTransferData transfer;
    // In a search of the page text: the page's words around the match, each
    // match between <mark> and </mark>; otherwise empty. Belongs to the one
    // query, so list snapshots leave it out.
    QString searchSnippet;

    ItemRowModel() = default;
    // Reads the item in the store context that fetched it, on that context's thread.
    explicit ItemRowModel(const Item &item);

    // Every field equal, texts compared as canonically equivalent (a title in
    // decomposed form equals its composed form), so a view redraws only rows that changed.
    friend bool operator==(const ItemRowModel &a, const ItemRowModel &b);

    // "crawlSessionID" is left out when absent; dates are ItemListJson numbers.
    void write(ItemListJson::Writer &out) const;
    static Expected<ItemRowModel, QString> read(ItemListJson::Reader &in);
    // The same form as a document, for callers that hold one.
    QJsonObject toJson() const;
    static Expected<ItemRowModel, QString> fromJson(const QJsonObject &object);
};
