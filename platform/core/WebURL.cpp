// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WebURL.h"

namespace WebURL {

// Accepts text as a web address only when it parses strictly and is an absolute http or https
// address with a host. parse trims and parses, then leaves the scheme and host rule to isWebURL,
// which also judges a finished QUrl.
bool isWebURL(const QUrl &url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

Expected<QUrl, QString> parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (trimmed.isEmpty() || !url.isValid())
        return unexpected(QStringLiteral("not a valid address"));
    if (!isWebURL(url))
        return unexpected(QStringLiteral("only http and https addresses with a host are accepted"));
    return url;
}

} // namespace WebURL
