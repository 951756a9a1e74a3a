// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SingleInstance.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A request is one URL and a line end; anything longer is not a URL we take.
constexpr qsizetype maxRequestBytes = 64 * 1024;
// A launch hands over one link and leaves; more at once than this is no launch.
constexpr int maxOpenConnections = 16;
const QByteArray receipt = QByteArrayLiteral("ok\n");

// The socket file is already user-only; the peer's credentials say the same
// for a socket handed over some other way.
bool peerIsThisUser(const QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace

SingleInstance::SingleInstance(const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_runtimeFolder(runtimeFolder)
{
    QDir().mkpath(m_runtimeFolder);
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // Only a lock whose process is gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::lockFilePath() const
{
    return QDir(m_runtimeFolder).filePath(QStringLiteral("pellorin.lock"));
}

QString SingleInstance::socketPath() const
{
    return QDir(m_runtimeFolder).filePath(QStringLiteral("pellorin.socket"));
}

bool SingleInstance::tryLock(std::chrono::milliseconds wait)
{
    if (!m_lockHeld)
        m_lockHeld = m_lock->tryLock(int(wait.count()));
    return m_lockHeld;
}

bool SingleInstance::isAnotherInstanceRunning() const
{
    // A failed tryLock() that found the lock taken: its holder is alive (a lock
    // of a process that is gone would have been taken over).
    if (!m_lockHeld && m_lock->error() == QLockFile::LockFailedError)
        return true;
    QLocalSocket probe;
    probe.connectToServer(socketPath());
    const bool answered = probe.waitForConnected(500);
    probe.abort();
    return answered && !(m_server && m_server->isListening());
}

Expected<bool, QString> SingleInstance::listen()
{
    if (!m_lockHeld)
        return unexpected(QStringLiteral("another instance holds ") + lockFilePath());
    if (m_server && m_server->isListening())
        return true;
    // A socket file left by a crashed instance: we hold the lock, so it is nobody's.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath()))
        return unexpected(socketPath() + QStringLiteral(": ") + m_server->errorString());
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            Log::warning(QStringLiteral("SingleInstance: refused a request from another user"));
            socket->abort();
            continue;
        }
        if (m_openConnections >= maxOpenConnections) {
            Log::warning(QStringLiteral("SingleInstance: refused a request: %1 connections are open already")
                             .arg(m_openConnections));
            socket->abort();
            continue;
        }
        ++m_openConnections;
        connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
        // A peer that connects and says nothing would hold its place for ever.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] {
            Log::warning(QStringLiteral("SingleInstance: closed a connection that sent no request"));
            socket->abort();
            socket->deleteLater();
        });
        idle->start(m_idleTimeout);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxRequestBytes) {
            Log::warning(QStringLiteral("SingleInstance: refused an oversized request"));
            socket->abort();
        }
        return;
    }
    const QByteArray line = socket->readLine(maxRequestBytes + 1).trimmed();
    socket->write(receipt);
    socket->flush();
    socket->disconnectFromServer();
    emit urlReceived(QString::fromUtf8(line));
}

Expected<bool, QString> SingleInstance::forward(const QString &url, const QString &runtimeFolder,
                                                std::chrono::milliseconds timeout, bool *reached)
{
    if (reached)
        *reached = false;
    const QByteArray request = url.toUtf8();
    if (request.contains('\n'))
        return unexpected(QStringLiteral("the link holds a line break"));
    if (request.size() > maxRequestBytes)
        return unexpected(QStringLiteral("the link is longer than %1 KiB").arg(maxRequestBytes / 1024));
    QLocalSocket socket;
    socket.connectToServer(QDir(runtimeFolder).filePath(QStringLiteral("pellorin.socket")));
    const int ms = int(timeout.count());
    if (!socket.waitForConnected(ms))
        return unexpected(QStringLiteral("no running instance answers: ") + socket.errorString());
    if (reached)
        *reached = true;
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(ms))
        return unexpected(QStringLiteral("cannot send to the running instance: ") + socket.errorString());
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(ms))
        answer += socket.readAll();
    if (answer != receipt)
        return unexpected(QStringLiteral("the running instance did not confirm the request"));
    return true;
}
