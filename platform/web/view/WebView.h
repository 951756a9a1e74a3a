// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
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

    // True once after the user clicked (a left or middle button let go) or
    // pressed Return, Enter or Space in the view within the last moments.
    // The engine reports a script's click on a link as a clicked link too;
    // a viewer that must tell the user's own click apart asks this.
    bool takeUserActivation();
    static constexpr int userActivationMilliseconds = 2000;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteInput(QEvent *event);

    QElapsedTimer m_lastInput;
    QWebEngineProfile *m_profile;
    bool m_ownsProfile;
    WebPage *m_page;
    WebLoadAdapter *m_adapter;
};
