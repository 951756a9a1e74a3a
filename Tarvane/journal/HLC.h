// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <compare>
#include <optional>

// A hybrid-logical-clock stamp: orders every journal operation across devices
// and names its files. Ordered by millis, then counter, then device ID.
struct HLC {
    quint64 millis = 0;
    quint32 counter = 0;
    QString deviceID;

    // "%016llu-%06u-<deviceID>": zero-filled, never cut.
    QString description() const;
    // The inverse of description(); none for anything that is not a stamp.
    static std::optional<HLC> fromString(QStringView text);

    QJsonObject toJson() const;
    static Expected<HLC, QString> fromJson(const QJsonObject &object);

    friend bool operator==(const HLC &, const HLC &) = default;
    friend std::strong_ordering operator<=>(const HLC &a, const HLC &b);
};

size_t qHash(const HLC &stamp, size_t seed = 0) noexcept;

// How far ahead of the local clock a stamp may lie before it is taken for a
// broken clock rather than a real time (one hour).
inline constexpr quint64 hlcFutureToleranceMillis = 3'600'000;

// The largest milliseconds among journal operation file names ("<stamp>.json").
// Names that are not stamps, and stamps more than an hour ahead of `nowMillis`,
// are ignored: one device with a wild clock must not drag every later barrier
// far into the future. Zero when no name counts.
quint64 newestOpMillis(const QStringList &opFileNames, quint64 nowMillis);
