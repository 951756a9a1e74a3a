// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWebEngineView>

class OfflineRequestInterceptor;
class QWebEngineProfile;
class WebLoadAdapter;
class WebPage;

// An on-screen web view with a profile of its own (off the record unless one
// is given), our page, and its loading adapter.
class WebView : public QWebEngineView
{
    Q_OBJECT
public:
    // `profile`: a shared profile that outlives the view; none makes a private
    // off-the-record one.
    explicit WebView(QWidget *parent = nullptr, QWebEngineProfile *profile = nullptr);
    ~WebView() override;

    WebPage *webPage() const { return m_page; }
    QWebEngineProfile *profile() const { return m_profile; }
    WebLoadAdapter *loadAdapter() const { return m_adapter; }

private:
    QWebEngineProfile *m_profile;
    bool m_ownsProfile;
    WebPage *m_page;
    WebLoadAdapter *m_adapter;
};
