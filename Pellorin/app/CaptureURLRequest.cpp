// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureURLRequest.h"

#include "platform/core/Log.h"
#include "platform/core/WebURL.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

namespace {

// Scheme and host as written: the parsed URL folds both to lower case, and
// the scheme must match exactly.
std::optional<QString> rawScheme(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0 || !text.at(0).isLetter())
        return std::nullopt;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        const bool allowed = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('+')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!allowed)
            return std::nullopt;
    }
    return text.left(colon);
}

std::optional<QString> rawHost(const QString &text, qsizetype afterScheme)
{
    if (text.mid(afterScheme, 2) != QLatin1String("//"))
        return std::nullopt;
    const qsizetype start = afterScheme + 2;
    qsizetype end = start;
    while (end < text.size() && text.at(end) != QLatin1Char('/') && text.at(end) != QLatin1Char('?')
           && text.at(end) != QLatin1Char('#'))
        ++end;
    QString authority = text.mid(start, end - start);
    if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0)
        authority = authority.mid(at + 1);
    if (!authority.startsWith(QLatin1Char('['))) {
        if (const qsizetype colon = authority.indexOf(QLatin1Char(':')); colon >= 0)
            authority = authority.left(colon);
    }
    if (authority.isEmpty())
        return std::nullopt;
    return QUrl::fromPercentEncoding(authority.toUtf8());
}

std::optional<QString> firstItem(const QList<std::pair<QString, QString>> &items, const QString &name)
{
    for (const auto &[key, value] : items) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

// A host as the browser reads an IPv4 address: one to four dot-separated
// numbers, each decimal, hexadecimal ("0x") or octal (a leading 0), the last
// filling the bytes the others leave. Nothing when the host is a name.
std::optional<quint32> browserIPv4(QString host)
{
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 4)
        return std::nullopt;
    QList<quint64> numbers;
    for (const QString &part : parts) {
        if (part.isEmpty())
            return std::nullopt;
        int base = 10;
        QString digits = part;
        if (digits.startsWith(QLatin1String("0x")) || digits.startsWith(QLatin1String("0X"))) {
            base = 16;
            digits = digits.mid(2);
        } else if (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
            base = 8;
            digits = digits.mid(1);
        }
        bool ok = true;
        const quint64 value = digits.isEmpty() ? 0 : digits.toULongLong(&ok, base);
        // Too many digits for any byte count: not an address the browser would use either.
        if (!ok || digits.size() > 32)
            return std::nullopt;
        numbers.append(value);
    }
    quint64 address = numbers.last();
    const int leading = int(numbers.size()) - 1;
    if (address >= (quint64(1) << (8 * (4 - leading))))
        return std::nullopt;
    for (int i = 0; i < leading; ++i) {
        if (numbers.at(i) > 255)
            return std::nullopt;
        address += numbers.at(i) << (8 * (3 - i));
    }
    return quint32(address);
}

bool isLocalIPv4(quint32 address)
{
    const auto within = [address](quint32 network, int bits) {
        return (address >> (32 - bits)) == (network >> (32 - bits));
    };
    // 0/8 is here too: on Linux a connection to 0.0.0.0 reaches this computer.
    return within(0x00000000, 8) || within(0x7f000000, 8) || within(0x0a000000, 8) || within(0xac100000, 12)
        || within(0xc0a80000, 16) || within(0xa9fe0000, 16);
}

} // namespace

bool CaptureURLRequest::namesLocalNetwork(const QUrl &url)
{
    QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.isEmpty())
        return false;
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost"))
        || host.endsWith(QLatin1String(".local")))
        return true;
    if (host.contains(QLatin1Char(':'))) {
        const QHostAddress address(host);
        return !address.isNull() && isLocalNetworkAddress(address);
    }
    const std::optional<quint32> v4 = browserIPv4(host);
    return v4 && isLocalIPv4(*v4);
}

bool CaptureURLRequest::isLocalNetworkAddress(const QHostAddress &address)
{
    if (address.isNull())
        return false;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return isLocalIPv4(v4);
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv6) || (bytes[0] & 0xfe) == 0xfc
        || (bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80);
}

void CaptureURLRequest::checkLocalNetwork(const QUrl &url, QObject *context, std::function<void(bool local)> reply,
                                          int resolveTimeoutMs)
{
    if (namesLocalNetwork(url)) {
        reply(true);
        return;
    }
    QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    // An address written out was judged by its text above.
    if (host.isEmpty() || host.contains(QLatin1Char(':')) || browserIPv4(host)) {
        reply(false);
        return;
    }
    // The first of the answer and the time limit settles it; the receiver
    // goes with it, so a late answer finds no one.
    auto *receiver = new QObject(context);
    auto answered = std::make_shared<std::function<void(bool)>>(std::move(reply));
    const auto settle = [receiver, answered](bool local) {
        if (!*answered)
            return;
        const std::function<void(bool)> once = std::exchange(*answered, {});
        receiver->deleteLater();
        once(local);
    };
    QHostInfo::lookupHost(host, receiver, [settle](const QHostInfo &info) {
        const QList<QHostAddress> addresses = info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>();
        settle(std::any_of(addresses.cbegin(), addresses.cend(),
                           [](const QHostAddress &address) { return isLocalNetworkAddress(address); }));
    });
    QTimer::singleShot(resolveTimeoutMs, receiver, [settle] { settle(false); });
}

std::optional<CaptureURLRequest> CaptureURLRequest::parse(const QString &openedURL)
{
    const std::optional<QString> scheme = rawScheme(openedURL);
    if (scheme != QLatin1String("pellorin")) {
        Log::warning(QStringLiteral("PellorinApp: Unknown URL scheme: ") + scheme.value_or(QStringLiteral("nil")));
        return std::nullopt;
    }
    const std::optional<QString> host = rawHost(openedURL, scheme->size() + 1);
    if (host != QLatin1String("capture")) {
        Log::warning(QStringLiteral("PellorinApp: Unknown host: ") + host.value_or(QStringLiteral("nil")));
        return std::nullopt;
    }

    const QUrl url(openedURL, QUrl::StrictMode);
    const auto items = url.isValid() && url.hasQuery() ? QUrlQuery(url).queryItems(QUrl::FullyDecoded)
                                                       : QList<std::pair<QString, QString>>();
    const std::optional<QString> address = firstItem(items, QStringLiteral("url"));
    const auto target = address && !address->isEmpty() ? WebURL::parse(*address)
                                                       : Expected<QUrl, QString>(unexpected(QString()));
    if (!target) {
        Log::warning(QStringLiteral("PellorinApp: Missing or invalid 'url' parameter"));
        return std::nullopt;
    }

    const std::optional<QString> mode = firstItem(items, QStringLiteral("mode"));
    return CaptureURLRequest{*target, mode && !mode->isEmpty() ? *mode : QStringLiteral("quickcapture")};
}
