// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/CrawlGroupInfo.h"

#include <QList>
#include <QString>

// What the item and crawl context menus offer, worked out from the targets
// alone so the rules can be checked without opening a menu.

// The flags of one action target that the item menu looks at.
struct ItemMenuTarget {
    QString uuid;
    QString title;
    bool hasHtmlFormat = false;
    bool hasMarkdownFormat = false;
};

struct ItemMenuEntry {
    enum class Kind { rename, editTags, removeImages, saveMarkdownVersion, convertToMarkdownOnly, exportItem, remove };
    Kind kind;
    bool dividerBefore = false;
    // Indexes into the targets the entry acts on, in target order.
    QList<int> targets;
    bool operator==(const ItemMenuEntry &) const = default;
};

// A folder a crawl can be moved into.
struct CrawlMoveTarget {
    QString path;    // absolute
    QString display; // the folders from Archiv down, joined by " / "
    bool operator==(const CrawlMoveTarget &) const = default;
};

struct CrawlMenuEntry {
    enum class Kind { showAllPages, renameFolder, moveTo, exportWholeCrawl, remove };
    Kind kind;
    bool dividerBefore = false;
    bool operator==(const CrawlMenuEntry &) const = default;
};

// A mixed selection offers each post-processing action for the subset it applies to.
QList<ItemMenuEntry> itemMenuEntries(const QList<ItemMenuTarget> &targets);
QList<CrawlMenuEntry> crawlMenuEntries(const CrawlGroupInfo &group, bool hasMoveTargets);
QString deleteCrawlTitle(const CrawlGroupInfo &group);
