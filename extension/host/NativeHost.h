// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The native-messaging host of the browser extension: it takes "archive"
// requests from the extension and opens the application's capture link.
// It stands alone on QtCore: the browser starts it, not the application.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>

namespace NativeHost {

inline constexpr char hostName[] = "pellorin-native-host";
// The extension's ids: Chromium derives its id from the key in the
// extension's manifest; Firefox takes the one the manifest states.
inline constexpr char chromiumOrigin[] = "chrome-extension://kabfljebemohblaeonjmelemfngenaei/";
inline constexpr char geckoID[] = "capture@pellorin.org";
// Browsers send at most 4 GiB; nothing we accept comes near 1 MiB.
inline constexpr quint32 maxMessageBytes = 1024 * 1024;

enum class OpenResult { opened, unreachable };
// Opens a link with the desktop's handler of its scheme.
using Opener = std::function<OpenResult(const QString &link)>;

// Writes a line to the system log at error level and to standard error,
// prefixed with the host's name.
void logError(const QString &line);

// The reply to one message: "ok", and "error" when "ok" is false.
QJsonObject handleMessage(const QJsonValue &message, const Opener &open);

// "pellorin://capture?url=…&mode=…", each value percent-encoded whole.
QString captureLink(const QString &address, const QString &mode);

// Whether the browser that started us is our extension's: Chromium passes the
// caller's origin as the first argument, Firefox the manifest's path and then
// the extension's id.
bool isOurCaller(const QStringList &arguments);

// Runs "xdg-open <link>" without a shell: opened when it ends with 0, or is
// still running after `patience` (some handlers wait for the application).
OpenResult openWithDesktop(const QString &link, int patienceMilliseconds = 5000);

// Reads frames from `input` until its end and answers each on `output`.
// Returns the process's exit code.
int serve(std::FILE *input, std::FILE *output, bool trustedCaller, const Opener &open);

} // namespace NativeHost
