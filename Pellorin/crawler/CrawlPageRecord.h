// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// One saved page of a crawl: an entry of crawl.json's page list.
struct CrawlPageRecord {
    QString url; // requested address, normal form
    QString finalURL; // address after redirects, normal form
    QString itemUUID;
    QString itemDirName;
    qint64 depth = 0;
    std::optional<QString> browserHint; // reasons to capture the page in the browser
    std::optional<QString> engine; // "browser" when the browser engine saved it
    // Other addresses that led to the page (redirects), normal form; links to
    // them are links to the page.
    QStringList aliases;

    QJsonObject toJson() const;
    static Expected<CrawlPageRecord, QString> fromJson(const QJsonObject &object);

    bool operator==(const CrawlPageRecord &) const = default;
};
