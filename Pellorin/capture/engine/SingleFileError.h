// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The browser capture's own failures, each with the text the user sees.
class SingleFileError
{
    Q_DECLARE_TR_FUNCTIONS(SingleFileError)

public:
    enum Case {
        pageLoadFailed,
        secureConnectionFailed,
        javascriptExecutionFailed,
        processingStalled,
        unsupportedResultType,
        fileSystemError,
        invalidURL,
        loaderHTMLNotFound,
        javascriptResourcesNotFound,
        timeout,
        noContentReturned,
        singleFileNotReady,
        consentWallDetected,
        httpError,
        browserStartTimedOut,
        browserUnavailable,
    };

    SingleFileError(Case kind, QString text = {}) : m_case(kind), m_text(std::move(text)) {}
    static SingleFileError stalled(double seconds)
    {
        SingleFileError error(processingStalled);
        error.m_seconds = seconds;
        return error;
    }

    // The server answered the page's address (after its redirects) with an
    // error status: nothing of such an answer is the page the user asked for.
    static SingleFileError serverAnswered(int status, const QString &statusText);
    // The browser program (by its path) gave no sign of life for this long while starting.
    static SingleFileError browserDidNotStart(const QString &browser, double seconds)
    {
        SingleFileError error(browserStartTimedOut, browser);
        error.m_seconds = seconds;
        return error;
    }

    Case kind() const { return m_case; }
    // The text payload of the cases that carry one.
    QString payload() const { return m_text; }
    double seconds() const { return m_seconds; }

    QString errorDescription() const;

    bool operator==(const SingleFileError &other) const
    {
        return m_case == other.m_case && m_text == other.m_text && m_seconds == other.m_seconds;
    }

private:
    Case m_case;
    QString m_text;
    double m_seconds = 0;
};

// What ends a capture step: one of the capture's errors, or a cancellation
// from outside (which is not a capture error and shows no message of its own).
class SingleFileRunError
{
public:
    SingleFileRunError(SingleFileError error) : m_error(std::move(error)) {}
    static SingleFileRunError cancelled() { return SingleFileRunError(); }

    bool isCancelled() const { return !m_error.has_value(); }
    // Only when not cancelled.
    const SingleFileError &error() const { return *m_error; }
    QString message() const;

private:
    SingleFileRunError() = default;
    std::optional<SingleFileError> m_error;
};
