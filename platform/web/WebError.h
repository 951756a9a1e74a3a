// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Why an off-screen page could not do what was asked.
struct WebError {
    enum Kind {
        SecureConnection,         // certificate or TLS failure, refused or unreachable host, time-out
        LoadFailed,               // any other failed navigation
        ContentProcessTerminated, // the page's renderer (or the whole browser) ended
        ScriptException,          // a script threw or its promise was rejected
        BrowserUnavailable,       // the browser could not be started or answered with an error
        Closed,                   // the page was closed
    };
    Kind kind = LoadFailed;
    QString message;
};
