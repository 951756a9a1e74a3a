// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why a WARC export (or the reading of a saved folder it shares) failed.
class WARCExportError
{
public:
    enum Case {
        noSavedContent,
        invalidItemURL,
        exportInProgress,
        fileError, // a read, listing, record or write failure, with its own text
    };

    WARCExportError(Case kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;

    bool operator==(const WARCExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};
