// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/HeadPatches.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The patch puts this text directly after the plain head start tag. The comparisons are on whole
// strings, so the leading and trailing line breaks and the order of the three tags count: a change
// to any of them in the patch has to be repeated here.
const QString metas = QStringLiteral(
    "\n<meta name=\"google\" content=\"notranslate\">\n"
    "<meta name=\"translate\" content=\"no\">\n"
    "<meta http-equiv=\"content-language\" content=\"en\">\n");
// Unlike the translation tags above, this one is inserted without line breaks around it.
const QString blocking = QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">");

struct Case {
    const char *name;
    QString page;
    QString expected;
};

} // namespace

// The class rewrite works on text, not on parsed elements: once the body's double-quoted class is
// known, the same class text is replaced wherever it occurs, even inside a script string. The
// translation metas need a plain head start tag or an html tag; rows with neither show the body
// changed and no metas added.
TEST(HeadPatches, NotranslateHeadAndBody)
{
    // In the second row the head carries an attribute and so does not serve as the anchor. A
    // complete head of its own is put after the html start tag instead, with a line break before
    // and after it, and the page's head follows unchanged.
    const std::vector<Case> cases{
        {"plain head, double-quoted class of two words",
         u"<html><head><title>t</title></head><body class=\"article dark\"><p>x</p></body></html>"_qs,
         u"<html><head>"_qs + metas
             + u"<title>t</title></head><body class=\"notranslate article dark\" translate=\"no\"><p>x</p></body></html>"_qs},
        {"head with attributes gets a second head after <html>",
         u"<html lang=en><head id=h></head><body></body></html>"_qs,
         u"<html lang=en>\n<head>"_qs + metas + u"</head>\n<head id=h></head><body class=\"notranslate\" translate=\"no\"></body></html>"_qs},
        {"unquoted class becomes quoted", u"<head><body class=main>"_qs,
         u"<head>"_qs + metas + u"<body class=\"notranslate main\" translate=\"no\">"_qs},
        {"existing translate attribute stays beside the new one", u"<body translate=\"yes\" class=\"a\">"_qs,
         u"<body translate=\"yes\" class=\"notranslate a\" translate=\"no\">"_qs},
        {"blanks around = disappear in the double-quoted form", u"<body class = \"a\">"_qs,
         u"<body class=\"notranslate a\" translate=\"no\">"_qs},
        {"double-quoted class text elsewhere is rewritten too",
         u"<body class=\"x\"><div class=\"x\"></div><script>s='class=\"x\"'</script>"_qs,
         u"<body class=\"notranslate x\" translate=\"no\"><div class=\"notranslate x\" translate=\"no\"></div><script>s='class=\"notranslate x\" translate=\"no\"'</script>"_qs},
        {"no class, capitals: every <body is replaced in lower case", u"<BODY><p>&lt;body</p><body>"_qs,
         u"<body class=\"notranslate\" translate=\"no\"><p>&lt;body</p><body class=\"notranslate\" translate=\"no\">"_qs},
        {"nothing to anchor on", u"<p>just text</p>"_qs, u"<p>just text</p>"_qs},
        {"body tag never closed: the rest of the text is its attributes", u"<body class=\"a\""_qs,
         u"<body class=\"notranslate a\" translate=\"no\""_qs},
    };
    // EXPECT, not ASSERT, lets the remaining rows run after a mismatch; the streamed name tells
    // which row failed.
    for (const Case &c : cases)
        EXPECT_EQ(applyNotranslatePatch(c.page), c.expected) << c.name;
}

// For these two forms the replacement stops at the end of the body tag, where the double-quoted
// form above spreads over the page.
TEST(HeadPatches, SingleQuotedAndUnquotedClassesAreRewrittenInTheBodyTagAlone)
{
    // The nav row shows why: class=main is also the beginning of class=main-nav, so a page-wide
    // text replacement would break the second value. In the escaping row the value moves into
    // double quotes, where its own quote would end the attribute early unless written as an
    // entity.
    const std::vector<Case> cases{
        {"single-quoted words stay together", u"<body class='a b'><div class='a b'></div>"_qs,
         u"<body class=\"notranslate a b\" translate=\"no\"><div class='a b'></div>"_qs},
        {"an unquoted value that starts another one", u"<body class=main><nav class=main-nav></nav>"_qs,
         u"<body class=\"notranslate main\" translate=\"no\"><nav class=main-nav></nav>"_qs},
        {"a quote inside a single-quoted value is escaped", u"<body class='say\"hi'>"_qs,
         u"<body class=\"notranslate say&quot;hi\" translate=\"no\">"_qs},
        {"an attribute that only ends in class is not the class", u"<body data-class=\"x\">"_qs,
         u"<body class=\"notranslate\" translate=\"no\" data-class=\"x\">"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(applyNotranslatePatch(c.page), c.expected) << c.name;
}

// A head in capitals or with attributes is accepted here, although the translation patch passes
// over a head with attributes.
TEST(HeadPatches, ScriptBlockingPolicy)
{
    // The header row needs a look at the character after the five shared ones: matching "<head"
    // alone would place the policy inside the body.
    const std::vector<Case> cases{
        {"after the head start tag", u"<!DOCTYPE html><HEAD lang=x><title>t</title>"_qs,
         u"<!DOCTYPE html><HEAD lang=x>"_qs + blocking + u"<title>t</title>"_qs},
        {"no head: before everything, doctype included", u"<!DOCTYPE html><p>x"_qs, blocking + u"<!DOCTYPE html><p>x"_qs},
        {"a <header> is no head", u"<body><header>h</header>"_qs, blocking + u"<body><header>h</header>"_qs},
        {"an unclosed head start tag counts as none", u"<head"_qs, blocking + u"<head"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(insertScriptBlockingCSP(c.page), c.expected) << c.name;
}

// One page holds three metas: a quoted one with a line break between its attributes, an unrelated
// refresh, and an unquoted one with blanks around the equals sign. Only the refresh may survive.
TEST(HeadPatches, SecurityPolicyMetasGoWhateverTheirCaseOrLines)
{
    EXPECT_EQ(removeContentSecurityPolicyMetas(
                  u"<head><META HTTP-EQUIV='Content-Security-Policy'\n content=\"default-src 'none'\"><meta http-equiv=refresh content=1><meta\nhttp-equiv = content-security-policy content=x></head>"_qs),
              u"<head><meta http-equiv=refresh content=1></head>"_qs);
}
