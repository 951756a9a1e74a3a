// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWebEnginePage>

// A page of the user's own browsing on the saved-cookies profile. What a site
// sends can never leave the page: links to other schemes (mail, files, this
// program's own) are refused instead of handed to the desktop, pop-ups are
// dropped, and no permission, download or certificate exception is granted.
class SignInPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit SignInPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // Whether a page may go to `url`: web addresses and the browser's own inert ones.
    static bool isAllowedScheme(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};
