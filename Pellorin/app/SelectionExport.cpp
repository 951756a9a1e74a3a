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

// The export of one item: its error's text, or nothing when it was written or cancelled.
QCoro::Task<std::optional<QString>> exportItem(const std::shared_ptr<Item> &item, ItemExportKind kind)
{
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
