// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Settings;

// The two capture settings that trim a saved page ("removeHiddenElements",
// "collapseEmptyAdSlots"), the advertising-slot and recommendation-widget
// selectors handed to the serialiser, and the collapse style for the saved page.
class AdSlotCollapse
{
public:
    static const QStringList &adSlotSelectors();               // 13, collapsed by style too
    static const QStringList &recommendationWidgetSelectors(); // 6, removed by the serialiser only

    // A stored Bool is taken as it is; a missing value or one of another type reads as true.
    static bool removeHiddenElementsEnabled(const Settings &settings);
    static bool collapseEmptyAdSlotsEnabled(const Settings &settings);

    // The JavaScript string literal for the serialiser's `removedElementsSelector`.
    static QString adSlotSelectorsLiteral(bool collapseEmptyAdSlots);
    // The page with the "pel-ad-collapse" style before its first "</head>" (else
    // before its first "<body", else in front of everything).
    static QString injectAdSlotCollapseStyle(const QString &html, bool collapseEmptyAdSlots);
    static QString collapseStyleElement();
};
