// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// A real HTTP server on 127.0.0.1 for capture and crawl tests. It serves the
// files of a folder and, before them, routes the test programs: redirects,
// status codes, slow and stalled responses, headers and cookies. Every request
// is recorded so a test can count what reached the server.
class FixtureServer
{
public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;
        std::multimap<std::string, std::string> headers;
        std::string body;
        std::string header(const std::string &name) const;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/html; charset=utf-8";
        std::multimap<std::string, std::string> headers;
        int delayMs = 0;        // wait before answering
        int chunkDelayMs = 0;   // send the body in pieces this far apart
        bool stall = false;     // send headers and then nothing until the server stops
        bool chunked = false;   // send the body in chunks (compressed as the client accepts); with
                                // chunkDelayMs, pieces that far apart and no Content-Length
        bool holdOpen = false;  // chunked: once the body is sent the response never ends (until the server stops)
        // > 0: a body of this many bytes, made while it is sent (the body text
        // repeated); < 0: a body that never ends. Neither is held in memory.
        long long generatedBytes = 0;
    };
    using Handler = std::function<Response(const Request &)>;

    // Serves files from `rootFolder` (may be empty: routes only) on `host`,
    // a loopback address: 127.0.0.2 is another origin on the same machine.
    explicit FixtureServer(QString rootFolder = {}, std::string host = "127.0.0.1");
    ~FixtureServer();
    FixtureServer(const FixtureServer &) = delete;
    FixtureServer &operator=(const FixtureServer &) = delete;

    int port() const { return m_port; }
    QString origin() const; // "http://<host>:<port>"
    QUrl url(const QString &pathAndQuery) const;
    // A loopback port nothing listens on: connections to it are refused at once.
    static int closedPort();

    // A route for one path (without the query); method "" matches every method.
    void route(const std::string &path, Handler handler, const std::string &method = {});
    void respond(const std::string &path, Response response);
    void redirect(const std::string &path, const std::string &location, int status = 302);
    void status(const std::string &path, int code, std::string body = {});
    void slow(const std::string &path, int delayMs, std::string body = "<html><body>slow</body></html>");
    void stall(const std::string &path);
    // Answers `responses` in turn, repeating the last one.
    void sequence(const std::string &path, std::vector<Response> responses);

    // Off: every response goes out uncompressed, whatever the client accepts.
    // A response whose headers name a Content-Encoding of their own is sent
    // as it stands either way: its body is already coded.
    // The server compresses text with brotli at its highest level, which costs
    // far more CPU than serving the file; a throughput benchmark turns it off.
    void setCompression(bool enabled) { m_compression = enabled; }

    // Bytes of the bodies sent so far (as sent: compressed where they were),
    // of responses with a body in hand (files and routes, not generated or
    // streamed ones).
    long long bodyBytesSent() const { return m_bodyBytesSent; }
    void clearBodyBytesSent() { m_bodyBytesSent = 0; }

    int requestCount(const std::string &path) const;
    std::vector<Request> requests() const;
    void clearRequests();

    static std::string mimeTypeFor(const std::string &path);

private:
    void handle(const httplib::Request &req, httplib::Response &res);
    bool serveFile(const std::string &path, Response &out) const;

    QString m_root;
    std::string m_host;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_compression{true};
    std::atomic<long long> m_bodyBytesSent{0};

    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<std::pair<std::string, Handler>>> m_routes;
    std::vector<Request> m_requests;
};
