// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Why the logs could not be packed.
class DebugLoggerError
{
public:
    enum class Kind { archiveNotCreated, entryNotAdded, archiveNotWritten };

    DebugLoggerError(Kind kind, QString path, QString reason)
        : m_kind(kind), m_path(std::move(path)), m_reason(std::move(reason))
    {
    }

    Kind kind() const { return m_kind; }
    QString message() const;

private:
    Kind m_kind;
    QString m_path;
    QString m_reason;
};

// Copies everything the process writes to standard output and standard error
// into a session log file ("session_<date>_<time>.log" in the log folder),
// while the output still reaches where it went before. Old logs (7 days) are
// removed at each start; all logs can be packed into one ZIP file for a bug
// report. Start and stop on the main thread.
class DebugLogger
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr std::chrono::seconds maxLogAge{7 * 24 * 60 * 60};

    // The program's logger, on $XDG_DATA_HOME/Pellorin/Logs.
    static DebugLogger &shared();
    static QString defaultLogsDirectory();

    explicit DebugLogger(QString logsDirectory = defaultLogsDirectory(), Clock clock = {});
    ~DebugLogger();
    DebugLogger(const DebugLogger &) = delete;
    DebugLogger &operator=(const DebugLogger &) = delete;

    bool isActive() const;
    QString logsDirectory() const { return m_logsDirectory; }
    // The file of the running (or last) session; empty before the first start.
    QString sessionFilePath() const;

    // Opens a new session file and redirects both streams through it. Does
    // nothing while a session runs, nor (silently) when no file can be opened.
    void start();
    // Ends the session: the streams go back where they went, everything
    // written before is in the file, and the file ends with the stop line.
    void stop();

    // Shows the log folder in the file manager (creating it first).
    void openLogsFolder();

    // Packs the ".log" files of the log folder, in the order of their names,
    // stored uncompressed, into "Pellorin-Logs-<date>_<time>.zip" in a new
    // private temporary folder. Nothing when there is no log. Any thread.
    Expected<std::optional<QString>, DebugLoggerError> exportLogs() const;

    // Removes the ".log" files of `directory` created (else last changed)
    // before `now` minus `maxAge`, except `keep`; returns how many it removed.
    static int cleanupOldLogs(const QString &directory, std::chrono::seconds maxAge, const QDateTime &now,
                              const QString &keep = {});

private:
    struct Session;

    QDateTime now() const;

    QString m_logsDirectory;
    Clock m_clock;
    QString m_sessionFilePath;
    std::unique_ptr<Session> m_session;
};
