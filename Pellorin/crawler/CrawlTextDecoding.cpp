// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlTextDecoding.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from ISO Latin-1 only in 0x80-0x9F; the five bytes
// it leaves unassigned stand for the control characters of their value, as
// browsers read them.
constexpr char16_t windows1252High[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

struct Label {
    const char *label;
    const char *encoding; // the encoding's name as the converters know it
};
// The labels the web's encoding rules give an encoding of their own where a
// converter would read the label otherwise: Latin-1 and ASCII labels are
// Windows-1252, Latin-5 is Windows-1254, Thai is Windows-874, the GB2312
// family is GBK (read by the GB18030 decoder), the Korean labels are
// Windows-949, the Shift JIS labels Windows-31J, Big5 is Big5-HKSCS and
// UTF-16 without an order is little-endian. Any other label goes to the
// converters as it is.
constexpr Label webLabels[] = {
    { "ansi_x3.4-1968", "windows-1252" }, { "ascii", "windows-1252" }, { "cp1252", "windows-1252" },
    { "cp819", "windows-1252" }, { "csisolatin1", "windows-1252" }, { "ibm819", "windows-1252" },
    { "iso-8859-1", "windows-1252" }, { "iso-ir-100", "windows-1252" }, { "iso8859-1", "windows-1252" },
    { "iso88591", "windows-1252" }, { "iso_8859-1", "windows-1252" }, { "iso_8859-1:1987", "windows-1252" },
    { "l1", "windows-1252" }, { "latin1", "windows-1252" }, { "us-ascii", "windows-1252" },
    { "windows-1252", "windows-1252" }, { "x-cp1252", "windows-1252" },
    { "unicode-1-1-utf-8", "utf-8" }, { "unicode11utf8", "utf-8" }, { "unicode20utf8", "utf-8" }, { "utf-8", "utf-8" },
    { "utf8", "utf-8" }, { "x-unicode20utf8", "utf-8" },
    { "csunicode", "utf-16le" }, { "iso-10646-ucs-2", "utf-16le" }, { "ucs-2", "utf-16le" }, { "unicode", "utf-16le" },
    { "unicodefeff", "utf-16le" }, { "utf-16", "utf-16le" }, { "utf-16le", "utf-16le" },
    { "unicodefffe", "utf-16be" }, { "utf-16be", "utf-16be" },
    { "cp1254", "windows-1254" }, { "csisolatin5", "windows-1254" }, { "iso-8859-9", "windows-1254" },
    { "iso-ir-148", "windows-1254" }, { "iso8859-9", "windows-1254" }, { "iso88599", "windows-1254" },
    { "iso_8859-9", "windows-1254" }, { "iso_8859-9:1989", "windows-1254" }, { "l5", "windows-1254" },
    { "latin5", "windows-1254" }, { "x-cp1254", "windows-1254" },
    { "dos-874", "windows-874" }, { "iso-8859-11", "windows-874" }, { "iso8859-11", "windows-874" },
    { "iso885911", "windows-874" }, { "tis-620", "windows-874" },
    { "chinese", "gb18030" }, { "csgb2312", "gb18030" }, { "csiso58gb231280", "gb18030" }, { "gb2312", "gb18030" },
    { "gb_2312", "gb18030" }, { "gb_2312-80", "gb18030" }, { "gbk", "gb18030" }, { "iso-ir-58", "gb18030" },
    { "x-gbk", "gb18030" },
    { "cseuckr", "windows-949" }, { "csksc56011987", "windows-949" }, { "euc-kr", "windows-949" },
    { "iso-ir-149", "windows-949" }, { "korean", "windows-949" }, { "ks_c_5601-1987", "windows-949" },
    { "ks_c_5601-1989", "windows-949" }, { "ksc5601", "windows-949" }, { "ksc_5601", "windows-949" },
    { "csshiftjis", "windows-31j" }, { "ms932", "windows-31j" }, { "ms_kanji", "windows-31j" },
    { "shift-jis", "windows-31j" }, { "shift_jis", "windows-31j" }, { "sjis", "windows-31j" },
    { "windows-31j", "windows-31j" }, { "x-sjis", "windows-31j" },
    { "big5", "Big5-HKSCS" }, { "big5-hkscs", "Big5-HKSCS" }, { "cn-big5", "Big5-HKSCS" }, { "csbig5", "Big5-HKSCS" },
    { "x-x-big5", "Big5-HKSCS" },
};

std::optional<QString> decodeWith(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QByteArray webEncodingName(const QString &label)
{
    const QByteArray lower = label.trimmed().toLower().toLatin1();
    if (lower.isEmpty())
        return {};
    for (const Label &known : webLabels) {
        if (lower == known.label)
            return known.encoding;
    }
    // The converters' own names (ISO-8859-2 and the like, KOI8, EUC-JP).
    const QStringDecoder decoder(lower.constData());
    return decoder.isValid() ? lower : QByteArray();
}

std::optional<QString> decodeLabelled(const QByteArray &bytes, const QString &label)
{
    const QByteArray name = webEncodingName(label);
    if (name.isEmpty())
        return std::nullopt;
    if (name == "utf-8")
        return decodeText(bytes, CrawlTextEncoding::utf8);
    if (name == "windows-1252")
        return decodeText(bytes, CrawlTextEncoding::windows1252);
    if (name == "utf-16le")
        return decodeWith(QStringConverter::Utf16LE, bytes);
    if (name == "utf-16be")
        return decodeWith(QStringConverter::Utf16BE, bytes);
    // Legacy encodings replace what they cannot read, as browsers do.
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder.decode(bytes));
}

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
                out += QChar(windows1252High[byte - 0x80]);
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

// The charset a content type names, or the empty text.
QString contentTypeCharset(const QString &contentType)
{
    const qsizetype at = contentType.indexOf(u"charset=", 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const QStringList pieces = contentType.mid(at + 8).split(u';', Qt::SkipEmptyParts);
    QString name = pieces.value(0);
    static const QRegularExpression edges(QStringLiteral("^[ \"']+|[ \"']+$"));
    name.remove(edges);
    return name;
}

} // namespace

std::optional<QString> decodeHTMLData(const QByteArray &bytes, const QString &contentType)
{
    // A byte-order mark outweighs every label.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeText(bytes.sliced(3), CrawlTextEncoding::utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringConverter::Utf16LE, bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringConverter::Utf16BE, bytes.sliced(2));
    if (auto text = decodeLabelled(bytes, contentTypeCharset(contentType)))
        return text;
    if (auto text = decodeText(bytes, CrawlTextEncoding::utf8))
        return text;
    // A page in a legacy encoding that says so only in its own markup (a
    // UTF-16 label there can only be wrong: the markup was read as ASCII).
    const QString declared = declaredMetaCharset(bytes);
    if (!webEncodingName(declared).startsWith("utf-16")) {
        if (auto text = decodeLabelled(bytes, declared))
            return text;
    }
    return decodeText(bytes, CrawlTextEncoding::windows1252);
}

namespace {

// Windows-1252 bytes in UTF-8, byte by byte: no text in UTF-16 between.
// Bytes held nowhere else, with room enough after them, are turned into
// UTF-8 where they lie (from the end, where the text only grows), so that
// the page is not held twice.
QByteArray windows1252AsUTF8(QByteArray &bytes)
{
    const auto unitOf = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t(byte);
    };
    qsizetype size = 0;
    for (char c : std::as_const(bytes)) {
        const char16_t unit = unitOf(c);
        size += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
    }
    if (bytes.isDetached() && bytes.capacity() >= size) {
        qsizetype from = bytes.size();
        bytes.resize(size);
        char *data = bytes.data();
        qsizetype to = size;
        // Each character's UTF-8 ends at or after the byte it came from,
        // which is read before anything is written.
        while (from > 0) {
            const char16_t unit = unitOf(data[--from]);
            if (unit < 0x80) {
                data[--to] = char(unit);
            } else if (unit < 0x800) {
                data[--to] = char(0x80 | (unit & 0x3F));
                data[--to] = char(0xC0 | (unit >> 6));
            } else {
                data[--to] = char(0x80 | (unit & 0x3F));
                data[--to] = char(0x80 | ((unit >> 6) & 0x3F));
                data[--to] = char(0xE0 | (unit >> 12));
            }
        }
        return std::exchange(bytes, QByteArray());
    }
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    for (char c : std::as_const(bytes)) {
        const char16_t unit = unitOf(c);
        if (unit < 0x80) {
            *to++ = char(unit);
        } else if (unit < 0x800) {
            *to++ = char(0xC0 | (unit >> 6));
            *to++ = char(0x80 | (unit & 0x3F));
        } else {
            *to++ = char(0xE0 | (unit >> 12));
            *to++ = char(0x80 | ((unit >> 6) & 0x3F));
            *to++ = char(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

// UTF-16 bytes in UTF-8, a mebibyte at a time and never between the two
// halves of a pair: the text is never held whole in UTF-16 beside the page.
// Nothing where decodeWith finds them invalid.
std::optional<QByteArray> utf16AsUTF8(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const bool little = encoding == QStringConverter::Utf16LE;
    QByteArray out;
    out.reserve(bytes.size() / 2 + bytes.size() / 8);
    constexpr qsizetype piece = 1024 * 1024;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = qMin(at + piece, bytes.size());
        if (end < bytes.size()) {
            const auto low = uchar(bytes.at(end - 2)), high = uchar(bytes.at(end - 1));
            const char16_t last = little ? char16_t(low | high << 8) : char16_t(high | low << 8);
            if (QChar::isHighSurrogate(last))
                end -= 2;
        }
        // An order mark is dropped at the start of the text only, as one
        // decoder of the whole does.
        QStringDecoder decoder(encoding,
            at == 0 ? QStringConverter::Flag::Stateless
                    : QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(bytes.sliced(at, end - at));
        if (decoder.hasError())
            return std::nullopt;
        out += text.toUtf8();
        at = end;
    }
    return out;
}

// `bytes` in the encoding a web encoding name gives, in UTF-8; nothing as
// decodeLabelled gives nothing. UTF-8, UTF-16 and Windows-1252 are never
// held whole in UTF-16 on the way; the others are rare enough on large
// pages to be read as they always were.
std::optional<QByteArray> utf8InEncoding(QByteArray &bytes, const QByteArray &name)
{
    if (name.isEmpty())
        return std::nullopt;
    if (name == "utf-8") {
        if (!bytes.isValidUtf8())
            return std::nullopt;
        return bytes;
    }
    if (name == "windows-1252")
        return windows1252AsUTF8(bytes);
    if (name == "utf-16le")
        return utf16AsUTF8(QStringConverter::Utf16LE, bytes);
    if (name == "utf-16be")
        return utf16AsUTF8(QStringConverter::Utf16BE, bytes);
    // Legacy encodings replace what they cannot read, as browsers do.
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder.decode(bytes)).toUtf8();
}

} // namespace

std::optional<QByteArray> decodeHTMLDataAsUTF8(QByteArray bytes, const QString &contentType)
{
    // The steps of decodeHTMLData, each giving UTF-8 directly: valid UTF-8
    // is what it reads it as unless the content type names another encoding.
    const QByteArray named = webEncodingName(contentTypeCharset(contentType));
    const bool readAsUTF8 = named.isEmpty() || named == "utf-8";
    if (readAsUTF8 && bytes.isValidUtf8() && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        if (!QByteArrayView(bytes).sliced(3).isValidUtf8())
            return std::nullopt;
        return bytes.sliced(3);
    }
    if (bytes.startsWith("\xFF\xFE"))
        return utf16AsUTF8(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return utf16AsUTF8(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    if (auto text = utf8InEncoding(bytes, named))
        return text;
    if (bytes.isValidUtf8())
        return bytes;
    const QByteArray declared = webEncodingName(declaredMetaCharset(bytes));
    if (!declared.startsWith("utf-16")) {
        if (auto text = utf8InEncoding(bytes, declared))
            return text;
    }
    return windows1252AsUTF8(bytes);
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
