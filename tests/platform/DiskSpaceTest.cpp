// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/DiskSpace.h"

#include "TestHelpers.h"

#include <QDir>
#include <QStorageInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <limits>

TEST(DiskSpace, AFailureSaysTheDriveIsFullOnlyInTheSystemsWordsForIt)
{
    struct Case {
        QString text;
        bool full;
    };
    const QList<Case> cases{
        {QStringLiteral("cannot copy a to b: No space left on device"), true},
        {QStringLiteral("cannot write meta.json: ") + QString::fromLocal8Bit(std::strerror(ENOSPC)), true},
        {QStringLiteral("write: ") + QString::fromLocal8Bit(std::strerror(EDQUOT)), true},
        {QStringLiteral("database or disk is full"), true},
        {QStringLiteral("cannot copy a to b: Input/output error"), false},
        {QStringLiteral("cannot create folder x: Read-only file system"), false},
        {QStringLiteral("attempt to write a readonly database"), false},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DiskSpace::namesNoSpace(c.text), c.full) << c.text.toStdString();
    EXPECT_TRUE(DiskSpace::isNoSpace(ENOSPC));
    EXPECT_TRUE(DiskSpace::isNoSpace(EDQUOT));
    EXPECT_FALSE(DiskSpace::isNoSpace(EIO));
}

TEST(DiskSpace, APathNotMadeYetIsAskedOfTheDriveItWillLieOn)
{
    TempFolder folder;
    const QStorageInfo storage(folder.path());
    const DiskSpace::Drive drive = DiskSpace::driveOf(folder.filePath(QStringLiteral("Library/Database")));
    EXPECT_EQ(drive.rootPath, storage.rootPath());
    EXPECT_FALSE(drive.name.isEmpty());
    EXPECT_GE(drive.freeBytes, 0);
}

// A peer names an archive entry or a folder after the system's words for a
// full drive: on a drive with room to spare that is an ordinary failure, or
// the pull would stop at it for good waiting for room that is there.
TEST(DiskSpace, TheWordsForAFullDriveCountOnlyOnADriveShortOfRoom)
{
    TempFolder folder;
    const qint64 free = DiskSpace::driveOf(folder.path()).freeBytes;
    if (free < 128LL * 1024 * 1024)
        GTEST_SKIP() << "the test folder's drive is itself short of room";
    const QString named = QStringLiteral("entry larger than it declares: x: No space left on device");
    EXPECT_FALSE(DiskSpace::ranOutOfRoom(named, folder.path()));
    // Other tests free room on the same drive while this one runs, so the
    // need asked for lies far beyond anything the drive could free meanwhile.
    const qint64 moreThanTheDriveHolds = std::numeric_limits<qint64>::max() / 2;
    EXPECT_TRUE(DiskSpace::ranOutOfRoom(named, folder.path(), moreThanTheDriveHolds));
    EXPECT_FALSE(DiskSpace::ranOutOfRoom(QStringLiteral("Input/output error"), folder.path(), moreThanTheDriveHolds));
}
