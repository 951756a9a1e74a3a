// SPDX-License-Identifier: AGPL-3.0-or-later
// What one keystroke in a destination field costs: the folder list built
// afresh over 2,000 folders, the collection list over 2,000 collections, and
// the tag suggestions over 10,000 known tags. Target < 5 ms each.
#include "Pellorin/ui/destinations/DestinationEntries.h"
#include "Pellorin/ui/destinations/TagSuggestionModel.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// 40 top-level entries holding 49 children each, names in mixed case.
template <typename Node> QList<Node> tree(const std::function<Node(const QString &name, QList<Node> children)> &make)
{
    QList<Node> top;
    for (int t = 39; t >= 0; --t) {
        QList<Node> children;
        for (int c = 48; c >= 0; --c)
            children.append(make((c % 2 ? QStringLiteral("part %1 of %2") : QStringLiteral("Part %1 Of %2"))
                                     .arg(c).arg(t),
                                 {}));
        top.append(make(QStringLiteral("Topic %1").arg(t), children));
    }
    return top;
}

QList<ArchivFolder> folders()
{
    return tree<ArchivFolder>([](const QString &name, QList<ArchivFolder> children) {
        ArchivFolder folder;
        folder.name = name;
        folder.path = QStringLiteral("/lib/Archiv/") + name;
        folder.children = std::move(children);
        return folder;
    });
}

QList<CollectionNode> collections()
{
    return tree<CollectionNode>([](const QString &name, QList<CollectionNode> children) {
        CollectionNode node;
        node.name = name;
        node.path = node.id = QStringLiteral("/lib/Collections/") + name;
        node.children = std::move(children);
        return node;
    });
}

// The query the user has typed so far: none (the list just opened) or "of 1".
const char *const queries[] = {"", "of 1"};

void folderList(benchmark::State &state)
{
    const QList<ArchivFolder> source = folders();
    const QString query = QString::fromLatin1(queries[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(DestinationEntries::buildFolderEntries(source, query));
}
BENCHMARK(folderList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void collectionList(benchmark::State &state)
{
    const QList<CollectionNode> source = collections();
    const QString query = QString::fromLatin1(queries[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(DestinationEntries::buildCollectionEntries(source, query));
}
BENCHMARK(collectionList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void tagSuggestions(benchmark::State &state)
{
    QStringList known;
    for (int i = 0; i < 10000; ++i)
        known.append(QStringLiteral("tag-%1-%2").arg(i % 2 ? "Travel" : "news").arg(i));
    TagSuggestionModel model;
    // Three tags entered and a fourth being typed.
    model.setText(state.range(0) ? QStringLiteral("news, tag-news-10, Travel, avel-1") : QStringLiteral("a, b, "));
    for (auto _ : state)
        benchmark::DoNotOptimize(model.matchingTags(known));
}
BENCHMARK(tagSuggestions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A real language's collation, not the C locale's plain comparison.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
