// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/web/ContentRuleList.h"

#include <QMutex>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

#include <optional>

// Keeps a view on a saved copy offline. The copy may read files inside its
// scope (by canonical path, so no link leads out), data:, blob: and about:;
// its scripts may fetch files of their own folder only. Everything else the
// copy asks for is refused: web addresses, sockets, prefetches, favicons,
// pings, and navigations it starts itself (refresh, redirect, form, script).
//
// A web page opened by the application itself (a link the view chose to
// follow) is no longer the copy: it and what it loads go through, unless a
// content-rule list says otherwise.
class OfflineRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    struct Scope {
        QString readFolder;  // files any load may read
        QString fetchFolder; // files XHR and fetch may read
        // One page file outside `readFolder` that the view itself wrote and
        // loads (a page too large to hand over as text); nothing else of its folder.
        QString ownPageFile;
    };
    struct Request {
        QUrl url;
        QWebEngineUrlRequestInfo::ResourceType resourceType = QWebEngineUrlRequestInfo::ResourceTypeUnknown;
        QUrl firstPartyUrl;
        QUrl initiator;
    };

    explicit OfflineRequestInterceptor(QObject *parent = nullptr);

    // An empty scope reads no files at all.
    void setScope(const Scope &scope);
    void setContentRules(std::optional<ContentRuleList> rules);

    bool allows(const Request &request) const;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    mutable QMutex m_lock;
    QString m_readFolder;  // canonical
    QString m_fetchFolder; // canonical
    QString m_ownPageFile; // canonical
    std::optional<ContentRuleList> m_rules;
};
