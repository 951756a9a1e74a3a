// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ContentRuleList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads an optional list of texts from a trigger. A missing key gives an empty list, which
// blocks() takes as "no restriction"; a value of the wrong kind is an error that names the rule by
// its index.
Expected<QStringList, QString> stringList(const QJsonObject &object, const QString &key, int index)
{
    const QJsonValue value = object.value(key);
    // Only a missing key counts as absent; an explicit JSON null goes on to the list check and is
    // refused.
    if (value.isUndefined())
        return QStringList{};
    if (!value.isArray())
        return unexpected(QStringLiteral("rule %1: \"%2\" is not a list").arg(index).arg(key));
    QStringList out;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            return unexpected(QStringLiteral("rule %1: \"%2\" holds a value that is not a text").arg(index).arg(key));
        // Lowercased once here, so whatever is compared with these lists later must be lower case
        // as well.
        out.append(item.toString().toLower());
    }
    return out;
}

// "*example.com" matches the domain and its subdomains, "example.com" only itself.
bool domainMatches(const QString &host, const QStringList &domains)
{
    for (const QString &domain : domains) {
        if (domain.startsWith(QLatin1Char('*'))) {
            const QString base = domain.mid(1);
            if (host == base || host.endsWith(QLatin1Char('.') + base))
                return true;
        } else if (host == domain) {
            return true;
        }
    }
    return false;
}

QString siteOf(const QString &host)
{
    // A close approximation of the registrable domain: the last two labels.
    const QStringList labels = host.split(QLatin1Char('.'));
    // "a.b.example.com" gives "example.com"; a host of one or two labels is returned unchanged.
    return labels.size() <= 2 ? host : labels.mid(labels.size() - 2).join(QLatin1Char('.'));
}

} // namespace

// Turns the JSON into rules in their written order. The first error rejects the whole list, so a
// caller never gets part of one. Rule numbers in the messages count from 0.
Expected<ContentRuleList, QString> ContentRuleList::parse(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return unexpected(QStringLiteral("rule list is not JSON: ") + parseError.errorString());
    if (!document.isArray())
        return unexpected(QStringLiteral("rule list is not a JSON list"));

    static const QStringList knownTriggerKeys{
        QStringLiteral("url-filter"), QStringLiteral("url-filter-is-case-sensitive"),
        QStringLiteral("resource-type"), QStringLiteral("load-type"),
        QStringLiteral("if-domain"), QStringLiteral("unless-domain")};

    ContentRuleList list;
    int index = 0;
    for (const QJsonValue &entry : document.array()) {
        // toObject() gives an empty object for anything that is not one, so a malformed entry ends
        // at the "url-filter" check below and is reported with its index.
        const QJsonObject trigger = entry.toObject().value(QStringLiteral("trigger")).toObject();
        const QJsonObject action = entry.toObject().value(QStringLiteral("action")).toObject();
        const QJsonValue filter = trigger.value(QStringLiteral("url-filter"));
        if (!filter.isString())
            return unexpected(QStringLiteral("rule %1: trigger without a \"url-filter\" text").arg(index));
        // An unknown condition is refused and not ignored, because a rule without one of its
        // conditions would match more requests than its text says.
        for (auto it = trigger.begin(); it != trigger.end(); ++it) {
            if (!knownTriggerKeys.contains(it.key()))
                return unexpected(QStringLiteral("rule %1: unsupported trigger \"%2\"").arg(index).arg(it.key()));
        }
        Rule rule;
        // A missing or non-boolean value counts as false, so filters ignore case unless told
        // otherwise.
        const bool caseSensitive = trigger.value(QStringLiteral("url-filter-is-case-sensitive")).toBool(false);
        rule.urlFilter = QRegularExpression(filter.toString(),
            caseSensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
        if (!rule.urlFilter.isValid())
            return unexpected(QStringLiteral("rule %1: invalid \"url-filter\": %2").arg(index).arg(rule.urlFilter.errorString()));
        // The targets point into the local rule, so it may be moved into the list only after this
        // loop has filled it.
        for (auto [key, target] : {std::pair{QStringLiteral("resource-type"), &rule.resourceTypes},
                                   std::pair{QStringLiteral("load-type"), &rule.loadTypes},
                                   std::pair{QStringLiteral("if-domain"), &rule.ifDomains},
                                   std::pair{QStringLiteral("unless-domain"), &rule.unlessDomains}}) {
            auto values = stringList(trigger, key, index);
            if (!values)
                return unexpected(values.error());
            *target = values.value();
        }
        // A missing action gives an empty type, which is refused below like any unsupported one.
        const QString type = action.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("block"))
            rule.block = true;
        else if (type == QLatin1String("ignore-previous-rules"))
            rule.block = false;
        else
            return unexpected(QStringLiteral("rule %1: unsupported action \"%2\"").arg(index).arg(type));
        // Order matters: blocks() lets later rules override earlier ones.
        list.m_rules.push_back(std::move(rule));
        ++index;
    }
    return list;
}

// Runs through all the rules and keeps the verdict of the last one that matches, so there is no
// early return. If one rule blocks "ads" and a later one with if-domain "example.com" ignores
// previous rules, a matching request is let through on example.com and blocked on other pages.
bool ContentRuleList::blocks(const QUrl &url, const QString &resourceType, const QUrl &documentUrl) const
{
    // Filters see the percent-encoded address, and the match is a search: a filter without anchors
    // may hit anywhere in it.
    const QString address = url.toString(QUrl::FullyEncoded);
    const QString pageHost = documentUrl.host().toLower();
    const bool thirdParty = !pageHost.isEmpty() && siteOf(url.host().toLower()) != siteOf(pageHost);
    bool blocked = false;
    for (const Rule &rule : m_rules) {
        if (!rule.urlFilter.match(address).hasMatch())
            continue;
        // The caller's type is compared as given, so it must use the lower-case names
        // resourceTypeFor returns.
        if (!rule.resourceTypes.isEmpty() && !rule.resourceTypes.contains(resourceType))
            continue;
        if (!rule.loadTypes.isEmpty()
            && !rule.loadTypes.contains(thirdParty ? QStringLiteral("third-party") : QStringLiteral("first-party")))
            continue;
        // Both domain lists test the page's host, not the host of the request.
        if (!rule.ifDomains.isEmpty() && !domainMatches(pageHost, rule.ifDomains))
            continue;
        if (!rule.unlessDomains.isEmpty() && domainMatches(pageHost, rule.unlessDomains))
            continue;
        blocked = rule.block;
    }
    return blocked;
}

QString ContentRuleList::resourceTypeFor(const QString &devToolsType)
{
    static const QHash<QString, QString> types{
        {QStringLiteral("Document"), QStringLiteral("document")},
        {QStringLiteral("Stylesheet"), QStringLiteral("style-sheet")},
        {QStringLiteral("Image"), QStringLiteral("image")},
        {QStringLiteral("Media"), QStringLiteral("media")},
        {QStringLiteral("Font"), QStringLiteral("font")},
        {QStringLiteral("Script"), QStringLiteral("script")},
    };
    // The lookup is case-sensitive, and any type outside the table, such as "XHR", becomes "raw".
    return types.value(devToolsType, QStringLiteral("raw"));
}
