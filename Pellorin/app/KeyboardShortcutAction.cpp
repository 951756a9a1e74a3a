// SPDX-License-Identifier: AGPL-3.0-or-later
#include "KeyboardShortcutAction.h"

#include <QHash>
#include <QHashFunctions>

namespace {

// One row per action, holding its raw value and its log title. The table below is the source for
// both lookups by action, for the search by raw value and for the list of all actions. The global
// and per-area lists further down are kept by hand, and they decide where an action can be used.
struct ActionInfo {
    KeyboardShortcutAction action;
    const char *raw;
    const char *title;
};

using A = KeyboardShortcutAction;

// The rows must stand in the enum's declaration order, because info() uses the enum's integer as
// the index: undo is the sixth enumerator, so its value 5 picks the sixth row. An action added to
// the enum needs its row at the same position, or later actions get their neighbour's names.
constexpr ActionInfo actionInfo[] = {
    {A::focusSidebar, "focus_sidebar", "Focus Sidebar"},
    {A::focusItemList, "focus_item_list", "Focus Item List"},
    {A::focusDetail, "focus_detail", "Focus Detail"},
    {A::focusSearch, "focus_search", "Focus Search"},
    {A::deleteItems, "delete", "Delete"},
    {A::undo, "undo", "Undo"},
    {A::redo, "redo", "Redo"},
    {A::copy, "copy", "Copy"},
    {A::paste, "paste", "Paste"},
    {A::quickPaste, "quick_paste", "Quick Paste URL"},
    {A::selectAll, "select_all", "Select All"},
    {A::favorite, "favorite", "Toggle Favorite"},
    {A::markRead, "mark_read", "Toggle Read Status"},
    {A::addTags, "add_tags", "Add Tags"},
    {A::newFolder, "new_folder", "New Folder"},
    {A::newCollection, "new_collection", "New Collection"},
    {A::expandAll, "expand_all", "Expand All"},
    {A::collapseAll, "collapse_all", "Collapse All"},
    {A::quickCapture, "quick_capture", "Quick Capture"},
    {A::clearSearch, "clear_search", "Clear Search"},
    {A::capture, "capture", "Capture"},
    {A::cancel, "cancel", "Cancel"},
    {A::selectCollection, "select_collection", "Select Collection"},
    {A::reset, "reset", "Reset"},
    {A::importSettings, "import_settings", "Import Settings"},
    {A::exportSettings, "export_settings", "Export Settings"},
};

const ActionInfo &info(KeyboardShortcutAction action)
{
    // There is no range check, so the value must be a declared enumerator.
    return actionInfo[int(action)];
}

} // namespace

QString rawValue(KeyboardShortcutAction action)
{
    return QString::fromLatin1(info(action).raw);
}

std::optional<KeyboardShortcutAction> keyboardShortcutActionFromRawValue(QStringView raw)
{
    // An exact, case-sensitive search: "delete" finds deleteItems, while "Delete" or "deleteItems"
    // gives nullopt.
    for (const ActionInfo &entry : actionInfo) {
        if (raw == QLatin1String(entry.raw))
            return entry.action;
    }
    return std::nullopt;
}

const QList<KeyboardShortcutAction> &allKeyboardShortcutActions()
{
    // Built once on first use; callers share the same list by reference.
    static const QList<KeyboardShortcutAction> all = [] {
        QList<KeyboardShortcutAction> list;
        for (const ActionInfo &entry : actionInfo)
            list.append(entry.action);
        return list;
    }();
    return all;
}

QString title(KeyboardShortcutAction action)
{
    return QString::fromLatin1(info(action).title);
}

const QList<KeyboardShortcutAction> &globalKeyboardShortcutActions()
{
    static const QList<KeyboardShortcutAction> global{A::undo,         A::redo,          A::quickCapture,
                                                      A::quickPaste,   A::focusSidebar,  A::focusItemList,
                                                      A::focusDetail,  A::focusSearch};
    return global;
}

const QList<KeyboardShortcutAction> &areaActions(FocusContext context)
{
    // Shared by the three item-bearing areas below. It must be declared before the table, which
    // copies it while being built.
    static const QList<KeyboardShortcutAction> itemActions{A::deleteItems, A::selectAll, A::copy, A::favorite,
                                                           A::markRead};
    static const QHash<FocusContext, QList<KeyboardShortcutAction>> lists{
        {FocusContext::sidebar, {A::newFolder, A::newCollection, A::expandAll, A::collapseAll}},
        {FocusContext::itemList, {A::deleteItems, A::selectAll, A::copy, A::favorite, A::markRead, A::addTags}},
        {FocusContext::itemDetail, {A::favorite, A::markRead, A::copy}},
        {FocusContext::searchField, {A::clearSearch, A::focusItemList}},
        {FocusContext::quickCapture, {A::capture, A::cancel, A::selectCollection}},
        {FocusContext::settings, {A::reset, A::importSettings, A::exportSettings}},
        {FocusContext::smartCollection, itemActions},
        {FocusContext::folder, itemActions},
        {FocusContext::archivFolder, itemActions},
    };
    // A static empty list, so that an area without an entry can still be answered with a reference
    // that outlives the call.
    static const QList<KeyboardShortcutAction> none;
    const auto it = lists.constFind(context);
    return it == lists.constEnd() ? none : *it;
}

size_t qHash(KeyboardShortcutAction action, size_t seed)
{
    return ::qHash(int(action), seed);
}
