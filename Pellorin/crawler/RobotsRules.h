// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The rules of one robots.txt that apply to this crawler: the lines of every
// group addressed to "*" or to a product name containing "pellorin", in file
// order. The longest matching pattern decides; on a tie Allow wins.
class RobotsRules {
public:
    struct Rule {
        QString pattern;
        bool allow = false;
        bool operator==(const Rule &) const = default;
    };

    static RobotsRules parse(const QString &text);
    static bool groupApplies(const QString &userAgent);
    static bool patternMatches(const QString &pattern, const QString &path);

    bool isAllowed(const QString &path) const;
    const QList<Rule> &rules() const { return m_rules; }

private:
    QList<Rule> m_rules;
};
