// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The epoch record "syncv1/epoch.json": names the journal's current
// incarnation. Operation files below `barrierMillis` belong to an earlier one.
struct EpochFile {
    qint64 version = 1;
    QString epochID;
    quint64 barrierMillis = 0;
    QDateTime createdAt;
    QString createdBy;

    QJsonObject toJson() const;
    QByteArray encoded() const;
    static Expected<EpochFile, QString> decode(const QByteArray &data);

    friend bool operator==(const EpochFile &, const EpochFile &) = default;
};
