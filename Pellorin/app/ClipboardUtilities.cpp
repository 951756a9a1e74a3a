// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ClipboardUtilities.h"

#include "platform/core/NotificationCenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrlQuery>

namespace ClipboardUtilities {

namespace {

// Both clipboard readers below rely on this. No clipboard, no text, or more than
// maximumClipboardText UTF-16 units gives nothing: 8192 units pass, 8193 do not.
std::optional<QString> clipboardText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData *data = clipboard->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    QString text = data->text();
    if (text.size() > maximumClipboardText)
        return std::nullopt;
    return text;
}

// Strict mode refuses malformed text instead of repairing it. Text without a scheme still parses
// as a relative URL, so callers must check scheme and host themselves.
std::optional<QUrl> parsed(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

// Marks count because host names in scripts such as Devanagari contain combining signs, which are
// neither letters nor digits.
bool isAlphanumeric(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

// Entries must be lower case, because stripTrackingParameters lowers a name before it looks for an
// exact match here.
const QStringList &trackingParameterNames()
{
    static const QStringList names{
        QStringLiteral("utm_source"), QStringLiteral("utm_medium"), QStringLiteral("utm_campaign"),
        QStringLiteral("utm_term"),   QStringLiteral("utm_content"), QStringLiteral("fbclid"),
        QStringLiteral("gclid"),      QStringLiteral("dclid"),      QStringLiteral("msclkid"),
        QStringLiteral("twclid"),     QStringLiteral("_ga"),        QStringLiteral("_gl"),
        QStringLiteral("mc_eid"),     QStringLiteral("mc_cid"),     QStringLiteral("ref"),
        QStringLiteral("source"),
    };
    return names;
}

std::optional<QUrl> readPasteboardURL()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (data && data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        // One invalid entry makes the whole URL list unusable, and the clipboard's text is tried
        // instead.
        if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl &u) { return u.isValid(); }))
            return urls.first();
    }
    const std::optional<QString> text = clipboardText();
    if (!text)
        return std::nullopt;
    const std::optional<QUrl> url = parsed(text->trimmed());
    if (!url)
        return std::nullopt;
    const QString scheme = url->scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    return std::nullopt;
}

std::optional<QUrl> webURLFromPasteboard()
{
    // readPasteboardURL may return another scheme, such as "file", so its answer is tested, and a
    // failure still leaves the text to try.
    if (const auto url = readPasteboardURL(); url && isValidWebURL(*url))
        return url;
    const std::optional<QString> text = clipboardText();
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (const auto url = parsed(trimmed); url && isValidWebURL(*url))
        return url;
    // Text that already names a web scheme has failed the test above; a second scheme in front
    // could not make it right.
    if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
        return std::nullopt;
    // An address of another kind ("file:///...", "ftp://...") is not a host
    // name to try the web schemes on: "https://file:///etc" would read as a
    // machine called "file".
    if (trimmed.contains(QLatin1String("://")))
        return std::nullopt;
    for (const char *prefix : {"https://", "http://"}) {
        if (const auto url = parsed(QLatin1String(prefix) + trimmed); url && isValidWebURL(*url))
            return url;
    }
    return std::nullopt;
}

bool isValidWebURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = url.host();
    if (host.isEmpty())
        return false;
    if (host == QLatin1String("localhost"))
        return true;
    static const QRegularExpression ipv4(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    if (ipv4.match(host).hasMatch())
        return true;
    // Dots count only when neither end of the host has one; otherwise a dot fails the test below.
    // "a.b" passes and "a.b." does not, while a dotless "intranet" passes too.
    const bool dotted = host.contains(QLatin1Char('.')) && !host.startsWith(QLatin1Char('.'))
        && !host.endsWith(QLatin1Char('.'));
    return std::all_of(host.begin(), host.end(), [dotted](QChar c) {
        return isAlphanumeric(c) || c == QLatin1Char('-') || (dotted && c == QLatin1Char('.'));
    });
}

// An invalid URL comes back untouched, as does one that the clean-up would make invalid.
// "?utm_source=x&id=7#top" is left as "?id=7".
QUrl stripTrackingParameters(const QUrl &url)
{
    if (!url.isValid())
        return url;
    QUrl cleaned = url;
    if (url.hasQuery()) {
        const QUrlQuery query(url);
        QUrlQuery kept;
        for (const auto &[name, value] : query.queryItems(QUrl::FullyEncoded)) {
            // The name is decoded and lowered for the comparison alone, so "UTM%5FSource" matches.
            // Kept items are added again in encoded form, so that an escaped "&" in a value does
            // not split it.
            if (!trackingParameterNames().contains(QUrl::fromPercentEncoding(name.toUtf8()).toLower()))
                kept.addQueryItem(name, value);
        }
        // A null query removes the "?" as well.
        cleaned.setQuery(kept.isEmpty() ? QString() : kept.query(QUrl::FullyEncoded));
    }
    cleaned.setFragment(QString());
    return cleaned.isValid() ? cleaned : url;
}

QString suggestedTitle(const QUrl &url, const StoreContainerPtr &container)
{
    if (const auto title = existingItemTitle(url, container))
        return *title;
    // The last piece of the path, as a trailing "/" does not end it.
    QString path = url.path();
    // "/notes/" becomes "/notes", while a lone "/" stays and yields an empty last piece, which
    // leads to the host.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString last = path.section(QLatin1Char('/'), -1);
    if (!last.isEmpty()) {
        QString words = last;
        words.replace(QLatin1Char('-'), QLatin1Char(' '))
            .replace(QLatin1Char('_'), QLatin1Char(' '))
            .replace(QLatin1String("%20"), QLatin1String(" "));
        QString result;
        bool wordStart = true;
        // "my-first_note" arrives as "my first note" and leaves as "My First Note"; letters after
        // a word's first are lowered, so "PDF" becomes "Pdf".
        for (const QChar c : std::as_const(words)) {
            if (c.isSpace()) {
                wordStart = true;
                result += c;
                continue;
            }
            result += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        }
        return result;
    }
    return url.host().remove(QLatin1String("www."));
}

std::optional<QString> existingItemTitle(const QUrl &url, const StoreContainerPtr &container)
{
    // This encoded text is both the question and the key its answer must repeat, so a responder
    // has to send "url" back unchanged.
    const QString asked = url.toString(QUrl::FullyEncoded);
    std::optional<QString> answer;
    {
        // The answer comes inside the post, on this thread; the observer lives
        // only for this one question.
        QObject listener;
        NotificationCenter::shared().observe(QStringLiteral("ExistingItemTitleResponse"), &listener,
                                             [&](const QVariantMap &info) {
                                                 if (info.value(QStringLiteral("url")).toString() != asked)
                                                     return;
                                                 const QVariant title = info.value(QStringLiteral("title"));
                                                 // A missing title or one of another type leaves the
                                                 // answer empty, and suggestedTitle falls back to the
                                                 // path.
                                                 if (title.metaType() == QMetaType::fromType<QString>())
                                                     answer = title.toString();
                                             });
        NotificationCenter::shared().post(QStringLiteral("FindExistingItemTitle"),
                                          {{QStringLiteral("url"), asked},
                                           {QStringLiteral("modelContainer"), QVariant::fromValue(container)}});
    }
    return answer;
}

} // namespace ClipboardUtilities
