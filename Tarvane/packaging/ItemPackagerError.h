// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The item packager's failures. Failures of the file system come as `io`
// with the system's reason.
class ItemPackagerError {
public:
    enum class Kind {
        directoryNotFound, // the folder to pack is missing or not a folder (its path)
        archiveFailed, // an archive cannot be opened, written or read (a message)
        hashMismatch, // the archive is not the expected one (expected, actual)
        unsafeEntry, // a link, special file or escaping path (the entry's last component)
        io, // a file operation failed (the system's reason)
    };

    ItemPackagerError(Kind kind, QString text, QString actual = {})
        : m_kind(kind)
        , m_text(std::move(text))
        , m_actual(std::move(actual))
    {
    }

    Kind kind() const { return m_kind; }
    const QString &text() const { return m_text; }
    const QString &expected() const { return m_text; }
    const QString &actual() const { return m_actual; }
    // unsafeEntry("evil"), hashMismatch(expected: "…", actual: "…").
    QString message() const;

    friend bool operator==(const ItemPackagerError &, const ItemPackagerError &) = default;

private:
    Kind m_kind;
    QString m_text;
    QString m_actual;
};
