// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/AdSlotCollapse.h"

#include "platform/core/Settings.h"

namespace {
// Supplies what is needed to hide ad slots in a captured page, in two forms: a quoted selector
// list and a style element inserted into the HTML. Two settings switch the work, and both count as
// on until they are stored as false. The caller reads a flag and passes it in; when it is off, the
// list is an empty literal and the HTML comes back unchanged. The quoted list also covers
// recommendation widgets, the style element only the ad slots.
bool storedFlagOrTrue(const Settings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The settings file keeps a stored Bool as the words "true"/"false"; any
    // other text was not written as a Bool.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("false"))
            return false;
    }
    // A missing key, a number or any other text, "0" included, counts as on.
    return true;
}
} // namespace

const QStringList &AdSlotCollapse::adSlotSelectors()
{
    static const QStringList selectors{
        QStringLiteral("ins.adsbygoogle"),
        QStringLiteral(".adsbygoogle-noablate"),
        QStringLiteral("[data-ad-status=\"unfilled\"]"),
        QStringLiteral("[id^=\"google_ads_iframe\"]"),
        QStringLiteral("iframe[name^=\"google_ads_iframe\"]"),
        QStringLiteral("[id^=\"aswift_\"]"),
        QStringLiteral("[id^=\"div-gpt-ad\"]"),
        QStringLiteral("[id^=\"gpt-ad\"]"),
        QStringLiteral("[id^=\"sdgSlot\"]"),
        QStringLiteral(".sdgSlotHull"),
        QStringLiteral("iframe[title=\"3rd party ad content\"]"),
        QStringLiteral("iframe[title*=\"Anzeige\"]"),
        QStringLiteral("iframe[title*=\"Advertisement\" i]"),
    };
    return selectors;
}

const QStringList &AdSlotCollapse::recommendationWidgetSelectors()
{
    static const QStringList selectors{
        QStringLiteral(".ob-widget"),          QStringLiteral(".OUTBRAIN"),
        QStringLiteral("[id^=\"outbrain\"]"),  QStringLiteral("[data-widget-id^=\"AR_\"]"),
        QStringLiteral("[id^=\"taboola-\"]"),  QStringLiteral(".trc_related_container"),
    };
    return selectors;
}

bool AdSlotCollapse::removeHiddenElementsEnabled(const Settings &settings)
{
    return storedFlagOrTrue(settings, QStringLiteral("removeHiddenElements"));
}

bool AdSlotCollapse::collapseEmptyAdSlotsEnabled(const Settings &settings)
{
    return storedFlagOrTrue(settings, QStringLiteral("collapseEmptyAdSlots"));
}

QString AdSlotCollapse::adSlotSelectorsLiteral(bool collapseEmptyAdSlots)
{
    // Two quote characters and not an empty text, so the result is still a complete literal where
    // it is inserted.
    if (!collapseEmptyAdSlots)
        return QStringLiteral("\"\"");
    QStringList selectors;
    for (const QString &selector : adSlotSelectors() + recommendationWidgetSelectors()) {
        // An apostrophe would end the single-quoted literal early, so such a selector is left out.
        // Double quotes may stay.
        if (!selector.contains(QLatin1Char('\'')))
            selectors.append(selector);
    }
    return QLatin1Char('\'') + selectors.join(QLatin1Char(',')) + QLatin1Char('\'');
}

QString AdSlotCollapse::collapseStyleElement()
{
    // Joined by commas, the selectors form one rule, and a browser drops the whole rule if one of
    // them is invalid. Each entry must therefore be valid CSS.
    return QStringLiteral("<style id=\"pel-ad-collapse\">") + adSlotSelectors().join(QLatin1Char(','))
        + QStringLiteral("{display:none !important;height:0 !important;min-height:0 !important;"
                         "margin:0 !important;padding:0 !important;}</style>");
}

QString AdSlotCollapse::injectAdSlotCollapseStyle(const QString &html, bool collapseEmptyAdSlots)
{
    if (!collapseEmptyAdSlots)
        return html;
    // Before the closing head tag the style follows the page's own head styles. In
    // "<html><head></head>" the position is 12.
    qsizetype at = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (at < 0)
        at = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    // A fragment with neither tag gets the style at its very start.
    if (at < 0)
        at = 0;
    QString out = html;
    out.insert(at, collapseStyleElement());
    return out;
}
