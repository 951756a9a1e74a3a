// SPDX-License-Identifier: AGPL-3.0-or-later
// The sidebar's rules on their own: the stored selection both ways, restore
// and its fallback, the filter order, navigation with its back stack, the
// moved-collection rewrite, and the folder tree's rescans over a real folder.
#include "Pellorin/itemlist/ArchivFolderTree.h"
#include "Pellorin/itemlist/SidebarState.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include "ManualClock.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A library folder with Archiv and its Inbox, settings of its own and a back label.
struct Fixture {
    // Declared first because later members build their paths from it. Members are destroyed in
    // reverse order, so the folder also outlives the settings kept in it.
    TempFolder temp;
    // Resolving links in the temporary path keeps expected paths equal to canonical ones. It is
    // done on the temporary folder, which exists, since canonicalPath gives an empty string for a
    // missing one.
    QString root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
    QString archiv = root + QStringLiteral("/Archiv");
    Settings settings{temp.path() + QStringLiteral("/settings.ini")};
    QString backLabel;
    ManualClock clock;
    // Kept apart from root so that a test can take the library away or swap it while root and path
    // still name the folders on disk.
    std::optional<QString> libraryRoot = root;

    Fixture()
    {
        EXPECT_TRUE(QDir().mkpath(archiv + QStringLiteral("/Inbox")));
        EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/Collections")));
    }
    // Relative to Archiv, not to the library root; collection paths are built from root instead.
    QString path(const QString &relative) const { return archiv + QLatin1Char('/') + relative; }
    void makeFolders(const QStringList &relatives) const
    {
        for (const QString &relative : relatives)
            EXPECT_TRUE(QDir(archiv).mkpath(relative));
    }
    // The callbacks capture this fixture and read its members when called, so a later change to
    // libraryRoot or backLabel is seen by a state that already exists. The fixture must therefore
    // stay in place and outlive every state made from it.
    SidebarState::Links links()
    {
        SidebarState::Links links;
        links.libraryRoot = [this] { return libraryRoot; };
        links.backTargetDescription = [this] { return backLabel; };
        links.setBackTargetDescription = [this](const QString &label) { backLabel = label; };
        links.timers = clock.factory();
        return links;
    }
    // Each call gives a new state over the same settings, so a second call acts like a restart of
    // the sidebar with what was stored before.
    std::unique_ptr<SidebarState> state() { return std::make_unique<SidebarState>(links(), &settings); }
    void store(const char *key, const QByteArray &json) { settings.setValue(QString::fromLatin1(key), json); }
};

// Comparing these texts rather than the selections makes a failed expectation readable, and gives
// an absent selection the name "none".
QString describe(const std::optional<SidebarSelection> &selection)
{
    if (!selection)
        return QStringLiteral("none");
    switch (selection->kind()) {
    case SidebarSelection::Kind::filter:
        return QStringLiteral("filter ") + rawValue(selection->filterValue());
    case SidebarSelection::Kind::collection:
        return QStringLiteral("collection ") + selection->payload();
    case SidebarSelection::Kind::smartCollection:
        return QStringLiteral("smart ") + selection->payload();
    case SidebarSelection::Kind::archivFolder:
        return QStringLiteral("folder ") + selection->payload();
    }
    return {};
}

} // namespace

TEST(SidebarSelection, StoredFormReadsBothEscapesAndRefusesAmbiguousJson)
{
    // Written the way the earlier writer did: compact, "/" escaped.
    EXPECT_EQ(SidebarSelection::filter(SidebarFilter::allItems).encode(), QByteArray(R"({"filter":{"_0":"All Items"}})"));
    // In a raw string the backslash is a real character, so each slash is expected as two bytes.
    // The first two rows of the table below show that decoding takes both this form and the plain
    // one.
    EXPECT_EQ(SidebarSelection::archivFolder(QStringLiteral("/L/Archiv/A")).encode(),
              QByteArray(R"({"archivFolder":{"_0":"\/L\/Archiv\/A"}})"));

    // A stored value needs exactly one known case key, with a text under "_0". Unknown keys beside
    // it do no harm, but two known keys leave no single answer and yield nothing. Filters are
    // matched by raw value, including upper and lower case.
    const struct {
        const char *json;
        const char *expected;
    } cases[] = {
        {R"({"archivFolder":{"_0":"\/L\/Archiv\/A"}})", "folder /L/Archiv/A"},
        {R"({"archivFolder":{"_0":"/L/Archiv/A"}})", "folder /L/Archiv/A"},
        {R"({"collection":{"_0":"/L/Collections/R"}})", "collection /L/Collections/R"},
        {R"({"smartCollection":{"_0":"abc"}})", "smart abc"},
        {R"({"filter":{"_0":"Favorites"},"other":1})", "filter Favorites"}, // extra key ignored
        {R"({"filter":{"_0":"Favorites"},"collection":{"_0":"/x"}})", "none"}, // two case keys
        {R"({"other":{"_0":"x"}})", "none"},
        {R"({"filter":{"_0":"favorites"}})", "none"}, // a case name is not a raw value
        {R"({"filter":{"value":"Inbox"}})", "none"},
        {R"({"filter":{"_0":3}})", "none"},
        {R"(["filter"])", "none"},
        {"", "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(SidebarSelection::decode(c.json)), QString::fromLatin1(c.expected)) << c.json;

    // The round trip keeps texts that need escaping.
    const auto odd = SidebarSelection::collection(QStringLiteral("/L/Collections/\"Q\" \\ é/ü"));
    // The text holds quotes, a backslash, a non-ASCII letter and slashes, so a mistake in escaping
    // any of them would break the equality.
    EXPECT_EQ(SidebarSelection::decode(odd.encode()), odd);

    // A filter's title is its raw value, a folder's is the last part of its path, and a smart
    // collection's is its payload behind a prefix.
    EXPECT_EQ(SidebarSelection::filter(SidebarFilter::unread).displayTitle(), QStringLiteral("Unread"));
    EXPECT_EQ(SidebarSelection::archivFolder(QStringLiteral("/L/Archiv/A/Work")).displayTitle(), QStringLiteral("Work"));
    EXPECT_EQ(SidebarSelection::smartCollection(QStringLiteral("Reading")).displayTitle(),
              QStringLiteral("Collection: Reading"));
}

// The argument is the set of hidden filters. All Items wins whenever it is visible; otherwise the
// first filter left in canonical order is taken, so hiding All Items and Inbox gives Recent.
TEST(SidebarSelection, FallbackTakesAllItemsThenTheFirstVisibleInCanonicalOrder)
{
    using F = SidebarFilter;
    EXPECT_EQ(fallbackFilter({}), F::allItems);
    EXPECT_EQ(fallbackFilter({F::inbox, F::recent}), F::allItems);
    EXPECT_EQ(fallbackFilter({F::allItems, F::inbox}), F::recent);
    EXPECT_EQ(fallbackFilter({F::allItems, F::inbox, F::recent}), F::favorites);
    // With everything hidden the answer is All Items even though it is hidden too, so a caller
    // gets a filter to select in every case.
    EXPECT_EQ(fallbackFilter({F::inbox, F::recent, F::allItems, F::favorites, F::unread}), F::allItems);
}

TEST(SidebarSelection, ExistenceTestStaysInsideTheLibrary)
{
    Fixture f;
    f.makeFolders({QStringLiteral("A")});
    EXPECT_TRUE(isDirectoryInsideLibrary(f.path(QStringLiteral("A")), f.root));
    // Dots in a path are not refused as such; what counts is where the path ends up, here back at
    // A.
    EXPECT_TRUE(isDirectoryInsideLibrary(f.path(QStringLiteral("A/../A")), f.root));
    // The three steps up from A lead to Archiv, then to the library root, then to the temporary
    // folder above it, which exists but lies outside.
    EXPECT_FALSE(isDirectoryInsideLibrary(f.path(QStringLiteral("A/../../../")), f.root)); // the parent of the library
    EXPECT_FALSE(isDirectoryInsideLibrary(f.root, f.root));
    EXPECT_FALSE(isDirectoryInsideLibrary(f.root + QStringLiteral("Other"), f.root)); // a sibling sharing the prefix
    EXPECT_FALSE(isDirectoryInsideLibrary(f.path(QStringLiteral("Gone")), f.root));
    // The folder is there on disk, but without a library nothing can be inside it.
    EXPECT_FALSE(isDirectoryInsideLibrary(f.path(QStringLiteral("A")), std::nullopt));
    EXPECT_TRUE(hasArchivFolder(f.root));
    EXPECT_FALSE(hasArchivFolder(f.temp.path()));
}

TEST(SidebarState, RestoreReplacesWhatCanNoLongerBeShown)
{
    using F = SidebarFilter;
    Fixture f;
    // Inbox/Sub really exists, so when the cases below replace it, a missing folder cannot be the
    // cause. The crawl.json written next is what marks the Crawl folder as a crawl.
    f.makeFolders({QStringLiteral("A/B/C"), QStringLiteral("Inbox/Sub"), QStringLiteral("Crawl")});
    writeTestFile(f.path(QStringLiteral("Crawl/crawl.json")), "{}");
    ASSERT_TRUE(QDir().mkpath(f.root + QStringLiteral("/Collections/R")));
    // This folder exists but lies beside the library, so its refusal tests the location and not
    // the existence.
    const QString outside = f.temp.path() + QStringLiteral("/Elsewhere");
    ASSERT_TRUE(QDir().mkpath(outside));

    // Each row gives the stored choice, the hidden filters, the crawl switch and what must be
    // shown. For example, a stored Inbox with Inbox and All Items hidden moves on to Recent. Inbox
    // and its subfolders are replaced even though they exist, and a crawl folder is replaced only
    // while crawl folders are hidden.
    const struct {
        std::optional<SidebarSelection> stored;
        QSet<F> hidden;
        bool hideCrawls;
        std::optional<SidebarSelection> expected;
    } cases[] = {
        {std::nullopt, {}, false, SidebarSelection::filter(F::allItems)},
        {SidebarSelection::filter(F::favorites), {}, false, SidebarSelection::filter(F::favorites)},
        {SidebarSelection::filter(F::favorites), {F::favorites}, false, SidebarSelection::filter(F::allItems)},
        {SidebarSelection::filter(F::inbox), {F::inbox, F::allItems}, false, SidebarSelection::filter(F::recent)},
        {SidebarSelection::archivFolder(f.path(QStringLiteral("A/B/C"))), {}, false,
         SidebarSelection::archivFolder(f.path(QStringLiteral("A/B/C")))},
        {SidebarSelection::archivFolder(f.path(QStringLiteral("Inbox"))), {}, false, SidebarSelection::filter(F::allItems)},
        {SidebarSelection::archivFolder(f.path(QStringLiteral("Inbox/Sub"))), {}, false,
         SidebarSelection::filter(F::allItems)},
        {SidebarSelection::archivFolder(f.path(QStringLiteral("Crawl"))), {}, false,
         SidebarSelection::archivFolder(f.path(QStringLiteral("Crawl")))},
        {SidebarSelection::archivFolder(f.path(QStringLiteral("Crawl"))), {}, true, SidebarSelection::filter(F::allItems)},
        {SidebarSelection::archivFolder(f.path(QStringLiteral("Gone"))), {}, false, SidebarSelection::filter(F::allItems)},
        {SidebarSelection::archivFolder(outside), {}, false, SidebarSelection::filter(F::allItems)},
        {SidebarSelection::collection(f.root + QStringLiteral("/Collections/R")), {}, false,
         SidebarSelection::collection(f.root + QStringLiteral("/Collections/R"))},
        {SidebarSelection::collection(f.root + QStringLiteral("/Collections/Gone")), {F::allItems}, false,
         SidebarSelection::filter(F::inbox)},
        {SidebarSelection::smartCollection(QStringLiteral("x")), {}, false, SidebarSelection::filter(F::allItems)},
    };
    for (const auto &c : cases) {
        // The settings carry over from case to case, so the key is removed first; otherwise a case
        // with nothing stored could pick up the choice of the case before.
        f.settings.remove(QStringLiteral("lastSidebarSelection"));
        SidebarSelection::persist(c.stored, f.settings);
        QList<QString> hidden;
        // The JSON list is put together by hand. A QSet has no fixed order, which does not matter
        // here because the setting is read back as a set.
        for (F filter : c.hidden)
            hidden << QStringLiteral("\"%1\"").arg(rawValue(filter));
        f.store("hiddenSidebarFilters", "[" + hidden.join(QLatin1Char(',')).toUtf8() + "]");
        f.settings.setValue(QStringLiteral("crawlerHideCrawlFoldersInSidebar"), c.hideCrawls);
        // The state is made after the settings are written and fresh for every case, so nothing it
        // remembers can hide a wrong restore.
        auto state = f.state();
        state->onShow();
        EXPECT_EQ(describe(state->selection()), describe(c.expected)) << qPrintable(describe(c.stored));
        // A replacement is stored; the default All Items of an empty store is not a choice to store.
        EXPECT_EQ(describe(SidebarSelection::loadPersisted(f.settings)),
                  c.stored ? describe(c.expected) : QStringLiteral("none"));
    }

    // After restoring A/B/C the folders between Archiv and it are expanded, neither end.
    SidebarSelection::persist(SidebarSelection::archivFolder(f.path(QStringLiteral("A/B/C"))), f.settings);
    f.store("hiddenSidebarFilters", "[]");
    // One of the cases above restored A/B/C as well, so the stored folders are emptied to show
    // that this restore expands them itself.
    f.store("expandedFoldersData", "");
    auto state = f.state();
    state->onShow();
    EXPECT_EQ(state->expandedFolders(), (QSet<QString>{f.path(QStringLiteral("A")), f.path(QStringLiteral("A/B"))}));
    // Unlike the stored selection, this list keeps its slashes unescaped, and the parent comes
    // before its child.
    EXPECT_EQ(f.settings.value(QStringLiteral("expandedFoldersData")).toByteArray(),
              ("[\"" + f.path(QStringLiteral("A")) + "\",\"" + f.path(QStringLiteral("A/B")) + "\"]").toUtf8());

    // A restore before the sidebar is first shown adds to the stored expanded folders.
    f.makeFolders({QStringLiteral("Other")});
    f.store("expandedFoldersData", ("[\"" + f.path(QStringLiteral("Other")) + "\"]").toUtf8());
    auto early = f.state();
    // Called without onShow, so the stored folder Other must not be lost: the result is the union
    // of Other with A and A/B, the parents of the selection still stored from above.
    early->restoreSelection();
    EXPECT_EQ(early->expandedFolders(), (QSet<QString>{f.path(QStringLiteral("Other")), f.path(QStringLiteral("A")),
                                                       f.path(QStringLiteral("A/B"))}));

    // Without a library (or without Archiv) restore leaves a stale selection alone.
    f.libraryRoot.reset();
    // The library link now returns nothing. With a library present the same missing folder would
    // be replaced by All Items, as in the table.
    state->setSelection(SidebarSelection::archivFolder(f.path(QStringLiteral("Gone"))));
    state->restoreSelection();
    EXPECT_EQ(describe(state->selection()), QStringLiteral("folder ") + f.path(QStringLiteral("Gone")));
}

// Clearing empties the selection on screen but not the stored one, so the next start can still
// restore it. The stored choice goes only if it can no longer be shown, which is checked at the
// moment of clearing.
TEST(SidebarState, ClearingTheSelectionKeepsTheLastValidChoiceStored)
{
    Fixture f;
    f.makeFolders({QStringLiteral("A")});
    auto state = f.state();
    state->setSelection(SidebarSelection::archivFolder(f.path(QStringLiteral("A"))));
    state->setSelection(std::nullopt);
    EXPECT_EQ(describe(SidebarSelection::loadPersisted(f.settings)), QStringLiteral("folder ") + f.path(QStringLiteral("A")));
    state->setSelection(SidebarSelection::filter(SidebarFilter::unread));
    state->setSelection(std::nullopt);
    EXPECT_EQ(describe(SidebarSelection::loadPersisted(f.settings)), QStringLiteral("filter Unread"));

    // A folder that has gone is forgotten when the selection is cleared.
    state->setSelection(SidebarSelection::archivFolder(f.path(QStringLiteral("A"))));
    // The folder is removed after it was selected and stored, so only a look at the disk during
    // the clearing can notice it.
    ASSERT_TRUE(QDir(f.path(QStringLiteral("A"))).removeRecursively());
    state->setSelection(std::nullopt);
    // The earlier choice of Unread does not come back either: the store is left with no selection
    // at all.
    EXPECT_FALSE(SidebarSelection::loadPersisted(f.settings));
}

TEST(SidebarState, FilterOrderDecodesAndMovesPastHiddenFilters)
{
    using F = SidebarFilter;
    const QList<F> canonical = allSidebarFilters();
    // An empty value means that no order was stored, while an empty list is completed to the
    // canonical one. Filters missing from a list are appended in canonical order, and repeats are
    // kept, so Unread twice gives six entries. One unknown name makes the whole list invalid.
    const struct {
        QByteArray stored;
        std::optional<QList<F>> expected;
    } orders[] = {
        {"", std::nullopt},
        {"[]", canonical},
        {R"(["Unread","Inbox"])", QList<F>{F::unread, F::inbox, F::recent, F::allItems, F::favorites}},
        {R"(["Unread","Unread"])", QList<F>{F::unread, F::unread, F::inbox, F::recent, F::allItems, F::favorites}},
        {R"(["Unread","Starred"])", std::nullopt},
        {R"({"a":1})", std::nullopt},
    };
    for (const auto &c : orders)
        EXPECT_EQ(SidebarState::decodeFilterOrder(c.stored), c.expected) << c.stored.constData();

    Fixture f;
    // Recent hidden in the middle of the stored order.
    f.store("sidebarFilterOrder", R"(["Inbox","Recent","All Items","Favorites","Unread"])");
    // Recent stays in the stored order but takes no row on screen, so visible row numbers and
    // stored positions differ from its place onwards.
    f.store("hiddenSidebarFilters", R"(["Recent"])");
    auto state = f.state();
    state->onShow();
    EXPECT_EQ(state->visibleFilters(), (QList<F>{F::inbox, F::allItems, F::favorites, F::unread}));
    // The first visible row dragged below the last one.
    state->moveFilters({0}, 4);
    // Row numbers count visible filters, and target 4 is the gap after the fourth one. Inbox
    // therefore lands behind Unread, and the hidden Recent follows the visible filters instead of
    // keeping its old second place.
    EXPECT_EQ(state->filterOrder(), (QList<F>{F::allItems, F::favorites, F::unread, F::inbox, F::recent}));
    EXPECT_EQ(f.settings.value(QStringLiteral("sidebarFilterOrder")).toByteArray(),
              QByteArray(R"(["All Items","Favorites","Unread","Inbox","Recent"])"));
    // Two rows at once, upwards.
    state->moveFilters({2, 3}, 0);
    // The visible rows were All Items, Favorites, Unread and Inbox. Rows 2 and 3 move to the top
    // together and keep their order among themselves.
    EXPECT_EQ(state->visibleFilters(), (QList<F>{F::unread, F::inbox, F::allItems, F::favorites}));

    // Hiding and showing leave the selection alone and are stored at once.
    state->setSelection(SidebarSelection::filter(F::inbox));
    // Inbox is selected while it is being hidden. The selection stays until a restore replaces it,
    // and Recent is still in the stored set from the start of the test.
    state->hideFilter(F::inbox);
    EXPECT_EQ(describe(state->selection()), QStringLiteral("filter Inbox"));
    EXPECT_EQ(SidebarState::decodeHiddenFilters(f.settings.value(QStringLiteral("hiddenSidebarFilters")).toByteArray()),
              (QSet<F>{F::inbox, F::recent}));
    state->showAllFilters();
    for (F filter : allSidebarFilters())
        state->hideFilter(filter);
    EXPECT_TRUE(state->visibleFilters().isEmpty());
    // Inbox is still selected here although every filter is hidden, and the restore falls back to
    // All Items in spite of that.
    state->restoreSelection();
    EXPECT_EQ(describe(state->selection()), QStringLiteral("filter All Items"));
}

// Each navigation pushes the selection it leaves, and the label names the entry on top of the
// stack. A plain setSelection counts as a click and starts over with an empty stack.
TEST(SidebarState, NavigationKeepsABackStackWithItsLabel)
{
    Fixture f;
    f.makeFolders({QStringLiteral("A"), QStringLiteral("B/Deep")});
    auto state = f.state();
    // Set before the connection below, so this first change is not recorded in scopes.
    state->setSelection(SidebarSelection::filter(SidebarFilter::favorites));
    QStringList scopes;
    QObject::connect(state.get(), &SidebarState::scopeChanged, [&] {
        // The scope is read while the signal is delivered, so it must already be up to date then.
        // Without a collection path the text ends in a space, as in "Favorites ".
        scopes << rawValue(state->scope().filter) + QLatin1Char(' ') + state->scope().collectionPath.value_or(QString());
    });

    state->navigateToFolder(f.path(QStringLiteral("A")));
    state->navigateToFolder(f.path(QStringLiteral("B/Deep")));
    // The stack now holds Favorites and A, so the label names A, the place that going back leads
    // to.
    EXPECT_EQ(f.backLabel, QStringLiteral("A"));
    EXPECT_TRUE(state->expandedFolders().contains(f.path(QStringLiteral("B"))));
    // A folder is listed through the All Items filter together with its path, not through a filter
    // of its own.
    EXPECT_EQ(scopes.last(), QStringLiteral("All Items ") + f.path(QStringLiteral("B/Deep")));
    // The folder already selected pushes nothing.
    state->navigateToFolder(f.path(QStringLiteral("B/Deep")));
    EXPECT_EQ(state->backStack().size(), 2);
    state->navigateToFolder(42); // not a text
    EXPECT_EQ(state->backStack().size(), 2);

    state->navigateBack();
    EXPECT_EQ(describe(state->selection()), QStringLiteral("folder ") + f.path(QStringLiteral("A")));
    // Going back takes A off the stack without pushing B/Deep, which leaves Favorites on top.
    EXPECT_EQ(f.backLabel, QStringLiteral("Favorites"));
    state->navigateBack();
    EXPECT_EQ(describe(state->selection()), QStringLiteral("filter Favorites"));
    EXPECT_EQ(f.backLabel, QString());
    EXPECT_EQ(scopes.last(), QStringLiteral("Favorites "));
    state->navigateBack(); // empty: nothing
    EXPECT_EQ(describe(state->selection()), QStringLiteral("filter Favorites"));

    // A click after a navigation empties the stack and the label.
    state->navigateToFolder(f.path(QStringLiteral("A")));
    EXPECT_EQ(f.backLabel, QStringLiteral("Favorites"));
    state->setSelection(SidebarSelection::filter(SidebarFilter::inbox));
    EXPECT_TRUE(state->backStack().isEmpty());
    EXPECT_EQ(f.backLabel, QString());

    // A tag clicked keeps the selection and lists All Items with the tag.
    state->tagTapped(QStringLiteral("news"));
    // Here selection and scope part ways: the sidebar still marks Inbox while the list shows All
    // Items narrowed by the tag. The next selection made below drops the tag again.
    EXPECT_EQ(describe(state->selection()), QStringLiteral("filter Inbox"));
    EXPECT_EQ(state->scope().tag, QStringLiteral("news"));
    EXPECT_EQ(state->scope().filter, SidebarFilter::allItems);
    state->setSelection(SidebarSelection::filter(SidebarFilter::unread));
    EXPECT_EQ(state->scope().tag, std::nullopt);
}

// The paths here do not exist on disk; the rewrite works on text alone.
TEST(SidebarState, MovedCollectionRewritesOnlyItsOwnPaths)
{
    const QString L = QStringLiteral("/L/Collections");
    // A match has to be the moved path itself or end at a slash. Research/AI keeps its "/AI"
    // behind the new prefix, ResearchNotes only shares the first letters and stays, and a
    // different case is a different path.
    const struct {
        QString path;
        QString expected;
    } rewrites[] = {
        {L + QStringLiteral("/Research"), L + QStringLiteral("/Archive/Research")},
        {L + QStringLiteral("/Research/AI"), L + QStringLiteral("/Archive/Research/AI")},
        {L + QStringLiteral("/ResearchNotes"), L + QStringLiteral("/ResearchNotes")},
        {L + QStringLiteral("/research"), L + QStringLiteral("/research")},
    };
    for (const auto &c : rewrites) {
        EXPECT_EQ(SidebarState::rewritePathPrefix(c.path, L + QStringLiteral("/Research"),
                                                  L + QStringLiteral("/Archive/Research")),
                  c.expected);
    }

    Fixture f;
    auto state = f.state();
    state->setExpandedCollections({L + QStringLiteral("/Research/AI"), L + QStringLiteral("/ResearchNotes")});
    state->setSelection(SidebarSelection::collection(L + QStringLiteral("/Research")));
    QVariantMap info{{QStringLiteral("oldPath"), L + QStringLiteral("/Research")},
                     {QStringLiteral("newPath"), L + QStringLiteral("/Archive/Research")}};
    // A message without the new path must change nothing, which is checked before the complete one
    // is sent.
    state->followRelocatedCollection({{QStringLiteral("oldPath"), info.value(QStringLiteral("oldPath"))}});
    EXPECT_EQ(describe(state->selection()), QStringLiteral("collection ") + L + QStringLiteral("/Research"));
    state->followRelocatedCollection(info);
    EXPECT_EQ(state->expandedCollections(),
              (QSet<QString>{L + QStringLiteral("/Archive/Research/AI"), L + QStringLiteral("/ResearchNotes")}));
    EXPECT_EQ(describe(state->selection()), QStringLiteral("collection ") + L + QStringLiteral("/Archive/Research"));
    // The scope has to follow along with the selection, or the list would go on asking for the old
    // path.
    EXPECT_EQ(state->scope().collectionPath, L + QStringLiteral("/Archive/Research"));
}

// The delay runs on the manual clock, so 499 ms and one more pin it to 500 ms without real
// waiting. The further five seconds show that the refresh does not repeat.
TEST(SidebarState, ShowingPostsOneFolderRefreshHalfASecondLater)
{
    Fixture f;
    auto state = f.state();
    int posts = 0;
    QObject context;
    NotificationCenter::shared().observe(QStringLiteral("RefreshArchivFolders"), &context,
                                         [&](const QVariantMap &) { ++posts; });
    state->onShow();
    f.clock.advance(499ms);
    EXPECT_EQ(posts, 0);
    f.clock.advance(1ms);
    EXPECT_EQ(posts, 1);
    f.clock.advance(5s);
    EXPECT_EQ(posts, 1);
}

TEST(ArchivFolderTree, RescansOnTheTickAndDropsRequestsWhileScanning)
{
    Fixture f;
    f.makeFolders({QStringLiteral("A")});
    ArchivFolderTree::Links links;
    links.libraryRoot = [&f] { return f.libraryRoot; };
    links.isInitialized = [] { return true; };
    links.timers = f.clock.factory();
    ArchivFolderTree tree(links, &f.settings);
    // Both spies exist before the first load so that it is included in the counts below. Ticks
    // depend on the manual clock, but a scan finishes through the event loop, which is why each
    // one is waited for.
    QSignalSpy scans(&tree, &ArchivFolderTree::scanFinished);
    QSignalSpy changes(&tree, &ArchivFolderTree::archivFoldersChanged);

    tree.handleAppear();
    ASSERT_TRUE(scans.wait());
    EXPECT_TRUE(tree.hasInitiallyLoaded());
    // Only A is counted: the fixture also makes Inbox on disk, and the tree leaves it out.
    ASSERT_EQ(tree.archivFolders().size(), 1);

    // A folder made on disk shows at the next tick, without any notification.
    f.makeFolders({QStringLiteral("B/C")});
    f.clock.advance(2s);
    ASSERT_TRUE(scans.wait());
    EXPECT_EQ(ArchivFolderTree::allFolderPaths(tree.archivFolders()),
              (QSet<QString>{f.path(QStringLiteral("A")), f.path(QStringLiteral("B")), f.path(QStringLiteral("B/C"))}));
    // One change came from the first load and one from this tick.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.last().first().toBool(), false); // a rescan is not animated

    // A burst of refreshes starts one scan; an unchanged tree publishes nothing.
    for (int i = 0; i < 5; ++i)
        NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    // The first post starts a scan, and the other four arrive while it is running and are dropped.
    // It cannot have finished yet, because the event loop has not run since.
    EXPECT_TRUE(tree.isScanning());
    ASSERT_TRUE(scans.wait());
    QCoreApplication::processEvents();
    // The three scans are the first load, the tick and the whole burst. Events are processed
    // before counting so that a queued extra scan has a chance to show up.
    EXPECT_EQ(scans.size(), 3);
    EXPECT_EQ(changes.size(), 2);

    // Hiding crawl folders rescans at once.
    writeTestFile(f.path(QStringLiteral("B/crawl.json")), "{}");
    // The new file turns B into a crawl folder. Changing the setting is enough to start the scan,
    // with no clock advance, and B disappears together with its child C.
    f.settings.setValue(QStringLiteral("crawlerHideCrawlFoldersInSidebar"), true);
    ASSERT_TRUE(scans.wait());
    EXPECT_EQ(ArchivFolderTree::allFolderPaths(tree.archivFolders()), QSet<QString>{f.path(QStringLiteral("A"))});

    // Off screen the ticks stop.
    tree.stopRefreshTimer();
    f.makeFolders({QStringLiteral("D")});
    // Ten seconds would cover five ticks of two seconds. The new folder D staying out of the list
    // confirms that none of them scanned.
    f.clock.advance(10s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tree.isScanning());
    EXPECT_EQ(tree.archivFolders().size(), 1);
}

TEST(ArchivFolderTree, LoadsAfterStartUpAndFollowsTheLibrary)
{
    Fixture f;
    f.makeFolders({QStringLiteral("A")});
    bool initialized = false;
    ArchivFolderTree::Links links;
    links.libraryRoot = [&f] { return f.libraryRoot; };
    // Captured by reference, so the tree sees the flag change later in the test.
    links.isInitialized = [&initialized] { return initialized; };
    links.timers = f.clock.factory();
    ArchivFolderTree tree(links, &f.settings);
    QSignalSpy scans(&tree, &ArchivFolderTree::scanFinished);
    tree.handleAppear(); // not initialised yet: no load
    EXPECT_FALSE(tree.isScanning());

    initialized = true;
    NotificationCenter::shared().post(QStringLiteral("AppStateInitialized"));
    // The notification does not load at once: the scan starts 200 ms after it, so nothing may be
    // running at 199 ms.
    f.clock.advance(199ms);
    EXPECT_FALSE(tree.isScanning());
    f.clock.advance(1ms);
    ASSERT_TRUE(scans.wait());
    EXPECT_TRUE(tree.hasInitiallyLoaded());

    // Another library: its folders, with a load of its own.
    TempFolder other;
    const QString otherRoot = other.path() + QStringLiteral("/Other");
    ASSERT_TRUE(QDir().mkpath(otherRoot + QStringLiteral("/Archiv/Z")));
    const auto old = f.libraryRoot;
    // The link has to return the new root before the handler is called, because the scan it starts
    // must read the new library. The old value is copied first to be passed along.
    f.libraryRoot = otherRoot;
    tree.handleLibraryRootChange(old, f.libraryRoot);
    // The flag drops back as soon as the library changes and does not wait for the new scan to
    // finish.
    EXPECT_FALSE(tree.hasInitiallyLoaded());
    ASSERT_TRUE(scans.wait());
    ASSERT_EQ(tree.archivFolders().size(), 1);
    EXPECT_EQ(tree.archivFolders().first().name, QStringLiteral("Z"));

    // The library gone: the handler does nothing and the tree keeps its list.
    tree.handleLibraryRootChange(f.libraryRoot, std::nullopt);
    // The root is removed only after the handler has run, so it was the empty new value that made
    // the handler do nothing. The refresh that follows finds no library and starts no scan.
    f.libraryRoot.reset();
    tree.refreshIfIdle();
    EXPECT_FALSE(tree.isScanning());
    EXPECT_EQ(tree.archivFolders().size(), 1);
}
