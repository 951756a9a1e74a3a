// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why a PDF export failed, with what the user can do about it.
class PDFExportError
{
public:
    enum Case {
        renderingFailed, // the render's own description
        noSavedContent,
        libraryNotInitialized,
        exportInProgress,
        fileError, // a read or write failure, with its own text
    };

    PDFExportError(Case kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;
    QString recoverySuggestion() const;

    bool operator==(const PDFExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};
