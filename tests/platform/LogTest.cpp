// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/Log.h"

#include <QUrl>

#include <gtest/gtest.h>

TEST(Log, LinesCarryTheirMarker)
{
    testing::internal::CaptureStdout();
    Log::warning(QStringLiteral("recoverable"));
    Log::error(QStringLiteral("failed"));
    Log::success(QStringLiteral("done"));
    Log::cleanup(QStringLiteral("swept"));
    Log::phaseStart(QStringLiteral("load"));
    Log::phaseEnd(QStringLiteral("load"), 42);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "⚠️ recoverable\n❌ failed\n✅ done\n🧹 swept\nPHASE_START load\nPHASE_END load 42ms\n");
}

TEST(Log, RedactedAddressesDropSecrets)
{
    EXPECT_EQ(Log::redactedURL(QUrl(QStringLiteral("https://user:secret@example.com:8443/a/b?token=x#frag"))),
              QStringLiteral("https://example.com:8443/a/b"));
    EXPECT_EQ(Log::redactedURL(QUrl()), QStringLiteral("<invalid address>"));
}
