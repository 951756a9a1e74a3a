// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SingleFileError.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace {

// The standard wording of an error status; a server's own phrase is used only
// for a status without one (HTTP/2 sends none at all).
QString reasonPhrase(int status, const QString &serverText)
{
    // Built once, on the first call. A status outside the table, such as 418 or 520, gives a null
    // pointer here and so falls through to the server's text.
    static const QHash<int, const char *> standard{
        {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"}, {403, "Forbidden"},
        {404, "Not Found"}, {405, "Method Not Allowed"}, {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"}, {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"},
        {411, "Length Required"}, {412, "Precondition Failed"}, {413, "Content Too Large"}, {414, "URI Too Long"},
        {415, "Unsupported Media Type"}, {416, "Range Not Satisfiable"}, {417, "Expectation Failed"},
        {421, "Misdirected Request"}, {422, "Unprocessable Content"}, {423, "Locked"}, {424, "Failed Dependency"},
        {425, "Too Early"}, {426, "Upgrade Required"}, {428, "Precondition Required"}, {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"}, {451, "Unavailable For Legal Reasons"},
        {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
        {504, "Gateway Timeout"}, {505, "HTTP Version Not Supported"}, {506, "Variant Also Negotiates"},
        {507, "Insufficient Storage"}, {508, "Loop Detected"}, {510, "Not Extended"},
        {511, "Network Authentication Required"},
    };
    if (const char *phrase = standard.value(status))
        return QString::fromLatin1(phrase);
    // simplified() comes first because it turns line breaks and tabs into spaces; the filter after
    // it would delete them and join the words on either side. The cut to 60 comes last, so that it
    // counts only characters that are kept. A text of nothing but control characters ends empty.
    QString own = serverText.simplified();
    own.removeIf([](QChar c) { return !c.isPrint(); });
    return own.left(60);
}

} // namespace

SingleFileError SingleFileError::serverAnswered(int status, const QString &statusText)
{
    const QString phrase = reasonPhrase(status, statusText);
    // The wording is settled here and kept as the payload: 404 always becomes "404 Not Found",
    // while 599 without any text becomes "599" with no trailing space. The phrase goes in last, so
    // a percent sign in a server's text is not taken for a place marker.
    return SingleFileError(httpError, phrase.isEmpty() ? QString::number(status) : QStringLiteral("%1 %2").arg(status).arg(phrase));
}

QString SingleFileError::errorDescription() const
{
    // There is no default label, so a compiler that checks enum switches can point out a case that
    // was added to the enum but not here.
    switch (m_case) {
    // Both cases read the same to the user but stay apart in kind() and in comparisons.
    case pageLoadFailed:
    case secureConnectionFailed:
        return tr("Failed to load page: %1").arg(m_text);
    case javascriptExecutionFailed:
        return tr("JavaScript execution failed: %1").arg(m_text);
    case processingStalled:
        // Whole seconds, cut and not rounded: 59.9 shows as 59.
        return tr("Archive processing stalled (no progress for %1s)").arg(qint64(std::trunc(m_seconds)));
    case unsupportedResultType:
        return tr("Unsupported result type from JavaScript: %1").arg(m_text);
    case fileSystemError:
        return tr("File system error: %1").arg(m_text);
    case invalidURL:
        return tr("Invalid URL provided");
    case loaderHTMLNotFound:
        return tr("loader.html not found in the installation");
    case javascriptResourcesNotFound:
        return tr("JavaScript resources not found in the installation");
    case timeout:
        return tr("Operation timed out");
    case noContentReturned:
        return tr("No content returned from archive processing");
    case singleFileNotReady:
        return tr("Archive engine libraries not properly loaded");
    case consentWallDetected:
        return tr("Consent wall detected - accept cookies in the browser, then retry.");
    case httpError:
        return tr("Server answered %1").arg(m_text);
    case browserStartTimedOut:
        return tr("The browser did not start within %1 s (%2)").arg(qint64(std::trunc(m_seconds))).arg(m_text);
    case browserUnavailable:
        return tr("The browser could not be started: %1").arg(m_text);
    }
    // Reached only by a value that is not one of the enum's cases.
    return {};
}

QString SingleFileRunError::message() const
{
    // A cancellation is the absent error, so it must be told apart before m_error is dereferenced.
    // The translation context is spelled out because this class has no tr() of its own.
    return m_error ? m_error->errorDescription() : QCoreApplication::translate("SingleFileRunError", "The capture was cancelled.");
}
