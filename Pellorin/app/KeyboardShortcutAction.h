// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "FocusContext.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The keyboard actions of the interface. Some work everywhere (the global
// ones), the others only in the focus areas that list them.
enum class KeyboardShortcutAction {
    focusSidebar,
    focusItemList,
    focusDetail,
    focusSearch,
    deleteItems, // raw value "delete"
    undo,
    redo,
    copy,
    paste,
    quickPaste,
    selectAll,
    favorite,
    markRead,
    addTags,
    newFolder,
    newCollection,
    expandAll,
    collapseAll,
    quickCapture,
    clearSearch,
    capture,
    cancel,
    selectCollection,
    reset,
    importSettings,
    exportSettings,
};

QString rawValue(KeyboardShortcutAction action);
std::optional<KeyboardShortcutAction> keyboardShortcutActionFromRawValue(QStringView raw);
// Every action, in declaration order.
const QList<KeyboardShortcutAction> &allKeyboardShortcutActions();
// The name log lines use ("Quick Paste URL").
QString title(KeyboardShortcutAction action);

// The actions available in every area, in their fixed order.
const QList<KeyboardShortcutAction> &globalKeyboardShortcutActions();
// The actions of one area, in their fixed order (a global action may be listed too).
const QList<KeyboardShortcutAction> &areaActions(FocusContext context);

size_t qHash(KeyboardShortcutAction action, size_t seed = 0);

Q_DECLARE_METATYPE(KeyboardShortcutAction)
