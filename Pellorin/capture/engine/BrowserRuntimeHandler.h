// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureResourceFetch.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class OffscreenPage;
class QNetworkAccessManager;

// A small stand-in for a browser extension's runtime messaging, for the
// serialisation script: lazy timeouts kept on our side and announced to the
// page as "__archive_timeout__" events, and resource fetches. Requests come
// only from our isolated world ("browserRuntime"), and replies go back into
// that world as JSON arguments, never as script text.
// No capture path installs it today: the engine's own fetch bridge serves the
// serialisation script, and this stays for a script build that asks for it.
class BrowserRuntimeHandler : public QObject
{
public:
    explicit BrowserRuntimeHandler(QObject *parent = nullptr);
    ~BrowserRuntimeHandler() override;

    // Registers "browserRuntime" and the request shim
    // (`window.pelBrowserRuntime.sendMessage(body)` returning a promise) in the
    // page's messaging world. Requests are answered only while `active` holds.
    void install(OffscreenPage *page, std::function<bool()> active);

    // Answers one request body; the reply for the page's promise.
    QCoro::Task<QJsonObject> handleMethod(QString method, QJsonObject body, QPointer<OffscreenPage> page);
    QJsonObject setLazyTimeout(const QJsonObject &body, QPointer<OffscreenPage> page);
    QJsonObject clearLazyTimeout(const QJsonObject &body);
    QCoro::Task<QJsonObject> fetch(QJsonObject body, QPointer<OffscreenPage> page);
    QCoro::Task<> sendResponse(QPointer<OffscreenPage> page, QString requestId, QJsonObject reply);

    bool hasTimer(const QString &timerId) const { return m_timeoutTimers.contains(timerId); }
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    qint64 maxBodyBytes = CaptureResourceFetch::maximumBodyBytes;

private:
    void onMessage(const QJsonValue &body, QPointer<OffscreenPage> page);

    QHash<QString, QTimer *> m_timeoutTimers; // owned as children
    std::function<bool()> m_active;
    std::unique_ptr<QNetworkAccessManager> m_session;
};
