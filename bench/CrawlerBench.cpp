// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawler's hot paths: reading a large page (parse, title, links, assets)
// and putting many addresses into their normal form.
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"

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

} // namespace

BENCHMARK_MAIN();
