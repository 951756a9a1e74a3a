// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why a Markdown export failed.
class MarkdownExportError
{
public:
    enum Case {
        noSavedContent,
        exportInProgress,
        fileError,        // a read or write failure, with its own text
        conversionFailed, // the page could not be converted, with the conversion's text
    };

    MarkdownExportError(Case kind = noSavedContent, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;

    bool operator==(const MarkdownExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};
