// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Menus, buttons and tabs take a single "&" as the mark of the next letter's
// key. A text that is the user's own (a folder's name, a title) or an "&" that
// is meant as a word goes through withLiteralAmpersands() before it is shown.
QString withLiteralAmpersands(QString text);

// What a menu or button shows for `text`: its key marks gone, "&&" as "&".
QString withoutMnemonics(const QString &text);

// What a toolbar button shows for a menu entry's text: no key marks, neither
// "&" nor the "(&F)" some languages append, and no trailing ellipsis.
QString toolbarLabel(const QString &menuText);
