// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/LocalNetwork.h"

#include <QHostAddress>
#include <QStringList>

namespace LocalNetwork {

namespace {

// Brackets go before the trailing dot, so "[::1]" becomes "::1" and "LocalHost." becomes
// "localhost". The callers compare against lower-case text and rely on this having run first.
QString bareHost(const QString &text)
{
    QString host = text.toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host;
}

bool isLocalIPv4(quint32 address)
{
    const auto within = [address](quint32 network, int bits) {
        return (address >> (32 - bits)) == (network >> (32 - bits));
    };
    // 0/8 is here too: on Linux a connection to 0.0.0.0 reaches this computer.
    return within(0x00000000, 8) || within(0x7f000000, 8) || within(0x0a000000, 8) || within(0xac100000, 12)
        || within(0xc0a80000, 16) || within(0xa9fe0000, 16) || within(0x64400000, 10) || within(0xe0000000, 4)
        || address == 0xffffffff;
}

bool isLocalIPv6(const QHostAddress &address)
{
    // The mask 0xfe lets both fc and fd through as first byte. After fe, testing only the top bit
    // of the second byte accepts 80 to ff, which joins the two adjacent /10 ranges in one test.
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv6)
        || (bytes[0] & 0xfe) == 0xfc                          // unique local fc00::/7
        || (bytes[0] == 0xfe && (bytes[1] & 0x80) == 0x80)    // link-local fe80::/10 and site-local fec0::/10
        || bytes[0] == 0xff;                                  // multicast
}

} // namespace

std::optional<quint32> browserIPv4(QString host)
{
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 4)
        return std::nullopt;
    QList<quint64> numbers;
    for (const QString &part : parts) {
        // Catches an empty host as well as a doubled dot, as in "1..2", because split() yields an
        // empty part for each.
        if (part.isEmpty())
            return std::nullopt;
        int base = 10;
        QString digits = part;
        if (digits.startsWith(QLatin1String("0x")) || digits.startsWith(QLatin1String("0X"))) {
            base = 16;
            digits = digits.mid(2);
        } else if (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
            // A single "0" stays decimal; "010" is read as octal 8, and "08" fails the conversion
            // below, so the whole host counts as a name.
            base = 8;
            digits = digits.mid(1);
        }
        bool ok = true;
        // A bare "0x" has no digits left and counts as zero.
        const quint64 value = digits.isEmpty() ? 0 : digits.toULongLong(&ok, base);
        // Too many digits for any byte count: not an address the browser would use either.
        if (!ok || digits.size() > 32)
            return std::nullopt;
        numbers.append(value);
    }
    quint64 address = numbers.last();
    const int leading = int(numbers.size()) - 1;
    // The last number may use every byte the leading ones leave: in "127.1" one number leads, so
    // the last must be below 2^24. With no leading number the limit is 2^32, which is why the sum
    // is done in 64 bits.
    if (address >= (quint64(1) << (8 * (4 - leading))))
        return std::nullopt;
    for (int i = 0; i < leading; ++i) {
        if (numbers.at(i) > 255)
            return std::nullopt;
        // Leading numbers fill the address from the top byte down: for "127.1", 127 << 24 plus 1
        // gives 0x7f000001.
        address += numbers.at(i) << (8 * (3 - i));
    }
    return quint32(address);
}

bool isAddressLiteral(const QString &text)
{
    const QString host = bareHost(text);
    // Neither a name nor an IPv4 address holds a colon, so its presence alone sends the text to
    // the IPv6 parser.
    if (host.contains(QLatin1Char(':')))
        return !QHostAddress(host).isNull();
    return !host.isEmpty() && browserIPv4(host).has_value();
}

bool isLocalHost(const QString &text)
{
    const QString host = bareHost(text);
    if (host.isEmpty())
        return false;
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost"))
        || host.endsWith(QLatin1String(".local")))
        return true;
    if (host.contains(QLatin1Char(':'))) {
        const QHostAddress address(host);
        if (address.isNull())
            return false;
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        return isV4 ? isLocalIPv4(v4) : isLocalIPv6(address);
    }
    // No lookup is made: a name that is not an address and matched none of the suffixes above
    // counts as not local, whatever it resolves to.
    const std::optional<quint32> v4 = browserIPv4(host);
    return v4 && isLocalIPv4(*v4);
}

} // namespace LocalNetwork
