// SPDX-License-Identifier: AGPL-3.0-or-later
#include "GraphNodeColorChoice.h"

#include "CrawlGraphSettings.h"

#include <QHash>

namespace {

// Maps the node colour choices to their stored text and RGB value through one constant table.
// Parsing, listing and both lookups read that table, so its order is the order of allCases(), and
// a new case needs a row there. nodeColor() returns the stored text without checking it against
// the table; fromRawValue() makes that check.
struct Entry {
    GraphNodeColorChoice::Case value;
    const char *raw;
    QRgb rgb; // 0 for none
};

constexpr Entry entries[] = {
    {GraphNodeColorChoice::Case::automatic, "auto", 0},
    {GraphNodeColorChoice::Case::blue, "blue", 0xFF007AFF},
    {GraphNodeColorChoice::Case::purple, "purple", 0xFFAF52DE},
    {GraphNodeColorChoice::Case::pink, "pink", 0xFFFF2D55},
    {GraphNodeColorChoice::Case::red, "red", 0xFFFF3B30},
    {GraphNodeColorChoice::Case::orange, "orange", 0xFFFF9500},
    {GraphNodeColorChoice::Case::green, "green", 0xFF34C759},
    {GraphNodeColorChoice::Case::teal, "teal", 0xFF30B0C7},
};

const Entry &entryOf(GraphNodeColorChoice::Case value)
{
    for (const Entry &entry : entries) {
        if (entry.value == value)
            return entry;
    }
    // A case without a row falls back to the first one, so automatic has to stay on top: such a
    // case then reads as "auto" and has no colour.
    return entries[0];
}

} // namespace

std::optional<GraphNodeColorChoice> GraphNodeColorChoice::fromRawValue(const QString &raw)
{
    for (const Entry &entry : entries) {
        if (raw == QLatin1String(entry.raw))
            return GraphNodeColorChoice(entry.value);
    }
    return std::nullopt;
}

QList<GraphNodeColorChoice> GraphNodeColorChoice::allCases()
{
    QList<GraphNodeColorChoice> all;
    for (const Entry &entry : entries)
        all.append(GraphNodeColorChoice(entry.value));
    return all;
}

QString GraphNodeColorChoice::rawValue() const
{
    return QLatin1String(entryOf(m_case).raw);
}

std::optional<QColor> GraphNodeColorChoice::color() const
{
    const Entry &entry = entryOf(m_case);
    if (entry.rgb == 0)
        return std::nullopt;
    // The top byte is the alpha, so 0xFF007AFF is opaque with red 0, green 122 and blue 255.
    return QColor::fromRgba(entry.rgb);
}

namespace CrawlGraphSettings {

QString nodeColor(const Settings &settings)
{
    const QVariant stored = settings.value(QLatin1String(nodeColorKey));
    return stored.isValid() && !stored.isNull() ? stored.toString() : QLatin1String(nodeColorDefault);
}

bool isGraphKey(const QString &key)
{
    // Matches by prefix, so a key such as "crawlGraphNodeColor" counts.
    return key.startsWith(QLatin1String("crawlGraph"));
}

} // namespace CrawlGraphSettings
