// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

// The title of a web page, loaded once to suggest a name while the user
// types an address (the crawler form, the quick-capture window). Best
// effort: every failure gives nothing and is neither logged nor shown.
namespace PageTitleFetch {

constexpr int timeoutMs = 6000;
// A title sits near the top of a page; a larger body is not read.
constexpr qint64 maxBodyBytes = 2 * 1024 * 1024;

// Lets the caller end a fetch it no longer wants; the fetch then gives nothing.
class Cancellation {
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    void attach(QNetworkReply *reply);

private:
    bool m_cancelled = false;
    QPointer<QNetworkReply> m_reply;
};

// Whether a redirect may be followed to an address.
using RedirectCheck = std::function<bool(const QUrl &next)>;

// Follows no redirect from elsewhere to this computer or the local network:
// the user named `start`, not where its server sends the lookup.
RedirectCheck noRedirectIntoLocalNetwork(const QUrl &start);

// Only http and https addresses with a host are fetched, and redirects are
// followed only to them, never from https to http, and (given
// `mayFollow`) only where it allows. Runs on the main thread.
QCoro::Task<std::optional<QString>> fetchPageTitle(
    QUrl url, std::shared_ptr<Cancellation> cancellation = {}, int timeout = timeoutMs, RedirectCheck mayFollow = {});

} // namespace PageTitleFetch
