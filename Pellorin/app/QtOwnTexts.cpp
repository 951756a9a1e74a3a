// SPDX-License-Identifier: AGPL-3.0-or-later
// Texts of Qt's own buttons that our windows show. Qt ships no catalogue for
// some of our languages (Hindi); listing them here puts them in ours, which
// the program consults after Qt's own.
#include <QtGlobal>

namespace {

[[maybe_unused]] const char *const qtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

} // namespace
