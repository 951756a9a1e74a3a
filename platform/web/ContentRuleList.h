// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

// A content-rule list in the JSON form of content blockers:
//   [{"trigger": {"url-filter": "^https?://.*"}, "action": {"type": "block"}}]
// Understood: the trigger keys "url-filter" (a regular expression, required),
// "url-filter-is-case-sensitive", "resource-type", "load-type", "if-domain" and
// "unless-domain", and the actions "block" and "ignore-previous-rules". A list
// using anything else is refused rather than applied half.
class ContentRuleList
{
public:
    static Expected<ContentRuleList, QString> parse(const QByteArray &json);

    bool isEmpty() const { return m_rules.empty(); }

    // `resourceType` is a content-blocker type: "document", "image",
    // "style-sheet", "script", "font", "raw", "svg-document", "media", "popup".
    bool blocks(const QUrl &url, const QString &resourceType, const QUrl &documentUrl) const;

    // The content-blocker type of a DevTools resource type ("Document", "XHR", ...).
    static QString resourceTypeFor(const QString &devToolsType);

private:
    struct Rule {
        QRegularExpression urlFilter;
        QStringList resourceTypes;
        QStringList loadTypes;
        QStringList ifDomains;
        QStringList unlessDomains;
        bool block = true; // false: ignore-previous-rules
    };
    std::vector<Rule> m_rules;
};
