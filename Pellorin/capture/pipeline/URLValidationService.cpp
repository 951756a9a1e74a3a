// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/URLValidationService.h"

#include <QUrlQuery>

#include <algorithm>

// Checks typed addresses and brings addresses into a comparable form. Typed text gets a scheme if
// needed, then passes the strict parser and the host check, and any failure gives nullopt.
// Comparison goes through canonicalURL on both sides, so fragments and the order of differently
// named query items do not count.
std::optional<QUrl> URLValidationService::normalizedURL(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!trimmed.startsWith(QLatin1String("http://")) && !trimmed.startsWith(QLatin1String("https://")))
        trimmed.prepend(QLatin1String("https://"));
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    if (url.host().isEmpty() || !isValidHost(url.host()))
        return std::nullopt;
    return url;
}

bool URLValidationService::isValidHost(const QString &host)
{
    // A single label such as "localhost" splits into one part and is refused.
    if (host.split(QLatin1Char('.')).size() < 2)
        return false;
    if (host.contains(QLatin1Char(' ')))
        return false;
    return !host.startsWith(QLatin1Char('-')) && !host.endsWith(QLatin1Char('-'));
}

bool URLValidationService::isValidWebURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QString URLValidationService::displayHost(const QUrl &url)
{
    const QString host = url.host();
    return host.isEmpty() ? QStringLiteral("unknown") : host;
}

QUrl URLValidationService::canonicalURL(const QUrl &url)
{
    if (!url.isValid())
        return url;
    QUrl canonical = url;
    canonical.setFragment(QString());
    if (canonical.hasQuery()) {
        QUrlQuery query(canonical);
        // Kept encoded, so that an escaped "&" inside a value is not taken for a separator when
        // the query is rebuilt.
        auto items = query.queryItems(QUrl::FullyEncoded);
        // Stable, because repeated names may carry meaning in their order: "b=2&a=1&b=1" becomes
        // "a=1&b=2&b=1", not "a=1&b=1&b=2".
        std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QUrlQuery sorted;
        sorted.setQueryItems(items);
        canonical.setQuery(sorted.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return canonical.isValid() ? canonical : url;
}

bool URLValidationService::isSameURL(const QUrl &a, const QUrl &b)
{
    return canonicalURL(a).toString(QUrl::FullyEncoded) == canonicalURL(b).toString(QUrl::FullyEncoded);
}
