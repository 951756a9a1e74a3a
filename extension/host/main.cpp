// SPDX-License-Identifier: AGPL-3.0-or-later
// The browser starts this program when the extension sends its first message
// and ends it by closing its input.
#include "NativeHost.h"

#include <QCoreApplication>

#include <syslog.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::openlog(NativeHost::hostName, LOG_PID, LOG_USER);
    const bool trusted = NativeHost::isOurCaller(app.arguments());
    const int code = NativeHost::serve(stdin, stdout, trusted, [](const QString &link) {
        return NativeHost::openWithDesktop(link);
    });
    ::closelog();
    return code;
}
