// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ListSnapshotFile.h"

#include "Pellorin/itemlist/ItemListQueryCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray ListSnapshotFile::encode() const
{
    QJsonObject encodedEntries;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QJsonArray rows;
        for (const ItemListRow &row : it.value())
            rows.append(row.toJson());
        encodedEntries.insert(it.key(), rows);
    }
    const QJsonObject file{
        {QStringLiteral("entries"), encodedEntries},
        {QStringLiteral("order"), QJsonArray::fromStringList(order)},
    };
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

Expected<ListSnapshotFile, QString> ListSnapshotFile::decode(const QByteArray &data,
                                                             const std::optional<QString> &archivRootPath)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return unexpected(QStringLiteral("list snapshots: ") + error.errorString());
    if (!document.isObject())
        return unexpected(QStringLiteral("list snapshots: expected an object"));
    const QJsonObject root = document.object();
    const QJsonValue entries = root.value(QStringLiteral("entries"));
    const QJsonValue order = root.value(QStringLiteral("order"));
    if (!entries.isObject() || !order.isArray())
        return unexpected(QStringLiteral("list snapshots: \"entries\" and \"order\" are required"));

    ListSnapshotFile file;
    const QJsonObject entryObject = entries.toObject();
    for (auto it = entryObject.constBegin(); it != entryObject.constEnd(); ++it) {
        if (!it.value().isArray())
            return unexpected(QStringLiteral("list snapshots: rows of \"%1\" are not a list").arg(it.key()));
        const QJsonArray encodedRows = it.value().toArray();
        ItemListRows rows;
        rows.reserve(encodedRows.size());
        for (const QJsonValue &encoded : encodedRows) {
            if (!encoded.isObject())
                return unexpected(QStringLiteral("list snapshots: a row of \"%1\" is not an object").arg(it.key()));
            auto row = ItemListRow::fromJson(encoded.toObject());
            if (!row)
                return unexpected(row.error());
            if (row->isCrawlGroup()) {
                const CrawlGroupInfo &group = row->crawlGroup();
                if (group.folderAbsolutePath
                    && group.folderAbsolutePath
                        != ItemListQueryCore::crawlFolderPath(archivRootPath, group.folderRelativePath))
                    return unexpected(QStringLiteral("list snapshots: crawl folder outside the library"));
            }
            rows.append(std::move(*row));
        }
        file.entries.insert(it.key(), rows);
    }
    for (const QJsonValue &key : order.toArray()) {
        if (!key.isString())
            return unexpected(QStringLiteral("list snapshots: \"order\" holds a non-text key"));
        file.order.append(key.toString());
    }
    return file;
}
