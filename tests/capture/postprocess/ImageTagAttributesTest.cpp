// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/ImageTagAttributes.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using Tags = ImageTagAttributes;

namespace {
const QString page = QStringLiteral("https://example.org/articles/2024/post.html");
}

// Names are matched whole and without regard to case: data-src, srcset and xlink:src do not count
// as src, while SRC does. The src="" row expects nullopt, so a caller cannot tell an empty
// attribute from an absent one.
TEST(ImageTagAttributes, ReadsTheFirstOccurrenceOfExactlyThatName)
{
    struct Case {
        const char *tag;
        const char *name;
        std::optional<QString> expected;
    };
    // An unquoted value runs up to white space or the closing bracket, which is why the slash in
    // plain.gif/ belongs to the value.
    const Case cases[] = {
        {"<img data-src=\"a.jpg\" srcset=\"b.jpg 2x\">", "src", std::nullopt},
        {"<IMG SRC = 'photo.png' alt=x>", "src", QStringLiteral("photo.png")},
        {"<img src=plain.gif/>", "src", QStringLiteral("plain.gif/")},
        {"<img src=\"\" data-src=\"x.png\">", "src", std::nullopt},
        {"<img xlink:src=\"no.png\" src=\"yes.png\">", "src", QStringLiteral("yes.png")},
        {"<img src=\"first.png\" src=\"second.png\">", "src", QStringLiteral("first.png")},
        {"<img data-src='single.png'>", "data-src", QStringLiteral("single.png")},
        {"<img src=\"a.png\">", "data.src", std::nullopt}, // the dot is literal, not "any character"
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Tags::attributeValue(QString::fromUtf8(c.tag), QString::fromUtf8(c.name)), c.expected) << c.tag;
    }
}

// The pattern does not track quotes, so a bracket inside alt ends the match early. The src that
// follows lies outside the captured text, and attributeValue, which is given only that text, finds
// nothing.
TEST(ImageTagAttributes, TagPatternEndsAtTheFirstGreaterThan)
{
    const QString html = QStringLiteral("<img alt=\"a > b\" src=\"after.png\">");
    const auto match = Tags::imgTagRegex().match(html);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(0), QStringLiteral("<img alt=\"a >"));
    EXPECT_EQ(Tags::attributeValue(match.captured(0), QStringLiteral("src")), std::nullopt);
}

// One table drives both operations. Setting rewrites every occurrence of the name in place, or
// adds the attribute just before the closing bracket if there is none; a tag without that bracket
// comes back unchanged. Removing leaves the space in front of the attribute behind.
TEST(ImageTagAttributes, SettingAndRemovingAttributes)
{
    struct Case {
        const char *tag;
        const char *name;
        const char *value; // nullptr: remove
        const char *expected;
    };
    // The second value is the text $1\0.png and must come out literally, so it may not be expanded
    // as a replacement pattern with back-references. In the row with two src attributes both
    // become c.png, and data-x between them keeps its place.
    const Case cases[] = {
        {"<img src=\"old.png\">", "src", "say \"hi\".png", "<img src=\"say &quot;hi&quot;.png\">"},
        {"<img src=\"old.png\">", "src", "$1\\0.png", "<img src=\"$1\\0.png\">"},
        {"<img alt=\"x\"/>", "src", "new.png", "<img alt=\"x\"/ src=\"new.png\">"},
        {"<img alt=\"x\"", "src", "new.png", "<img alt=\"x\""},
        {"<img src=a.png data-x=1 src='b.png'>", "src", "c.png", "<img src=\"c.png\" data-x=1 src=\"c.png\">"},
        {"<img SRC='a.png'>", "src", "b.png", "<img src=\"b.png\">"},
        {"<img src=\"a.png\" srcset=\"a.png 1x, b.png 2x\">", "srcset", nullptr, "<img src=\"a.png\" >"},
        {"<img data-srcset=\"keep\" srcset=\"x\">", "srcset", nullptr, "<img data-srcset=\"keep\" >"},
    };
    for (const Case &c : cases) {
        const QString tag = QString::fromUtf8(c.tag);
        // The raw pointer is tested before conversion because fromUtf8 turns nullptr into a null
        // QString, which would look like setting an empty value.
        const QString result = c.value ? Tags::settingAttribute(tag, QString::fromUtf8(c.name), QString::fromUtf8(c.value))
                                       : Tags::removingAttribute(tag, QString::fromUtf8(c.name));
        EXPECT_EQ(result, QString::fromUtf8(c.expected)) << c.tag;
    }
}

// For data addresses the length decides, whatever their type: 399 characters are still a
// placeholder, 400 are a real image. The spaced, upper-case DATA: row passes only if surrounding
// blanks and letter case are ignored.
TEST(ImageTagAttributes, PlaceholderRule)
{
    // The prefix has 22 characters, so 399 - 22 = 377 letters fill it up to 399, and gif400 adds
    // one more to cross the limit.
    const QString gif399 = QStringLiteral("data:image/gif;base64,") + QString(399 - 22, QLatin1Char('A'));
    const QString gif400 = gif399 + QLatin1Char('A');
    // Stops the test if the prefix is edited without its count, since the boundary rows would then
    // check other lengths.
    ASSERT_EQ(gif399.size(), 399);
    struct Case {
        std::optional<QString> value;
        bool placeholder;
    };
    const Case cases[] = {
        {std::nullopt, true},
        {QStringLiteral(""), true},
        {QStringLiteral("   \n"), true},
        {QStringLiteral("about:blank"), true},
        {QStringLiteral("data:,"), true},
        {QStringLiteral("  DATA:;BASE64,  "), true},
        {gif399, true},
        {gif400, false},
        {QStringLiteral("   ") + gif400.toUpper(), false},
        {QStringLiteral("data:text/plain,hello"), true},
        {QStringLiteral("blob:https://example.org/1234"), true},
        {QStringLiteral("https://example.org/a.png"), false},
        {QStringLiteral("images/a.png"), false},
    };
    // The cut to 40 characters keeps the long data addresses out of the failure message.
    for (const Case &c : cases)
        EXPECT_EQ(Tags::isPlaceholderImageSource(c.value), c.placeholder) << c.value.value_or(QStringLiteral("<none>")).left(40).toStdString();
}

// Input that cannot or need not be resolved is returned as it came, never as an empty string. This
// includes the blanks around an absolute address, so callers must not expect trimmed output.
TEST(ImageTagAttributes, ResolvesImageAddressesAgainstThePage)
{
    struct Case {
        const char *input;
        const char *expected;
    };
    const Case cases[] = {
        {"  https://cdn.example.org/a.png  ", "  https://cdn.example.org/a.png  "},
        {"//cdn.example.org/a.png", "https://cdn.example.org/a.png"},
        {"../img/b.png", "https://example.org/articles/img/b.png"},
        {"/root.png", "https://example.org/root.png"},
        {"data:image/png;base64,xx", "data:image/png;base64,xx"},
        {"   ", "   "},
        {"http://[bad", "http://[bad"},
        {"%zz bad", "%zz bad"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Tags::resolveImageURL(QString::fromUtf8(c.input), page), QString::fromUtf8(c.expected)) << c.input;

    // The same form of address on an http page gives http, which shows that the scheme comes from
    // the page and is not fixed to https.
    EXPECT_EQ(Tags::resolveImageURL(QStringLiteral("//x.org/a.png"), QStringLiteral("http://example.org/")),
              QStringLiteral("http://x.org/a.png"));
}

TEST(ImageTagAttributes, FirstSrcsetAddress)
{
    EXPECT_EQ(Tags::firstSrcsetURL(QStringLiteral("a.jpg 1x, b.jpg 2x")), QStringLiteral("a.jpg"));
    // An empty first candidate ends the search; b.jpg is not tried instead.
    EXPECT_EQ(Tags::firstSrcsetURL(QStringLiteral(" , b.jpg 2x")), std::nullopt);
    // The comma inside a data address also counts as the cut, so only the part before the payload
    // comes back.
    EXPECT_EQ(Tags::firstSrcsetURL(QStringLiteral("data:image/png;base64,iVBORw0KGgo= 1x")),
              QStringLiteral("data:image/png;base64"));
    EXPECT_EQ(Tags::firstSrcsetURL(QString()), std::nullopt);
}

TEST(ImageTagAttributes, ImageLinks)
{
    EXPECT_TRUE(Tags::looksLikeImageLink(QStringLiteral("HTTPS://EXAMPLE.ORG/PIC.PNG?size=large")));
    EXPECT_TRUE(Tags::looksLikeImageLink(QStringLiteral("https://example.org/anim.gif/view")));
    // This address has no file extension, so the match cannot rest on one.
    EXPECT_TRUE(Tags::looksLikeImageLink(QStringLiteral("https://raw.githubusercontent.com/o/r/main/logo")));
    EXPECT_TRUE(Tags::looksLikeImageLink(QStringLiteral(" data:image/png;base64,xx")));
    // Fragments, script links and ordinary pages must be refused, or a link's target could be
    // taken for the picture it wraps.
    EXPECT_FALSE(Tags::looksLikeImageLink(QStringLiteral("#top")));
    EXPECT_FALSE(Tags::looksLikeImageLink(QStringLiteral("javascript:void(0)")));
    EXPECT_FALSE(Tags::looksLikeImageLink(QStringLiteral("https://example.org/page")));
}
