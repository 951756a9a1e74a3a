// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// What went wrong in the object store. The code lets a caller decide how to
// recover (a file that is not a store of ours can be set aside, a folder that
// cannot be written cannot); the detail names the file, table or column.
class ObjectStoreError {
public:
    enum class Code {
        openFailed, // the file cannot be opened or created (permissions, missing folder, I/O)
        notADatabase, // the file is not an SQLite database, or is corrupt
        incompatibleSchema, // an SQLite file whose tables our schema cannot use
        newerSchema, // a store of ours written by a newer version: neither ours to use nor to set aside
        queryFailed, // a fetch failed
        saveFailed, // a save failed and was rolled back
        invalidRequest, // a fetch or change that names what the entity does not have
        wrongThread, // a context used off the thread it belongs to
    };

    ObjectStoreError(Code code, QString detail)
        : m_code(code)
        , m_detail(std::move(detail))
    {
    }

    Code code() const { return m_code; }
    const QString &detail() const { return m_detail; }
    QString message() const;

    // A store file we cannot read with our schema: setting it aside and starting
    // afresh is the way out, rather than giving up on a file store.
    bool isUnreadableStore() const { return m_code == Code::notADatabase || m_code == Code::incompatibleSchema; }

private:
    Code m_code;
    QString m_detail;
};
