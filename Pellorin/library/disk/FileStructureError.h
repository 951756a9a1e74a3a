// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The error of the library's folder layout. `fileSystemError` carries the
// underlying failure's text, `invalidCollectionPath` the refused path's text.
class FileStructureError
{
public:
    enum class Kind {
        fileSystemError,
        invalidCollectionPath,
        libraryNotInitialized,
        itemDirectoryNotFound,
        invalidMetadata,
        collectionManagerNotInitialized,
    };

    FileStructureError(Kind kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    static FileStructureError fileSystem(QString description) { return {Kind::fileSystemError, std::move(description)}; }
    static FileStructureError libraryNotInitialized() { return {Kind::libraryNotInitialized}; }

    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }

    // The user-facing text ("Library root URL not set", ...).
    QString message() const;

    bool operator==(const FileStructureError &) const = default;

private:
    Kind m_kind;
    QString m_detail;
};
