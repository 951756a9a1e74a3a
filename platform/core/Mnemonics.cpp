// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/Mnemonics.h"

#include <QRegularExpression>

QString withLiteralAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString withoutMnemonics(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // A lone "&" at the very end marks no letter and is dropped.
            if (i + 1 == text.size())
                break;
            // Skipping the mark and appending what follows also turns "&&" into a single "&".
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

QString toolbarLabel(const QString &menuText)
{
    static const QRegularExpression appendedKey(QStringLiteral("\\s*[(\uFF08]&[^&][)\uFF09]"));
    static const QRegularExpression ellipsis(QStringLiteral("\\s*(\u2026|\\.\\.\\.)$"));
    QString text = menuText;
    // The key goes first because the ellipsis is matched only at the end: "Open...(&O)" must
    // become "Open..." before it can become "Open".
    text.remove(appendedKey);
    text.remove(ellipsis);
    return withoutMnemonics(text);
}
