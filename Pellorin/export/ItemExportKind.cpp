// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/ItemExportKind.h"

#include <QCoreApplication>

// Maps each export kind to a fixed name and to a translated menu title, and finds a kind again
// from its name. The names are not translated, so they can serve as keys in any interface
// language. The way back has no table of its own: it runs through the list of all kinds and
// compares their names, so the two directions cannot disagree.
QString rawValue(ItemExportKind kind)
{
    switch (kind) {
    case ItemExportKind::pdf: return QStringLiteral("pdf");
    case ItemExportKind::warc: return QStringLiteral("warc");
    case ItemExportKind::webarchive: return QStringLiteral("webarchive");
    case ItemExportKind::mhtml: return QStringLiteral("mhtml");
    case ItemExportKind::html: return QStringLiteral("html");
    case ItemExportKind::markdown: return QStringLiteral("markdown");
    case ItemExportKind::crawlPDF: return QStringLiteral("crawlPDF");
    case ItemExportKind::crawlWARC: return QStringLiteral("crawlWARC");
    }
    return {};
}

std::optional<ItemExportKind> itemExportKindFromRawValue(QStringView raw)
{
    for (ItemExportKind kind : allItemExportKinds()) {
        // The comparison is exact, letter case included: "crawlPDF" is found, "crawlpdf" is not.
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

const QList<ItemExportKind> &allItemExportKinds()
{
    // Written out by hand. A kind missing here could not be found from its name, even if rawValue
    // knows it.
    static const QList<ItemExportKind> all{ItemExportKind::pdf,  ItemExportKind::warc,     ItemExportKind::webarchive,
                                           ItemExportKind::mhtml, ItemExportKind::html,    ItemExportKind::markdown,
                                           ItemExportKind::crawlPDF, ItemExportKind::crawlWARC};
    return all;
}

QString menuTitle(ItemExportKind kind)
{
    switch (kind) {
    // The letter after "&" is the menu's access key. The six single exports use six different
    // ones: P, W, A, M, H and K. The combined ones take P and W again.
    case ItemExportKind::pdf: return QCoreApplication::translate("ItemExportKind", "Export as &PDF");
    case ItemExportKind::warc: return QCoreApplication::translate("ItemExportKind", "Export as &WARC");
    case ItemExportKind::webarchive: return QCoreApplication::translate("ItemExportKind", "Export as Web&Archive");
    case ItemExportKind::mhtml: return QCoreApplication::translate("ItemExportKind", "Export as &MHTML");
    case ItemExportKind::html: return QCoreApplication::translate("ItemExportKind", "Export as &HTML");
    case ItemExportKind::markdown: return QCoreApplication::translate("ItemExportKind", "Export as Mar&kdown");
    case ItemExportKind::crawlPDF: return QCoreApplication::translate("ItemExportKind", "Combined &PDF");
    case ItemExportKind::crawlWARC: return QCoreApplication::translate("ItemExportKind", "Combined &WARC");
    }
    // Only a value outside the enum gets this empty title.
    return {};
}
