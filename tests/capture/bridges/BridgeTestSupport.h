// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"

#include <QNetworkCookie>
#include <QStringList>

#include <gtest/gtest.h>

// A cookie of the capture's store for `domain` and `path`.
inline QNetworkCookie storeCookie(const QByteArray &name, const QByteArray &value, const QString &domain, const QString &path,
                                  bool secure = false)
{
    QNetworkCookie cookie(name, value);
    cookie.setDomain(domain);
    cookie.setPath(path);
    cookie.setSecure(secure);
    return cookie;
}

// One fixture server over tests/fixtures/capture_bridges per suite, and the
// capture's debug-trace lines of each test.
class BridgePageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        warmUpBrowser(true);
        server = new FixtureServer(fixturePath(QStringLiteral("capture_bridges")));
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        CaptureDiagnostics::setObserver([this](bool printed, const QString &line) {
            if (!printed)
                trace.append(line);
        });
    }
    void TearDown() override { CaptureDiagnostics::setObserver(nullptr); }

    static inline FixtureServer *server = nullptr;
    QStringList trace;
};
