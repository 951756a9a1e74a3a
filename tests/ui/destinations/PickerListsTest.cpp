// SPDX-License-Identifier: AGPL-3.0-or-later
// What the folder, collection and tag pickers offer for a query, and how
// their state moves as the list opens, is searched, stepped through and
// committed.
#include "Pellorin/ui/destinations/CollectionDestinationModel.h"
#include "Pellorin/ui/destinations/DestinationEntries.h"
#include "Pellorin/ui/destinations/FolderDestinationModel.h"
#include "Pellorin/ui/destinations/TagSuggestionModel.h"

#include <gtest/gtest.h>

namespace {

ArchivFolder folder(const QString &parentPath, const QString &name, QList<ArchivFolder> children = {},
                    bool crawl = false)
{
    ArchivFolder made;
    made.path = parentPath + u'/' + name;
    made.name = name;
    made.isCrawlFolder = crawl;
    for (ArchivFolder &child : children) {
        // Children are made before their parent's path is known.
        const std::function<void(ArchivFolder &, const QString &)> reroot = [&](ArchivFolder &f, const QString &p) {
            f.path = p + u'/' + f.name;
            for (ArchivFolder &c : f.children)
                reroot(c, f.path);
        };
        reroot(child, made.path);
    }
    made.children = std::move(children);
    return made;
}

CollectionNode node(const QString &name, QList<CollectionNode> children = {},
                    std::optional<QString> icon = std::nullopt)
{
    CollectionNode made;
    made.name = name;
    made.path = made.id = QStringLiteral("/lib/Collections/") + name;
    made.metadata.iconName = icon;
    made.children = std::move(children);
    return made;
}

// "path@level" per row, as the list would show it.
QStringList rows(const QList<FolderDestinationEntry> &entries)
{
    QStringList out;
    for (const auto &entry : entries)
        out.append(entry.relativePath + u'@' + QString::number(entry.level));
    return out;
}

QStringList rows(const QList<CollectionDestinationEntry> &entries)
{
    QStringList out;
    for (const auto &entry : entries)
        out.append(entry.rowKey() + u'@' + QString::number(entry.level) + u'@' + entry.iconName.value_or("-"));
    return out;
}

const QString archiv = QStringLiteral("/home/u/Library/Archiv");

// A library in which a user folder is itself called Archiv, a crawl sits
// beside the user folders, and names differ only by case or by digits.
QList<ArchivFolder> libraryTree()
{
    return {
        folder(archiv, QStringLiteral("Projects"),
               {folder({}, QStringLiteral("Web")),
                folder({}, QStringLiteral("Archiv"), {folder({}, QStringLiteral("Web"))}),
                folder({}, QStringLiteral("Deep"), {folder({}, QStringLiteral("Mid"), {folder({}, QStringLiteral("Needle"))})})}),
        folder(archiv, QStringLiteral("item 2")),
        folder(archiv, QStringLiteral("notes")),
        folder(archiv, QStringLiteral("Notes")),
        folder(archiv, QStringLiteral("item 10")),
        folder(archiv, QStringLiteral("site crawl"), {folder({}, QStringLiteral("Needle page"))}, true),
    };
}

TEST(FolderEntries, QueriesGiveTheMatchesWithTheirAncestorsInTreeOrder)
{
    struct Case {
        const char *query;
        QStringList expected;
    };
    const Case cases[] = {
        // Case-equal names keep their source order; digits compare one by one; no crawl anywhere.
        {"", {"Inbox@0", "item 10@0", "item 2@0", "notes@0", "Notes@0", "Projects@0", "Projects/Archiv@1",
              "Projects/Archiv/Web@2", "Projects/Deep@1", "Projects/Deep/Mid@2", "Projects/Deep/Mid/Needle@3",
              "Projects/Web@1"}},
        // The user folder named Archiv keeps its place in the path.
        {"web", {"Projects@0", "Projects/Archiv@1", "Projects/Archiv/Web@2", "Projects/Web@1"}},
        // A grandchild match brings its whole chain; the crawl's matching page does not.
        {"  needle\t", {"Projects@0", "Projects/Deep@1", "Projects/Deep/Mid@2", "Projects/Deep/Mid/Needle@3"}},
        {"box", {"Inbox@0"}},
        {"INB", {"Inbox@0"}},
        {"crawl", {}},
        {"zzz", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rows(DestinationEntries::buildFolderEntries(libraryTree(), QString::fromUtf8(c.query))), c.expected)
            << c.query;
}

TEST(FolderEntries, AnEmptyArchivOffersOnlyTheInboxAndAccentsCount)
{
    EXPECT_EQ(rows(DestinationEntries::buildFolderEntries({}, QString())), QStringList{"Inbox@0"});
    const QList<ArchivFolder> accented = {folder(archiv, QStringLiteral("Café")), folder(archiv, QStringLiteral("Cafe"))};
    EXPECT_EQ(rows(DestinationEntries::buildFolderEntries(accented, QStringLiteral("CAFÉ"))), QStringList{"Café@0"});
}

TEST(CollectionEntries, TheNoCollectionRowOnlyForAnEmptyQueryAndIconsFromMetadata)
{
    const QList<CollectionNode> tree = {
        node(QStringLiteral("Home"), {node(QStringLiteral("Recipes"), {}, QStringLiteral("fork.knife")),
                                      node(QStringLiteral("Garden"))}),
        node(QStringLiteral("item 2")),
        node(QStringLiteral("item 10")),
        node(QStringLiteral("work")),
        node(QStringLiteral("Work"), {}, QStringLiteral("briefcase")),
    };
    struct Case {
        QString query;
        QStringList expected;
    };
    const Case cases[] = {
        {{}, {"__none__@0@-", "Home@0@-", "Home/Garden@1@-", "Home/Recipes@1@fork.knife", "item 10@0@-",
              "item 2@0@-", "work@0@-", "Work@0@briefcase"}},
        {QStringLiteral("recip"), {"Home@0@-", "Home/Recipes@1@fork.knife"}},
        {QStringLiteral("No Collection"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rows(DestinationEntries::buildCollectionEntries(tree, c.query)), c.expected) << qPrintable(c.query);
    EXPECT_EQ(rows(DestinationEntries::buildCollectionEntries({}, QString())), QStringList{"__none__@0@-"});
    EXPECT_TRUE(DestinationEntries::buildCollectionEntries({}, QStringLiteral("No")).isEmpty());
}

TEST(FolderDestinationModel, OpeningSearchingSteppingAndCommitting)
{
    const QList<ArchivFolder> tree = libraryTree();
    FolderDestinationModel model;
    EXPECT_EQ(model.selectedFolder(), QStringLiteral("Inbox"));
    EXPECT_EQ(model.searchText(), DestinationEntries::localizedInbox());

    // Opening highlights the selection's row and asks to scroll to it.
    model.setSelectedFolder(QStringLiteral("Projects/Web"));
    model.openList(model.visibleEntries(tree));
    EXPECT_TRUE(model.isOpen());
    EXPECT_TRUE(model.searchText().isEmpty());
    EXPECT_EQ(model.highlight(), 11);
    EXPECT_EQ(model.scrollTarget(), std::optional<QString>("Projects/Web"));

    // Steps stop at both ends.
    model.moveHighlight(5, model.visibleEntries(tree));
    EXPECT_EQ(model.highlight(), 11);
    model.moveHighlight(-100, model.visibleEntries(tree));
    EXPECT_EQ(model.highlight(), 0);
    EXPECT_EQ(model.scrollTarget(), std::optional<QString>("Inbox"));

    // Typing starts again at the first row; erasing everything keeps the row.
    model.moveHighlight(3, model.visibleEntries(tree));
    model.setSearchText(QStringLiteral("w"));
    EXPECT_EQ(model.highlight(), 0);
    model.setSearchText(QStringLiteral("we"));
    model.moveHighlight(2, model.visibleEntries(tree));
    model.setSearchText(QString());
    EXPECT_EQ(model.highlight(), 2);

    // Return over no rows changes nothing and stays open.
    model.setSearchText(QStringLiteral("nothing like it"));
    model.commitHighlight(model.visibleEntries(tree));
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(model.selectedFolder(), QStringLiteral("Projects/Web"));

    // A highlight past the end of a shrunken list takes its last row.
    model.setSearchText(QStringLiteral("web"));
    model.setHighlight(40);
    model.commitHighlight(model.visibleEntries(tree));
    EXPECT_FALSE(model.isOpen());
    EXPECT_EQ(model.selectedFolder(), QStringLiteral("Projects/Web"));
    EXPECT_EQ(model.searchText(), QStringLiteral("Projects/Web"));
    EXPECT_EQ(model.scrollTarget(), std::nullopt);

    // A selection that matches no row opens on the first one and still names itself.
    model.setSelectedFolder(QStringLiteral("Gone/Away"));
    model.openList(model.visibleEntries(tree));
    EXPECT_EQ(model.highlight(), 0);
    EXPECT_EQ(model.scrollTarget(), std::optional<QString>("Gone/Away"));
    // Closing without a choice gives the field its display text back.
    model.setSearchText(QStringLiteral("typed"));
    model.closeList();
    EXPECT_EQ(model.searchText(), QStringLiteral("Gone/Away"));
    EXPECT_EQ(model.selectedFolder(), QStringLiteral("Gone/Away"));
}

TEST(CollectionDestinationModel, NoneIsItsOwnRowAndShowsAsEmptyText)
{
    const QList<CollectionNode> tree = {node(QStringLiteral("Home"), {node(QStringLiteral("Recipes"))})};
    CollectionDestinationModel model;
    EXPECT_EQ(model.selectedCollection(), std::nullopt);
    EXPECT_TRUE(model.searchText().isEmpty());
    model.openList(model.visibleEntries(tree));
    EXPECT_EQ(model.highlight(), 0);
    EXPECT_EQ(model.scrollTarget(), std::optional<QString>("__none__"));
    model.moveHighlight(2, model.visibleEntries(tree));
    model.commitHighlight(model.visibleEntries(tree));
    EXPECT_EQ(model.selectedCollection(), std::optional<QString>("Home/Recipes"));
    EXPECT_EQ(model.searchText(), QStringLiteral("Home/Recipes"));
    model.openList(model.visibleEntries(tree));
    EXPECT_EQ(model.highlight(), 2);
    model.moveHighlight(-5, model.visibleEntries(tree));
    model.commitHighlight(model.visibleEntries(tree));
    EXPECT_EQ(model.selectedCollection(), std::nullopt);
    EXPECT_TRUE(model.searchText().isEmpty());
}

TEST(TagSuggestionModel, ReadingTheTextAndWhatIsOffered)
{
    const QStringList known = {"Design", "news", "News", "renew", "travel"};
    struct Case {
        const char *text;
        const char *token;
        QStringList entered;
        QStringList offered;
    };
    const Case cases[] = {
        {"", "", {}, known},
        {"ew", "ew", {}, {"news", "News", "renew"}},
        {"Design, ne", "ne", {"Design"}, {"news", "News", "renew"}},
        // Once either spelling is entered, neither is offered.
        {"NEWS,", "", {"NEWS"}, {"Design", "renew", "travel"}},
        {"a ,, b, \t", "", {"a", "b"}, known},
    };
    for (const Case &c : cases) {
        TagSuggestionModel model;
        model.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(model.currentToken(), QString::fromUtf8(c.token)) << c.text;
        EXPECT_EQ(model.enteredTags(), c.entered) << c.text;
        EXPECT_EQ(model.matchingTags(known), c.offered) << c.text;
    }
}

TEST(TagSuggestionModel, OpeningAndChoosingRewriteTheText)
{
    const QStringList known = {"Design", "News", "news", "renew"};
    struct Case {
        QStringList known;
        const char *before;
        const char *afterOpening;
    };
    const Case openings[] = {
        {{"Design", "News"}, "Design, news", "Design, news, "}, // a known last tag gets the separator
        {{"Design", "renews"}, "news ", "news "},                // trimmed only together with the separator
        {known, "Design, ", "Design, "},
        {known, "Design,", "Design,"},
        {known, "", ""},
    };
    for (const Case &c : openings) {
        TagSuggestionModel model;
        model.setText(QString::fromUtf8(c.before));
        model.setHighlight(3);
        model.openList(c.known);
        EXPECT_EQ(model.text(), QString::fromUtf8(c.afterOpening)) << c.before;
        EXPECT_TRUE(model.isOpen());
        EXPECT_EQ(model.highlight(), 0);
    }
    TagSuggestionModel designNews;
    designNews.setText(QStringLiteral("Design, news"));
    designNews.openList({"Design", "News", "Travel"});
    EXPECT_EQ(designNews.matchingTags({"Design", "News", "Travel"}), QStringList{"Travel"});

    TagSuggestionModel model;
    model.setText(QStringLiteral("a ,, b, ne"));
    model.openList(known);
    model.applySuggestion(QStringLiteral("news"));
    EXPECT_EQ(model.text(), QStringLiteral("a, b, news"));
    EXPECT_FALSE(model.isOpen());

    // Any edit of an open list goes back to the first row, emptying the field too.
    model.openList(known);
    EXPECT_EQ(model.text(), QStringLiteral("a, b, news, "));
    const QStringList all = model.matchingTags(known);
    model.moveHighlight(10, all);
    EXPECT_EQ(model.highlight(), int(all.size()) - 1);
    model.moveHighlight(-10, all);
    EXPECT_EQ(model.highlight(), 0);
    model.moveHighlight(1, all);
    model.setText(QString());
    EXPECT_EQ(model.highlight(), 0);
    model.moveHighlight(1, model.matchingTags(known));
    model.commitHighlight(model.matchingTags(known));
    EXPECT_EQ(model.text(), QStringLiteral("News"));
}

} // namespace
