// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FocusContext.h"

#include <QHashFunctions>

// Maps each focus area to a fixed identifier and to a readable name, and turns an identifier back
// into its area. The way back searches allFocusContexts() and compares with rawValue(), so one
// table of identifiers serves both directions. A new area needs an entry in both switches and in
// that list.
QString rawValue(FocusContext context)
{
    switch (context) {
    case FocusContext::sidebar: return QStringLiteral("sidebar");
    case FocusContext::itemList: return QStringLiteral("itemList");
    case FocusContext::itemDetail: return QStringLiteral("itemDetail");
    case FocusContext::searchField: return QStringLiteral("searchField");
    case FocusContext::quickCapture: return QStringLiteral("quickCapture");
    case FocusContext::settings: return QStringLiteral("settings");
    case FocusContext::smartCollection: return QStringLiteral("smartCollection");
    case FocusContext::folder: return QStringLiteral("folder");
    case FocusContext::archivFolder: return QStringLiteral("archivFolder");
    }
    return {};
}

std::optional<FocusContext> focusContextFromRawValue(QStringView raw)
{
    for (FocusContext context : allFocusContexts()) {
        // The match is exact and case-sensitive: "Sidebar", the display name, finds nothing, and
        // neither does an empty string.
        if (rawValue(context) == raw)
            return context;
    }
    return std::nullopt;
}

const QList<FocusContext> &allFocusContexts()
{
    // Built on the first call and shared from then on, so the returned reference stays valid. An
    // area left out here would still have its names but could not be read back from its
    // identifier.
    static const QList<FocusContext> all{FocusContext::sidebar,      FocusContext::itemList,
                                         FocusContext::itemDetail,   FocusContext::searchField,
                                         FocusContext::quickCapture, FocusContext::settings,
                                         FocusContext::smartCollection, FocusContext::folder,
                                         FocusContext::archivFolder};
    return all;
}

QString displayName(FocusContext context)
{
    switch (context) {
    case FocusContext::sidebar: return QStringLiteral("Sidebar");
    case FocusContext::itemList: return QStringLiteral("Item List");
    case FocusContext::itemDetail: return QStringLiteral("Item Detail");
    case FocusContext::searchField: return QStringLiteral("Search Field");
    case FocusContext::quickCapture: return QStringLiteral("Quick Capture");
    case FocusContext::settings: return QStringLiteral("Settings");
    case FocusContext::smartCollection: return QStringLiteral("Smart Collection");
    case FocusContext::folder: return QStringLiteral("Folder");
    case FocusContext::archivFolder: return QStringLiteral("Archiv Folder");
    }
    return {};
}

size_t qHash(FocusContext context, size_t seed)
{
    // The cast selects Qt's hash for int; passing the enum itself would call this function again
    // without end.
    return ::qHash(int(context), seed);
}
