// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/HeadPatches.h"

#include <QRegularExpression>

namespace {

// Rewrites saved-page markup by text search, without building a document. The translation patch
// edits the head first and only then looks for the body tag, because the inserted lines shift
// every later position. The script-blocking insertion finds its place through headStartTagEnd. The
// policy removal also matches the element that insertion adds, so a page that needs both must have
// the removal done first.
const QString metaLines = QStringLiteral(
    "<meta name=\"google\" content=\"notranslate\">\n"
    "<meta name=\"translate\" content=\"no\">\n"
    "<meta http-equiv=\"content-language\" content=\"en\">\n");

const QString scriptBlockingElement =
    QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">");

// Stands in for "<body" alone and so has no closing ">": the tag's own attributes follow it.
const QString bodyReplacement = QStringLiteral("<body class=\"notranslate\" translate=\"no\"");

// The attribute name must stand on its own: "data-class=" is another attribute.
const QRegularExpression &doubleQuotedClass()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w-])class\\s*=\\s*\"([^\"]*)\""));
    return re;
}

const QRegularExpression &doubleQuotedClassHead()
{
    static const QRegularExpression re(QStringLiteral("class\\s*=\\s*\""));
    return re;
}

const QRegularExpression &singleQuotedClass()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w-])class\\s*=\\s*'([^']*)'"));
    return re;
}

// The value needs at least one character and ends at whitespace, a quote or ">", so quoted and
// empty values do not match.
const QRegularExpression &unquotedClass()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w-])class\\s*=\\s*([^\\s>\"']+)"));
    return re;
}

// A value taken from single quotes may hold double quotes, which would end the new attribute
// early, so they are escaped. The value main gives class="notranslate main" translate="no".
QString quotedClassAttribute(QString value)
{
    value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QStringLiteral("class=\"notranslate ") + value + QStringLiteral("\" translate=\"no\"");
}

QString patchHead(const QString &html)
{
    QString out = html;
    const qsizetype head = out.indexOf(QLatin1String("<head>"));
    if (head >= 0) {
        // "<head>" is 6 characters long, so for a tag at 20 the lines go in at 26, ahead of
        // everything else in the head.
        out.insert(head + 6, QLatin1Char('\n') + metaLines);
        return out;
    }
    const qsizetype htmlTag = out.indexOf(QLatin1String("<html"));
    if (htmlTag < 0)
        return out;
    const qsizetype close = out.indexOf(QLatin1Char('>'), htmlTag + 5);
    if (close < 0)
        return out;
    out.insert(close + 1, QStringLiteral("\n<head>\n") + metaLines + QStringLiteral("</head>\n"));
    return out;
}

} // namespace

QString applyNotranslatePatch(const QString &html)
{
    QString out = patchHead(html);

    const qsizetype body = out.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (body < 0)
        return out;
    const qsizetype attributesStart = body + 5;
    qsizetype attributesEnd = out.indexOf(QLatin1Char('>'), attributesStart);
    // An unfinished body tag is taken to run to the end of the text.
    if (attributesEnd < 0)
        attributesEnd = out.size();
    const QString attributes = out.mid(attributesStart, attributesEnd - attributesStart);

    if (const QRegularExpressionMatch quoted = doubleQuotedClass().match(attributes); quoted.hasMatch()) {
        // The same attribute text elsewhere (a twin element, a script that
        // writes it) keeps matching the body's, so it is rewritten everywhere.
        const QString old = quoted.captured(0);
        // For example, class="a b" becomes class="notranslate a b" translate="no"; the closing
        // quote is already part of the matched text.
        QString patched = old;
        patched.replace(doubleQuotedClassHead(), QStringLiteral("class=\"notranslate "));
        patched += QStringLiteral(" translate=\"no\"");
        out.replace(old, patched);
        return out;
    }

    // Single-quoted and unquoted values are rewritten in the body tag alone:
    // their text ("class=main") is also the start of other values
    // ("class=main-nav") that a page-wide replacement would break.
    QRegularExpressionMatch other = singleQuotedClass().match(attributes);
    if (!other.hasMatch())
        other = unquotedClass().match(attributes);
    if (other.hasMatch()) {
        const QString value = other.captured(1).trimmed();
        // The match position counts from the start of the attributes, so their offset is added.
        // With "<body class=main>" at 100, the attributes start at 105, the match at 1, and 10
        // characters from 106 are replaced.
        out.replace(attributesStart + other.capturedStart(0), other.capturedLength(0), quotedClassAttribute(value));
        return out;
    }

    // Reached when the body tag has no class value to extend: <body id="a"> becomes <body
    // class="notranslate" translate="no" id="a">. Each "<body" in the text is replaced, in any
    // letter case.
    out.replace(QLatin1String("<body"), bodyReplacement, Qt::CaseInsensitive);
    return out;
}

qsizetype headStartTagEnd(const QString &html)
{
    static const QRegularExpression headStart(QStringLiteral("<head(?=[\\s/>])"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = headStart.match(html);
    if (!match.hasMatch())
        return -1;
    // The lookahead leaves the character after the name unread, so the search can find a ">" right
    // there: "<head>" at 0 matches up to 5, and the result is 6.
    const qsizetype close = html.indexOf(QLatin1Char('>'), match.capturedEnd());
    return close < 0 ? -1 : close + 1;
}

QString insertScriptBlockingCSP(const QString &html)
{
    const qsizetype at = headStartTagEnd(html);
    QString out = html;
    if (at < 0)
        return scriptBlockingElement + out;
    out.insert(at, scriptBlockingElement);
    return out;
}

QString removeContentSecurityPolicyMetas(const QString &html)
{
    // Since [^>]* cannot cross a ">", a match stays within one tag. The quotes around the policy
    // name are optional, and attributes may stand before or after it.
    static const QRegularExpression policy(
        QStringLiteral("<meta[^>]*http-equiv\\s*=\\s*[\"']?content-security-policy[\"']?[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // A plain search spares pages without such an attribute the costlier pattern and returns them
    // unchanged.
    if (!html.contains(QLatin1String("http-equiv"), Qt::CaseInsensitive))
        return html;
    QString out = html;
    out.replace(policy, QString());
    return out;
}
