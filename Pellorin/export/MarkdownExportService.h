// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/MarkdownConversion.h"
#include "Pellorin/export/MarkdownExportError.h"

#include "platform/core/Expected.h"

// One saved item as one Markdown file with its images embedded as data: URIs:
// the stored "snapshot.md" when the folder has one, else the saved page
// converted by the viewers' Markdown conversion.
class MarkdownExportService : public ExportService
{
    Q_OBJECT
public:
    using Result = Expected<bool, MarkdownExportError>;

    struct Source {
        enum Kind { markdownFile, html };
        Kind kind = markdownFile;
        QString path;
        bool operator==(const Source &) const = default;
    };
    struct ResolvedSource {
        QString itemDirectory;
        Source source;
    };

    // Without a conversion a page without stored Markdown cannot be exported
    // (the error says so); the stored Markdown still can.
    explicit MarkdownExportService(std::shared_ptr<ExportEnvironment> environment, MarkdownConversion conversion = {},
                                   QObject *parent = nullptr);
    static MarkdownExportService &shared();
    void setConversion(MarkdownConversion conversion) { m_conversion = std::move(conversion); }

    // Finds the source first; an item without one fails before any panel shows.
    QCoro::Task<Result> exportToMarkdown(std::shared_ptr<Item> item);
    Expected<ResolvedSource, MarkdownExportError> resolveMarkdownSource(const Item &item) const;
    QCoro::Task<Result> exportMarkdown(Source source, QString itemDirectory, QString destination);

    // Any thread. Each image the text mentions as "snapshot_files/<name>" (or
    // "./snapshot_files/<name>") becomes its data: URI from the given bytes,
    // then the folder's own files are inlined as in the HTML export.
    static QString inlineExtractedImages(const QString &markdown, const QList<ConvertedMarkdown::Image> &images,
                                         const QString &itemDirectory);

private:
    MarkdownConversion m_conversion;
};
