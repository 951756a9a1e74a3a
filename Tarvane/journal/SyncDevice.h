// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The device record "syncv1/devices/<deviceID>.json": tells the other devices
// that this one exists, what it is called and when it last registered.
struct SyncDevice {
    qint64 version = 1;
    QString deviceID;
    QString name;
    QString platform;
    QDateTime lastSeenAt;

    QJsonObject toJson() const;
    QByteArray encoded() const;
    static Expected<SyncDevice, QString> decode(const QByteArray &data);

    // Device IDs are lower-case UUID texts. Anything else in a devices or
    // acknowledgement folder (a sync tool's conflict copy, a stray file) is
    // not a device.
    static bool isCanonicalDeviceID(const QString &text);
    // The device ID of a record file name "<deviceID>.json", when canonical.
    static std::optional<QString> deviceIDFromFileName(const QString &name);

    friend bool operator==(const SyncDevice &, const SyncDevice &) = default;
};
