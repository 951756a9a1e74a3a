// SPDX-License-Identifier: AGPL-3.0-or-later
// Undo and redo from the Edit menu and the keys: the key monitor on its own,
// then a main window over a real library on a temporary HOME, where a deleted
// item comes back, and a text field being edited keeps Ctrl+Z for itself.
#include "RecordingServices.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/UndoKeyMonitor.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"

#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/core/Mnemonics.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimeZone>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), true);

// The table part calls eventFilter() directly with one event at a time, so label, key position and
// modifiers are checked without a window. The part after the loop sends three events through one
// monitor, to check what it remembers between a shortcut offer and the press that follows.
TEST(UndoKeyMonitor, TakesZByLabelOrPlaceAndConsumesOnlyWhatItStarted)
{
    // starts is what the callback returns, consumed is what eventFilter() must return, and
    // performed lists the isRedo argument of each callback call. An empty performed means the
    // callback was not asked at all, while {false} with consumed false means it was asked and
    // declined.
    struct Case {
        const char *name;
        QEvent::Type type;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        bool starts; // what the decision answers
        bool consumed;
        std::vector<bool> performed;
    };
    // Scan code 52 matches the number given to the monitor below. Key_Y with 52 therefore undoes
    // by place, Key_Y with 29 matches neither way, and Key_Z with 0 matches by label alone.
    // Without Ctrl, even a match both ways must not reach the callback.
    const Case cases[] = {
        {"ctrl+z", QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, 0, true, true, {false}},
        {"ctrl+shift+z redoes", QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0, true, true, {true}},
        {"alt does not matter", QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, 0, true, true, {false}},
        {"the key in the Z position", QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier, 52, true, true, {false}},
        {"another key labelled Y", QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier, 29, true, false, {}},
        {"no ctrl", QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, 52, true, false, {}},
        {"nothing to undo", QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, 0, false, false, {false}},
        {"nothing to undo, as a shortcut", QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier, 0, false, false, {false}},
    };
    QWidget target;
    for (const Case &c : cases) {
        std::vector<bool> performed;
        // Each row gets its own monitor, so a press that one row leaves to be swallowed cannot
        // change the result of the next.
        UndoKeyMonitor monitor(
            [&](bool isRedo) {
                // The call is recorded before the answer is given, so rows with starts false still
                // show that they asked.
                performed.push_back(isRedo);
                return c.starts;
            },
            nullptr, 52);
        QKeyEvent event(c.type, c.key, c.modifiers, c.scanCode, 0, 0);
        // A new QEvent starts out accepted. Clearing that first means isAccepted() below reports
        // what the monitor did, not the default.
        event.ignore();
        EXPECT_EQ(monitor.eventFilter(&target, &event), c.consumed) << c.name;
        EXPECT_EQ(performed, c.performed) << c.name;
        // Accepting a ShortcutOverride tells Qt not to run a matching shortcut, so a declined
        // offer has to stay ignored for the menu to get its turn.
        if (c.type == QEvent::ShortcutOverride) {
            EXPECT_EQ(event.isAccepted(), c.consumed) << c.name;
        }
    }

    // Taken as a shortcut offer: accepted (no menu shortcut fires), and the
    // press that follows is swallowed without a second undo.
    std::vector<bool> performed;
    UndoKeyMonitor monitor([&](bool isRedo) { performed.push_back(isRedo); return true; }, nullptr, 52);
    QKeyEvent offer(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    offer.ignore();
    EXPECT_TRUE(monitor.eventFilter(&target, &offer));
    EXPECT_TRUE(offer.isAccepted());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(monitor.eventFilter(&target, &press));
    // Two events have been consumed but only one undo was performed, so the count shows that the
    // press was swallowed and not acted on.
    EXPECT_EQ(performed, std::vector<bool>{false});
    // The swallowing covers a single press. A later press with no offer before it counts as new
    // and undoes again, giving {false, false}.
    QKeyEvent nextPress(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(monitor.eventFilter(&target, &nextPress));
    EXPECT_EQ(performed, (std::vector<bool>{false, false}));
}

// A focusable widget that keeps the keys it is given (modifier keys aside).
class KeyRecorder : public QWidget
{
public:
    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
    QList<int> keys;

protected:
    // The base class is not called, so the event stays accepted and goes no further up the
    // parents. QTest sends a separate Control or Shift press ahead of a modified key; leaving
    // those out lets a test compare keys with exactly {Key_Z}.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift)
            keys.append(event->key());
    }
};

class UndoRedo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setting is removed before access is restored, so a value saved earlier in the run is
        // gone by then.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        LibraryManager::shared().restoreLibraryAccess();
        PellorinApp::Options options;
        options.services = rec.services();
        app = std::make_unique<PellorinApp>(std::move(options));
        // The cast is unchecked and relies on MainWindow::install() having run during static
        // initialisation above.
        window = static_cast<MainWindow *>(app->openMainWindow());
        // A fatal failure in SetUp() makes googletest skip the test body, so the tests can use the
        // pointers below without checking them.
        ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
        for (QAction *menu : window->menuBar()->actions()) {
            if (withoutMnemonics(menu->text()) == QStringLiteral("Edit"))
                edit = menu->menu();
        }
        ASSERT_NE(edit, nullptr);
        // The items are looked up by object name because their titles change with the stack, for
        // example from "Undo" to "Undo Delete "Report"".
        undoItem = edit->findChild<QAction *>(QStringLiteral("undo"));
        redoItem = edit->findChild<QAction *>(QStringLiteral("redo"));
        ASSERT_TRUE(undoItem && redoItem);
        field = new QLineEdit;
        // The toolbar takes ownership of a widget added to it, so the fixture never deletes field
        // or recorder.
        window->toolbar()->addWidget(field);
        recorder = new KeyRecorder;
        window->toolbar()->addWidget(recorder);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    AppStateCore &core() { return app->appState().appStateCore(); }
    UndoRedoStack &stack() { return core().itemOperationService().undoRedoStack(); }
    ModelContext &context() { return core().lifecycleManager().modelContainer()->mainContext(); }

    // A stored item with its folder in Archiv/Inbox and its meta.json.
    std::shared_ptr<Item> addItem(const QString &uuid, const QString &title)
    {
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + title, std::nullopt, title,
                                           QStringList(), QStringLiteral("example.org"),
                                           QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6), QTimeZone::utc()),
                                           QStringList());
        // This must name the same folder as createItemDirectory() below and hasFolder(), or the
        // record and the disk would disagree about where the item lies.
        item->setPhysicalFolderPath(QStringLiteral("Inbox"));
        item->setHasHtmlFormat(true);
        item->addSnapshot(std::make_shared<Snapshot>(uuid, SnapshotType::html, QStringLiteral("snapshot.html"),
                                                     QStringLiteral("hash"), 12));
        context().insert(item);
        // These are EXPECT and not ASSERT because the function returns a value, and googletest's
        // fatal assertions need a void function.
        EXPECT_TRUE(context().save());
        FileStructureManager &layout = FileStructureManager::shared();
        auto made = layout.createItemDirectory(*item, QStringLiteral("Inbox"));
        EXPECT_TRUE(made);
        writeTestFile(*made + QStringLiteral("/snapshot.html"), "<html><body>" + title.toUtf8() + "</body></html>");
        EXPECT_TRUE(layout.writeMetadata(*item));
        return item;
    }

    bool isStored(const QString &uuid)
    {
        // A new fetch is made on each call, so waitUntil() can poll this. A failed fetch counts as
        // not stored.
        auto items = context().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuid});
        return items && !items->empty();
    }

    // The item's folder is in Archiv/Inbox (its name ends with the uuid).
    static bool hasFolder(const QString &uuid)
    {
        const QDir inbox(LibraryManager::defaultLibraryPath() + QStringLiteral("/Archiv/Inbox"));
        return !inbox.entryList({QStringLiteral("*") + uuid}, QDir::Dirs).isEmpty();
    }

    void focus(QWidget *widget)
    {
        widget->setFocus();
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == widget; }, 2000));
    }

    // Members are destroyed in reverse order, so the app goes before rec, whose services it was
    // given.
    Recording rec;
    std::unique_ptr<PellorinApp> app;
    MainWindow *window = nullptr;
    QMenu *edit = nullptr;
    QAction *undoItem = nullptr;
    QAction *redoItem = nullptr;
    QLineEdit *field = nullptr;
    KeyRecorder *recorder = nullptr;
};

// Each test its own items: the tests share one library, and its trash.
const QString uuidA = QStringLiteral("7A1C6E0A-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("7A1C6E0A-0000-4000-8000-00000000000B");
const QString uuidC = QStringLiteral("7A1C6E0A-0000-4000-8000-00000000000C");

TEST_F(UndoRedo, ATextFieldKeepsItsUndoAndAnEmptyOneLetsADeletedItemComeBack)
{
    EXPECT_EQ(withoutMnemonics(undoItem->text()), QStringLiteral("Undo"));
    EXPECT_FALSE(undoItem->isEnabled());
    EXPECT_EQ(undoItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(redoItem->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    // The deletion is checked straight away, while undo and redo below are waited for because they
    // finish later.
    core().deleteItems({addItem(uuidA, QStringLiteral("Report"))});
    ASSERT_FALSE(isStored(uuidA));
    EXPECT_FALSE(hasFolder(uuidA));
    EXPECT_EQ(withoutMnemonics(undoItem->text()), QStringLiteral("Undo Delete \"Report\""));
    EXPECT_TRUE(undoItem->isEnabled());
    EXPECT_EQ(withoutMnemonics(redoItem->text()), QStringLiteral("Redo"));
    EXPECT_FALSE(redoItem->isEnabled());

    // Typing has something to undo: Ctrl+Z and the menu item (whose title
    // names the library action) both undo the typing, not the deletion.
    focus(field);
    QTest::keyClicks(field, QStringLiteral("abc"));
    // The three typed letters form one undo step in QLineEdit, so a single Ctrl+Z empties the
    // field.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    undoItem->trigger();
    EXPECT_EQ(field->text(), QString());
    // A library undo queued by mistake would run here, before the stack is checked to still hold
    // the deletion.
    QCoreApplication::processEvents();
    EXPECT_EQ(stack().undoStack().size(), 1);
    EXPECT_FALSE(isStored(uuidA));

    // A field with nothing to undo lets the library undo.
    field->setText(QString());
    // setText() clears the line edit's undo and redo history. Without that, the Ctrl+Shift+Z
    // further down could bring back "abc" instead of reaching the library.
    ASSERT_FALSE(field->isUndoAvailable());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isStored(uuidA); }, 3000));
    EXPECT_EQ(withoutMnemonics(undoItem->text()), QStringLiteral("Undo"));
    EXPECT_FALSE(undoItem->isEnabled());
    EXPECT_EQ(withoutMnemonics(redoItem->text()), QStringLiteral("Redo Delete \"Report\""));
    EXPECT_TRUE(redoItem->isEnabled());
    EXPECT_TRUE(hasFolder(uuidA));

    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return !isStored(uuidA); }, 3000));
    EXPECT_EQ(withoutMnemonics(undoItem->text()), QStringLiteral("Undo Delete \"Report\""));
}

TEST_F(UndoRedo, OnePressUndoesOnceAndWithNothingToUndoTheKeyTravelsOn)
{
    // The order matters: "First" is deleted before "Second", so the first undo must bring back
    // uuidB and leave uuidC deleted.
    core().deleteItems({addItem(uuidC, QStringLiteral("First"))});
    core().deleteItems({addItem(uuidB, QStringLiteral("Second"))});
    // Exactly two entries also shows that a stack filled by an earlier test does not carry over to
    // this app.
    ASSERT_EQ(stack().undoStack().size(), 2);

    focus(recorder);
    QTest::keyClick(recorder, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isStored(uuidB); }, 3000));
    // A second undo from the same press would have been queued beside the first.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(stack().undoStack().size(), 1);
    EXPECT_FALSE(isStored(uuidC));
    // The key was consumed on its way, so the focused widget must not have seen it.
    EXPECT_TRUE(recorder->keys.isEmpty());

    QTest::keyClick(recorder, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isStored(uuidC); }, 3000));
    EXPECT_TRUE(recorder->keys.isEmpty());

    // Nothing left to undo: the focused widget gets the key.
    QTest::keyClick(recorder, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(recorder->keys, QList<int>{Qt::Key_Z});
    // Both undone deletions now wait to be redone, and the third press added nothing to them.
    EXPECT_EQ(stack().redoStack().size(), 2);
}

} // namespace
