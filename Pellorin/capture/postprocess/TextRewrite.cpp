// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/TextRewrite.h"

namespace TextRewrite {

// Replaces regular-expression matches in a single forward pass: the callback is asked about each
// match in turn, and the literal variant is the same walk with a constant answer. An invalid
// pattern returns the text unchanged.
QString rewriteMatches(const QString &text, const QRegularExpression &pattern, const MatchRewrite &rewrite)
{
    if (!pattern.isValid())
        return text;
    QString out;
    qsizetype copied = 0;
    bool changed = false;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        std::optional<QString> replacement = rewrite(match);
        // `copied` stays where it is, so a kept match goes out with the stretch before the next
        // replacement or with the tail.
        if (!replacement)
            continue;
        // The buffer is reserved only at the first real replacement, so a text without one costs
        // no copy.
        if (!changed) {
            out.reserve(text.size() + 1024);
            changed = true;
        }
        out.append(QStringView(text).mid(copied, match.capturedStart() - copied));
        out.append(*replacement);
        copied = match.capturedEnd();
    }
    if (!changed)
        return text;
    out.append(QStringView(text).mid(copied));
    return out;
}

QString replaceAllLiterally(const QString &text, const QRegularExpression &pattern, const QString &replacement)
{
    return rewriteMatches(text, pattern, [&](const QRegularExpressionMatch &) { return replacement; });
}

std::optional<QRegularExpression> caseInsensitive(const QString &pattern)
{
    QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    if (!re.isValid())
        return std::nullopt;
    return re;
}

} // namespace TextRewrite
