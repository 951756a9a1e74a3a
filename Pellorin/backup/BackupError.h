// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why a backup could not be written, read or restored. `fileError` carries the
// text of the ZIP library's or the file system's own failure.
class BackupError
{
public:
    enum class Kind { invalidBackup, libraryNotAvailable, fileError };

    BackupError(Kind kind, QString reason = {}) : m_kind(kind), m_reason(std::move(reason)) {}

    static BackupError invalid(QString reason) { return {Kind::invalidBackup, std::move(reason)}; }
    static BackupError unsafeEntry(const QString &path);
    static BackupError noArchiv();
    static BackupError file(QString description) { return {Kind::fileError, std::move(description)}; }

    Kind kind() const { return m_kind; }
    const QString &reason() const { return m_reason; }
    // The user-facing text.
    QString message() const;

    bool operator==(const BackupError &) const = default;

private:
    Kind m_kind;
    QString m_reason;
};
