// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/WebArchiveExportService.h"

#include "Pellorin/export/ExportFileAccess.h"
#include "Pellorin/export/PDFRenderSession.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"

#include <QUrl>

// Saves an item's page as a web archive produced by an off-screen render. exportToWebArchive()
// asks for a destination, awaits exportWebArchive() and announces the file once it is written. The
// worker finds and unpacks the saved HTML, passes it with its folder and address to
// PDFRenderSession, and writes the returned data. Failures travel back as result values; a
// cancelled panel gives false instead.
WebArchiveExportService::WebArchiveExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent)
    : ExportService(ExportFormat::webArchive, std::move(environment), parent)
{
}

WebArchiveExportService &WebArchiveExportService::shared()
{
    // Created on the first call and never deleted, so the returned reference stays valid until the
    // process ends.
    static auto *service = new WebArchiveExportService(ExportEnvironment::shared());
    return *service;
}

QCoro::Task<WebArchiveExportService::Result> WebArchiveExportService::exportToWebArchive(std::shared_ptr<Item> item)
{
    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<QString>> asking = chooseDestination(item->title());
    const std::optional<QString> destination = co_await std::move(asking);
    if (!destination)
        co_return false;
    QCoro::Task<Result> working = exportWebArchive(std::move(item), *destination);
    const Result done = co_await std::move(working);
    if (!done)
        co_return done;
    announceExportSuccess(*destination);
    co_return true;
}

QCoro::Task<WebArchiveExportService::Result> WebArchiveExportService::exportWebArchive(std::shared_ptr<Item> item,
                                                                                      QString destination)
{
    if (!beginExport())
        co_return unexpected(WebArchiveExportError(WebArchiveExportError::exportInProgress));
    // Made only after beginExport() has accepted, and kept in the coroutine's frame so that it
    // lasts through the awaited render and every later co_return.
    ExportRun run(*this);

    const std::optional<QString> folder = itemDirectory(*item);
    if (!folder)
        co_return unexpected(WebArchiveExportError(WebArchiveExportError::noSavedContent));
    const std::optional<QString> htmlFile = findHTMLFile(*folder);
    if (!htmlFile)
        co_return unexpected(WebArchiveExportError(WebArchiveExportError::noSavedContent));
    const Expected<QString, QString> text = ExportFileAccess::readUTF8File(*htmlFile);
    if (!text)
        co_return unexpected(WebArchiveExportError(WebArchiveExportError::fileError, text.error()));
    QString html = unpackCompressedSnapshot(*text).value_or(*text);

    std::optional<QUrl> pageURL;
    // A missing or malformed address does not stop this export; the render is then started without
    // a page address.
    if (const QUrl parsed(item->url(), QUrl::StrictMode); !item->url().isEmpty() && parsed.isValid())
        pageURL = parsed;

    QCoro::Task<PDFRenderSession::Result<PDFRenderSession::Output>> rendering =
        PDFRenderSession::renderWebArchive(std::move(html), *folder, pageURL, environment().timers,
                                           environment().allowsPageScripts(*item));
    const PDFRenderSession::Result<PDFRenderSession::Output> output = co_await std::move(rendering);
    if (!output) {
        // A file error from the render keeps its kind, so its text is shown as it is. The other
        // kinds become renderingFailed, whose message puts “Failed to render the web archive:” in
        // front.
        const bool ownFailure = output.error().kind() != PDFRenderSession::RenderError::fileError;
        co_return unexpected(WebArchiveExportError(
            ownFailure ? WebArchiveExportError::renderingFailed : WebArchiveExportError::fileError,
            output.error().message()));
    }
    // Reached only with a finished render, so an earlier failure leaves an existing file at the
    // destination untouched.
    if (auto written = ExportFileAccess::writeFile(destination, output->data); !written)
        co_return unexpected(WebArchiveExportError(WebArchiveExportError::fileError, written.error()));
    co_return true;
}
