// SPDX-License-Identifier: AGPL-3.0-or-later
// The built program as a child process with a home of its own, for tests
// whose fault is the program's own behaviour at launch, at a hand-over or
// when it is killed.
#pragma once

#include "TestHelpers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

// HOME, the XDG folders and the runtime folder below `home`, the rest as this test runs.
inline QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto folder = [&](const char *name) {
        const QString path = home + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return path;
    };
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder(".config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder(".local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder(".cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder(".local/state"));
    const QString runtime = folder("runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TMPDIR"), folder("tmp"));
    // The pages these tests capture are served on 127.0.0.1 and their links
    // are the tests' own: the question a handed-over local address raises is
    // answered as a person who sent it would.
    environment.insert(QStringLiteral("PELLORIN_LOCAL_ADDRESS_ANSWER"), QStringLiteral("capture"));
    return environment;
}

// One run of the program; killed at the end of the test if still running.
class ProgramProcess
{
public:
    explicit ProgramProcess(QProcessEnvironment environment) { m_process.setProcessEnvironment(environment); }
    ~ProgramProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

#ifdef PELLORIN_BINARY
    bool start(const QStringList &arguments = {}) { return startProgram(QStringLiteral(PELLORIN_BINARY), arguments); }
#endif

    // Another program than Pellorin itself (a test program run as a child).
    bool startProgram(const QString &program, const QStringList &arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        return m_process.waitForStarted(10000);
    }

    // Writes `line` and a line end to the program's standard input.
    void send(const QByteArray &line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(5000);
    }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

    // Lets a program stopped at a pause point go on.
    void resume() { ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT); }

    // Everything the program printed so far.
    const QByteArray &output()
    {
        m_output += m_process.readAll();
        return m_output;
    }

    // Waits, serving this process's events, until the program printed `text`.
    bool waitForOutput(const QByteArray &text, int timeoutMs = 30000)
    {
        return waitUntil([&] { return output().contains(text) || m_process.state() == QProcess::NotRunning; },
                         timeoutMs)
            && output().contains(text);
    }

    bool waitForExit(int timeoutMs = 15000)
    {
        const bool ended = waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
        output();
        return ended;
    }

    // The exit code of a normal end; -1 for a crash or a kill.
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }

    // SIGKILL: no handler, no clean-up, as a power cut or an out-of-memory kill leaves it.
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
        output();
    }

    void terminate()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            killHard();
        output();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};
