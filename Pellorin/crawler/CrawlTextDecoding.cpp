// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlTextDecoding.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from ISO Latin-1 only in 0x80-0x9F; five of those
// bytes are unassigned.
constexpr char16_t windows1252High[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

std::optional<QString> decodeWith(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<CrawlTextEncoding> encodingForCharset(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == u"utf-8" || lower == u"utf8")
        return CrawlTextEncoding::utf8;
    if (lower == u"iso-8859-1" || lower == u"latin1")
        return CrawlTextEncoding::latin1;
    if (lower == u"windows-1252" || lower == u"cp1252")
        return CrawlTextEncoding::windows1252;
    if (lower == u"utf-16")
        return CrawlTextEncoding::utf16;
    if (lower == u"ascii" || lower == u"us-ascii")
        return CrawlTextEncoding::ascii;
    return std::nullopt;
}

std::optional<QString> decodeText(const QByteArray &bytes, CrawlTextEncoding encoding)
{
    switch (encoding) {
    case CrawlTextEncoding::utf8:
        return decodeWith(QStringConverter::Utf8, bytes);
    case CrawlTextEncoding::latin1:
        return QString::fromLatin1(bytes);
    case CrawlTextEncoding::utf16:
        if (bytes.size() % 2 != 0)
            return std::nullopt;
        return decodeWith(QStringConverter::Utf16, bytes);
    case CrawlTextEncoding::ascii:
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) > 0x7F)
                return std::nullopt;
        }
        return QString::fromLatin1(bytes);
    case CrawlTextEncoding::windows1252: {
        QString out;
        out.reserve(bytes.size());
        for (char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x80 && byte <= 0x9F) {
                const char16_t mapped = windows1252High[byte - 0x80];
                if (!mapped)
                    return std::nullopt;
                out += QChar(mapped);
            } else {
                out += QChar(byte);
            }
        }
        return out;
    }
    }
    return std::nullopt;
}

QString declaredMetaCharset(const QByteArray &bytes)
{
    // Browsers look at the first 1024 bytes for the declaration.
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(1024));
    const auto match = meta.match(head);
    return match.hasMatch() ? match.captured(1) : QString();
}

namespace {

// The encoding the content type's charset names, if it names one.
std::optional<CrawlTextEncoding> contentTypeEncoding(const QString &contentType)
{
    const qsizetype at = contentType.indexOf(u"charset=");
    if (at < 0)
        return std::nullopt;
    const QStringList pieces = contentType.mid(at + 8).split(u';', Qt::SkipEmptyParts);
    QString name = pieces.value(0);
    static const QRegularExpression edges(QStringLiteral("^[ \"']+|[ \"']+$"));
    name.remove(edges);
    return encodingForCharset(name);
}

} // namespace

std::optional<QString> decodeHTMLData(const QByteArray &bytes, const QString &contentType)
{
    if (auto encoding = contentTypeEncoding(contentType)) {
        if (auto text = decodeText(bytes, *encoding))
            return text;
    }
    if (auto text = decodeText(bytes, CrawlTextEncoding::utf8))
        return text;
    // A page in a legacy encoding that says so only in its own markup.
    if (auto encoding = encodingForCharset(declaredMetaCharset(bytes))) {
        if (auto text = decodeText(bytes, *encoding))
            return text;
    }
    return decodeText(bytes, CrawlTextEncoding::latin1);
}

std::optional<QByteArray> decodeHTMLDataAsUTF8(const QByteArray &bytes, const QString &contentType)
{
    // Valid UTF-8 is what decodeHTMLData reads it as, unless the content
    // type names another encoding that takes the bytes (ASCII takes them
    // as they are).
    const auto encoding = contentTypeEncoding(contentType);
    const bool readAsUTF8 = !encoding || *encoding == CrawlTextEncoding::utf8 || *encoding == CrawlTextEncoding::ascii;
    if (readAsUTF8 && bytes.isValidUtf8())
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    auto text = decodeHTMLData(bytes, contentType);
    if (!text)
        return std::nullopt;
    return text->toUtf8();
}

std::optional<QString> crawlReferrerValue(const QUrl &target, const QUrl &page)
{
    const QString pageScheme = page.scheme().toLower();
    const QString targetScheme = target.scheme().toLower();
    if (pageScheme == u"https" && targetScheme == u"http")
        return std::nullopt;
    const bool sameHost = page.host().compare(target.host(), Qt::CaseInsensitive) == 0;
    if (pageScheme == targetScheme && sameHost && page.port() == target.port())
        return page.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
    if (pageScheme.isEmpty() || page.host().isEmpty())
        return std::nullopt;
    QUrl origin;
    origin.setScheme(pageScheme);
    origin.setHost(page.host());
    origin.setPort(page.port());
    origin.setPath(QStringLiteral("/"));
    if (!origin.isValid())
        return std::nullopt;
    return origin.toString(QUrl::FullyEncoded);
}
