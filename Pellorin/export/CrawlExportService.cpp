// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/CrawlExportService.h"

#include "Pellorin/capture/pipeline/WARCWriter.h"
#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/export/WARCExportService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Log.h"
#include "platform/web/cdp/OneShot.h"
#include "platform/desktop/UserNotifier.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <qcoro/qcorotimer.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

// Texts of this file, under one translation context.
struct Texts {
    // Gives CrawlExportError, which is no QObject, the same translation context as the service's
    // own messages.
    Q_DECLARE_TR_FUNCTIONS(CrawlExportService)
};

// How long a combined WARC writes before it lets the event loop run.
constexpr qint64 yieldEveryMs = 50;

// One page in the combined document's outline.
struct OutlineEntry {
    QString title;
    // Must be a page object of the document the outline is added to, not of the PDF it was copied
    // from.
    QPDFObjectHandle page;
    // Upper edge of the page in PDF units; the y axis of a PDF page runs upwards.
    double top = 0;
};

// Builds a flat outline by hand: a root dictionary whose entries form a doubly linked list, hung
// into the document's catalog at the end. Without entries the catalog gets no outline at all,
// because /First and /Last would have nothing to point to.
void addOutline(QPDF &document, const std::vector<OutlineEntry> &entries)
{
    if (entries.empty())
        return;
    QPDFObjectHandle root = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> nodes;
    for (const OutlineEntry &entry : entries) {
        // The nodes refer to their parent and to each other in circles, which works only between
        // indirect objects.
        QPDFObjectHandle node = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title.toStdString()));
        node.replaceKey("/Parent", root);
        // Jumps to the left edge and the given height; the null zoom keeps the reader's current
        // magnification. With a top of 842 the page opens at its upper edge, while a 0 there would
        // show its bottom.
        node.replaceKey("/Dest", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                     entry.page, QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newInteger(0),
                                     QPDFObjectHandle::newReal(entry.top, 2), QPDFObjectHandle::newNull()}));
        // The new node is stored after linking, so the last stored one is still its predecessor.
        // The first node gets no /Prev and the last no /Next, which is how a reader finds the ends
        // of the list.
        if (!nodes.empty()) {
            node.replaceKey("/Prev", nodes.back());
            nodes.back().replaceKey("/Next", node);
        }
        nodes.push_back(node);
    }
    root.replaceKey("/First", nodes.front());
    root.replaceKey("/Last", nodes.back());
    // A positive count means that the entries are shown open. As none has children, it is simply
    // their number.
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(nodes.size())));
    document.getRoot().replaceKey("/Outlines", root);
}

} // namespace

// For the first three kinds the detail is a page title set into a sentence. For fileError it is
// already a finished text and is passed on unchanged.
QString CrawlExportError::message() const
{
    switch (m_kind) {
    case noSavedContent:
        return Texts::tr("No saved content found for \"%1\".").arg(m_detail);
    case invalidItemURL:
        return Texts::tr("The page \"%1\" has an invalid URL.").arg(m_detail);
    case renderingFailed:
        return Texts::tr("Failed to render \"%1\" as PDF.").arg(m_detail);
    case noPagesExported:
        return Texts::tr("None of the crawl's pages could be exported.");
    case writeFailed:
        return Texts::tr("Failed to write the combined PDF file.");
    case fileError:
        return m_detail;
    }
    return {};
}

CrawlExportService::CrawlExportService(std::shared_ptr<ExportEnvironment> environment, Clock now,
                                       QString temporaryFolder, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_now(std::move(now)),
      m_temporaryFolder(std::move(temporaryFolder))
{
}

CrawlExportService &CrawlExportService::shared()
{
    // Made on the first call and not deleted, so its destructor does not run while the program's
    // other statics are being torn down at exit.
    static auto *service = new CrawlExportService(ExportEnvironment::shared());
    return *service;
}

QDateTime CrawlExportService::now() const
{
    // Serves both the time estimate and the date given to a combined WARC file, so a fixed clock
    // fixes both.
    return m_now ? m_now() : QDateTime::currentDateTimeUtc();
}

std::optional<QString> CrawlExportService::itemDirectory(const Item &item) const
{
    FileStructureManager &layout = m_environment->layout ? *m_environment->layout : FileStructureManager::shared();
    return findItemDirectory(ItemFolderKey::from(item), layout);
}

bool CrawlExportService::crawlPageOrder(const Item &a, const Item &b)
{
    // Two landing pages, or two other pages, fall through to the capture time. Equal times compare
    // false both ways, as the sort requires.
    if (a.isCrawlLandingPage() != b.isCrawlLandingPage())
        return a.isCrawlLandingPage();
    return a.capturedAt() < b.capturedAt();
}

Expected<CrawlExportService::Items, QString> CrawlExportService::crawlPages(const QString &sessionID,
                                                                           ModelContext &context)
{
    auto fetched = context.fetch(FetchDescriptor<Item>{Item::Key::crawlSessionID == sessionID});
    if (!fetched)
        return unexpected(fetched.error().message());
    Items pages(fetched->begin(), fetched->end());
    std::stable_sort(pages.begin(), pages.end(),
                     [](const auto &a, const auto &b) { return crawlPageOrder(*a, *b); });
    return pages;
}

// Resets the progress of the previous export, which stays readable until now. This also clears the
// cancel flag, so a cancel request counts only when it is made after the export has begun.
void CrawlExportService::beginExport(int totalPages)
{
    m_isCancelled = false;
    m_isExporting = true;
    m_pagesProcessed = 0;
    m_totalPages = totalPages;
    m_failedTitles.clear();
    m_estimatedSecondsRemaining.reset();
    m_wasCancelled = false;
    m_exportStartTime = now();
    emit progressChanged();
}

void CrawlExportService::recordPageProcessed()
{
    // Counts failed pages too, so the count reaches the total unless the export is cancelled or
    // breaks off.
    ++m_pagesProcessed;
    // Two pages are too few to tell a slow page from a slow crawl; after the
    // last one there is nothing left to estimate.
    if (m_exportStartTime && m_pagesProcessed >= 3 && m_pagesProcessed < m_totalPages) {
        const double elapsed = double(m_exportStartTime->msecsTo(now())) / 1000.0;
        // Average time per page so far times the pages left: with 4 of 10 pages done after 12
        // seconds, 6 * 3 gives 18 seconds.
        m_estimatedSecondsRemaining = double(m_totalPages - m_pagesProcessed) * (elapsed / double(m_pagesProcessed));
    }
    emit progressChanged();
}

void CrawlExportService::finishExport(const QStringList &failedTitles)
{
    // Every value is set before the signal goes out, so a listener reading several properties sees
    // them agree. The cancel flag itself stays set, because both exports still read it after this
    // call.
    m_failedTitles = failedTitles;
    m_wasCancelled = m_isCancelled;
    m_isExporting = false;
    m_estimatedSecondsRemaining.reset();
    emit progressChanged();
}

// Turns one item into the bytes of a PDF of its own. Content that cannot be found on disk is
// reported as noSavedContent, trouble from preparing the HTML onwards as renderingFailed. The item
// is taken by shared pointer so that it outlives the suspensions; `pages` is a reference and has
// to stay alive until the caller's await is over.
QCoro::Task<Expected<QByteArray, CrawlExportError>> CrawlExportService::renderPage(std::shared_ptr<Item> item,
                                                                                   PDFRenderSession::ReusedPages &pages)
{
    const QString title = item->title();
    FileStructureManager &layout = m_environment->layout ? *m_environment->layout : FileStructureManager::shared();
    if (!layout.libraryRootURL()) {
        // The library may be opening right now at launch: look once more.
        OneShot<bool> elapsed;
        const SingleShotTimer::Factory timers =
            m_environment->timers ? m_environment->timers : SingleShotTimer::Factory(&SingleShotTimer::make);
        // Held by the coroutine until the wait is over. If there is still no library root after
        // it, this page fails, and the next page goes through the same wait.
        const std::unique_ptr<SingleShotTimer> timer = timers();
        timer->start(PDFExportService::libraryWait, [elapsed]() mutable { elapsed.resolve(true); });
        co_await elapsed;
        if (!layout.libraryRootURL())
            co_return unexpected(CrawlExportError(CrawlExportError::noSavedContent, title));
    }
    const std::optional<QString> folder = itemDirectory(*item);
    if (!folder) {
        Log::error(QStringLiteral("Could not find item directory"));
        co_return unexpected(CrawlExportError(CrawlExportError::noSavedContent, title));
    }
    const std::optional<QString> htmlFile = findHTMLFile(*folder);
    if (!htmlFile)
        co_return unexpected(CrawlExportError(CrawlExportError::noSavedContent, title));
    const Expected<QString, PDFExportError> html = PDFExportService::prepareHTMLForPDF(*htmlFile);
    if (!html)
        co_return unexpected(CrawlExportError(CrawlExportError::renderingFailed, title));
    // The reused pages are passed on by pointer, so that this page can be loaded into one an
    // earlier item already set up. Its scripts run only if the environment allows them for this
    // very item.
    QCoro::Task<Expected<QByteArray, PDFExportError>> rendering =
        PDFExportService::renderPDFData(*html, QFileInfo(*htmlFile).absolutePath(), m_environment->timers, &pages,
                                        m_environment->allowsPageScripts(*item));
    const Expected<QByteArray, PDFExportError> data = co_await std::move(rendering);
    if (!data)
        co_return unexpected(CrawlExportError(CrawlExportError::renderingFailed, title));
    co_return *data;
}

// Renders the items one after another, copies their pages into one document and writes that at the
// end. A failed item only adds its title to the result; an error is returned when no page at all
// was taken or the file could not be written.
QCoro::Task<CrawlExportService::Result> CrawlExportService::exportCombinedPDF(Items pages, QString destination)
{
    beginExport(int(pages.size()));
    QPDF combined;
    // Gives the document an empty page tree, which the page helper needs before anything can be
    // added.
    combined.emptyPDF();
    QPDFPageDocumentHelper combinedPages(combined);
    size_t pageCount = 0;
    std::vector<OutlineEntry> outline;
    // The writer copies the rendered pages' streams only when it runs, so every
    // source document and the bytes it reads from live until then.
    std::vector<std::unique_ptr<QByteArray>> renderedBytes;
    // Declared after the bytes and therefore destroyed before them, since these documents read
    // from that memory.
    std::vector<std::unique_ptr<QPDF>> sources;
    QStringList failed;
    // One off-screen page (two when a page needs the phone layout) prints the
    // whole crawl, each saved page loaded into it in turn. The pages' own
    // document structure would not survive their merge into one file.
    PDFRenderSession::ReusedPages renderPages;
    renderPages.tagged = false;

    for (const std::shared_ptr<Item> &item : pages) {
        if (m_isCancelled)
            break;
        QCoro::Task<Expected<QByteArray, CrawlExportError>> rendering = renderPage(item, renderPages);
        Expected<QByteArray, CrawlExportError> data = co_await std::move(rendering);
        // Turns true once at least one page of this item is in the combined document, so a partly
        // copied item does not count as failed.
        bool appended = false;
        if (data) {
            try {
                // The parsed document keeps pointing into this buffer instead of copying it. On
                // the heap the array keeps its place while the vector that takes it over grows.
                auto bytes = std::make_unique<QByteArray>(std::move(*data));
                auto source = std::make_unique<QPDF>();
                source->setSuppressWarnings(true);
                source->processMemoryFile(item->title().toStdString().c_str(), bytes->constData(), size_t(bytes->size()));
                const std::vector<QPDFPageObjectHelper> rendered = QPDFPageDocumentHelper(*source).getAllPages();
                // Index of this item's first page in the combined document, counted from 0: after
                // an item of three pages the next one starts at 3.
                const size_t start = pageCount;
                for (const QPDFPageObjectHelper &page : rendered) {
                    // Caught page by page, so one that cannot be copied costs the item that page
                    // and not the rest.
                    try {
                        combinedPages.addPage(page, false);
                        ++pageCount;
                    } catch (const std::exception &error) {
                        Log::warning(QStringLiteral("CrawlExportService: a page of \"%1\" was left out: %2")
                                         .arg(item->title(), QString::fromStdString(error.what())));
                    }
                }
                if (pageCount > start) {
                    // Adding a page from another document makes a copy. The outline needs that
                    // copy, so it is fetched back by its index instead of using the handle from
                    // the source.
                    QPDFPageObjectHelper first = combinedPages.getAllPages().at(start);
                    const QPDFObjectHandle::Rectangle box = first.getMediaBox().getArrayAsRectangle();
                    outline.push_back({item->title(), first.getObjectHandle(), box.ury});
                    appended = true;
                }
                renderedBytes.push_back(std::move(bytes));
                sources.push_back(std::move(source));
            } catch (const std::exception &error) {
                Log::warning(QStringLiteral("CrawlExportService: \"%1\" did not render as a PDF: %2")
                                 .arg(item->title(), QString::fromStdString(error.what())));
            }
        }
        // A page none of whose rendered pages could be taken counts as failed, not as exported.
        if (!appended)
            failed.append(item->title());
        recordPageProcessed();
    }
    // No more rendering follows, so the reused pages are let go before the document is put
    // together.
    renderPages = {};

    finishExport(failed);
    // Checked before the page count, so that a cancel before the first page ends as a cancelled
    // export and not as noPagesExported. Nothing below suspends, so Cancel has no later chance to
    // be heard.
    if (m_isCancelled)
        co_return failed;
    if (pageCount == 0)
        co_return unexpected(CrawlExportError(CrawlExportError::noPagesExported));

    // Written beside the destination and moved over it whole: a failed write
    // leaves any earlier file there as it was.
    QSaveFile target(destination);
    if (!target.open(QIODevice::WriteOnly)) {
        Log::error(QStringLiteral("CrawlExportService: %1: %2").arg(destination, target.errorString()));
        co_return unexpected(CrawlExportError(CrawlExportError::writeFailed));
    }
    try {
        addOutline(combined, outline);
        QPDFWriter writer(combined);
        // The whole PDF is made in memory first. An error qpdf finds while writing thus comes up
        // before the target has received a byte.
        writer.setOutputMemory();
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        const qint64 size = qint64(buffer->getSize());
        // A short write is thrown to share the clean-up of the qpdf errors below.
        if (target.write(reinterpret_cast<const char *>(buffer->getBuffer()), size) != size)
            throw std::runtime_error(target.errorString().toStdString());
    } catch (const std::exception &error) {
        // Marks the temporary file to be dropped, so that the destination is not replaced.
        target.cancelWriting();
        Log::error(QStringLiteral("CrawlExportService: %1: %2").arg(destination, QString::fromStdString(error.what())));
        co_return unexpected(CrawlExportError(CrawlExportError::writeFailed));
    }
    // Moves the finished file over the destination, and can fail even though all writes went
    // through.
    if (!target.commit()) {
        Log::error(QStringLiteral("CrawlExportService: %1: %2").arg(destination, target.errorString()));
        co_return unexpected(CrawlExportError(CrawlExportError::writeFailed));
    }
    notifyCrawlExportFinished(destination);
    co_return failed;
}

Expected<CrawlExportService::WARCPage, CrawlExportError>
CrawlExportService::collectWARCPage(const Item &item, const std::optional<QString> &folder) const
{
    // This check is also what lets exportCombinedWARC dereference the folder once a page was
    // returned.
    if (!folder)
        return unexpected(CrawlExportError(CrawlExportError::noSavedContent, item.title()));
    const QString address = item.url();
    const QUrl pageURL(address, QUrl::StrictMode);
    // The scheme is tested separately because a bare "host/page" parses as a valid relative URL,
    // but cannot serve as the address of an archived page.
    if (address.isEmpty() || !pageURL.isValid() || pageURL.scheme().isEmpty())
        return unexpected(CrawlExportError(CrawlExportError::invalidItemURL, item.title()));
    auto page = WARCExportService::collectPage(*folder);
    if (!page)
        return unexpected(CrawlExportError(CrawlExportError::noSavedContent, item.title()));
    // The resources end up keyed by addresses below the page's own URL, the form
    // restoreAssetAddresses compares against.
    return WARCPage{pageURL, page->html, WARCExportService::rebaseResources(page->resources, pageURL)};
}

namespace {

// The address each asset of a crawl came from, by its file name, as the
// crawl's crawl.json keeps them; empty when it keeps none or cannot be read.
QHash<QString, QUrl> crawlAssetAddresses(const QString &crawlFolder)
{
    QHash<QString, QUrl> addresses;
    auto bytes = readWholeFile(QDir(crawlFolder).filePath(QStringLiteral("crawl.json")), 256LL * 1024 * 1024);
    if (!bytes)
        return addresses;
    auto object = LibraryJson::decodeObject(*bytes);
    if (!object)
        return addresses;
    // A missing entry or one of another type gives an empty object, and so no addresses.
    const QJsonObject assets = object->value(QStringLiteral("assets")).toObject();
    for (auto it = assets.constBegin(); it != assets.constEnd(); ++it) {
        const QUrl address(it.value().toString(), QUrl::StrictMode);
        const QString scheme = address.scheme().toLower();
        // Values that are not strings become empty URLs and drop out here, as do relative
        // addresses and other schemes. Their assets then stay under their local address.
        if (address.isValid() && !address.host().isEmpty() && (scheme == u"http" || scheme == u"https"))
            addresses.insert(it.key(), address);
    }
    return addresses;
}

// Puts each asset of a crawl page back under the address it was downloaded
// from, and points the page and its stylesheets there instead of at their
// local copies, so that the archive holds the site as it was served.
void restoreAssetAddresses(CrawlExportService::WARCPage &page, const QHash<QString, QUrl> &addresses)
{
    if (addresses.isEmpty())
        return;
    // Collected into a new map, as the keys change while the old one is being walked. Should two
    // assets lead to the same address, the later one replaces the earlier.
    QMap<QUrl, QByteArray> resources;
    QList<QPair<QString, QString>> names; // local name -> address, of the assets moved
    for (auto it = page.resources.cbegin(); it != page.resources.cend(); ++it) {
        const QString name = it.key().path(QUrl::FullyDecoded).section(u'/', -1);
        const auto address = addresses.constFind(name);
        // An asset moves only if its name is known and its key is exactly the page's own "assets/"
        // address. For a page at /docs/page.html and the name logo.png that is
        // /docs/assets/logo.png; a logo.png elsewhere keeps its key.
        if (name.isEmpty() || address == addresses.constEnd()
            || it.key() != page.url.resolved(QUrl(QStringLiteral("assets/") + name))) {
            resources.insert(it.key(), it.value());
            continue;
        }
        resources.insert(*address, it.value());
        names.append({ name, address->toString(QUrl::FullyEncoded) });
    }
    // Covers just the assets moved above, so a link to one that kept its key stays as it is.
    for (const auto &[name, address] : std::as_const(names))
        page.html.replace(QStringLiteral("assets/") + name, address);
    // A stylesheet names its neighbours by their bare local names.
    for (auto it = resources.begin(); it != resources.end(); ++it) {
        // Tests the path without the query, so "site.css?v=2" counts as a stylesheet as well.
        if (!it.key().path().endsWith(QStringLiteral(".css"), Qt::CaseInsensitive))
            continue;
        for (const auto &[name, address] : std::as_const(names))
            it.value().replace(name.toUtf8(), address.toUtf8());
    }
    page.resources = resources;
}

} // namespace

// Collects each item's saved files and appends them as records to one growing file, which is
// committed at the end. An item that cannot be collected is listed as failed, but a failed write
// ends the whole export.
QCoro::Task<CrawlExportService::Result> CrawlExportService::exportCombinedWARC(Items pages, QString destination)
{
    beginExport(int(pages.size()));
    auto created = WARCWriter::CombinedFile::create(
        destination, m_temporaryFolder.isEmpty() ? QDir::tempPath() : m_temporaryFolder, now());
    if (!created) {
        // Each way out after beginExport has to pass through here, or isExporting would stay true.
        finishExport({});
        co_return unexpected(CrawlExportError(CrawlExportError::fileError, created.error()));
    }
    std::unique_ptr<WARCWriter::CombinedFile> file = std::move(*created);
    QStringList failed;
    int written = 0;
    // Spares reading crawl.json again for each page. An empty result is kept too, so a crawl
    // without usable addresses is not read twice either.
    QHash<QString, QHash<QString, QUrl>> assetAddresses; // by crawl folder
    QElapsedTimer sinceYield;
    sinceYield.start();
    for (const std::shared_ptr<Item> &item : pages) {
        if (m_isCancelled)
            break;
        const std::optional<QString> folder = itemDirectory(*item);
        auto page = collectWARCPage(*item, folder);
        if (!page) {
            failed.append(item->title());
        } else {
            // Item folders lie directly inside their crawl's folder, so the parent of the item's
            // folder is where crawl.json is looked for.
            const QString crawlFolder = QFileInfo(*folder).path();
            if (!assetAddresses.contains(crawlFolder))
                assetAddresses.insert(crawlFolder, crawlAssetAddresses(crawlFolder));
            restoreAssetAddresses(*page, assetAddresses.value(crawlFolder));
            // Remembered so that a failed write can be cut back to the end of the previous page.
            const qint64 start = file->handle->pos();
            auto done = WARCWriter::writePageRecords(page->url, page->html, page->resources, file->warcinfoID,
                                                     file->date, *file);
            if (!done) {
                // The partial file is thrown away whole; cut first so no half record lingers if that fails.
                file->handle->flush();
                file->handle->resize(start);
                file->discard();
                finishExport(failed);
                co_return unexpected(CrawlExportError(CrawlExportError::fileError, done.error().message()));
            }
            ++written;
        }
        recordPageProcessed();
        // Lets the progress view repaint and Cancel be heard a few times a
        // second. Not after every page: each turn of the event loop hands the
        // processor to whatever else waits there, and on a busy machine the
        // export would wait its turn once a page instead of writing.
        if (sinceYield.elapsed() >= yieldEveryMs) {
            // A sleep of zero suspends until the event loop comes round again. With pages of 20 ms
            // each this happens after every third one, at 60 ms.
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            // Restarted after the pause, so time spent on other events does not count as writing
            // time.
            sinceYield.restart();
        }
    }

    finishExport(failed);
    // A cancelled export discards what was written so far, but still returns the titles that had
    // failed until then.
    if (m_isCancelled) {
        file->discard();
        co_return failed;
    }
    if (written == 0) {
        file->discard();
        co_return unexpected(CrawlExportError(CrawlExportError::noPagesExported));
    }
    if (auto committed = file->commit(); !committed)
        co_return unexpected(CrawlExportError(CrawlExportError::fileError, committed.error()));
    notifyCrawlExportFinished(destination);
    co_return failed;
}

void CrawlExportService::notifyCrawlExportFinished(const QString &destination)
{
    // Kept in a local pointer, then copied into the coroutine below, so the notifier lives until
    // its task has ended.
    const std::shared_ptr<UserNotifier> notifier = m_environment->userNotifier;
    if (!notifier)
        return;
    const QString body = Texts::tr("Saved to %1").arg(QFileInfo(destination).fileName());
    // Not awaited: a notification service that is slow or absent never holds up the export.
    [](std::shared_ptr<UserNotifier> notifier, QString title, QString body) -> QCoro::Task<> {
        // The values come in as parameters, not as captures: the coroutine keeps its parameters,
        // whereas captures would vanish with the temporary lambda at the first suspension. The
        // outcome is not looked at.
        QCoro::Task<Expected<quint32, QString>> shown = notifier->notify(title, body);
        co_await std::move(shown);
    }(notifier, Texts::tr("Crawl Export Successful"), body);
}

QString CrawlExportService::hoursAndMinutes(double seconds)
{
    // Negative input counts as 0 and started minutes are dropped: 4025 seconds make 67 minutes,
    // that is 1 hour and 7 minutes.
    const qint64 minutesTotal = qint64(std::floor(std::max(0.0, seconds) / 60.0));
    const qint64 hours = minutesTotal / 60;
    const qint64 minutes = minutesTotal % 60;
    const QString hourText = Texts::tr("%Ln hours", nullptr, int(hours));
    const QString minuteText = Texts::tr("%Ln minutes", nullptr, int(minutes));
    // Also taken below one minute, which reads as 0 minutes instead of an empty text.
    if (hours == 0)
        return minuteText;
    if (minutes == 0)
        return hourText;
    return Texts::tr("%1, %2").arg(hourText, minuteText);
}

QString CrawlExportService::largePDFConfirmationText(qint64 pageCount)
{
    // tr fills in the count and picks the plural form, arg then adds the duration: 900 pages at
    // two seconds each give 1800 seconds, or 30 minutes.
    return Texts::tr("This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be "
                     "refined live once the export starts.",
                     nullptr, int(pageCount))
        .arg(hoursAndMinutes(double(pageCount) * 2));
}
