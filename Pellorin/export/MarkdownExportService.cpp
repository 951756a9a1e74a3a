// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/MarkdownExportService.h"

#include "Pellorin/export/ExportFileAccess.h"
#include "Pellorin/export/HTMLExportService.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Writes one item as a single Markdown file with its images embedded. exportToMarkdown resolves
// the source, asks for a destination and passes both to exportMarkdown. That method either reads
// stored Markdown or runs a saved page through the conversion it was given, then embeds images on
// a worker thread, encodes the text and writes it. beginExport and ExportRun bracket the work, so
// a second call made meanwhile is refused with its own error.
const QString storedMarkdownName = QStringLiteral("snapshot.md");

// Carries the worker's outcome back through the future. When error is set, text is empty and must
// not be used.
struct InlinedText {
    QString text;
    std::optional<MarkdownExportError> error;
};

} // namespace

MarkdownExportService::MarkdownExportService(std::shared_ptr<ExportEnvironment> environment,
                                             MarkdownConversion conversion, QObject *parent)
    : ExportService(ExportFormat::markdown, std::move(environment), parent), m_conversion(std::move(conversion))
{
}

MarkdownExportService &MarkdownExportService::shared()
{
    // The shared service starts without a conversion. Until setConversion supplies one, only items
    // with stored Markdown can be exported.
    static auto *service = new MarkdownExportService(ExportEnvironment::shared());
    return *service;
}

QCoro::Task<MarkdownExportService::Result> MarkdownExportService::exportToMarkdown(std::shared_ptr<Item> item)
{
    const auto resolved = resolveMarkdownSource(*item);
    if (!resolved)
        co_return unexpected(resolved.error());
    // Every awaited task and future is named first: g++ 12 destroys
    // temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooseDestination(item->title());
    const std::optional<QString> destination = co_await std::move(asking);
    if (!destination)
        co_return false;
    // The source found before the panel is used without a second lookup, so a file that vanished
    // meanwhile surfaces as a read error.
    QCoro::Task<Result> working = exportMarkdown(resolved->source, resolved->itemDirectory, *destination);
    const Result done = co_await std::move(working);
    if (!done)
        co_return done;
    announceExportSuccess(*destination);
    co_return true;
}

Expected<MarkdownExportService::ResolvedSource, MarkdownExportError>
MarkdownExportService::resolveMarkdownSource(const Item &item) const
{
    const std::optional<QString> folder = itemDirectory(item);
    if (!folder)
        return unexpected(MarkdownExportError(MarkdownExportError::noSavedContent));
    // A link named like the stored Markdown is not it: it could point anywhere.
    const QString stored = *folder + QLatin1Char('/') + storedMarkdownName;
    // Stored Markdown wins over a saved page. A link of that name counts as absent, and the search
    // goes on to the page.
    if (LibraryFileOps::existsNotLink(stored))
        return ResolvedSource{*folder, {Source::markdownFile, stored}};
    const std::optional<QString> page = findHTMLFile(*folder);
    if (!page)
        return unexpected(MarkdownExportError(MarkdownExportError::noSavedContent));
    return ResolvedSource{*folder, {Source::html, *page}};
}

QCoro::Task<MarkdownExportService::Result> MarkdownExportService::exportMarkdown(Source source, QString itemDirectory,
                                                                                 QString destination)
{
    if (!beginExport())
        co_return unexpected(MarkdownExportError(MarkdownExportError::exportInProgress));
    ExportRun run(*this);

    // Every awaited task and future is named first: g++ 12 destroys
    // temporaries of a co_await expression twice.
    QString markdown;
    if (source.kind == Source::markdownFile) {
        // The lambda owns copies of both paths, so the worker thread touches neither the service
        // nor the coroutine's locals. Reading and inlining both happen there, which keeps large
        // files off the calling thread.
        QFuture<InlinedText> reading = QtConcurrent::run([path = source.path, itemDirectory] {
            auto text = ExportFileAccess::readUTF8File(path);
            if (!text)
                return InlinedText{{}, MarkdownExportError(MarkdownExportError::fileError, text.error())};
            return InlinedText{HTMLExportService::inlineLocalAssets(*text, itemDirectory), std::nullopt};
        });
        const InlinedText inlined = co_await reading;
        // The worker cannot end the coroutine itself, so its error is turned into the result here.
        if (inlined.error)
            co_return unexpected(*inlined.error);
        markdown = inlined.text;
    } else {
        // Unlike the branch above, this one reads and unpacks on the calling thread; only the
        // later image embedding moves to a worker.
        auto text = ExportFileAccess::readUTF8File(source.path);
        if (!text)
            co_return unexpected(MarkdownExportError(MarkdownExportError::fileError, text.error()));
        // A compressed page that does not expand goes to the conversion as it is.
        const QString page = unpackCompressedSnapshot(*text).value_or(*text);
        // Calling an empty std::function would throw, so a missing conversion is reported as an
        // ordinary error first.
        if (!m_conversion)
            co_return unexpected(MarkdownExportError(
                MarkdownExportError::conversionFailed,
                QCoreApplication::translate("ExportService", "Converting a saved page to Markdown is not available.")));
        // Held by the task: the service could be given another conversion meanwhile.
        const MarkdownConversion conversion = m_conversion;
        QCoro::Task<Expected<ConvertedMarkdown, QString>> converting = conversion(page, itemDirectory);
        const auto converted = co_await std::move(converting);
        if (!converted)
            co_return unexpected(MarkdownExportError(MarkdownExportError::conversionFailed, converted.error()));
        // The converted text and images are copied into the lambda, so the worker has its own
        // values to read.
        QFuture<QString> inlining = QtConcurrent::run([converted = *converted, itemDirectory] {
            return inlineExtractedImages(converted.markdown, converted.images, itemDirectory);
        });
        markdown = co_await inlining;
    }

    // Encoding comes before the write, so text that cannot be encoded leaves the destination
    // untouched.
    const auto bytes = ExportFileAccess::encodeUTF8(markdown);
    if (!bytes)
        co_return unexpected(MarkdownExportError(MarkdownExportError::fileError,
                                                 QCoreApplication::translate("MarkdownExportService", "The Markdown text has no UTF-8 form.")));
    if (auto written = writeFileAtomically(destination, *bytes); !written)
        co_return unexpected(MarkdownExportError(MarkdownExportError::fileError, written.error()));
    co_return true;
}

QString MarkdownExportService::inlineExtractedImages(const QString &markdown,
                                                     const QList<ConvertedMarkdown::Image> &images,
                                                     const QString &itemDirectory)
{
    QString text = markdown;
    for (const auto &image : images) {
        const QString path = QStringLiteral("snapshot_files/") + image.fileName;
        // An image the text does not mention is skipped, which also spares building its base64
        // form.
        if (!text.contains(path))
            continue;
        const QString uri =
            HTMLExportService::dataURI(HTMLExportService::dataURIMimeType(image.fileName), image.data);
        // The longer form must go first. Replacing the bare path first would turn
        // "./snapshot_files/a.png" into "./data:...", which is no longer a data: URI.
        text.replace(QStringLiteral("./") + path, uri);
        text.replace(path, uri);
    }
    // This runs last, so bytes from the conversion take precedence over a file of the same name in
    // the item folder.
    return HTMLExportService::inlineLocalAssets(text, itemDirectory);
}
