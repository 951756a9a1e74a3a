// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why an MHTML export failed.
class MHTMLExportError
{
public:
    enum Case {
        noSavedContent,
        exportInProgress,
        encodingFailed,
        fileError, // a read, listing or write failure, with its own text
    };

    MHTMLExportError(Case kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;

    bool operator==(const MHTMLExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};
