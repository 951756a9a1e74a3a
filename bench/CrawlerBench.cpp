// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawler's hot paths: reading a large page (parse, title, links, assets),
// putting many addresses into their normal form, and the work a crawl does on
// each page of a real site, on one thread.
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/library/search/SearchIndexSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

// About 2 MB of ordinary page markup: sections of text, links (relative,
// absolute, fragments, mail), images, and a stylesheet or two.
QString largePage()
{
    QString html = u"<!DOCTYPE html><html><head><title>Benchmark page</title>"
                   "<link rel=stylesheet href=/css/site.css><style>.hero{background:url('/img/hero.jpg')}</style>"
                   "</head><body>"_qs;
    int i = 0;
    while (html.size() < 2 * 1024 * 1024) {
        html += u"<section class=\"entry\" id=\"s%1\"><h2>Heading %1</h2>"
                "<p>Lorem ipsum dolor sit amet, <a href=\"/articles/%1.html\">article %1</a>, consectetur "
                "<a href=\"https://example.org/ext/%1?ref=bench#top\">external</a> adipiscing elit, sed do "
                "<a href=\"#s%1\">anchor</a> eiusmod tempor <a href=\"mailto:a%1@example.com\">mail</a>.</p>"
                "<img src=\"/img/photo-%2.jpg\" alt=\"photo\"><ul><li>one</li><li>two &amp; three</li></ul>"
                "</section>"_qs.arg(i)
                    .arg(i % 200);
        ++i;
    }
    html += u"</body></html>"_qs;
    return html;
}

void parseAndExtractLinks(benchmark::State &state)
{
    const QString html = largePage();
    const QUrl address(u"https://example.com/index.html"_qs);
    qsizetype links = 0;
    for (auto _ : state) {
        auto page = HTMLLinkExtractor::parse(html, address);
        links = (*page)->links.size();
        benchmark::DoNotOptimize(links);
    }
    state.counters["bytes"] = double(html.toUtf8().size());
    state.counters["links"] = double(links);
    state.SetBytesProcessed(int64_t(state.iterations()) * html.toUtf8().size());
}
BENCHMARK(parseAndExtractLinks)->Unit(benchmark::kMillisecond);

void normalize100kURLs(benchmark::State &state)
{
    QList<QUrl> urls;
    urls.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        switch (i % 4) {
        case 0:
            urls.append(QUrl(u"http://Example.com:80/docs/%1/index.html#part"_qs.arg(i)));
            break;
        case 1:
            urls.append(QUrl(u"https://www.example.org/search?q=%1&page=2"_qs.arg(i)));
            break;
        case 2:
            urls.append(QUrl(u"https://cdn.example.net:8443/a%20b/%1.png"_qs.arg(i)));
            break;
        default:
            urls.append(QUrl(u"HTTP://user:pw@EXAMPLE.com/p/%1"_qs.arg(i)));
        }
    }
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QUrl &url : urls)
            total += crawlURLKey(url).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * urls.size());
}
BENCHMARK(normalize100kURLs)->Unit(benchmark::kMillisecond);

// Every page of a documentation site (Debian's python3.11-doc, or the folder
// PELLORIN_BENCH_SITE names) through what a crawl does with it on one
// thread: the scan's reading, the download's parse, layout signs, offline
// rewrite, index text and UTF-8, then the relink of its links. CPU time per
// pass over the whole site.
void crawlWorkOnSitePages(benchmark::State &state)
{
    const QByteArray chosen = qgetenv("PELLORIN_BENCH_SITE");
    const QString site = chosen.isEmpty() ? u"/usr/share/doc/python3.11/html"_qs : QString::fromLocal8Bit(chosen);
    struct Page {
        QUrl url;
        QByteArray bytes;
        QString folder;
    };
    QList<Page> pages;
    CrawlManifest manifest;
    qint64 bytes = 0;
    for (QDirIterator it(site, { u"*.html"_qs }, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QUrl url(u"http://127.0.0.1:8000/"_qs + QDir(site).relativeFilePath(path));
        const QString folder = u"Page %1"_qs.arg(pages.size());
        pages.append({ url, file.readAll(), folder });
        bytes += pages.last().bytes.size();
        CrawlPageRecord record;
        record.url = url.toString(QUrl::FullyEncoded);
        record.finalURL = record.url;
        record.itemDirName = folder;
        manifest.pages.append(record);
    }
    if (pages.isEmpty()) {
        state.SkipWithError("no site: install python3.11-doc or set PELLORIN_BENCH_SITE");
        return;
    }
    const CrawlLinkRewriter::URLIndex index = CrawlLinkRewriter::urlIndex(manifest);
    for (auto _ : state) {
        qint64 written = 0;
        for (const Page &page : std::as_const(pages)) {
            auto links = HTMLLinkExtractor::scanUtf8(page.bytes, page.url);
            auto parsed = HTMLLinkExtractor::parseUtf8(page.bytes, page.url);
            if (!links || !parsed)
                continue;
            benchmark::DoNotOptimize(HTMLLinkExtractor::jsLayoutHints(**parsed));
            QList<HtmlSerializer::ValueSpan> spans;
            auto text = HTMLLinkExtractor::rewriteForOfflineUtf8(**parsed, {}, spans, page.bytes.size());
            parsed->reset();
            if (!text)
                continue;
            benchmark::DoNotOptimize(SearchIndexSupport::plainTextUtf8(*text));
            const QByteArray &utf8 = *text;
            const auto relinked = CrawlLinkRewriter::spliceLinks(utf8, spans, page.url, index, page.folder);
            written += relinked.text ? relinked.text->size() : utf8.size();
        }
        benchmark::DoNotOptimize(written);
    }
    state.counters["pages"] = double(pages.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(crawlWorkOnSitePages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
