// SPDX-License-Identifier: AGPL-3.0-or-later
// Smart-collection membership and the list orders, on stored-model objects.
#include "Pellorin/library/model/ContentSortOption.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/model/SmartCollectionFilterRule.h"

#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using FilterType = SmartCollectionFilterRule::FilterType;

// Every time falls on one fixed day in UTC, so it compares directly with the ISO texts that the
// date rules carry: at(10, 0, 1) is the instant 2026-03-01T10:00:01Z.
QDateTime at(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 3, 1), QTime(hour, minute, second), QTimeZone::utc());
}

// A stored-model item outside any store: the rules only read its fields.
std::shared_ptr<Item> makeItem(const QString &title, const QStringList &tags = {}, qint64 size = 0,
                               const QString &domain = QStringLiteral("example.org"), QDateTime captured = at(12))
{
    // Each item gets its own random id, so a test that hand-picks an item has to read the id back
    // through uuid().
    auto item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                       QStringLiteral("https://example.org/"), std::nullopt, title, QStringList(),
                                       domain, captured, tags);
    item->setSizeBytes(size);
    return item;
}

// A left-out value stays nullopt, which is a different case from an empty text. The size rules in
// EachRuleKind try both, and neither may match an item.
SmartCollectionFilterRule rule(FilterType type, std::optional<QString> value = std::nullopt)
{
    return {QUuid::createUuid(), type, std::move(value)};
}

// The id doubles as the name, and parent links are made by giving another collection's id as text.
// The rules are stored encoded, as setFilterRules takes them, so matching has to decode them
// first; a test can later overwrite them with bytes that do not decode.
std::shared_ptr<SmartCollection> collection(const QString &id, const QList<SmartCollectionFilterRule> &rules,
                                            std::optional<QString> parent = std::nullopt,
                                            const QStringList &explicitItems = {})
{
    auto c = std::make_shared<SmartCollection>();
    c->setId(id);
    c->setName(id);
    c->setFilterRules(SmartCollectionFilterRule::encodeList(rules));
    c->setParentId(std::move(parent));
    c->setExplicitItems(explicitItems);
    return c;
}

} // namespace

// Two items sit on either side of each limit, and every row of the table states the expected
// answer for both. A rule whose value cannot be read has to match neither item, rather than let
// everything through.
TEST(SmartCollectionRules, EachRuleKind)
{
    // This item lies exactly on the limits used below: 1024 bytes, captured at 10:00:00. The other
    // one is a single byte larger and a single second later, so a comparison that is not strict
    // gives a wrong answer for this one.
    auto plain = makeItem(QStringLiteral("Caf\u00e9 review"), {QStringLiteral("Newsletter")}, 1024,
                          QStringLiteral("Blog.Example.org"), at(10));
    auto other = makeItem(QStringLiteral("Other"), {QStringLiteral("new")}, 1025, QStringLiteral("x.test"), at(10, 0, 1));
    // Only this item gets its flags set. The other keeps what a new item starts with, and the
    // table expects that to be not favourite, not unread and without an article.
    other->setIsFavorite(true);
    other->setIsRead(false);
    other->setHasArticleFormat(true);
    // A plain E followed by a combining acute accent. The title holds the single character U+00E9
    // instead, so a match needs both spellings of the accent, and both cases, to count as the same
    // text.
    const QString cafeDecomposed = QStringLiteral("CAFE\u0301");

    struct Case {
        const char *label;
        SmartCollectionFilterRule rule;
        bool plainPasses;
        bool otherPasses;
    };
    // 9223372036854775808 is one more than a qint64 can hold, so it is unreadable, like "1 KB",
    // "1.5" or a lone sign. The time 11:00+01:00 is 10:00 UTC: the first item, captured at that
    // very instant, is not after it, the second is. A date alone, or a time without a zone,
    // matches nothing even where its plain reading would. Tags match by part and in any case:
    // "news" is inside "Newsletter" but not inside "new", while "NEW" is inside both.
    const Case cases[] = {
        {"favourite", rule(FilterType::isFavorite), false, true},
        {"unread", rule(FilterType::isUnread), false, true},
        {"article", rule(FilterType::hasArticleFormat), false, true},
        {"size strict", rule(FilterType::sizeGreaterThan, QStringLiteral("1024")), false, true},
        {"size signed", rule(FilterType::sizeGreaterThan, QStringLiteral("-1")), true, true},
        {"size plus sign", rule(FilterType::sizeGreaterThan, QStringLiteral("+1024")), false, true},
        {"size with unit", rule(FilterType::sizeGreaterThan, QStringLiteral("1 KB")), false, false},
        {"size decimal", rule(FilterType::sizeGreaterThan, QStringLiteral("1.5")), false, false},
        {"size empty", rule(FilterType::sizeGreaterThan, QString()), false, false},
        {"size lone sign", rule(FilterType::sizeGreaterThan, QStringLiteral("+")), false, false},
        {"size too large", rule(FilterType::sizeGreaterThan, QStringLiteral("9223372036854775808")), false, false},
        {"size no value", rule(FilterType::sizeGreaterThan), false, false},
        {"after, strict", rule(FilterType::capturedAfter, QStringLiteral("2026-03-01T10:00:00Z")), false, true},
        {"after, offset", rule(FilterType::capturedAfter, QStringLiteral("2026-03-01T11:00:00+01:00")), false, true},
        {"after, date only", rule(FilterType::capturedAfter, QStringLiteral("2026-02-01")), false, false},
        {"before, strict", rule(FilterType::capturedBefore, QStringLiteral("2026-03-01T10:00:01Z")), true, false},
        {"before, no zone", rule(FilterType::capturedBefore, QStringLiteral("2027-01-01T00:00:00")), false, false},
        {"domain, any case", rule(FilterType::domainContains, QStringLiteral("blog.EXAMPLE")), true, false},
        {"domain, empty", rule(FilterType::domainContains, QString()), false, false},
        {"title, accents count", rule(FilterType::titleContains, QStringLiteral("CAFE")), false, false},
        {"title, accented", rule(FilterType::titleContains, QStringLiteral("caf\u00c9")), true, false},
        {"title, decomposed", rule(FilterType::titleContains, cafeDecomposed), true, false},
        {"title, no value", rule(FilterType::titleContains), false, false},
        {"tag contains", rule(FilterType::hasTag, QStringLiteral("news")), true, false},
        {"tag shorter", rule(FilterType::hasTag, QStringLiteral("NEW")), true, true},
        {"tag empty", rule(FilterType::hasTag, QString()), false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.rule.evaluate(*plain), c.plainPasses) << c.label;
        EXPECT_EQ(c.rule.evaluate(*other), c.otherPasses) << c.label;
    }
}

TEST(SmartCollectionRules, CollectionMembership)
{
    // Three items to show that the rules of a collection are joined by "and": this one meets both,
    // the next is a favourite whose tag "new" does not contain "news", and the last has the tag
    // but is no favourite.
    auto favouriteNewsletter = makeItem(QStringLiteral("A"), {QStringLiteral("Newsletter")});
    favouriteNewsletter->setIsFavorite(true);
    auto favouriteNew = makeItem(QStringLiteral("B"), {QStringLiteral("new")});
    favouriteNew->setIsFavorite(true);
    auto plainNews = makeItem(QStringLiteral("C"), {QStringLiteral("news")});

    auto news = collection(QStringLiteral("news"),
                           {rule(FilterType::isFavorite), rule(FilterType::hasTag, QStringLiteral("news"))});
    EXPECT_TRUE(SmartCollection::matches(*favouriteNewsletter, *news));
    EXPECT_FALSE(SmartCollection::matches(*favouriteNew, *news));
    EXPECT_FALSE(SmartCollection::matches(*plainNews, *news));

    // Hand-picked items belong whatever the rules say, even unreadable ones.
    news->setExplicitItems({plainNews->uuid()});
    EXPECT_TRUE(SmartCollection::matches(*plainNews, *news));
    // Valid JSON, but an object where a list of rules belongs. The hand-picked item stays in,
    // while the item that met the earlier rules drops out, so unreadable rules admit nobody.
    news->setFilterRules(QByteArrayLiteral("{\"not\": \"a list\"}"));
    EXPECT_TRUE(SmartCollection::matches(*plainNews, *news));
    EXPECT_FALSE(SmartCollection::matches(*favouriteNewsletter, *news));

    // No rules and nobody hand-picked: empty.
    auto empty = collection(QStringLiteral("empty"), {});
    // "All rules hold" is trivially true for an empty list and would let every item in, so a
    // collection without rules has to be treated as a case of its own.
    EXPECT_FALSE(SmartCollection::matches(*favouriteNewsletter, *empty));
    empty->setFilterRules(QByteArrayLiteral("garbage"));
    EXPECT_FALSE(SmartCollection::matches(*favouriteNewsletter, *empty));
}

TEST(SmartCollectionRules, NestedCollectionsAndParentLoops)
{
    auto big = makeItem(QStringLiteral("Big"), {}, 5000);
    auto small = makeItem(QStringLiteral("Small"), {}, 10);
    // The big item has 5000 bytes and passes the 4000 limit, the small one has 10 and does not.
    // The other rule looks for a text that neither title contains, so collections using it add
    // nothing themselves.
    const auto bigOnly = QList{rule(FilterType::sizeGreaterThan, QStringLiteral("4000"))};
    const auto nothing = QList{rule(FilterType::titleContains, QStringLiteral("zzz"))};

    // top <- middle <- leaf; only the leaf's rule takes the big item.
    std::vector<std::shared_ptr<SmartCollection>> all = {
        collection(QStringLiteral("leaf"), bigOnly, QStringLiteral("middle")),
        collection(QStringLiteral("top"), nothing),
        collection(QStringLiteral("middle"), nothing, QStringLiteral("top")),
        collection(QStringLiteral("loose"), bigOnly), // no parent: nobody's child
    };
    // The list deliberately is not in tree order: the leaf comes before its parent, so children
    // have to be found by their parent id and not by position.
    const auto &top = *all[1];
    EXPECT_TRUE(SmartCollection::matchesIncludingChildren(*big, top, all));
    // Without the children only the collection's own rule counts, and that one refuses the item.
    // The match above therefore came from two levels down.
    EXPECT_FALSE(SmartCollection::matches(*big, top));
    EXPECT_FALSE(SmartCollection::matchesIncludingChildren(*small, top, all));

    // Parent links that loop (a pair, and one collection its own parent)
    // end the search instead of recursing for ever.
    std::vector<std::shared_ptr<SmartCollection>> looped = {
        collection(QStringLiteral("x"), nothing, QStringLiteral("y")),
        collection(QStringLiteral("y"), nothing, QStringLiteral("x")),
        collection(QStringLiteral("self"), nothing, QStringLiteral("self")),
        collection(QStringLiteral("z"), bigOnly, QStringLiteral("y")),
    };
    // The small item matches nowhere, so the search cannot stop early at a hit: it has to go
    // through x, y and z and still end when y leads back to x.
    EXPECT_FALSE(SmartCollection::matchesIncludingChildren(*small, *looped[0], looped));
    EXPECT_FALSE(SmartCollection::matchesIncludingChildren(*small, *looped[2], looped));
    EXPECT_TRUE(SmartCollection::matchesIncludingChildren(*big, *looped[0], looped)); // x -> y -> z
}

TEST(SmartCollectionRules, StoredItemsSortByEachOrder)
{
    // The first two items share a capture time, so the date orders have a tie to deal with. Sizes
    // and domains are arranged so that each gives an order other than the fetch order.
    auto apple = makeItem(QStringLiteral("apple"), {}, 10, QStringLiteral("b.example"), at(9));
    auto banana = makeItem(QStringLiteral("Banana"), {}, 30, QStringLiteral("a.example"), at(9));
    auto cherry = makeItem(QStringLiteral("cherry"), {}, 20, QStringLiteral("C.example"), at(11));
    const std::vector<std::shared_ptr<Item>> items = {apple, banana, cherry};

    // Sorts a fresh copy for each option, so every result starts from apple, Banana, cherry. The
    // sort is stable, which means that items the comparison calls equal keep that order.
    auto titles = [&](ContentSortOption option) {
        auto sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(), [option](const auto &a, const auto &b) {
            return ContentSort::areInIncreasingOrder(*a, *b, option);
        });
        QStringList out;
        for (const auto &item : sorted)
            out.append(item->title());
        return out.join(QLatin1Char(' '));
    };
    // Upper case comes before lower case here, since "B" has a smaller code than "a". The domains
    // below behave the same way: "C.example" sorts ahead of "a.example".
    EXPECT_EQ(titles(ContentSortOption::titleAZ), QStringLiteral("Banana apple cherry"));
    EXPECT_EQ(titles(ContentSortOption::titleZA), QStringLiteral("cherry apple Banana"));
    // Equal capture times keep the fetch order in both directions.
    EXPECT_EQ(titles(ContentSortOption::dateNewest), QStringLiteral("cherry apple Banana"));
    // This is not the newest-first result read backwards, which would be Banana, apple, cherry:
    // the two items of equal time stay as fetched.
    EXPECT_EQ(titles(ContentSortOption::dateOldest), QStringLiteral("apple Banana cherry"));
    // Equal items must give false in both directions. std::stable_sort needs a strict order, and a
    // true answer here would break the tie by itself.
    EXPECT_FALSE(ContentSort::areInIncreasingOrder(*apple, *banana, ContentSortOption::dateNewest));
    EXPECT_FALSE(ContentSort::areInIncreasingOrder(*banana, *apple, ContentSortOption::dateNewest));
    EXPECT_EQ(titles(ContentSortOption::domainAZ), QStringLiteral("cherry Banana apple"));
    EXPECT_EQ(titles(ContentSortOption::domainZA), QStringLiteral("apple Banana cherry"));
    EXPECT_EQ(titles(ContentSortOption::sizeLargest), QStringLiteral("Banana cherry apple"));
    EXPECT_EQ(titles(ContentSortOption::sizeSmallest), QStringLiteral("apple cherry Banana"));
}
