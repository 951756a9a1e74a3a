// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlClock.h"
#include "Pellorin/crawler/CrawlError.h"
#include "Pellorin/crawler/CrawlWaitList.h"
#include "platform/core/Expected.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <utility>
#include <vector>

class QTcpSocket;

// Plain HTTP/1.1 GETs over kept-alive connections, a few per host, all on
// the thread that owns the client. Sockets are read from their buffers as
// data arrives and the answers parsed there: no thread of the network layer
// in between and no wake-up per request beyond the socket's own. Redirects,
// cookies and retries are the caller's.
class CrawlHttpClient : public QObject {
    Q_OBJECT
public:
    struct Request {
        QUrl url; // http or https with a host
        QList<std::pair<QByteArray, QByteArray>> headers; // besides Host and Connection
        qint64 idleMs = 30000; // no data for this long: timed out
        qint64 wholeMs = 30000; // the whole exchange, waiting for a connection included
        qint64 maxBodyBytes = 0; // 0: no limit
        bool truncateAtLimit = false; // keep the first maxBodyBytes instead of failing
    };
    struct Reply {
        int statusCode = 0;
        QByteArray body;
        QByteArray contentType;
        QByteArray location;
        QList<QByteArray> setCookies;
        bool truncated = false;
        // Content and transfer codings still on the body, in the order the
        // server applied them; send() undoes them before answering.
        QList<QByteArray> codings;
    };

    // The detail of a time-out that was the whole exchange's, not a silence.
    static QString deadlineDetail();
    // Bounds of what a server may send before its body.
    static constexpr qint64 maxHeadBytes = 64 * 1024;
    // Connections kept open for later requests, over every host.
    static constexpr int maxIdleConnections = 16;

    CrawlHttpClient(std::shared_ptr<CrawlClock> clock, int connectionsPerHost, QObject *parent = nullptr);
    ~CrawlHttpClient() override;

    QCoro::Task<Expected<Reply, CrawlError>> send(Request request);

    // Ends every exchange at once; later ones fail at once.
    void close();
    bool isClosed() const { return m_closed; }

private:
    struct Connection;
    struct Host;
    struct Exchange;
    enum class ReadEnd { complete, closedBeforeAnswer, failed };
    class ReplyReader;

    std::shared_ptr<Connection> openConnection(const QUrl &url, Host &host);
    QCoro::Task<std::shared_ptr<Connection>> acquire(const QUrl &url, std::shared_ptr<Host> host,
        std::shared_ptr<Exchange> exchange);
    QCoro::Task<ReadEnd> readReply(std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange);
    void release(Host &host, const std::shared_ptr<Connection> &connection, bool reusable);
    void watch(const std::shared_ptr<Exchange> &exchange);
    CrawlError failureOf(const Connection &connection, const Exchange &exchange) const;

    std::shared_ptr<CrawlClock> m_clock;
    int m_connectionsPerHost;
    bool m_closed = false;
    int m_idleCount = 0;
    QHash<QString, std::shared_ptr<Host>> m_hosts;
};
