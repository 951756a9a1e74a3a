// SPDX-License-Identifier: AGPL-3.0-or-later
// Text repair of a saved page: scroll locks and consent-message containers
// left behind by the live page would keep the saved copy from scrolling.
#include "Pellorin/capture/pagesteps/ConsentWallRemoval.h"

#include <QRegularExpression>

#include <functional>

namespace {

const QStringList scrollLockClassNames{
    QStringLiteral("sp-message-open"), QStringLiteral("modal-open"),      QStringLiteral("no-scroll"),
    QStringLiteral("noscroll"),        QStringLiteral("overflow-hidden"), QStringLiteral("overflow-y-hidden"),
    QStringLiteral("is-locked"),       QStringLiteral("scroll-locked"),
};

// Backs up the edits made to the tags: these rules override ordinary scroll locks set in the
// page's own style sheets, which the text repair does not read.
const QString scrollFixStyle = QStringLiteral(
    "<style id=\"sf-scroll-fix\">"
    "html, body { overflow: auto !important; overflow-y: auto !important; position: static !important;"
    " height: auto !important; min-height: 100% !important; }"
    " [id^=\"sp_message_container_\"], [id^=\"sp_message_iframe_\"], .sp_veil, .sp_message_container"
    " { display: none !important; visibility: hidden !important; pointer-events: none !important; }"
    " animated-image img { display: block !important; visibility: visible !important; opacity: 1 !important; }"
    " animated-image [data-target=\"animated-image.originalImage\"], animated-image [data-target=\"imageFile.originalImage\"]"
    " { display: block !important; visibility: visible !important; opacity: 1 !important; }"
    " animated-image { display: inline-block !important; max-width: 100% !important; }"
    "</style>");

// Rewrites every match of `pattern` from the last to the first, so that the
// text outside the rewritten tags stays as it was.
QString rewriteMatches(const QString &text, const QRegularExpression &pattern, const std::function<QString(const QString &)> &rewrite)
{
    QList<QRegularExpressionMatch> matches;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        matches.append(it.next());
    QString out = text;
    // Going backwards keeps the stored offsets valid, because a replacement of another length
    // moves only the text behind it. Going forwards, a tag shortened by 10 characters would put
    // later matches 10 characters off.
    for (auto match = matches.crbegin(); match != matches.crend(); ++match)
        out.replace(match->capturedStart(), match->capturedLength(), rewrite(match->captured()));
    return out;
}

// Class names are compared as whole tokens without regard to case: `home Modal-Open dark` becomes
// `home dark`, while `modal-opener` stays. A class attribute that loses all its tokens remains,
// empty.
QString unlockTag(const QString &tag)
{
    static const QRegularExpression classAttribute(QStringLiteral("(class\\s*=\\s*\")([^\"]*)(\")"),
                                                   QRegularExpression::CaseInsensitiveOption);
    QString out = tag;
    if (const auto match = classAttribute.match(out); match.hasMatch()) {
        QStringList kept;
        for (const QString &token : match.captured(2).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!scrollLockClassNames.contains(token, Qt::CaseInsensitive))
                kept.append(token);
        }
        out.replace(match.capturedStart(2), match.capturedLength(2), kept.join(QLatin1Char(' ')));
    }
    for (const auto &[property, value] : {std::pair{"overflow", "hidden"}, {"overflow-y", "hidden"}, {"position", "fixed"}}) {
        const QRegularExpression declaration(QStringLiteral("%1\\s*:\\s*%2\\s*;?").arg(QLatin1String(property), QLatin1String(value)),
                                             QRegularExpression::CaseInsensitiveOption);
        // "overflow" must not eat the start of "overflow-y".
        const QRegularExpression guarded(QStringLiteral("(?<![\\w-])") + declaration.pattern(), QRegularExpression::CaseInsensitiveOption);
        // The look-behind also keeps a match from starting inside a longer name such as
        // `text-overflow`. The semicolon goes with the declaration: `overflow:hidden;color:red`
        // leaves `color:red`.
        out.remove(guarded);
    }
    // Only an attribute emptied by the loop above goes; one with other declarations left stays.
    out.remove(QStringLiteral("style=\"\""));
    return out;
}

// Expects a complete opening tag, as the patterns of the caller deliver it. The new attributes
// must go in front of the closing bracket, or in front of the slash of a self-closing tag, which
// is why either one or two characters are cut off and put back.
QString hideMessageContainer(const QString &tag)
{
    const qsizetype end = tag.endsWith(QLatin1String("/>")) ? tag.size() - 2 : tag.size() - 1;
    return tag.left(end)
        + QStringLiteral(" hidden style=\"display:none !important; visibility:hidden !important; pointer-events:none !important;\"")
        + tag.mid(end);
}

} // namespace

QString ConsentWallRemoval::removeConsentWallAndScrollLock(const QString &html)
{
    QString out = html;
    for (const QString &name : {QStringLiteral("html"), QStringLiteral("body")}) {
        const QRegularExpression openTag(QStringLiteral("<%1\\b[^>]*>").arg(name), QRegularExpression::CaseInsensitiveOption);
        out = rewriteMatches(out, openTag, unlockTag);
    }
    // The id is matched as written without quotes. An element with a quoted id is hidden by the
    // style rules alone.
    static const QRegularExpression container(QStringLiteral("<div\\b[^>]*\\bid=sp_message_container_[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression frame(QStringLiteral("<iframe\\b[^>]*\\bid=sp_message_iframe_[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    out = rewriteMatches(out, container, hideMessageContainer);
    out = rewriteMatches(out, frame, hideMessageContainer);
    static const QRegularExpression headEnd(QStringLiteral("</head>"), QRegularExpression::CaseInsensitiveOption);
    // At the end of the head the rules follow the head's own styles, so they win over equally
    // specific !important rules there. Without a closing head tag the style goes in front of the
    // whole text.
    if (out.contains(headEnd))
        out = rewriteMatches(out, headEnd, [](const QString &tag) { return scrollFixStyle + tag; });
    else
        out.prepend(scrollFixStyle);
    return out;
}
