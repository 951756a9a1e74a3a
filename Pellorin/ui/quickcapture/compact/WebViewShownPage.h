// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/quick/ShownPage.h"

#include <QPointer>

class QWebEngineView;

// The page an on-screen web view shows, for the capture of what the user
// sees. A view closed meanwhile reads as a page without an address.
class WebViewShownPage : public ShownPage {
public:
    explicit WebViewShownPage(QWebEngineView *view);

    QUrl url() const override;
    QCoro::Task<QString> title() override;
    QCoro::Task<Expected<QString, QString>> outerHTML() override;
    QCoro::Task<Expected<QByteArray, QString>> screenshotPNG() override;
    QCoro::Task<QList<QNetworkCookie>> cookies() override;

private:
    QCoro::Task<std::optional<QVariant>> evaluate(QString script);

    QPointer<QWebEngineView> m_view;
};
