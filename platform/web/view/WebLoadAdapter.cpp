// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebLoadAdapter.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

namespace {

// The engine's own code for a load cancelled by another (net::ERR_ABORTED).
constexpr int engineAbortedCode = -3;

} // namespace

// The page is both parent and signal source, so the adapter is deleted with it and must not be
// deleted separately.
WebLoadAdapter::WebLoadAdapter(QWebEnginePage *page) : QObject(page), m_page(page)
{
    connect(page, &QWebEnginePage::loadingChanged, this, &WebLoadAdapter::onLoadingChanged);
    // The address goes out first, so a listener hears urlChanged before any backForwardChanged it
    // causes.
    connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        emit urlChanged(url);
        rereadBackForward();
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // A normal exit of the process is not reported; a crash, a kill or an abnormal
                // exit is.
                if (status != QWebEnginePage::NormalTerminationStatus)
                    emit contentProcessTerminated();
            });
}

void WebLoadAdapter::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        emit provisionalNavigationStarted();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        emit navigationFinished();
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        emit navigationFailed(WebLoadError{WebLoadError::cancelledCode, QStringLiteral("The load was stopped."), info.url(), true});
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A server's error page is still the page the server sent.
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpErrorDomain) {
            // A 404 page, for example, gives navigationFinished and then httpErrorReceived with
            // 404, never navigationFailed. The break leaves only the switch, so back/forward is
            // still read again below.
            emit navigationFinished();
            emit httpErrorReceived(info.errorCode(), info.url());
            break;
        }
        // The engine's -3 becomes -999, the code a stopped load also gets, so viewers test one
        // value for both. Other codes pass through unchanged.
        emit navigationFailed(WebLoadError{info.errorCode() == engineAbortedCode ? WebLoadError::cancelledCode : info.errorCode(),
                                           info.errorString(), info.url(), true});
        break;
    }
    rereadBackForward();
}

// Emits only when at least one of the two flags differs from the last reading, so calling it after
// every load event is quiet.
void WebLoadAdapter::rereadBackForward()
{
    if (!m_page)
        return;
    const bool back = m_page->history()->canGoBack();
    const bool forward = m_page->history()->canGoForward();
    if (back == m_canGoBack && forward == m_canGoForward)
        return;
    // Stored before the signal, so a slot that asks canGoBack() or canGoForward() gets the new
    // values.
    m_canGoBack = back;
    m_canGoForward = forward;
    emit backForwardChanged();
}
