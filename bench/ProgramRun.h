// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The built program (PELLORIN_BINARY) as a child process on a private home,
// offscreen, taking its commands on stdin; read as it goes and killed when
// the run ends. For the benches that measure the program itself.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// HOME, the XDG folders, the runtime and temporary folders below `home`
// (made here), offscreen, with the program's commands read from stdin; the
// rest as the bench runs.
inline QProcessEnvironment privateProgramEnvironment(const QString &home)
{
    for (const char *folder : {".config", ".local/share", ".cache", ".local/state", "runtime", "tmp"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PELLORIN_COMMANDS_FROM_STDIN"), QStringLiteral("1"));
    return environment;
}

// One run of the program, read as it goes; killed when it ends.
class ProgramRun
{
public:
    explicit ProgramRun(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_clock.start();
        m_process.start(QStringLiteral(PELLORIN_BINARY), QStringList());
    }
    ~ProgramRun()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Seconds since the start.
    double seconds() const { return double(m_clock.nsecsElapsed()) / 1e9; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    const QByteArray &output() const { return m_output; }

    // Reads until `line` appears (seconds since the start); nothing once
    // `limit` seconds since the start have passed or the program ended.
    std::optional<double> waitFor(const QString &line, double limit = 300)
    {
        const QByteArray wanted = line.toUtf8();
        while (!m_output.contains(wanted)) {
            if (seconds() > limit || !isRunning())
                return std::nullopt;
            readSome();
        }
        return seconds();
    }

    // Waits up to 50 ms for more output.
    void readSome()
    {
        m_process.waitForReadyRead(50);
        m_output += m_process.readAll();
    }

    void send(const QString &line)
    {
        m_process.write(line.toUtf8() + '\n');
        m_process.waitForBytesWritten(5000);
    }

    // Milliseconds the program's main thread has been on a CPU so far: on a
    // loaded machine the wall time to a line mostly measures the others.
    double mainThreadCpuMs() const
    {
        const qint64 pid = m_process.processId();
        QFile stat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
            return -1;
        return double(stat.readAll().split(' ').value(0).toLongLong()) / 1e6;
    }

    // Resident MB of the program's own process (not its web engine's).
    double residentMegabytes() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            }
        }
        return 0;
    }

    // The resident figure once it has not moved for 3 s (reading the
    // program's output meanwhile); at most a minute.
    double idleMegabytes()
    {
        double last = residentMegabytes();
        double since = seconds();
        const double end = seconds() + 60;
        while (seconds() - since < 3 && seconds() < end) {
            readSome();
            const double now = residentMegabytes();
            if (now != last) {
                last = now;
                since = seconds();
            }
        }
        return last;
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
    QByteArray m_output;
};
