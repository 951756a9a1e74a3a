// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Errors of the object store's opening. Only fallbackToInMemory is produced
// today, as the value of DatabaseManager::initializationError().
class DatabaseError {
public:
    enum class Code { initializationFailed, migrationFailed, fallbackToInMemory, integrityCheckFailed };

    // Explicit, so a bare Code never turns into an error by itself. The detail is taken by value
    // and moved into place.
    explicit DatabaseError(Code code, QString detail = {})
        : m_code(code)
        , m_detail(std::move(detail))
    {
    }
    static DatabaseError initializationFailed(const QString &message)
    {
        return DatabaseError(Code::initializationFailed, message);
    }
    static DatabaseError migrationFailed(const QString &message)
    {
        return DatabaseError(Code::migrationFailed, message);
    }
    static DatabaseError fallbackToInMemory() { return DatabaseError(Code::fallbackToInMemory); }
    static DatabaseError integrityCheckFailed() { return DatabaseError(Code::integrityCheckFailed); }

    Code code() const { return m_code; }
    const QString &detail() const { return m_detail; }
    QString message() const;

    // Compares code and detail, so two migration failures with different messages are not equal.
    friend bool operator==(const DatabaseError &, const DatabaseError &) = default;

private:
    Code m_code;
    // Empty for the two factories that take no message; message() leaves it out for those codes
    // even when the constructor was given one.
    QString m_detail;
};
