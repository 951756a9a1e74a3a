// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlDiskUsage.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 allotted(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return qint64(info.st_blocks) * 512;
}

} // namespace

// What a crawl takes on disk: its folder and every folder and file below
// it, hidden ones and those of nested folders too, an asset its pages share
// by hard links once, and nothing that links lead to (a file or a folder
// outside) nor what is no file (a FIFO, never opened). A folder that is not
// there takes nothing.
TEST(CrawlDiskUsage, CountsEachFileBelowTheCrawlOnceAndFollowsNoLink)
{
    TempFolder outside;
    const QString big = outside.filePath(QStringLiteral("big.bin"));
    writeTestFile(big, QByteArray(200000, 'b'));
    ASSERT_TRUE(QDir(outside.path()).mkpath(QStringLiteral("more")));
    writeTestFile(outside.filePath(QStringLiteral("more/inside.bin")), QByteArray(100000, 'm'));

    TempFolder crawl;
    const QDir root(crawl.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("Page A/assets")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("Page B/assets")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("empty")));
    const QString page = root.filePath(QStringLiteral("Page A/snapshot.html"));
    writeTestFile(page, QByteArray(5000, 'p'));
    const QString asset = root.filePath(QStringLiteral("Page A/assets/logo.png"));
    writeTestFile(asset, QByteArray(30000, 'a'));
    const QString sharedAsset = root.filePath(QStringLiteral("Page B/assets/logo.png"));
    ASSERT_EQ(::link(QFile::encodeName(asset).constData(), QFile::encodeName(sharedAsset).constData()), 0);
    const QString hidden = root.filePath(QStringLiteral(".crawl-state"));
    writeTestFile(hidden, QByteArray(700, 'h'));
    ASSERT_EQ(::symlink(QFile::encodeName(big).constData(),
                  QFile::encodeName(root.filePath(QStringLiteral("Page B/big.bin"))).constData()),
        0);
    ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath(QStringLiteral("more"))).constData(),
                  QFile::encodeName(root.filePath(QStringLiteral("Page B/more"))).constData()),
        0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("Page B/pipe"))).constData(), 0600), 0);

    qint64 folders = 0;
    for (const char *folder : { "", "Page A", "Page A/assets", "Page B", "Page B/assets", "empty" })
        folders += allotted(root.filePath(QLatin1String(folder)));
    const qint64 expected = folders + allotted(page) + allotted(asset) + allotted(hidden);
    ASSERT_GT(allotted(asset), 0);
    EXPECT_EQ(CrawlDiskUsage::measure(crawl.path()), expected);
    EXPECT_EQ(CrawlDiskUsage::measure(crawl.filePath(QStringLiteral("gone"))), 0);
}
