// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SignInPage.h"

#include <QWebEngineCertificateError>

// A web page that turns down requests beyond ordinary browsing: feature permissions are denied and
// certificate errors rejected without asking the user. Navigation passes a list of allowed schemes
// before the base class decides.
SignInPage::SignInPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
}

bool SignInPage::isAllowedScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"about" || scheme == u"data" || scheme == u"blob";
}

bool SignInPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Applies to subframes as well as the main frame.
    if (!isAllowedScheme(url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage *SignInPage::createWindow(WebWindowType)
{
    // Without a page to use, requests for new windows or tabs open nothing.
    return nullptr;
}
