// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/SavedPageStyles.h"

#include "Pellorin/capture/postprocess/TextRewrite.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Edits a saved page's text in two independent ways: it adds a style block that makes animated
// elements visible, and it gives video tags a drawn poster. For posters,
// addVideoPlaceholderPosters hands each video tag to posterForVideoTag, which decides whether one
// is needed and at what size. placeholderPosterURI then draws an SVG of that size and
// percentEncodeSVG turns it into text that fits inside an attribute.
constexpr int defaultPosterWidth = 640;
constexpr int defaultPosterHeight = 360;

// Zero, an empty string and a number too large for int all give the fallback.
int positiveOr(const QString &digits, int fallback)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok && value >= 1 ? value : fallback;
}

// The encoded address contains no double quote, so it cannot end the attribute early.
QString posterAttribute(const QSize &size)
{
    return QLatin1String("poster=\"") + SavedPageStyles::placeholderPosterURI(size.width(), size.height())
        + QLatin1Char('"');
}

bool isUnreserved(char32_t c)
{
    if (c == U'-' || c == U'.' || c == U'_' || c == U'~')
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Percent-encodes everything but letters, marks and digits in the Unicode sense
// and "-._~"; non-ASCII letters of a translated label stay readable.
QString percentEncodeSVG(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // The two halves of a surrogate pair are joined and the index moves past the second one,
        // so U+1F600 is encoded as one character, %F0%9F%98%80.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        if (isUnreserved(c)) {
            out.append(QString::fromUcs4(&c, 1));
            continue;
        }
        const QByteArray bytes = QString::fromUcs4(&c, 1).toUtf8();
        for (const char byte : bytes)
            out.append(QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper());
    }
    return out;
}

} // namespace

QString SavedPageStyles::animationFixStyleBlock()
{
    // Classes containing "Out" are spared because those animations are meant to end invisible. The
    // !important flag is needed to beat the ordinary opacity and visibility rules that hide the
    // elements, inline ones included.
    return QStringLiteral(
        "<style id=\"pel-anim-fix\">.brz-animated,[data-aos],.wow,.et-waypoint,[data-sal],"
        ".animate__animated:not([class*=\"Out\"]):not([class*=\"out\"])"
        "{opacity:1 !important;visibility:visible !important;}</style>");
}

QString SavedPageStyles::injectAnimationFixStyle(const QString &html, bool animationProbeFoundHiddenContent)
{
    if (!animationProbeFoundHiddenContent)
        return html;
    // A page without a closing head tag gets the block at its very end, where browsers still apply
    // it.
    if (!html.contains(QLatin1String("</head>"), Qt::CaseInsensitive))
        return html + animationFixStyleBlock();
    static const QRegularExpression headEnd(QStringLiteral("</head>"), QRegularExpression::CaseInsensitiveOption);
    return TextRewrite::replaceAllLiterally(html, headEnd, animationFixStyleBlock() + QLatin1String("</head>"));
}

QString SavedPageStyles::addVideoPlaceholderPosters(const QString &html)
{
    if (!html.contains(QLatin1String("<video"), Qt::CaseInsensitive))
        return html;
    static const QRegularExpression videoTag(QStringLiteral("<video\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    if (!videoTag.isValid())
        return html;
    return TextRewrite::rewriteMatches(html, videoTag, [](const QRegularExpressionMatch &m) {
        return posterForVideoTag(m.captured(0));
    });
}

// The cases are tried in order: a placeholder SVG is redrawn at its own size, an empty data:
// poster is replaced, any other poster is kept, and a tag without one gains one.
std::optional<QString> SavedPageStyles::posterForVideoTag(const QString &tag)
{
    // Expects literal single quotes around the sizes, width before height. Posters drawn here have
    // their quotes encoded, so they do not match, and a second run leaves them as they are.
    static const QRegularExpression placeholderSVG(
        QStringLiteral("poster=\"data:image/svg\\+xml,%3Csvg[^\"]*?width='(\\d+)'[^\"]*?height='(\\d+)'[^\"]*?%3E%3C/svg%3E\""),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression emptyData(QStringLiteral("poster=(?:\"data:,?\"|'data:,?'|data:,)"),
                                              QRegularExpression::CaseInsensitiveOption);

    if (const QRegularExpressionMatch m = placeholderSVG.match(tag); m.hasMatch()) {
        const QSize size(positiveOr(m.captured(1), defaultPosterWidth), positiveOr(m.captured(2), defaultPosterHeight));
        QString out = tag;
        out.replace(m.capturedStart(), m.capturedLength(), posterAttribute(size));
        return out;
    }
    if (const QRegularExpressionMatch m = emptyData.match(tag); m.hasMatch()) {
        QString out = tag;
        out.replace(m.capturedStart(), m.capturedLength(), posterAttribute(videoPosterDimensions(tag)));
        return out;
    }
    if (tag.contains(QLatin1String("poster="), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype at = tag.indexOf(QLatin1String("<video"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    QString out = tag;
    // Six is the length of "<video". The rest of the tag follows unchanged, so its other
    // attributes survive.
    out.replace(at, 6, QLatin1String("<video ") + posterAttribute(videoPosterDimensions(tag)));
    return out;
}

// Each side falls back on its own: a tag with only width="320" gives 320 by 360. A single digit
// does not match and also yields the default.
QSize SavedPageStyles::videoPosterDimensions(const QString &tag)
{
    static const QRegularExpression width(QStringLiteral("width=\"?(\\d{2,5})"));
    static const QRegularExpression height(QStringLiteral("height=\"?(\\d{2,5})"));
    const QRegularExpressionMatch w = width.match(tag);
    const QRegularExpressionMatch h = height.match(tag);
    return QSize(w.hasMatch() ? positiveOr(w.captured(1), defaultPosterWidth) : defaultPosterWidth,
                 h.hasMatch() ? positiveOr(h.captured(1), defaultPosterHeight) : defaultPosterHeight);
}

QString SavedPageStyles::posterLabel()
{
    return QCoreApplication::translate("SavedPageStyles", "Video not archived");
}

QString SavedPageStyles::placeholderPosterURI(int width, int height)
{
    QString label = posterLabel();
    // The ampersand must go first, or the ones introduced by the next two replacements would be
    // escaped again.
    label.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    label.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    label.replace(QLatin1Char('>'), QLatin1String("&gt;"));

    const int W = width;
    const int H = height;
    // Everything is scaled from the shorter side in whole numbers. For 640 by 360: m = 360, S =
    // 72, stroke 5, font 25, cx = 320, cy = 156, h = 48. The body starts at 272, 132 and the lens
    // runs from x = 344 to 368.
    const int m = std::min(W, H);
    // The limits meet the formulas without a jump, as 140 / 5 is 28 and 154 / 14 is 11. The floor
    // of 28 also keeps the stroke at 2 or more.
    const int S = m < 140 ? 28 : m / 5;
    const int strokeWidth = S / 14;
    const int fontSize = m < 154 ? 11 : m / 14;
    const int cx = W / 2;
    const int cy = H / 2 - S / 3;
    const int h = 2 * S / 3;
    // Body and lens together are S + S / 3 wide, about twice h, so starting h to the left centres
    // the drawing on cx.
    const int bodyX = cx - h;
    const int bodyY = cy - S / 3;
    const int rx = S / 10;
    const int x1 = bodyX + S;
    const int x2 = x1 + S / 3;
    const auto n = [](int v) { return QString::number(v); };

    const QString svg =
        QLatin1String("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + n(W) + QLatin1String("\" height=\"") + n(H)
        + QLatin1String("\" viewBox=\"0 0 ") + n(W) + QLatin1Char(' ') + n(H) + QLatin1String("\">")
        + QLatin1String("<rect width=\"100%\" height=\"100%\" fill=\"#26292e\"/>")
        + QLatin1String("<g stroke=\"#8e959e\" stroke-width=\"") + n(strokeWidth)
        + QLatin1String("\" fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\">")
        + QLatin1String("<rect x=\"") + n(bodyX) + QLatin1String("\" y=\"") + n(bodyY) + QLatin1String("\" width=\"")
        + n(S) + QLatin1String("\" height=\"") + n(h) + QLatin1String("\" rx=\"") + n(rx) + QLatin1String("\"/>")
        + QLatin1String("<path d=\"M ") + n(x1) + QLatin1Char(' ') + n(cy - S / 6) + QLatin1String(" L ") + n(x2)
        + QLatin1Char(' ') + n(bodyY) + QLatin1String(" L ") + n(x2) + QLatin1Char(' ') + n(bodyY + h)
        + QLatin1String(" L ") + n(x1) + QLatin1Char(' ') + n(cy + S / 6) + QLatin1String(" Z\"/>")
        + QLatin1String("<line x1=\"") + n(cx - S) + QLatin1String("\" y1=\"") + n(cy + h) + QLatin1String("\" x2=\"")
        + n(cx + S) + QLatin1String("\" y2=\"") + n(cy - h) + QLatin1String("\"/>") + QLatin1String("</g>")
        + QLatin1String("<text x=\"") + n(cx) + QLatin1String("\" y=\"") + n(cy + S)
        + QLatin1String("\" fill=\"#8e959e\" font-family=\"-apple-system,Helvetica,Arial,sans-serif\" font-size=\"")
        + n(fontSize) + QLatin1String("\" text-anchor=\"middle\">") + label + QLatin1String("</text></svg>");
    // Encoding also covers the "#" of the colours, which would otherwise start a URL fragment and
    // cut the picture short.
    return QLatin1String("data:image/svg+xml,") + percentEncodeSVG(svg);
}
