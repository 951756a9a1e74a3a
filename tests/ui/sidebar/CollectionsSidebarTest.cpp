// SPDX-License-Identifier: AGPL-3.0-or-later
// The collections in the sidebar over a real temporary library and
// collection store: the rows and their order, expanding, the row menu,
// drops onto a collection, deleting and the edit sheet.
#include "SidebarTestLibrary.h"

#include "Pellorin/ui/sidebar/CollectionEditView.h"
#include "Pellorin/ui/sidebar/CollectionsTree.h"
#include "Pellorin/ui/sidebar/SidebarDelegate.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"
#include "Pellorin/ui/sidebar/SidebarTreeView.h"
#include "Pellorin/ui/sidebar/SmartCollectionCreationView.h"
#include "platform/core/NotificationCenter.h"

#include "QtPrinters.h"
#include "platform/core/Mnemonics.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Uses the path as the ID too and takes the name from the last segment, so "/C/A/B" becomes a node
// named "B". Nothing is created on disk.
CollectionNode node(const QString &path, QList<CollectionNode> children = {})
{
    CollectionNode n;
    n.path = n.id = path;
    n.name = path.section(QLatin1Char('/'), -1);
    n.children = std::move(children);
    return n;
}

// Turns rows into text with two spaces per level, so a single list comparison checks order,
// nesting and visibility together: a row at level 2 named C reads "    C".
QStringList lines(const QList<VisibleCollectionRow> &rows)
{
    QStringList out;
    for (const VisibleCollectionRow &row : rows)
        out << QString(row.level * 2, QLatin1Char(' ')) + row.node->name;
    return out;
}

// What the Collections section lists, indented by level.
QStringList collectionLines(const SidebarModel &model)
{
    // Reads the rows through the model's own interface, in the same indented form as lines(), so
    // it covers what a view would be given. A caption row is listed like any other.
    QStringList out;
    const QModelIndex section = model.sectionIndex(SidebarModel::Section::collections);
    for (int row = 0; row < model.rowCount(section); ++row) {
        const QModelIndex index = model.index(row, 0, section);
        out << QString(index.data(SidebarModel::levelRole).toInt() * 2, QLatin1Char(' ')) + index.data().toString();
    }
    return out;
}

// A library with Alpha/{Inner/{Deep}}, beta and Gamma, and a shown sidebar over it.
struct CollectionsFixture {
    // Declared first because the path below is built from its root, and because members are
    // destroyed in reverse order: the sidebar goes before the library it works on.
    SidebarTestLibrary library;
    QString c = library.root + QStringLiteral("/Collections");
    std::unique_ptr<LibrarySidebar> sidebar;

    explicit CollectionsFixture(bool withCollections = true)
    {
        if (withCollections) {
            // Created out of order on purpose, so that a sorted list of rows cannot come from the
            // order of creation.
            for (const char *name : {"beta", "Gamma", "Alpha"})
                EXPECT_TRUE(library.collections.createCollection(QString::fromLatin1(name)));
            // Parents come first: Inner needs the Alpha folder, and Deep needs Inner.
            EXPECT_TRUE(library.collections.createCollection(QStringLiteral("Inner"), c + "/Alpha"));
            EXPECT_TRUE(library.collections.createCollection(QStringLiteral("Deep"), c + "/Alpha/Inner"));
        }
        sidebar = std::make_unique<LibrarySidebar>(library.environment());
        sidebar->resize(260, 700);
        sidebar->show();
        // The tests click at positions taken from visualRect, which needs a window that is shown
        // and laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sidebar.get()));
    }
    QStringList rows() const { return collectionLines(*sidebar->model()); }
    // Null while no alert exists, so the tests use it both to check that nothing was reported and
    // to read the message.
    QMessageBox *alert() const { return sidebar->findChild<QMessageBox *>(QStringLiteral("errorAlert")); }
    QStringList members(const QString &path) const
    {
        // The marker keeps a collection that does not exist apart from one that exists without
        // items, which gives an empty list.
        const auto found = library.collections.node(path);
        return found ? found->metadata.items : QStringList{QStringLiteral("<missing>")};
    }
};

} // namespace

TEST(CollectionsTree, VisibleRowsAreSortedByCodePointAndFollowTheExpandedSet)
{
    // Capitals come before small letters in code point order: A is 65, G is 71 and b is 98. An
    // order that ignores case would put beta between Alpha and Gamma.
    const QList<CollectionNode> top{node("/C/beta"), node("/C/Gamma"), node("/C/Alpha")};
    EXPECT_EQ(lines(CollectionsTree::visibleCollectionRows(top, {})), (QStringList{"Alpha", "Gamma", "beta"}));
    // Composed and decomposed umlauts sort alike, after every ASCII letter.
    const QList<CollectionNode> accents{node(QStringLiteral("/C/A\u0308pfel")), node("/C/zoo"), node("/C/Zeta")};
    // The decomposed name starts with a plain A (65) and would lead the list if compared as it
    // stands. Composed, its first letter is U+00C4 (196), which lies after z (122).
    EXPECT_EQ(lines(CollectionsTree::visibleCollectionRows(accents, {})),
              (QStringList{"Zeta", "zoo", QStringLiteral("A\u0308pfel")}));

    const QList<CollectionNode> chain{node("/C/A", {node("/C/A/B", {node("/C/A/B/C")})}), node("/C/Z")};
    struct Case {
        QSet<QString> expanded;
        QStringList rows;
    };
    // Each case runs on the same chain A > B > C with Z beside it. A row shows only if every
    // ancestor is in the set; whether its own path is there matters only for its children.
    const Case cases[] = {
        {{}, {"A", "Z"}},
        {{"/C/A", "/C/A/B/C"}, {"A", "  B", "Z"}}, // C stays hidden: B is collapsed
        {{"/C/A/B"}, {"A", "Z"}},                  // a collapsed ancestor hides expanded descendants
        {{"/C/A", "/C/A/B", "/C/Z"}, {"A", "  B", "    C", "Z"}}, // a leaf in the set adds nothing
        {CollectionsTree::allCollectionPaths(chain), {"A", "  B", "    C", "Z"}},
    };
    for (const Case &test : cases)
        EXPECT_EQ(lines(CollectionsTree::visibleCollectionRows(chain, test.expanded)), test.rows) << qPrintable(test.rows.join(QLatin1Char(',')));
    // Leaves are part of the set as well, so C and Z are expected although they have nothing to
    // open.
    EXPECT_EQ(CollectionsTree::allCollectionPaths(chain), (QSet<QString>{"/C/A", "/C/A/B", "/C/A/B/C", "/C/Z"}));
}

TEST(CollectionsSidebar, RowsFollowTheStoreAndTheExpandAllCommands)
{
    CollectionsFixture f;
    // Checks the model's consistency as it changes during the whole test, and in Fatal mode aborts
    // at the first broken rule, for instance a row inserted without the proper signals.
    QAbstractItemModelTester tester(f.sidebar->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "Gamma", "beta"}));
    const QModelIndex alpha = f.sidebar->model()->collectionIndex(f.c + "/Alpha");
    EXPECT_TRUE(alpha.data(SidebarModel::hasSubfoldersRole).toBool());
    EXPECT_EQ(alpha.data(SidebarModel::iconNameRole).toString(), QStringLiteral("folder"));

    // The chevron of a collection with children opens it; one without children does nothing.
    const QRect alphaRect = f.sidebar->treeView()->visualRect(alpha);
    // The click goes to the viewport, because visualRect gives viewport coordinates. The 0 is the
    // row's level, as Alpha lies at the top.
    QTest::mouseClick(f.sidebar->treeView()->viewport(), Qt::LeftButton, {},
                      SidebarDelegate::chevronRect(alphaRect, 0).center());
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "  Inner", "Gamma", "beta"}));
    const QRect gammaRect = f.sidebar->treeView()->visualRect(f.sidebar->model()->collectionIndex(f.c + "/Gamma"));
    QTest::mouseClick(f.sidebar->treeView()->viewport(), Qt::LeftButton, {},
                      SidebarDelegate::chevronRect(gammaRect, 0).center());
    // Looks at the state and not at the rows, since a childless path in the expanded set would not
    // change what is listed.
    EXPECT_FALSE(f.sidebar->state().expandedCollections().contains(f.c + "/Gamma"));

    // The rows are read straight after the post, without running the event loop, so the sidebar
    // has to react before post returns.
    NotificationCenter::shared().post(QStringLiteral("SidebarCollapseAll"));
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "Gamma", "beta"}));
    EXPECT_TRUE(f.sidebar->state().expandedCollections().isEmpty());
    NotificationCenter::shared().post(QStringLiteral("SidebarExpandAll"));
    // Expand All reaches below the first level: Inner was opened as well, so Deep shows at level
    // 2.
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "  Inner", "    Deep", "Gamma", "beta"}));

    // A collection made or removed elsewhere shows at once; the others keep their state.
    ASSERT_TRUE(f.library.collections.createCollection(QStringLiteral("Another")));
    // Another sorts after Alpha, as n follows l, but comes below Alpha's whole subtree because it
    // is a sibling of Alpha.
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "  Inner", "    Deep", "Another", "Gamma", "beta"}));
    ASSERT_TRUE(f.library.collections.setIconName(f.c + "/Gamma", QStringLiteral("star")));
    EXPECT_EQ(f.sidebar->model()->collectionIndex(f.c + "/Gamma").data(SidebarModel::iconNameRole).toString(),
              QStringLiteral("star"));

    // Clicking a row selects the collection and hands its path to the window.
    QSignalSpy scopes(f.sidebar.get(), &LibrarySidebar::scopeChanged);
    // The rectangle is fetched only now, since expanding and adding rows has moved beta down.
    const QRect beta = f.sidebar->treeView()->visualRect(f.sidebar->model()->collectionIndex(f.c + "/beta"));
    // Ten pixels from the right edge keeps the click off the chevron, so it selects the row and
    // does not try to open it.
    QTest::mouseClick(f.sidebar->treeView()->viewport(), Qt::LeftButton, {}, QPoint(beta.right() - 10, beta.center().y()));
    EXPECT_EQ(f.sidebar->state().selection(), SidebarSelection::collection(f.c + "/beta"));
    // Only asks that the signal came, not how often; the scope itself is read from the sidebar
    // below.
    ASSERT_FALSE(scopes.isEmpty());
    EXPECT_EQ(f.sidebar->scope().collectionPath, f.c + "/beta");
}

TEST(CollectionsSidebar, WithoutCollectionsOnlyTheCaptionShowsAndTheCommandsChangeNothing)
{
    CollectionsFixture f(false);
    // The caption is a row of the model, so the section has one row even without collections.
    EXPECT_EQ(f.rows(), (QStringList{"No collections yet"}));
    // A path without a collection. With a non-empty set the test can tell a command that does
    // nothing from one that clears the set, as Collapse All does when there are collections.
    const QSet<QString> stale{f.c + "/Gone"};
    f.sidebar->state().setExpandedCollections(stale);
    NotificationCenter::shared().post(QStringLiteral("SidebarCollapseAll"));
    EXPECT_EQ(f.sidebar->state().expandedCollections(), stale);
    NotificationCenter::shared().post(QStringLiteral("SidebarExpandAll"));
    EXPECT_EQ(f.sidebar->state().expandedCollections(), stale);
    const QModelIndex caption = f.sidebar->model()->index(0, 0, f.sidebar->model()->sectionIndex(SidebarModel::Section::collections));
    // The caption takes no selection and stands for none, so selectionAt gives an empty result for
    // it.
    EXPECT_FALSE(f.sidebar->model()->flags(caption) & Qt::ItemIsSelectable);
    EXPECT_FALSE(f.sidebar->model()->selectionAt(caption));

    ASSERT_TRUE(f.library.collections.createCollection(QStringLiteral("First")));
    // The first collection takes the caption's place; the two are not listed together.
    EXPECT_EQ(f.rows(), (QStringList{"First"}));
}

TEST(CollectionsSidebar, DropsOntoACollection)
{
    CollectionsFixture f;
    const QString first = f.library.addItem(1, QStringLiteral("Inbox"));
    const QString second = f.library.addItem(2, QStringLiteral("Inbox"));
    int refreshes = 0;
    QObject observer;
    // Counts the requests to reload the item list. The handler writes to the local counter by
    // reference, so refreshes must outlive the observation.
    NotificationCenter::shared().observe(QStringLiteral("RefreshItemList"), &observer,
                                         [&](const QVariantMap &) { ++refreshes; });
    const QString alpha = f.c + "/Alpha";
    const QString inner = alpha + "/Inner";

    // Onto itself, into its own descendant, onto the collection it already lies in: nothing, no alert.
    struct Refused {
        QString dragged;
        QString target;
    };
    // The three pairs follow the order named above. For the last, Inner already lies in Alpha, so
    // a move would change nothing.
    for (const Refused &refused : {Refused{alpha, alpha}, Refused{alpha, inner + "/Deep"}, Refused{inner, alpha}}) {
        // The last argument is true for a drag from this sidebar's own application and false for a
        // foreign one, which may not move collections.
        EXPECT_FALSE(f.sidebar->handleCollectionDrop(refused.target, {LibraryDragPayload::smartCollection(refused.dragged)},
                                                     true))
            << qPrintable(refused.dragged + " -> " + refused.target);
    }
    // Archiv folders are not for collections.
    EXPECT_FALSE(f.sidebar->handleCollectionDrop(alpha, {LibraryDragPayload::archivFolder(f.library.path("Inbox"))}, true));
    EXPECT_FALSE(f.alert());
    EXPECT_EQ(refreshes, 0);
    // The folder is still where it was, so the refusals did not touch the disk either.
    EXPECT_TRUE(QFileInfo(inner).isDir());

    // Two items (one twice) and a collection in one drag: the items first, then the move.
    f.sidebar->state().setSelection(SidebarSelection::collection(f.c + "/beta"));
    // The collection stands first in the list although the items are handled first, so the order
    // of the payloads does not decide. The items come as second, first, second.
    const QList<LibraryDragPayload> payloads{
        LibraryDragPayload::smartCollection(f.c + "/beta"),
        LibraryDragPayload::items({{second, {}, {}, {}}, {first, {}, {}, {}}}),
        LibraryDragPayload::items({{second, {}, {}, {}}}),
    };
    EXPECT_TRUE(f.sidebar->handleCollectionDrop(f.c + "/Gamma", payloads, true));
    // Keeps the order of the drag and drops the repeat: second, first, second becomes second,
    // first.
    EXPECT_EQ(f.members(f.c + "/Gamma"), (QStringList{second, first}));
    // One refresh for the whole drop, although two payloads carried items.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(QFileInfo(f.c + "/Gamma/beta").isDir());
    // The target is opened so that the moved collection can be seen beneath it; its row appears at
    // level 1 in the list below.
    EXPECT_TRUE(f.sidebar->state().expandedCollections().contains(f.c + "/Gamma"));
    EXPECT_EQ(f.sidebar->state().selection(), SidebarSelection::collection(f.c + "/Gamma/beta"));
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "Gamma", "  beta"}));
    // The view's own highlight is checked apart from the state, as the row was moved to another
    // parent and must be selected again there.
    EXPECT_TRUE(f.sidebar->treeView()->selectionModel()->isSelected(f.sidebar->model()->collectionIndex(f.c + "/Gamma/beta")));

    // Members already: still taken and refreshed. A foreign drag adds items but never moves collections.
    EXPECT_TRUE(f.sidebar->handleCollectionDrop(f.c + "/Gamma", {LibraryDragPayload::items({{first, {}, {}, {}}})}, true));
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(f.sidebar->handleCollectionDrop(f.c + "/Gamma", {LibraryDragPayload::smartCollection(alpha)}, false));
    EXPECT_TRUE(QFileInfo(alpha).isDir());

    // Gives a top-level Inner besides Alpha/Inner, so two collections of the same name can be
    // dropped on Gamma.
    ASSERT_TRUE(f.library.collections.createCollection(QStringLiteral("Inner")));
    // Two at once: the first moves, the second clashes with it and tells the user.
    EXPECT_TRUE(f.sidebar->handleCollectionDrop(f.c + "/Gamma", {LibraryDragPayload::smartCollection(f.c + "/Inner"),
                                                                 LibraryDragPayload::smartCollection(inner)},
                                                true));
    EXPECT_TRUE(QFileInfo(f.c + "/Gamma/Inner").isDir());
    ASSERT_TRUE(f.alert());
    EXPECT_EQ(f.alert()->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(f.alert()->text(), QStringLiteral("A collection with that name already exists"));
    // The one that clashed stays under Alpha; a failed move leaves its source in place.
    EXPECT_TRUE(QFileInfo(inner).isDir());
}

TEST(CollectionsSidebar, DeletingAsksFirstAndRefusesNonEmptyCollections)
{
    CollectionsFixture f;
    const QString gamma = f.c + "/Gamma";
    // The inner call creates the item in the Inbox and returns the value that addItem then files
    // under Gamma. Three rounds give the count in the message below.
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(f.library.collections.addItem(f.library.addItem(n, QStringLiteral("Inbox")), gamma));
    f.sidebar->state().setSelection(SidebarSelection::collection(gamma));
    // Selected and expanded beforehand, so that a refused deletion can be shown to leave both
    // alone.
    f.sidebar->state().setExpandedCollections({gamma});

    struct Refusal {
        QString path;
        QString message;
    };
    for (const Refusal &refusal : {Refusal{gamma, "Collection contains 3 items and cannot be deleted"},
                                   Refusal{f.c + "/Alpha", "Collection has subfolders and cannot be deleted"}}) {
        // Deletes without asking; the confirmation belongs to requestCollectionDelete, used
        // further down.
        f.sidebar->performCollectionDelete(refusal.path);
        ASSERT_TRUE(f.alert());
        EXPECT_EQ(f.alert()->text(), refusal.message);
        EXPECT_TRUE(QFileInfo(refusal.path).isDir());
        // alert() searches by object name, so the first box must be gone before the next round, or
        // its old text could be read again.
        delete f.alert();
    }
    EXPECT_EQ(f.sidebar->state().selection(), SidebarSelection::collection(gamma));
    EXPECT_EQ(f.sidebar->state().expandedCollections(), QSet<QString>{gamma});

    // Deleting another collection leaves the selection; the confirmation names the collection.
    QMessageBox *box = f.sidebar->requestCollectionDelete({f.c + "/beta", QStringLiteral("beta"), std::nullopt});
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete Collection"));
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("Are you sure you want to delete the collection 'beta'? This action cannot be undone."));
    box->findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
    // The deletion may finish after click() has returned, so the test waits for the folder to
    // disappear before it looks at rows and selection.
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(f.c + "/beta"); }));
    EXPECT_EQ(f.sidebar->state().selection(), SidebarSelection::collection(gamma));
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "Gamma"}));

    // Deleting the selected collection (or the one holding it) falls back to All Items.
    const QString deep = f.c + "/Alpha/Inner/Deep";
    f.sidebar->state().setSelection(SidebarSelection::collection(deep));
    f.sidebar->performCollectionDelete(deep);
    EXPECT_FALSE(QFileInfo::exists(deep));
    EXPECT_EQ(f.sidebar->state().selection(), SidebarSelection::filter(SidebarFilter::allItems));
}

TEST(CollectionsSidebar, RowMenuOffersSubCollectionEditAndDelete)
{
    CollectionsFixture f;
    QMenu menu;
    // Fills the menu without opening it, so the actions can be read and triggered directly and no
    // popup blocks the test.
    f.sidebar->fillCollectionMenu(menu, {f.c + "/Alpha", QStringLiteral("Alpha"), std::nullopt});
    QStringList entries;
    // Separators are actions too and take up an index: Create is 0, Edit is 1, the separator 2 and
    // Delete 3. Mnemonic marks are stripped so that the plain captions can be compared.
    for (QAction *action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : withoutMnemonics(action->text()));
    EXPECT_EQ(entries, (QStringList{"Create Sub-Collection", "Edit Collection", "-", "Delete Collection"}));

    menu.actions().at(0)->trigger();
    // Found through the sidebar, so the sheet has to be created as its child, directly or further
    // down.
    auto *creation = f.sidebar->findChild<SmartCollectionCreationView *>();
    ASSERT_TRUE(creation);
    EXPECT_EQ(creation->title(), QStringLiteral("New Sub-Collection"));
    creation->nameField()->setText(QStringLiteral("Child"));
    creation->createCollection();
    // The new collection lies inside Alpha, which shows that the sheet took its parent from the
    // row the menu was filled for.
    EXPECT_TRUE(f.library.collections.node(f.c + "/Alpha/Child"));

    menu.actions().at(1)->trigger();
    auto *edit = f.sidebar->findChild<CollectionEditView *>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->selectedIcon(), QStringLiteral("folder")); // no icon of its own
    EXPECT_EQ(edit->newName(), QStringLiteral("Alpha"));
}

TEST(CollectionEditView, SaveAndReturnFollowWhatChanged)
{
    CollectionsFixture f;
    const QString gamma = f.c + "/Gamma";
    // saveEnabled is the state of the Save button after typing and picking an icon; returnSaves
    // tells whether Return in the name field closes the sheet.
    struct Case {
        QString typed;
        QString icon;
        bool saveEnabled;
        bool returnSaves;
    };
    const Case cases[] = {
        {"Gamma", "folder", false, false},  // nothing changed
        {"Gamma ", "folder", true, true},   // white space only: Save closes without renaming
        {"   ", "folder", false, false},    // blank
        {"", "star", false, false},         // empty, whatever the icon
        {"Gamma", "star", true, false},     // the icon alone is saved only by Save
        {"Delta", "folder", true, true},
    };
    for (const Case &test : cases) {
        // A new sheet for each case, so no typed name, icon or closed state carries over to the
        // next one.
        CollectionEditView sheet(gamma, QStringLiteral("Gamma"), QStringLiteral("folder"), f.library.collections,
                                 &f.library.container->mainContext(), &f.library.settings);
        sheet.nameField()->setText(test.typed);
        sheet.selectIcon(test.icon);
        EXPECT_EQ(sheet.saveButton()->isEnabled(), test.saveEnabled) << qPrintable(test.typed + "|" + test.icon);
        // Set up before the submit, as a spy records only what is emitted after it is made.
        // finished covers every way of closing the dialog.
        QSignalSpy closed(&sheet, &QDialog::finished);
        // Submitting here would rename Gamma and break the check after the loop, which expects all
        // three names unchanged. For this case only the button's state is looked at.
        if (test.typed == "Delta")
            continue; // a real rename: below
        sheet.submitName();
        EXPECT_EQ(!closed.isEmpty(), test.returnSaves) << qPrintable(test.typed + "|" + test.icon);
    }
    EXPECT_EQ(f.rows(), (QStringList{"Alpha", "Gamma", "beta"}));

    // A new name with spaces around it and a new icon: the folder is renamed in its
    // parent, and the icon lands on the new path; a selected collection follows.
    f.sidebar->state().setSelection(SidebarSelection::collection(f.c + "/Alpha/Inner"));
    CollectionEditView rename(f.c + "/Alpha/Inner", QStringLiteral("Inner"), QStringLiteral("folder"),
                              f.library.collections, &f.library.container->mainContext(), &f.library.settings);
    // The spaces are trimmed before the folder is renamed: the collection is looked up as Renamed,
    // without them.
    rename.nameField()->setText(QStringLiteral("  Renamed  "));
    // Clicks the cell itself, whereas the cases above call selectIcon; both ways must set the icon
    // that Save stores.
    rename.iconCell(QStringLiteral("star"))->click();
    QSignalSpy accepted(&rename, &QDialog::accepted);
    rename.saveButton()->click();
    // Checked without waiting, so the rename and the closing have to be done by the time click()
    // returns.
    EXPECT_EQ(accepted.size(), 1);
    const auto renamed = f.library.collections.node(f.c + "/Alpha/Renamed");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->metadata.iconName, QStringLiteral("star"));
    EXPECT_FALSE(QFileInfo::exists(f.c + "/Alpha/Inner"));
    EXPECT_EQ(f.sidebar->state().selection(), SidebarSelection::collection(f.c + "/Alpha/Renamed"));

    // A sibling's name: the error under the form, the sheet open with the typed name.
    CollectionEditView clash(f.c + "/beta", QStringLiteral("beta"), QStringLiteral("folder"), f.library.collections,
                             &f.library.container->mainContext(), &f.library.settings);
    // Differs from the existing Gamma only in case and still clashes: names of siblings are
    // compared without regard to case.
    clash.nameField()->setText(QStringLiteral("GAMMA"));
    QSignalSpy finished(&clash, &QDialog::finished);
    clash.save();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(clash.renameError(), QStringLiteral("A collection with that name already exists"));
    // The failed attempt is over, so the sheet is no longer busy, and Save is enabled again for
    // another try.
    EXPECT_FALSE(clash.isRenaming());
    EXPECT_EQ(clash.nameField()->text(), QStringLiteral("GAMMA"));
    EXPECT_TRUE(clash.saveButton()->isEnabled());
}

TEST(CollectionEditView, IconSelectorRemembersItsStateAndSetsTheHeight)
{
    SidebarTestLibrary library;
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("One")));
    const QString one = library.root + QStringLiteral("/Collections/One");
    {
        // An icon name outside the grid, so the loop below must find none of the cells selected.
        // The context is null, as nothing is renamed here.
        CollectionEditView sheet(one, QStringLiteral("One"), QStringLiteral("not.in.grid"), library.collections, nullptr,
                                 &library.settings);
        EXPECT_FALSE(sheet.isIconSelectorExpanded());
        // 200 is the height with the selector closed; opening it adds 120 and gives the 320
        // expected below.
        EXPECT_EQ(sheet.height(), 200);
        EXPECT_EQ(CollectionEditView::availableIcons().size(), 85);
        for (const QString &icon : CollectionEditView::availableIcons())
            EXPECT_FALSE(sheet.iconCell(icon)->property("selected").toBool()) << qPrintable(icon);
        sheet.iconDisclosure()->click();
        EXPECT_EQ(sheet.height(), 320);
    }
    // The first sheet was destroyed at the end of its block, so the open state can only reach this
    // one through the shared settings. Its height is right from the start, without a click.
    CollectionEditView next(one, QStringLiteral("One"), QStringLiteral("folder"), library.collections, nullptr,
                            &library.settings);
    EXPECT_TRUE(next.isIconSelectorExpanded());
    EXPECT_EQ(next.height(), 320);
    EXPECT_TRUE(next.iconCell(QStringLiteral("folder"))->property("selected").toBool());
}
