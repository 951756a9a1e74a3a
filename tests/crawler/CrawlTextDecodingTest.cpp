// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlTextDecoding.h"

#include "QtPrinters.h"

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
        // A body that is not what the header says falls back.
        { utf8, u"text/html; charset=us-ascii"_qs, u"café €"_qs },
        // The document's own declaration serves when the header gives none.
        { QByteArray("<html><head><meta charset=\"windows-1252\"></head><body>\x80</body>"), u"text/html"_qs,
            u"<html><head><meta charset=\"windows-1252\"></head><body>€</body>"_qs },
        { QByteArray("<meta http-equiv=Content-Type content='text/html; charset=windows-1252'>\x80"), u"text/html"_qs,
            u"<meta http-equiv=Content-Type content='text/html; charset=windows-1252'>€"_qs },
        // Valid UTF-8 that the header says is Latin-1 is read as Latin-1.
        { utf8, u"text/html; charset=iso-8859-1"_qs, QString::fromLatin1(utf8) },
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
    EXPECT_FALSE(decodeText(QByteArray("\x81", 1), CrawlTextEncoding::windows1252).has_value());
    EXPECT_FALSE(decodeText(QByteArray("\xff", 1), CrawlTextEncoding::ascii).has_value());
    EXPECT_EQ(decodeText(QByteArray("\xff\xfeh\0i\0", 6), CrawlTextEncoding::utf16), u"hi"_qs);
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
