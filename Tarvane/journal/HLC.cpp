// SPDX-License-Identifier: AGPL-3.0-or-later
#include "HLC.h"

#include "JournalJson.h"

#include <QHash>

namespace {

// Decimal digits only, leading zeros and one leading "+" allowed, within `max`.
std::optional<quint64> parseUnsigned(QStringView text, quint64 max)
{
    // Only one sign is dropped: "+" alone is then empty and refused, and "++5" fails at its second
    // sign.
    if (text.startsWith(QLatin1Char('+')))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const quint64 digit = static_cast<quint64>(c.unicode() - '0');
        // Tested before multiplying, so `value` cannot wrap. With max 4294967295 and value
        // 429496729, digit 5 gives a bound of 429496729 and passes; digit 6 gives 429496728 and is
        // refused.
        if (value > (max - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

QString HLC::description() const
{
    // Millis 1700000000000, counter 7 and device "a-b" give "0001700000000000-000007-a-b". The
    // device ID goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("%1-%2-%3")
        .arg(millis, 16, 10, QLatin1Char('0'))
        .arg(counter, 6, 10, QLatin1Char('0'))
        .arg(deviceID);
}

std::optional<HLC> HLC::fromString(QStringView text)
{
    const qsizetype first = text.indexOf(QLatin1Char('-'));
    if (first < 0)
        return std::nullopt;
    const qsizetype second = text.indexOf(QLatin1Char('-'), first + 1);
    if (second < 0)
        return std::nullopt;
    const QStringView millisText = text.left(first);
    const QStringView counterText = text.mid(first + 1, second - first - 1);
    // Only the first two dashes separate fields; the device ID keeps any further ones.
    const QStringView device = text.mid(second + 1);
    if (millisText.isEmpty() || counterText.isEmpty() || device.isEmpty())
        return std::nullopt;
    const auto millis = parseUnsigned(millisText, std::numeric_limits<quint64>::max());
    const auto counter = parseUnsigned(counterText, std::numeric_limits<quint32>::max());
    if (!millis || !counter)
        return std::nullopt;
    return HLC { *millis, static_cast<quint32>(*counter), device.toString() };
}

QJsonObject HLC::toJson() const
{
    return QJsonObject { { QStringLiteral("millis"), JournalJson::unsignedValue(millis) },
        { QStringLiteral("counter"), static_cast<qint64>(counter) }, { QStringLiteral("deviceID"), deviceID } };
}

Expected<HLC, QString> HLC::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("hlc"));
    HLC stamp;
    stamp.millis = JournalJson::readUnsigned(reader, QStringLiteral("millis"));
    // The bound passed to the read makes the narrowing cast lossless.
    stamp.counter = static_cast<quint32>(
        JournalJson::readUnsigned(reader, QStringLiteral("counter"), std::numeric_limits<quint32>::max()));
    stamp.deviceID = reader.string(QStringLiteral("deviceID"));
    if (!reader.ok())
        return unexpected(reader.error());
    return stamp;
}

std::strong_ordering operator<=>(const HLC &a, const HLC &b)
{
    if (a.millis != b.millis)
        return a.millis <=> b.millis;
    if (a.counter != b.counter)
        return a.counter <=> b.counter;
    // Compares code units, not by locale, so the order is the same on every device and is equal
    // only where operator== is.
    const int byDevice = QString::compare(a.deviceID, b.deviceID, Qt::CaseSensitive);
    return byDevice < 0 ? std::strong_ordering::less
                        : (byDevice > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

size_t qHash(const HLC &stamp, size_t seed) noexcept
{
    return qHashMulti(seed, stamp.millis, stamp.counter, stamp.deviceID);
}

quint64 newestOpMillis(const QStringList &opFileNames, quint64 nowMillis)
{
    // Near the top of the range the sum would wrap to a small limit and shut out real stamps, so
    // it stays at the maximum.
    const quint64 limit = nowMillis > std::numeric_limits<quint64>::max() - hlcFutureToleranceMillis
        ? std::numeric_limits<quint64>::max()
        : nowMillis + hlcFutureToleranceMillis;
    quint64 newest = 0;
    for (const QString &name : opFileNames) {
        if (!name.endsWith(QLatin1String(".json")))
            continue;
        const auto stamp = HLC::fromString(QStringView(name).chopped(5));
        // The limit itself still counts: with now at 10000000, a stamp of 13600000 is taken and
        // 13600001 is skipped.
        if (stamp && stamp->millis <= limit)
            newest = std::max(newest, stamp->millis);
    }
    return newest;
}
