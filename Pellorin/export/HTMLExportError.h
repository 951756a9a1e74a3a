// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why a self-contained HTML export failed.
class HTMLExportError
{
public:
    enum Case {
        noSavedContent,
        markdownOnly,
        unreadableSnapshot,
        exportInProgress,
        fileError, // a read or write failure, with its own text
    };

    HTMLExportError(Case kind = noSavedContent, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;

    bool operator==(const HTMLExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};
