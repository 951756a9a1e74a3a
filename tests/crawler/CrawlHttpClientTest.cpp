// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlHttpClient.h"

#include "CrawlTestSupport.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// A server on 127.0.0.1 that answers each request it reads with the next of
// its scripted answers, byte by byte when asked (every place an answer can
// be cut in two), and keeps what each request said.
class ScriptedServer {
public:
    // One scripted answer, sent exactly as written: status line, headers and framing are all the
    // test's own, so malformed ones can be sent too.
    struct Answer {
        QByteArray bytes;
        bool closeAfter = false; // close the connection once it is sent
    };

    // Listens on a port the system picks, so several servers can run side by side. The callbacks
    // hold `this`, so the object must stay where it was built; a test that keeps many of them
    // stores pointers.
    explicit ScriptedServer(QList<Answer> answers, bool byteByByte = false)
        : m_answers(std::move(answers))
        , m_byteByByte(byteByByte)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++closed; });
                // One buffer per connection, owned by the callback, since a request may arrive in
                // several reads and the rest must be kept until its end is there.
                auto pending = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
                    *pending += socket->readAll();
                    qsizetype end = 0;
                    // A request is taken to end at its blank line, four bytes that stay with it in
                    // `requests`; no body is expected. The loop answers each request when one read
                    // brought more than one.
                    while ((end = pending->indexOf("\r\n\r\n")) >= 0) {
                        requests.append(pending->left(end + 4));
                        pending->remove(0, end + 4);
                        answer(socket);
                    }
                });
            }
        });
    }

    QUrl url(const QString &pathAndQuery) const
    {
        // The path goes in with the last arg(), whose text is not searched again. Put in earlier,
        // an escape such as %20 would itself be read as a placeholder.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery));
    }

    // Connections accepted, not requests: several requests on a kept connection count once here.
    int connections = 0;
    int closed = 0; // by the client
    QList<QByteArray> requests;

private:
    void answer(QTcpSocket *socket)
    {
        // The last answer repeats once the script has run out: with a single answer, the index is
        // qMin(0, 0), then qMin(1, 0), always 0. The position is shared by all connections, so a
        // client that reconnects goes on in the script.
        const Answer next = m_answers.value(qMin(m_next++, m_answers.size() - 1));
        if (!m_byteByByte) {
            socket->write(next.bytes);
            if (next.closeAfter)
                socket->disconnectFromHost();
            return;
        }
        auto left = std::make_shared<QByteArray>(next.bytes);
        // Sends one byte, then waits for bytesWritten before sending the next, so the bytes are
        // handed to the socket singly instead of in one block. The connection to the signal owns
        // the function and lets it go with the socket; the function holds no pointer to itself,
        // which would keep it alive for good.
        auto pump = std::make_shared<std::function<void()>>();
        *pump = [socket, left, next] {
            if (left->isEmpty()) {
                // Reached only after the last byte was reported written, so closing cannot cost
                // the client any of the answer.
                if (next.closeAfter)
                    socket->disconnectFromHost();
                return;
            }
            socket->write(left->left(1));
            left->remove(0, 1);
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [pump] { (*pump)(); });
        (*pump)();
    }

    QTcpServer m_server;
    QList<Answer> m_answers;
    qsizetype m_next = 0;
    bool m_byteByByte = false;
};

// The clients here run on the system clock, so these limits, 10 and 20 seconds, are real time.
// Tests set further fields on the copy they get back.
CrawlHttpClient::Request requestFor(const QUrl &url)
{
    CrawlHttpClient::Request request;
    request.url = url;
    request.idleMs = 10000;
    request.wholeMs = 20000;
    return request;
}

// `data` deflated with the given window bits (gzip: 16 + 15, zlib: 15, raw: -15).
QByteArray compressed(const QByteArray &data, int windowBits)
{
    // Zeroed fields make zlib use its own allocator; deflateInit2 reads them, so they must be set
    // before it is called.
    z_stream stream {};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // All input goes through one deflate() call with Z_FINISH, which gives Z_STREAM_END only if
    // the output fits. deflateBound() gives the most that can be needed; the 32 bytes are room to
    // spare.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size())) + 32), Qt::Uninitialized);
    // zlib declares its input pointer without const but does not write through it, so the cast
    // leaves `data` as it was.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Pieces of 7 bytes, each led by its size in hex: 20 bytes become chunks of 7, 7 and 6, then the
// closing zero chunk without trailers. That is less than the 10-byte gzip header, so a decoder
// must also cope with a header spread over two chunks.
QByteArray chunked(const QByteArray &body)
{
    QByteArray out;
    for (qsizetype at = 0; at < body.size(); at += 7) {
        const QByteArray piece = body.mid(at, 7);
        out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

} // namespace

TEST(CrawlHttpClient, CompressedAnswersComeDecodedBoundedByWhatTheyDecodeTo)
{
    const QByteArray page = "<html><head><title>Caf\xc3\xa9</title></head><body>" + QByteArray("<p>text</p>").repeated(40)
        + "</body></html>";
    const QByteArray gzip = compressed(page, 16 + MAX_WBITS);
    // Content-Length counts the encoded bytes, as HTTP asks, so it says nothing about the size of
    // the decoded page.
    const auto withLength = [](const QByteArray &headers, const QByteArray &body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n" + headers + "Content-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    // The bomb is 20 × 65536 = 1310720 spaces once decoded, yet encoded it stays below the bound,
    // which the assertion makes sure of. So neither its Content-Length nor the bytes received can
    // give it away; only counting the decoded bytes can.
    const qint64 bound = 64 * 1024;
    const QByteArray bomb = compressed(QByteArray(bound * 20, ' '), 16 + MAX_WBITS);
    ASSERT_LT(bomb.size(), bound);
    struct Case {
        const char *name;
        QByteArray answer;
        std::optional<CrawlError::Code> failure; // none: the page arrives decoded
        bool truncateAtLimit = false;
    };
    // Codings are listed in the order they were applied, so "gzip, deflate" is undone from the
    // right: deflate first, then gzip. Two gzip members in a row are one body, and both parts must
    // come out joined. The gzip cut in half has a Content-Length that fits the half, so its
    // framing is whole and the failure has to come from the decoder, not from a lost connection.
    const QList<Case> cases {
        { "gzip", withLength("Content-Encoding: gzip\r\n", gzip), {} },
        { "x-gzip and identity", withLength("Content-Encoding: identity, x-gzip\r\n", gzip), {} },
        { "two gzip members", withLength("Content-Encoding: gzip\r\n",
              compressed(page.left(100), 16 + MAX_WBITS) + compressed(page.mid(100), 16 + MAX_WBITS)), {} },
        { "deflate, zlib-wrapped", withLength("Content-Encoding: deflate\r\n", compressed(page, MAX_WBITS)), {} },
        { "deflate, bare", withLength("Content-Encoding: deflate\r\n", compressed(page, -MAX_WBITS)), {} },
        { "gzip inside deflate", withLength("Content-Encoding: gzip, deflate\r\n", compressed(gzip, MAX_WBITS)), {} },
        { "gzip in chunks", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(gzip), {} },
        { "gzip as a transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + chunked(gzip), {} },
        { "an unknown coding", withLength("Content-Encoding: zstd\r\n", "(\xb5/\xfd whatever"),
            CrawlError::Code::undecodableContent },
        { "gzip that is not", withLength("Content-Encoding: gzip\r\n", page), CrawlError::Code::undecodableContent },
        { "gzip cut short", withLength("Content-Encoding: gzip\r\n", gzip.left(gzip.size() / 2)),
            CrawlError::Code::undecodableContent },
        { "a gzip bomb", withLength("Content-Encoding: gzip\r\n", bomb), CrawlError::Code::bodyTooLarge },
        { "a gzip bomb, first part asked", withLength("Content-Encoding: gzip\r\n", bomb), {}, true },
    };
    for (const Case &c : cases) {
        // A server and a client of its own for each case, so no connection left by an answer given
        // up halfway reaches the next one.
        ScriptedServer server({ { c.answer } });
        CrawlHttpClient client(CrawlClock::system(), 4);
        CrawlHttpClient::Request request = requestFor(server.url(u"/page"_qs));
        request.maxBodyBytes = bound;
        request.truncateAtLimit = c.truncateAtLimit;
        auto reply = CrawlTestSupport::await(client.send(request));
        if (c.failure) {
            ASSERT_FALSE(reply.has_value()) << c.name;
            EXPECT_EQ(reply.error().code, *c.failure) << c.name << ": " << reply.error().errorDescription().toStdString();
            continue;
        }
        // The text after << is evaluated only when the assertion fails, so error() is not asked of
        // a reply that holds a value.
        ASSERT_TRUE(reply.has_value()) << c.name << ": " << reply.error().errorDescription().toStdString();
        if (c.truncateAtLimit) {
            EXPECT_TRUE(reply->truncated) << c.name;
            // Cut exactly at the bound, 65536 decoded bytes, and reported as a success: with
            // truncateAtLimit the same bomb that fails above becomes a short page.
            EXPECT_EQ(reply->body, QByteArray(bound, ' ')) << c.name;
        } else {
            EXPECT_FALSE(reply->truncated) << c.name;
            EXPECT_EQ(reply->body, page) << c.name;
        }
    }
}

// The ways a client can learn where an answer ends: a length, a last chunk, the closing of the
// connection, or a status that has no body.
TEST(CrawlHttpClient, EveryWayAnAnswerCanBeFramedReadsWholeWhereverItIsCut)
{
    const QByteArray body = "<p>one page</p>";
    struct Case {
        const char *name;
        QByteArray answer;
        bool closeAfter = false;
        int status = 200;
        QByteArray body;
    };
    // The body is 15 bytes; the chunked case sends it as 4 and hex b = 11, with an extension and a
    // trailer that must not end up in it. The 103 answer has to be skipped, not returned. The 204
    // has neither length nor close, so a client that waited for a body would run into its time
    // limit.
    const QList<Case> cases {
        { "length", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 15\r\n\r\n" + body, false, 200, body },
        { "chunked, extensions and trailers",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\n<p>o\r\nb\r\nne page</p>\r\n0\r\nT: 1\r\n\r\n",
            false, 200, body },
        { "until closed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body, true, 200, body },
        { "HTTP/1.0 without length", "HTTP/1.0 200 OK\r\n\r\n" + body, true, 200, body },
        { "interim answers first", "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n" + body,
            false, 200, body },
        { "no content", "HTTP/1.1 204 No Content\r\n\r\n", false, 204, {} },
        { "bare line feeds", "HTTP/1.1 404 Not Found\nContent-Length: 15\n\n" + body, false, 404, body },
    };
    // In the second round the answer is sent a byte at a time, so it can break off anywhere, even
    // between a carriage return and its line feed or inside a chunk size. The parser must resume
    // from any such point.
    for (const bool byteByByte : { false, true }) {
        for (const Case &c : cases) {
            ScriptedServer server({ { c.answer, c.closeAfter } }, byteByByte);
            CrawlHttpClient client(CrawlClock::system(), 4);
            auto reply = CrawlTestSupport::await(client.send(requestFor(server.url(u"/page?q=1"_qs))));
            ASSERT_TRUE(reply.has_value()) << c.name << (byteByByte ? ", byte by byte: " : ": ")
                                           << reply.error().errorDescription().toStdString();
            EXPECT_EQ(reply->statusCode, c.status) << c.name;
            EXPECT_EQ(reply->body, c.body) << c.name;
        }
    }
}

// Broken framing, undecodable content and a connection lost midway are told apart by their code.
// Where the server keeps the connection open, the client has to see the fault in the bytes
// themselves, as no close will end its wait.
TEST(CrawlHttpClient, AnswersThatAreNoHttpOrEndEarlyFailWithTheirReason)
{
    // A single such line is already longer than maxHeadBytes. Two of them with no blank line after
    // them leave the client only the size of the head as a reason to stop reading.
    const QByteArray longHeader = "X-Long: " + QByteArray(CrawlHttpClient::maxHeadBytes, 'h') + "\r\n";
    struct Case {
        const char *name;
        QByteArray answer;
        bool closeAfter;
        CrawlError::Code code;
    };
    // Of two lengths that disagree neither is picked, although the four bytes sent would satisfy
    // either. A gzip transfer coding without chunked runs until the close, and only then turns out
    // not to be gzip. The size 10 in the cut chunk is hex, so 16 bytes are promised and 3 come.
    const QList<Case> cases {
        { "no HTTP at all", "SSH-2.0-OpenSSH\r\n\r\n", false, CrawlError::Code::badServerResponse },
        { "a status of letters", "HTTP/1.1 2xx OK\r\n\r\n", false, CrawlError::Code::badServerResponse },
        { "lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", false,
            CrawlError::Code::badServerResponse },
        { "a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n", false,
            CrawlError::Code::badServerResponse },
        { "a transfer coding that is not what it says", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nabc", true,
            CrawlError::Code::undecodableContent },
        { "a head without end", "HTTP/1.1 200 OK\r\n" + longHeader.repeated(2), false,
            CrawlError::Code::badServerResponse },
        { "closed in the body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort", true,
            CrawlError::Code::connectionLost },
        { "closed in a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc", true,
            CrawlError::Code::connectionLost },
        { "closed without a word", "", true, CrawlError::Code::connectionLost },
    };
    for (const Case &c : cases) {
        ScriptedServer server({ { c.answer, c.closeAfter } });
        CrawlHttpClient client(CrawlClock::system(), 4);
        auto reply = CrawlTestSupport::await(client.send(requestFor(server.url(u"/"_qs))));
        ASSERT_FALSE(reply.has_value()) << c.name;
        EXPECT_EQ(reply.error().code, c.code) << c.name << ": " << reply.error().errorDescription().toStdString();
    }
}

TEST(CrawlHttpClient, KeepsConnectionsOpenAndSendsAgainWhenAKeptOneWasClosed)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    {
        ScriptedServer server({ { ok } });
        CrawlHttpClient client(CrawlClock::system(), 4);
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(CrawlTestSupport::await(client.send(requestFor(server.url(u"/a"_qs)))).has_value());
        // Each request is awaited before the next is sent, so the connection is idle again each
        // time and one is enough for all five.
        EXPECT_EQ(server.connections, 1);
        EXPECT_EQ(server.requests.size(), 5);
    }
    {
        // Each answer claims the connection stays, and the server closes it
        // all the same: every request still gets its answer.
        ScriptedServer server({ { ok, true } });
        CrawlHttpClient client(CrawlClock::system(), 4);
        for (int i = 0; i < 3; ++i) {
            auto reply = CrawlTestSupport::await(client.send(requestFor(server.url(u"/b"_qs))));
            ASSERT_TRUE(reply.has_value()) << i << ": " << reply.error().errorDescription().toStdString();
            EXPECT_EQ(reply->body, "ok");
        }
        // Three calls, three requests read by the server: sending again on a new connection does
        // not make the server see a request twice.
        EXPECT_EQ(server.requests.size(), 3);
    }
}

// The servers differ only in their port, and that is enough for a connection of their own. Eight
// more of them than may stay idle means that eight connections have to be closed by the client.
TEST(CrawlHttpClient, KeepsFewConnectionsOpenHoweverManyHostsItReached)
{
    std::vector<std::unique_ptr<ScriptedServer>> servers;
    CrawlHttpClient client(CrawlClock::system(), 4);
    const int hosts = CrawlHttpClient::maxIdleConnections + 8;
    for (int i = 0; i < hosts; ++i) {
        servers.push_back(std::make_unique<ScriptedServer>(
            QList<ScriptedServer::Answer> { { "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok" } }));
        ASSERT_TRUE(CrawlTestSupport::await(client.send(requestFor(servers.back()->url(u"/"_qs)))).has_value());
    }
    // Each server counts the connections it accepted and those that ended; the difference over all
    // servers is what the client still holds.
    const auto open = [&] {
        int count = 0;
        for (const auto &server : servers)
            count += server->connections - server->closed;
        return count;
    };
    // Closings reach the servers through the event loop, after the replies have come, so the count
    // needs time to fall. The exact check after it shows that the client closes no more than it
    // must.
    EXPECT_TRUE(waitUntil([&] { return open() <= CrawlHttpClient::maxIdleConnections; }, 10000)) << open();
    EXPECT_EQ(open(), CrawlHttpClient::maxIdleConnections);
}

// The escapes in the path and the query go out as they stand, neither decoded nor escaped a second
// time, and Host names the port because it is not the default one.
TEST(CrawlHttpClient, SendsTheTargetAndHostAsAddressedAndNoHeadersOfItsCallersMaking)
{
    ScriptedServer server({ { "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n" } });
    CrawlHttpClient client(CrawlClock::system(), 4);
    CrawlHttpClient::Request request = requestFor(server.url(u"/a%20b/c?x=1&y=%C3%A4"_qs));
    // A line break inside a value would start a header of its own if it were written out as given.
    // The test asks only that no such line appears, not what becomes of the Referer itself.
    request.headers.append(std::pair<QByteArray, QByteArray>("Referer", "http://127.0.0.1/x\r\nX-Injected: 1"));
    ASSERT_TRUE(CrawlTestSupport::await(client.send(request)).has_value());
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray sent = server.requests.first();
    EXPECT_TRUE(sent.startsWith("GET /a%20b/c?x=1&y=%C3%A4 HTTP/1.1\r\n")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(server.url(u"/"_qs).port()) + "\r\n"))
        << sent.toStdString();
    EXPECT_FALSE(sent.contains("\r\nX-Injected")) << sent.toStdString();
}

// A secure address whose certificate nobody vouches for is refused in its
// handshake: no request reaches the server, and the failure says why. Once
// the certificate is trusted, the same address answers.
TEST(CrawlHttpClient, AnUntrustedCertificateIsRefusedBeforeTheRequestGoesOutATrustedOneAnswers)
{
    const QString openssl = QStandardPaths::findExecutable(u"openssl"_qs);
    // The certificate is made afresh by the openssl tool, so without the tool, or without TLS in
    // Qt, there is nothing to test with.
    SKIP_OR_FAIL_UNLESS(!openssl.isEmpty() && QSslSocket::supportsSsl(), "openssl and TLS support are needed");
    QTemporaryDir folder;
    const QString key = folder.filePath(u"key.pem"_qs);
    const QString certificate = folder.filePath(u"certificate.pem"_qs);
    QProcess make;
    // The certificate signs itself, so no authority on the machine vouches for it, and its name is
    // the address asked for, so it can pass once it is trusted. With -nodes the key has no
    // passphrase, which lets QSslKey read it below without one, and -subj keeps openssl from
    // asking questions.
    make.start(openssl, { u"req"_qs, u"-x509"_qs, u"-newkey"_qs, u"rsa:2048"_qs, u"-nodes"_qs, u"-days"_qs, u"1"_qs,
                            u"-subj"_qs, u"/CN=127.0.0.1"_qs, u"-keyout"_qs, key, u"-out"_qs, certificate });
    ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
    QFile keyFile(key);
    QFile certificateFile(certificate);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    configuration.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Collects the decrypted bytes of every connection, so it must still be empty after the
    // refused attempt for the check on the second request's first line to hold.
    QByteArray received;
    // QSslServer queues a socket only when its handshake is done, and this signal follows the
    // queueing. newConnection can come before that, when nextPendingConnection() has nothing to
    // give yet.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                received += socket->readAll();
                // Answers only once the blank line that ends the request is there, as the request
                // may arrive in parts.
                if (received.endsWith("\r\n\r\n"))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecure");
            });
    });

    CrawlHttpClient client(CrawlClock::system(), 4);
    auto reply = CrawlTestSupport::await(
        client.send(requestFor(QUrl(u"https://127.0.0.1:%1/"_qs.arg(server.serverPort())))));
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.error().code, CrawlError::Code::network);
    EXPECT_FALSE(reply.error().errorDescription().isEmpty());
    EXPECT_TRUE(received.isEmpty()) << received.toStdString();

    // The default configuration belongs to the whole process, so it is kept here to be put back
    // for the tests that run after this one.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    // As the certificate signed itself, adding it as an authority is all it takes for its chain to
    // be accepted.
    trusting.addCaCertificate(configuration.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // A new client, made while the changed default is in force, so nothing the first one set up
    // before can decide the outcome.
    CrawlHttpClient trustingClient(CrawlClock::system(), 4);
    auto answered = CrawlTestSupport::await(
        trustingClient.send(requestFor(QUrl(u"https://127.0.0.1:%1/page"_qs.arg(server.serverPort())))));
    // Restored before the assertions: a failing ASSERT leaves the test at once, and the added
    // authority would then stay trusted in every later test.
    QSslConfiguration::setDefaultConfiguration(before);
    ASSERT_TRUE(answered.has_value()) << answered.error().errorDescription().toStdString();
    EXPECT_EQ(answered->body, "secure");
    EXPECT_TRUE(received.startsWith("GET /page HTTP/1.1\r\n")) << received.toStdString();
}
