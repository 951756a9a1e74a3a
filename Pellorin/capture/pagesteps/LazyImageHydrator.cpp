// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/LazyImageHydrator.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/postprocess/ImageTagAttributes.h"
#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "platform/web/OffscreenPage.h"

#include "platform/web/cdp/OneShot.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Finds img and source tags in saved HTML by regular expression, picks one address for each tag
// worth embedding, downloads the addresses and splices the results back in as inline data. The
// address text ties the stages together: it is recorded with the tag's position, queued as a job
// and used as the key of the result. Coroutine workers share one pool, and the last to end
// releases the waiting caller. The tags are then rewritten from the end of the text to the start,
// and a second pass over picture blocks uses the images just embedded.
bool isNetworkAddress(const QString &text)
{
    const QString lowered = text.trimmed().toLower();
    return lowered.startsWith(QLatin1String("http://")) || lowered.startsWith(QLatin1String("https://"))
        || lowered.startsWith(QLatin1String("//"));
}

// The offsets refer to the HTML as it was scanned, so they hold only while edits are applied from
// the back of the text to the front.
struct Candidate {
    qsizetype start = 0;
    qsizetype length = 0;
    QString absoluteURL;
    bool replaceSrc = false;
    bool replaceSrcset = false;
    // Set when an img has a srcset that is itself a placeholder. Browsers prefer srcset to src, so
    // leaving it would hide the embedded image.
    bool dropSrcset = false;
};

// The text is kept beside the parsed address because results are looked up by the exact text the
// caller passed in, which QUrl need not reproduce.
struct Job {
    QString urlString;
    QUrl url;
};

struct Pool {
    QList<Job> jobs;
    qsizetype next = 0;
    QHash<QString, QString> results;
    int runningWorkers = 0;
    OneShot<bool> finished;
};

// The parameters are taken by value because the coroutine frame outlives the call that started it.
// The network manager is only a pointer, so the caller must keep it alive until the pool has
// finished.
QCoro::Task<> downloadWorker(QNetworkAccessManager *network, std::shared_ptr<Pool> pool, QUrl referer,
                             QList<QNetworkCookie> cookies, LazyImageHydrator::Options options)
{
    while (pool->next < pool->jobs.size()) {
        // The job is claimed and the index advanced before the first co_await, so another worker
        // that runs during the download takes the next job and not this one.
        const Job job = pool->jobs.at(pool->next++);
        CaptureResourceFetch::Request request;
        request.url = job.url;
        request.pageURL = referer;
        request.accept = LazyImageHydrator::acceptHeader().toUtf8();
        request.referer = referer.toString(QUrl::FullyEncoded).toUtf8();
        request.userAgent = CaptureViewSession::desktopUserAgent().toUtf8();
        request.cookies = cookies;
        request.timeoutMs = options.timeoutMs;
        request.maxBytes = options.maxBytes;
        request.deadline = options.deadline;
        request.hosts = options.unreachableHosts;
        const auto response = co_await CaptureResourceFetch::get(network, request);
        // A failed job leaves no entry in the results, and the missing key is how
        // hydrateLazyImages recognises the failure. An empty body counts as failed even with
        // status 200.
        if (!response || response->status < 200 || response->status > 299 || response->body.isEmpty())
            continue;
        pool->results.insert(job.urlString, QStringLiteral("data:") + LazyImageHydrator::imageMIMEType(response->mimeType, job.url)
                                                + QStringLiteral(";base64,") + QString::fromLatin1(response->body.toBase64()));
    }
    // The last worker wakes the pool from the event loop, not from its own
    // frame: the pool then destroys the finished workers.
    if (--pool->runningWorkers == 0) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [finished = pool->finished]() mutable { finished.resolve(true); }, Qt::QueuedConnection);
    }
}

} // namespace

QString LazyImageHydrator::imageMIMEType(const QString &responseMIMEType, const QUrl &url)
{
    if (!responseMIMEType.isEmpty() && responseMIMEType.toLower().startsWith(QLatin1String("image/")))
        return responseMIMEType;
    const QString name = url.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (extension == QLatin1String("png") || extension == QLatin1String("webp") || extension == QLatin1String("gif")
        || extension == QLatin1String("avif"))
        return QStringLiteral("image/") + extension;
    // SVG needs its own case because its registered type is "image/svg+xml", not "image/" plus the
    // extension.
    if (extension == QLatin1String("svg"))
        return QStringLiteral("image/svg+xml");
    return QStringLiteral("image/jpeg");
}

// A null page and a failed cookie read both give an empty list, so the downloads still go ahead,
// just without cookies.
QCoro::Task<QList<QNetworkCookie>> LazyImageHydrator::snapshotCookies(OffscreenPage *webView)
{
    if (!webView)
        co_return QList<QNetworkCookie>{};
    auto cookies = co_await webView->cookies();
    co_return cookies ? *cookies : QList<QNetworkCookie>{};
}

QCoro::Task<LazyImageHydrator::DownloadResult> LazyImageHydrator::downloadImagesNatively(
    QNetworkAccessManager *network, QStringList urls, QUrl referer, QList<QNetworkCookie> cookies, Options options)
{
    auto pool = std::make_shared<Pool>();
    QSet<QString> seen;
    for (const QString &text : urls) {
        if (seen.contains(text))
            continue;
        seen.insert(text);
        const QUrl url(text);
        // Skipped addresses get no job and so no result. One that starts with "//" is dropped here
        // too, because it has no scheme.
        if (!url.isValid() || url.scheme().isEmpty())
            continue;
        pool->jobs.append(Job{text, url});
    }
    DownloadResult result;
    result.jobs = int(pool->jobs.size());
    // Without jobs no worker would start and nothing would resolve the pool's signal, so the await
    // below would never end.
    if (pool->jobs.isEmpty())
        co_return result;
    // With a limit of 8, 3 jobs start 3 workers and 20 jobs start 8. A limit of 0 or less still
    // starts one.
    const int workers = std::min<int>(int(pool->jobs.size()), std::max(1, options.maxConcurrent));
    // The full count must be set before the first worker starts. A QCoro task runs at once until
    // it first suspends, so counting up one by one could let an early finisher reach zero while
    // others are still to be started.
    pool->runningWorkers = workers;
    std::vector<QCoro::Task<>> running;
    running.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
        running.push_back(downloadWorker(network, pool, referer, cookies, options));
    co_await pool->finished;
    result.dataURIs = pool->results;
    co_return result;
}

QCoro::Task<QString> LazyImageHydrator::hydrateLazyImages(QString html, QString pageURL, OffscreenPage *webView,
                                                          std::function<void(const QString &)> progress, Options options)
{
    // The page is needed only for its cookies; everything after this works on the HTML text.
    const QList<QNetworkCookie> cookies = co_await snapshotCookies(webView);

    QList<Candidate> candidates;
    QStringList addresses;
    const auto &imgTag = ImageTagAttributes::imgTagRegex();
    const auto &sourceTag = ImageTagAttributes::sourceTagRegex();
    const auto &pictureBlock = ImageTagAttributes::pictureBlockRegex();
    if (imgTag.isValid()) {
        for (auto it = imgTag.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            const QString tag = match.captured(0);
            // Large tags that already carry inline image data are passed over before their
            // attributes are parsed. The size is in UTF-8 bytes, and the conversion is made only
            // when the first test matches.
            if (tag.contains(QLatin1String("data:image/")) && tag.toUtf8().size() > 65536)
                continue;
            const auto src = ImageTagAttributes::attributeValue(tag, QStringLiteral("src"));
            const auto srcset = ImageTagAttributes::attributeValue(tag, QStringLiteral("srcset"));
            auto hint = ImageTagAttributes::firstUsableAttributeValue(tag, ImageTagAttributes::imageHintAttributes());
            if (!hint) {
                if (const auto backup = ImageTagAttributes::attributeValue(tag, QStringLiteral("data-pel-srcset-backup")))
                    hint = ImageTagAttributes::firstSrcsetURL(*backup);
            }
            QString raw;
            // A missing src has to count as a placeholder here, since the next branch dereferences
            // it unchecked.
            if (ImageTagAttributes::isPlaceholderImageSource(src)) {
                if (!hint)
                    continue;
                raw = *hint;
            } else if (isNetworkAddress(*src)) {
                // A hint wins even over a working network src, which is used only when the tag has
                // no hint.
                raw = hint.value_or(*src);
            } else {
                continue;
            }
            const QString url = ImageTagAttributes::resolveImageURL(raw, pageURL);
            if (!isNetworkAddress(url))
                continue;
            // Duplicates are harmless: two tags with one address make two candidates but a single
            // job, and both find the same result.
            addresses.append(url);
            candidates.append(Candidate{match.capturedStart(0), match.capturedLength(0), url, true, false,
                                        srcset.has_value() && ImageTagAttributes::isPlaceholderImageSource(srcset)});
        }
    }
    if (sourceTag.isValid()) {
        for (auto it = sourceTag.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            const QString tag = match.captured(0);
            const auto srcset = ImageTagAttributes::attributeValue(tag, QStringLiteral("srcset"));
            const auto hint = ImageTagAttributes::firstUsableAttributeValue(tag, ImageTagAttributes::sourceSrcsetHintAttributes());
            QString value;
            if (ImageTagAttributes::isPlaceholderImageSource(srcset)) {
                if (!hint)
                    continue;
                value = *hint;
            } else {
                const auto first = ImageTagAttributes::firstSrcsetURL(*srcset);
                if (!first || !isNetworkAddress(*first))
                    continue;
                value = hint.value_or(*srcset);
            }
            // Only this one address is downloaded, and its data later replaces the whole srcset
            // value, including further entries and their descriptors.
            const auto firstURL = ImageTagAttributes::firstSrcsetURL(value);
            if (!firstURL)
                continue;
            const QString url = ImageTagAttributes::resolveImageURL(*firstURL, pageURL);
            addresses.append(url);
            candidates.append(Candidate{match.capturedStart(0), match.capturedLength(0), url, false, true, false});
        }
    }

    QNetworkAccessManager network;
    // Without a jar the manager keeps no cookies from replies and adds none of its own, which
    // leaves the snapshot as the source.
    network.setCookieJar(nullptr);
    // Not a conditional expression: GCC 12 mishandles a co_await inside one.
    DownloadResult downloads;
    if (!candidates.isEmpty())
        downloads = co_await downloadImagesNatively(&network, addresses, QUrl(pageURL), cookies, options);

    int embedded = 0;
    int failed = 0;
    // Back to front, because each replacement changes the text length. With tags at 100 and 500,
    // rewriting the one at 500 leaves 100 correct; the other order would shift the second tag away
    // from its stored offset.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) { return a.start > b.start; });
    for (const Candidate &candidate : std::as_const(candidates)) {
        const auto found = downloads.dataURIs.constFind(candidate.absoluteURL);
        if (found == downloads.dataURIs.constEnd()) {
            ++failed;
            continue;
        }
        QString tag = html.mid(candidate.start, candidate.length);
        if (candidate.replaceSrc) {
            tag = ImageTagAttributes::settingAttribute(tag, QStringLiteral("src"), *found);
            ++embedded;
        }
        if (candidate.replaceSrcset) {
            tag = ImageTagAttributes::settingAttribute(tag, QStringLiteral("srcset"), *found);
            ++embedded;
        }
        if (candidate.dropSrcset)
            tag = ImageTagAttributes::removingAttribute(tag, QStringLiteral("srcset"));
        html.replace(candidate.start, candidate.length, tag);
    }

    // The blocks are matched afresh because the replacements above made the earlier offsets stale.
    if (pictureBlock.isValid() && imgTag.isValid() && sourceTag.isValid()) {
        QList<QRegularExpressionMatch> blocks;
        for (auto it = pictureBlock.globalMatch(html); it.hasNext();)
            blocks.append(it.next());
        for (auto block = blocks.crbegin(); block != blocks.crend(); ++block) {
            QString text = block->captured(0);
            // A cheap text test that spares most parsing: only blocks with an inline srcset,
            // unquoted or in double quotes, go on.
            if (!text.contains(QLatin1String("srcset=data:")) && !text.contains(QLatin1String("srcset=\"data:")))
                continue;
            const auto img = imgTag.match(text);
            if (!img.hasMatch())
                continue;
            const auto imgSrc = ImageTagAttributes::attributeValue(img.captured(0), QStringLiteral("src"));
            if (!imgSrc || !imgSrc->toLower().startsWith(QLatin1String("data:image/")))
                continue;
            QList<QRegularExpressionMatch> sources;
            for (auto it = sourceTag.globalMatch(text); it.hasNext();)
                sources.append(it.next());
            bool changed = false;
            // A browser tries the sources before the img, so a placeholder left in one could be
            // shown instead of the embedded image. The reverse order keeps the remaining offsets
            // within the block valid.
            for (auto source = sources.crbegin(); source != sources.crend(); ++source) {
                const QString sourceText = source->captured(0);
                if (!ImageTagAttributes::isPlaceholderImageSource(ImageTagAttributes::attributeValue(sourceText, QStringLiteral("srcset"))))
                    continue;
                text.replace(source->capturedStart(0), source->capturedLength(0),
                             ImageTagAttributes::settingAttribute(sourceText, QStringLiteral("srcset"), *imgSrc));
                ++embedded;
                changed = true;
            }
            if (changed)
                html.replace(block->capturedStart(0), block->capturedLength(0), text);
        }
    }

    // The first two numbers count tags, the third distinct queued addresses: two tags sharing one
    // address that fails give candidates=2, failed=2, cache=1. Sources filled from their img raise
    // the embedded count without being candidates, so it can exceed candidates minus failed.
    const QString counts = QStringLiteral("(candidates=%1, failed=%2, cache=%3)").arg(candidates.size()).arg(failed).arg(downloads.jobs);
    if (embedded > 0) {
        if (progress)
            progress(QStringLiteral("Embedded %1 lazy images").arg(embedded));
        CaptureDiagnostics::print(QStringLiteral("[DEBUG] Embedded %1 lazy image placeholders via native downloads %2").arg(embedded).arg(counts));
    } else {
        CaptureDiagnostics::print(QStringLiteral("[DEBUG] No lazy placeholders embedded in post-processing %1").arg(counts));
    }
    co_return html;
}
