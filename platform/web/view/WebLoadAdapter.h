// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWebEngineLoadingInfo;
class QWebEnginePage;

// A failed navigation as the viewers reason about it.
struct WebLoadError {
    // A load replaced or stopped before it ended; not worth showing.
    static constexpr int cancelledCode = -999;

    int code = 0;
    QString description;
    QUrl failingURL;
    // Failed before the new document was shown (the view still shows the old one).
    bool provisional = true;
};

// Turns a page's loading signals into the events a viewer follows: a
// navigation started, finished or failed, the content process ended, the
// address changed, and back/forward availability changed. The engine has no
// signal for the last; it is read again after every address or load change.
class WebLoadAdapter : public QObject
{
    Q_OBJECT
public:
    explicit WebLoadAdapter(QWebEnginePage *page);

    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }

signals:
    void provisionalNavigationStarted();
    void navigationFinished();
    void navigationFailed(const WebLoadError &error);
    // The server answered with an error status (its page is shown, and
    // navigationFinished was emitted); `code` is the HTTP status.
    void httpErrorReceived(int code, const QUrl &url);
    void contentProcessTerminated();
    void urlChanged(const QUrl &url);
    void backForwardChanged();

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void rereadBackForward();

    QPointer<QWebEnginePage> m_page;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
};
