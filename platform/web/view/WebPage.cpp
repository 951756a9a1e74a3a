// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebPage.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineNewWindowRequest>

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    // A new window's address loads here as a link followed in this page would,
    // under the same policy and into the same history.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        const QUrl url = request.requestedUrl();
        if (!acceptNavigationRequest(url, NavigationTypeLinkClicked, true))
            return;
        QPointer<WebPage> self = this;
        QTimer::singleShot(0, this, [self, url] {
            if (self)
                self->load(url);
        });
    });
}

QWebEnginePage *WebPage::createWindow(WebWindowType)
{
    return nullptr;
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!m_policy || m_policy(url, type, isMainFrame))
        return true;
    emit navigationRefused(url, type, isMainFrame);
    return false;
}
