// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/PDFExportService.h"

#include "Pellorin/capture/pipeline/AssetExtractor.h"
#include "Pellorin/export/ExportFileAccess.h"
#include "Pellorin/export/PDFRenderSession.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/web/cdp/OneShot.h"

#include <QFileInfo>

// Renders an item's saved page to PDF and writes it to a chosen path. exportToPDF asks for the
// destination and calls exportPDF, which finds the page, prepares its HTML, has a PDFRenderSession
// render it and writes the bytes. Progress and the last error are shared state of the service,
// changed through setters that signal only real changes. Once a run has begun, its failures pass
// through fail, which records, logs and returns them.
PDFExportService::PDFExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent)
    : ExportService(ExportFormat::pdf, std::move(environment), parent)
{
}

PDFExportService &PDFExportService::shared()
{
    static auto *service = new PDFExportService(ExportEnvironment::shared());
    return *service;
}

// Setting the current value again emits nothing, so the reset at the start and the one at the end
// can both run without repeated signals.
void PDFExportService::setExportProgress(double progress)
{
    if (m_exportProgress == progress)
        return;
    m_exportProgress = progress;
    emit exportProgressChanged(progress);
}

void PDFExportService::setLastError(const QString &error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged(m_lastError);
}

// Returns the error ready for co_return, so callers can record and leave in one statement. The
// stored text stays until the next run clears it.
Expected<QString, PDFExportError> PDFExportService::fail(const PDFExportError &error)
{
    setLastError(error.message());
    Log::error(QStringLiteral("PDF export failed: ") + error.message());
    return unexpected(error);
}

QCoro::Task<Expected<bool, PDFExportError>> PDFExportService::exportToPDF(std::shared_ptr<Item> item)
{
    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooseDestination(item->title());
    const std::optional<QString> destination = co_await std::move(asking);
    if (!destination)
        co_return false;
    QCoro::Task<Expected<QString, PDFExportError>> working = exportPDF(std::move(item), *destination);
    const Expected<QString, PDFExportError> written = co_await std::move(working);
    // The two results hold different value types, so the error is wrapped anew instead of
    // returning written itself.
    if (!written)
        co_return unexpected(written.error());
    announceExportSuccess(*written);
    co_return true;
}

QCoro::Task<Expected<QString, PDFExportError>> PDFExportService::exportPDF(std::shared_ptr<Item> item, QString destination)
{
    // This refusal does not go through fail: the last error belongs to the export already running
    // and must not be overwritten.
    if (!beginExport())
        co_return unexpected(PDFExportError(PDFExportError::exportInProgress));
    // Whichever way the worker leaves, progress drops back before it is no longer busy.
    struct ProgressReset {
        PDFExportService &service;
        ~ProgressReset() { service.setExportProgress(0); }
    };
    ExportRun run(*this);
    // Must stay declared after run. Locals are destroyed in reverse order, so the progress falls
    // to 0 while the run still counts as active.
    ProgressReset progressReset{*this};
    setExportProgress(0);
    setLastError({});

    // The result has two layers: an error means the library has no root, while an empty optional
    // means the root is known but no page was found.
    QCoro::Task<Expected<std::optional<QString>, PDFExportError>> finding = savedHTMLFileWaitingForLibrary(item);
    const Expected<std::optional<QString>, PDFExportError> htmlFile = co_await std::move(finding);
    if (!htmlFile)
        co_return fail(htmlFile.error());
    if (!*htmlFile)
        co_return fail(PDFExportError::noSavedContent);
    // A successful run passes 0.2, 0.4, 0.8 and 1.0 as its stages finish, then returns to 0
    // through ProgressReset.
    setExportProgress(0.2);

    const Expected<QString, PDFExportError> html = prepareHTMLForPDF(**htmlFile);
    if (!html)
        co_return fail(html.error());
    setExportProgress(0.4);

    // The base directory is the folder of the page file, the same one its assets were resolved
    // against. The item itself decides whether page scripts may run.
    QCoro::Task<Expected<QByteArray, PDFExportError>> rendering =
        renderPDFData(*html, QFileInfo(**htmlFile).absolutePath(), environment().timers, nullptr,
                      environment().allowsPageScripts(*item));
    const Expected<QByteArray, PDFExportError> data = co_await std::move(rendering);
    if (!data)
        co_return fail(data.error());
    setExportProgress(0.8);

    if (auto written = ExportFileAccess::writeFile(destination, *data); !written)
        co_return fail(PDFExportError(PDFExportError::fileError, written.error()));
    setExportProgress(1.0);
    co_return destination;
}

QCoro::Task<Expected<std::optional<QString>, PDFExportError>>
PDFExportService::savedHTMLFileWaitingForLibrary(std::shared_ptr<Item> item)
{
    if (!layout().libraryRootURL()) {
        // The library may be opening right now at launch: look once more.
        OneShot<bool> elapsed;
        // An environment without a timer factory falls back to the standard single-shot timer.
        const SingleShotTimer::Factory timers =
            environment().timers ? environment().timers : SingleShotTimer::Factory(&SingleShotTimer::make);
        const std::unique_ptr<SingleShotTimer> timer = timers();
        // The callback holds a copy of elapsed, and resolving that copy is what wakes the await
        // below. The timer is a local, so it lives in the coroutine frame throughout the wait.
        timer->start(libraryWait, [elapsed]() mutable { elapsed.resolve(true); });
        co_await elapsed;
        // There is no further retry: a root still missing after this one wait fails the export.
        if (!layout().libraryRootURL())
            co_return unexpected(PDFExportError(PDFExportError::libraryNotInitialized));
    }
    co_return savedHTMLFile(*item);
}

std::optional<QString> PDFExportService::savedHTMLFile(const Item &item) const
{
    const std::optional<QString> folder = itemDirectory(item);
    // A missing folder and a folder without a page both reach exportPDF as an empty optional and
    // end as noSavedContent; this log line marks the first case.
    if (!folder) {
        Log::error(QStringLiteral("Could not find item directory"));
        return std::nullopt;
    }
    return findHTMLFile(*folder);
}

Expected<QString, PDFExportError> PDFExportService::prepareHTMLForPDF(const QString &htmlFile)
{
    const Expected<QString, QString> text = ExportFileAccess::readUTF8File(htmlFile);
    if (!text)
        return unexpected(PDFExportError(PDFExportError::fileError, text.error()));
    // Unpacking has to come first, because the steps after it look for tags in plain HTML. Text
    // that does not unpack is used as it stands.
    QString html = unpackCompressedSnapshot(*text).value_or(*text);
    html = injectNoTranslateMeta(html);
    // The folder of the page file, not the layout's idea of the item's folder:
    // the render may read only inside the former.
    return AssetExtractor::resolveAssetReferences(html, QFileInfo(htmlFile).absolutePath());
}

QString PDFExportService::injectNoTranslateMeta(const QString &html)
{
    // The inserted tag itself contains "notranslate", so a second pass over the same page changes
    // nothing.
    if (html.contains(QLatin1String("translate=\"no\"")) || html.contains(QLatin1String("notranslate")))
        return html;
    // Only a bare head tag matches, in any letter case; a page without one is returned unchanged.
    const qsizetype head = html.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
    if (head < 0)
        return html;
    QString out = html;
    // 6 is the length of "<head>". In "<html><head>" the tag starts at 6, so the meta element goes
    // in at 12, directly after it.
    out.insert(head + 6, QStringLiteral("\n<meta name=\"google\" content=\"notranslate\">"));
    return out;
}

QCoro::Task<Expected<QByteArray, PDFExportError>> PDFExportService::renderPDFData(QString html, QString baseDirectory,
                                                                                SingleShotTimer::Factory timers,
                                                                                PDFRenderSession::ReusedPages *reused,
                                                                                bool pageScripts)
{
    QCoro::Task<PDFRenderSession::Result<PDFRenderSession::Output>> rendering =
        PDFRenderSession::renderPDF(std::move(html), std::move(baseDirectory), std::move(timers), reused, pageScripts);
    const PDFRenderSession::Result<PDFRenderSession::Output> output = co_await std::move(rendering);
    if (output)
        co_return output->data;
    // File errors keep their kind so that their own text is shown alone. Any other render error is
    // logged and becomes renderingFailed, whose message wraps the description.
    const PDFRenderSession::RenderError &error = output.error();
    if (error.kind() == PDFRenderSession::RenderError::fileError)
        co_return unexpected(PDFExportError(PDFExportError::fileError, error.message()));
    Log::error(QStringLiteral("PDF creation failed: ") + error.message());
    co_return unexpected(PDFExportError(PDFExportError::renderingFailed, error.message()));
}
