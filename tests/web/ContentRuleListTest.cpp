// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/ContentRuleList.h"

#include <gtest/gtest.h>

// Checks how a JSON rule list is parsed and then asked, request by request, whether to block.
// Parsing gives either a list or an error text, so each test asserts the parse before it puts
// questions to the list. A question consists of the request's address, its resource type and the
// address of the page that makes it.
TEST(ContentRuleList, OfflineListBlocksEveryWebAddressOnly)
{
    const auto rules = ContentRuleList::parse(R"([
        {
            "trigger": { "url-filter": "^https?://.*" },
            "action": { "type": "block" }
        }
    ])");
    ASSERT_TRUE(rules) << rules.error().toStdString();
    const QUrl page(QStringLiteral("file:///library/item/index.html"));
    EXPECT_TRUE(rules->blocks(QUrl(QStringLiteral("https://example.com/a.png")), QStringLiteral("image"), page));
    // The s in the pattern is optional, so plain http is blocked too. QUrl itself lower-cases the
    // scheme and the host.
    EXPECT_TRUE(rules->blocks(QUrl(QStringLiteral("HTTP://EXAMPLE.com/")), QStringLiteral("document"), page));
    EXPECT_FALSE(rules->blocks(QUrl(QStringLiteral("file:///library/item/a.png")), QStringLiteral("image"), page));
    EXPECT_FALSE(rules->blocks(QUrl(QStringLiteral("data:image/png;base64,AA==")), QStringLiteral("image"), page));
}

// Rules apply in order, and a later match can undo an earlier one. The picture under ads/allowed
// is first blocked as a third-party image and then let through by the second rule. The third rule
// comes after that, so the second cannot lift its blocks.
TEST(ContentRuleList, TriggersNarrowAndLaterRulesOverride)
{
    const auto rules = ContentRuleList::parse(R"([
        {"trigger": {"url-filter": "ads", "resource-type": ["image", "script"], "load-type": ["third-party"]},
         "action": {"type": "block"}},
        {"trigger": {"url-filter": "ads/allowed"}, "action": {"type": "ignore-previous-rules"}},
        {"trigger": {"url-filter": "Track", "url-filter-is-case-sensitive": true, "unless-domain": ["*friendly.org"]},
         "action": {"type": "block"}}
    ])");
    ASSERT_TRUE(rules) << rules.error().toStdString();
    const QUrl page(QStringLiteral("https://news.example.com/story"));
    const QUrl friendly(QStringLiteral("https://www.friendly.org/"));
    struct Case { const char *url; const char *type; QUrl document; bool blocked; };
    const Case cases[] = {
        {"https://cdn.ads.net/x.png", "image", page, true},
        {"https://cdn.ads.net/x.css", "style-sheet", page, false},          // type not listed
        {"https://img.example.com/ads/x.png", "image", page, false},        // first party
        {"https://cdn.ads.net/ads/allowed/x.png", "image", page, false},    // ignored by the later rule
        {"https://t.net/Track.js", "script", page, true},
        {"https://t.net/track.js", "script", page, false},                  // case-sensitive filter
        {"https://t.net/Track.js", "script", friendly, false},              // unless-domain
    };
    for (const Case &c : cases)
        EXPECT_EQ(rules->blocks(QUrl(QString::fromLatin1(c.url)), QString::fromLatin1(c.type), c.document), c.blocked) << c.url;
}

// Each text has to fail as a whole instead of giving a list with the rule left out. The last one
// is close to valid: its resource-type is a bare string, where the test above passes an array.
TEST(ContentRuleList, RefusesWhatItCannotApply)
{
    const char *bad[] = {
        "not json",
        "{}",
        R"([{"trigger": {}, "action": {"type": "block"}}])",
        R"([{"trigger": {"url-filter": "("}, "action": {"type": "block"}}])",
        R"([{"trigger": {"url-filter": ".*"}, "action": {"type": "css-display-none", "selector": ".ad"}}])",
        R"([{"trigger": {"url-filter": ".*", "if-top-url": ["x"]}, "action": {"type": "block"}}])",
        R"([{"trigger": {"url-filter": ".*", "resource-type": "image"}, "action": {"type": "block"}}])",
    };
    for (const char *json : bad)
        EXPECT_FALSE(ContentRuleList::parse(json)) << json;
}
