// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ClipboardUtilities.h"

#include "platform/core/WebURL.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace ClipboardUtilities {

std::optional<QUrl> webURLFromPasteboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QStringList words = clipboard->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (auto url = WebURL::parse(word))
            return *url;
    }
    return std::nullopt;
}

} // namespace ClipboardUtilities
