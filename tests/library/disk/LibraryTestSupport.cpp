// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "TestHelpers.h"

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

// Builds the temporary libraries and sample metadata that the disk tests work on, and captures
// what an action prints so that messages can be compared.
TestLibrary::TestLibrary()
{
    root = QDir(m_dir.path()).canonicalPath() + QStringLiteral("/Library");
    archiv = root + QStringLiteral("/Archiv");
    EXPECT_TRUE(layout.initializeLibrary(root));
}

QString TestLibrary::makeItemFolder(const QString &relative, const std::optional<ItemMeta> &meta) const
{
    const QString folder = archiv + QLatin1Char('/') + relative;
    QDir().mkpath(folder);
    if (meta)
        writeTestFile(folder + QStringLiteral("/meta.json"), meta->encode());
    return folder;
}

ItemMeta testMeta(const QString &uuid, const QString &title)
{
    ItemMeta meta;
    meta.uuid = uuid;
    meta.url = QStringLiteral("https://example.org/") + uuid.left(8);
    meta.title = title;
    meta.domain = QStringLiteral("example.org");
    // Whole seconds, because the encoded sidecar carries no fraction and a finer time would not
    // survive a round trip.
    meta.capturedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    meta.updatedAt = meta.capturedAt;
    meta.physicalFolderPath = QStringLiteral("Inbox");
    return meta;
}

QString capturedOutput(const std::function<void()> &action)
{
    // GoogleTest allows one stdout capture at a time, so an action must not call capturedOutput
    // itself.
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}
