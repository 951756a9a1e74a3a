// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemListTestLibrary.h"
#include "ManualClock.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemdetail/ItemDetailServices.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// What the pane asked of the world outside it, and what that world answers.
struct ServiceLog {
    // The item's UUID and the kind asked for, noted even when the export is set to fail.
    std::vector<std::pair<QString, ItemExportKind>> exports;
    std::optional<QString> exportFailure; // the next exports' answer
    // Entries read "pdf:session:title", or "warc:session:title" for a format other than pdf.
    QStringList crawlExports;
    QStringList deleted;
    std::vector<QUrl> quickCaptures;
    std::vector<QUrl> opened;
    QStringList openedFolders;
    // Set by a test as the answer to crawlContext; while empty, the pane is told of no crawl.
    std::optional<CrawlPageAdder::Context> crawl;
    QList<QUrl> addedPages;
    // Holds just the latest call's value, while addedPages keeps growing.
    std::optional<QString> addedFrom;
    QStringList recaptured;
    // Answers both adding a page and recapturing; empty means success.
    std::optional<QString> crawlFailure;
};

// Takes its argument by value because a coroutine keeps its parameters in its own frame, so the
// text stays valid however late the task is awaited.
inline QCoro::Task<std::optional<QString>> answer(std::optional<QString> failure)
{
    co_return failure;
}

inline QCoro::Task<std::optional<CrawlPageAdder::Context>> crawlAnswer(std::optional<CrawlPageAdder::Context> context)
{
    co_return context;
}

inline QCoro::Task<Expected<bool, QString>> crawlOutcome(std::optional<QString> failure)
{
    // A text becomes the error and no text becomes true; the value false is never returned.
    if (failure)
        co_return unexpected(*failure);
    co_return true;
}

// A library in a temporary folder with the layout pointed at it, and the
// pane's services recording into `log`; deleting really deletes.
struct DetailLibrary {
    TestLibrary library;
    ServiceLog log;
    ManualClock clock;

    // The layout manager is one object for the whole process, so two of these fixtures must not be
    // alive together: the later one would take over the root.
    DetailLibrary() { FileStructureManager::shared().setLibraryRootURL(library.root()); }
    // Runs before the members are destroyed, so the shared manager lets go of the root while the
    // library still exists.
    ~DetailLibrary() { FileStructureManager::shared().setLibraryRootURL(std::nullopt); }

    // Makes both halves of an item, the stored object and its folder on disk, because the pane's
    // services use both.
    std::shared_ptr<Item> add(TestItem fields)
    {
        auto item = library.add(fields);
        EXPECT_TRUE(FileStructureManager::shared().createItemDirectory(*item, fields.folder));
        return item;
    }
    QString folderOf(const Item &item) { return FileStructureManager::shared().itemDirectory(item).value_or(QString()); }
    // Reads the file anew on each call, so it shows what is on disk now. A file that cannot be
    // opened, or that holds no JSON object, gives an empty object.
    QJsonObject meta(const Item &item)
    {
        QFile file(folderOf(item) + QStringLiteral("/meta.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    ItemDetailServices services()
    {
        ItemDetailServices s;
        // The lambdas keep this plain pointer, so the fixture must outlive the services; the
        // container is captured as a shared pointer and stays alive with them.
        ServiceLog *log = &this->log;
        auto container = library.container;
        s.container = [container] { return container; };
        // Not a coroutine itself: the call is logged and the failure read at once, so a test must
        // set exportFailure before the export starts.
        s.exportItem = [log](std::shared_ptr<Item> item, ItemExportKind kind) {
            log->exports.emplace_back(item->uuid(), kind);
            return answer(log->exportFailure);
        };
        // This lambda is a coroutine, and its captures stay in the lambda object, not in the
        // coroutine's frame. It never suspends, so log is not used after a pause.
        s.exportWholeCrawl = [log](CrawlExportFormat format, QString session, QString title, ModelContext *) -> QCoro::Task<> {
            log->crawlExports << (format == CrawlExportFormat::pdf ? QStringLiteral("pdf:") : QStringLiteral("warc:")) + session
                                     + QLatin1Char(':') + title;
            co_return;
        };
        s.deleteItems = [log](std::vector<std::shared_ptr<Item>> items) {
            // The UUID is noted before the removal, and each item is saved on its own through the
            // context it belongs to.
            for (const auto &item : items) {
                log->deleted << item->uuid();
                ModelContext *context = item->context();
                context->remove(item);
                EXPECT_TRUE(context->save());
            }
        };
        s.requestQuickCapture = [log](const QUrl &url) { log->quickCaptures.push_back(url); };
        s.openURL = [log](const QUrl &url) { log->opened.push_back(url); };
        s.openFolder = [log](const QString &folder) { log->openedFolders << folder; };
        s.crawlContext = [log](std::shared_ptr<Item>) { return crawlAnswer(log->crawl); };
        s.addPageToCrawl = [log](QUrl url, CrawlPageAdder::Context, std::optional<QString> from, QPointer<ModelContext>) {
            log->addedPages << url;
            log->addedFrom = from;
            return crawlOutcome(log->crawlFailure);
        };
        s.recapture = [log](std::shared_ptr<Item> item, QPointer<ModelContext>) {
            log->recaptured << item->uuid();
            return crawlOutcome(log->crawlFailure);
        };
        s.timers = clock.factory();
        return s;
    }
};

// Plain widgets in place of the web viewers: the pane's own logic without a browser.
inline void usePlainViewers(ItemContentTabView &tabs)
{
    // The article format is not in this list because its viewer comes from the reader factory
    // below, which takes an extra callback.
    for (SnapshotType tab : {SnapshotType::html, SnapshotType::markdown, SnapshotType::live}) {
        tabs.setViewerFactory(tab, [](const std::shared_ptr<Item> &, ReaderNavigationState *, QWidget *parent) {
            // The parent owns the widget, as usual in Qt; the viewer's second part stays empty.
            return ItemContentTabView::Viewer{new QWidget(parent), {}};
        });
    }
    tabs.setReaderFactory([](const std::shared_ptr<Item> &, ReaderNavigationState *, std::function<void()>, QWidget *parent) {
        return ItemContentTabView::Viewer{new QWidget(parent), {}};
    });
}

// The open message box of this name among the top-level widgets.
inline QMessageBox *openAlert(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A closed box can still be listed until it is deleted, so visibility is checked too. The
        // first visible widget of that name decides: if it is no QMessageBox, the result is null.
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    }
    return nullptr;
}
