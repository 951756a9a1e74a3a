// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemMenuModel.h"

#include <QCoreApplication>

// Decides which entries the item and crawl menus hold and in what order, as plain data without
// touching a widget. Item entries carry the indexes of the targets they apply to, so one menu can
// serve a mixed selection; these indexes are valid only for the same, unchanged target list.
QList<ItemMenuEntry> itemMenuEntries(const QList<ItemMenuTarget> &targets)
{
    using Kind = ItemMenuEntry::Kind;
    QList<ItemMenuEntry> entries;
    const int n = int(targets.size());
    if (n == 0)
        return entries;
    QList<int> all;
    QList<int> withAnyFormat;
    QList<int> withoutMarkdownVersion;
    QList<int> withHtml;
    for (int i = 0; i < n; ++i) {
        const ItemMenuTarget &target = targets.at(i);
        all << i;
        if (target.hasHtmlFormat || target.hasMarkdownFormat)
            withAnyFormat << i;
        // For an HTML-only, an HTML-plus-Markdown and a formatless target, withAnyFormat and
        // withHtml become {0, 1} and withoutMarkdownVersion {0}.
        if (target.hasHtmlFormat && !target.hasMarkdownFormat)
            withoutMarkdownVersion << i;
        if (target.hasHtmlFormat)
            withHtml << i;
    }
    if (n == 1) {
        entries << ItemMenuEntry{Kind::rename, false, all};
        entries << ItemMenuEntry{Kind::editTags, false, all};
    }
    // The divider opens the post-processing group, whichever of its entries comes first.
    bool groupOpened = false;
    const auto addProcessing = [&](Kind kind, const QList<int> &applies) {
        // An entry without targets is dropped and leaves groupOpened alone, so the divider passes
        // to the next one that applies.
        if (applies.isEmpty())
            return;
        entries << ItemMenuEntry{kind, !groupOpened, applies};
        groupOpened = true;
    };
    addProcessing(Kind::removeImages, withAnyFormat);
    addProcessing(Kind::saveMarkdownVersion, withoutMarkdownVersion);
    addProcessing(Kind::convertToMarkdownOnly, withHtml);
    if (n == 1)
        entries << ItemMenuEntry{Kind::exportItem, true, all};
    entries << ItemMenuEntry{Kind::remove, true, all};
    return entries;
}

QList<CrawlMenuEntry> crawlMenuEntries(const CrawlGroupInfo &group, bool hasMoveTargets)
{
    using Kind = CrawlMenuEntry::Kind;
    QList<CrawlMenuEntry> entries{{Kind::showAllPages}};
    if (group.folderAbsolutePath)
        entries << CrawlMenuEntry{Kind::renameFolder};
    if (hasMoveTargets)
        entries << CrawlMenuEntry{Kind::moveTo};
    entries << CrawlMenuEntry{Kind::exportWholeCrawl};
    entries << CrawlMenuEntry{Kind::remove, true};
    return entries;
}

QString deleteCrawlTitle(const CrawlGroupInfo &group)
{
    // The plural form is chosen by the count, which translate() takes as an int. The context and
    // source text together form the lookup key, so changing either loses the translation.
    return QCoreApplication::translate("ItemListView", "&Delete Crawl (%n pages)", nullptr, int(group.pageCount));
}
