// SPDX-License-Identifier: AGPL-3.0-or-later
// The sidebar's collections and tags, offscreen:
// - 2,000 collections four levels deep, every one expanded: the visible
//   rows built and sorted and handed to the sidebar's model. Target ≤ 10 ms.
// - The tag count over a store of 100,000 items carrying 10,000 distinct
//   tags (three each), as the worker runs it. Target ≤ 300 ms, off the main thread.
// - The tag cloud given 10,000 tags: its model reset and flow layout.
//   Target ≤ 50 ms on the main thread.
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/sidebar/CollectionsTree.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"
#include "Pellorin/ui/sidebar/TagCloudView.h"
#include "Pellorin/ui/sidebar/TagCountsStore.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

// 8 top-level collections, each with 5 children, each with 5, each with 9 leaves: 8 + 40 + 200 + 1,800 (about 2,000).
QList<CollectionNode> collectionTree(const QString &parent, int level)
{
    static const int fanOut[] = {8, 5, 5, 9};
    QList<CollectionNode> nodes;
    // Reversed, so that the sort has work to do.
    for (int i = fanOut[level] - 1; i >= 0; --i) {
        CollectionNode node;
        node.name = (i % 2 ? QStringLiteral("topic ") : QStringLiteral("Topic ")) + QString::number(i);
        node.path = node.id = parent + QLatin1Char('/') + node.name;
        if (level < 3)
            node.children = collectionTree(node.path, level + 1);
        nodes.append(node);
    }
    return nodes;
}

void BM_CollectionRowsAllExpanded(benchmark::State &state)
{
    const QList<CollectionNode> tree = collectionTree(QStringLiteral("/Library/Collections"), 0);
    const QSet<QString> expanded = CollectionsTree::allCollectionPaths(tree);
    SidebarModel model;
    model.setSections({SidebarModel::Section::collections});
    bool flip = false;
    for (auto _ : state) {
        const QList<VisibleCollectionRow> visible = CollectionsTree::visibleCollectionRows(tree, expanded);
        QList<SidebarModel::CollectionRow> rows;
        rows.reserve(visible.size());
        for (const VisibleCollectionRow &row : visible)
            rows.append({row.node->path, row.node->name, std::nullopt, row.level, !row.node->children.isEmpty()});
        // Every other round a different first row, so the model rebuilds rather than compares equal.
        flip = !flip;
        if (flip)
            rows.removeFirst();
        model.setCollectionRows(rows);
        benchmark::DoNotOptimize(model.collectionRows().size());
    }
    state.counters["rows"] = double(CollectionsTree::visibleCollectionRows(tree, expanded).size());
}
BENCHMARK(BM_CollectionRowsAllExpanded)->Unit(benchmark::kMillisecond);

struct TaggedStore {
    QTemporaryDir temp;
    std::shared_ptr<ModelContainer> container;

    TaggedStore()
    {
        container = *ModelContainer::open(DatabaseManager::makeSchema(),
                                          ModelConfiguration::file(temp.path() + QStringLiteral("/Model.sqlite")));
        ModelContext &context = container->mainContext();
        const QDateTime captured(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
        for (int n = 0; n < 100000; ++n) {
            const QStringList tags{QStringLiteral("tag %1").arg(n % 10000), QStringLiteral("tag %1").arg((n * 7 + 3) % 10000),
                                   QStringLiteral("tag %1").arg(n % 50)};
            context.insert(std::make_shared<Item>(
                QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')),
                QStringLiteral("https://example.org/%1").arg(n), std::nullopt, QStringLiteral("Page %1").arg(n),
                QStringList(), QStringLiteral("example.org"), captured.addSecs(n), tags));
            if (n % 10000 == 9999)
                (void)context.save();
        }
        (void)context.save();
    }
};

void BM_TagCountOverStore(benchmark::State &state)
{
    static TaggedStore store;
    for (auto _ : state) {
        const auto counts = TagCountsStore::computeCounts(*store.container);
        benchmark::DoNotOptimize(counts.size());
        state.counters["tags"] = double(counts.size());
    }
}
BENCHMARK(BM_TagCountOverStore)->Unit(benchmark::kMillisecond);

void BM_TagCloudResetAndLayout(benchmark::State &state)
{
    QList<std::pair<QString, int>> counts;
    for (int i = 0; i < 10000; ++i)
        counts.append({QStringLiteral("tag %1").arg(i), 1 + (i * 31) % 200});
    TagCountsStore::sortTagCounts(counts);
    TagCloudView cloud;
    cloud.resize(240, 400);
    cloud.show();
    for (auto _ : state) {
        cloud.setTagCounts(counts);
        benchmark::DoNotOptimize(cloud.listView()->height());
    }
}
BENCHMARK(BM_TagCloudResetAndLayout)->Unit(benchmark::kMillisecond);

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
