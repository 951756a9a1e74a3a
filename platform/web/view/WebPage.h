// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWebEnginePage>

#include <functional>

// The page of every on-screen web view. A request for a new window loads in
// this same page, as a followed link: a viewer never opens a second view
// behind the user's back.
class WebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    // Answers whether a navigation may go ahead; absent: every one may.
    using NavigationPolicy = std::function<bool(const QUrl &url, NavigationType type, bool isMainFrame)>;

    explicit WebPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    void setNavigationPolicy(NavigationPolicy policy) { m_policy = std::move(policy); }

signals:
    // The policy turned a navigation down; the page stays as it was.
    void navigationRefused(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    NavigationPolicy m_policy;
};
