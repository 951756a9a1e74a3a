// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlSelector.h"

#include "platform/html/HtmlNode.h"

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Digits may come first, so "#1a" parses. Units from 0x80 up pass unchecked, which lets the two
// halves of a surrogate pair through one after the other.
bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
}

// Recursive descent with a single position: run reads the list, parseComplex a chain of compounds,
// parseCompound the tests on one element, parseAttribute the inside of brackets. An empty optional
// means a syntax error and ends the parse, so m_pos is not restored on failure.
class Parser {
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    std::optional<QList<HtmlSelector::Complex>> run()
    {
        // One bad alternative rejects the whole list. Each turn must yield a selector, so an empty
        // text and a trailing comma ("a,") both fail, and a returned list has at least one entry.
        QList<HtmlSelector::Complex> list;
        for (;;) {
            skipSpace();
            auto complex = parseComplex();
            if (!complex)
                return std::nullopt;
            list.append(*complex);
            skipSpace();
            if (atEnd())
                return list;
            if (peek() != u',')
                return std::nullopt;
            ++m_pos;
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // The null character given at the end is neither syntax nor part of an identifier, so callers
    // can compare peek() without testing atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    void skipSpace()
    {
        while (!atEnd() && isSpace(peek()))
            ++m_pos;
    }

    QString parseIdent()
    {
        QString out;
        while (!atEnd()) {
            QChar c = peek();
            // A backslash takes the next unit literally: a\:b gives a:b. With nothing after it, it
            // ends the name and the caller then rejects it.
            if (c == u'\\' && m_pos + 1 < m_text.size()) {
                out += m_text.at(m_pos + 1);
                m_pos += 2;
                continue;
            }
            if (!isIdentChar(c))
                break;
            out += c;
            ++m_pos;
        }
        return out;
    }

    // Keeps combinators one shorter than compounds, which matchesFrom relies on when it indexes
    // both. "ul > li a" gives the compounds ul, li, a and the combinators child, descendant.
    std::optional<HtmlSelector::Complex> parseComplex()
    {
        HtmlSelector::Complex complex;
        auto first = parseCompound();
        if (!first)
            return std::nullopt;
        complex.compounds.append(*first);
        for (;;) {
            // White space may be a combinator or may just surround ">", a comma or the end. It is
            // skipped and remembered, and what follows settles its meaning.
            const qsizetype before = m_pos;
            skipSpace();
            const bool sawSpace = m_pos > before;
            if (atEnd() || peek() == u',')
                return complex;
            HtmlSelector::Combinator combinator = HtmlSelector::Combinator::descendant;
            if (peek() == u'>') {
                combinator = HtmlSelector::Combinator::child;
                ++m_pos;
                skipSpace();
            } else if (!sawSpace) {
                // The compound stopped at something it could not take in, such as the colon in
                // "a:hover". Unsupported syntax fails here instead of being ignored.
                return std::nullopt;
            }
            auto next = parseCompound();
            if (!next)
                return std::nullopt;
            complex.combinators.append(combinator);
            complex.compounds.append(*next);
        }
    }

    std::optional<HtmlSelector::Compound> parseCompound()
    {
        HtmlSelector::Compound compound;
        // Tells "*", which leaves the fields empty and so matches every element, from finding
        // nothing, which is an error.
        bool any = false;
        if (peek() == u'*') {
            ++m_pos;
            any = true;
        } else if (isIdentChar(peek())) {
            compound.tagName = parseIdent().toLower();
            any = true;
        }
        for (;;) {
            const QChar c = peek();
            if (c == u'#' || c == u'.') {
                ++m_pos;
                QString name = parseIdent();
                if (name.isEmpty())
                    return std::nullopt;
                (c == u'#' ? compound.ids : compound.classes).append(name);
            } else if (c == u'[') {
                ++m_pos;
                auto test = parseAttribute();
                if (!test)
                    return std::nullopt;
                compound.attributes.append(*test);
            } else {
                break;
            }
            any = true;
        }
        if (!any)
            return std::nullopt;
        return compound;
    }

    std::optional<HtmlSelector::AttributeTest> parseAttribute()
    {
        HtmlSelector::AttributeTest test;
        skipSpace();
        test.name = parseIdent().toLower();
        if (test.name.isEmpty())
            return std::nullopt;
        skipSpace();
        if (peek() == u']') {
            ++m_pos;
            return test;
        }
        using Op = HtmlSelector::AttributeOperator;
        const QChar c = peek();
        if (c == u'=') {
            test.op = Op::equals;
            ++m_pos;
        } else {
            // The other operators take two characters, so the second must exist and be "=" before
            // the first is examined. A text that ends early fails here too.
            if (m_pos + 1 >= m_text.size() || m_text.at(m_pos + 1) != u'=')
                return std::nullopt;
            if (c == u'^')
                test.op = Op::prefix;
            else if (c == u'*')
                test.op = Op::contains;
            else if (c == u'$')
                test.op = Op::suffix;
            else if (c == u'~')
                test.op = Op::regex;
            else
                return std::nullopt;
            m_pos += 2;
        }
        skipSpace();
        auto value = parseValue();
        if (!value)
            return std::nullopt;
        test.value = *value;
        // Compiling here saves doing it at each match and turns a faulty pattern into a parse
        // failure. An empty pattern would match every value, so it is refused.
        if (test.op == Op::regex) {
            test.pattern = QRegularExpression(test.value);
            if (!test.pattern.isValid() || test.value.isEmpty())
                return std::nullopt;
        }
        return test;
    }

    // A quoted string, or bare text up to the "]" that closes the test (a
    // bare regular expression may hold bracketed classes of its own).
    std::optional<QString> parseValue()
    {
        QString out;
        const QChar quote = peek();
        if (quote == u'"' || quote == u'\'') {
            ++m_pos;
            while (!atEnd() && peek() != quote) {
                // Inside quotes the backslash itself is dropped, so an escaped quote joins the
                // value without ending it.
                if (peek() == u'\\' && m_pos + 1 < m_text.size()) {
                    out += m_text.at(m_pos + 1);
                    m_pos += 2;
                    continue;
                }
                out += peek();
                ++m_pos;
            }
            if (atEnd())
                return std::nullopt;
            ++m_pos;
            skipSpace();
            if (peek() != u']')
                return std::nullopt;
            ++m_pos;
            return out;
        }
        int depth = 0;
        while (!atEnd()) {
            const QChar c = peek();
            // Bare text keeps the backslash, so \d in a pattern reaches the regular expression
            // whole, and an escaped bracket does not change depth.
            if (c == u'\\' && m_pos + 1 < m_text.size()) {
                out += c;
                out += m_text.at(m_pos + 1);
                m_pos += 2;
                continue;
            }
            if (c == u'[')
                ++depth;
            // In "[a~=[bc]d]" the bracket after c brings depth from 1 to 0 and stays in the value;
            // the last one meets depth 0 and closes the test, leaving "[bc]d".
            if (c == u']') {
                if (depth == 0) {
                    ++m_pos;
                    return out.trimmed();
                }
                --depth;
            }
            out += c;
            ++m_pos;
        }
        return std::nullopt;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

bool hasClass(const QString &classAttribute, const QString &name)
{
    // forEachClass cannot be stopped early, so a hit is carried along through the remaining names.
    // Case matters in the comparison.
    bool found = false;
    HtmlSelector::forEachClass(classAttribute, [&](QStringView part) { found = found || part == name; });
    return found;
}

} // namespace

// A cheap check that spares forEachClass the regular-expression split when plain spaces alone
// separate the names.
bool HtmlSelector::hasOtherSpaces(const QString &classAttribute)
{
    return classAttribute.contains(u'\t') || classAttribute.contains(u'\n') || classAttribute.contains(u'\r')
        || classAttribute.contains(u'\f');
}

QStringList HtmlSelector::splitOnSpaces(const QString &classAttribute)
{
    static const QRegularExpression spaces(QStringLiteral("[ \\t\\n\\r\\f]+"));
    return classAttribute.split(spaces, Qt::SkipEmptyParts);
}

Expected<HtmlSelector, HtmlError> HtmlSelector::parse(const QString &text)
{
    auto list = Parser(text).run();
    if (!list)
        return unexpected(HtmlError { HtmlError::Code::invalidSelector, text });
    HtmlSelector selector;
    selector.m_alternatives = std::move(*list);
    return selector;
}

bool HtmlSelector::matches(const HtmlNode &element) const
{
    if (!element.isElement())
        return false;
    // Starts at the last compound, which describes the element itself. A parsed alternative has at
    // least one compound, so the index is not negative.
    for (const Complex &complex : m_alternatives) {
        if (matchesFrom(complex, int(complex.compounds.size()) - 1, element))
            return true;
    }
    return false;
}

// Works from right to left: the compound at index must match this element, then recursion seeks
// the earlier ones among its ancestors. With "ul > li a", index 2 tests the a, combinators.at(1)
// accepts an li at any height, and combinators.at(0) demands a ul as that li's direct parent.
bool HtmlSelector::matchesFrom(const Complex &complex, int index, const HtmlNode &element)
{
    if (!matchesCompound(complex.compounds.at(index), element))
        return false;
    if (index == 0)
        return true;
    const Combinator combinator = complex.combinators.at(index - 1);
    // Going on after a failed recursion is the backtracking a descendant needs: if the nearest li
    // is not directly in a ul, an outer li may be. A parent that is not an element, such as the
    // document, ends the walk.
    for (HtmlNode *ancestor = element.parent(); ancestor && ancestor->isElement(); ancestor = ancestor->parent()) {
        if (matchesFrom(complex, index - 1, *ancestor))
            return true;
        if (combinator == Combinator::child)
            return false;
    }
    return false;
}

bool HtmlSelector::matchesCompound(const Compound &compound, const HtmlNode &element)
{
    // The parser lower-cased the wanted name, while SVG names keep their case, so linearGradient
    // needs this comparison to match.
    if (!compound.tagName.isEmpty() && element.tagName().compare(compound.tagName, Qt::CaseInsensitive) != 0)
        return false;
    for (const QString &id : compound.ids) {
        // Without an id the optional is empty and unequal to every string, so the element fails as
        // well.
        if (element.attribute(QStringLiteral("id")) != id)
            return false;
    }
    if (!compound.classes.isEmpty()) {
        const auto classAttribute = element.attribute(QStringLiteral("class"));
        if (!classAttribute)
            return false;
        for (const QString &name : compound.classes) {
            if (!hasClass(*classAttribute, name))
                return false;
        }
    }
    for (const AttributeTest &test : compound.attributes) {
        const auto value = element.attribute(test.name);
        if (!value)
            return false;
        switch (test.op) {
        case AttributeOperator::exists:
            break;
        case AttributeOperator::equals:
            if (*value != test.value)
                return false;
            break;
        case AttributeOperator::prefix:
            // Every string starts with the empty string, so without this check an empty value
            // would match wherever the attribute exists. contains and suffix guard likewise.
            if (test.value.isEmpty() || !value->startsWith(test.value))
                return false;
            break;
        case AttributeOperator::contains:
            if (test.value.isEmpty() || !value->contains(test.value))
                return false;
            break;
        case AttributeOperator::suffix:
            if (test.value.isEmpty() || !value->endsWith(test.value))
                return false;
            break;
        case AttributeOperator::regex:
            // A match anywhere in the value is enough; a pattern for the whole value must bring
            // its own anchors.
            if (!test.pattern.match(*value).hasMatch())
                return false;
            break;
        }
    }
    return true;
}
