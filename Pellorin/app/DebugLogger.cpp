// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DebugLogger.h"

#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        size -= size_t(written);
    }
}

void closeIfOpen(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

QString stamp(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
}

QByteArray markerLine(const char *what, const QDateTime &time)
{
    return QByteArray("=== Debug Log ") + what + ": "
        + time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + " +0000 ===\n";
}

QString zipMessage(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

} // namespace

QString DebugLoggerError::message() const
{
    switch (m_kind) {
    case Kind::archiveNotCreated: return QStringLiteral("Could not create the log archive %1: %2").arg(m_path, m_reason);
    case Kind::entryNotAdded: return QStringLiteral("Could not add %1 to the log archive: %2").arg(m_path, m_reason);
    case Kind::archiveNotWritten: return QStringLiteral("Could not write the log archive %1: %2").arg(m_path, m_reason);
    }
    return {};
}

// One redirection: the session file, the two pipes now behind descriptors 1
// and 2, the descriptors they replaced, and the relay threads between them.
struct DebugLogger::Session {
    int logFd = -1;
    int originalStdout = -1;
    int originalStderr = -1;
    int stdoutPipe[2] = {-1, -1};
    int stderrPipe[2] = {-1, -1};
    int stopEvent = -1;
    std::mutex fileMutex;
    std::thread stdoutRelay;
    std::thread stderrRelay;

    ~Session()
    {
        closeIfOpen(logFd);
        closeIfOpen(originalStdout);
        closeIfOpen(originalStderr);
        for (int *end : {&stdoutPipe[0], &stdoutPipe[1], &stderrPipe[0], &stderrPipe[1]})
            closeIfOpen(*end);
        closeIfOpen(stopEvent);
    }

    // Copies what arrives on `readFd` to `destinationFd` (where the stream
    // went before; skipped when there was nothing) and to the file, until the
    // stop event; then takes what is still in the pipe and ends.
    void relay(int readFd, int destinationFd)
    {
        // A destination that has gone away (a closed pipe) fails the write
        // instead of ending the process.
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

        char buffer[16384];
        pollfd watched[2] = {{readFd, POLLIN, 0}, {stopEvent, POLLIN, 0}};
        bool stopping = false;
        for (;;) {
            if (!stopping) {
                if (::poll(watched, 2, -1) < 0) {
                    if (errno == EINTR)
                        continue;
                    return;
                }
                if (watched[1].revents & POLLIN) {
                    stopping = true;
                    ::fcntl(readFd, F_SETFL, ::fcntl(readFd, F_GETFL) | O_NONBLOCK);
                } else if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR))) {
                    continue;
                }
            }
            const ssize_t got = ::read(readFd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) // no writer left, or (stopping) nothing more to take
                return;
            if (destinationFd >= 0)
                writeAll(destinationFd, buffer, size_t(got));
            std::lock_guard lock(fileMutex);
            writeAll(logFd, buffer, size_t(got));
        }
    }
};

DebugLogger &DebugLogger::shared()
{
    // Never destroyed: a session runs to the end of the process.
    static auto *instance = new DebugLogger();
    return *instance;
}

QString DebugLogger::defaultLogsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pellorin/Logs");
}

DebugLogger::DebugLogger(QString logsDirectory, Clock clock)
    : m_logsDirectory(std::move(logsDirectory)), m_clock(std::move(clock))
{
}

DebugLogger::~DebugLogger()
{
    stop();
}

bool DebugLogger::isActive() const
{
    return m_session != nullptr;
}

QString DebugLogger::sessionFilePath() const
{
    return m_sessionFilePath;
}

QDateTime DebugLogger::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void DebugLogger::start()
{
    if (m_session)
        return;
    // The logs hold everything the program printed: for the user's eyes only.
    QDir().mkpath(m_logsDirectory);
    QFile::setPermissions(m_logsDirectory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto session = std::make_unique<Session>();
    const QDateTime started = now();
    const QString base = m_logsDirectory + QStringLiteral("/session_") + stamp(started);
    QString path;
    // A second start within the same second gets a file of its own.
    for (int attempt = 1; attempt <= 100 && session->logFd < 0; ++attempt) {
        path = attempt == 1 ? base + QStringLiteral(".log") : base + QStringLiteral("_%1.log").arg(attempt);
        session->logFd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC,
                                0600);
        if (session->logFd < 0 && errno != EEXIST)
            return;
    }
    if (session->logFd < 0)
        return;
    const QByteArray startLine = markerLine("Started", started);
    writeAll(session->logFd, startLine.constData(), size_t(startLine.size()));

    if (::pipe2(session->stdoutPipe, O_CLOEXEC) != 0 || ::pipe2(session->stderrPipe, O_CLOEXEC) != 0
        || (session->stopEvent = ::eventfd(0, EFD_CLOEXEC)) < 0) {
        session.reset();
        QFile::remove(path);
        return;
    }
    // What was written before goes where it was meant to go.
    std::fflush(stdout);
    std::fflush(stderr);
    session->originalStdout = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    session->originalStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    ::dup2(session->stdoutPipe[1], STDOUT_FILENO);
    ::dup2(session->stderrPipe[1], STDERR_FILENO);
    // Each finished line reaches the file at once, even from a crash-prone run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Session *running = session.get();
    running->stdoutRelay = std::thread([running] { running->relay(running->stdoutPipe[0], running->originalStdout); });
    running->stderrRelay = std::thread([running] { running->relay(running->stderrPipe[0], running->originalStderr); });
    m_session = std::move(session);
    m_sessionFilePath = path;

    // The running session's own file stays, even when the clock was set back
    // since the file was made.
    const QString directory = m_logsDirectory;
    QThreadPool::globalInstance()->start(
        [directory, started, path] { cleanupOldLogs(directory, maxLogAge, started, path); }, QThread::LowPriority);
}

void DebugLogger::stop()
{
    if (!m_session)
        return;
    std::unique_ptr<Session> session = std::move(m_session);
    std::fflush(stdout);
    std::fflush(stderr);
    // The streams go back first, and the relays take the rest of the pipes
    // and end before the descriptors they write to are closed: a number the
    // process reuses for another file never receives log bytes.
    const auto restore = [](int original, int stream) {
        if (original >= 0)
            ::dup2(original, stream);
        else
            ::close(stream);
    };
    restore(session->originalStdout, STDOUT_FILENO);
    restore(session->originalStderr, STDERR_FILENO);
    closeIfOpen(session->stdoutPipe[1]);
    closeIfOpen(session->stderrPipe[1]);
    const eventfd_t stopSignal = 1;
    ::eventfd_write(session->stopEvent, stopSignal);
    session->stdoutRelay.join();
    session->stderrRelay.join();

    const QByteArray stopLine = "\n" + markerLine("Stopped", now());
    writeAll(session->logFd, stopLine.constData(), size_t(stopLine.size()));
    // The session's destructor closes the file and the remaining descriptors.
}

void DebugLogger::openLogsFolder()
{
    QDir().mkpath(m_logsDirectory);
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_logsDirectory));
}

Expected<std::optional<QString>, DebugLoggerError> DebugLogger::exportLogs() const
{
    QFileInfoList logs;
    for (const QFileInfo &entry :
         QDir(m_logsDirectory).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (entry.suffix() == QLatin1String("log"))
            logs.append(entry);
    }
    if (logs.isEmpty())
        return std::optional<QString>();
    std::sort(logs.begin(), logs.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });

    // A folder of our own (0700, unpredictable name), never a fixed name in the shared temporary folder.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/pellorin-logs-XXXXXX"));
    const QString archivePath = folder.path() + QStringLiteral("/Pellorin-Logs-") + stamp(now()) + QStringLiteral(".zip");
    if (!folder.isValid())
        return unexpected(DebugLoggerError(DebugLoggerError::Kind::archiveNotCreated, archivePath, folder.errorString()));
    folder.setAutoRemove(false);

    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = zipMessage(&error);
        zip_error_fini(&error);
        return unexpected(DebugLoggerError(DebugLoggerError::Kind::archiveNotCreated, archivePath, reason));
    }
    const auto fail = [&](DebugLoggerError::Kind kind, const QString &path, const QString &reason) {
        zip_discard(archive);
        QFile::remove(archivePath);
        return unexpected(DebugLoggerError(kind, path, reason));
    };
    for (const QFileInfo &log : std::as_const(logs)) {
        // Read whole: the running session's file grows while it is packed.
        QFile file(log.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return fail(DebugLoggerError::Kind::entryNotAdded, log.fileName(), file.errorString());
        const QByteArray content = file.readAll();
        void *copy = nullptr;
        if (!content.isEmpty()) {
            copy = std::malloc(size_t(content.size()));
            if (!copy)
                return fail(DebugLoggerError::Kind::entryNotAdded, log.fileName(), QStringLiteral("out of memory"));
            std::memcpy(copy, content.constData(), size_t(content.size()));
        }
        zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(content.size()), copy ? 1 : 0);
        if (!source) {
            std::free(copy);
            return fail(DebugLoggerError::Kind::entryNotAdded, log.fileName(), zipMessage(zip_get_error(archive)));
        }
        const zip_int64_t index = zip_file_add(archive, log.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail(DebugLoggerError::Kind::entryNotAdded, log.fileName(), zipMessage(zip_get_error(archive)));
        }
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)
            return fail(DebugLoggerError::Kind::entryNotAdded, log.fileName(), zipMessage(zip_get_error(archive)));
    }
    if (zip_close(archive) != 0)
        return fail(DebugLoggerError::Kind::archiveNotWritten, archivePath, zipMessage(zip_get_error(archive)));
    return std::optional<QString>(archivePath);
}

int DebugLogger::cleanupOldLogs(const QString &directory, std::chrono::seconds maxAge, const QDateTime &now,
                                const QString &keep)
{
    const QDateTime cutoff = now.addSecs(-maxAge.count());
    int removed = 0;
    for (const QFileInfo &entry : QDir(directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (entry.suffix() != QLatin1String("log") || entry.filePath() == keep)
            continue;
        QDateTime created = entry.birthTime();
        if (!created.isValid())
            created = entry.lastModified();
        if (created.isValid() && created < cutoff && QFile::remove(entry.filePath()))
            ++removed;
    }
    if (removed > 0)
        Log::cleanup(QStringLiteral("DebugLogger: removed %1 log(s) older than %2 days")
                         .arg(removed)
                         .arg(maxAge.count() / 86400));
    return removed;
}
