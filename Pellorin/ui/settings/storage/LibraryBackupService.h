// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/StoreContainer.h"
#include "platform/core/Expected.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>

class AppState;

// What a library backup says about itself.
struct BackupManifest {
    int version = 1;
    QString appVersion;
    QDateTime exportedAt;
    qint64 itemCount = 0;
};

enum class BackupImportMode { merge, replace };

// Why a backup could not be read or imported.
class BackupError
{
public:
    enum class Kind { invalidBackup, libraryNotAvailable, fileError };
    BackupError(Kind kind, QString reason = {}) : m_kind(kind), m_reason(std::move(reason)) {}
    Kind kind() const { return m_kind; }
    QString message() const;

private:
    Kind m_kind;
    QString m_reason;
};

// Items imported, local items kept because they were newer, items failed.
struct BackupImportCounts {
    qint64 imported = 0;
    qint64 kept = 0;
    qint64 failed = 0;
};

// The library backup as the storage pane uses it. The ZIP it is handed is
// outside input: reading and unpacking it is the service's job alone.
class LibraryBackupService
{
public:
    using Progress = std::function<void(qint64 position, qint64 total)>;
    virtual ~LibraryBackupService() = default;
    // Any thread.
    virtual Expected<BackupManifest, BackupError> readManifest(const QString &zipPath) = 0;
    virtual QCoro::Task<Expected<BackupImportCounts, BackupError>> importBackup(
        QString zipPath, BackupImportMode mode, AppState &appState, StoreContainerPtr container, Progress progress) = 0;
};
