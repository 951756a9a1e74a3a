// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// What an export of the selection produces. The menus post the chosen kind as
// the object of "ExportSelection"; the item list exports its selection.
enum class ItemExportKind { pdf, warc, webarchive, mhtml, html, markdown, crawlPDF, crawlWARC };

QString rawValue(ItemExportKind kind);
std::optional<ItemExportKind> itemExportKindFromRawValue(QStringView raw);
// Every kind, in menu order.
const QList<ItemExportKind> &allItemExportKinds();

// The menu title in the interface language ("Export as PDF", "Combined WARC").
QString menuTitle(ItemExportKind kind);

Q_DECLARE_METATYPE(ItemExportKind)
