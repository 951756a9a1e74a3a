// SPDX-License-Identifier: AGPL-3.0-or-later
// The reader's text work: options, the entry's answers, sanitising, the
// typography settings, the documents and their cache signature.
#include "Pellorin/viewer/reader/ReaderExtraction.h"
#include "Pellorin/viewer/reader/ReaderExtractionService.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "platform/core/Settings.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The file must be open for its time to be set.
void setModified(const QString &path, qint64 secs)
{
    // ReadWrite creates a missing file, so a mistyped path would make an empty file here instead
    // of failing. The time is given in whole UTC seconds. A failed ASSERT leaves only this helper;
    // the calling test runs on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()), QFileDevice::FileModificationTime));
}

// Removes the stored values instead of writing defaults, so the next read of the typography
// settings takes its fallback path. Tests also call this between cases and as an undo step.
void clearTypography()
{
    for (const char *key : {ReaderSettings::fontFamily, ReaderSettings::fontSize, ReaderSettings::textWidth, ReaderSettings::lineSpacing})
        Settings::shared().remove(QString::fromLatin1(key));
}

// The typography settings live in a shared store that outlasts a single test. Clearing before the
// test drops what an earlier one left, and clearing after it also happens when an ASSERT has ended
// the body early.
class ReaderDocumentsTest : public ::testing::Test
{
protected:
    void SetUp() override { clearTypography(); }
    void TearDown() override { clearTypography(); }
};

} // namespace

TEST(ReaderExtractionOptionsTest, TextHasSortedKeysAndUnescapedSlashes)
{
    // Compared as a whole string, so a new option, another default or a different key order shows
    // up here. A zero modifier is written as 0, without a decimal part.
    EXPECT_EQ(ReaderExtractionOptions{}.toJSON(),
              u"{\"charThreshold\":250,\"detectIndexPage\":true,\"extractor\":\"readability\",\"linkDensityModifier\":0,"
              "\"minContentImageSide\":60,\"nbTopCandidates\":5}"_qs);
    ReaderExtractionOptions other;
    // The slash must stay bare while the quotes are still escaped, which gives a/b \"c\" in the
    // text.
    other.extractor = QStringLiteral("a/b \"c\"");
    other.linkDensityModifier = 0.25;
    other.detectIndexPage = false;
    const QString text = other.toJSON();
    EXPECT_TRUE(text.contains(u"\"extractor\":\"a/b \\\"c\\\"\""_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\"linkDensityModifier\":0.25"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\"detectIndexPage\":false"_qs)) << text.toStdString();
}

TEST(ReaderExtractionResultTest, AnswersOfTheEntry)
{
    using Kind = ReaderExtractionError::Kind;
    // Longer than the 200 characters an error detail keeps, so the bad JSON case below also checks
    // the cut.
    const QString badJSON = QString(500, QLatin1Char('x'));
    struct Case {
        const char *name;
        QJsonValue answer;
        // Empty means the answer must be accepted; detail is then not looked at.
        std::optional<Kind> error;
        QString detail;
    };
    // The cases follow the order of decoding: the answer must be a JSON string, its text must
    // parse with the right types, and only then does ok decide. A refusal without an error text
    // reads "unknown", and "no-article" gets a kind of its own with an empty detail. An undefined
    // answer is reported as nil.
    const Case cases[] = {
        {"ok alone", u"{\"ok\":true}"_qs, std::nullopt, {}},
        {"not ok", u"{\"ok\":false}"_qs, Kind::scriptFailed, u"unknown"_qs},
        {"no article", u"{\"ok\":false,\"error\":\"no-article\"}"_qs, Kind::noArticle, {}},
        {"own error", u"{\"ok\":false,\"error\":\"boom\"}"_qs, Kind::scriptFailed, u"boom"_qs},
        {"a number", QJsonValue(42), Kind::decodeFailed, u"expected a JSON string, got number"_qs},
        {"an object", QJsonObject{{u"ok"_qs, true}}, Kind::decodeFailed, u"expected a JSON string, got object"_qs},
        {"nothing", QJsonValue(QJsonValue::Undefined), Kind::decodeFailed, u"expected a JSON string, got nil"_qs},
        {"bad JSON", badJSON, Kind::decodeFailed, badJSON.left(200)},
        {"a key of the wrong type", u"{\"ok\":\"yes\"}"_qs, Kind::decodeFailed, u"{\"ok\":\"yes\"}"_qs},
    };
    for (const Case &c : cases) {
        const auto result = ReaderExtractionService::handleScriptResult(c.answer);
        if (!c.error) {
            // Fatal, as is the check for the failing cases below: value and error exclude each
            // other, so a wrong outcome has to end the test before the missing half is read.
            ASSERT_TRUE(result) << c.name << ": " << result.error().message().toStdString();
            continue;
        }
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().kind, *c.error) << c.name;
        EXPECT_EQ(result.error().detail, c.detail) << c.name;
    }

    // With ok as the only key, each field checked here must come from its default. QString()
    // equals any empty string, so the title and content checks accept both null and empty.
    const auto bare = ReaderExtractionService::handleScriptResult(u"{\"ok\":true}"_qs);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->title, QString());
    EXPECT_EQ(bare->content, QString());
    EXPECT_FALSE(bare->isIndexPage);
    EXPECT_EQ(bare->stats.leadSource, u"none"_qs);
    EXPECT_EQ(bare->stats.baseURI, u"about:blank"_qs);

    const auto full = ReaderExtractionService::handleScriptResult(
        u"{\"ok\":true,\"title\":\"T\",\"content\":\"<p>x</p>\",\"byline\":null,\"length\":12,\"isIndexPage\":true,"
        "\"lang\":\"de\",\"stats\":{\"imgIn\":3,\"imgOut\":1,\"ms\":1.5,\"leadSource\":\"meta\"}}"_qs);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->title, u"T"_qs);
    EXPECT_EQ(full->length, 12);
    EXPECT_TRUE(full->isIndexPage);
    EXPECT_EQ(full->lang, u"de"_qs);
    // An explicit null counts as absent, the same as a key that was left out.
    EXPECT_FALSE(full->byline);
    EXPECT_EQ(full->stats.imgIn, 3);
    EXPECT_EQ(full->stats.ms, 1.5);
    // Stats was given but without baseURI: defaults apply key by key, not only when the whole
    // object is missing.
    EXPECT_EQ(full->stats.baseURI, u"about:blank"_qs);
}

TEST(ReaderExtractionErrorTest, Messages)
{
    using E = ReaderExtractionError;
    // The parentheses around each E{...} are needed: the preprocessor does not treat braces as
    // grouping, so the comma inside would split the macro's arguments. The detail is a bare script
    // name, and message() adds the .js.
    EXPECT_EQ((E{E::scriptMissing, u"reader-extract"_qs}.message()), u"Reader script missing from bundle: reader-extract.js"_qs);
    EXPECT_EQ((E{E::navigationFailed, u"m"_qs}.message()), u"Reader extraction navigation failed: m"_qs);
    EXPECT_EQ((E{E::decodeFailed, u"m"_qs}.message()), u"Reader extraction result could not be decoded: m"_qs);
    EXPECT_EQ((E{E::scriptFailed, u"m"_qs}.message()), u"Reader extraction script failed: m"_qs);
    EXPECT_EQ((E{E::timedOut, {}}.message()), u"Building the reader view took too long. Open the saved page instead."_qs);
    EXPECT_TRUE((E{E::noArticle, {}}.message()).startsWith(u"This page doesn't contain an article"_qs));
}

TEST(ReaderSanitizingTest, ScriptsAndPoliciesGoAndOursComesFirst)
{
    const QString csp = QString::fromLatin1(readerExtractionCSP);
    struct Case {
        const char *name;
        QString page;
        QString expected;
    };
    // The policy goes right after the opening head tag, else right after the opening html tag,
    // else in front of everything. Tags match in any letter case and with attributes, but header
    // must not be taken for head. Script elements go with their content, even when the end tag has
    // a space before its bracket. Without an end tag only the opening tag goes, and "evil()" stays
    // behind as plain text.
    const Case cases[] = {
        {"no head, no html", u"<p>text</p>"_qs, csp + u"<p>text</p>"_qs},
        {"head in capitals", u"<HTML><HEAD lang=en><title>t</title></HEAD></HTML>"_qs,
         u"<HTML><HEAD lang=en>"_qs + csp + u"<title>t</title></HEAD></HTML>"_qs},
        {"html without head, a header in the body", u"<html lang=en><body><header>h</header></body></html>"_qs,
         u"<html lang=en>"_qs + csp + u"<body><header>h</header></body></html>"_qs},
        {"scripts and their page's own policy",
         u"<head><meta http-equiv=\"Content-Security-Policy\" content=\"default-src *\"></head>"
         "<body><p>a</p><SCRIPT type=module>evil()</script ><p>b</p><script src=x.js></SCRIPT></body>"_qs,
         u"<head>"_qs + csp + u"</head><body><p>a</p><p>b</p></body>"_qs},
        {"an unterminated script", u"<head></head><body><p>a</p><script>evil()"_qs,
         u"<head>"_qs + csp + u"</head><body><p>a</p>evil()"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sanitizeHTMLForExtraction(c.page), c.expected) << c.name;
    // Pins the length of the inserted text, so editing the policy means updating this number too.
    EXPECT_EQ(csp.size(), 143);
}

TEST_F(ReaderDocumentsTest, TypographySettingsWithDefaultsAndClamps)
{
    struct Case {
        const char *name;
        // Ordered by pointer, not by text, so the order in which a case's settings are written is
        // not fixed. No expectation may depend on it.
        std::map<const char *, QVariant> stored;
        QString key;
        QStringList inStyles;
    };
    // The key lists font, size, line spacing, then width. Sizes are held to 14 to 26: a stored 40
    // gives 26 and 3 gives 14. A size that is not a number ends at the lower bound of 14, not at
    // the default of 18, whereas unknown font and width names do fall back to system and normal.
    // Side padding shrinks as the column grows: 600 with 44, 700 with 30, 860 with 16.
    const Case cases[] = {
        {"nothing stored", {}, u"system,18,normal,normal"_qs,
         {u"-apple-system, BlinkMacSystemFont, system-ui, sans-serif"_qs, u"--reader-font-size: 18px"_qs,
          u"--reader-line-height: 1.65"_qs, u"--reader-max-width: 700px"_qs, u"--reader-padding-x: 30px"_qs}},
        {"size 40", {{ReaderSettings::fontSize, 40}}, u"system,26,normal,normal"_qs, {u"--reader-font-size: 26px"_qs}},
        {"size 3", {{ReaderSettings::fontSize, 3}}, u"system,14,normal,normal"_qs, {u"--reader-font-size: 14px"_qs}},
        {"size not a number", {{ReaderSettings::fontSize, u"big"_qs}}, u"system,14,normal,normal"_qs, {u"--reader-font-size: 14px"_qs}},
        {"wide serif relaxed", {{ReaderSettings::textWidth, u"wide"_qs}, {ReaderSettings::fontFamily, u"serif"_qs},
                                {ReaderSettings::lineSpacing, u"relaxed"_qs}},
         u"serif,18,relaxed,wide"_qs,
         {u"--reader-max-width: 860px"_qs, u"--reader-padding-x: 16px"_qs, u"'New York', Georgia"_qs, u"--reader-line-height: 1.9"_qs}},
        {"narrow compact", {{ReaderSettings::textWidth, u"narrow"_qs}, {ReaderSettings::lineSpacing, u"compact"_qs}},
         u"system,18,compact,narrow"_qs,
         {u"--reader-max-width: 600px"_qs, u"--reader-padding-x: 44px"_qs, u"--reader-line-height: 1.45"_qs}},
        {"unknown names", {{ReaderSettings::textWidth, u"huge"_qs}, {ReaderSettings::fontFamily, u"Comic"_qs}},
         u"system,18,normal,normal"_qs, {u"--reader-max-width: 700px"_qs}},
    };
    for (const Case &c : cases) {
        // SetUp runs once for the whole test, so without this a case would inherit the settings of
        // the one before it.
        clearTypography();
        for (const auto &[key, value] : c.stored)
            Settings::shared().setValue(QString::fromLatin1(key), value);
        EXPECT_EQ(readerTypographyKey(), c.key) << c.name;
        // Takes no arguments: like the key, the styles are built from the stored settings, so both
        // must reflect the same values.
        const QString styles = readerStyles();
        for (const QString &part : c.inStyles)
            EXPECT_TRUE(styles.contains(part)) << c.name << ": " << part.toStdString();
    }

    // The script works from its arguments, not from the settings. The leading check makes it do
    // nothing in a page that has not defined the function. The numbers are font size, line height,
    // column width and side padding.
    EXPECT_EQ(readerTypographyScript(ReaderFontFamily::system, 18, ReaderTextWidth::normal, ReaderLineSpacing::normal),
              u"window.__pelSetReaderTypography && window.__pelSetReaderTypography("
              "\"-apple-system, BlinkMacSystemFont, system-ui, sans-serif\", 18, 1.65, 700, 30)"_qs);
    // The size of 40 comes through unchanged: the clamp to 26 belongs to reading the settings, not
    // to this function.
    EXPECT_TRUE(readerTypographyScript(ReaderFontFamily::serif, 40, ReaderTextWidth::wide, ReaderLineSpacing::compact)
                    .endsWith(u"serif\", 40, 1.45, 860, 16)"_qs));
}

TEST_F(ReaderDocumentsTest, DocumentsEscapeTheTitleAndKeepTheirScriptsApart)
{
    ReaderExtraction article;
    // Holds all five characters that get escaped. The ampersand must be handled once only, or &lt;
    // would turn into &amp;lt;.
    article.title = u"<a> & \"b\" 'c'"_qs;
    article.content = u"<p class=\"x\">Body & <b>bold</b></p>"_qs;
    const QString escaped = u"&lt;a&gt; &amp; &quot;b&quot; &#39;c&#39;"_qs;
    const QString reader = buildReaderHTML(article, u"/nowhere/item"_qs, u"/nowhere/item/snapshot.html"_qs);
    EXPECT_TRUE(reader.contains(u"<title>"_qs + escaped + u"</title>"_qs));
    EXPECT_TRUE(reader.contains(u"<h1>"_qs + escaped + u"</h1>"_qs));
    // Unlike the title, the content goes in as it is, markup included.
    EXPECT_TRUE(reader.contains(article.content));
    EXPECT_TRUE(reader.startsWith(u"<!--pel-reader:v2:"_qs));
    EXPECT_TRUE(reader.contains(u"window.__pelSetReaderTypography = function"_qs));

    // Only scripts carrying the document's fresh nonce may run.
    auto nonceOf = [](const QString &html) {
        const QRegularExpressionMatch m = QRegularExpression(u"script-src 'nonce-([A-Za-z0-9_-]+)'"_qs).match(html);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    const QString nonce = nonceOf(reader);
    // Has to be fatal: with an empty nonce the count below would search for nonce="" and say
    // nothing about the real tags.
    ASSERT_FALSE(nonce.isEmpty());
    // Equal counts mean that no script tag lacks the nonce. The text "<script" inside a script's
    // own source would be counted too and upset the comparison.
    EXPECT_EQ(reader.count(u"<script"_qs), reader.count(u"<script nonce=\""_qs + nonce + u"\">"_qs));
    // The same input must give another nonce on each build, so two builds of one article are never
    // identical as text.
    EXPECT_NE(nonceOf(buildReaderHTML(article, u"/nowhere/item"_qs, u"/nowhere/item/snapshot.html"_qs)), nonce);

    // Tries to close the surrounding script element and open one of its own. The second end tag
    // differs in case and spacing, which an HTML parser still accepts as an end tag.
    const QString markdown = u"Text </script><script>alert(1)</script> and </SCRIPT > end"_qs;
    const QString md = buildMarkdownReaderHTML(u"T & U"_qs, markdown);
    EXPECT_TRUE(md.contains(u"<h1 id=\"md-title\">T &amp; U</h1>"_qs));
    EXPECT_FALSE(md.contains(u"alert(1)</script>"_qs));
    EXPECT_FALSE(md.contains(u"</SCRIPT >"_qs));
    EXPECT_FALSE(md.contains(u"<script>alert"_qs));
    // An end tag that survived from the markdown would make the closing tags outnumber the opening
    // ones.
    EXPECT_EQ(md.count(u"<script"_qs), md.count(u"</script>"_qs));
    EXPECT_EQ(md.count(u"<script"_qs), md.count(u"<script nonce=\""_qs + nonceOf(md) + u"\">"_qs));
    // Markdown documents do not start with the signature line that the reader cache compares.
    EXPECT_FALSE(md.startsWith(u"<!--pel-reader"_qs));
    // An empty title must leave out the heading. Searching for the end of the id attribute, quote
    // and bracket included, avoids a match on other mentions of md-title, such as a style rule.
    EXPECT_FALSE(buildMarkdownReaderHTML(QString(), markdown).contains(u"md-title\">"_qs));
}

TEST_F(ReaderDocumentsTest, SignatureFollowsEachFieldAndGuardsTheCache)
{
    TempFolder temp;
    const QString folder = temp.filePath(u"item"_qs);
    const QString page = folder + u"/snapshot.html"_qs;
    const QString readerFile = folder + u"/.reader_temp.html"_qs;
    writeTestFile(page, "<html>one</html>");
    // A fixed time lets the cases below restore the page exactly; with the time of writing, the
    // signature could not return to its first value.
    setModified(page, 1700000000);

    const QString base = readerCacheSignature(folder, page);
    // The closing newline is part of the signature, which therefore fills the whole first line of
    // the document: 18 characters of prefix, 8 hex digits, --> and the newline, 30 in all.
    EXPECT_TRUE(QRegularExpression(u"^<!--pel-reader:v2:[0-9a-f]{8}-->\\n$"_qs).match(base).hasMatch()) << base.toStdString();
    EXPECT_EQ(readerCacheSignature(folder + u"/./"_qs, page), base) << "the folder's standardised path";

    // Each apply changes one input of the signature, and its undo must restore it fully, since the
    // next case starts from the same base.
    struct Change {
        const char *name;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    // Rewriting the page also moves its time, so the size case sets the time back and differs by
    // one byte, 17 against 16. The time case moves by a single second. Settings keys are spelled
    // out here but removed through the constants, so the undo also depends on both naming the same
    // keys.
    const Change changes[] = {
        {"page size", [&] { writeTestFile(page, "<html>one!</html>"); setModified(page, 1700000000); },
         [&] { writeTestFile(page, "<html>one</html>"); setModified(page, 1700000000); }},
        {"page time", [&] { setModified(page, 1700000001); },
         [&] { setModified(page, 1700000000); }},
        {"font", [] { Settings::shared().setValue(u"readerFontFamily"_qs, u"serif"_qs); }, clearTypography},
        {"size", [] { Settings::shared().setValue(u"readerFontSize"_qs, 20); }, clearTypography},
        {"width", [] { Settings::shared().setValue(u"readerTextWidth"_qs, u"wide"_qs); }, clearTypography},
        {"line spacing", [] { Settings::shared().setValue(u"readerLineSpacing"_qs, u"compact"_qs); }, clearTypography},
    };
    for (const Change &change : changes) {
        change.apply();
        EXPECT_NE(readerCacheSignature(folder, page), base) << change.name;
        change.undo();
        // Shows that the undo worked and that equal inputs give an equal signature again.
        EXPECT_EQ(readerCacheSignature(folder, page), base) << change.name;
    }
    // The page path stays the same here, so the difference comes from the folder alone.
    EXPECT_NE(readerCacheSignature(temp.filePath(u"moved"_qs), page), base) << "folder";

    // The cache holds while its first line is the current signature.
    writeTestFile(readerFile, (base + u"<!DOCTYPE html>..."_qs).toUtf8());
    EXPECT_TRUE(isReaderCacheValid(readerFile, folder, page));
    // Leaves the file untouched: it goes stale because the signature computed now no longer
    // matches its first line.
    Settings::shared().setValue(u"readerLineSpacing"_qs, u"relaxed"_qs);
    EXPECT_FALSE(isReaderCacheValid(readerFile, folder, page));
    clearTypography();
    // The digits start at index 18, after "<!--pel-reader:v2:"; a longer prefix or version would
    // shift them.
    const QString hash = base.mid(18, 8);
    // One variant each for a different hash, an older version and a missing final newline.
    // replace() edits in place, hence the copies of base.
    for (const QString &other : {QString(base).replace(hash, u"00000000"_qs), QString(base).replace(u"v2"_qs, u"v1"_qs), base.left(base.size() - 1)}) {
        writeTestFile(readerFile, other.toUtf8());
        EXPECT_FALSE(isReaderCacheValid(readerFile, folder, page)) << other.toStdString();
    }
    // A cache file that does not exist counts as invalid, the same plain false as a stale one.
    EXPECT_FALSE(isReaderCacheValid(folder + u"/missing.html"_qs, folder, page));

    // A page whose attributes cannot be read still gives a stable signature.
    const QString gone = folder + u"/gone.html"_qs;
    // This page is never created. Its signature must come out the same on each call, or the cache
    // for it could never match.
    const QString unreadable = readerCacheSignature(folder, gone);
    writeTestFile(readerFile, (unreadable + u"x"_qs).toUtf8());
    EXPECT_TRUE(isReaderCacheValid(readerFile, folder, gone));
}
