// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Corlith {

struct SearchResult {
    QString itemUuid;
    QString title;
    QString domain;
    QDateTime date;
    QString url;
    std::optional<QString> canonicalUrl;
    // Matched words wrapped in <mark>...</mark>; the rest of the text is as indexed.
    std::optional<QString> titleSnippet;
    std::optional<QString> bodySnippet;
};

} // namespace Corlith
