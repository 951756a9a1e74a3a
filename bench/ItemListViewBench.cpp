// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list's view taking a new list of 100,000 rows (ten crawls of 100
// pages folded among them) and painting one screen, offscreen: the model,
// the start page check, the drag coordinator's payload and the crawl map
// together with the paint of a 900-point-high list. Target ≤ 16 ms (one frame).
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"

#include <QApplication>
#include <QListView>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

ItemRowModel rowModel(int i)
{
    ItemRowModel m;
    m.uuid = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
    m.title = QStringLiteral("A saved page with a title of some length, number %1").arg(i);
    m.domain = QStringLiteral("site%1.example.org").arg(i % 300);
    m.capturedAt = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 600);
    m.tags = i % 4 == 0 ? QStringList{QStringLiteral("reading"), QStringLiteral("web")} : QStringList();
    m.sizeBytes = 1000 + i;
    m.isRead = i % 3 == 0;
    m.isFavorite = i % 7 == 0;
    m.transfer.uuid = m.uuid;
    m.transfer.title = m.title;
    m.transfer.domain = m.domain;
    return m;
}

ItemListRows makeRows()
{
    ItemListRows rows;
    rows.reserve(100000 - 10 * 99);
    int next = 0;
    for (int crawl = 0; crawl < 10; ++crawl) {
        CrawlGroupInfo group;
        group.sessionID = QStringLiteral("session-%1").arg(crawl);
        group.title = QStringLiteral("crawl-%1").arg(crawl);
        group.pageCount = 100;
        for (int p = 0; p < 100; ++p)
            group.items << rowModel(next++);
        group.landingModel = group.items.first();
        rows << ItemListRow(group);
    }
    while (next < 100000)
        rows << ItemListRow(rowModel(next++));
    return rows;
}

void BM_TakeRowsAndPaintOneScreen(benchmark::State &state)
{
    ItemListEnvironment env; // no library: the rows come from the benchmark
    ItemListView view(env);
    view.resize(420, 900);
    view.show();
    const ItemListRows rows = makeRows();
    // One selected row near the end: the payload walks nearly the whole list.
    view.setSelectedItems({rows[20].item().uuid, rows[90000].item().uuid});
    QPixmap screen(view.listView()->viewport()->size());
    for (auto _ : state) {
        ItemListRows fresh = rows; // a new list from the cache shares its values
        view.model()->setRows(fresh, view.crawlFolderLandingRow(fresh));
        benchmark::DoNotOptimize(view.dragPayload(fresh));
        benchmark::DoNotOptimize(ItemListView::crawlGroupsByLandingUUID(fresh));
        view.listView()->viewport()->render(&screen);
    }
}
BENCHMARK(BM_TakeRowsAndPaintOneScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
