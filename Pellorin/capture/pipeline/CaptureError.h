// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The error the capture queue and its run report, one message per case.
class CaptureError {
    Q_DECLARE_TR_FUNCTIONS(CaptureError)

public:
    enum Case {
        duplicateURL,
        networkError,
        fileSystemError,
        indexingError,
        captureTimeout,
        invalidURL,
        queueFull,
        replaceTargetMissing,
    };

    CaptureError(Case kind)
        : m_case(kind)
    {
    }
    static CaptureError duplicate(QString title, QString uuid)
    {
        CaptureError e(duplicateURL);
        e.m_title = std::move(title);
        e.m_uuid = std::move(uuid);
        return e;
    }
    // The cases that carry an underlying error take its description.
    static CaptureError wrapping(Case kind, QString underlying)
    {
        CaptureError e(kind);
        e.m_underlying = std::move(underlying);
        return e;
    }

    Case kind() const { return m_case; }
    QString existingTitle() const { return m_title; }
    QString existingUuid() const { return m_uuid; }
    QString errorDescription() const;

    bool operator==(const CaptureError &) const = default;

private:
    Case m_case;
    QString m_title;
    QString m_uuid;
    QString m_underlying;
};
