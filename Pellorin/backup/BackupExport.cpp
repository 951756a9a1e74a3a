// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FreeMemory.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>


QString LibraryBackupService::backupFileName(const QDate &date)
{
    return QStringLiteral("Pellorin-Backup-") + QLocale().toString(date, QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".zip");
}

// --- Export ---

QCoro::Task<Expected<QString, BackupError>> LibraryBackupService::exportBackup(Progress progress)
{
    // The backup reads every file of the library through its buffers: what
    // they took goes back to the system when it ends, however it ends.
    const auto released = qScopeGuard([] { FreeMemory::releaseInBackground(); });
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    const QString folder = temporaryDirectory();
    const QString version = QCoreApplication::applicationVersion();
    const QString appVersion = version.isEmpty() ? QStringLiteral("?") : version;
    const std::function<QDateTime()> clock =
        m_environment.clock ? m_environment.clock : std::function<QDateTime()>(&QDateTime::currentDateTimeUtc);
    const QString libraryRoot = *root;
    const std::function<void()> listed = m_environment.exportListed;

    auto writing = QtConcurrent::run([=]() -> Expected<QString, BackupError> {
        const QString target = folder + QLatin1Char('/') + backupFileName(clock().toLocalTime().date());
        QFile::remove(target);
        BackupArchive::Collected collected = BackupArchive::collect(libraryRoot);
        if (listed)
            listed();
        BackupManifest manifest;
        manifest.version = 1;
        manifest.appVersion = appVersion;
        manifest.exportedAt = clock();
        manifest.itemCount = collected.itemCount;
        const QString manifestFile = folder + QStringLiteral("/backup-manifest-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json");
        const auto dropManifest = qScopeGuard([&] { QFile::remove(manifestFile); });
        // Items deleted while the archive is written (sync, a crawl, the user)
        // are left out, and the manifest, written last, counts only what the
        // archive holds.
        if (auto archived = BackupArchive::write(target, manifest, manifestFile, collected.entries, progress);
            !archived)
            return unexpected(archived.error());
        return target;
    });
    co_return co_await writing;
}
