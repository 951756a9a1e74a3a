// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/ExportFormat.h"

#include <QCoreApplication>

namespace {

// Texts of this file, under one translation context.
struct Texts {
    // Gives the struct a static `tr()` that looks texts up under "ExportService", the context
    // HTMLExportError uses too. Under another name the existing translations would no longer be
    // found.
    Q_DECLARE_TR_FUNCTIONS(ExportService)
};

// A function and not a constant, so the text is translated at each call, in the language then in
// force.
QString allFiles()
{
    return Texts::tr("All files (*)");
}

} // namespace

// The braces fill ExportFormatRow by position. Neighbouring fields share a type, so reordering
// them in the struct would swap texts here without a compile error.
ExportFormatRow exportFormatRow(ExportFormat format)
{
    const QString saveAs = Texts::tr("Save as:");
    switch (format) {
    case ExportFormat::pdf:
        return {Texts::tr("Export to PDF"), saveAs, QStringLiteral(".pdf"), {Texts::tr("PDF documents (*.pdf)")}, false, {},
                QStringLiteral("PDFExportSuccess"), Texts::tr("PDF Export Successful"), Texts::tr("PDF saved to %1"), true};
    // `extension` has its dot because it is joined straight to the name. `forcedExtension` has
    // none: withForcedExtension adds the dot itself and compares with a suffix that has none.
    case ExportFormat::warc:
        return {Texts::tr("Export as WARC"), saveAs, QStringLiteral(".warc"), {Texts::tr("WARC archives (*.warc)"), allFiles()},
                true, QStringLiteral("warc"), QStringLiteral("WARCExportSuccess"), Texts::tr("WARC Export Successful"),
                Texts::tr("WARC saved to %1"), true};
    case ExportFormat::webArchive:
        return {Texts::tr("Export as Web Archive"), saveAs, QStringLiteral(".webarchive"),
                {Texts::tr("Web archives (*.webarchive)")}, false, {}, QStringLiteral("WebArchiveExportSuccess"),
                Texts::tr("Web Archive Export Successful"), Texts::tr("Saved to %1"), false};
    case ExportFormat::mhtml:
        return {Texts::tr("Export as MHTML"), saveAs, QStringLiteral(".mhtml"), {Texts::tr("MHTML archives (*.mhtml)"), allFiles()},
                true, QStringLiteral("mhtml"), QStringLiteral("MHTMLExportSuccess"), Texts::tr("MHTML Export Successful"),
                Texts::tr("Saved to %1"), false};
    case ExportFormat::html:
        return {Texts::tr("Export as HTML"), saveAs, QStringLiteral(".html"), {Texts::tr("HTML files (*.html *.htm)")}, false, {},
                QStringLiteral("HTMLExportSuccess"), Texts::tr("HTML Export Successful"), Texts::tr("Saved to %1"), false};
    // With no forced extension, a chosen "notes.markdown" is kept by withForcedExtension.
    case ExportFormat::markdown:
        return {Texts::tr("Export as Markdown"), saveAs, QStringLiteral(".md"), {Texts::tr("Markdown files (*.md *.markdown)")},
                false, {}, QStringLiteral("MarkdownExportSuccess"), Texts::tr("Markdown Export Successful"), Texts::tr("Saved to %1"),
                false};
    }
    // Reached only by a value outside the enum, which gets a row of empty texts.
    return {};
}
