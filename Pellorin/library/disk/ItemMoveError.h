// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why one item folder could not be moved to another Archiv folder.
// `fileSystemError` carries the file system's own text (creating the target
// folder, the rename itself, a destination refused as outside the library).
class ItemMoveError
{
public:
    enum class Kind {
        fileSystemError,
        sourceNotFound,
        libraryNotFound,
        targetAlreadyExists,
        insufficientPermissions,
    };

    ItemMoveError(Kind kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    static ItemMoveError fileSystem(QString description) { return {Kind::fileSystemError, std::move(description)}; }

    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }

    // The user-facing text ("Target location already contains an item with this name", ...).
    QString message() const;

    bool operator==(const ItemMoveError &) const = default;

private:
    Kind m_kind;
    QString m_detail;
};
