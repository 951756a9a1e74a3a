// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CdpBrowser.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <unistd.h>

namespace {

const SettingKey<QString> chromiumPathSetting{"chromiumPath", QStringLiteral("/usr/bin/chromium")};

// Moves `fd` to exactly `target` in the child, clearing close-on-exec there.
// Only async-signal-safe calls: this runs between fork and exec.
bool placeFd(int fd, int target)
{
    if (fd == target)
        return ::fcntl(fd, F_SETFD, 0) == 0;
    return ::dup2(fd, target) == target;
}

} // namespace

CdpBrowser::CdpBrowser(QObject *parent) : QObject(parent) {}

CdpBrowser::~CdpBrowser()
{
    stop();
    if (m_deadPortSocket >= 0)
        ::close(m_deadPortSocket);
}

CdpBrowser &CdpBrowser::shared()
{
    // Lives until exit so the browser and its profile folder go with the program.
    static CdpBrowser *instance = [] {
        auto *browser = new CdpBrowser;
        qAddPostRoutine([] { instance->stop(); });
        return browser;
    }();
    return *instance;
}

CdpBrowser &CdpBrowser::sharedWithNetwork()
{
    static CdpBrowser *instance = [] {
        auto *browser = new CdpBrowser;
        browser->setLaunchOptions(LaunchOptions{{}, {}, true});
        qAddPostRoutine([] { instance->stop(); });
        return browser;
    }();
    return *instance;
}

quint16 CdpBrowser::deadPort()
{
    // A port this browser object holds bound for as long as it lives, and
    // never listens on: a connection to it is refused at once, and nothing
    // else can take the port over in the meantime.
    if (m_deadPortSocket < 0) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
            m_deadPortSocket = fd;
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    if (m_deadPortSocket < 0)
        return 9; // the discard port: privileged, and no Debian system listens there
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(m_deadPortSocket, reinterpret_cast<sockaddr *>(&address), &length);
    return ntohs(address.sin_port);
}

QStringList CdpBrowser::arguments(const LaunchOptions &options, const QString &profileFolder, quint16 deadPort)
{
    QStringList arguments{
        QStringLiteral("--headless=new"),
        QStringLiteral("--remote-debugging-pipe"),
        QStringLiteral("--user-data-dir=") + (options.profileFolder.isEmpty() ? profileFolder : options.profileFolder),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--disable-quic"),
        QStringLiteral("--disable-dev-shm-usage"),
        QStringLiteral("--mute-audio"),
        QStringLiteral("--hide-scrollbars"),
        // Every frame of a page in the page's own renderer, so document-start
        // scripts, worlds and bindings reach cross-site iframes through the
        // page's one session.
        QStringLiteral("--disable-features=site-per-process,IsolateOrigins,Translate,MediaRouter"),
        QStringLiteral("--disable-site-isolation-trials"),
        // A page's scripts run here against the live web and request rules
        // never see WebRTC: no UDP without a proxy that relays it. Not every
        // headless build enforces it, so each page also loses its peer
        // connections (OffscreenPage).
        QStringLiteral("--force-webrtc-ip-handling-policy=disable_non_proxied_udp"),
    };
    if (!options.network) {
        // Request interception sees a frame's navigation, a preconnect or a
        // prefetch only once the browser may have opened its connection or
        // asked for the name: the network itself is taken away. Every
        // connection goes to a proxy that refuses it, loopback included (the
        // browser would otherwise go round the proxy for it), and no name
        // resolves. Files and answers the program serves itself need neither.
        arguments += {
            QStringLiteral("--proxy-server=127.0.0.1:%1").arg(deadPort),
            QStringLiteral("--proxy-bypass-list=<-loopback>"),
            QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
        };
    }
    arguments += options.extraArguments;
    arguments.append(QStringLiteral("about:blank"));
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (::geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox"));
    return arguments;
}

QString CdpBrowser::chromiumPath()
{
    return Settings::shared().get(chromiumPathSetting);
}

bool CdpBrowser::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

qint64 CdpBrowser::processId() const
{
    return m_process ? m_process->processId() : 0;
}

qint64 CdpBrowser::processorTimeMs() const
{
    const qint64 pid = processId();
    if (pid <= 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The program's name in parentheses may hold spaces: the fields start after its end.
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    // State is field 3; user and system time of the process and of its waited-for children are 14 to 17.
    if (fields.size() < 15)
        return -1;
    qint64 ticks = 0;
    for (int index = 11; index <= 14; ++index)
        ticks += fields.at(index).toLongLong();
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    return perSecond > 0 ? ticks * 1000 / perSecond : -1;
}

QCoro::Task<QString> CdpBrowser::started()
{
    if (isRunning())
        co_return QString();
    if (m_starting) {
        const OneShot<QString> starting = *m_starting;
        co_return co_await starting;
    }
    // A start that fails at once resolves (and forgets) it before this waits.
    const OneShot<QString> starting;
    m_starting = starting;
    beginStart();
    co_return co_await starting;
}

void CdpBrowser::beginStart()
{
    // A write after the browser died must fail with EPIPE, not end this
    // program; the same choice Qt makes for its own sockets.
    static const bool sigpipeIgnored = [] {
        struct sigaction current {};
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    Q_UNUSED(sigpipeIgnored);

    closePipes();
    m_profile = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pellorin-browser-XXXXXX"));
    if (!m_profile->isValid()) {
        finishStart(QStringLiteral("cannot create a browser profile folder: ") + m_profile->errorString());
        return;
    }

    int toBrowser[2];
    int fromBrowser[2];
    if (::pipe2(toBrowser, O_CLOEXEC) != 0) {
        finishStart(QStringLiteral("cannot create the browser pipe: ") + QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    if (::pipe2(fromBrowser, O_CLOEXEC) != 0) {
        const QString reason = QString::fromLocal8Bit(strerror(errno));
        ::close(toBrowser[0]);
        ::close(toBrowser[1]);
        finishStart(QStringLiteral("cannot create the browser pipe: ") + reason);
        return;
    }

    const QString program = chromiumPath();
    const QStringList arguments =
        CdpBrowser::arguments(m_launchOptions, m_profile->path(), m_launchOptions.network ? 0 : deadPort());

    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    // Chromium writes a stream of harmless complaints (no D-Bus, no GPU);
    // PELLORIN_BROWSER_LOG=1 lets them through when the browser itself misbehaves.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    if (qEnvironmentVariableIntValue("PELLORIN_BROWSER_LOG") == 1)
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process->setStandardErrorFile(QProcess::nullDevice());
    const int childRead = toBrowser[0];
    const int childWrite = fromBrowser[1];
    m_process->setChildProcessModifier([childRead, childWrite] {
        // Lift both ends above 3 and 4 first so placing one cannot clobber the
        // other. The lifted copies close on exec: a browser holding second
        // copies of its pipe ends would hand them to whatever it starts.
        const int in = ::fcntl(childRead, F_DUPFD_CLOEXEC, 10);
        const int out = ::fcntl(childWrite, F_DUPFD_CLOEXEC, 10);
        if (in < 0 || out < 0 || !placeFd(in, 3) || !placeFd(out, 4))
            ::_exit(127);
    });
    QPointer<QProcess> process = m_process;
    connect(m_process, &QProcess::started, this, [this, process] {
        if (process == m_process)
            finishStart(QString());
    });
    connect(m_process, &QProcess::errorOccurred, this, [this, process, program](QProcess::ProcessError error) {
        if (process != m_process || error != QProcess::FailedToStart || !m_starting)
            return;
        finishStart(QStringLiteral("Chromium could not be started (%1): %2").arg(program, m_process->errorString()));
    });
    connect(m_process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus) {
        if (process != m_process || m_stopping)
            return;
        handleDeath(QStringLiteral("Browser process ended unexpectedly (exit code %1)").arg(code));
    });
    m_writeFd = toBrowser[1];
    m_readFd = fromBrowser[0];
    m_process->start();
    // The child has its copies (or exec failed); only ours stay open here.
    ::close(childRead);
    ::close(childWrite);
}

void CdpBrowser::finishStart(const QString &error)
{
    if (!m_starting)
        return;
    OneShot<QString> starting = *std::exchange(m_starting, std::nullopt);
    if (!error.isEmpty()) {
        if (m_process) {
            m_process->disconnect(this);
            m_process->deleteLater();
            m_process = nullptr;
        }
        closePipes();
        starting.resolve(error);
        return;
    }
    // Large pipes: a serialised page comes back as one message of many
    // megabytes, and each pipe-full costs a wake-up on both sides.
    ::fcntl(m_readFd, F_SETPIPE_SZ, 1 << 20);
    ::fcntl(m_writeFd, F_SETPIPE_SZ, 1 << 20);
    ::fcntl(m_writeFd, F_SETFL, ::fcntl(m_writeFd, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_readFd, F_SETFL, ::fcntl(m_readFd, F_GETFL) | O_NONBLOCK);
    m_readNotifier = new QSocketNotifier(m_readFd, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &CdpBrowser::readAvailable);
    m_writeNotifier = new QSocketNotifier(m_writeFd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &CdpBrowser::flushWrites);
    ++m_generation;
    starting.resolve(QString());
}

QCoro::Task<CdpReply> CdpBrowser::send(QString method, QJsonObject params, QString sessionId)
{
    const QString startError = co_await started();
    if (!startError.isEmpty()) {
        Log::error(startError);
        co_return unexpected(CdpError{CdpError::BrowserUnavailable, startError});
    }
    const int id = m_nextId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    if (!sessionId.isEmpty())
        message.insert(QStringLiteral("sessionId"), sessionId);
    Pending pending{OneShot<CdpReply>(), sessionId};
    OneShot<CdpReply> reply = pending.reply;
    m_pending.insert(id, pending);
    m_writeBuffer += QJsonDocument(message).toJson(QJsonDocument::Compact);
    m_writeBuffer += '\0';
    flushWrites();
    co_return co_await reply;
}

void CdpBrowser::startInBackground()
{
    if (isRunning() || m_starting)
        return;
    // A command's answer comes once the browser has come up: the cheapest one.
    post(QStringLiteral("Browser.getVersion"));
}

void CdpBrowser::post(const QString &method, const QJsonObject &params, const QString &sessionId)
{
    [](CdpBrowser *self, QString method, QJsonObject params, QString sessionId) -> QCoro::Task<> {
        const CdpReply reply = co_await self->send(method, params, sessionId);
        if (!reply && reply.error().kind == CdpError::Protocol)
            Log::warning(QStringLiteral("Browser command %1 failed: %2").arg(method, reply.error().message));
    }(this, method, params, sessionId);
}

void CdpBrowser::flushWrites()
{
    while (m_written < m_writeBuffer.size() && m_writeFd >= 0) {
        const ssize_t written = ::write(m_writeFd, m_writeBuffer.constData() + m_written, size_t(m_writeBuffer.size() - m_written));
        if (written > 0) {
            m_written += qsizetype(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The reading end is gone: the browser is dying; its exit handles the rest.
        m_written = m_writeBuffer.size();
        break;
    }
    if (m_written == m_writeBuffer.size()) {
        m_writeBuffer.clear();
        m_written = 0;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_writeBuffer.isEmpty());
}

void CdpBrowser::readAvailable()
{
    // A handler that spins an event loop must not re-enter the buffer being
    // parsed. The notifier is level-triggered: while a handler runs, reading
    // stops altogether, or unread bytes would wake that loop without end.
    if (m_dispatching) {
        // Only a browser started again inside a handler gets here: its
        // messages wait for that handler to return as well.
        if (m_readNotifier)
            m_readNotifier->setEnabled(false);
        return;
    }
    m_dispatching = true;
    QPointer<QSocketNotifier> notifier = m_readNotifier;
    if (notifier)
        notifier->setEnabled(false);
    bool endOfPipe = false;
    const auto done = qScopeGuard([&] {
        m_dispatching = false;
        if (m_readNotifier && !(endOfPipe && notifier == m_readNotifier))
            m_readNotifier->setEnabled(true);
    });
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(m_readFd, chunk, sizeof chunk);
        if (got > 0) {
            m_readBuffer.append(chunk, qsizetype(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            endOfPipe = true; // the exit handler follows
        break;
    }
    // A page's serialised document can be tens of megabytes in one message:
    // look for its end only in bytes not searched before.
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_readBuffer.indexOf('\0', qMax(start, m_readScanned));
        if (end < 0)
            break;
        const QByteArray message = m_readBuffer.mid(start, end - start);
        start = end + 1;
        dispatch(message);
        if (!notifier || notifier != m_readNotifier)
            return; // a handler stopped the browser (and perhaps started another)
    }
    m_readBuffer.remove(0, start);
    m_readScanned = m_readBuffer.size();
}

void CdpBrowser::dispatch(const QByteArray &text)
{
    QJsonParseError parseError;
    const QJsonObject message = QJsonDocument::fromJson(text, &parseError).object();
    if (parseError.error != QJsonParseError::NoError) {
        Log::warning(QStringLiteral("Browser sent an unreadable message: ") + parseError.errorString());
        return;
    }
    const QJsonValue idValue = message.value(QStringLiteral("id"));
    if (!idValue.isUndefined()) {
        auto found = m_pending.find(idValue.toInt());
        if (found == m_pending.end())
            return;
        OneShot<CdpReply> reply = found->reply;
        m_pending.erase(found);
        const QJsonObject error = message.value(QStringLiteral("error")).toObject();
        if (!error.isEmpty() || message.contains(QStringLiteral("error")))
            reply.resolve(unexpected(CdpError{CdpError::Protocol, error.value(QStringLiteral("message")).toString()}));
        else
            reply.resolve(message.value(QStringLiteral("result")).toObject());
        return;
    }
    const QString method = message.value(QStringLiteral("method")).toString();
    const QJsonObject params = message.value(QStringLiteral("params")).toObject();
    const QString sessionId = message.value(QStringLiteral("sessionId")).toString();
    if (sessionId.isEmpty()) {
        emit browserEvent(method, params);
        return;
    }
    const auto handler = m_sessionHandlers.value(sessionId);
    if (handler)
        handler(method, params);
}

void CdpBrowser::setSessionHandler(const QString &sessionId, EventHandler handler)
{
    m_sessionHandlers.insert(sessionId, std::move(handler));
}

void CdpBrowser::removeSessionHandler(const QString &sessionId)
{
    m_sessionHandlers.remove(sessionId);
}

void CdpBrowser::failSession(const QString &sessionId, const CdpError &error)
{
    QList<OneShot<CdpReply>> replies;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->sessionId == sessionId) {
            replies.append(it->reply);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &reply : replies)
        reply.resolve(unexpected(error));
}

void CdpBrowser::failAll(const CdpError &error)
{
    const auto pending = std::exchange(m_pending, {});
    for (auto pendingReply : pending)
        pendingReply.reply.resolve(unexpected(error));
}

void CdpBrowser::handleDeath(const QString &reason)
{
    Log::error(reason);
    closePipes();
    if (m_process) {
        m_process->deleteLater();
        m_process = nullptr;
    }
    // The browser's helper processes may still write to its profile for a
    // moment after it died: remove the folder a little later.
    if (m_profile) {
        m_leftoverProfiles.push_back(std::move(m_profile));
        QTimer::singleShot(3000, this, [this] { m_leftoverProfiles.clear(); });
    }
    m_sessionHandlers.clear();
    // Pages hear of it before their pending commands fail, so a page's own
    // "terminated" path ends its waits first.
    emit browserDied();
    failAll(CdpError{CdpError::BrowserDied, reason});
}

void CdpBrowser::closePipes()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_writeFd >= 0)
        ::close(m_writeFd);
    if (m_readFd >= 0)
        ::close(m_readFd);
    m_writeFd = m_readFd = -1;
    m_readBuffer.clear();
    m_readScanned = 0;
    m_writeBuffer.clear();
    m_written = 0;
}

void CdpBrowser::stop()
{
    if (!m_process) {
        m_profile.reset();
        m_leftoverProfiles.clear();
        return;
    }
    m_stopping = true;
    // Closing the pipe asks Chromium to quit; a terminate follows if it lingers.
    closePipes();
    if (!m_process->waitForFinished(3000)) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    delete m_process;
    m_process = nullptr;
    m_stopping = false;
    m_sessionHandlers.clear();
    finishStart(QStringLiteral("Browser stopped"));
    failAll(CdpError{CdpError::BrowserDied, QStringLiteral("Browser stopped")});
    m_profile.reset();
    m_leftoverProfiles.clear();
}
