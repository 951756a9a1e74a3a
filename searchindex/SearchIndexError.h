// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Corlith {

// The index's own failures. SQLite's failures (opening, preparing, stepping,
// constraints) are not wrapped: they reach the caller as SQLite's exception,
// a std::runtime_error whose what() is SQLite's message.
class SearchIndexError : public std::exception
{
public:
    enum class Kind { queryError, indexingError, notInitialized };

    static SearchIndexError queryError(const QString &message);
    static SearchIndexError indexingError(const QString &message);
    static SearchIndexError notInitialized();

    Kind kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    // The user-facing description.
    QString message() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    SearchIndexError(Kind kind, QString detail);

    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

} // namespace Corlith
