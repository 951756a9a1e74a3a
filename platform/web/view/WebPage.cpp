// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebPage.h"

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) {}

QWebEnginePage *WebPage::createWindow(WebWindowType)
{
    return this;
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return m_policy ? m_policy(url, type, isMainFrame) : true;
}
