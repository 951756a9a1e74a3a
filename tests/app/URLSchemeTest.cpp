// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/CaptureURLRequest.h"
#include "Pellorin/app/PellorinApp.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *opened;
    const char *url;   // nullptr: refused
    const char *mode;
    const char *line;  // the log line of a refusal
};

const Case cases[] = {
    {"pellorin://capture?url=https%3A%2F%2Fexample.com%2F&mode=quickurl", "https://example.com/", "quickurl", ""},
    {"pellorin://capture?url=https%3A%2F%2Fexample.com%2Fa%3Fq%3D1%26r%3D2", "https://example.com/a?q=1&r=2",
     "quickcapture", ""},
    {"pellorin://capture?url=https%3A%2F%2Fexample.com%2F&mode", "https://example.com/", "quickcapture", ""},
    {"pellorin://capture?url=https%3A%2F%2Fexample.com%2F&mode=", "https://example.com/", "quickcapture", ""},
    {"pellorin://capture?mode=reader&url=http%3A%2F%2Fexample.org%2Fx", "http://example.org/x", "reader", ""},
    {"pellorin://capture?url=https%3A%2F%2Fa.example%2F&url=https%3A%2F%2Fb.example%2F", "https://a.example/",
     "quickcapture", ""},
    {"pellorin://capture", nullptr, nullptr, "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    {"pellorin://capture?url=", nullptr, nullptr, "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    {"pellorin://capture?url", nullptr, nullptr, "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    {"pellorin://capture?url=&url=https%3A%2F%2Fexample.com%2F", nullptr, nullptr,
     "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    // Only web addresses are taken from outside programs.
    {"pellorin://capture?url=file%3A%2F%2F%2Fetc%2Fpasswd", nullptr, nullptr,
     "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    {"pellorin://capture?url=javascript%3Aalert(1)", nullptr, nullptr,
     "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    {"pellorin://capture?url=example", nullptr, nullptr, "⚠️ PellorinApp: Missing or invalid 'url' parameter\n"},
    {"Pellorin://capture?url=https%3A%2F%2Fexample.com%2F", nullptr, nullptr,
     "⚠️ PellorinApp: Unknown URL scheme: Pellorin\n"},
    {"file:///etc/passwd", nullptr, nullptr, "⚠️ PellorinApp: Unknown URL scheme: file\n"},
    {"just words", nullptr, nullptr, "⚠️ PellorinApp: Unknown URL scheme: nil\n"},
    {"pellorin://open?url=https%3A%2F%2Fexample.com%2F", nullptr, nullptr, "⚠️ PellorinApp: Unknown host: open\n"},
    {"pellorin:capture?url=https%3A%2F%2Fexample.com%2F", nullptr, nullptr, "⚠️ PellorinApp: Unknown host: nil\n"},
};

TEST(CaptureURLRequest, ParsesAndRefusesAsTheTableSays)
{
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        const auto request = CaptureURLRequest::parse(QString::fromUtf8(c.opened));
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.url) {
            ASSERT_TRUE(request.has_value()) << c.opened << " " << out;
            EXPECT_EQ(request->url, QUrl(QString::fromUtf8(c.url))) << c.opened;
            EXPECT_EQ(request->mode, QString::fromUtf8(c.mode)) << c.opened;
            EXPECT_EQ(out, "") << c.opened;
        } else {
            EXPECT_FALSE(request.has_value()) << c.opened;
            EXPECT_EQ(out, c.line) << c.opened;
        }
    }
}

TEST(CaptureURLRequest, HandlerActivatesAndSetsBothPendingFieldsOnlyWhenTaken)
{
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Recording rec;
    AppState state(std::make_unique<AppStateCore>(rec.services()));
    int activations = 0;
    QString modeWhenURLChanged = QStringLiteral("unset");
    QObject::connect(&state, &AppState::pendingExtensionURLChanged, &state,
                     [&] { modeWhenURLChanged = state.pendingExtensionMode(); });

    testing::internal::CaptureStdout();
    EXPECT_FALSE(PellorinApp::handleOpenURL(QStringLiteral("pellorin://capture?url=file%3A%2F%2F%2Fetc%2Fpasswd"),
                                            state, [&] { ++activations; }));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(state.pendingExtensionURL().isEmpty());
    EXPECT_TRUE(state.pendingExtensionMode().isNull());

    EXPECT_TRUE(PellorinApp::handleOpenURL(
        QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.com%2F&mode=quickurl"), state,
        [&] { ++activations; }));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(state.pendingExtensionURL(), QUrl(QStringLiteral("https://example.com/")));
    EXPECT_EQ(state.pendingExtensionMode(), QStringLiteral("quickurl"));
    // The URL is set first; observers take the request up on a later turn.
    EXPECT_TRUE(modeWhenURLChanged.isNull());
}

} // namespace
