// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/ExportFormat.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportService", text);
}

QString allFiles()
{
    return tr("All files (*)");
}

} // namespace

ExportFormatRow exportFormatRow(ExportFormat format)
{
    const QString saveAs = tr("Save as:");
    switch (format) {
    case ExportFormat::pdf:
        return {QStringLiteral("Export to PDF"), QStringLiteral("Save as:"), QStringLiteral(".pdf"),
                {QStringLiteral("PDF documents (*.pdf)")}, false, {}, QStringLiteral("PDFExportSuccess"),
                QStringLiteral("PDF Export Successful"), QStringLiteral("PDF saved to "), true};
    case ExportFormat::warc:
        return {tr("Export as WARC"), saveAs, QStringLiteral(".warc"), {tr("WARC archives (*.warc)"), allFiles()},
                true, QStringLiteral("warc"), QStringLiteral("WARCExportSuccess"), tr("WARC Export Successful"),
                tr("WARC saved to "), true};
    case ExportFormat::webArchive:
        return {tr("Export as Web Archive"), saveAs, QStringLiteral(".webarchive"),
                {tr("Web archives (*.webarchive)")}, false, {}, QStringLiteral("WebArchiveExportSuccess"),
                tr("Web Archive Export Successful"), tr("Saved to "), false};
    case ExportFormat::mhtml:
        return {tr("Export as MHTML"), saveAs, QStringLiteral(".mhtml"), {tr("MHTML archives (*.mhtml)"), allFiles()},
                true, QStringLiteral("mhtml"), QStringLiteral("MHTMLExportSuccess"), tr("MHTML Export Successful"),
                tr("Saved to "), false};
    case ExportFormat::html:
        return {tr("Export as HTML"), saveAs, QStringLiteral(".html"), {tr("HTML files (*.html *.htm)")}, false, {},
                QStringLiteral("HTMLExportSuccess"), tr("HTML Export Successful"), tr("Saved to "), false};
    case ExportFormat::markdown:
        return {tr("Export as Markdown"), saveAs, QStringLiteral(".md"), {tr("Markdown files (*.md *.markdown)")},
                false, {}, QStringLiteral("MarkdownExportSuccess"), tr("Markdown Export Successful"), tr("Saved to "),
                false};
    }
    return {};
}
