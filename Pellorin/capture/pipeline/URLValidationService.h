// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Turns typed text into a capturable address, and compares addresses.
// Pure functions, callable from any thread.
namespace URLValidationService {
// Trimmed, "https://" put in front unless it starts with "http://" or
// "https://" (case-sensitive), parsed, and its host checked; else nothing.
std::optional<QUrl> normalizedURL(const QString &text);
// At least one dot, no blank, no leading or trailing "-".
bool isValidHost(const QString &host);
// An http or https scheme (any case) and a non-empty host.
bool isValidWebURL(const QUrl &url);
// The host, or "unknown" without one.
QString displayHost(const QUrl &url);
// Fragment dropped, query items sorted by name (stable).
QUrl canonicalURL(const QUrl &url);
bool isSameURL(const QUrl &a, const QUrl &b);
} // namespace URLValidationService
