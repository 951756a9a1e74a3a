// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/ImageTagAttributes.h"

#include <QHash>
#include <QMutex>
#include <QUrl>

namespace {

// Keeps one compiled pattern per attribute name. The key does not include valuePart, so a cache
// must always be asked with the same one; extraction and replacement therefore have a cache each.
struct PatternCache {
    QMutex mutex;
    QHash<QString, QRegularExpression> patterns;

    std::optional<QRegularExpression> get(const QString &name, const QString &valuePart)
    {
        // Held through lookup, compilation and insertion, so threads can share the cache. Callers
        // get a copy, which stays valid when the hash later grows.
        QMutexLocker lock(&mutex);
        const auto found = patterns.constFind(name);
        if (found != patterns.constEnd())
            return *found;
        // The lookbehind stops "src" from matching inside "data-src", and the equals sign that
        // opens valuePart stops it from matching "srcset". Escaping makes special characters in a
        // name literal.
        QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_:-])") + QRegularExpression::escape(name) + valuePart,
                              QRegularExpression::CaseInsensitiveOption);
        if (!re.isValid())
            return std::nullopt;
        // Compiles the pattern now, before it is stored, and not at its first match.
        re.optimize();
        patterns.insert(name, re);
        return re;
    }
};

PatternCache &extractionCache()
{
    static PatternCache cache;
    return cache;
}

PatternCache &replacementCache()
{
    static PatternCache cache;
    return cache;
}

} // namespace

const QRegularExpression &ImageTagAttributes::imgTagRegex()
{
    static const QRegularExpression re(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &ImageTagAttributes::sourceTagRegex()
{
    static const QRegularExpression re(QStringLiteral("<source\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &ImageTagAttributes::pictureBlockRegex()
{
    // The lazy quantifier ends each match at the nearest closing tag, so two picture blocks are
    // not taken as one. [\s\S] also crosses line breaks, which a dot would not.
    static const QRegularExpression re(QStringLiteral("<picture\\b[\\s\\S]*?</picture>"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QStringList &ImageTagAttributes::imageHintAttributes()
{
    // firstUsableAttributeValue tries names in list order, so for that method the order here is a
    // ranking.
    static const QStringList names{
        QStringLiteral("data-pel-lazy-source"), QStringLiteral("data-lazy-src"),      QStringLiteral("data-src"),
        QStringLiteral("data-original"),        QStringLiteral("data-url"),           QStringLiteral("data-src-large"),
        QStringLiteral("data-canonical-src"),   QStringLiteral("data-original-src"),  QStringLiteral("data-fullscreen-src"),
    };
    return names;
}

const QStringList &ImageTagAttributes::sourceSrcsetHintAttributes()
{
    static const QStringList names{QStringLiteral("data-lazy-srcset"), QStringLiteral("data-srcset"),
                                   QStringLiteral("data-original-srcset")};
    return names;
}

const QStringList &ImageTagAttributes::imageLinkExtensions()
{
    static const QStringList extensions{
        QStringLiteral(".png"),  QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".gif"),
        QStringLiteral(".webp"), QStringLiteral(".svg"), QStringLiteral(".avif"), QStringLiteral(".apng"),
        QStringLiteral(".bmp"),  QStringLiteral(".tif"), QStringLiteral(".tiff"), QStringLiteral(".heic"),
        QStringLiteral(".heif"),
    };
    return extensions;
}

const QStringList &ImageTagAttributes::imageLinkHosts()
{
    // A badge-image service, the two user-attachment hosts of the code host
    // (private first: the public one is its suffix) and its raw-file host.
    static const QStringList hosts{
        QStringLiteral("img.shields.io"),
        QStringLiteral("private-user-images.githubusercontent.com"),
        QStringLiteral("user-images.githubusercontent.com"),
        QStringLiteral("raw.githubusercontent.com"),
    };
    return hosts;
}

std::optional<QRegularExpression> ImageTagAttributes::attributeExtractionRegex(const QString &name)
{
    // One group per way of writing a value: double-quoted, single-quoted and bare. attributeValue
    // relies on there being exactly these three.
    return extractionCache().get(name, QStringLiteral("\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
}

std::optional<QRegularExpression> ImageTagAttributes::attributeReplacementRegex(const QString &name)
{
    // The same three forms without groups, as the whole match is replaced or removed.
    return replacementCache().get(name, QStringLiteral("\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s>]+)"));
}

std::optional<QString> ImageTagAttributes::attributeValue(const QString &tag, const QString &name)
{
    const auto re = attributeExtractionRegex(name);
    if (!re)
        return std::nullopt;
    const QRegularExpressionMatch match = re->match(tag);
    if (!match.hasMatch())
        return std::nullopt;
    // A group that took no part has a start of -1. An empty value such as src="" also falls
    // through, so callers cannot tell it from a missing attribute. The text is returned as
    // written, with character references left undecoded.
    for (int group = 1; group <= 3; ++group) {
        if (match.capturedStart(group) >= 0 && match.capturedLength(group) > 0)
            return match.captured(group);
    }
    return std::nullopt;
}

std::optional<QString> ImageTagAttributes::firstUsableAttributeValue(const QString &tag, const QStringList &names)
{
    for (const QString &name : names) {
        std::optional<QString> value = attributeValue(tag, name);
        // A placeholder does not end the search, so a real address in a later attribute can still
        // win.
        if (value && !isPlaceholderImageSource(value))
            return value;
    }
    return std::nullopt;
}

QString ImageTagAttributes::settingAttribute(const QString &tag, const QString &name, const QString &value)
{
    QString escaped = value;
    // Only the double quote is escaped, as it would end the value. Ampersands stay, so a value
    // that already holds "&amp;" is not escaped twice.
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    const auto re = attributeReplacementRegex(name);
    if (!re)
        return tag;
    const QString attribute = name + QLatin1String("=\"") + escaped + QLatin1Char('"');
    // Rebuilds the tag by copying the text between matches and putting the new attribute in place
    // of each, so duplicates all get the same value. QString::replace with a pattern would read a
    // backslash and digit in the value as a back-reference.
    if (re->match(tag).hasMatch()) {
        QString out;
        qsizetype copied = 0;
        auto it = re->globalMatch(tag);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            out.append(QStringView(tag).mid(copied, match.capturedStart() - copied));
            out.append(attribute);
            copied = match.capturedEnd();
        }
        out.append(QStringView(tag).mid(copied));
        return out;
    }
    // The attribute is missing, so it goes in just before the last ">". Text without one is
    // returned unchanged.
    const qsizetype close = tag.lastIndexOf(QLatin1Char('>'));
    if (close < 0)
        return tag;
    QString out = tag;
    out.insert(close, QLatin1Char(' ') + attribute);
    return out;
}

QString ImageTagAttributes::removingAttribute(const QString &tag, const QString &name)
{
    const auto re = attributeReplacementRegex(name);
    if (!re)
        return tag;
    QString out = tag;
    // Removes every occurrence but leaves the white space around it. An attribute written without
    // "=" does not match and stays.
    out.remove(*re);
    return out;
}

bool ImageTagAttributes::isPlaceholderImageSource(const std::optional<QString> &value)
{
    if (!value)
        return true;
    const QString v = value->trimmed().toLower();
    if (v.isEmpty() || v == QLatin1String("about:blank") || v == QLatin1String("data:,")
        || v == QLatin1String("data:;base64,"))
        return true;
    // An inline image shorter than 400 characters, prefix included, counts as a placeholder: 399
    // does, 400 does not. Other data: and blob: values below count whatever their length.
    if (v.startsWith(QLatin1String("data:image/")))
        return v.size() < 400;
    return v.startsWith(QLatin1String("data:")) || v.startsWith(QLatin1String("blob:"));
}

QString ImageTagAttributes::resolveImageURL(const QString &url, const QString &pageURL)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return url;
    // Already absolute, so the caller's text is returned untouched, outer spaces included.
    for (const char *prefix : {"data:", "blob:", "http://", "https://"}) {
        if (trimmed.startsWith(QLatin1String(prefix)))
            return url;
    }
    const QUrl page(pageURL);
    // A URL without a scheme takes the page's, or https when the page has none.
    if (trimmed.startsWith(QLatin1String("//"))) {
        const QString scheme = page.scheme().isEmpty() ? QStringLiteral("https") : page.scheme();
        return scheme + QLatin1Char(':') + trimmed;
    }
    // Strict mode rejects malformed text where the default mode would repair it, and the text then
    // goes back as written. Otherwise "../a.png" on a page at /blog/post/ resolves to /blog/a.png.
    const QUrl relative(trimmed, QUrl::StrictMode);
    if (!relative.isValid())
        return url;
    const QUrl resolved = page.resolved(relative);
    if (!resolved.isValid() || resolved.isEmpty())
        return url;
    return resolved.toString(QUrl::FullyEncoded);
}

std::optional<QString> ImageTagAttributes::firstSrcsetURL(const QString &srcset)
{
    // Cuts at commas and keeps the first candidate without its descriptor: "a.jpg 1x, b.jpg 2x"
    // gives "a.jpg".
    const QStringList pieces = srcset.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    const QString first = pieces.first().trimmed();
    if (first.isEmpty())
        return std::nullopt;
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    // first is trimmed and not empty, so the split has at least one piece and first() is valid.
    return first.split(whitespace, Qt::SkipEmptyParts).first();
}

bool ImageTagAttributes::looksLikeImageLink(const QString &link)
{
    const QString v = link.trimmed().toLower();
    if (v.isEmpty() || v.startsWith(QLatin1Char('#')) || v.startsWith(QLatin1String("javascript:")))
        return false;
    if (v.startsWith(QLatin1String("data:image/")))
        return true;
    // Searched anywhere in the link and not just at its end, so "a.png?w=200" counts.
    for (const QString &extension : imageLinkExtensions()) {
        if (v.contains(extension))
            return true;
    }
    // These hosts serve images under paths that may have no extension, so the host name alone is
    // enough.
    for (const QString &host : imageLinkHosts()) {
        if (v.contains(host))
            return true;
    }
    return false;
}
