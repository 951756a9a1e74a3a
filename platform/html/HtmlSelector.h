// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/html/HtmlError.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

class HtmlNode;

// A parsed CSS selector list. Supported: type and universal selectors, #id,
// .class, attribute tests ([a], [a=v], [a^=v], [a*=v], [a$=v], [a~=v]), the
// descendant and child combinators, and lists separated by commas. Values may
// be quoted or bare.
//
// "~=" is a regular-expression test: the value must contain a match of the
// expression that follows ("link[rel~=(?i)stylesheet]" matches a rel of
// "alternate StyleSheet"). The word-list meaning of CSS is written as a
// pattern when wanted ("[class~=(^|\s)menu(\s|$)]"), or as ".menu".
class HtmlSelector {
public:
    static Expected<HtmlSelector, HtmlError> parse(const QString &text);

    bool matches(const HtmlNode &element) const;

    // Calls `visit` with each class name of a class attribute as a ".name"
    // test reads it (a name may come more than once).
    template <typename Visit> static void forEachClass(const QString &classAttribute, Visit &&visit);

    enum class Combinator { descendant, child };
    enum class AttributeOperator { exists, equals, prefix, contains, suffix, regex };
    struct AttributeTest {
        QString name;
        AttributeOperator op = AttributeOperator::exists;
        QString value;
        QRegularExpression pattern;
    };
    struct Compound {
        QString tagName; // empty: any element
        QStringList ids;
        QStringList classes;
        QList<AttributeTest> attributes;
    };
    struct Complex {
        QList<Compound> compounds;
        QList<Combinator> combinators; // between compounds[i] and compounds[i + 1]
    };

private:
    static bool hasOtherSpaces(const QString &classAttribute);
    static QStringList splitOnSpaces(const QString &classAttribute);
    static bool matchesCompound(const Compound &compound, const HtmlNode &element);
    static bool matchesFrom(const Complex &complex, int index, const HtmlNode &element);

    QList<Complex> m_alternatives;
};

template <typename Visit> void HtmlSelector::forEachClass(const QString &classAttribute, Visit &&visit)
{
    for (QStringView part : QStringView(classAttribute).tokenize(u' ', Qt::SkipEmptyParts)) {
        if (const QStringView name = part.trimmed(); !name.isEmpty())
            visit(name);
    }
    // Tabs and line breaks also separate class names.
    if (hasOtherSpaces(classAttribute)) {
        for (const QString &name : splitOnSpaces(classAttribute))
            visit(QStringView(name));
    }
}
