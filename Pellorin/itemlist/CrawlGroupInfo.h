// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemRowModel.h"
#include "platform/core/Expected.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The pages of one crawl folded into one row of the item list: a plain value
// like ItemRowModel, identified by its session.
struct CrawlGroupInfo {
    QString sessionID;
    QString title;              // the crawl folder's name
    QString domain;             // of the first page
    qint64 pageCount = 0;
    QDateTime latestDate;
    QString folderRelativePath; // the crawl folder below Archiv
    // The crawl folder on disk; absent without a library, or when the stored
    // folder path would leave Archiv (it comes from sidecars and sync peers).
    std::optional<QString> folderAbsolutePath;
    QList<ItemRowModel> items;
    ItemRowModel landingModel;
    qint64 totalSizeBytes = 0;

    // "folderAbsolutePath" is left out when absent.
    void write(ItemListJson::Writer &out) const;
    static Expected<CrawlGroupInfo, QString> read(ItemListJson::Reader &in);
    QJsonObject toJson() const;
    static Expected<CrawlGroupInfo, QString> fromJson(const QJsonObject &object);
};
