// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TestHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace TestEnvironment {

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Only the word "true" counts, in upper or lower case: CI=1, an empty value or no variable at all
// leaves tests skipping.
bool missingPiecesFail()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Call this before the application object is built, because Qt picks its platform plugin from the
// environment at that point.
void prepare(const QString &home)
{
    const auto folder = [&](const char *name) {
        const QString path = home + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return path.toLocal8Bit();
    };
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder(".config"));
    qputenv("XDG_DATA_HOME", folder(".local/share"));
    qputenv("XDG_CACHE_HOME", folder(".cache"));
    qputenv("XDG_STATE_HOME", folder(".local/state"));
    const QByteArray runtime = folder("runtime");
    // The runtime folder must be open to its owner alone (0700), as the XDG rules ask; mkpath
    // leaves the mode to the umask.
    QFile::setPermissions(QString::fromLocal8Bit(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    // QDir::tempPath() follows TMPDIR, so each TempFolder made later lands inside `home`.
    qputenv("TMPDIR", folder("tmp"));
    // Screenshot checks run on a real display server (xvfb-run) and ask for its platform.
    const QByteArray platform = qgetenv("PELLORIN_TEST_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    qputenv("PELLORIN_TESTING", "1");
    if (runningAsRoot()) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("PELLORIN_BROWSER_NO_SANDBOX", "1");
    }
}

} // namespace TestEnvironment

long currentThreadId()
{
    return long(::gettid());
}

bool threadIsAsleep(long threadId)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(threadId));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "tid (name) S ...": the state follows the name, which may hold spaces.
    const QByteArray line = stat.readAll();
    // The last parenthesis is sought because the name may hold one too: in "7 (my) app) S 1" it is
    // at index 10, and the state at 12.
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && close + 2 < line.size() && line.at(close + 2) == 'S';
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns at once when nothing is pending, so this pause keeps the loop
        // from spinning on a full core.
        QThread::msleep(1);
    }
    return true;
}

void writeTestFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test runs on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray readTestFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // ASSERT macros need a void function, so the failure is recorded here and the caller gets
        // empty bytes.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(PELLORIN_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

// With --nofork the bus stays the child process that `daemon` controls, so it lives as long as the
// caller's object. It prints its address on standard output, and that first output is what the
// second wait looks for.
QString startPrivateBus(QProcess &daemon, const QString &socketPath, QString *whyNot)
{
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1"),
                                                  QStringLiteral("--address=unix:path=") + socketPath});
    if (!daemon.waitForStarted(10000) || !daemon.waitForReadyRead(10000)) {
        if (whyNot)
            *whyNot = daemon.errorString() + QLatin1Char(' ') + QString::fromLocal8Bit(daemon.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(daemon.readLine()).trimmed();
}

TempFolder::TempFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/case-XXXXXX"))
{
    EXPECT_TRUE(m_dir.isValid());
}
