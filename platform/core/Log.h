// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

class QUrl;

// Diagnostic lines on standard output. The leading marker tells a reader (and
// the debug logger's session file) how much a line matters at a glance.
namespace Log {

inline constexpr const char *warningMarker = "⚠️ ";
inline constexpr const char *errorMarker = "❌ ";
inline constexpr const char *successMarker = "✅ ";
inline constexpr const char *cleanupMarker = "🧹 ";

void info(const QString &message);
void warning(const QString &message);   // recoverable failure
void error(const QString &message);     // failed operation
void success(const QString &message);   // completed operation
void cleanup(const QString &message);   // clean-up work

// Capture phases: "PHASE_START <name>" and "PHASE_END <name> <ms>ms".
void phaseStart(const QString &phase);
void phaseEnd(const QString &phase, qint64 milliseconds);

// An address safe to print: scheme, host, port and path only. User info,
// query and fragment can carry passwords, tokens or session ids.
QString redactedURL(const QUrl &url);

} // namespace Log
