// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexTestSupport.h"

#include "searchindex/SearchQueryBuilder.h"
#include "searchindex/WordTokenizer.h"

using namespace Corlith;

namespace {

// Runs one search index over short pages in twelve languages and checks which pages a query finds,
// what the snippet marks and how results rank. The fixture indexes the same pages before each of
// its tests; queries then go through found() for the set of ids, or through bodySnippet() for the
// marked text. The last two tests need no index: they call the mark narrowing and the run
// splitting directly with fixed strings.
struct Page {
    const char *uuid;
    const char *title;
    const char *text;
};

// A paragraph for each language the program speaks, and Greek.
const Page pages[] = {
    {"en", "Lighthouses", "The lighthouse keepers were running along the rocky shore before the storm arrived."},
    {"de", "Köln", "Die Straßenbahn fährt über die „Brücke“ nach Köln. Größere Häuser stehen am Ufer des Rheins."},
    {"es", "La montaña", "El niño comió una manzana roja mientras subía la montaña con su abuela."},
    {"fr", "Versailles", "L'été dernier, nous avons visité le château de Versailles, « magnifique » sous le soleil."},
    {"ru", "Москва", "Москва — столица России. «Красная площадь» находится в самом центре города."},
    {"zh", "人工智能", "人工智能正在改变世界。谷歌的AlphaGo打败了围棋世界冠军，震惊了所有人。"},
    {"hi", "भाषा", "हिन्दी भारत की सबसे अधिक बोली जाने वाली भाषा है और इसकी लिपि देवनागरी है।"},
    {"ar", "اللغة", "اللغة العربية جميلة، وهي لغة يتحدث بها الملايين في العالم."},
    {"pt", "Saudade", "A canção mais bonita do coração português fala sempre de saudade e do mar."},
    {"ja", "犬の話", "この家には犬がいます。イヌは肉が大好きで、毎日公園へ散歩に行きます。"},
    {"tr", "İstanbul", "İstanbul Boğazı'nda güzel bir gün geçirdik ve deniz kenarında ÇAY içtik."},
    {"el", "Αθήνα", "Η ΑΘΗΝΑ είναι η πρωτεύουσα της Ελλάδας και μια πολύ παλιά πόλη."},
};

// A page's language code serves as its entry id, so an expected result such as "de" names the page
// directly.
class SearchScriptsFixture : public SearchIndexFixture
{
protected:
    // The base SetUp runs first because the index filled here comes from the base fixture.
    void SetUp() override
    {
        SearchIndexFixture::SetUp();
        for (const Page &page : pages)
            index.index(makeEntry(QString::fromUtf8(page.uuid), QString::fromUtf8(page.title)),
                        body(QString::fromUtf8(page.text)));
    }

    // A set leaves rank out of the comparison; order has a test of its own below.
    QSet<QString> found(const QString &text) { return index.searchIDs(text); }

    // Gives a snippet only when exactly one page matches. No match and several matches both give
    // nullopt, so a caller can't mistake the first of many for the only one.
    std::optional<QString> bodySnippet(const QString &text)
    {
        SearchQuery query;
        query.searchText = text;
        const QList<SearchResult> results = index.search(query);
        if (results.size() != 1)
            return std::nullopt;
        return results.first().bodySnippet;
    }
};

} // namespace

// Queries differ from the page in case or diacritics in many rows, while the expected mark has the
// page's own spelling: "brucke" must mark "Brücke".
TEST_F(SearchScriptsFixture, EachLanguageFindsItsPageAndOnlyItsPageWithTheWordMarked)
{
    struct Case {
        const char *query;
        const char *page;
        const char *marked; // the text inside <mark></mark> in the body snippet
    };
    const Case cases[] = {
        {"lighthouse", "en", "lighthouse"},
        {"brucke", "de", "Brücke"},          // diacritics and „ “ around it
        {"KÖLN", "de", "Köln"},
        {"montana", "es", "montaña"},
        {"NIÑO", "es", "niño"},
        {"chateau", "fr", "château"},
        {"magnifique", "fr", "magnifique"},
        {"КРАСНАЯ", "ru", "Красная"},         // Cyrillic folds case; « » separate
        {"площадь", "ru", "площадь"},
        {"AlphaGo", "zh", "AlphaGo"},         // Latin word inside Han text
        {"人工智能", "zh", "人工智能"},
        {"围棋", "zh", "围棋"},
        {"冠", "zh", "冠"},
        {"भाषा", "hi", "भाषा"},             // vowel signs stay inside the word
        {"देवनागरी", "hi", "देवनागरी"},
        {"العربية", "ar", "العربية"},
        {"جميلة", "ar", "جميلة"},              // the Arabic comma separates
        {"coracao", "pt", "coração"},
        {"canção", "pt", "canção"},
        {"イヌ", "ja", "イヌ"},
        {"肉", "ja", "肉"},
        {"散歩", "ja", "散歩"},
        {"公園へ散歩", "ja", "公園へ散歩"},
        {"istanbul", "tr", "İstanbul"},
        {"cay", "tr", "ÇAY"},
        {"güzel", "tr", "güzel"},
        {"αθηνα", "el", "ΑΘΗΝΑ"},
    };
    for (const Case &c : cases) {
        const QString query = QString::fromUtf8(c.query);
        SCOPED_TRACE(c.query);
        // Comparing whole sets fails on a missing page as well as on an extra one.
        EXPECT_EQ(found(query), QSet<QString>{QString::fromUtf8(c.page)});
        const std::optional<QString> snippet = bodySnippet(query);
        // ASSERT leaves the test here, since the next check dereferences the snippet; the cases
        // after a failing one are then not run.
        ASSERT_TRUE(snippet.has_value());
        // Both tags are part of the searched text, so a mark that is wider or narrower than the
        // word fails.
        EXPECT_TRUE(snippet->contains(QStringLiteral("<mark>") + QString::fromUtf8(c.marked) + QStringLiteral("</mark>")))
            << snippet->toStdString();
    }
}

// In scripts without spaces a query run must appear in the page as one unbroken stretch, while
// runs separated by a space or punctuation are looked up separately.
TEST_F(SearchScriptsFixture, TextWithoutSpacesIsFoundOnlyWhereTheRunStandsWhole)
{
    // "人世" shows the difference: both characters are in the Chinese page, yet never side by side,
    // so nothing is found. "歌AlphaGo" fails likewise, because "的" stands between the two in the
    // page.
    const QList<std::pair<QString, QSet<QString>>> cases = {
        // Characters of the page, but not next to each other there.
        {QStringLiteral("人世"), {}},
        {QStringLiteral("智能正在"), {QStringLiteral("zh")}},
        {QStringLiteral("能改世"), {}},
        // A run followed by a Latin word, and a Latin word followed by a run.
        {QStringLiteral("谷歌的AlphaGo"), {QStringLiteral("zh")}},
        {QStringLiteral("AlphaGo打败"), {QStringLiteral("zh")}},
        {QStringLiteral("的AlphaGo"), {QStringLiteral("zh")}},
        {QStringLiteral("歌AlphaGo"), {}},
        // Two runs, anywhere in the page.
        {QStringLiteral("冠军 人工"), {QStringLiteral("zh")}},
        // One character, wherever it stands in its run.
        {QStringLiteral("界"), {QStringLiteral("zh")}},
        {QStringLiteral("日"), {QStringLiteral("ja")}},
        {QStringLiteral("家"), {QStringLiteral("ja")}},
        // Punctuation of those scripts separates.
        {QStringLiteral("世界。谷歌"), {QStringLiteral("zh")}},
        {QStringLiteral("。"), {}},
    };
    for (const auto &[query, expected] : cases)
        EXPECT_EQ(found(query), expected) << query.toStdString();
}

TEST_F(SearchScriptsFixture, EnglishStemmingAndPrefixesStayAsTheyWere)
{
    // "storms arrive" must match "storm arrived", so endings may differ in either direction. The
    // last row has two words of the page and one that isn't there: a single missing word empties
    // the result.
    const QList<std::pair<QString, QSet<QString>>> cases = {
        {QStringLiteral("run"), {QStringLiteral("en")}},         // running
        {QStringLiteral("keeper"), {QStringLiteral("en")}},      // keepers
        {QStringLiteral("light"), {QStringLiteral("en")}},       // prefix of lighthouse
        {QStringLiteral("ROCKY shore"), {QStringLiteral("en")}},
        {QStringLiteral("storms arrive"), {QStringLiteral("en")}},
        {QStringLiteral("shore lighthouse cat"), {}},
    };
    for (const auto &[query, expected] : cases)
        EXPECT_EQ(found(query), expected) << query.toStdString();
    // Equality with the whole sentence also rules out a second mark or a cut text. Without a
    // snippet, value_or gives an empty string, which fails the comparison instead of crashing.
    EXPECT_EQ(bodySnippet(QStringLiteral("run")).value_or(QString()),
              QStringLiteral("The lighthouse keepers were <mark>running</mark> along the rocky shore before the storm "
                             "arrived."));
}

TEST_F(SearchScriptsFixture, RankingPutsTheBetterMatchFirstAcrossScripts)
{
    // The new page has the word once in its title and four times in its body, against a single
    // time in the body of "ja".
    index.index(makeEntry(QStringLiteral("ja-more"), QStringLiteral("犬と散歩")),
                body(QStringLiteral("散歩、散歩、また散歩。犬は散歩が好きです。")));
    SearchQuery query;
    query.searchText = QStringLiteral("散歩");
    QStringList order;
    for (const SearchResult &result : index.search(query))
        order.append(result.itemUuid);
    // A list, unlike the sets above, checks order and also that no third page is returned.
    EXPECT_EQ(order, QStringList({QStringLiteral("ja-more"), QStringLiteral("ja")}));
}

TEST(SearchScriptMarks, OnlyTheSearchedCharactersStayMarked)
{
    const QStringList runs = {QStringLiteral("肉")};
    // In the first row the mark shrinks from "肉が" to "肉" and the freed character stays in the
    // text. In the third, two neighbouring hits share one mark. The last row ends in a mark
    // without a closing tag, which must come back unchanged.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("イヌは<mark>肉が</mark>大好き"), QStringLiteral("イヌは<mark>肉</mark>が大好き")},
        {QStringLiteral("<mark>肉</mark>"), QStringLiteral("<mark>肉</mark>")},
        {QStringLiteral("<mark>牛肉肉</mark>"), QStringLiteral("牛<mark>肉肉</mark>")},
        // Marks over other text, or without the searched characters, stay.
        {QStringLiteral("<mark>running</mark> <mark>肉a</mark>"), QStringLiteral("<mark>running</mark> <mark>肉a</mark>")},
        {QStringLiteral("<mark>牛</mark>...<mark>肉汤"), QStringLiteral("<mark>牛</mark>...<mark>肉汤")},
    };
    for (const auto &[snippet, expected] : cases)
        EXPECT_EQ(SearchQueryBuilder::narrowedMarks(snippet, runs), expected) << snippet.toStdString();
}

TEST(SearchScriptTokenizer, UnspacedRunsOfAText)
{
    // Runs come in text order, split by Latin words, spaces and "・"; the Latin and Korean words
    // are left out. The last run has characters outside the basic plane, two QChars each, which
    // must not be split.
    EXPECT_EQ(WordTokenizer::unspacedRuns(QStringLiteral("谷歌的AlphaGo打败・イヌ ภาษาไทย 𠀋𠀍 and 한국어")),
              QStringList({QStringLiteral("谷歌的"), QStringLiteral("打败"), QStringLiteral("イヌ"),
                           QStringLiteral("ภาษาไทย"), QStringLiteral("𠀋𠀍")}));
}
