// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlHttpClient.h"

#include "Pellorin/crawler/CrawlContentCoding.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <sys/socket.h>

namespace {

int defaultPort(const QString &scheme)
{
    return scheme == u"https" ? 443 : 80;
}

// A header value as sent: line breaks would start headers of their own.
QByteArray headerValue(QByteArray value)
{
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

bool hasToken(const QByteArray &value, const char *token)
{
    for (const QByteArray &part : value.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Sends a request. A plain connection with nothing waiting to go takes it
// straight from here: through the socket's buffer it would cost two turns
// of the event loop (a notifier on, then off) for a few hundred bytes. What
// the kernel does not take at once, and every error, go through the socket.
void sendRequest(QTcpSocket *socket, const QByteArray &head)
{
    qsizetype sent = 0;
    if (!qobject_cast<QSslSocket *>(socket) && socket->bytesToWrite() == 0 && socket->socketDescriptor() >= 0) {
        const int descriptor = int(socket->socketDescriptor());
        while (sent < head.size()) {
            const ssize_t written
                = ::send(descriptor, head.constData() + sent, size_t(head.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written > 0)
                sent += written;
            else if (written < 0 && errno == EINTR)
                continue;
            else
                break;
        }
    }
    if (sent < head.size())
        socket->write(head.constData() + sent, head.size() - sent);
}

// How the body of an answer ends.
enum class Framing { none, length, chunked, close };

// What the head of an answer says of it and of its body.
struct Head {
    enum class Verdict { answer, interim, malformed, tooLarge };
    Verdict verdict = Verdict::answer;
    bool keepAlive = true;
    Framing framing = Framing::close;
    qint64 remaining = 0; // of a body framed by its length
};

// Reads an answer's status line and headers (`lines`, their line breaks
// cut) into `reply`, made anew. `cap` and `truncate` are the request's
// bound on the body: a length above it ends the exchange here, unless the
// body is to be cut there.
Head readHead(const QList<QByteArray> &lines, CrawlHttpClient::Reply &reply, qint64 cap, bool truncate)
{
    Head head;
    const auto malformed = [&] {
        head.verdict = Head::Verdict::malformed;
        return head;
    };
    const QByteArray &statusLine = lines.first();
    int status = 0;
    const QList<QByteArray> parts = statusLine.split(' ');
    bool ok = false;
    if (statusLine.startsWith("HTTP/") && parts.size() >= 2 && parts.at(1).size() == 3)
        status = parts.at(1).toInt(&ok);
    if (!ok || status < 100)
        return malformed();
    head.keepAlive = !statusLine.startsWith("HTTP/1.0");
    reply = CrawlHttpClient::Reply();
    reply.statusCode = status;
    QByteArray transferEncoding;
    QByteArray contentEncoding;
    std::optional<qint64> contentLength;
    bool badLength = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &header = lines.at(i);
        const qsizetype colon = header.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = header.left(colon).trimmed().toLower();
        const QByteArray value = header.mid(colon + 1).trimmed();
        if (name == "content-type")
            reply.contentType = value;
        else if (name == "location")
            reply.location = value;
        else if (name == "set-cookie")
            reply.setCookies.append(value);
        else if (name == "transfer-encoding")
            transferEncoding += (transferEncoding.isEmpty() ? "" : ", ") + value;
        else if (name == "content-encoding")
            contentEncoding += (contentEncoding.isEmpty() ? "" : ", ") + value;
        else if (name == "connection")
            head.keepAlive = hasToken(value, "keep-alive") || (head.keepAlive && !hasToken(value, "close"));
        else if (name == "content-length") {
            bool valid = false;
            const qint64 length = value.toLongLong(&valid);
            if (!valid || length < 0 || (contentLength && *contentLength != length))
                badLength = true;
            else
                contentLength = length;
        }
    }
    if (status >= 100 && status < 200) {
        if (status == 101)
            return malformed();
        head.verdict = Head::Verdict::interim;
        return head;
    }
    reply.codings = CrawlContentCoding::codingsOf(contentEncoding);
    if (status == 204 || status == 304) {
        head.framing = Framing::none;
    } else if (!transferEncoding.isEmpty()) {
        // Codings before the chunked framing are undone with the
        // content's own; without it the body runs to the close.
        QList<QByteArray> transferCodings = CrawlContentCoding::codingsOf(transferEncoding);
        if (!transferCodings.isEmpty() && transferCodings.last() == "chunked") {
            transferCodings.removeLast();
            head.framing = Framing::chunked;
        } else {
            head.framing = Framing::close;
            head.keepAlive = false;
        }
        if (transferCodings.contains("chunked"))
            return malformed();
        reply.codings += transferCodings;
    } else if (badLength) {
        return malformed();
    } else if (contentLength) {
        head.framing = Framing::length;
        head.remaining = *contentLength;
    } else {
        head.framing = Framing::close;
        head.keepAlive = false;
    }
    if (cap > 0 && !truncate && (status < 300 || status >= 400) && head.framing == Framing::length && head.remaining > cap)
        head.verdict = Head::Verdict::tooLarge;
    return head;
}

} // namespace

struct CrawlHttpClient::Connection {
    QPointer<QTcpSocket> socket;
    CrawlWaitList events; // the exchange using the connection waits here for the socket
    bool ready = false; // connected, and encrypted for https
    bool dead = false; // closed by either side or failed; what is buffered may still be read
    bool busy = false;
    int served = 0; // complete answers read on it
    bool hasError = false;
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    QString errorText;

    void wake() { events.resumeAll(); }
    // Closes the socket at once; the connection is no use after. The socket
    // object goes later and never with the client: either may end from
    // within the socket's own signal, when an answer read ends a crawl.
    void shut()
    {
        dead = true;
        if (QTcpSocket *gone = socket.data()) {
            socket.clear();
            QObject::disconnect(gone, nullptr, nullptr, nullptr);
            gone->abort();
            gone->setParent(nullptr);
            gone->deleteLater();
        }
    }
    ~Connection() { shut(); }
};

struct CrawlHttpClient::Host {
    std::vector<std::shared_ptr<Connection>> connections;
    CrawlWaitList room; // exchanges waiting for a connection of this host
};

struct CrawlHttpClient::Exchange {
    Request request;
    Reply reply;
    qint64 lastActivityMs = 0;
    qint64 wholeEndMs = 0;
    bool timedOut = false;
    bool pastDeadline = false;
    bool tooLarge = false;
    bool malformed = false; // what came is no HTTP answer
    bool finished = false;
    bool answered = false; // a byte of the answer came
    std::shared_ptr<void> timer;
    std::weak_ptr<Connection> connection;
    std::weak_ptr<Host> host;
};

QString CrawlHttpClient::deadlineDetail()
{
    return QStringLiteral("deadline");
}

CrawlHttpClient::CrawlHttpClient(std::shared_ptr<CrawlClock> clock, int connectionsPerHost, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : CrawlClock::system())
    , m_connectionsPerHost(qMax(1, connectionsPerHost))
{
}

CrawlHttpClient::~CrawlHttpClient()
{
    close();
    // Sockets not shut yet are those of connections dropped from the table.
    for (QTcpSocket *socket : findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
        socket->setParent(nullptr);
        socket->deleteLater();
    }
}

void CrawlHttpClient::close()
{
    m_closed = true;
    m_idleCount = 0;
    // Those woken end their exchanges and may change the table meanwhile.
    const auto hosts = m_hosts;
    for (const std::shared_ptr<Host> &host : hosts) {
        const auto connections = host->connections;
        for (const std::shared_ptr<Connection> &connection : connections) {
            connection->shut();
            connection->wake();
        }
        host->room.resumeAll();
    }
}

std::shared_ptr<CrawlHttpClient::Connection> CrawlHttpClient::openConnection(const QUrl &url, Host &host)
{
    Q_UNUSED(host);
    auto connection = std::make_shared<Connection>();
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == u"https";
    QTcpSocket *socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    connection->socket = socket;
    Connection *raw = connection.get();
    QObject::connect(socket, &QIODevice::readyRead, socket, [raw] { raw->wake(); });
    if (secure) {
        QObject::connect(static_cast<QSslSocket *>(socket), &QSslSocket::encrypted, socket, [raw] {
            raw->ready = true;
            raw->wake();
        });
    } else {
        QObject::connect(socket, &QAbstractSocket::connected, socket, [raw] {
            raw->ready = true;
            raw->wake();
        });
    }
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [raw] {
        raw->dead = true;
        raw->wake();
    });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [raw, socket](QAbstractSocket::SocketError error) {
        if (!raw->hasError) {
            raw->hasError = true;
            raw->error = error;
            raw->errorText = socket->errorString();
        }
        raw->dead = true;
        raw->wake();
    });
    const QString name = url.host(QUrl::EncodeUnicode);
    const quint16 port = quint16(url.port(defaultPort(scheme)));
    if (secure)
        static_cast<QSslSocket *>(socket)->connectToHostEncrypted(name, port);
    else
        socket->connectToHost(name, port);
    return connection;
}

QCoro::Task<std::shared_ptr<CrawlHttpClient::Connection>> CrawlHttpClient::acquire(
    const QUrl &url, std::shared_ptr<Host> host, std::shared_ptr<Exchange> exchange)
{
    for (;;) {
        if (m_closed || exchange->timedOut)
            co_return std::shared_ptr<Connection>();
        auto &connections = host->connections;
        // A kept connection the server closed, or that holds bytes nobody
        // asked for, is of no further use.
        connections.erase(std::remove_if(connections.begin(), connections.end(),
                              [this](const std::shared_ptr<Connection> &c) {
                                  if (c->busy)
                                      return false;
                                  if (c->dead || !c->socket || c->socket->bytesAvailable() > 0) {
                                      c->shut();
                                      --m_idleCount;
                                      return true;
                                  }
                                  return false;
                              }),
            connections.end());
        for (const std::shared_ptr<Connection> &connection : connections) {
            if (!connection->busy) {
                connection->busy = true;
                --m_idleCount;
                co_return connection;
            }
        }
        if (int(connections.size()) < m_connectionsPerHost) {
            std::shared_ptr<Connection> connection = openConnection(url, *host);
            connection->busy = true;
            connections.push_back(connection);
            co_return connection;
        }
        co_await host->room.wait();
    }
}

void CrawlHttpClient::release(Host &host, const std::shared_ptr<Connection> &connection, bool reusable)
{
    connection->busy = false;
    // Kept connections are few in all: a crawl across many hosts would
    // otherwise hold a few open to each host it ever reached.
    if (!reusable || connection->dead || m_closed || m_idleCount >= maxIdleConnections) {
        connection->shut();
        auto &connections = host.connections;
        connections.erase(std::remove(connections.begin(), connections.end(), connection), connections.end());
    } else {
        ++m_idleCount;
    }
    host.room.resumeAll();
}

void CrawlHttpClient::watch(const std::shared_ptr<Exchange> &exchange)
{
    const qint64 deadline = qMin(exchange->lastActivityMs + exchange->request.idleMs, exchange->wholeEndMs);
    const qint64 now = m_clock->nowMs();
    std::weak_ptr<Exchange> weak = exchange;
    exchange->timer = m_clock->callAfter(deadline - now, [this, weak] {
        const std::shared_ptr<Exchange> exchange = weak.lock();
        if (!exchange || exchange->finished)
            return;
        const qint64 now = m_clock->nowMs();
        if (now < qMin(exchange->lastActivityMs + exchange->request.idleMs, exchange->wholeEndMs)) {
            watch(exchange); // data came meanwhile
            return;
        }
        exchange->timedOut = true;
        exchange->pastDeadline = now >= exchange->wholeEndMs;
        if (const std::shared_ptr<Connection> connection = exchange->connection.lock()) {
            connection->shut();
            connection->wake();
        } else if (const std::shared_ptr<Host> host = exchange->host.lock()) {
            host->room.resumeAll();
        }
    });
}

CrawlError CrawlHttpClient::failureOf(const Connection &connection, const Exchange &exchange) const
{
    if (m_closed)
        return CrawlError::of(CrawlError::Code::network);
    if (exchange.timedOut)
        return CrawlError::of(CrawlError::Code::timedOut, exchange.pastDeadline ? deadlineDetail() : QString());
    if (exchange.tooLarge)
        return CrawlError::of(CrawlError::Code::bodyTooLarge, QString::number(exchange.request.maxBodyBytes));
    if (exchange.malformed)
        return CrawlError::of(CrawlError::Code::badServerResponse);
    if (!connection.hasError || connection.error == QAbstractSocket::RemoteHostClosedError)
        return CrawlError::of(CrawlError::Code::connectionLost);
    switch (connection.error) {
    case QAbstractSocket::SocketTimeoutError:
        return CrawlError::of(CrawlError::Code::timedOut);
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
        return CrawlError::of(CrawlError::Code::connectionLost);
    default:
        return CrawlError::of(CrawlError::Code::network, connection.errorText);
    }
}

QCoro::Task<Expected<CrawlHttpClient::Reply, CrawlError>> CrawlHttpClient::send(Request request)
{
    const QString scheme = request.url.scheme().toLower();
    if (m_closed || (scheme != u"http" && scheme != u"https") || request.url.host().isEmpty())
        co_return unexpected(CrawlError::of(CrawlError::Code::network));
    if (scheme == u"https" && !QSslSocket::supportsSsl())
        co_return unexpected(CrawlError::of(CrawlError::Code::network));

    // What is sent does not change between tries.
    QByteArray target = request.url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (request.url.hasQuery())
        target += '?' + request.url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray hostName = request.url.host(QUrl::FullyEncoded).toLatin1();
    if (hostName.contains(':'))
        hostName = '[' + hostName + ']';
    const int port = request.url.port(-1);
    if (port != -1 && port != defaultPort(scheme))
        hostName += ':' + QByteArray::number(port);
    QByteArray head;
    head.reserve(512);
    head += "GET " + headerValue(target) + " HTTP/1.1\r\nHost: " + headerValue(hostName) + "\r\n";
    for (const auto &[name, value] : std::as_const(request.headers))
        head += headerValue(name) + ": " + headerValue(value) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";

    const QString key = scheme + QStringLiteral("://") + request.url.host(QUrl::EncodeUnicode).toLower() + u':'
        + QString::number(request.url.port(defaultPort(scheme)));
    std::shared_ptr<Host> &slot = m_hosts[key];
    if (!slot)
        slot = std::make_shared<Host>();
    const std::shared_ptr<Host> host = slot;

    auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    exchange->lastActivityMs = m_clock->nowMs();
    exchange->wholeEndMs = exchange->lastActivityMs + exchange->request.wholeMs;
    exchange->host = host;
    watch(exchange);
    struct Finish {
        Exchange &exchange;
        ~Finish()
        {
            exchange.finished = true;
            exchange.timer.reset();
        }
    } finish { *exchange };

    // A kept connection the server closed meanwhile ends before a byte of
    // the answer: such an exchange is sent once more on a new connection.
    for (int attempt = 0;; ++attempt) {
        std::shared_ptr<Connection> connection = co_await acquire(exchange->request.url, host, exchange);
        if (!connection) {
            if (m_closed)
                co_return unexpected(CrawlError::of(CrawlError::Code::network));
            co_return unexpected(CrawlError::of(CrawlError::Code::timedOut, exchange->pastDeadline ? deadlineDetail() : QString()));
        }
        const bool wasKept = connection->served > 0;
        exchange->connection = connection;
        while (!connection->ready && !connection->dead && !exchange->timedOut && !m_closed)
            co_await connection->events.wait();
        if (!connection->ready || !connection->socket || exchange->timedOut || m_closed) {
            const CrawlError failure = failureOf(*connection, *exchange);
            release(*host, connection, false);
            co_return unexpected(failure);
        }
        sendRequest(connection->socket, head);
        const ReadEnd end = co_await readReply(connection, exchange);
        if (end == ReadEnd::complete) {
            Reply &reply = exchange->reply;
            if (reply.codings.isEmpty())
                co_return std::move(reply);
            // The bounds hold for what the body decodes to: a small coded
            // body may stand for any amount of text.
            const Request &asked = exchange->request;
            auto decoded = CrawlContentCoding::decode(std::move(reply.body), reply.codings, asked.maxBodyBytes,
                asked.truncateAtLimit && asked.maxBodyBytes > 0, reply.truncated);
            reply.codings.clear();
            if (!decoded) {
                // Only a successful answer's body is read by anyone.
                if (reply.statusCode >= 200 && reply.statusCode <= 299)
                    co_return unexpected(decoded.error());
                reply.body.clear();
                co_return std::move(reply);
            }
            reply.body = std::move(decoded->body);
            reply.truncated = decoded->truncated;
            co_return std::move(reply);
        }
        const CrawlError failure = failureOf(*connection, *exchange);
        release(*host, connection, false);
        if (end == ReadEnd::closedBeforeAnswer && wasKept && attempt == 0 && !m_closed && !exchange->timedOut)
            continue;
        co_return unexpected(failure);
    }
}

// Reads one answer off a connection: its head, then its body by the framing
// the head named. Each step gives an end when the exchange ended there, or
// nothing when the answer goes on.
class CrawlHttpClient::ReplyReader
{
public:
    ReplyReader(CrawlHttpClient &client, std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange)
        : m_client(client)
        , m_connection(std::move(connection))
        , m_exchange(std::move(exchange))
        , m_host(m_exchange->host.lock())
        , m_reply(m_exchange->reply)
        , m_cap(m_exchange->request.maxBodyBytes)
        , m_truncate(m_exchange->request.truncateAtLimit && m_cap > 0)
        , m_socket(m_connection->socket.data())
    {
    }

    QCoro::Task<std::optional<ReadEnd>> head();
    QCoro::Task<std::optional<ReadEnd>> body();
    ReadEnd finish();

private:
    // Whether more may come; false once the exchange or the socket has ended
    // and nothing is left in its buffer.
    bool stopped() const { return m_client.m_closed || m_exchange->timedOut || !m_connection->socket; }
    // Waits for more of the socket; false when nothing more will come.
    bool ended() const { return stopped() || (m_connection->dead && m_socket->bytesAvailable() == 0); }
    void noted()
    {
        m_exchange->lastActivityMs = m_client.m_clock->nowMs();
        m_exchange->answered = true;
    }
    ReadEnd failed() const { return m_exchange->answered ? ReadEnd::failed : ReadEnd::closedBeforeAnswer; }
    ReadEnd malformed()
    {
        m_exchange->malformed = true;
        m_connection->shut();
        return ReadEnd::failed;
    }

    bool takeLine();
    bool takeBody(qint64 most);
    QCoro::Task<std::optional<ReadEnd>> headLines(QList<QByteArray> &lines);
    QCoro::Task<std::optional<ReadEnd>> lengthBody();
    QCoro::Task<std::optional<ReadEnd>> bodyToClose();
    QCoro::Task<std::optional<ReadEnd>> chunkedBody();
    QCoro::Task<std::optional<ReadEnd>> trailers();

    CrawlHttpClient &m_client;
    const std::shared_ptr<Connection> m_connection;
    const std::shared_ptr<Exchange> m_exchange;
    const std::shared_ptr<Host> m_host;
    Reply &m_reply;
    const qint64 m_cap;
    const bool m_truncate;
    QTcpSocket *const m_socket;

    // One line of the head (or of a chunked body's framing), its line break cut.
    QByteArray m_line;
    qint64 m_headBytes = 0;
    bool m_lineTooLong = false;

    bool m_keepAlive = true;
    Framing m_framing = Framing::close;
    qint64 m_remaining = 0;
};

bool CrawlHttpClient::ReplyReader::takeLine()
{
    if (!m_socket->canReadLine()) {
        if (m_socket->bytesAvailable() > maxHeadBytes)
            m_lineTooLong = true;
        return false;
    }
    // Read through a small buffer: a line of the largest size allowed would
    // cost a large block per line.
    m_line.clear();
    char piece[4096];
    for (;;) {
        const qint64 read = m_socket->readLine(piece, sizeof piece);
        if (read <= 0)
            break;
        m_line.append(piece, read);
        m_headBytes += read;
        if (m_headBytes > maxHeadBytes) {
            m_lineTooLong = true;
            return false;
        }
        if (piece[read - 1] == '\n')
            break;
    }
    noted();
    while (m_line.endsWith('\n') || m_line.endsWith('\r'))
        m_line.chop(1);
    return true;
}

// Takes up to `most` bytes (all there are: -1) of the buffer into the body;
// false when the limit ended the exchange.
bool CrawlHttpClient::ReplyReader::takeBody(qint64 most)
{
    const qint64 available = m_socket->bytesAvailable();
    const qint64 count = most < 0 ? available : qMin(most, available);
    if (count <= 0)
        return true;
    noted();
    QByteArray &body = m_reply.body;
    const qsizetype start = body.size();
    body.resize(start + count);
    const qint64 read = m_socket->read(body.data() + start, count);
    body.resize(start + qMax<qint64>(read, 0));
    if (m_framing == Framing::length)
        m_remaining -= qMax<qint64>(read, 0);
    if (m_truncate && body.size() >= m_cap) {
        body.truncate(m_cap);
        m_reply.truncated = true;
        return false;
    }
    if (m_cap > 0 && !m_truncate && body.size() > m_cap) {
        m_exchange->tooLarge = true;
        body.clear();
        return false;
    }
    return true;
}

// The lines of one head up to the empty line that ends it.
QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::headLines(QList<QByteArray> &lines)
{
    m_headBytes = 0;
    for (;;) {
        while (!stopped() && !takeLine()) {
            if (m_lineTooLong)
                co_return malformed();
            if (m_connection->dead) {
                // Closed mid-head: what came is no answer.
                if (m_socket->bytesAvailable() > 0 && !m_socket->canReadLine())
                    m_exchange->answered = true;
                co_return failed();
            }
            co_await m_connection->events.wait();
        }
        if (stopped())
            co_return failed();
        if (m_line.isEmpty() && !lines.isEmpty())
            co_return std::nullopt;
        if (!m_line.isEmpty())
            lines.append(m_line);
    }
}

// The status line and headers; interim (1xx) answers are passed over.
QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::head()
{
    for (;;) {
        QList<QByteArray> lines;
        if (const std::optional<ReadEnd> end = co_await headLines(lines))
            co_return end;
        const Head head = readHead(lines, m_reply, m_cap, m_truncate);
        switch (head.verdict) {
        case Head::Verdict::malformed:
            co_return malformed();
        case Head::Verdict::interim:
            continue;
        case Head::Verdict::tooLarge:
            m_exchange->tooLarge = true;
            m_connection->shut();
            co_return ReadEnd::failed;
        case Head::Verdict::answer:
            break;
        }
        m_keepAlive = head.keepAlive;
        m_framing = head.framing;
        m_remaining = head.remaining;
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::body()
{
    switch (m_framing) {
    case Framing::none:
        break;
    case Framing::length:
        co_return co_await lengthBody();
    case Framing::close:
        co_return co_await bodyToClose();
    case Framing::chunked:
        co_return co_await chunkedBody();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::lengthBody()
{
    // A sixteenth more: a page in Windows-1252 is turned into UTF-8 where
    // it lies when its text grows no more than that, not beside a copy.
    // Room never written takes no memory of a large body.
    const qint64 expected = qMin<qint64>(m_remaining, m_cap > 0 ? m_cap + 1 : m_remaining);
    m_reply.body.reserve(expected + expected / 16);
    while (m_remaining > 0) {
        if (stopped())
            co_return ReadEnd::failed;
        if (!takeBody(m_remaining) || m_remaining == 0)
            break;
        if (ended())
            co_return ReadEnd::failed;
        co_await m_connection->events.wait();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::bodyToClose()
{
    for (;;) {
        if (stopped())
            co_return ReadEnd::failed;
        if (!takeBody(-1))
            break;
        if (ended()) {
            if (stopped())
                co_return ReadEnd::failed;
            break; // the server closed: the body is whole
        }
        co_await m_connection->events.wait();
    }
    m_keepAlive = false;
    co_return std::nullopt;
}

QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::chunkedBody()
{
    bool inData = false;
    qint64 chunkLeft = 0;
    for (;;) {
        if (stopped())
            co_return ReadEnd::failed;
        if (inData) {
            const qint64 before = m_reply.body.size();
            if (!takeBody(chunkLeft)) {
                m_keepAlive = false; // the limit ended it mid-body
                co_return std::nullopt;
            }
            chunkLeft -= m_reply.body.size() - before;
            if (chunkLeft == 0)
                inData = false; // the line break after the data comes as an empty line
            else {
                if (ended())
                    co_return ReadEnd::failed;
                co_await m_connection->events.wait();
            }
            continue;
        }
        m_headBytes = 0;
        if (!takeLine()) {
            if (m_lineTooLong)
                co_return malformed();
            if (ended())
                co_return ReadEnd::failed;
            co_await m_connection->events.wait();
            continue;
        }
        if (m_line.isEmpty())
            continue; // the end of a chunk's data
        bool ok = false;
        const qint64 size = m_line.split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            co_return malformed();
        if (size == 0)
            co_return co_await trailers();
        chunkLeft = size;
        inData = true;
    }
}

// A chunked body's trailers, up to an empty line.
QCoro::Task<std::optional<CrawlHttpClient::ReadEnd>> CrawlHttpClient::ReplyReader::trailers()
{
    for (;;) {
        m_headBytes = 0;
        if (takeLine()) {
            if (m_line.isEmpty())
                co_return std::nullopt;
            continue;
        }
        if (m_lineTooLong)
            co_return malformed();
        if (ended())
            co_return ReadEnd::failed;
        co_await m_connection->events.wait();
        if (stopped())
            co_return ReadEnd::failed;
    }
}

// The answer is read: the connection serves the next exchange, or goes.
CrawlHttpClient::ReadEnd CrawlHttpClient::ReplyReader::finish()
{
    if (m_exchange->tooLarge) {
        m_connection->shut();
        return ReadEnd::failed;
    }
    if (m_reply.truncated)
        m_keepAlive = false;
    m_exchange->connection.reset();
    ++m_connection->served;
    if (m_host)
        m_client.release(*m_host, m_connection, m_keepAlive && !m_reply.truncated && !m_connection->dead);
    return ReadEnd::complete;
}

QCoro::Task<CrawlHttpClient::ReadEnd> CrawlHttpClient::readReply(
    std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange)
{
    ReplyReader reader(*this, std::move(connection), std::move(exchange));
    if (const std::optional<ReadEnd> end = co_await reader.head())
        co_return *end;
    if (const std::optional<ReadEnd> end = co_await reader.body())
        co_return *end;
    co_return reader.finish();
}
