// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SelectionExport.h"

#include "ExportProgressModel.h"

#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/export/ExportFormat.h"
#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/HTMLExportService.h"
#include "Pellorin/export/MHTMLExportService.h"
#include "Pellorin/export/MarkdownExportService.h"
#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/export/WARCExportService.h"
#include "Pellorin/export/WebArchiveExportService.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace {

// An item deleted meanwhile, or no longer in a store, is passed over.
bool isUsable(const std::shared_ptr<Item> &item)
{
    return item && !item->isDeleted() && item->context();
}

// An export's error text, or nothing when it was written or cancelled.
template <typename Exporting> QCoro::Task<std::optional<QString>> failureOf(Exporting exporting)
{
    // The awaited task is named: g++ 12 destroys temporaries of a co_await expression twice.
    const auto done = co_await std::move(exporting);
    if (done)
        co_return std::nullopt;
    co_return done.error().message();
}

QCoro::Task<std::optional<QString>> nothingToExport(ItemExportKind kind)
{
    Log::warning(QStringLiteral("SelectionExport: \"%1\" is not available in this version").arg(rawValue(kind)));
    co_return std::nullopt;
}

} // namespace

SelectionExport::SelectionExport(FailureReporter reportFailure, QObject *parent)
    : QObject(parent), m_reportFailure(std::move(reportFailure)), m_progress(new ExportProgressModel(this))
{
    NotificationCenter::shared().observe(QStringLiteral("ExportSelection"), this, [this](const QVariantMap &info) {
        const QVariant object = info.value(QStringLiteral("object"));
        // value() would turn a payload of another type into a default kind instead of failing, so
        // the exact type is checked first.
        if (object.metaType() == QMetaType::fromType<ItemExportKind>())
            exportSelection(object.value<ItemExportKind>());
    });
}

void SelectionExport::exportSelection(ItemExportKind kind)
{
    // The targets are asked for once, when the command arrives; a later change of selection does
    // not alter a run under way.
    const Items items = m_targets ? m_targets() : Items();
    if (items.isEmpty())
        return;
    // The returned tasks are dropped on purpose: a QCoro task starts at once and runs on without
    // its handle. That is also why the coroutines take the items by value.
    if (kind == ItemExportKind::crawlPDF)
        exportCrawls(items, CrawlExportFormat::pdf);
    else if (kind == ItemExportKind::crawlWARC)
        exportCrawls(items, CrawlExportFormat::warc);
    else
        exportItems(items, kind);
}

QCoro::Task<> SelectionExport::exportItems(Items items, ItemExportKind kind)
{
    // The window may close while an export is suspended, taking this object with it. After each
    // co_await the pointer is tested before any member is touched.
    QPointer<SelectionExport> self(this);
    // Each item's pages and the export's buffers are freed by the end.
    const auto released = qScopeGuard([] { FreeMemory::releaseInBackground(); });
    for (const auto &item : items) {
        // Checked at each item's turn and not once up front, because items can be deleted while an
        // earlier export is waiting.
        if (!isUsable(item))
            continue;
        QCoro::Task<std::optional<QString>> exporting = exportItem(item, kind, m_progress);
        const std::optional<QString> failed = co_await std::move(exporting);
        if (!self)
            co_return;
        // A cancelled export gives no text, so the run moves on to the next item. With three
        // items, cancelling the second still offers the third, while an error in the second leaves
        // the third untried.
        if (failed) {
            if (m_reportFailure)
                m_reportFailure(*failed);
            co_return;
        }
    }
}

QList<SelectionExport::CrawlTarget> SelectionExport::crawlTargets(const Items &items)
{
    // Items with sessions A, none, B, A give two targets, A and B, and A keeps the title of its
    // first item.
    QList<CrawlTarget> targets;
    for (const auto &item : items) {
        if (!isUsable(item))
            continue;
        const std::optional<QString> session = item->crawlSessionID();
        if (!session)
            continue;
        if (std::any_of(targets.cbegin(), targets.cend(), [&](const CrawlTarget &t) { return t.sessionID == *session; }))
            continue;
        targets.append({*session, item->title()});
    }
    return targets;
}

QCoro::Task<> SelectionExport::exportCrawls(Items items, CrawlExportFormat format)
{
    const QList<CrawlTarget> targets = crawlTargets(items);
    if (targets.isEmpty())
        co_return;
    // The last use of a member: the loop below works on the coroutine's own copies and locals, so
    // it needs no guard against this object's end. The coordinator itself must outlive the run.
    CrawlExportCoordinator &coordinator = m_coordinator ? *m_coordinator : CrawlExportCoordinator::shared();
    for (const CrawlTarget &target : targets) {
        // Taken afresh for each crawl: the store the crawl's items still belong to
        // after the exports before it, or none when they were deleted meanwhile.
        ModelContext *context = nullptr;
        for (const auto &item : items) {
            // An item without a session compares unequal to every ID. Any usable item of the crawl
            // will do, not just the one that gave the title.
            if (isUsable(item) && item->crawlSessionID() == target.sessionID) {
                context = item->context();
                break;
            }
        }
        // A crawl whose items are all gone is passed over without ending the run for the others.
        if (!context)
            continue;
        QCoro::Task<> exporting = coordinator.exportCrawl(format, target.sessionID, target.title, context);
        co_await std::move(exporting);
    }
}

QCoro::Task<> SelectionExport::exportWholeCrawl(QString sessionID, QString title, ModelContext *context,
                                                CrawlExportFormat format)
{
    // The context is passed on as the caller gave it, without the fresh look-up that exportCrawls
    // makes for each crawl.
    CrawlExportCoordinator &coordinator = m_coordinator ? *m_coordinator : CrawlExportCoordinator::shared();
    QCoro::Task<> exporting = coordinator.exportCrawl(format, sessionID, title, context);
    co_await std::move(exporting);
}

namespace {

// Must name the same service as the switch in the two-argument exportItem for each kind; otherwise
// the listener would wait on a service that is not the one running. The whole-crawl kinds have no
// single-item service and give null.
ExportService *serviceFor(ItemExportKind kind)
{
    switch (kind) {
    case ItemExportKind::pdf: return &PDFExportService::shared();
    case ItemExportKind::warc: return &WARCExportService::shared();
    case ItemExportKind::mhtml: return &MHTMLExportService::shared();
    case ItemExportKind::webarchive: return &WebArchiveExportService::shared();
    case ItemExportKind::html: return &HTMLExportService::shared();
    case ItemExportKind::markdown: return &MarkdownExportService::shared();
    case ItemExportKind::crawlPDF:
    case ItemExportKind::crawlWARC: break;
    }
    return nullptr;
}

} // namespace

QCoro::Task<std::optional<QString>> SelectionExport::exportItem(std::shared_ptr<Item> item, ItemExportKind kind,
                                                                ExportProgressModel *progress)
{
    ExportService *service = serviceFor(kind);
    if (!service || !progress) {
        // Without a service or a progress model the export runs with no line in the bar; the
        // whole-crawl kinds end up in nothingToExport this way.
        QCoro::Task<std::optional<QString>> plain = exportItem(std::move(item), kind);
        co_return co_await std::move(plain);
    }
    // The line comes when this run starts writing, once a file was chosen,
    // and learns where it went from the run itself: another export of the
    // format (another window's, the detail's) shows only in its own bar.
    const QString title = item->title();
    // Held weakly because the model can be destroyed while the export is still suspended; the
    // export then finishes without showing anything.
    const QPointer<ExportProgressModel> model(progress);
    // Zero means no line has been added, so begin() must hand out non-zero numbers. The number and
    // the path are shared between this coroutine and the callbacks, which the service may hold as
    // well.
    auto line = std::make_shared<int>(0);
    auto path = std::make_shared<QString>();
    auto listener = std::make_shared<ExportService::RunListener>();
    listener->writing = [model, line, title] {
        // The test for zero keeps a repeated call from adding a second line for the same run.
        if (*line == 0 && model)
            *line = model->begin(title);
    };
    listener->saved = [path](const QString &written) { *path = written; };
    // Has to come before the export is called: a QCoro task runs at once up to its first
    // suspension, so the run may look for its listener before the call returns.
    service->listenToNextRun(listener);
    QCoro::Task<std::optional<QString>> exporting = exportItem(std::move(item), kind);
    // A run that ended before its save panel did not take it.
    service->listenToNextRun({});
    // The listener was withdrawn before this first suspension, so an export started while this one
    // waits cannot pick it up by mistake.
    const std::optional<QString> failure = co_await std::move(exporting);
    // The line ends in one of three ways: an error marks it failed, a reported path marks it
    // saved, and neither means the run was cancelled after writing began, so the line goes. If
    // writing never began there is no line to settle, and an error travels only in the return
    // value.
    if (model && *line != 0) {
        if (failure)
            model->failed(*line, *failure);
        else if (!path->isEmpty())
            model->saved(*line, *path);
        else
            model->remove(*line);
    }
    co_return failure;
}

QCoro::Task<std::optional<QString>> SelectionExport::exportItem(std::shared_ptr<Item> item, ItemExportKind kind)
{
    // A plain function, not a coroutine: it passes on the task made by failureOf, and the export
    // has already started by the time it returns.
    switch (kind) {
    case ItemExportKind::pdf:
        return failureOf(PDFExportService::shared().exportToPDF(item));
    case ItemExportKind::warc:
        return failureOf(WARCExportService::shared().exportToWARC(item));
    case ItemExportKind::mhtml:
        return failureOf(MHTMLExportService::shared().exportToMHTML(item));
    case ItemExportKind::webarchive:
        return failureOf(WebArchiveExportService::shared().exportToWebArchive(item));
    case ItemExportKind::html:
        return failureOf(HTMLExportService::shared().exportToHTML(item));
    case ItemExportKind::markdown:
        return failureOf(MarkdownExportService::shared().exportToMarkdown(item));
    case ItemExportKind::crawlPDF:
    case ItemExportKind::crawlWARC:
        break;
    }
    return nothingToExport(kind);
}
