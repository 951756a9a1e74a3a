// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "platform/core/Expected.h"
#include "platform/objectstore/ObjectStoreError.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class FileStructureManager;
class Item;
class ModelContext;

// Turning a finished capture into a library item: the duplicate lookup, the
// item's title, its row, its folder's size and its search index entry.
class CaptureItemCreation {
public:
    explicit CaptureItemCreation(FileStructureManager &layout);

    // Null when no item has this address (as `url` or `canonicalUrl`).
    static Expected<std::shared_ptr<Item>, ObjectStoreError> existingItem(const QUrl &url, ModelContext &context);
    static QString titleFromHTML(const std::optional<QString> &html);
    // The title the captured page gives itself; none when it has none.
    static std::optional<QString> pageTitle(const CaptureResult &result);
    static QString uniqueTitle(const QString &title, ModelContext &context);
    // The new item, not yet in any context: it goes into the store only with
    // its files written. `uuid` is the one the order was given, if any.
    static std::shared_ptr<Item> makeItem(const CaptureResult &result, const QUrl &resolvedURL,
        const QStringList &tags, ModelContext &context, const std::optional<QString> &uuid = std::nullopt);
    // Bytes of every file below the folder, hidden entries left out.
    static qint64 itemFolderSize(const QString &folder);
    QCoro::Task<void> indexCapturedItem(std::shared_ptr<Item> item, CaptureResult result);
    // Indexes the item with the text of the page in its folder, read off the main thread.
    QCoro::Task<void> indexItemFolder(std::shared_ptr<Item> item);

private:
    FileStructureManager &m_layout;
};
