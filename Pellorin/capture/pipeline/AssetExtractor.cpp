// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/AssetExtractor.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

// Turns references to downloaded assets into local ones, and local ones back into absolute paths.
// Rewriting builds a map from address to "assets/" name, replaces the literal addresses in one
// sweep over the text, and then resolves root-relative href and src values against the base to
// look them up in the same map. The reverse direction is a plain replacement after known prefixes.
// A separate helper filters WebKit errors before they are logged.
QString AssetExtractor::rewriteAssetReferences(
    const QString &html, const QList<AssetFile> &assets, const std::optional<QUrl> &baseURL)
{
    if (assets.isEmpty())
        return html;
    QMap<QString, QString> replacements;
    for (const AssetFile &asset : assets) {
        const QString local = QStringLiteral("assets/") + asset.fileName;
        // Keys are fully encoded addresses, the same form the lookup of root-relative values uses
        // further down. When two assets give the same key, the later one takes it.
        replacements.insert(asset.url.toString(QUrl::FullyEncoded), local);
        if (baseURL) {
            QUrl pathOnly;
            // Keeps only the path, so an asset from another host with the path "/img/a.png" and a
            // query is also found as "/img/a.png" on the base's host.
            pathOnly.setPath(asset.url.path(QUrl::FullyEncoded), QUrl::StrictMode);
            const QUrl resolved = baseURL->resolved(pathOnly);
            if (resolved.isValid() && !resolved.isRelative())
                replacements.insert(resolved.toString(QUrl::FullyEncoded), local);
        }
    }

    QList<QString> keys = replacements.keys();
    std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // One pass over the text: at each position the longest key wins, and
    // replaced text is never searched again.
    QString out;
    out.reserve(html.size());
    qsizetype at = 0;
    // Holds for each key its next position at or after `at`. A key that gives -1 does not occur
    // again and is not searched for any more.
    std::vector<qsizetype> found(size_t(keys.size()), 0);
    for (size_t i = 0; i < found.size(); ++i)
        found[i] = html.indexOf(keys[qsizetype(i)]);
    while (at < html.size()) {
        qsizetype next = -1;
        QString nextKey;
        for (size_t i = 0; i < found.size(); ++i) {
            // Only positions that the last replacement ran past are searched again: after a
            // 20-character key at 100, a key found at 105 is looked up from 120, while one at 300
            // stays.
            if (found[i] >= 0 && found[i] < at)
                found[i] = html.indexOf(keys[qsizetype(i)], at);
            // Keys are longest first, so on a tie the first one seen is the longest.
            if (found[i] >= 0 && (next < 0 || found[i] < next)) {
                next = found[i];
                nextKey = keys[qsizetype(i)];
            }
        }
        if (next < 0)
            break;
        out += QStringView(html).mid(at, next - at);
        out += replacements.value(nextKey);
        at = next + nextKey.size();
    }
    out += QStringView(html).mid(at);

    // Root-relative values do not contain the full address, so the sweep above cannot match them.
    // Values starting with "//" match too and take their scheme from the base.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("(href|src)=\"(/[^\"]*)\"")),
        QRegularExpression(QStringLiteral("(href|src)='(/[^']*)'")),
    };
    for (const QRegularExpression &pattern : patterns) {
        QString rewritten;
        qsizetype last = 0;
        auto it = pattern.globalMatch(out);
        while (it.hasNext()) {
            const auto match = it.next();
            const QString value = match.captured(2);
            QString absolute = value;
            if (baseURL) {
                const QUrl resolved = baseURL->resolved(QUrl(value));
                if (resolved.isValid())
                    absolute = resolved.toString(QUrl::FullyEncoded);
            }
            const auto local = replacements.constFind(absolute);
            // `last` stays where it is, so the unmatched reference is copied unchanged with the
            // next stretch of text.
            if (local == replacements.constEnd())
                continue;
            rewritten += QStringView(out).mid(last, match.capturedStart() - last);
            // The value is written in double quotes, also where the page used single ones.
            rewritten += match.captured(1) + QStringLiteral("=\"") + *local + QLatin1Char('"');
            last = match.capturedEnd();
        }
        rewritten += QStringView(out).mid(last);
        out = rewritten;
    }
    return out;
}

QString AssetExtractor::resolveAssetReferences(const QString &html, const QString &itemFolder)
{
    // Percent-encoded: the references are read as URLs, where a raw "#" or "?"
    // in a folder name would end the path and a quote would end the attribute.
    const QString assetsPath = QString::fromLatin1(
        QUrl::toPercentEncoding(QDir(itemFolder).filePath(QStringLiteral("assets")), QByteArrayLiteral("/")));
    QString out = html;
    // Requiring a prefix leaves "assets/" in ordinary text alone. Each quoting style has its own
    // entry because the folder name must follow the prefix directly.
    static const char *const prefixes[] = { "src=\"", "src='", "href=\"", "href='", "url(", "url('", "url(\"" };
    for (const char *prefix : prefixes) {
        const QString p = QString::fromLatin1(prefix);
        out.replace(p + QStringLiteral("assets/"), p + assetsPath + QLatin1Char('/'));
    }
    return out;
}

void WebCaptureWebKit::logWebKitError(const QString &errorDescription, const QString &context)
{
    // Any one of these substrings, matched case-sensitively, is enough to drop the message.
    if (errorDescription.contains(QLatin1String("RBSServiceErrorDomain"))
        || errorDescription.contains(QLatin1String("runningboard.assertions.webkit"))
        || errorDescription.contains(QLatin1String("ProcessAssertion")))
        return;
    Log::warning(QStringLiteral("WebKit error in ") + context + QStringLiteral(": ") + errorDescription);
}
