// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/OfflineRequestInterceptor.h"

#include "platform/web/ItemURL.h"

namespace {

using Info = QWebEngineUrlRequestInfo;

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString contentBlockerType(Info::ResourceType type)
{
    switch (type) {
    case Info::ResourceTypeMainFrame:
    case Info::ResourceTypeSubFrame:
        return QStringLiteral("document");
    case Info::ResourceTypeStylesheet:
        return QStringLiteral("style-sheet");
    case Info::ResourceTypeScript:
        return QStringLiteral("script");
    case Info::ResourceTypeImage:
    case Info::ResourceTypeFavicon:
        return QStringLiteral("image");
    case Info::ResourceTypeFontResource:
        return QStringLiteral("font");
    case Info::ResourceTypeMedia:
        return QStringLiteral("media");
    default:
        return QStringLiteral("raw");
    }
}

} // namespace

OfflineRequestInterceptor::OfflineRequestInterceptor(QObject *parent) : QWebEngineUrlRequestInterceptor(parent) {}

void OfflineRequestInterceptor::setItem(const QString &itemID)
{
    const QString host = itemID.isEmpty() ? QString() : ItemURL::host(itemID);
    QMutexLocker locker(&m_lock);
    m_itemHost = host;
}

void OfflineRequestInterceptor::setContentRules(std::optional<ContentRuleList> rules)
{
    QMutexLocker locker(&m_lock);
    m_rules = std::move(rules);
}

bool OfflineRequestInterceptor::allows(const Request &request) const
{
    QMutexLocker locker(&m_lock);
    const QUrl &url = request.url;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob") || scheme == QLatin1String("about"))
        return true;
    if (m_rules && m_rules->blocks(url, contentBlockerType(request.resourceType), request.firstPartyUrl))
        return false;

    if (ItemURL::isItemURL(url)) {
        // Asked for by the item's own documents, or by the application.
        const bool ownItem = !m_itemHost.isEmpty() && url.host().toLower() == m_itemHost;
        const QUrl &asker = request.initiator;
        return ownItem && (asker.isEmpty() || (ItemURL::isItemURL(asker) && asker.host().toLower() == m_itemHost));
    }

    // The copy's own frames and loads have the copy as their first party and
    // initiator; a web page the application opened has itself.
    const bool fromWebPage = isWeb(request.firstPartyUrl) && (request.initiator.isEmpty() || isWeb(request.initiator));
    if (scheme == QLatin1String("ws") || scheme == QLatin1String("wss"))
        return fromWebPage;
    if (!isWeb(url))
        return false;
    if (request.resourceType == Info::ResourceTypeMainFrame) {
        // Started by the application (no initiator) or by a web page already
        // shown; never by the copy, whatever kind of navigation it is.
        return request.initiator.isEmpty() || isWeb(request.initiator);
    }
    return fromWebPage;
}

void OfflineRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const Request request{info.requestUrl(), info.resourceType(), info.firstPartyUrl(), info.initiator()};
    if (!allows(request))
        info.block(true);
}
