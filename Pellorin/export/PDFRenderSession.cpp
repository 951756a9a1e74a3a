// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/PDFRenderSession.h"

#include "platform/core/SafePath.h"
#include "platform/web/OffscreenPage.h"
#include "platform/web/WebArchive.h"
#include "platform/web/cdp/OneShot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <plist/plist.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace std::chrono_literals;

namespace {

// Renders a saved page off-screen and returns its bytes as a PDF or a web archive. Both entry
// points go through openChosenSession, which uses loadInto to write the page to disk and load it,
// counts its images and settles on one session; that session then waits for images and fonts
// before it prints or archives. The render's coroutine owns the page slots and the list of
// temporary files, and the inner steps borrow both by reference, so they must live until the
// output exists. Loads and script calls race a timer for a single result. The property list
// helpers move a finished archive's addresses off the temporary file.
const QString scriptWorld = QStringLiteral("pellorin-export");
const QString desktopUserAgent = QStringLiteral(
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15");
// When a page's text contains this marker, openChosenSession has loadInto wait settleTime after
// the load, because the load can finish before the page has unpacked itself.
const char compressedPageMarker[] = "fflate.gunzipSync";

// Lazy images are made eager: nobody scrolls this page, so an image below the
// fold would never load otherwise. A page without its own scripts runs no
// timers, ours included: there the call's own time-out stands for the budget.
const char waitForImagesAndFontsScript[] = R"JS(async function (args) {
  const images = Array.from(document.images).filter(image => args.includingHidden || image.getClientRects().length > 0);
  const loaded = image => new Promise(resolve => {
    if (image.loading === "lazy") image.loading = "eager";
    if (image.complete) { resolve(); return; }
    image.addEventListener("load", resolve, { once: true });
    image.addEventListener("error", resolve, { once: true });
  }).then(() => image.naturalWidth > 0 && typeof image.decode === "function" ? image.decode().catch(() => {}) : undefined);
  const fonts = document.fonts && document.fonts.ready ? Promise.resolve(document.fonts.ready).catch(() => {}) : Promise.resolve();
  await Promise.race([
    Promise.all([Promise.all(images.map(loaded)), fonts]),
    new Promise(resolve => setTimeout(resolve, args.budgetMilliseconds)),
  ]);
  return true;
})JS";

// "data:," and an empty source mark images the saver had to blank, and
// ".sf-hidden" elements it hid on purpose: neither counts as lost.
const char imageCensusScript[] = R"JS(function () {
  let shown = 0, lost = 0;
  for (const image of Array.from(document.images)) {
    const source = image.getAttribute("src") || "";
    if (source === "" || source === "data:,") continue;
    if (image.getClientRects().length > 0) shown++;
    else if (!image.closest(".sf-hidden")) lost++;
  }
  return [shown, lost];
})JS";

// The larger of the two elements is taken because, depending on the page's rendering mode, either
// the root or the body reports the full scroll extent. The result is width, then height;
// contentSize reads them in that order.
const char contentSizeScript[] = R"JS(function () {
  const root = document.documentElement, body = document.body;
  return [Math.max(root ? root.scrollWidth : 0, body ? body.scrollWidth : 0),
          Math.max(root ? root.scrollHeight : 0, body ? body.scrollHeight : 0)];
})JS";

QString temporaryName(PDFRenderSession::Layout layout)
{
    // A name of its own per render: renders of one item in different formats
    // may run at once and must not replace or delete each other's page.
    const quint64 random = QRandomGenerator::system()->generate64();
    // The random number is padded to 16 hexadecimal digits: 255 in the desktop layout gives
    // .export_render_desktop-00000000000000ff.html. The leading dot is what hides the file on Unix
    // systems.
    return QStringLiteral(".export_render_") + PDFRenderSession::rawValue(layout) + QLatin1Char('-')
           + QStringLiteral("%1").arg(random, 16, 16, QLatin1Char('0')) + QStringLiteral(".html");
}

std::optional<double> numberAt(const QJsonArray &array, qsizetype index)
{
    // An index past the end gives an undefined value, which fails the number test below, so a
    // short array ends as nothing instead of a zero.
    const QJsonValue value = array.at(index);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// Freeing a node frees the whole tree under it. Nodes fetched from a dictionary or an array are
// borrowed from that tree, so only the root may be held by a Plist.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

// Accepts a null node, so the result of a dictionary lookup can be passed in directly; a missing
// key and a value of another type both give nothing.
std::optional<QString> stringValue(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    char *text = nullptr;
    plist_get_string_val(node, &text);
    if (!text)
        return std::nullopt;
    QString value = QString::fromUtf8(text);
    // The library hands out a copy allocated with malloc; it is ours to release once the QString
    // has its own.
    free(text);
    return value;
}

// One rewrite's old and new addresses. For a main resource ending in /items/7/page.html, localBase
// ends in /items/7/ and oldMain is the full address. The bases keep their closing slash, so a
// folder named /items/70/ does not match as a prefix.
struct ArchiveAddresses {
    QString localBase;
    QString oldMain;
    QUrl newMain;
    QString newBase; // the folder of the new main address
};

// The browser writes a document's and a style sheet's references as absolute
// addresses; those into the page's folder move with the resources, or the
// archive's pages would look for them in the library.
void rewriteReferences(plist_t resource, const ArchiveAddresses &addresses)
{
    // Only HTML and CSS bodies are searched for addresses. Other resources, such as images, keep
    // their bytes, since a replacement there could corrupt them.
    const std::optional<QString> type = stringValue(plist_dict_get_item(resource, "WebResourceMIMEType"));
    plist_t dataNode = plist_dict_get_item(resource, "WebResourceData");
    if (!type || (*type != QLatin1String("text/html") && *type != QLatin1String("text/css")) || !dataNode
        || plist_get_node_type(dataNode) != PLIST_DATA)
        return;
    char *bytes = nullptr;
    uint64_t length = 0;
    plist_get_data_val(dataNode, &bytes, &length);
    if (!bytes)
        return;
    // The length is passed explicitly because the data may contain zero bytes, which would
    // otherwise cut it short.
    QByteArray data(bytes, qsizetype(length));
    free(bytes);
    const QByteArray localBase = addresses.localBase.toUtf8();
    if (!data.contains(localBase))
        return;
    const QByteArray newMain = addresses.newMain.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray newBase = addresses.newBase.toUtf8();
    // The main address must go first: it starts with localBase, so replacing the base first would
    // break it up and leave the temporary file's name behind the new base.
    data.replace(addresses.oldMain.toUtf8(), newMain);
    data.replace(localBase, newBase);
    // In attributes the same address may be written with "&" escaped.
    QByteArray escapedBase = localBase;
    escapedBase.replace("&", "&amp;");
    // Without an ampersand in the folder's address both forms are the same, and the replacement
    // above has already covered them.
    if (escapedBase != localBase)
        data.replace(escapedBase, newBase);
    // Setting the item replaces the old node and hands the new one to the dictionary, so dataNode
    // must not be used after this.
    plist_dict_set_item(resource, "WebResourceData", plist_new_data(data.constData(), uint64_t(data.size())));
}

// Moves one resource: first the references in its body, then its own address. The body comes first
// because a resource whose address lies outside the folder leaves early, yet may still refer into
// it.
void rewriteResource(plist_t resource, const ArchiveAddresses &addresses)
{
    if (plist_get_node_type(resource) != PLIST_DICT)
        return;
    rewriteReferences(resource, addresses);
    const std::optional<QString> address = stringValue(plist_dict_get_item(resource, "WebResourceURL"));
    if (!address || !address->startsWith(addresses.localBase))
        return;
    QString rewritten;
    // The main resource takes the new address as it is. Resolving its file name like the others
    // would put the temporary name on the new site.
    if (*address == addresses.oldMain) {
        rewritten = addresses.newMain.toString(QUrl::FullyEncoded);
    } else {
        // What follows the folder is treated as a relative reference: assets/a.png against a new
        // main path of /news/story becomes /news/assets/a.png. An empty remainder makes an invalid
        // QUrl, so such an address stays as it was.
        const QUrl relative(address->mid(addresses.localBase.size()), QUrl::StrictMode);
        if (!relative.isValid())
            return;
        const QUrl resolved = addresses.newMain.resolved(relative);
        if (!resolved.isValid())
            return;
        rewritten = resolved.toString(QUrl::FullyEncoded);
    }
    plist_dict_set_item(resource, "WebResourceURL", plist_new_string(rewritten.toUtf8().constData()));
    // The stored response belongs to the load from the old address, so it goes once the address
    // has changed. Resources that left early above keep theirs.
    plist_dict_remove_item(resource, "WebResourceResponse");
}

// A single entry of another type disqualifies the whole list, so the callers' loops can treat each
// entry as a dictionary. A missing list counts as no list.
bool isListOfDictionaries(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_ARRAY)
        return false;
    for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
        if (plist_get_node_type(plist_array_get_item(node, i)) != PLIST_DICT)
            return false;
    }
    return true;
}

// Edits the tree in place: the main resource, the subresources, then each frame's archive, which
// has the same shape and is handled by recursion. The page itself is depth 0, so frames down to
// depth 64 are rewritten and anything deeper is left as it was.
void rewriteArchive(plist_t archive, const ArchiveAddresses &addresses, int depth = 0)
{
    // A hand-made archive may nest without end; real pages never nest this deep.
    if (depth > 64 || plist_get_node_type(archive) != PLIST_DICT)
        return;
    if (plist_t main = plist_dict_get_item(archive, "WebMainResource"); main && plist_get_node_type(main) == PLIST_DICT)
        rewriteResource(main, addresses);
    if (plist_t resources = plist_dict_get_item(archive, "WebSubresources"); isListOfDictionaries(resources)) {
        for (uint32_t i = 0; i < plist_array_get_size(resources); ++i)
            rewriteResource(plist_array_get_item(resources, i), addresses);
    }
    if (plist_t frames = plist_dict_get_item(archive, "WebSubframeArchives"); isListOfDictionaries(frames)) {
        for (uint32_t i = 0; i < plist_array_get_size(frames); ++i)
            rewriteArchive(plist_array_get_item(frames, i), addresses, depth + 1);
    }
}

} // namespace

// The outcome of the layout choice. `session` points into the ReusedPages given to
// openChosenSession and is not owned here, so those pages must outlive it. An empty mobileCensus
// means the phone layout was not tried, failed to load or could not be counted.
struct PDFRenderSession::Chosen {
    PDFRenderSession *session = nullptr; // one of the render's pages
    std::optional<ImageCensus> desktopCensus;
    std::optional<ImageCensus> mobileCensus;
};

QString PDFRenderSession::rawValue(Layout layout)
{
    return layout == Layout::desktop ? QStringLiteral("desktop") : QStringLiteral("mobile");
}

// Only the time-out has a text of its own; the other kinds return the detail they were made with,
// so whoever creates such an error must supply one.
QString PDFRenderSession::RenderError::message() const
{
    if (m_kind == loadTimedOut)
        return QCoreApplication::translate("ExportService", "The saved page did not finish loading.");
    return m_detail;
}

// An empty factory is replaced by the real timers here, so the waits can call m_timers without
// checking it.
PDFRenderSession::PDFRenderSession(Layout layout, SingleShotTimer::Factory timers, QObject *parent)
    : QObject(parent), m_layout(layout), m_timers(timers ? std::move(timers) : SingleShotTimer::Factory(&SingleShotTimer::make))
{
    OffscreenPage::Options options;
    if (layout == Layout::desktop) {
        // makePDF repeats both window sizes as its last resort for a page it cannot measure;
        // change them together.
        options.windowSize = QSize(1280, 900);
        options.userAgent = desktopUserAgent;
    } else {
        // The phone layout keeps the browser's default user agent and differs by its window size
        // alone.
        options.windowSize = QSize(390, 844);
    }
    m_page = std::make_unique<OffscreenPage>(options);
}

// Defined here because the header only declares OffscreenPage, and destroying the unique_ptr needs
// the complete type.
PDFRenderSession::~PDFRenderSession() = default;

void PDFRenderSession::setPageScripts(bool enabled)
{
    m_page->setPageScripts(enabled);
}

QCoro::Task<> PDFRenderSession::wait(std::chrono::milliseconds duration)
{
    // The timer's callback resolves a copy of `elapsed`, which shares its state with the one
    // awaited. The timer is a local of this coroutine and therefore lives until the wait ends.
    OneShot<bool> elapsed;
    const std::unique_ptr<SingleShotTimer> timer = m_timers();
    timer->start(duration, [elapsed]() mutable { elapsed.resolve(true); });
    co_await elapsed;
}

// The request filter and the offline switch must both be in place before navigation starts, or the
// page's first requests would go out without them. The load then races `timeout`, and the first to
// finish decides the result.
QCoro::Task<PDFRenderSession::Result<bool>> PDFRenderSession::load(QUrl fileURL, QString readAccessDirectory,
                                                                   std::chrono::milliseconds timeout)
{
    m_page->setRequestFilter([readAccessDirectory](const QUrl &url) { return isAllowedRequest(url, readAccessDirectory); });
    // The session may be destroyed while this coroutine is suspended, so members are touched after
    // a wait only if `self` is still set.
    QPointer<PDFRenderSession> self(this);
    QCoro::Task<OffscreenPage::Done> goingOffline = m_page->setOffline(true);
    const OffscreenPage::Done offline = co_await std::move(goingOffline);
    if (!self || !offline)
        co_return unexpected(RenderError(RenderError::loadFailed, offline ? QStringLiteral("The page was closed") : offline.error().message));

    OneShot<Result<bool>> done;
    const std::unique_ptr<SingleShotTimer> timer = m_timers();
    timer->start(timeout, [done]() mutable { done.resolve(unexpected(RenderError(RenderError::loadTimedOut))); });
    // The browser's own limit stays behind ours, so ours decides.
    const int browserLimit = int((timeout + 30s).count());
    // Started without being awaited, so a time-out can end load while the navigation is still
    // pending. Everything it needs comes in as parameters, which are copied into the coroutine's
    // frame; captures would die with the temporary lambda at the end of this statement. With
    // loadTimeout the limits are 30000 ms for our timer and 60000 ms for the browser.
    [](OffscreenPage *page, QUrl url, int limit, OneShot<Result<bool>> done) -> QCoro::Task<> {
        QCoro::Task<OffscreenPage::Done> navigating = page->navigate(url, {}, limit);
        const OffscreenPage::Done loaded = co_await std::move(navigating);
        // The page may be gone now: only `done` is touched.
        if (loaded)
            done.resolve(true);
        else
            done.resolve(unexpected(RenderError(RenderError::loadFailed, loaded.error().message)));
    }(m_page.get(), fileURL, browserLimit, done);

    Result<bool> result = co_await done;
    timer->stop();
    // Only a time-out leaves a navigation running that has to be stopped; after any other failure
    // it has already ended.
    if (self && !result && result.error().kind() == RenderError::loadTimedOut)
        m_page->stopLoading();
    co_return result;
}

// Races the script call against a timer in the same way as load. A failed call and a late one both
// give nothing, so callers cannot tell them apart. A time-out ends the wait, not the script
// itself.
QCoro::Task<std::optional<QJsonValue>> PDFRenderSession::run(QString declaration, QJsonObject arguments,
                                                             std::chrono::milliseconds timeout)
{
    OneShot<std::optional<QJsonValue>> done;
    const std::unique_ptr<SingleShotTimer> timer = m_timers();
    timer->start(timeout, [done]() mutable { done.resolve(std::nullopt); });
    [](OffscreenPage *page, QString declaration, QJsonObject arguments,
       OneShot<std::optional<QJsonValue>> done) -> QCoro::Task<> {
        // The argument object is wrapped in an array because callFunction takes a list of
        // arguments; the script receives the object as its first one.
        QCoro::Task<OffscreenPage::Value> calling = page->callFunction(declaration, QJsonArray{arguments}, scriptWorld);
        const OffscreenPage::Value value = co_await std::move(calling);
        done.resolve(value ? std::optional<QJsonValue>(*value) : std::nullopt);
    }(m_page.get(), std::move(declaration), std::move(arguments), done);
    std::optional<QJsonValue> result = co_await done;
    co_return result;
}

QCoro::Task<> PDFRenderSession::waitForImagesAndFonts(bool includingHidden, std::chrono::seconds budget)
{
    const auto budgetMs = std::chrono::duration_cast<std::chrono::milliseconds>(budget);
    const QJsonObject arguments{{QStringLiteral("budgetMilliseconds"), qint64(budgetMs.count())},
                                {QStringLiteral("includingHidden"), includingHidden}};
    // The outer limit is two seconds longer than the script's budget, so where timers work the
    // script ends the wait itself: imageBudget gives 8000 ms inside and 10000 ms outside.
    QCoro::Task<std::optional<QJsonValue>> running =
        run(QString::fromLatin1(waitForImagesAndFontsScript), arguments, budgetMs + 2s);
    // The result is dropped on purpose: whether the wait succeeded, failed or ran out, the render
    // goes on with what has loaded so far.
    co_await std::move(running);
}

// Gives nothing unless the script returned exactly two numbers. openChosenSession takes that as
// unknown and stays with the layout it has.
QCoro::Task<std::optional<PDFRenderSession::ImageCensus>> PDFRenderSession::imageCensus()
{
    QCoro::Task<std::optional<QJsonValue>> running = run(QString::fromLatin1(imageCensusScript), {}, scriptTimeout);
    const std::optional<QJsonValue> value = co_await std::move(running);
    if (!value || !value->isArray() || value->toArray().size() != 2)
        co_return std::nullopt;
    const auto shown = numberAt(value->toArray(), 0);
    const auto lost = numberAt(value->toArray(), 1);
    if (!shown || !lost)
        co_return std::nullopt;
    co_return ImageCensus{int(*shown), int(*lost)};
}

QCoro::Task<std::optional<QSizeF>> PDFRenderSession::contentSize()
{
    QCoro::Task<std::optional<QJsonValue>> running = run(QString::fromLatin1(contentSizeScript), {}, scriptTimeout);
    const std::optional<QJsonValue> value = co_await std::move(running);
    if (!value || !value->isArray() || value->toArray().size() != 2)
        co_return std::nullopt;
    const auto width = numberAt(value->toArray(), 0);
    const auto height = numberAt(value->toArray(), 1);
    // A zero or negative size counts as unmeasured, which sends makePDF on to the browser's own
    // measure instead of asking for paper without an area.
    if (!width || !height || *width <= 0 || *height <= 0)
        co_return std::nullopt;
    co_return QSizeF(*width, *height);
}

// Measures with our own script first; if that gives nothing, the overload below asks the browser.
QCoro::Task<PDFRenderSession::Result<QByteArray>> PDFRenderSession::makePDF()
{
    QCoro::Task<std::optional<QSizeF>> measuring = contentSize();
    const std::optional<QSizeF> size = co_await std::move(measuring);
    QCoro::Task<Result<QByteArray>> making = makePDF(size);
    co_return co_await std::move(making);
}

// Settles the size in three steps: the given one, the browser's measure, then the window's size.
// Then it prints on paper as wide as the content and at most maxPageHeight high, and shortens the
// last page when there is more than one.
QCoro::Task<PDFRenderSession::Result<QByteArray>> PDFRenderSession::makePDF(std::optional<QSizeF> size)
{
    QPointer<PDFRenderSession> self(this);
    if (!size) {
        QCoro::Task<Expected<QSizeF, WebError>> measuring = m_page->contentSize();
        const Expected<QSizeF, WebError> measured = co_await std::move(measuring);
        if (!self)
            co_return unexpected(RenderError(RenderError::pdfFailed, QStringLiteral("The page was closed")));
        if (measured && measured->width() > 0 && measured->height() > 0)
            size = *measured;
        else // unmeasurable: pages of the window's size still print all of it
            size = m_layout == Layout::desktop ? QSizeF(1280, 900) : QSizeF(390, 844);
    }
    // Rounded up so that the paper is not smaller than the content: a width of 1280.4 becomes
    // 1281.
    const double width = std::ceil(size->width());
    const double height = std::ceil(size->height());
    // The browser prints 96 CSS pixels to the inch (72 points); at 4/3 one
    // pixel becomes one point, the unit the page's size is measured in.
    OffscreenPage::PdfOptions options;
    // With 72 points to the inch, a page 1280 wide and 20000 high gets paper of about 17.8 by 200
    // inches, as the height is capped at 14400 points, and the rest flows onto a second page.
    options.paperSizeInches = QSizeF(width / 72.0, std::min(height, maxPageHeight) / 72.0);
    options.scale = 4.0 / 3.0;
    // Screen styles keep the layout that was measured and whose images were counted; print styles
    // could change both.
    options.screenMedia = true;
    options.tagged = m_tagged;
    QCoro::Task<OffscreenPage::Bytes> printing = m_page->printToPdf(options);
    const OffscreenPage::Bytes printed = co_await std::move(printing);
    if (!printed)
        co_return unexpected(RenderError(RenderError::pdfFailed, printed.error().message));
    // Content that fits on one page already has paper of its exact height, so there is nothing to
    // trim.
    if (height <= maxPageHeight)
        co_return *printed;
    co_return trimLastPage(*printed, height);
}

// Takes an MHTML snapshot and converts it. The addresses in the result still name the temporary
// file; renderWebArchive moves them afterwards.
QCoro::Task<PDFRenderSession::Result<QByteArray>> PDFRenderSession::makeWebArchive()
{
    QCoro::Task<OffscreenPage::Bytes> snapshotting = m_page->mhtml();
    const OffscreenPage::Bytes snapshot = co_await std::move(snapshotting);
    if (!snapshot)
        co_return unexpected(RenderError(RenderError::archiveFailed, snapshot.error().message));
    const Expected<QByteArray, QString> archive = WebArchive::fromMhtml(*snapshot);
    if (!archive)
        co_return unexpected(RenderError(RenderError::archiveFailed, archive.error()));
    co_return *archive;
}

PDFRenderSession::Result<QByteArray> PDFRenderSession::trimLastPage(const QByteArray &pdf, double contentHeight)
{
    const auto partFailed = [] {
        return unexpected(RenderError(RenderError::pdfFailed,
                                      QCoreApplication::translate("ExportService", "A part of the page could not be rendered.")));
    };
    // For a height of 30000 this gives 3 slices and a rest of 30000 - 2 * 14400 = 1200 points for
    // the last page.
    const int slices = int(std::ceil(contentHeight / maxPageHeight));
    const double rest = contentHeight - maxPageHeight * (slices - 1);
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // QPDF reads from this memory without copying it, so `pdf` must stay unchanged for as long
        // as `document` is in use.
        document.processMemoryFile("page", pdf.constData(), size_t(pdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        if (pages.empty())
            return partFailed();
        // With another page count the rest cannot be matched to the last page, so the PDF stays
        // whole. An exact multiple such as 28800 gives 2 slices and a rest of 14400: the last page
        // is full and needs no cut.
        if (int(pages.size()) != slices || rest >= maxPageHeight)
            return pdf;
        QPDFPageObjectHelper &last = pages.back();
        const QPDFObjectHandle::Rectangle box = last.getMediaBox(true).getArrayAsRectangle();
        // PDF coordinates grow upwards, so keeping the top means raising the lower edge: a box
        // from 0 to 14400 with a rest of 1200 becomes 13200 to 14400.
        const QPDFObjectHandle::Rectangle kept(box.llx, box.ury - rest, box.urx, box.ury);
        last.getObjectHandle().replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle(kept));
        // These boxes would still describe the uncut page. Without them, each falls back to the
        // new MediaBox.
        last.getObjectHandle().removeKey("/CropBox");
        last.getObjectHandle().removeKey("/TrimBox");
        last.getObjectHandle().removeKey("/BleedBox");
        last.getObjectHandle().removeKey("/ArtBox");
        // Writing has its own handler so that a failure here reports the assembly, while trouble
        // with reading or changing the pages reports a part that could not be rendered.
        try {
            QPDFWriter writer(document);
            writer.setOutputMemory();
            writer.write();
            const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
            // Thrown only to reach the handler just below, so an empty result gives the same error
            // as a failed write.
            if (!buffer || buffer->getSize() == 0)
                throw std::runtime_error("empty");
            // QByteArray copies the bytes, which it must, as the buffer goes away with this scope.
            return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
        } catch (const std::exception &) {
            return unexpected(RenderError(RenderError::pdfFailed, QCoreApplication::translate(
                                                                      "ExportService", "The page could not be assembled into a PDF.")));
        }
    } catch (const std::exception &) {
        return partFailed();
    }
}

// Replaces the first viewport tag, whatever its quoting or letter case. Without one, the new tag
// is inserted after the first tag whose name starts with head, and a page with neither comes back
// unchanged.
QString PDFRenderSession::applyDesktopViewport(const QString &html)
{
    static const QRegularExpression viewport(QStringLiteral(R"(<meta[^>]*name=["']?viewport["']?[^>]*>)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString tag = QStringLiteral(R"(<meta name="viewport" content="width=1280">)");
    const QRegularExpressionMatch match = viewport.match(html);
    if (match.hasMatch()) {
        QString out = html;
        out.replace(match.capturedStart(), match.capturedLength(), tag);
        return out;
    }
    const qsizetype head = html.indexOf(QLatin1String("<head"), 0, Qt::CaseInsensitive);
    if (head < 0)
        return html;
    const qsizetype close = html.indexOf(QLatin1Char('>'), head);
    if (close < 0)
        return html;
    QString out = html;
    out.insert(close + 1, QLatin1Char('\n') + tag);
    return out;
}

void PDFRenderSession::removeTemporaryFiles(const QStringList &paths)
{
    // A file that cannot be removed, or is already gone, does not keep the others from being
    // tried.
    for (const QString &path : paths)
        QFile::remove(path);
}

// OffscreenPage gets this as its request filter in load. The three schemes let through first name
// neither a file nor a server.
bool PDFRenderSession::isAllowedRequest(const QUrl &url, const QString &baseDirectory)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob") || scheme == QLatin1String("about"))
        return true;
    // A file address with a host can mean a network share, so only addresses without one go on to
    // the folder check.
    if (scheme != QLatin1String("file") || !url.host().isEmpty())
        return false;
    // toLocalFile decodes percent escapes first, so the folder check sees the path as the file
    // system would.
    return SafePath::isInside(baseDirectory, url.toLocalFile());
}

QUrl PDFRenderSession::placeholderAddress()
{
    // The top-level domain is reserved and never resolves, so relative addresses get a valid base
    // that leads to no real site.
    static const QUrl address(QStringLiteral("https://saved-page.pellorin.invalid/index.html"));
    return address;
}

// Parses the archive, picks the old and new addresses, edits the tree and writes it out again in
// binary form. Edits touch the parsed copy alone, so the early returns can still give back the
// caller's bytes unchanged.
QByteArray PDFRenderSession::rewriteMainResourceURL(const QByteArray &archive, const std::optional<QUrl> &pageURL)
{
    plist_t parsed = nullptr;
    // The property list library takes 32-bit lengths; a larger archive would have its size cut in
    // the cast below.
    if (archive.isEmpty() || archive.size() > std::numeric_limits<uint32_t>::max())
        return archive;
    plist_from_memory(archive.constData(), uint32_t(archive.size()), &parsed);
    // Takes ownership at once, so the tree is freed on each way out. If parsing failed it is null,
    // which the next check catches.
    const Plist root(parsed);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT)
        return archive;
    plist_t main = plist_dict_get_item(root.get(), "WebMainResource");
    if (!main || plist_get_node_type(main) != PLIST_DICT)
        return archive;
    const std::optional<QString> mainAddress = stringValue(plist_dict_get_item(main, "WebResourceURL"));
    // Only an archive made from a local file needs moving; one whose main address already uses
    // another scheme is returned as it is.
    if (!mainAddress || !mainAddress->startsWith(QLatin1String("file:")))
        return archive;
    const qsizetype slash = mainAddress->lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return archive;

    ArchiveAddresses addresses;
    addresses.localBase = mainAddress->left(slash + 1);
    addresses.oldMain = *mainAddress;
    const QString scheme = pageURL ? pageURL->scheme().toLower() : QString();
    // Any other scheme, a missing host or an invalid address selects the placeholder, so the
    // archive's main resource does not keep a local path.
    const bool onTheWeb = pageURL && pageURL->isValid() && !pageURL->host().isEmpty()
                          && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    addresses.newMain = onTheWeb ? *pageURL : placeholderAddress();
    // Resolving the current folder drops the file name and the query: a path of /news/story?id=3
    // gives /news/.
    addresses.newBase = addresses.newMain.resolved(QUrl(QStringLiteral("./"))).toString(QUrl::FullyEncoded);
    rewriteArchive(root.get(), addresses);

    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root.get(), &bytes, &length);
    if (!bytes || length == 0)
        return archive;
    // Copied before the next line frees the library's buffer.
    QByteArray out(bytes, qsizetype(length));
    plist_to_bin_free(bytes);
    return out;
}

// Writes the page, records the file and loads it into the session in `slot`, making one if the
// slot is empty. The returned pointer stays owned by the slot. `slot` and `temporaryFiles` are
// references, so both must outlive this coroutine.
QCoro::Task<PDFRenderSession::Result<PDFRenderSession *>>
PDFRenderSession::loadInto(std::unique_ptr<PDFRenderSession> &slot, Layout layout, QString html, QString directory,
                           TemporaryFiles &temporaryFiles, bool settle, SingleShotTimer::Factory timers,
                           bool pageScripts)
{
    // The file goes into the page's own folder, so relative references to its assets resolve and
    // pass the request filter.
    const QString path = QDir(directory).filePath(temporaryName(layout));
    // QSaveFile puts the file under its final name only on commit, so a failed write leaves no
    // half-written page behind and nothing to record.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit())
        co_return unexpected(RenderError(RenderError::fileError,
                                         QStringLiteral("Cannot write “%1”: %2").arg(path, file.errorString())));
    // Recorded before loading, so the file is also removed when the load fails or times out.
    temporaryFiles.append(path);

    // `layout` and `timers` matter only when a session is made here; one already in the slot keeps
    // its own, so a slot must be used for a single layout.
    if (!slot)
        slot = std::make_unique<PDFRenderSession>(layout, std::move(timers));
    PDFRenderSession *session = slot.get();
    // A reused page follows the item now loaded into it, not the one before.
    session->setPageScripts(pageScripts);
    QCoro::Task<Result<bool>> loading = session->load(QUrl::fromLocalFile(path), directory, loadTimeout);
    const Result<bool> loaded = co_await std::move(loading);
    if (!loaded) {
        // A page stopped mid-load may still be busy with it: the next render starts on a new one.
        if (slot.get() == session)
            slot.reset();
        co_return unexpected(loaded.error());
    }
    if (settle) {
        QCoro::Task<> settling = session->wait(settleTime);
        co_await std::move(settling);
    }
    co_return session;
}

QCoro::Task<PDFRenderSession::Result<std::unique_ptr<PDFRenderSession>>>
PDFRenderSession::openSession(Layout layout, QString html, QString directory, TemporaryFiles &temporaryFiles,
                              bool settle, SingleShotTimer::Factory timers, bool pageScripts)
{
    // An empty slot of its own makes loadInto build a new session, which then passes to the
    // caller. The temporary file stays the business of the caller's list.
    std::unique_ptr<PDFRenderSession> session;
    QCoro::Task<Result<PDFRenderSession *>> loading = loadInto(session, layout, std::move(html), std::move(directory),
                                                               temporaryFiles, settle, std::move(timers), pageScripts);
    const Result<PDFRenderSession *> loaded = co_await std::move(loading);
    if (!loaded)
        co_return unexpected(loaded.error());
    co_return std::move(session);
}

// Loads the desktop layout and tries the phone layout only if the desktop one lost images. A
// failed desktop load fails the render, while trouble with the phone layout falls back to desktop.
QCoro::Task<PDFRenderSession::Result<PDFRenderSession::Chosen>>
PDFRenderSession::openChosenSession(QString desktopHTML, QString mobileHTML, QString baseDirectory,
                                    TemporaryFiles &temporaryFiles, SingleShotTimer::Factory timers,
                                    ReusedPages &pages, bool pageScripts)
{
    const bool settle = desktopHTML.contains(QLatin1String(compressedPageMarker));
    QCoro::Task<Result<PDFRenderSession *>> opening =
        loadInto(pages.desktop, Layout::desktop, desktopHTML, baseDirectory, temporaryFiles, settle, timers, pageScripts);
    const Result<PDFRenderSession *> desktop = co_await std::move(opening);
    if (!desktop)
        co_return unexpected(desktop.error());

    Chosen chosen;
    chosen.session = *desktop;
    QCoro::Task<std::optional<ImageCensus>> counting = chosen.session->imageCensus();
    chosen.desktopCensus = co_await std::move(counting);
    // No count, or nothing lost, settles it for desktop and saves a second load.
    if (!chosen.desktopCensus || chosen.desktopCensus->lost < 1)
        co_return chosen;

    // A narrow window may show pictures the desktop styles hide; a mobile
    // session that fails only means the desktop layout is used.
    QCoro::Task<Result<PDFRenderSession *>> openingMobile =
        loadInto(pages.mobile, Layout::mobile, mobileHTML, baseDirectory, temporaryFiles, settle, timers, pageScripts);
    const Result<PDFRenderSession *> mobile = co_await std::move(openingMobile);
    if (!mobile)
        co_return chosen;
    QCoro::Task<std::optional<ImageCensus>> countingMobile = (*mobile)->imageCensus();
    chosen.mobileCensus = co_await std::move(countingMobile);
    // Only strictly more images win: with 2 shown and 5 lost on the desktop, a phone layout
    // showing 6 is taken, while one showing 2 leaves the desktop in place.
    if (chosen.mobileCensus && chosen.mobileCensus->shown > chosen.desktopCensus->shown)
        chosen.session = *mobile;
    co_return chosen;
}

QCoro::Task<PDFRenderSession::Result<PDFRenderSession::Output>>
PDFRenderSession::renderPDF(QString html, QString baseDirectory, SingleShotTimer::Factory timers, ReusedPages *reused,
                            bool pageScripts)
{
    // Stays empty when the caller passes pages. Otherwise it owns the sessions until this
    // coroutine ends, which keeps `session` below valid through the printing.
    ReusedPages ownPages;
    ReusedPages &pages = reused ? *reused : ownPages;
    // Lives to the end of the render, so the page file stays on disk while the page is loaded,
    // waited for and printed.
    TemporaryFiles temporaryFiles;
    // Only the desktop text gets the 1280 pixel viewport; the phone layout uses the page's own.
    QCoro::Task<Result<Chosen>> opening =
        openChosenSession(applyDesktopViewport(html), html, baseDirectory, temporaryFiles, timers, pages, pageScripts);
    Result<Chosen> chosen = co_await std::move(opening);
    if (!chosen)
        co_return unexpected(chosen.error());
    PDFRenderSession &session = *chosen->session;
    // Set for each render, because a reused session would otherwise keep the value of the one
    // before.
    session.setTagged(pages.tagged);
    // Images without a box on the page do not appear in print, so the render does not wait for
    // them.
    QCoro::Task<> waiting = session.waitForImagesAndFonts(false, imageBudget);
    co_await std::move(waiting);
    QCoro::Task<Result<QByteArray>> making = session.makePDF();
    const Result<QByteArray> pdf = co_await std::move(making);
    if (!pdf)
        co_return unexpected(pdf.error());
    co_return Output{*pdf, session.layout(), chosen->desktopCensus, chosen->mobileCensus};
}

QCoro::Task<PDFRenderSession::Result<PDFRenderSession::Output>>
PDFRenderSession::renderWebArchive(QString html, QString baseDirectory, std::optional<QUrl> pageURL,
                                   SingleShotTimer::Factory timers, bool pageScripts)
{
    ReusedPages pages;
    TemporaryFiles temporaryFiles;
    // Both layouts get the text unchanged, since a changed viewport tag would end up in the
    // archive.
    QCoro::Task<Result<Chosen>> opening =
        openChosenSession(html, html, baseDirectory, temporaryFiles, timers, pages, pageScripts);
    Result<Chosen> chosen = co_await std::move(opening);
    if (!chosen)
        co_return unexpected(chosen.error());
    PDFRenderSession &session = *chosen->session;
    // The archive carries every image, shown or not.
    QCoro::Task<> waiting = session.waitForImagesAndFonts(true, imageBudget);
    co_await std::move(waiting);
    QCoro::Task<Result<QByteArray>> archiving = session.makeWebArchive();
    const Result<QByteArray> archive = co_await std::move(archiving);
    if (!archive)
        co_return unexpected(archive.error());
    // The addresses are moved last, on the finished archive. If that cannot be done, the archive
    // is returned as the browser's snapshot gave it.
    co_return Output{rewriteMainResourceURL(*archive, pageURL), session.layout(), chosen->desktopCensus,
                     chosen->mobileCensus};
}
