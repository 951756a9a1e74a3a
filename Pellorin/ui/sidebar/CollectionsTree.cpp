// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/CollectionsTree.h"

#include <algorithm>

namespace CollectionsTree {

namespace {

// UTF-16 order puts supplementary characters before U+E000..U+FFFF; code
// points do not. Shifting the code units restores code-point order.
int orderKey(char16_t unit)
{
    // Surrogates move up to 0xF800..0xFFFF and 0xE000..0xFFFF moves down to 0xD800..0xF7FF.
    // U+1F600 starts with the unit 0xD83D, keyed 0xF83D, and so sorts after U+FF21, keyed 0xF721.
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return int(unit) + 0x2000;
    if (unit >= 0xE000)
        return int(unit) - 0x800;
    return unit;
}

bool codePointLess(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return orderKey(x) < orderKey(y);
    }
    // One name is a prefix of the other here, so the shorter goes first: "Art" before "Arts".
    return a.size() < b.size();
}

// Normalises each name once into a key, so that the sort does not repeat it per comparison. The
// temporary list holds pointers, so sorting moves no subtree.
void appendRows(QList<VisibleCollectionRow> &rows, const QList<CollectionNode> &nodes, const QSet<QString> &expanded,
                int level)
{
    struct Keyed {
        QString key;
        const CollectionNode *node;
    };
    QList<Keyed> sorted;
    sorted.reserve(nodes.size());
    for (const CollectionNode &node : nodes)
        sorted.append({node.name.normalized(QString::NormalizationForm_C), &node});
    // Stable, so siblings whose composed names are equal keep their order from `nodes`.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Keyed &a, const Keyed &b) { return codePointLess(a.key, b.key); });
    for (const Keyed &entry : sorted) {
        rows.append({entry.node, level});
        if (!expanded.isEmpty() && expanded.contains(entry.node->path))
            appendRows(rows, entry.node->children, expanded, level + 1);
    }
}

// Visits collapsed branches too, as expansion plays no part here.
void collectPaths(QSet<QString> &paths, const QList<CollectionNode> &nodes)
{
    for (const CollectionNode &node : nodes) {
        paths.insert(node.path);
        collectPaths(paths, node.children);
    }
}

} // namespace

// "é" written as e plus U+0301 composes to U+00E9 and so equals the single-character form; neither
// is less than the other.
bool nameLess(const QString &a, const QString &b)
{
    return codePointLess(a.normalized(QString::NormalizationForm_C), b.normalized(QString::NormalizationForm_C));
}

QList<VisibleCollectionRow> visibleCollectionRows(const QList<CollectionNode> &nodes, const QSet<QString> &expanded,
                                                  int level)
{
    QList<VisibleCollectionRow> rows;
    appendRows(rows, nodes, expanded, level);
    return rows;
}

QSet<QString> allCollectionPaths(const QList<CollectionNode> &nodes)
{
    QSet<QString> paths;
    collectPaths(paths, nodes);
    return paths;
}

} // namespace CollectionsTree
