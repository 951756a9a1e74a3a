// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Log.h"

#include <QUrl>

#include <cstdio>
#include <mutex>

namespace Log {
namespace {
// Held across both the write and the flush, so lines from different threads do not mix.
std::mutex outputMutex;

void writeLine(const char *marker, const QString &message)
{
    // The line is put together before the lock is taken, which keeps the UTF-8 conversion out of
    // the time other threads wait.
    const QByteArray text = QByteArray(marker) + message.toUtf8() + '\n';
    std::lock_guard lock(outputMutex);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    // Without the flush a line could sit in the buffer and be lost if the process is killed.
    std::fflush(stdout);
}
} // namespace

void info(const QString &message) { writeLine("", message); }
void warning(const QString &message) { writeLine(warningMarker, message); }
void error(const QString &message) { writeLine(errorMarker, message); }
void success(const QString &message) { writeLine(successMarker, message); }
void cleanup(const QString &message) { writeLine(cleanupMarker, message); }

void phaseStart(const QString &phase) { writeLine("PHASE_START ", phase); }

void phaseEnd(const QString &phase, qint64 milliseconds)
{
    writeLine("PHASE_END ", phase + QLatin1Char(' ') + QString::number(milliseconds) + QLatin1String("ms"));
}

QString redactedURL(const QUrl &url)
{
    // A fixed text stands in, so nothing of the unparsable input reaches the output.
    if (!url.isValid())
        return QStringLiteral("<invalid address>");
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toDisplayString();
}

} // namespace Log
