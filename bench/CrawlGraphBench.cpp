// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawl link graph at 2,000 pages: one layout step and the prewarm over
// 10,000 links (targets: a step ≤ 2 ms, the prewarm reaching alpha ≤ 0.012
// within its 0.4 s), one drawing pass of the canvas at 1600×1000 into an image
// (≤ 33 ms), and the builder over a 2,000-page crawl folder, cold (every page
// scanned, no cache) and cached (≤ 0.3 s).
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/graph/CrawlGraphBuilder.h"
#include "Pellorin/crawler/graph/CrawlGraphSimulation.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphCanvas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int nodeCount = 2000;
constexpr int edgeCount = 10000;

// A site of 40 sections of 50 pages: most links stay inside a section, one in
// five goes to another section, one in ten also links back. `random` instead
// links any page to any other, the worst case for line lengths.
CrawlGraphModel generatedModel(bool random)
{
    // The generator starts from a fixed seed, so every run measures the same graph.
    CrawlGraphModel model{QStringLiteral("bench"), QStringLiteral("Bench"), {}, {}};
    for (int i = 0; i < nodeCount; ++i) {
        CrawlGraphNode node;
        node.id = i;
        node.dirName = QStringLiteral("page-%1").arg(i);
        node.title = QStringLiteral("A page about subject number %1").arg(i);
        // The start page has depth 0, the first page of each other section (50, 100, ...) depth 1,
        // and the rest depth 2.
        node.depth = i == 0 ? 0 : 1 + (i % 50 == 0 ? 0 : 1);
        node.isLandingPage = i == 0;
        model.nodes.append(node);
    }
    QSet<quint64> seen;
    quint32 state = 7;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped before the callers take a remainder.
        return state >> 8;
    };
    // Loops until enough distinct links exist, since self-links and repeats are thrown away. The
    // 40 sections alone offer 40 * 1225 = 49,000 pairs, so the target of 10,000 can be reached;
    // raising `edgeCount` must respect that kind of limit.
    while (model.edges.size() < edgeCount) {
        const int a = int(next() % nodeCount);
        int b;
        if (random || next() % 5 == 0)
            b = int(next() % nodeCount);
        else
            b = (a / 50) * 50 + int(next() % 50);
        // The smaller index goes in the high half, so 3 to 7 and 7 to 3 share one key and a pair
        // is linked at most once.
        const quint64 key = (quint64(std::min(a, b)) << 32) | quint64(std::max(a, b));
        if (a == b || seen.contains(key))
            continue;
        seen.insert(key);
        model.edges.append({a, b, true, next() % 10 == 0});
        // Degrees count each link once at both ends, whether or not it also links back.
        ++model.nodes[a].degree;
        ++model.nodes[b].degree;
    }
    return model;
}

const CrawlGraphModel &model(bool random = false)
{
    // Both graphs are built on the first call, whichever is asked for, and live until the program
    // ends, so the returned reference stays valid.
    static const CrawlGraphModel site = generatedModel(false);
    static const CrawlGraphModel scattered = generatedModel(true);
    return random ? scattered : site;
}

void BM_LayoutStep(benchmark::State &state)
{
    const CrawlGraphModel &m = model();
    // The buffers carry over from one iteration to the next, so each step moves the layout left by
    // the one before. Link parameters and scratch space are also prepared outside the timing.
    CrawlGraphSimulation::Buffers buffers = CrawlGraphSimulation::initialPlacement(m.nodes);
    const std::vector<CrawlGraphEdge> edges(m.edges.begin(), m.edges.end());
    const auto links = CrawlGraphSimulation::linkParameters(m.nodes, edges);
    CrawlGraphSimulation::Scratch scratch;
    for (auto _ : state) {
        buffers.alpha = 0.5f; // keep it moving
        CrawlGraphSimulation::step(buffers, std::nullopt, 0, CrawlGraphSimulation::Forces{}, edges, links, scratch);
    }
}
BENCHMARK(BM_LayoutStep)->Unit(benchmark::kMillisecond);

void BM_Prewarm(benchmark::State &state)
{
    const CrawlGraphModel &m = model();
    int steps = 0;
    float alpha = 0;
    for (auto _ : state) {
        const auto buffers = CrawlGraphSimulation::prewarm(m.nodes, m.edges, 400, 0.4, &steps);
        alpha = buffers.alpha;
    }
    // Both counters come from the last of the three iterations.
    state.counters["steps"] = steps;
    state.counters["alpha"] = alpha;
}
BENCHMARK(BM_Prewarm)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawingPass(benchmark::State &state)
{
    const CrawlGraphModel &m = model(state.range(0) == 1);
    auto simulation = std::make_shared<CrawlGraphSimulation>(
        m, CrawlGraphSimulation::prewarm(m.nodes, m.edges, 400, 10.0));
    QList<QList<qint32>> adjacency(m.nodes.size());
    for (const CrawlGraphEdge &e : m.edges) {
        // Indexing by `a` and `b` works because each node's id equals its position in the list.
        // Every link is entered at both ends.
        adjacency[e.a].append(e.b);
        adjacency[e.b].append(e.a);
    }
    QList<qsizetype> order;
    QStringList titles;
    for (const CrawlGraphNode &n : m.nodes) {
        // `order` and `titles` are filled together, so the same position in both means the same
        // node.
        order.append(n.id);
        titles.append(n.title);
    }
    CrawlGraphCanvas canvas({m, adjacency, order, titles, 5}, simulation, {});
    const QSize size(1600, 1000);
    canvas.resize(size);
    canvas.fitView(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Every label resolved first, as after the warm-up passes.
    for (int i = 0; i < 80; ++i) {
        QPainter painter(&image);
        canvas.drawGraph(painter, size);
    }
    for (auto _ : state) {
        // The painter is made anew for each pass and ends with it, since an image can have only
        // one active painter; its setup is part of the measured time.
        QPainter painter(&image);
        canvas.drawGraph(painter, size);
    }
}
// 0: the site; 1: links between random pages.
BENCHMARK(BM_DrawingPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 2,000-page crawl folder: each page about 12 KB with twelve links.
struct CrawlFolder {
    // Must stay the first member: `folder` and `cache` are initialised from its path, in order of
    // declaration. Its destructor removes the whole tree.
    QTemporaryDir temp;
    QString folder = temp.path() + QStringLiteral("/crawl");
    QString cache = temp.path() + QStringLiteral("/graph-cache");

    CrawlFolder()
    {
        CrawlManifest manifest;
        manifest.sessionID = QStringLiteral("bench");
        manifest.startURL = QStringLiteral("https://bench.example/");
        manifest.configuration.startURL = QUrl(manifest.startURL);
        manifest.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        const QString filler = QStringLiteral("<p>") + QString(1000, QLatin1Char('w')) + QStringLiteral("</p>\n");
        for (int i = 0; i < nodeCount; ++i) {
            CrawlPageRecord record;
            record.url = QStringLiteral("https://bench.example/p/%1").arg(i);
            record.finalURL = record.url;
            // The number is padded with zeros to twelve digits, so page 7 ends in 000000000007 and
            // the identifier keeps its usual length.
            record.itemUUID = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
            record.itemDirName = QStringLiteral("page %1").arg(i);
            record.depth = 1;
            manifest.pages.append(record);
            QDir().mkpath(folder + QLatin1Char('/') + record.itemDirName);
            QString html = QStringLiteral("<html><body>");
            for (int k = 0; k < 12; ++k) {
                html += filler;
                // Spreads the twelve links over the folder without random numbers: page 1 with k =
                // 2 links to 31 + 194 = 225.
                const int target = (i * 31 + k * 97) % nodeCount;
                // Odd links are relative paths to another page's snapshot, even ones paths on the
                // site. The folder names contain a space, written %20 here; arg() replaces only
                // the lowest-numbered marker, %1, and leaves %20 alone.
                html += k % 2 ? QStringLiteral("<a class=\"nav\" href=\"../page%20%1/snapshot.html#top\">x</a>").arg(target)
                              : QStringLiteral("<a href='/p/%1'>y</a>").arg(target);
            }
            html += QStringLiteral("</body></html>");
            QFile file(folder + QLatin1Char('/') + record.itemDirName + QStringLiteral("/snapshot.html"));
            file.open(QIODevice::WriteOnly);
            file.write(html.toUtf8());
        }
        // Written last, once a record has been added for every page.
        manifest.write(folder);
    }
};

CrawlFolder &crawlFolder()
{
    // Made on first use and shared by both build benchmarks, which fetch it before their timed
    // loops, so writing the 2,000 pages is not measured.
    static CrawlFolder f;
    return f;
}

void BM_BuildCold(benchmark::State &state)
{
    CrawlFolder &f = crawlFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(CrawlGraphBuilder::build(f.folder, std::nullopt));
}
BENCHMARK(BM_BuildCold)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildCached(benchmark::State &state)
{
    CrawlFolder &f = crawlFolder();
    // An untimed build with the cache folder comes first, so the timed ones start with whatever it
    // stored there.
    CrawlGraphBuilder::build(f.folder, f.cache);
    CrawlGraphBuilder::BuildReport report;
    for (auto _ : state)
        benchmark::DoNotOptimize(CrawlGraphBuilder::build(f.folder, f.cache, {}, {}, &report));
    // Taken from the last build; it shows how many pages were scanned despite the cache.
    state.counters["scanned"] = report.scannedPages;
}
BENCHMARK(BM_BuildCached)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt has already taken its own options out of the arguments, and the benchmark library reads
    // what is left. The benchmarks run while `app` exists, as the canvas needs.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
