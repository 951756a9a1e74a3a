// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "Pellorin/capture/pipeline/CaptureTask.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <utility>

class CaptureItemCreation;
class FileStructureManager;
class Item;
class ModelContext;

// The files of a capture in its item folder: page or Markdown, assets,
// extracted images, capture.json, screenshot, Snapshot rows and meta.json;
// and the re-capture of an existing item in place.
class CaptureOutput {
public:
    // The Markdown version of a saved page with the resources for its
    // "snapshot_files" folder; wired by the application (Markdown-only captures fail without it).
    struct MarkdownConversion {
        QString markdown;
        QList<std::pair<QString, QByteArray>> resources;
    };
    using MarkdownConverter
        = std::function<QCoro::Task<Expected<MarkdownConversion, QString>>(QString html, QString itemFolder)>;

    CaptureOutput(FileStructureManager &layout, CaptureItemCreation &items);

    void setMarkdownConverter(MarkdownConverter converter) { m_markdownConverter = std::move(converter); }

    // One record per asset, each named by its address's last path component
    // made into one safe file name, unique within the page.
    static QList<AssetFile> makeAssetFiles(const QMap<QUrl, QByteArray> &assets);
    // Writes the files, rows and meta.json of a new item. `createdFolder`
    // receives the item folder as soon as it exists.
    QCoro::Task<Expected<bool, QString>> writeCaptureOutput(std::shared_ptr<Item> item, CaptureResult result,
        QString folderName, CaptureOptions options, QString *createdFolder);
    // The fresh page of an existing item: the new files are staged beside
    // the old ones and swapped in only when all are written.
    QCoro::Task<CaptureTask::Result> replaceItemContent(
        QString uuid, CaptureResult result, CaptureOptions options, QPointer<ModelContext> context);

private:
    FileStructureManager &m_layout;
    CaptureItemCreation &m_items;
    MarkdownConverter m_markdownConverter;
};
