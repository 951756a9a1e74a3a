// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureURLRequest.h"

#include "platform/core/LocalNetwork.h"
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
    // Covers a missing colon (-1) and one in first place (0), which also keeps at(0) off an empty
    // text.
    if (colon <= 0 || !text.at(0).isLetter())
        return std::nullopt;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        // The limit of 128 is needed because isLetterOrNumber accepts letters and digits of every
        // script.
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
    // Drops user information up to the last @, so "me@capture" yields "capture".
    if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0)
        authority = authority.mid(at + 1);
    // A bracketed IPv6 address is left whole, because its own colons would be taken for the one
    // before a port.
    if (!authority.startsWith(QLatin1Char('['))) {
        if (const qsizetype colon = authority.indexOf(QLatin1Char(':')); colon >= 0)
            authority = authority.left(colon);
    }
    if (authority.isEmpty())
        return std::nullopt;
    // Decoded so that an escaped spelling compares equal: "c%61pture" becomes "capture".
    return QUrl::fromPercentEncoding(authority.toUtf8());
}

std::optional<QString> firstItem(const QList<std::pair<QString, QString>> &items, const QString &name)
{
    // The first of several items with the same name wins: "mode=a&mode=b" gives a.
    for (const auto &[key, value] : items) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

} // namespace

bool CaptureURLRequest::namesLocalNetwork(const QUrl &url)
{
    return LocalNetwork::isLocalHost(url.host(QUrl::FullyDecoded));
}

bool CaptureURLRequest::isLocalNetworkAddress(const QHostAddress &address)
{
    return !address.isNull() && LocalNetwork::isLocalHost(address.toString());
}

// Decides from the text of the host where it can and looks the name up otherwise. The reply may
// therefore run before this returns, or later from the event loop, and callers must cope with
// both. If the context is destroyed during a lookup, the reply does not come at all.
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
    if (host.isEmpty() || LocalNetwork::isAddressLiteral(host)) {
        reply(false);
        return;
    }
    // The first of the answer and the time limit settles it; the receiver
    // goes with it, so a late answer finds no one.
    auto *receiver = new QObject(context);
    // Shared, because the lookup and the timer each hold a copy of settle and must see the same
    // reply being used up.
    auto answered = std::make_shared<std::function<void(bool)>>(std::move(reply));
    const auto settle = [receiver, answered](bool local) {
        if (!*answered)
            return;
        // Emptied before the call, so whichever of the two comes second finds nothing left to run.
        const std::function<void(bool)> once = std::exchange(*answered, {});
        // Deferred, since this runs inside a callback delivered through the receiver.
        receiver->deleteLater();
        once(local);
    };
    QHostInfo::lookupHost(host, receiver, [settle](const QHostInfo &info) {
        // A failed lookup counts as no addresses and so answers false, unlike the time limit,
        // which answers true. One local address among several is enough for true.
        const QList<QHostAddress> addresses = info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>();
        settle(std::any_of(addresses.cbegin(), addresses.cend(),
                           [](const QHostAddress &address) { return isLocalNetworkAddress(address); }));
    });
    // A name that does not answer in time may still lead here: ask.
    QTimer::singleShot(resolveTimeoutMs, receiver, [settle] { settle(true); });
}

std::optional<CaptureURLRequest> CaptureURLRequest::parse(const QString &openedURL)
{
    const std::optional<QString> scheme = rawScheme(openedURL);
    // A missing scheme compares unequal too, so past this check the optional holds a value. The
    // match is case-sensitive: "Pellorin:" is refused.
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
    // Items are split before they are decoded, so an address with its own query must arrive
    // escaped: "a%3D1%26b%3D2" stays together, while a bare "&b=2" becomes a separate item. An
    // invalid URL yields no items and is refused below for lack of an address.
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
    // A missing or empty mode becomes "quickcapture"; other text is passed on as it came, without
    // a check against known modes.
    return CaptureURLRequest{*target, mode && !mode->isEmpty() ? *mode : QStringLiteral("quickcapture")};
}
