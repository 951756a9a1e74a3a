// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexError.h"

namespace Corlith {

// Builds the index's errors through one factory per kind and renders the message once, as UTF-8
// bytes kept in the object, because what() returns a bare pointer that must stay valid as long as
// the error does.
SearchIndexError::SearchIndexError(Kind kind, QString detail)
    : m_kind(kind), m_detail(std::move(detail))
{
    m_what = message().toUtf8();
}

SearchIndexError SearchIndexError::queryError(const QString &message)
{
    return SearchIndexError(Kind::queryError, message);
}

SearchIndexError SearchIndexError::indexingError(const QString &message)
{
    return SearchIndexError(Kind::indexingError, message);
}

SearchIndexError SearchIndexError::notInitialized()
{
    return SearchIndexError(Kind::notInitialized, {});
}

QString SearchIndexError::message() const
{
    switch (m_kind) {
    case Kind::queryError:
        return QStringLiteral("Search query error: ") + m_detail;
    case Kind::indexingError:
        return QStringLiteral("Indexing error: ") + m_detail;
    // Leaves the switch for the fixed text below; this kind carries no detail.
    case Kind::notInitialized:
        break;
    }
    return QStringLiteral("Search index not initialized");
}

} // namespace Corlith
