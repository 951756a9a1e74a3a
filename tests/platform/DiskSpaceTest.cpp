// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/DiskSpace.h"

#include "TestHelpers.h"

#include <QDir>
#include <QStorageInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
