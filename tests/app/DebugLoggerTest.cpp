// SPDX-License-Identifier: AGPL-3.0-or-later
// The session log on real descriptors: output still reaches where it went
// before, the session file holds it between its start and stop lines, old
// logs go, and the logs pack into a stored ZIP.
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/DebugLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

// DebugLogger takes over the process's real descriptors 1 and 2, so the tests that start it first
// point both at files of their own through EarlierRedirect. The redirect is declared before the
// logger and so outlives it: the logger hands the descriptors back to the files, then the redirect
// hands them back to the test run. This fixed clock makes file names and start and stop lines
// predictable where they are compared. Cleanup and export work on folders filled by hand, and
// cleanup is given a later "now" instead of old files.
const QDateTime fixedStart(QDate(2025, 1, 31), QTime(12, 0, 0), QTimeZone::utc());

// Points descriptors 1 and 2 at files for as long as it lives, as a terminal
// or a service manager would have them before the log starts.
class EarlierRedirect
{
public:
    explicit EarlierRedirect(const TempFolder &folder)
        : outPath(folder.filePath(QStringLiteral("earlier-out.txt"))), errPath(folder.filePath(QStringLiteral("earlier-err.txt")))
    {
        // Text still in the buffers belongs to the old destination; left there, it would come out
        // in the new files.
        std::fflush(stdout);
        std::fflush(stderr);
        // A second number for the original output keeps it open while 1 and 2 point elsewhere; the
        // destructor restores from it.
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedErr = ::dup(STDERR_FILENO);
        const int out = ::open(QFile::encodeName(outPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(QFile::encodeName(errPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::close(out);
        ::close(err);
    }
    ~EarlierRedirect()
    {
        // The same flush in the other direction: what was printed during the redirect must reach
        // the files before 1 and 2 are switched back.
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_savedOut, STDOUT_FILENO);
        ::dup2(m_savedErr, STDERR_FILENO);
        ::close(m_savedOut);
        ::close(m_savedErr);
    }
    const QString outPath;
    const QString errPath;

private:
    int m_savedOut;
    int m_savedErr;
};

// Bare file names in name order. The match respects case, so "OLD.LOG" is not listed, and a
// missing folder gives an empty list.
QStringList logFiles(const QString &directory)
{
    return QDir(directory).entryList({QStringLiteral("*.log")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

TEST(DebugLogger, OutputReachesTheEarlierDestinationAndTheSessionFileBetweenItsLines)
{
    TempFolder folder;
    const QString logs = folder.filePath(QStringLiteral("Logs"));
    QByteArray session;
    QByteArray out;
    QByteArray err;
    // Both flags start as the opposite of what is expected, so a value that was never set fails
    // the check.
    bool wasActive = false;
    bool isActive = true;
    {
        // Checked once the streams are back: a failure printed meanwhile would land in the files.
        EarlierRedirect earlier(folder);
        DebugLogger logger(logs, [] { return fixedStart; });
        logger.start();
        wasActive = logger.isActive();
        // Not flushed here, although stdout on a file is normally held back until its buffer
        // fills; finding the line in the session file shows that the logger got it out by the
        // stop.
        std::printf("from printf\n");
        std::cout << "from cout\n";
        std::cerr << "from cerr\n";
        logger.stop();
        isActive = logger.isActive();
        // After the stop, the streams are back where they were, and only there.
        std::printf("after stop\n");
        // Without this the last line could still sit in the buffer when the file is read.
        std::fflush(stdout);
        session = readTestFile(logger.sessionFilePath());
        out = readTestFile(earlier.outPath);
        err = readTestFile(earlier.errPath);
    }
    EXPECT_TRUE(wasActive);
    EXPECT_FALSE(isActive);
    EXPECT_EQ(out, "from printf\nfrom cout\nafter stop\n");
    EXPECT_EQ(err, "from cerr\n");
    EXPECT_EQ((QFileInfo(logs).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther)).toInt(), 0);
    // The file name uses local time, while the lines inside the log are in UTC.
    EXPECT_EQ(logFiles(logs), QStringList{QStringLiteral("session_") + fixedStart.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + QStringLiteral(".log")});

    const QList<QByteArray> lines = session.split('\n');
    // Start line, three printed lines, stop line, and the empty piece after the final newline make
    // six.
    ASSERT_GE(lines.size(), 6) << session.toStdString();
    EXPECT_EQ(lines.first(), "=== Debug Log Started: 2025-01-31 12:00:00 +0000 ===");
    EXPECT_EQ(lines.at(lines.size() - 2), "=== Debug Log Stopped: 2025-01-31 12:00:00 +0000 ===");
    EXPECT_EQ(lines.last(), "");
    // Leaves out the start line at the front and the stop line and empty piece at the end: of six
    // pieces, 1 to 3 remain.
    const QList<QByteArray> between = lines.mid(1, lines.size() - 3);
    // The two streams are relayed apart: their order against each other is not fixed.
    for (const char *line : {"from printf", "from cout", "from cerr"})
        EXPECT_TRUE(between.contains(line)) << line << "\n" << session.toStdString();
    // Both went through stdout, so their order is kept.
    EXPECT_LT(between.indexOf("from printf"), between.indexOf("from cout"));
    EXPECT_FALSE(session.contains("after stop"));
}

TEST(DebugLogger, RepeatedStartsAndStopsAreHarmlessAndAStartInTheSameSecondGetsItsOwnFile)
{
    TempFolder folder;
    const QString logs = folder.filePath(QStringLiteral("Logs"));
    EarlierRedirect earlier(folder);
    DebugLogger logger(logs, [] { return fixedStart; });
    logger.stop(); // nothing to stop
    logger.start();
    const QString first = logger.sessionFilePath();
    // A start during a session changes nothing: same path, still one file.
    logger.start();
    EXPECT_EQ(logger.sessionFilePath(), first);
    EXPECT_EQ(logFiles(logs).size(), 1);
    std::printf("first session\n");
    logger.stop();
    logger.stop();

    // The clock stands still, so the plain name is already taken and this session gets the suffix
    // "_2".
    logger.start();
    std::printf("second session\n");
    logger.stop();
    const QString stamp = fixedStart.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    EXPECT_EQ(logFiles(logs), (QStringList{QStringLiteral("session_%1.log").arg(stamp),
                                           QStringLiteral("session_%1_2.log").arg(stamp)}));
    // Read through the saved path, because sessionFilePath() now names the second file.
    const QByteArray firstFile = readTestFile(first);
    EXPECT_EQ(firstFile.count("=== Debug Log Started"), 1);
    EXPECT_EQ(firstFile.count("=== Debug Log Stopped"), 1);
    EXPECT_TRUE(firstFile.contains("first session"));
    EXPECT_FALSE(firstFile.contains("second session"));
    EXPECT_TRUE(readTestFile(logger.sessionFilePath()).contains("second session"));
}

TEST(DebugLogger, NoLogBytesReachADescriptorNumberReusedAfterTheStop)
{
    TempFolder folder;
    EarlierRedirect earlier(folder);
    DebugLogger logger(folder.filePath(QStringLiteral("Logs")));
    logger.start();
    // Many lines right before the stop make it likely that some are still on their way when it is
    // called.
    for (int i = 0; i < 200; ++i)
        std::fprintf(stderr, "line %d of a busy moment\n", i);
    logger.stop();
    // The lowest free numbers are those the session just gave back.
    const QString other = folder.filePath(QStringLiteral("other.txt"));
    // open() returns the lowest free number, so a late write to a descriptor the logger has closed
    // would end up in this file.
    const int fd = ::open(QFile::encodeName(other).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    std::fprintf(stderr, "after\n");
    // Gives work left on the pool its chance to write before the file is judged empty.
    QThreadPool::globalInstance()->waitForDone();
    ::close(fd);
    EXPECT_EQ(readTestFile(other), QByteArray());
    // Exactly 200: no line was lost at the stop and none came twice.
    EXPECT_EQ(readTestFile(earlier.errPath).count("of a busy moment"), 200);
}

TEST(DebugLogger, OldSessionLogsGoAndEverythingElseStays)
{
    TempFolder folder;
    const QString logs = folder.filePath(QStringLiteral("Logs"));
    for (const char *name : {"session_old.log", "notes.txt", "SHOUTING.LOG"})
        writeTestFile(logs + QLatin1Char('/') + QLatin1String(name), "x\n");
    const QDateTime made = QDateTime::currentDateTime();

    // The files are new; only the "now" passed in moves. Six days on, the session log stays, eight
    // days on it goes.
    EXPECT_EQ(DebugLogger::cleanupOldLogs(logs, DebugLogger::maxLogAge, made.addDays(6)), 0);
    EXPECT_EQ(QDir(logs).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(DebugLogger::cleanupOldLogs(logs, DebugLogger::maxLogAge, made.addDays(8)), 1);
    EXPECT_EQ(QDir(logs).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("SHOUTING.LOG"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(DebugLogger::cleanupOldLogs(folder.filePath(QStringLiteral("missing")), DebugLogger::maxLogAge, made), 0);

    // A start cleans up, but never its own new file, whatever the clock says.
    writeTestFile(logs + QStringLiteral("/session_older.log"), "x\n");
    QString own;
    {
        EarlierRedirect earlier(folder);
        // The file system dates the new log with the real time, so to this clock even the
        // session's own file is eight days old and must be spared by other means than its age.
        DebugLogger logger(logs, [made] { return made.addDays(8); });
        logger.start();
        // Cleanup work the start may have put on the pool is finished before the folder is looked
        // at.
        QThreadPool::globalInstance()->waitForDone();
        logger.stop();
        own = QFileInfo(logger.sessionFilePath()).fileName();
    }
    EXPECT_EQ(logFiles(logs), QStringList{own});
}

TEST(DebugLogger, ExportPacksTheSessionLogsStoredInNameOrder)
{
    TempFolder folder;
    const QString logs = folder.filePath(QStringLiteral("Logs"));
    DebugLogger logger(logs, [] { return fixedStart; });

    // Compared again after the exports without logs, to show that they leave no temporary folder
    // behind.
    const QStringList before = QDir(QDir::tempPath()).entryList({QStringLiteral("pellorin-logs-*")}, QDir::Dirs);
    for (const QString &directory : {logs, folder.filePath(QStringLiteral("Empty"))}) {
        DebugLogger empty(directory);
        QDir().mkpath(folder.filePath(QStringLiteral("Empty")));
        auto exported = empty.exportLogs();
        ASSERT_TRUE(exported);
        // Having nothing to pack is a success without a path, not an error.
        EXPECT_FALSE(exported->has_value());
    }
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("pellorin-logs-*")}, QDir::Dirs), before);

    const QStringList names{QStringLiteral("session_2025-01-01_080000.log"), QStringLiteral("session_2025-01-02_080000.log"),
                            QStringLiteral("session_2025-01-02_080000_2.log")};
    // Written as third, first, second, so name order in the archive cannot come from the order of
    // creation.
    for (const QString &name : {names[2], names[0], names[1]})
        writeTestFile(logs + QLatin1Char('/') + name, "log of " + name.toUtf8() + '\n');
    writeTestFile(logs + QStringLiteral("/notes.txt"), "not a log\n");
    writeTestFile(logs + QStringLiteral("/OLD.LOG"), "not ours\n");

    auto exported = logger.exportLogs();
    ASSERT_TRUE(exported) << exported.error().message().toStdString();
    ASSERT_TRUE(exported->has_value());
    // The first star opens the result, the second the optional path inside it.
    const QString archivePath = **exported;
    const QFileInfo archive(archivePath);
    EXPECT_TRUE(archive.fileName().startsWith(QStringLiteral("Pellorin-Logs-")));
    EXPECT_TRUE(archive.fileName().endsWith(QStringLiteral(".zip")));
    // Its folder is private, with a name nobody can guess beforehand.
    EXPECT_TRUE(archive.path().startsWith(QDir::tempPath() + QStringLiteral("/pellorin-logs-")));
    EXPECT_EQ((QFileInfo(archive.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)).toInt(), 0);

    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zip_get_num_entries(zip, 0), 3);
    for (zip_uint64_t i = 0; i < 3; ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(zip, i, 0, &stat), 0);
        EXPECT_EQ(QString::fromUtf8(stat.name), names[int(i)]);
        EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
        QByteArray content(qsizetype(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(zip, i, 0);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(zip_fread(file, content.data(), stat.size), zip_int64_t(stat.size));
        zip_fclose(file);
        EXPECT_EQ(content, "log of " + names[int(i)].toUtf8() + '\n');
    }
    zip_close(zip);
    // The archive lies outside `folder`, so it is not removed along with it.
    QDir(archive.path()).removeRecursively();
}

} // namespace
