// SPDX-License-Identifier: AGPL-3.0-or-later
// The focus areas and the keyboard-action table: which actions apply where,
// what runs, and the line printed when nothing does.
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/FocusKeyMonitor.h"
#include "Pellorin/app/FocusManager.h"
#include "Pellorin/app/KeyboardShortcutManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using A = KeyboardShortcutAction;
using F = FocusContext;

// Builds a QSet from a braced list, so expected actions can be joined with | and compared without
// regard to order; an action named twice counts once.
QSet<A> set(std::initializer_list<A> actions)
{
    return QSet<A>(actions.begin(), actions.end());
}

// The actions expected in every area. The tests join them to an area's own set, so the item list's
// six actions plus these eight make fourteen.
const QSet<A> globals = set({A::undo, A::redo, A::quickCapture, A::quickPaste, A::focusSidebar, A::focusItemList,
                             A::focusDetail, A::focusSearch});

// The current and the previous area are both the item list although the history is empty, so the
// starting area is not a history entry. Its flag is down as well: being the current area is not
// enough to raise it.
TEST(FocusManager, StartsOnTheItemListWithItsActionsAndNoFlagUp)
{
    FocusManager focus;
    EXPECT_EQ(focus.currentContext(), F::itemList);
    EXPECT_EQ(focus.previousContext(), F::itemList);
    EXPECT_TRUE(focus.focusHistory().isEmpty());
    EXPECT_FALSE(focus.itemListFocused());
    EXPECT_EQ(focus.availableActions(),
              set({A::deleteItems, A::selectAll, A::copy, A::favorite, A::markRead, A::addTags}) | globals);
}

// One manager walks through the rows, so each step also shows that the flag of the area just left
// has gone down again.
TEST(FocusManager, FlagsAndActionsFollowTheArea)
{
    struct Case {
        F context;
        const char *raisedFlag; // none for the three areas without a flag
        QSet<A> areaActions;
    };
    // Shared by the three areas without a flag; the item list has the same five and adds addTags.
    const QSet<A> itemActions = set({A::deleteItems, A::selectAll, A::copy, A::favorite, A::markRead});
    // The order of the rows matters. A new manager already stands on the item list, and entering
    // the current area counts as no change, so that row comes last and is reached from the
    // archivFolder row as a real change.
    const Case cases[] = {
        {F::sidebar, "sidebar", set({A::newFolder, A::newCollection, A::expandAll, A::collapseAll})},
        {F::itemDetail, "itemDetail", set({A::favorite, A::markRead, A::copy})},
        {F::searchField, "searchField", set({A::clearSearch})},
        {F::quickCapture, "quickCapture", set({A::capture, A::cancel, A::selectCollection})},
        {F::settings, "settings", set({A::reset, A::importSettings, A::exportSettings})},
        {F::smartCollection, nullptr, itemActions},
        {F::folder, nullptr, itemActions},
        {F::archivFolder, nullptr, itemActions},
        {F::itemList, "itemList", itemActions | set({A::addTags})},
    };
    FocusManager focus;
    for (const Case &c : cases) {
        focus.setFocus(c.context);
        // Gathers every flag that is up instead of testing only the expected one. Comparing the
        // whole list then proves both that the right flag is up and that the other five are down:
        // after settings, smartCollection must give an empty list.
        const QStringList raised = [&] {
            QStringList flags;
            if (focus.sidebarFocused()) flags << QStringLiteral("sidebar");
            if (focus.itemListFocused()) flags << QStringLiteral("itemList");
            if (focus.itemDetailFocused()) flags << QStringLiteral("itemDetail");
            if (focus.searchFieldFocused()) flags << QStringLiteral("searchField");
            if (focus.quickCaptureFocused()) flags << QStringLiteral("quickCapture");
            if (focus.settingsFocused()) flags << QStringLiteral("settings");
            return flags;
        }();
        // The null check keeps the two cases apart: fromLatin1(nullptr) gives a null string, and a
        // list holding one null string is not equal to an empty list.
        EXPECT_EQ(raised, c.raisedFlag ? QStringList{QString::fromLatin1(c.raisedFlag)} : QStringList())
            << rawValue(c.context).toStdString();
        EXPECT_EQ(focus.availableActions(), c.areaActions | globals) << rawValue(c.context).toStdString();
    }
}

TEST(FocusManager, EnteringTheSameAreaChangesNothingAndTheHistoryKeepsTheLastTen)
{
    FocusManager focus;
    // The spy counts only signals emitted after it is made, so it has to exist before the first
    // setFocus.
    QSignalSpy changes(&focus, &FocusManager::focusChanged);
    focus.setFocus(F::itemList);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(focus.focusHistory().isEmpty());

    // Eleven areas, none equal to its neighbour and the first different from the starting item
    // list, so each call is a real change. The sidebar and the item list come up twice, but apart,
    // and count each time.
    const QList<F> entered{F::sidebar,  F::itemList, F::itemDetail, F::searchField, F::quickCapture, F::settings,
                           F::folder,   F::sidebar,  F::archivFolder, F::itemList,  F::smartCollection};
    for (F context : entered)
        focus.setFocus(context);
    EXPECT_EQ(changes.count(), 11);
    // mid(1) drops only the first sidebar and leaves ten entries, oldest first. The last one is
    // the area just entered, so the history includes the current area, and the second sidebar is
    // kept as an entry of its own.
    EXPECT_EQ(focus.focusHistory(), entered.mid(1));
    EXPECT_EQ(focus.currentContext(), F::smartCollection);
    EXPECT_EQ(focus.previousContext(), F::itemList);
}

TEST(KeyboardShortcuts, TheTableHoldsTheDefaultKeysWhereTheyApply)
{
    KeyboardShortcutManager manager;
    // The last test counts 26 actions in all; without paste that leaves 25.
    EXPECT_EQ(manager.shortcuts().size(), 25); // every action but paste
    EXPECT_FALSE(manager.shortcuts().contains(A::paste));
    EXPECT_EQ(manager.shortcuts().value(A::undo).keySequence(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(manager.shortcuts().value(A::redo).keySequence(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(manager.shortcuts().value(A::quickPaste).keySequence(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    EXPECT_EQ(manager.shortcuts().value(A::newCollection).keySequence(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    // Ctrl+Backspace deletes a word in text fields: items go with the Delete key.
    EXPECT_EQ(manager.shortcuts().value(A::deleteItems).keySequence(), QKeySequence(Qt::Key_Delete));
    // Compares the key alone, unlike the lines above, so it says nothing about modifiers.
    EXPECT_EQ(manager.shortcuts().value(A::addTags).key, Qt::Key_Space);

    // The search field's own list loses the global action it names.
    QList<A> searchField;
    for (const KeyboardShortcut &shortcut : manager.shortcuts(F::searchField))
        searchField.append(shortcut.action);
    // Compared as a list, so order counts: the area's own action first, then the eight global
    // ones. focusSearch appears once, at its place among the global ones.
    EXPECT_EQ(searchField, (QList<A>{A::clearSearch, A::undo, A::redo, A::quickCapture, A::quickPaste,
                                     A::focusSidebar, A::focusItemList, A::focusDetail, A::focusSearch}));
    for (const KeyboardShortcut &shortcut : manager.globalShortcuts())
        EXPECT_FALSE(shortcut.context.has_value());
    EXPECT_EQ(manager.contextShortcuts().value(F::sidebar).first().context, F::sidebar);
}

// The expected lines fix the order of the checks. Paste in the sidebar is neither in the table nor
// allowed there, and the table's message wins; Delete in the sidebar is neither allowed nor
// handled, and the area's message wins. A missing handler is reported only when both earlier
// checks pass.
TEST(KeyboardShortcuts, ExecuteActionRunsWhatTheAreaAllowsAndSaysWhyNot)
{
    struct Case {
        A action;
        F context;
        bool result;
        const char *line; // what is printed, empty when the handler ran
    };
    const Case cases[] = {
        {A::paste, F::itemList, false, "⚠️ KeyboardShortcutManager.executeAction: Shortcut not found or disabled for Paste\n"},
        {A::paste, F::sidebar, false, "⚠️ KeyboardShortcutManager.executeAction: Shortcut not found or disabled for Paste\n"},
        {A::deleteItems, F::sidebar, false, "⚠️ KeyboardShortcutManager.executeAction: Action Delete not available in Sidebar\n"},
        {A::newFolder, F::archivFolder, false,
         "⚠️ KeyboardShortcutManager.executeAction: Action New Folder not available in Archiv Folder\n"},
        // Allowed, but nobody handles them.
        {A::deleteItems, F::itemList, false, "⚠️ KeyboardShortcutManager.executeAction: No handler registered for action: Delete\n"},
        {A::focusItemList, F::searchField, false,
         "⚠️ KeyboardShortcutManager.executeAction: No handler registered for action: Focus Item List\n"},
        {A::focusSidebar, F::settings, false,
         "⚠️ KeyboardShortcutManager.executeAction: No handler registered for action: Focus Sidebar\n"},
        {A::quickPaste, F::quickCapture, true, ""},
        {A::favorite, F::itemDetail, true, ""},
    };
    KeyboardShortcutManager manager;
    QList<A> ran;
    // Only two actions get a handler, so other actions that pass the first two checks end at the
    // "No handler registered" line.
    manager.setActionHandler(A::quickPaste, [&] { ran.append(A::quickPaste); });
    manager.setActionHandler(A::favorite, [&] { ran.append(A::favorite); });
    for (const Case &c : cases) {
        ran.clear();
        // Each case has its own capture, opened before the call and closed by GetCapturedStdout,
        // because googletest allows only one capture of stdout at a time.
        testing::internal::CaptureStdout();
        EXPECT_EQ(manager.executeAction(c.action, c.context), c.result) << rawValue(c.action).toStdString();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        // A list of exactly one entry also rules out a handler that runs twice, and a refused
        // action must leave the list empty.
        EXPECT_EQ(ran, c.result ? QList<A>{c.action} : QList<A>());
    }
}

TEST(KeyboardShortcuts, AsynchronousHandlersStartAfterTheCallAndYieldToSynchronousOnes)
{
    KeyboardShortcutManager manager;
    int asyncRuns = 0;
    int syncRuns = 0;
    // The co_return makes this lambda a coroutine; without a co_ keyword it would be an ordinary
    // function that has to return a Task itself. The counter is captured by reference and so must
    // outlive a run that starts later.
    const auto asyncHandler = [&]() -> QCoro::Task<> {
        ++asyncRuns;
        co_return;
    };
    manager.setAsyncActionHandler(A::undo, asyncHandler);
    // For an asynchronous handler, true means that the action was accepted, not that its work is
    // done.
    EXPECT_TRUE(manager.executeAction(A::undo, F::sidebar));
    EXPECT_EQ(asyncRuns, 0); // started, not yet run
    // An ASSERT, because the check after the redo action relies on this run having brought the
    // counter to exactly 1.
    ASSERT_TRUE(waitUntil([&] { return asyncRuns == 1; }, 2000));

    // Both kinds for one action: only the synchronous one runs.
    manager.setAsyncActionHandler(A::redo, asyncHandler);
    manager.setActionHandler(A::redo, [&] { ++syncRuns; });
    EXPECT_TRUE(manager.executeAction(A::redo, F::itemList));
    EXPECT_EQ(syncRuns, 1);
    // Gives a wrongly queued asynchronous redo the chance to run before the counter is read. It
    // must still be 1, the run left over from undo.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(asyncRuns, 1);

    // A later registration replaces the earlier handler.
    manager.setActionHandler(A::redo, [&] { syncRuns += 10; });
    manager.executeAction(A::redo, F::itemList);
    // 1 from the first handler plus 10 from its replacement; had both run, the sum would be 12.
    EXPECT_EQ(syncRuns, 11);
}

// The focus keys are taken when offered as a shortcut, before the focused
// widget sees them: a text field types nothing, and keys without a modifier
// stay text.
TEST(KeyboardShortcuts, FocusKeysActFromATextFieldAndTypeNothing)
{
    KeyboardShortcutManager manager;
    FocusManager focus;
    QList<A> ran;
    // The action is captured by value, since the loop variable is gone by the time a key runs the
    // handler; the list is shared by reference.
    for (A action : {A::focusSidebar, A::focusItemList, A::focusDetail})
        manager.setActionHandler(action, [&ran, action] { ran.append(action); });
    FocusKeyMonitor monitor(manager, focus);
    // A filter on the application sees events before the widget they are meant for, which lets the
    // monitor act ahead of the line edit.
    qApp->installEventFilter(&monitor);
    QLineEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    // Activating a window can take effect later through the event loop, so the test waits until
    // the field really has the focus.
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &field; }, 2000));
    // A press sent to a widget is offered as a shortcut first, as the window system's are.
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(&field, Qt::Key_1, ctrlAlt);
    QTest::keyClick(&field, Qt::Key_2, ctrlAlt);
    // The keypad's 3 carries an extra modifier and must still count as the same focus key.
    QTest::keyClick(&field, Qt::Key_3, ctrlAlt | Qt::KeypadModifier);
    // keyClick sends a press and a release, so three entries also mean that releases run nothing.
    EXPECT_EQ(ran, (QList<A>{A::focusSidebar, A::focusItemList, A::focusDetail}));
    EXPECT_EQ(field.text(), QString()) << "a focus key typed into the field";
    // Plain text, "/" included, is the field's.
    QTest::keyClicks(&field, QStringLiteral("/1"));
    EXPECT_EQ(field.text(), QStringLiteral("/1"));
    // The plain "1" is the key of the first shortcut without its modifiers, and it must not have
    // run the action again.
    EXPECT_EQ(ran.size(), 3);
    // Removed while the locals still live: the field is destroyed before the monitor, and its last
    // events would otherwise still pass through the filter.
    qApp->removeEventFilter(&monitor);
}

TEST(KeyboardShortcuts, RawValuesNameEachCaseOnce)
{
    EXPECT_EQ(allKeyboardShortcutActions().size(), 26);
    // The round trip also proves the raw values distinct: if two actions shared one, the lookup
    // could return only one of them and the other would fail.
    for (A action : allKeyboardShortcutActions())
        EXPECT_EQ(keyboardShortcutActionFromRawValue(rawValue(action)), action) << rawValue(action).toStdString();
    // The raw value is not always the enumerator's name: delete is a reserved word in C++.
    EXPECT_EQ(rawValue(A::deleteItems), QStringLiteral("delete"));
    // The lookup is case-sensitive, and "Delete" is the name printed in messages, not the raw
    // value.
    EXPECT_FALSE(keyboardShortcutActionFromRawValue(u"Delete").has_value());
    for (F context : allFocusContexts())
        EXPECT_EQ(focusContextFromRawValue(rawValue(context)), context);
    EXPECT_FALSE(focusContextFromRawValue(u"toolbar").has_value());
}

} // namespace
