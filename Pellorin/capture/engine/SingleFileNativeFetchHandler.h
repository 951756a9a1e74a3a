// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "platform/web/OffscreenPage.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class UnreachableHosts;

// The application side of "nativeFetch": the engine's fetch wrapper asks for
// a resource the page could not fetch itself. The fetch goes out with the
// capture view's user agent and the cookies of its store, never to tracker
// hosts, and answers {ok, status, url, headers, base64} or {ok: false, error}.
class SingleFileNativeFetchHandler : public QObject
{
public:
    explicit SingleFileNativeFetchHandler(QObject *parent = nullptr);
    ~SingleFileNativeFetchHandler() override;

    // The capture web view whose user agent, cookies and page address are used.
    QPointer<OffscreenPage> webView;
    // The captured page's address (decides whether private hosts may be
    // fetched); empty: the view's current address.
    QUrl pageURL;
    // The view's user agent (the page cannot tell it to us; the service sets it).
    QString userAgent;
    // The diagnostic event lines.
    std::function<void(const QString &line)> onEvent;
    // Every fetch of the run ends by this point.
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    // The body cap; smaller only in tests.
    qint64 maxBodyBytes = CaptureResourceFetch::maximumBodyBytes;
    // Looks up host names for the address rule; empty: the system's resolver.
    CaptureResourceFetch::Resolver resolve;
    // The running capture's memory of failed hosts; empty or null: none.
    std::function<std::shared_ptr<UnreachableHosts>()> unreachableHosts;

    // Answers one message body; never fails (failures are {ok: false}).
    QCoro::Task<QJsonObject> handle(QJsonValue body);
    // For `SingleFileCaptureService::setNativeFetchResponder`.
    OffscreenPage::ReplyHandler responder();

    // A host that is a listed one or below it, or a tracking path.
    static bool isTrackerURL(const QUrl &url);
    static const QStringList &trackerHosts();
    static const QStringList &advertisingHosts();

    QNetworkAccessManager *session();

private:
    std::shared_ptr<QNetworkAccessManager> m_session;
};
