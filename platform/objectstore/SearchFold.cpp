// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchFold.h"

namespace SearchFold {
namespace {

// Below U+0300 every character is its own composed form.
bool mayDecompose(QStringView text)
{
    for (QChar c : text) {
        // A precomposed é (U+00E9) stays below the limit, while e followed by the combining accent
        // U+0301 reaches it.
        if (c.unicode() >= 0x0300)
            return true;
    }
    return false;
}

} // namespace

QString composed(const QString &text)
{
    return mayDecompose(text) ? text.normalized(QString::NormalizationForm_C) : text;
}

QString needle(const QString &searched)
{
    // Composed before folding, in the same order as the second form kept by fieldsText, so the two
    // can be compared directly.
    return composed(searched).toCaseFolded();
}

bool contains(const QString &text, const QString &searched)
{
    const QString wanted = composed(searched);
    if (text.contains(wanted, Qt::CaseInsensitive))
        return true;
    // Composing such a text would change nothing, so a second search could not find more.
    if (!mayDecompose(text))
        return false;
    return composed(text).contains(wanted, Qt::CaseInsensitive);
}

QString fieldsText(const QStringList &texts)
{
    QString joined;
    for (const QString &text : texts) {
        const QString folded = text.toCaseFolded();
        joined += folded;
        // Closing each text keeps a match from running across two: "ab" and "cd" do not match
        // "bc".
        joined += separator;
        if (mayDecompose(text)) {
            const QString composedFolded = composed(text).toCaseFolded();
            if (composedFolded != folded) {
                joined += composedFolded;
                joined += separator;
            }
        }
    }
    return joined;
}

} // namespace SearchFold
