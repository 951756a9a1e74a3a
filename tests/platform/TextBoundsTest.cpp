// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/TextBounds.h"

#include <QTextBoundaryFinder>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Feeds oversized and awkward text to TextBounds and checks both the text that comes back and the
// line written to standard output. Where the log matters, the call runs inside a callback while
// stdout is captured, and its result leaves through a variable the callback captures by reference.
// A second helper asks Qt's grapheme finder whether a cut falls between whole characters.
QString logged(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

bool endsOnGraphemeBoundary(const QString &whole, qsizetype length)
{
    // The finder walks the uncut text, since the end of an already cut string would count as a
    // boundary wherever the cut fell.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
    finder.setPosition(length);
    return finder.isAtBoundary();
}

} // namespace

TEST(TextBounds, LongTextsAreCutWithinTheBoundOnACharactersEnd)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one grapheme, 18 bytes
    struct Case {
        const char *name;
        QString text;
    };
    // Each case must exceed the byte bound, or no log line appears. The smallest is the joined
    // emoji: 400 times 18 bytes is 7,200, so a bound raised past that needs longer input here.
    const Case cases[] = {
        {"ascii, 20 MB", QString(20 * 1024 * 1024, u'a')},
        {"two-byte letters", QString(5000, QChar(0x00E9))},
        {"combining marks", QStringLiteral("e\u0301").repeated(3000)},
        {"joined emoji", family.repeated(400)},
        {"one huge grapheme", QStringLiteral("a") + QString(5000, QChar(0x0301))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString kept;
        const QString line = logged([&] { kept = TextBounds::bounded(c.text, QStringLiteral("title"), QStringLiteral("X")); });
        EXPECT_LE(kept.toUtf8().size(), TextBounds::maxTextBytes);
        EXPECT_TRUE(c.text.startsWith(kept));
        // The huge grapheme has boundaries at 0 and at its very end, so once it is cut, nothing
        // but an empty result passes.
        EXPECT_TRUE(endsOnGraphemeBoundary(c.text, kept.size()));
        EXPECT_TRUE(line.contains(u"title of X was")) << line.toStdString();
    }
    EXPECT_EQ(TextBounds::bounded(family.repeated(2), u"title"_qs, u"X"_qs), family.repeated(2));
}

TEST(TextBounds, NulIsRemovedAndListsAreBoundedWithOneLine)
{
    QString kept;
    EXPECT_TRUE(logged([&] { kept = TextBounds::bounded(u"a\0b"_qs, u"name"_qs, u"Y"_qs); }).contains(u"NUL"));
    EXPECT_EQ(kept, u"ab"_qs);

    QStringList tags;
    for (int i = 0; i < 100'000; ++i)
        tags.append(QStringLiteral("tag%1").arg(i));
    tags[1] = QString(QChar(0));
    // Once the lone NUL at index 1 is emptied and dropped, this entry moves up to index 1 of the
    // result.
    tags[2] = QString(9000, u't');
    QStringList bounded;
    const QString lines = logged([&] { bounded = TextBounds::boundedList(tags, u"tags"_qs, u"Z"_qs); });
    EXPECT_EQ(bounded.size(), TextBounds::maxListEntries);
    EXPECT_EQ(bounded.at(0), u"tag0"_qs);
    EXPECT_EQ(bounded.at(1).size(), TextBounds::maxTextBytes) << "the NUL-only entry is dropped, the long one cut";
    EXPECT_EQ(lines.count(u'\n'), 2) << lines.toStdString();
    EXPECT_TRUE(lines.contains(u"100000 entries")) << lines.toStdString();

    EXPECT_EQ(TextBounds::boundedList({u"a"_qs, u"b"_qs}, u"tags"_qs, u"Z"_qs), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_TRUE(logged([] { (void)TextBounds::boundedList({u"a"_qs}, u"tags"_qs, u"Z"_qs); }).isEmpty());
}

TEST(TextBounds, DisplayPrefixKeepsWholeCharacters)
{
    EXPECT_EQ(TextBounds::displayPrefix(u"short"_qs), u"short"_qs);
    // The emoji is a surrogate pair at units 1023 and 1024. A cut after 1024 units would split it,
    // so the expected prefix leaves it out whole.
    const QString text = QString(1023, u'a') + QStringLiteral("\U0001F600") + QString(100, u'b');
    EXPECT_EQ(TextBounds::displayPrefix(text), QString(1023, u'a'));
}
