// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/web/ContentRuleList.h"

#include <QMutex>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

#include <optional>

// Keeps a view on a saved copy offline. The copy may load its own item's
// addresses (pellorin-item://<its uuid>/, which the view's scheme handler
// answers from the item's folder), data:, blob: and about:. Everything else
// the copy asks for is refused: files, other items, web addresses, sockets,
// prefetches, favicons, pings, and navigations it starts itself (refresh,
// redirect, form, script).
//
// A web page opened by the application itself (a link the view chose to
// follow) is no longer the copy: it and what it loads go through, unless a
// content-rule list says otherwise; it may not load the item's addresses.
class OfflineRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        QWebEngineUrlRequestInfo::ResourceType resourceType = QWebEngineUrlRequestInfo::ResourceTypeUnknown;
        QUrl firstPartyUrl;
        QUrl initiator;
    };

    explicit OfflineRequestInterceptor(QObject *parent = nullptr);

    // The item whose addresses may load; none: no item address at all.
    void setItem(const QString &itemID);
    void setContentRules(std::optional<ContentRuleList> rules);

    bool allows(const Request &request) const;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    mutable QMutex m_lock;
    QString m_itemHost;
    std::optional<ContentRuleList> m_rules;
};
