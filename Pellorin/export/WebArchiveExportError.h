// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why a web-archive export failed.
class WebArchiveExportError
{
public:
    enum Case {
        renderingFailed, // the render's own description
        noSavedContent,
        exportInProgress,
        fileError, // a read or write failure, with its own text
    };

    WebArchiveExportError(Case kind, QString detail = {}) : m_kind(kind), m_detail(std::move(detail)) {}

    Case kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString message() const;

    bool operator==(const WebArchiveExportError &) const = default;

private:
    Case m_kind;
    QString m_detail;
};
