// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The node colours the graph offers, stored by raw value under "crawlGraphNodeColor".
class GraphNodeColorChoice
{
public:
    enum class Case { automatic, blue, purple, pink, red, orange, green, teal };

    constexpr GraphNodeColorChoice(Case c) : m_case(c) {}
    // Exact, case-sensitive match of a raw value; nothing for any other text.
    static std::optional<GraphNodeColorChoice> fromRawValue(const QString &raw);
    static QList<GraphNodeColorChoice> allCases();

    Case value() const { return m_case; }
    QString rawValue() const;
    // Nothing for `auto`: the canvas keeps its own colouring then.
    std::optional<QColor> color() const;

    bool operator==(const GraphNodeColorChoice &) const = default;

private:
    Case m_case;
};

inline size_t qHash(const GraphNodeColorChoice &choice, size_t seed = 0)
{
    return qHash(choice.rawValue(), seed);
}
