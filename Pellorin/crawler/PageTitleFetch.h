// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CaptureResourceFetch.h"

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

// Whether a redirect may be followed to an address; the next hop is asked
// for once it answers.
using RedirectCheck = std::function<QCoro::Task<bool>(QUrl next)>;

// Follows no redirect from elsewhere to this computer or the local network,
// judged by the addresses a name stands for, not by its text (a public name
// may stand for 127.0.0.1); a name that does not resolve is not followed.
// From a start on the local network only the same service is followed: the
// same host, scheme and port, as a crawl counts one (another port of a
// host is another program). The user named `start`, not where its server
// sends the lookup. `resolve` empty: the system's resolver.
RedirectCheck noRedirectIntoLocalNetwork(const QUrl &start, CaptureResourceFetch::Resolver resolve = {});

// Only http and https addresses with a host are fetched, and redirects are
// followed only to them, never from https to http, and (given
// `mayFollow`) only where it allows. Runs on the main thread.
QCoro::Task<std::optional<QString>> fetchPageTitle(
    QUrl url, std::shared_ptr<Cancellation> cancellation = {}, int timeout = timeoutMs, RedirectCheck mayFollow = {});

} // namespace PageTitleFetch
