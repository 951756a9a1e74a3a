// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/markdown/MarkdownConversionService.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/viewer/reader/ReaderExtraction.h"
#include "Pellorin/viewer/reader/ReaderExtractionService.h"
#include "platform/web/ContentRuleList.h"
#include "platform/web/OffscreenPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <memory>

namespace {

const char blockEverything[] =
    R"json([{"trigger": {"url-filter": "^(?!(data|blob|about):)"}, "action": {"type": "block"}}])json";

} // namespace

QString MarkdownConversionError::message() const
{
    // Only renderingFailed leaves the switch and uses `detail`; the other two kinds have fixed
    // texts, which is why they are created with an empty detail.
    switch (kind) {
    case scriptMissing:
        return QCoreApplication::translate("MarkdownConversionError", "turndown.js could not be loaded from the program's files.");
    case noSavedContent:
        return QCoreApplication::translate("MarkdownConversionError", "No saved HTML content found to convert.");
    case renderingFailed:
        break;
    }
    return QCoreApplication::translate("MarkdownConversionError", "Failed to convert HTML to Markdown: %1").arg(detail);
}

MarkdownConversionService &MarkdownConversionService::shared()
{
    // Created on first use and never deleted, so callers may keep the reference for the life of
    // the program.
    static MarkdownConversionService *instance = new MarkdownConversionService;
    return *instance;
}

MarkdownConversionService::MarkdownConversionService(QObject *parent) : QObject(parent) {}

MarkdownConversionService::~MarkdownConversionService() = default;

// The script's value is the Markdown string, which runTurndownConversion() reads back. It expects
// TurndownService to be defined already in the same script world. Added rules take precedence over
// Turndown's built-in ones, so a dropped image or link never reaches the normal image and link
// handling. For example, a second-level heading "Title" followed by a "¶" link to "#t" comes out
// as "## Title". The helper functions may stand below the rule that uses them because JavaScript
// hoists function declarations.
QString MarkdownConversionService::conversionScript()
{
    return QStringLiteral(R"JS((function () {
  var service = new TurndownService({ headingStyle: 'atx', codeBlockStyle: 'fenced' });
  service.remove(['script', 'style', 'noscript']);
  service.addRule('dropDataUriImages', {
    filter: function (node) {
      return node.nodeName === 'IMG' && isUnplaceableImage(node);
    },
    replacement: function () { return ''; }
  });
  // A permalink ("¶" or "§" after a heading or definition, "#" inside a
  // heading) would follow every heading as a link to itself.
  function isPermalink(node) {
    if (node.nodeName !== 'A' || (node.getAttribute('href') || '').charAt(0) !== '#') return false;
    var text = (node.textContent || '').trim();
    if (/^[\u00b6\u00a7\u204b]$/.test(text)) return true;
    return (text === '' || text === '#') && node.closest('h1, h2, h3, h4, h5, h6') !== null;
  }
  // Images the Markdown cannot hold: embedded data, or no address at all.
  function isUnplaceableImage(node) {
    var src = (node.getAttribute('src') || '').trim();
    return src === '' || src.toLowerCase().indexOf('data:') === 0;
  }
  // A link left with nothing to show once its images are dropped would
  // come out as an empty "[](#target)".
  function isEmptyLink(node) {
    if (node.nodeName !== 'A' || (node.textContent || '').trim() !== '') return false;
    var images = node.querySelectorAll('img');
    for (var i = 0; i < images.length; i++) {
      if (!isUnplaceableImage(images[i])) return false;
    }
    return true;
  }
  service.addRule('dropPermalinks', { filter: isPermalink, replacement: function () { return ''; } });
  service.addRule('dropEmptyLinks', { filter: isEmptyLink, replacement: function () { return ''; } });
  // The body itself rather than its markup: the same content, without
  // writing megabytes out as text and parsing them again.
  return service.turndown(document.body || document.documentElement);
})())JS");
}

// Runs in a fixed order: clean the markup, load it, define Turndown, convert. Each step relies on
// the one before, and the first failure ends the conversion. The parameters are taken by value
// because the coroutine suspends, and a reference could outlive the caller's string.
QCoro::Task<Expected<QString, MarkdownConversionError>> MarkdownConversionService::runTurndownConversion(QString html, QUrl baseURL)
{
    Q_UNUSED(baseURL);
    // Read before a page is created, so a missing library costs nothing more than this lookup.
    const std::optional<QString> turndown = CaptureScripts::readResource(QStringLiteral("turndown"), QStringLiteral("js"));
    if (!turndown)
        co_return unexpected(MarkdownConversionError{MarkdownConversionError::scriptMissing, {}});

    // The service may be destroyed while the coroutine is suspended. This pointer then becomes
    // null, and m_active, which would be gone too, is left alone.
    QPointer<MarkdownConversionService> self = this;
    // The page is ours for this one conversion; it goes whatever the outcome.
    std::unique_ptr<OffscreenPage, void (*)(OffscreenPage *)> page(new OffscreenPage(OffscreenPage::Options{}),
                                                                   [](OffscreenPage *p) { p->deleteLater(); });
    if (auto rules = ContentRuleList::parse(QByteArray(blockEverything)))
        page->setContentRules(*rules);
    OffscreenPage *raw = page.get();
    if (self)
        m_active.insert(raw);
    // Once the page is in m_active, every exit must pass through here, or its entry would stay
    // behind after the page is deleted. Capturing by reference works because these locals live in
    // the coroutine frame across suspensions.
    auto done = [&](Expected<QString, MarkdownConversionError> result) {
        if (self)
            m_active.erase(raw);
        return result;
    };
    auto failed = [](const QString &message) { return unexpected(MarkdownConversionError{MarkdownConversionError::renderingFailed, message}); };

    // Megabytes of regular expressions stay off the main thread.
    QFuture<QString> sanitizing = QtConcurrent::run(QThreadPool::globalInstance(), [html = std::move(html)] {
        // Never shown, so never laid out: on a long page layout costs more than the conversion.
        QString sanitized = sanitizeHTMLForExtraction(html);
        // The policy text serves as the marker for where the style goes, directly behind it. If it
        // is not found the page is loaded without the style, which costs layout time but does not
        // stop the conversion.
        const QString policy = QString::fromLatin1(readerExtractionCSP);
        const qsizetype at = sanitized.indexOf(policy);
        if (at >= 0)
            sanitized.insert(at + policy.size(), QStringLiteral("<style>html{display:none!important}</style>"));
        return sanitized;
    });
    const QString sanitized = co_await sanitizing;

    // The load has to finish before any script is evaluated, as the conversion walks the
    // document's body.
    QCoro::Task<OffscreenPage::Done> loading = page->loadHTML(sanitized);
    const OffscreenPage::Done loaded = co_await std::move(loading);
    if (!loaded)
        co_return done(failed(loaded.error().message));
    // The newline ends a line comment the library may close with, and the semicolon an open
    // statement. "void 0" makes the value undefined, so nothing of the library itself has to be
    // handed back.
    QCoro::Task<OffscreenPage::Value> library = page->evaluate(*turndown + QStringLiteral("\n;void 0;"), conversionWorld());
    const OffscreenPage::Value evaluated = co_await std::move(library);
    if (!evaluated)
        co_return done(failed(evaluated.error().message));
    // Must use the same world as the library above, since scripts in another world would not see
    // TurndownService.
    QCoro::Task<OffscreenPage::Value> converting = page->evaluate(conversionScript(), conversionWorld());
    const OffscreenPage::Value markdown = co_await std::move(converting);
    if (!markdown)
        co_return done(failed(markdown.error().message));
    // Any value but a string is a failure; an empty string is not, so a page without text converts
    // to empty Markdown.
    if (!markdown->isString())
        co_return done(failed(QStringLiteral("Turndown returned no result")));
    co_return done(markdown->toString());
}

// Unpacks the page, narrows it to the article, moves images out and converts the rest. The early
// stages fall back instead of failing: a page that cannot be unpacked is used as it came, and one
// without an article is converted whole. Only the Turndown stage returns an error. `service` and
// `timings` may be null, but when given they must live until the task has finished.
QCoro::Task<Expected<SavedPageMarkdown, MarkdownConversionError>> markdownFromSavedHTML(QString html, QUrl baseURL,
                                                                                         MarkdownConversionService *service,
                                                                                         MarkdownTimings *timings)
{
    MarkdownConversionService &converter = service ? *service : MarkdownConversionService::shared();
    QElapsedTimer clock;
    clock.start();

    // A conversion never runs a saved page's scripts: our own unpacking
    // reads every payload a loader reads.
    QCoro::Task<Expected<QString, ReaderDecompressionError>> preparing = loadSavedHTMLForReader(html, baseURL, false);
    const Expected<QString, ReaderDecompressionError> prepared = co_await std::move(preparing);
    const QString page = prepared ? *prepared : html;

    QString source = page;
    QString title;
    {
        // The extraction service lives only in this block, so it is destroyed before the image and
        // Turndown stages begin.
        ReaderExtractionService extraction;
        QCoro::Task<ReaderExtractionService::Result> extracting =
            extraction.perform(page, ReaderExtractionOptions{}, ReaderExtractionService::defaultTimeout);
        const ReaderExtractionService::Result article = co_await std::move(extracting);
        // Content and title are replaced together. When no article is found, or an empty one, the
        // title stays empty and no heading is added at the end.
        if (article && !article->content.isEmpty()) {
            source = article->content;
            title = article->title;
        }
    }
    // restart() returns the time so far and begins again at zero, so each figure covers its own
    // stage. This first one includes the unpacking as well as the extraction.
    if (timings)
        timings->extractionMs = clock.restart();

    // This has to come before Turndown: the conversion script drops images whose source is a data:
    // address, so an embedded image survives only if it refers to a file by then. The worker gets
    // its own copy of `source`.
    QFuture<ImageExtractor::ExtractionResult> moving = QtConcurrent::run(QThreadPool::globalInstance(), [source] {
        return ImageExtractor::extractImages(source, QStringLiteral("snapshot_files"), 0);
    });
    ImageExtractor::ExtractionResult extracted = co_await moving;
    QList<ImageExtractor::DownloadedImage> images;
    // Script files are left out of the result, as Turndown is told to remove script elements and
    // the Markdown would not refer to them.
    for (const ImageExtractor::DownloadedImage &image : extracted.images)
        if (!image.filename.endsWith(QLatin1String(".js")))
            images.append(image);
    if (timings)
        timings->imagesMs = clock.restart();

    QCoro::Task<Expected<QString, MarkdownConversionError>> converting = converter.runTurndownConversion(extracted.html, baseURL);
    const Expected<QString, MarkdownConversionError> markdown = co_await std::move(converting);
    // Taken before the error check, so a failed conversion is timed too.
    if (timings)
        timings->turndownMs = clock.restart();
    if (!markdown)
        co_return unexpected(markdown.error());

    QString text = *markdown;
    // The title is added unless the text already opens with a first-level heading. With the title
    // "Tea", "Boil." becomes "# Tea", a blank line and "Boil."; text that starts with "# Tea"
    // stays as it is, while "## Steps" still gets the title, because its second character is not a
    // space.
    if (!title.isEmpty() && !text.startsWith(QLatin1String("# ")))
        text = QStringLiteral("# ") + title + QStringLiteral("\n\n") + text;
    co_return SavedPageMarkdown{text, images};
}
