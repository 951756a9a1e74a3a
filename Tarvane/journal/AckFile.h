// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The acknowledgement file "syncv1/acks/<deviceID>.json": the operation files
// a device has applied, so that garbage collection knows what all have seen.
struct AckFile {
    qint64 version = 1;
    QString deviceID;
    QStringList appliedOpNames; // ascending text order as written

    QJsonObject toJson() const;
    QByteArray encoded() const;
    static Expected<AckFile, QString> decode(const QByteArray &data);

    friend bool operator==(const AckFile &, const AckFile &) = default;
};
