// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlTextDecoding.h"

#include "QtPrinters.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(CrawlTextDecoding, CharsetFromTheContentTypeThenUtf8ThenMetaThenLatin1)
{
    const QByteArray euroCp1252("Price: \x80 5", 10);
    const QByteArray utf8 = QStringLiteral("café €").toUtf8();
    const QByteArray latin1("caf\xe9", 4);
    const struct {
        QByteArray body;
        QString contentType;
        QString expected;
    } cases[] = {
        { euroCp1252, u"text/html; charset=windows-1252"_qs, u"Price: € 5"_qs },
        { euroCp1252, u"text/html; charset=\"cp1252\"; x=y"_qs, u"Price: € 5"_qs },
        { euroCp1252, u"text/html; charset='WINDOWS-1252'"_qs.toLower(), u"Price: € 5"_qs },
        { utf8, u"text/html"_qs, u"café €"_qs },
        { utf8, u""_qs, u"café €"_qs },
        { latin1, u"text/html; charset=nonsense"_qs, u"café"_qs },
        { latin1, u"text/html; charset="_qs, u"café"_qs },
        { latin1, u"text/html"_qs, u"café"_qs },
        // An ASCII label stands for Windows-1252, as browsers read it.
        { utf8, u"text/html; charset=us-ascii"_qs, u"caf\u00c3\u00a9 \u00e2\u201a\u00ac"_qs },
        // The document's own declaration serves when the header gives none.
        { QByteArray("<html><head><meta charset=\"windows-1252\"></head><body>\x80</body>"), u"text/html"_qs,
            u"<html><head><meta charset=\"windows-1252\"></head><body>€</body>"_qs },
        { QByteArray("<meta http-equiv=Content-Type content='text/html; charset=windows-1252'>\x80"), u"text/html"_qs,
            u"<meta http-equiv=Content-Type content='text/html; charset=windows-1252'>€"_qs },
        // Valid UTF-8 that the header says is Latin-1 is read as Latin-1 is
        // on the web: as Windows-1252.
        { utf8, u"text/html; charset=iso-8859-1"_qs, u"caf\u00c3\u00a9 \u00e2\u201a\u00ac"_qs },
        // A byte-order mark is no part of the text.
        { "\xEF\xBB\xBF" + utf8, u"text/html; charset=utf-8"_qs, u"café €"_qs },
        { "\xEF\xBB\xBF" + utf8, u""_qs, u"café €"_qs },
        { QByteArray("a\0b", 3), u"text/html"_qs, QString::fromLatin1("a\0b", 3) },
    };
    for (const auto &c : cases) {
        auto text = decodeHTMLData(c.body, c.contentType);
        ASSERT_TRUE(text.has_value()) << c.contentType.toStdString();
        EXPECT_EQ(*text, c.expected) << c.contentType.toStdString();
        // The parser's input: the same text in UTF-8, whether the bytes
        // serve as they are or were decoded.
        auto utf8Text = decodeHTMLDataAsUTF8(c.body, c.contentType);
        ASSERT_TRUE(utf8Text.has_value()) << c.contentType.toStdString();
        EXPECT_EQ(*utf8Text, c.expected.toUtf8()) << c.contentType.toStdString();
    }
}

TEST(CrawlTextDecoding, CharsetNames)
{
    EXPECT_EQ(encodingForCharset(u"UTF8"_qs), CrawlTextEncoding::utf8);
    EXPECT_EQ(encodingForCharset(u"latin1"_qs), CrawlTextEncoding::latin1);
    EXPECT_EQ(encodingForCharset(u"us-ascii"_qs), CrawlTextEncoding::ascii);
    EXPECT_EQ(encodingForCharset(u"utf-16"_qs), CrawlTextEncoding::utf16);
    EXPECT_FALSE(encodingForCharset(u"shift_jis"_qs).has_value());
    EXPECT_EQ(decodeText(QByteArray("\x81", 1), CrawlTextEncoding::windows1252), QString(QChar(0x81)));
    EXPECT_FALSE(decodeText(QByteArray("\xff", 1), CrawlTextEncoding::ascii).has_value());
    EXPECT_EQ(decodeText(QByteArray("\xff\xfeh\0i\0", 6), CrawlTextEncoding::utf16), u"hi"_qs);
}

TEST(CrawlTextDecoding, LabelsAreReadByTheWebsEncodingRules)
{
    const QByteArray dash("a \x96 b", 5); // an en dash in Windows-1252, a control character in Latin-1
    const struct {
        const char *label;
        QByteArray body;
        QString expected; // empty: the label is not known
    } cases[] = {
        { "windows-1252", dash, u"a \u2013 b"_qs },
        { "latin1", dash, u"a \u2013 b"_qs },
        { "ISO-8859-1", dash, u"a \u2013 b"_qs },
        { "iso_8859-1:1987", dash, u"a \u2013 b"_qs },
        { "us-ascii", dash, u"a \u2013 b"_qs },
        { " l1 ", dash, u"a \u2013 b"_qs },
        { "x-cp1252", QByteArray("\x80\x81\x9f", 3), u"\u20ac\u0081\u0178"_qs },
        { "iso-8859-9", QByteArray("\x80\xfd", 2), u"\u20ac\u0131"_qs }, // Windows-1254
        { "tis-620", QByteArray("\x85\xa1", 2), u"\u2026\u0e01"_qs }, // Windows-874
        { "iso-8859-2", QByteArray("\xb1", 1), u"\u0105"_qs },
        { "koi8-r", QByteArray("\xc1", 1), u"\u0430"_qs },
        { "gb2312", QByteArray("\xc4\xe3", 2), u"\u4f60"_qs },
        { "shift_jis", QByteArray("\x82\xa0", 2), u"\u3042"_qs },
        { "euc-kr", QByteArray("\xb0\xa1", 2), u"\uac00"_qs },
        { "utf-16", QByteArray("h\0i\0", 4), u"hi"_qs },
        { "utf-16be", QByteArray("\0h\0i", 4), u"hi"_qs },
        { "utf8", QByteArray("caf\xc3\xa9"), u"caf\u00e9"_qs },
        { "no-such-charset", dash, QString() },
        { "", dash, QString() },
    };
    for (const auto &c : cases) {
        const auto text = decodeLabelled(c.body, QString::fromLatin1(c.label));
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(text.has_value()) << c.label;
            continue;
        }
        ASSERT_TRUE(text.has_value()) << c.label;
        EXPECT_EQ(*text, c.expected) << c.label;
    }
    // The same through a page's header and through its own markup.
    EXPECT_EQ(decodeHTMLData(dash, u"text/html; charset=ISO-8859-1"_qs), u"a \u2013 b"_qs);
    EXPECT_EQ(decodeHTMLData("<meta charset=latin1>" + dash, u"text/html"_qs), u"<meta charset=latin1>a \u2013 b"_qs);
    // No label and no UTF-8: Windows-1252.
    EXPECT_EQ(decodeHTMLData(dash, u"text/html"_qs), u"a \u2013 b"_qs);
    // A byte-order mark outweighs the label.
    EXPECT_EQ(decodeHTMLData(QByteArray("\xff\xfeh\0i\0", 6), u"text/html; charset=windows-1252"_qs), u"hi"_qs);
}

TEST(CrawlTextDecoding, RefererValue)
{
    auto referer = [](const char16_t *target, const char16_t *page) {
        return crawlReferrerValue(QUrl(QString::fromUtf16(target)), QUrl(QString::fromUtf16(page)))
            .value_or(u"<none>"_qs);
    };
    EXPECT_EQ(referer(u"https://e.com/a.png", u"https://e.com/p?q=1"), u"https://e.com/p?q=1");
    EXPECT_EQ(referer(u"https://cdn.e.com/a.png", u"https://e.com/p?q=1"), u"https://e.com/");
    EXPECT_EQ(referer(u"http://e.com/a.png", u"https://e.com/p"), u"<none>");
    EXPECT_EQ(referer(u"https://x.org/a.png", u"http://e.com:8080/p"), u"http://e.com:8080/");
    EXPECT_EQ(referer(u"https://e.com:443/a.png", u"https://e.com/p"), u"https://e.com/");
    EXPECT_EQ(referer(u"http://E.COM/a.png", u"http://e.com/p#frag"), u"http://e.com/p");
    // Credentials of the page never travel.
    EXPECT_EQ(referer(u"http://e.com/a.png", u"http://user:pw@e.com/p"), u"http://e.com/p");
    EXPECT_EQ(referer(u"http://x.com/a.png", u"http://user:pw@e.com/p"), u"http://e.com/");
}

// A long page in another encoding is turned into UTF-8 piece by piece, never
// held whole in UTF-16 on the way: the text is the same as decodeHTMLData's
// wherever the pieces meet (a pair of UTF-16 halves across a mebibyte, an
// order mark inside the text, every Windows-1252 byte).
TEST(CrawlTextDecoding, LongTextsInOtherEncodingsDecodeAsAWhole)
{
    const qsizetype piece = 1024 * 1024;
    QByteArray allBytes;
    for (int byte = 1; byte < 256; ++byte)
        allBytes.append(char(byte));
    QByteArray windows1252;
    while (windows1252.size() < 3 * piece)
        windows1252 += allBytes;
    // UTF-16 whose pair of halves (U+1F30A) sits across the first mebibyte,
    // and an order mark (a no-break space of no width) at the second.
    QString utf16Text(piece / 2 - 1, u'a');
    utf16Text += QString::fromUcs4(U"\U0001F30A");
    utf16Text += QString(piece / 2 - 1, u'b');
    utf16Text += QChar(0xFEFF);
    utf16Text += u"é end"_qs;
    const auto utf16 = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding);
        return QByteArray(encoder.encode(utf16Text));
    };
    const struct {
        const char *name;
        QByteArray body;
        QString contentType;
    } cases[] = {
        { "windows-1252 by its label", windows1252, u"text/html; charset=windows-1252"_qs },
        { "windows-1252 by default", windows1252, u"text/html"_qs },
        { "UTF-16LE with its mark", "\xFF\xFE" + utf16(QStringConverter::Utf16LE), u"text/html"_qs },
        { "UTF-16BE with its mark", "\xFE\xFF" + utf16(QStringConverter::Utf16BE), u"text/html"_qs },
        { "UTF-16LE by its label", utf16(QStringConverter::Utf16LE), u"text/html; charset=utf-16le"_qs },
        { "UTF-16BE by its label", utf16(QStringConverter::Utf16BE), u"text/html; charset=utf-16be"_qs },
        { "UTF-16 cut in a pair", utf16(QStringConverter::Utf16LE).left(piece), u"text/html; charset=utf-16le"_qs },
        { "Shift JIS", QByteArray(piece, 'x') + "\x82\xa0", u"text/html; charset=shift_jis"_qs },
        { "a meta element's label", "<meta charset=\"iso-8859-9\">" + windows1252, u"text/html"_qs },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> whole = decodeHTMLData(c.body, c.contentType);
        const std::optional<QByteArray> utf8 = decodeHTMLDataAsUTF8(c.body, c.contentType);
        ASSERT_TRUE(whole.has_value());
        ASSERT_TRUE(utf8.has_value());
        EXPECT_TRUE(*utf8 == whole->toUtf8()) << utf8->size() << " bytes against " << whole->toUtf8().size();
    }
    EXPECT_TRUE(decodeHTMLDataAsUTF8("\xFF\xFE" + utf16(QStringConverter::Utf16LE), u"text/html"_qs)
                    ->endsWith(QStringLiteral("\uFEFFé end").toUtf8()));

    // Handed over with room enough after them, Windows-1252 bytes become
    // UTF-8 where they lie; with too little, beside them; the text is the
    // same either way.
    QByteArray page = allBytes;
    while (page.size() < piece)
        page += "<p>Price \x80 5 \x96 caf\xe9 at the quay</p>\n";
    const QString contentType = u"text/html; charset=windows-1252"_qs;
    const QByteArray expected = decodeHTMLData(page, contentType)->toUtf8();
    const qsizetype room = expected.size() - page.size();
    ASSERT_GT(room, 0);
    for (const qsizetype given : { room - 1, room, room + 100 }) {
        SCOPED_TRACE(given);
        QByteArray body;
        body.reserve(page.size() + given);
        body.append(page);
        const char *where = body.constData();
        const std::optional<QByteArray> utf8 = decodeHTMLDataAsUTF8(std::move(body), contentType);
        ASSERT_TRUE(utf8.has_value());
        EXPECT_TRUE(*utf8 == expected);
        EXPECT_EQ(utf8->constData() == where, given >= room);
    }
}
