// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// "backup-manifest.json" at the top of a backup ZIP.
struct BackupManifest {
    qint64 version = 1;
    QString appVersion;
    QDateTime exportedAt;
    qint64 itemCount = 0;

    bool operator==(const BackupManifest &) const = default;

    // Pretty-printed, sorted keys, "2026-12-16T02:43:00Z".
    QByteArray encode() const;
    // All four keys required; the date only in the form encode() writes
    // (UTC with "Z", no fraction, no offset).
    static Expected<BackupManifest, QString> decode(const QByteArray &data);

    // The date a manifest made up for a ZIP without one carries.
    static QDateTime distantPast();
    static QString fileName() { return QStringLiteral("backup-manifest.json"); }
};
