// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FixtureServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {
// Runs an HTTP server on its own thread for tests, answering from routes the test has set, then
// from files under a root folder, then with 404. A request goes to handle(), which logs it, picks
// a handler and turns the Response into a whole, delayed, paced, generated, open-ended or silent
// answer. Test and server threads share the routes and the request log under m_mutex, while
// m_stopping cuts waits short. The wait below sleeps in steps of 5 ms and looks at that flag in
// between, so even one of 120 s ends soon after shutdown begins.
void sleepUnless(const std::atomic<bool> &stopping, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}
} // namespace

// Compares names without regard to case, as HTTP does, and returns the first match. An absent
// header and an empty one both give an empty string.
std::string FixtureServer::Request::header(const std::string &name) const
{
    for (const auto &[key, value] : headers) {
        // The sizes must agree first: std::equal reads as many characters of the name as the key
        // has.
        if (key.size() == name.size()
            && std::equal(key.begin(), key.end(), name.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return value;
    }
    return {};
}

// Returns only when the server is running and throws if it can't bind.
FixtureServer::FixtureServer(QString rootFolder, std::string host)
    : m_root(std::move(rootFolder))
    , m_host(std::move(host))
    , m_server(std::make_unique<httplib::Server>())
{
    const auto dispatch = [this](const httplib::Request &req, httplib::Response &res) { handle(req, res); };
    // The pattern matches any path, so the choice of route is left to handle() and routes can
    // change while the server runs. HEAD has no line here because httplib passes it to the Get
    // handlers.
    m_server->Get(".*", dispatch);
    m_server->Post(".*", dispatch);
    m_server->Put(".*", dispatch);
    m_server->Delete(".*", dispatch);
    m_server->Options(".*", dispatch);
    m_server->Patch(".*", dispatch);
    m_server->set_keep_alive_max_count(100);
    // A response leaves in several writes (headers, then body): with Nagle's
    // rule each later write waits for the client's delayed acknowledgement,
    // some 40 ms a request, which a client on one connection pays in full.
    m_server->set_tcp_nodelay(true);
    // Called once a response has gone out, its body as sent (compressed
    // when it was).
    m_server->set_logger([this](const httplib::Request &, const httplib::Response &res) {
        // Only answers given through set_content() have a body here; those written by a content
        // provider leave res.body empty and add nothing.
        m_bodyBytesSent += static_cast<long long>(res.body.size());
    });
    // The system picks the port. Binding before the thread starts means m_port is set once for all
    // readers, and a failure can throw while there is no thread to join.
    m_port = m_server->bind_to_any_port(m_host);
    if (m_port <= 0)
        throw std::runtime_error("fixture server: cannot bind to " + m_host);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waiting here also means that the destructor's stop() meets a server that is already running.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag goes up first so that waiting and writing handlers give up; otherwise a stalled answer
// could hold up the join for as long as its wait lasts. The join comes before the members go, as
// the thread uses them.
FixtureServer::~FixtureServer()
{
    m_stopping = true;
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

QString FixtureServer::origin() const
{
    return QStringLiteral("http://%1:%2").arg(QString::fromStdString(m_host)).arg(m_port);
}

// Accepts a path with or without its leading slash: "a.html?x=1" and "/a.html?x=1" give the same
// URL.
QUrl FixtureServer::url(const QString &pathAndQuery) const
{
    return QUrl(origin() + (pathAndQuery.startsWith(QLatin1Char('/')) ? pathAndQuery : QLatin1Char('/') + pathAndQuery));
}

// Setting a route again for the same path and method replaces the old handler and moves it to the
// end of the list. That order counts, because handle() takes the last match: an any-method route
// (empty method) set after a POST route answers POST too.
void FixtureServer::route(const std::string &path, Handler handler, const std::string &method)
{
    std::lock_guard lock(m_mutex);
    auto &handlers = m_routes[path];
    std::erase_if(handlers, [&](const auto &entry) { return entry.first == method; });
    handlers.emplace_back(method, std::move(handler));
}

// Each request gets its own copy of the response, so handle() may move the body out of it.
void FixtureServer::respond(const std::string &path, Response response)
{
    route(path, [response](const Request &) { return response; });
}

void FixtureServer::redirect(const std::string &path, const std::string &location, int status)
{
    Response r;
    r.status = status;
    r.headers.emplace("Location", location);
    respond(path, r);
}

void FixtureServer::status(const std::string &path, int code, std::string body)
{
    Response r;
    r.status = code;
    r.body = std::move(body);
    respond(path, r);
}

// The delay holds back the whole answer, headers included, unlike chunkDelayMs, which spaces out
// the pieces of a body.
void FixtureServer::slow(const std::string &path, int delayMs, std::string body)
{
    Response r;
    r.delayMs = delayMs;
    r.body = std::move(body);
    respond(path, r);
}

void FixtureServer::stall(const std::string &path)
{
    Response r;
    r.stall = true;
    respond(path, r);
}

// Gives the responses in turn and then repeats the last one: with three, requests get 0, 1, 2, 2
// and so on. Needs at least one response.
void FixtureServer::sequence(const std::string &path, std::vector<Response> responses)
{
    // handle() copies the handler for each request, so the position is held by a shared pointer to
    // be common to all copies. Its mutex is there because requests can arrive on several threads
    // at once.
    auto shared = std::make_shared<std::pair<std::mutex, size_t>>();
    route(path, [responses = std::move(responses), shared](const Request &) {
        std::lock_guard lock(shared->first);
        const size_t index = std::min(shared->second++, responses.size() - 1);
        return responses[index];
    });
}

// Counts every method, and the path without its query: "/a?x=1" and "/a?x=2" both count for "/a".
int FixtureServer::requestCount(const std::string &path) const
{
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_requests.begin(), m_requests.end(), [&](const Request &r) { return r.path == path; }));
}

// Returns a copy, so the caller can walk through it while new requests are being logged.
std::vector<FixtureServer::Request> FixtureServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void FixtureServer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    // Its room too: a bench measures this process's memory after a crawl.
    std::vector<Request>().swap(m_requests);
}

std::string FixtureServer::mimeTypeFor(const std::string &path)
{
    static const std::map<std::string, std::string> types = {
        {"html", "text/html; charset=utf-8"}, {"htm", "text/html; charset=utf-8"},
        {"css", "text/css"}, {"js", "application/javascript"}, {"json", "application/json"},
        {"txt", "text/plain; charset=utf-8"}, {"xml", "application/xml"}, {"svg", "image/svg+xml"},
        {"png", "image/png"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
        {"webp", "image/webp"}, {"ico", "image/x-icon"}, {"woff", "font/woff"}, {"woff2", "font/woff2"},
        {"pdf", "application/pdf"},
    };
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return "application/octet-stream";
    std::string ext = path.substr(dot + 1);
    // Lowercase, so "PHOTO.PNG" finds "png". The unsigned char parameter keeps the value within
    // the range tolower accepts.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto it = types.find(ext);
    return it == types.end() ? "application/octet-stream" : it->second;
}

// False means there is nothing to serve (no root, no such file, or one that can't be read), and
// handle() then answers 404. Status and headers of the response are left as they were.
bool FixtureServer::serveFile(const std::string &path, Response &out) const
{
    if (m_root.isEmpty())
        return false;
    QString relative = QString::fromStdString(path).mid(1);
    // "/" becomes "index.html" and "/docs/" becomes "docs/index.html". "/docs" without the slash
    // names a folder and fails the isFile() test below.
    if (relative.isEmpty() || relative.endsWith(QLatin1Char('/')))
        relative += QStringLiteral("index.html");
    const QString root = QFileInfo(m_root).canonicalFilePath();
    // The canonical path has ".." and symbolic links resolved and is empty if the file doesn't
    // exist. The prefix is compared with its slash, so a root "/srv/site" doesn't match
    // "/srv/site2/a".
    const QString candidate = QFileInfo(root + QLatin1Char('/') + relative).canonicalFilePath();
    if (candidate.isEmpty() || !candidate.startsWith(root + QLatin1Char('/')) || !QFileInfo(candidate).isFile())
        return false;
    QFile file(candidate);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    out.body.assign(data.constData(), size_t(data.size()));
    out.contentType = mimeTypeFor(candidate.toStdString());
    return true;
}

void FixtureServer::handle(const httplib::Request &req, httplib::Response &res)
{
    Request request;
    request.method = req.method;
    request.path = req.path;
    // req.path comes without the query, so it is cut from the raw target: "/a?b=1" gives "b=1".
    const auto q = req.target.find('?');
    if (q != std::string::npos)
        request.query = req.target.substr(q + 1);
    for (const auto &[key, value] : req.headers)
        request.headers.emplace(key, value);
    request.body = req.body;
    // The library chooses the encoding from the request it hands us, which it
    // owns; the log above keeps what the client sent.
    if (!m_compression)
        const_cast<httplib::Request &>(req).headers.erase("Accept-Encoding");

    // The handler is copied under the lock but called after it is released: a handler may take
    // long, or call route() or requestCount(), which lock the same mutex.
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        // Logged before an answer is chosen, so requests that end in a 404 or a stall count as
        // well.
        m_requests.push_back(request);
        const auto it = m_routes.find(req.path);
        if (it != m_routes.end()) {
            // There is no break, so the last matching entry wins.
            for (const auto &[method, h] : it->second) {
                if (method.empty() || method == req.method)
                    handler = h;
            }
        }
    }

    Response response;
    if (handler) {
        response = handler(request);
    } else if (!serveFile(req.path, response)) {
        response.status = 404;
        response.body = "<html><body><h1>Not Found</h1></body></html>";
    }

    if (response.delayMs > 0)
        sleepUnless(m_stopping, response.delayMs);
    // A body that already has a Content-Encoding must not be compressed again by the library, so
    // the client's offer is removed. The name is lowercased first, as a test may write it in any
    // case.
    for (const auto &[key, value] : response.headers) {
        std::string name = key;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "content-encoding")
            const_cast<httplib::Request &>(req).headers.erase("Accept-Encoding");
    }

    res.status = response.status;
    for (const auto &[key, value] : response.headers)
        res.set_header(key.c_str(), value);

    // From here the first matching form of body is chosen, and each returns. The providers run
    // after handle() has returned, so they capture values or shared pointers and never a reference
    // to the local response.
    if (response.stall) {
        res.set_chunked_content_provider(response.contentType, [this](size_t, httplib::DataSink &sink) {
            // Nothing is ever sent; the client's own timeout has to fire.
            sleepUnless(m_stopping, 120000);
            sink.done();
            return false;
        });
        return;
    }
    // A positive generatedBytes is an exact length, a negative one an endless body, and zero turns
    // this off.
    if (response.generatedBytes != 0 && req.method != "HEAD") {
        // Pieces of 64 KiB of the body text over and over.
        auto piece = std::make_shared<std::string>();
        // An empty unit would never fill the piece, and the loop below would not end.
        const std::string unit = response.body.empty() ? std::string("x") : response.body;
        while (piece->size() < 65536)
            piece->append(unit);
        // Cuts the overhang: "abc" is appended 21846 times, to 65538 bytes, and trimmed to 65536.
        piece->resize(65536);
        const auto write = [this, piece](size_t offset, size_t length, httplib::DataSink &sink) {
            if (m_stopping)
                return false;
            Q_UNUSED(offset);
            // The minimum keeps the last piece within the announced size: 100000 bytes go out as
            // 65536 and 34464.
            return sink.write(piece->data(), std::min(length, piece->size()));
        };
        if (response.generatedBytes > 0) {
            res.set_content_provider(size_t(response.generatedBytes), response.contentType, write);
        } else {
            res.set_chunked_content_provider(response.contentType, [write](size_t offset, httplib::DataSink &sink) {
                // A chunked provider is given no length, so SIZE_MAX lets the full piece through.
                // With no call to done(), the body goes on until the client leaves or the server
                // stops.
                return write(offset, SIZE_MAX, sink);
            });
        }
        return;
    }
    if ((response.holdOpen || (response.chunked && response.chunkDelayMs > 0)) && req.method != "HEAD") {
        auto body = std::make_shared<std::string>(std::move(response.body));
        const int delay = response.chunkDelayMs;
        const bool holdOpen = response.holdOpen;
        // A compressor would keep the pieces until the end: each is to reach the client when it is written.
        const_cast<httplib::Request &>(req).headers.erase("Accept-Encoding");
        res.set_chunked_content_provider(response.contentType,
                                         [this, body, delay, holdOpen](size_t offset, httplib::DataSink &sink) {
                                             // Waits only between pieces: 2500 bytes go out as
                                             // 1024, 1024 and 452 with two waits, none before the
                                             // first or after the last.
                                             if (offset > 0 && delay > 0 && offset < body->size())
                                                 sleepUnless(m_stopping, delay);
                                             if (m_stopping)
                                                 return false;
                                             if (offset >= body->size()) {
                                                 if (!holdOpen) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 // The body is all there, the response never says so.
                                                 sleepUnless(m_stopping, 120000);
                                                 return false;
                                             }
                                             return sink.write(body->data() + offset,
                                                               std::min<size_t>(1024, body->size() - offset));
                                         });
        return;
    }
    // The paced body with a known length. Here the wait comes before every piece, the first
    // included: 3000 bytes take three pieces and three waits.
    if (response.chunkDelayMs > 0 && !response.body.empty()) {
        auto body = std::make_shared<std::string>(std::move(response.body));
        const int delay = response.chunkDelayMs;
        res.set_content_provider(body->size(), response.contentType,
                                 [this, body, delay](size_t offset, size_t, httplib::DataSink &sink) {
                                     sleepUnless(m_stopping, delay);
                                     if (m_stopping)
                                         return false;
                                     const size_t piece = std::min<size_t>(1024, body->size() - offset);
                                     sink.write(body->data() + offset, piece);
                                     return true;
                                 });
        return;
    }
    // Chunked without a delay: pieces of 1024 bytes follow each other at once, and done() closes
    // the body when the offset reaches its end.
    if (response.chunked && req.method != "HEAD") {
        auto body = std::make_shared<std::string>(std::move(response.body));
        res.set_chunked_content_provider(response.contentType, [this, body](size_t offset, httplib::DataSink &sink) {
            if (m_stopping)
                return false;
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            return sink.write(body->data() + offset, std::min<size_t>(1024, body->size() - offset));
        });
        return;
    }
    if (req.method == "HEAD") {
        res.set_header("Content-Type", response.contentType);
        // An endless body has no length to announce. Otherwise the generated size is given if
        // there is one, else that of the body text.
        if (response.generatedBytes >= 0)
            res.set_header("Content-Length",
                           std::to_string(response.generatedBytes > 0 ? size_t(response.generatedBytes)
                                                                      : response.body.size()));
        return;
    }
    res.set_content(response.body, response.contentType.c_str());
}

// Gives a port on which nothing listened at the time of the call, for tests of a refused
// connection, or 0 on failure. Nothing reserves it afterwards, so it should be used soon.
int FixtureServer::closedPort()
{
    // Bound for a moment to learn a free port, then let go.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return 0;
    // The zeroed port asks the system to choose a free one, and getsockname() then tells which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}
