// SPDX-License-Identifier: AGPL-3.0-or-later
// The sidebar's sheets offscreen: New Folder, New Collection with its icon
// grid, and Rename Folder with the selection following the folder.
#include "SidebarTestLibrary.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/library/collections/CollectionValidator.h"
#include "Pellorin/ui/folders/NewSubfolderSheet.h"
#include "Pellorin/ui/sidebar/ArchivFolderRenameSheet.h"
#include "Pellorin/ui/sidebar/CollectionEditView.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"
#include "Pellorin/ui/sidebar/SidebarCollectionCreationView.h"
#include "Pellorin/ui/sidebar/SidebarIcons.h"
#include "Pellorin/ui/sidebar/SmartCollectionCreationView.h"
#include "platform/core/NotificationCenter.h"

#include "QtPrinters.h"

#include <QHash>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

// Gives an empty string when no error shows, so one comparison covers both the message and its
// absence. isHidden() turns false as soon as the row itself has been shown, even in a sheet that
// never was. isVisible() would miss the message in sheets that the tests drive without show().
QString errorText(const QDialog &sheet)
{
    const QWidget *row = sheet.findChild<QWidget *>(QStringLiteral("errorRow"));
    if (!row || row->isHidden())
        return {};
    // Not guarded against null: a label named errorText must exist wherever an errorRow does.
    return sheet.findChild<QLabel *>(QStringLiteral("errorText"))->text();
}

} // namespace

TEST(SidebarCollectionCreationView, MakesAFolderInArchivOrSaysWhyNot)
{
    SidebarTestLibrary library;
    // Made before any sheet opens, so that the later attempt to create it meets a folder already
    // on disk.
    library.makeFolders({QStringLiteral("Existing")});
    // Folder operations of other tests may post a late refresh of their own;
    // what counts is a refresh posted once the folder is there.
    QStringList refreshedWith;
    // Declared after library and refreshedWith, which the lambda captures by reference, so both
    // outlive the object the observation is registered with.
    QObject context;
    NotificationCenter::shared().observe(QStringLiteral("RefreshArchivFolders"), &context, [&](const QVariantMap &) {
        // Replaced on each notification by the folder names found on disk at that moment. Plain
        // files are left out.
        refreshedWith = QDir(library.archiv).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    });

    SidebarCollectionCreationView sheet(library.root, &library.recorder, library.clock.factory());
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.size(), QSize(600, 180));
    EXPECT_EQ(sheet.findChild<QLabel *>(QStringLiteral("sheetTitle"))->text(), QStringLiteral("New Folder"));
    // Opening the location part adds 60 pixels of height, from 180 to 240, and leaves the width
    // alone.
    sheet.locationButton()->click();
    EXPECT_EQ(sheet.size(), QSize(600, 240));
    EXPECT_EQ(sheet.findChild<QLabel *>(QStringLiteral("locationPath"))->text(), library.archiv);

    // Blanks keep Create off and Return does nothing.
    QTest::keyClicks(sheet.nameField(), QStringLiteral("   "));
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    // Return is tried apart from the button, because a disabled button alone does not prove that
    // the key refuses blanks too.
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_FALSE(sheet.isCreating());

    // Names that would land outside Archiv, nested, or out of the tree's sight are refused.
    for (const QString &name : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("Inbox"), QStringLiteral(".hidden")}) {
        sheet.nameField()->setText(name);
        sheet.createButton()->click();
        EXPECT_EQ(errorText(sheet), QStringLiteral("Error: Invalid folder name provided")) << qPrintable(name);
        // The refusal is there as soon as click() returns and no creation has begun, so no waiting
        // is needed here. The rename sheet differs: it reports its refusals only after its work
        // has started.
        EXPECT_FALSE(sheet.isCreating());
    }
    // Taken relative to Archiv, "../x" would have made x beside it in the library root, and "a/b"
    // would have made a inside it. Neither may be left behind by a refused name.
    EXPECT_FALSE(QFileInfo::exists(library.root + QStringLiteral("/x")));
    EXPECT_FALSE(QFileInfo::exists(library.path(QStringLiteral("a"))));

    // Trimmed, made, recorded and refreshed; closes 0.1 s later.
    sheet.nameField()->setText(QStringLiteral("  Travel  "));
    sheet.createButton()->click();
    // Creation is still under way when click() returns, and Cancel stays off for that time. The
    // result has to be waited for.
    EXPECT_TRUE(sheet.isCreating());
    EXPECT_FALSE(sheet.cancelButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return refreshedWith.contains(QStringLiteral("Travel")); }));
    EXPECT_EQ(errorText(sheet), QString());
    // The folder exists, but the closing delay runs on the manual clock, which has not moved yet.
    // Advancing it by 100 ms closes the sheet within the call, so the result can be read straight
    // after.
    EXPECT_TRUE(sheet.isVisible());
    // Its row outlives the clean-up while other devices catch up.
    EXPECT_TRUE(CollectionValidator::shared().isRecentlyCreated(library.path(QStringLiteral("Travel"))));
    library.clock.advance(100ms);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    // An existing folder is no error; a file in the way is.
    SidebarCollectionCreationView existing(library.root, &library.recorder, library.clock.factory());
    existing.nameField()->setText(QStringLiteral("Existing"));
    QTest::keyClick(existing.nameField(), Qt::Key_Return);
    // The listing left by the Travel step already names Existing, so without this the wait below
    // would succeed at once and prove nothing.
    refreshedWith.clear();
    ASSERT_TRUE(waitUntil([&] { return refreshedWith.contains(QStringLiteral("Existing")); }));
    // A plain file that holds the name makes creating the folder fail on disk, although the name
    // itself is valid.
    writeTestFile(library.path(QStringLiteral("Blocked")), "not a folder");
    SidebarCollectionCreationView blocked(library.root, &library.recorder, library.clock.factory());
    blocked.nameField()->setText(QStringLiteral("Blocked"));
    blocked.createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !blocked.isCreating(); }));
    // Only the fixed beginning is compared, since the reason that follows it is not pinned down
    // here.
    EXPECT_TRUE(errorText(blocked).startsWith(QStringLiteral("Error: Failed to create folder: ")));
    // After a failure the typed name stays and Create is on again, so the user can correct the
    // name or retry.
    EXPECT_EQ(blocked.nameField()->text(), QStringLiteral("Blocked"));
    EXPECT_TRUE(blocked.createButton()->isEnabled());

    // Without a library nothing can be created.
    SidebarCollectionCreationView none(std::nullopt, &library.recorder, library.clock.factory());
    // The name is a valid one, so only the missing library root can be what keeps Create off.
    none.nameField()->setText(QStringLiteral("Anything"));
    EXPECT_FALSE(none.createButton()->isEnabled());
    EXPECT_EQ(none.findChild<QLabel *>(QStringLiteral("noLibraryText"))->text(),
              QStringLiteral("No library location set. Please configure in Settings."));
}

TEST(SmartCollectionCreationView, CreatesWithTheChosenIconAndShowsTheStoresRefusal)
{
    SidebarTestLibrary library;
    // The size of the palette is fixed here: adding or removing an icon means changing this number
    // as well.
    EXPECT_EQ(SmartCollectionCreationView::availableIcons().size(), 84);
    // Every stored name draws, unknown ones as a folder.
    EXPECT_EQ(SidebarIcons::role(QStringLiteral("heart")), QStringLiteral("favorite"));
    EXPECT_EQ(SidebarIcons::role(QStringLiteral("tram.fill")), QStringLiteral("tram"));
    EXPECT_EQ(SidebarIcons::role(QStringLiteral("no.such.symbol")), QStringLiteral("folder"));

    {
        // No parent path is given, so the new collection goes directly under Collections. The
        // sheet lives in a block of its own, while the collections and settings carry over to the
        // sheets that follow.
        SmartCollectionCreationView sheet(std::nullopt, library.collections, &library.settings);
        sheet.show();
        EXPECT_EQ(sheet.title(), QStringLiteral("New Collection"));
        // 280 is the height with the icon grid open. With the grid closed the sheet is 160 high,
        // as checked further down.
        EXPECT_EQ(sheet.size(), QSize(600, 280));
        EXPECT_EQ(sheet.selectedIcon(), QStringLiteral("folder.badge.gearshape"));
        EXPECT_TRUE(sheet.iconCell(QStringLiteral("folder.badge.gearshape"))->property("selected").toBool());
        sheet.iconCell(QStringLiteral("heart"))->click();
        EXPECT_TRUE(sheet.iconCell(QStringLiteral("heart"))->property("selected").toBool());
        // The choice is exclusive: picking heart has to clear the mark on the icon that was chosen
        // at the start.
        EXPECT_FALSE(sheet.iconCell(QStringLiteral("folder.badge.gearshape"))->property("selected").toBool());
        QTest::keyClicks(sheet.nameField(), QStringLiteral("  Reading  "));
        sheet.createButton()->click();
        // Unlike the folder sheet, this one has finished when click() returns: neither a wait nor
        // a clock step comes before the check.
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        // The path carries no blanks, which shows that "  Reading  " was trimmed before it was
        // stored.
        const auto node = library.collections.node(library.root + QStringLiteral("/Collections/Reading"));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->metadata.iconName, QStringLiteral("heart"));
    }
    {
        // The same name in any case: the store's message under the icons; the sheet stays open.
        SmartCollectionCreationView sheet(std::nullopt, library.collections, &library.settings);
        sheet.show();
        sheet.nameField()->setText(QStringLiteral("reading"));
        QTest::keyClick(sheet.nameField(), Qt::Key_Return);
        EXPECT_EQ(errorText(sheet), QStringLiteral("Error: A collection with that name already exists"));
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_TRUE(sheet.createButton()->isEnabled());
        // Closing the grid shrinks the sheet and the next one opens closed.
        sheet.iconDisclosure()->click();
        EXPECT_EQ(sheet.size(), QSize(600, 160));
    }
    // The sheet before this one closed its grid, so this one starts at 160 without a click. With a
    // parent path given, the title changes and "Later" is stored beneath Reading.
    SmartCollectionCreationView sub(library.root + QStringLiteral("/Collections/Reading"), library.collections,
                                    &library.settings);
    EXPECT_EQ(sub.size(), QSize(600, 160));
    EXPECT_EQ(sub.title(), QStringLiteral("New Sub-Collection"));
    sub.nameField()->setText(QStringLiteral("Later"));
    sub.createButton()->click();
    EXPECT_TRUE(library.collections.node(library.root + QStringLiteral("/Collections/Reading/Later")));
}

// The collection sheets' palettes: each symbol its own glyph (not the folder
// that stands in for an unknown name), drawn so it stands out of its tile.
TEST(CollectionIconPalette, EverySymbolDrawsAGlyphOfItsOwnThatStandsOutOfItsTile)
{
    for (const QStringList *palette : {&SmartCollectionCreationView::availableIcons(), &CollectionEditView::availableIcons()}) {
        // Starts empty for each palette, so a symbol offered by both sheets does not count as a
        // clash with itself.
        QHash<QByteArray, QString> drawnBy;
        for (const QString &symbol : *palette) {
            const QString role = AppIcons::roleForSymbol(symbol);
            // These two checks stop the test before drawing, so an unknown symbol is reported by
            // name and not as a duplicate picture.
            ASSERT_FALSE(role.isEmpty()) << qPrintable(symbol);
            ASSERT_TRUE(AppIcons::has(role)) << qPrintable(symbol) << " " << qPrintable(role);
            const QImage drawn = AppIcons::icon(role).pixmap(32, 32).toImage();
            // The raw pixels serve as the key: two symbols that draw alike give equal bytes. The
            // array takes a copy, so it stays valid after the image is gone.
            const QByteArray pixels(reinterpret_cast<const char *>(drawn.constBits()), drawn.sizeInBytes());
            EXPECT_FALSE(drawnBy.contains(pixels))
                << qPrintable(symbol) << " draws as " << qPrintable(drawnBy.value(pixels));
            // Stored only after the check, so that a failure can name the earlier symbol with the
            // same picture.
            drawnBy.insert(pixels, symbol);
        }
    }

    SidebarTestLibrary library;
    SmartCollectionCreationView sheet(std::nullopt, library.collections, &library.settings);
    sheet.show();
    // A fresh sheet starts with folder.badge.gearshape chosen, so star stands for the unchosen
    // look and the other for the chosen one.
    for (const QString &symbol : {QStringLiteral("star"), QStringLiteral("folder.badge.gearshape")}) {
        // Unchosen and chosen: the glyph's pixels differ clearly from the tile around them.
        QToolButton *cell = sheet.iconCell(symbol);
        const QImage shot = cell->grab().toImage();
        // A pixel near the left edge at half height is taken as the colour of the tile, so the
        // glyph must not reach that far out.
        const QColor tile = shot.pixelColor(3, shot.height() / 2);
        int standing = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The comparison adds 1 or 0. With a tile of grey 240, a pixel of grey 140 differs
                // by 100 and counts, while one of 160 differs by 80 and does not. More than 20
                // such pixels are required, so a few stray ones are not enough.
                standing += std::abs(qGray(c.rgb()) - qGray(tile.rgb())) > 90;
            }
        }
        EXPECT_GT(standing, 20) << qPrintable(symbol);
    }
}

TEST(ArchivFolderRenameSheet, RenamesAndTheSelectionFollows)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Work/Sub"), QStringLiteral("Other")});
    // The environment's callbacks and pointers lead back into library, so library is declared
    // first and destroyed last.
    LibrarySidebar sidebar(library.environment());
    // The selection lies below the folder to be renamed, and the expanded set holds that folder
    // itself. The rename has to rewrite both kinds of path.
    sidebar.state().setSelection(SidebarSelection::archivFolder(library.path(QStringLiteral("Work/Sub"))));
    sidebar.state().setExpandedFolders({library.path(QStringLiteral("Work"))});

    ArchivFolderRenameSheet *sheet = sidebar.presentRenameSheet(library.folder(QStringLiteral("Work")));
    EXPECT_EQ(sheet->size(), QSize(500, 200));
    EXPECT_EQ(sheet->nameField()->text(), QStringLiteral("Work"));
    EXPECT_FALSE(sheet->saveButton()->isEnabled());

    // Only surrounding blanks differ: Save is on but does nothing.
    sheet->nameField()->setText(QStringLiteral(" Work "));
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    // The trimmed text equals the current name, so the click must not start a rename.
    sheet->saveButton()->click();
    EXPECT_FALSE(sheet->isRenaming());

    // Two names that are invalid in themselves, and one that is valid but taken by the sibling
    // folder made above.
    const struct {
        const char *typed;
        const char *error;
    } refused[] = {
        {"..", "Error: Invalid folder name provided"},
        {"a/b", "Error: Invalid folder name provided"},
        {"Other", "Error: A folder with this name already exists"},
    };
    for (const auto &c : refused) {
        sheet->nameField()->setText(QString::fromLatin1(c.typed));
        sheet->saveButton()->click();
        // Here even a refused name first puts the sheet into its renaming state with Cancel off,
        // and the error arrives later. Save must be on again afterwards, as the next round uses
        // the same sheet.
        EXPECT_TRUE(sheet->isRenaming());
        EXPECT_FALSE(sheet->cancelButton()->isEnabled());
        ASSERT_TRUE(waitUntil([&] { return !sheet->isRenaming(); }));
        EXPECT_EQ(errorText(*sheet), QString::fromLatin1(c.error));
        EXPECT_TRUE(sheet->saveButton()->isEnabled());
    }
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("Work/Sub"))).isDir());

    // The sheet may be deleted once it closes. The guard turns null in that case, so after Return
    // only the guard is asked and no longer the plain pointer.
    QPointer<ArchivFolderRenameSheet> guard(sheet);
    sheet->nameField()->setText(QStringLiteral("  Jobs "));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !guard || !guard->isVisible(); }));
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("Jobs/Sub"))).isDir());
    // The leading Work becomes Jobs in both places: the selection Work/Sub turns into Jobs/Sub.
    // The expanded set is compared as a whole, so a leftover entry for Work would fail. Both are
    // checked without a further wait, so they must be up to date when the sheet goes.
    EXPECT_EQ(sidebar.state().selection(), SidebarSelection::archivFolder(library.path(QStringLiteral("Jobs/Sub"))));
    EXPECT_EQ(sidebar.state().expandedFolders(), QSet<QString>{library.path(QStringLiteral("Jobs"))});
}

TEST(LibrarySidebar, OpensItsSheetsOnTheMenuCommands)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Parent")});
    LibrarySidebar sidebar(library.environment());
    NotificationCenter::shared().post(QStringLiteral("SidebarNewFolder"));
    // Looked up right after the post, so the sidebar has to open the sheet during the notification
    // and as a descendant of its own.
    auto *folderSheet = sidebar.findChild<SidebarCollectionCreationView *>();
    ASSERT_TRUE(folderSheet);
    // The test has selected no folder, and the new one is aimed at Archiv itself.
    EXPECT_EQ(folderSheet->targetFolder(), library.archiv);
    NotificationCenter::shared().post(QStringLiteral("SidebarNewCollection"));
    auto *collectionSheet = sidebar.findChild<SmartCollectionCreationView *>();
    ASSERT_TRUE(collectionSheet);
    EXPECT_EQ(collectionSheet->title(), QStringLiteral("New Collection"));

    // A new sub-folder opens its parent; a refused name is said, and offered again next time.
    NewSubfolderSheet *sub = sidebar.presentNewSubfolderSheet(library.folder(QStringLiteral("Parent")));
    sub->nameField()->setText(QStringLiteral("Inbox"));
    sub->createButton()->click();
    // This refusal appears in a message box below the sidebar, found by its object name, and not
    // in an error row as in the New Folder sheet.
    ASSERT_TRUE(sidebar.findChild<QMessageBox *>(QStringLiteral("actionFailedAlert")));
    NewSubfolderSheet *again = sidebar.presentNewSubfolderSheet(library.folder(QStringLiteral("Parent")));
    EXPECT_EQ(again->nameField()->text(), QStringLiteral("Inbox"));
    again->nameField()->setText(QStringLiteral("Child"));
    again->createButton()->click();
    // Checked straight after the click, so the sub-folder must be on disk by the time the click
    // returns.
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("Parent/Child"))).isDir());
    EXPECT_TRUE(sidebar.state().expandedFolders().contains(library.path(QStringLiteral("Parent"))));
}

// A person opens a sheet and types at once: the name goes into its field, the
// space never presses a button, and Return makes the thing.
TEST(LibrarySidebar, ANameTypedIntoAFreshSheetLandsInItsFieldAndReturnMakesIt)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Parent")});
    LibrarySidebar sidebar(library.environment());
    // Shown for real, because the keyboard focus tested below needs an active window.
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    const auto collectionNamed = [&](const QString &name) {
        for (const CollectionNode &node : library.collections.collections()) {
            if (node.name == name)
                return true;
        }
        return false;
    };
    // One row for each sheet: open brings it up and returns it, and made looks for the result on
    // disk or in the collections. The callbacks capture local variables by reference and are valid
    // only inside this test.
    struct Case {
        const char *sheet;
        std::function<QDialog *()> open;
        std::function<bool()> made;
    };
    // The same name can serve three times, as it lands in Archiv, in Parent and among the
    // collections, where the results do not collide.
    const Case cases[] = {
        {"New Folder",
         [&]() -> QDialog * {
             NotificationCenter::shared().post(QStringLiteral("SidebarNewFolder"));
             return sidebar.findChild<SidebarCollectionCreationView *>();
         },
         [&] { return QFileInfo(library.path(QStringLiteral("Python Docs"))).isDir(); }},
        {"New Subfolder",
         [&]() -> QDialog * { return sidebar.presentNewSubfolderSheet(library.folder(QStringLiteral("Parent"))); },
         [&] { return QFileInfo(library.path(QStringLiteral("Parent/Python Docs"))).isDir(); }},
        {"New Collection",
         [&]() -> QDialog * {
             NotificationCenter::shared().post(QStringLiteral("SidebarNewCollection"));
             return sidebar.findChild<SmartCollectionCreationView *>();
         },
         [&] { return collectionNamed(QStringLiteral("Python Docs")); }},
    };
    for (const Case &c : cases) {
        // Guarded, since typing or Return may close and delete the sheet while the loop still
        // refers to it.
        QPointer<QDialog> sheet = c.open();
        ASSERT_TRUE(sheet) << c.sheet;
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet)) << c.sheet;
        // The result is ignored on purpose: if the focus never arrives, the assertion below fails
        // and says which widget has the keyboard.
        waitUntil([&] { return QApplication::focusWidget() && sheet->isAncestorOf(QApplication::focusWidget()); });
        // The keys go to whatever widget has the focus and not to nameField(), which would hide a
        // wrong starting focus.
        QWidget *typedInto = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit *>(typedInto))
            << c.sheet << ": the keyboard is in " << (typedInto ? typedInto->metaObject()->className() : "nothing");
        QTest::keyClicks(typedInto, QStringLiteral("Python Docs"));
        EXPECT_TRUE(sheet && sheet->isVisible()) << c.sheet << ": typing closed it";
        QTest::keyClick(typedInto, Qt::Key_Return);
        EXPECT_TRUE(waitUntil(c.made)) << c.sheet;
        // Enough to run out a closing delay such as the 100 ms of the New Folder sheet. A sheet
        // that closes without one is not affected.
        library.clock.advance(1s);
        EXPECT_TRUE(waitUntil([&] { return !sheet || !sheet->isVisible(); })) << c.sheet;
    }
}
