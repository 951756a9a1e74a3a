// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SelectionExport.h"

#include "Pellorin/export/HTMLExportService.h"
#include "Pellorin/export/MHTMLExportService.h"
#include "Pellorin/export/MarkdownExportService.h"
#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/export/WARCExportService.h"
#include "Pellorin/export/WebArchiveExportService.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"

#include <QPointer>

namespace {

// An item deleted meanwhile, or no longer in a store, is passed over.
bool isUsable(const std::shared_ptr<Item> &item)
{
    return item && !item->isDeleted() && item->context();
}

// The export of one item: its error's text, or nothing when it was written or cancelled.
QCoro::Task<std::optional<QString>> exportItem(std::shared_ptr<Item> item, ItemExportKind kind)
{
    const auto failure = [](const auto &done) -> std::optional<QString> {
        if (done)
            return std::nullopt;
        return done.error().message();
    };
    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    switch (kind) {
    case ItemExportKind::pdf: {
        auto exporting = PDFExportService::shared().exportToPDF(item);
        const auto done = co_await std::move(exporting);
        co_return failure(done);
    }
    case ItemExportKind::warc: {
        auto exporting = WARCExportService::shared().exportToWARC(item);
        const auto done = co_await std::move(exporting);
        co_return failure(done);
    }
    case ItemExportKind::mhtml: {
        auto exporting = MHTMLExportService::shared().exportToMHTML(item);
        const auto done = co_await std::move(exporting);
        co_return failure(done);
    }
    case ItemExportKind::webarchive: {
        auto exporting = WebArchiveExportService::shared().exportToWebArchive(item);
        const auto done = co_await std::move(exporting);
        co_return failure(done);
    }
    case ItemExportKind::html: {
        auto exporting = HTMLExportService::shared().exportToHTML(item);
        const auto done = co_await std::move(exporting);
        co_return failure(done);
    }
    case ItemExportKind::markdown: {
        auto exporting = MarkdownExportService::shared().exportToMarkdown(item);
        const auto done = co_await std::move(exporting);
        co_return failure(done);
    }
    case ItemExportKind::crawlPDF:
    case ItemExportKind::crawlWARC:
        break;
    }
    Log::warning(QStringLiteral("SelectionExport: \"%1\" is not available in this version").arg(rawValue(kind)));
    co_return std::nullopt;
}

} // namespace

SelectionExport::SelectionExport(FailureReporter reportFailure, QObject *parent)
    : QObject(parent), m_reportFailure(std::move(reportFailure))
{
    NotificationCenter::shared().observe(QStringLiteral("ExportSelection"), this, [this](const QVariantMap &info) {
        const QVariant object = info.value(QStringLiteral("object"));
        if (object.metaType() == QMetaType::fromType<ItemExportKind>())
            exportSelection(object.value<ItemExportKind>());
    });
}

void SelectionExport::exportSelection(ItemExportKind kind)
{
    const Items items = m_targets ? m_targets() : Items();
    if (items.isEmpty())
        return;
    exportItems(items, kind);
}

QCoro::Task<> SelectionExport::exportItems(Items items, ItemExportKind kind)
{
    QPointer<SelectionExport> self(this);
    for (const auto &item : items) {
        if (!isUsable(item))
            continue;
        QCoro::Task<std::optional<QString>> exporting = exportItem(item, kind);
        const std::optional<QString> failed = co_await std::move(exporting);
        if (!self)
            co_return;
        if (failed) {
            if (m_reportFailure)
                m_reportFailure(*failed);
            co_return;
        }
    }
}
