// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/CaptureURLRequest.h"
#include "Pellorin/app/PellorinApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHostInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Follows an opened link on its way to a capture request: parsing, the check whether its address
// leads to the local network, and the question put to the user if it does. Table tests feed the
// parser and the address check directly, while the others go through the app's open-URL handler
// and watch an AppState's pending URL and mode, which stay empty until the request may go on. The
// question is replaced by one whose answer the test holds back, except in the last test, which
// clicks the real message box. Settings and the installed question are shared by the whole
// process, so tests reset what they depend on.
struct Case {
    const char *opened;
    const char *url;   // nullptr: refused
    // For a link without a mode, or with an empty one, this is "quickcapture".
    const char *mode;
    const char *line;  // the log line of a refusal
};

// The rows fix the parser's edges. Parameters may come in either order, and the first url counts
// even when it is empty, so "url=&url=..." is refused. An encoded %26 belongs to the address and
// separates nothing: a%3Fq%3D1%26r%3D2 becomes a?q=1&r=2. The scheme is compared with its case,
// and "pellorin:capture" without the slashes has no host.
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
        // Captured anew for each row, so a log line belongs to exactly one link.
        testing::internal::CaptureStdout();
        const auto request = CaptureURLRequest::parse(QString::fromUtf8(c.opened));
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.url) {
            // Stops the test here, because the lines below read the request's fields.
            ASSERT_TRUE(request.has_value()) << c.opened << " " << out;
            EXPECT_EQ(request->url, QUrl(QString::fromUtf8(c.url))) << c.opened;
            EXPECT_EQ(request->mode, QString::fromUtf8(c.mode)) << c.opened;
            // An accepted link is parsed without a word in the log.
            EXPECT_EQ(out, "") << c.opened;
        } else {
            EXPECT_FALSE(request.has_value()) << c.opened;
            // The whole output is compared, so a second or differently worded line fails as well.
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
    // The marker is neither null nor a mode. If the signal did not come, it would still be there
    // and fail the isNull() check at the end.
    QString modeWhenURLChanged = QStringLiteral("unset");
    QObject::connect(&state, &AppState::pendingExtensionURLChanged, &state,
                     [&] { modeWhenURLChanged = state.pendingExtensionMode(); });

    testing::internal::CaptureStdout();
    EXPECT_FALSE(PellorinApp::handleOpenURL(QStringLiteral("pellorin://capture?url=file%3A%2F%2F%2Fetc%2Fpasswd"),
                                            state, [&] { ++activations; }));
    testing::internal::GetCapturedStdout();
    // A refused link must not bring the program to the front or touch the state.
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(state.pendingExtensionURL().isEmpty());
    EXPECT_TRUE(state.pendingExtensionMode().isNull());

    EXPECT_TRUE(PellorinApp::handleOpenURL(
        QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.com%2F&mode=quickurl"), state,
        [&] { ++activations; }));
    // Activation happens within the call, whereas the URL follows later, after the host name has
    // been looked up.
    EXPECT_EQ(activations, 1);
    // Once the name is known not to lead to the local network.
    ASSERT_TRUE(waitUntil([&] { return !state.pendingExtensionURL().isEmpty(); }, 10000));
    EXPECT_EQ(state.pendingExtensionURL(), QUrl(QStringLiteral("https://example.com/")));
    EXPECT_EQ(state.pendingExtensionMode(), QStringLiteral("quickurl"));
    // The URL is set first; observers take the request up on a later turn.
    EXPECT_TRUE(modeWhenURLChanged.isNull());
}

TEST(CaptureURLRequest, LocalNetworkAddressesAreToldFromTheRestAsTheBrowserReadsThem)
{
    const struct {
        const char *host;
        bool local;
    } cases[] = {
        {"127.0.0.1", true}, {"127.255.0.9", true}, {"127.1", true}, {"2130706433", true}, {"0x7f.0.0.1", true},
        {"0177.0.0.1", true}, {"0x7f000001", true}, {"127.0.0.1.", true}, {"0.0.0.0", true}, {"0", true},
        {"10.1.2.3", true}, {"172.16.0.1", true}, {"172.31.255.255", true}, {"192.168.1.1", true},
        {"169.254.169.254", true}, {"[::1]", true}, {"[::]", true}, {"[::ffff:127.0.0.1]", true},
        {"[::ffff:c0a8:1]", true}, {"[fc00::1]", true}, {"[fd12:3456::1]", true}, {"[fe80::1]", true},
        {"[febf::1]", true}, {"[fec0::1]", true}, {"localhost", true}, {"LOCALHOST", true}, {"localhost.", true},
        {"tides.localhost", true}, {"printer.local", true}, {"Printer.Local.", true},
        {"\uff11\uff12\uff17.0.0.1", true}, {"[::ffff:7f00:1]", true},
        {"example.com", false}, {"172.15.255.255", false}, {"172.32.0.1", false}, {"192.169.0.1", false},
        {"11.0.0.1", false}, {"8.8.8.8", false}, {"1.127.0.0", false}, {"[2001:db8::1]", false},
        {"[::ffff:8.8.8.8]", false}, {"local.example.com", false},
        {"localhost.example.com", false}, {"mylocal", false}, {"notlocalhost", false}, {"0x100000000", false},
    };
    for (const auto &c : cases) {
        // A port, a path and a query surround the host, so the verdict has to come from the host
        // alone.
        const QString address = QStringLiteral("http://") + QString::fromUtf8(c.host) + QStringLiteral(":8080/a?b=c");
        // Encoded as a whole, so that the address's own '?' and '=' stay inside the url parameter.
        const auto request = CaptureURLRequest::parse(QStringLiteral("pellorin://capture?mode=quickurl&url=")
                                                      + QString::fromUtf8(QUrl::toPercentEncoding(address)));
        // Parsing accepts local addresses too. Telling them apart is a separate step, which leads
        // to a question and not to a refusal.
        ASSERT_TRUE(request.has_value()) << c.host;
        EXPECT_EQ(CaptureURLRequest::namesLocalNetwork(request->url), c.local) << c.host;
    }
}

// The local-address question a test answers: it records what it was asked and
// keeps the answer until the test gives it.
struct HeldQuestion {
    QList<QUrl> asked;
    // Holds the reply to the latest question only: a new question replaces one that was not
    // answered.
    std::function<void(bool)> answer;

    HeldQuestion()
    {
        // The installed function keeps a pointer to this object, so the object must stay where it
        // is until the destructor takes the function out again.
        PellorinApp::setLocalAddressQuestion([this](const QUrl &address, std::function<void(bool)> reply) {
            asked.append(address);
            answer = std::move(reply);
        });
    }
    ~HeldQuestion() { PellorinApp::setLocalAddressQuestion({}); }
};

// The address is encoded but the mode goes in as given, so a test can pass an escape such as
// "quickurl%20" straight to the parser.
QString link(const QString &address, const QString &mode)
{
    return QStringLiteral("pellorin://capture?mode=") + mode + QStringLiteral("&url=")
        + QString::fromUtf8(QUrl::toPercentEncoding(address));
}

TEST(CaptureURLRequest, AnImmediateCaptureOfALocalAddressWaitsForTheUsersAnswer)
{
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Recording rec;
    AppState state(std::make_unique<AppStateCore>(rec.services()));
    HeldQuestion question;
    const QString local = QStringLiteral("http://192.168.1.1/admin?x=1");

    testing::internal::CaptureStdout();
    // Cancel: nothing reaches the state, so nothing is captured.
    ASSERT_TRUE(PellorinApp::handleOpenURL(link(local, QStringLiteral("quickurl")), state));
    // The question is there as soon as the call returns, since the text of the address already
    // shows that it is local.
    ASSERT_EQ(question.asked, QList<QUrl>{QUrl(local)});
    EXPECT_TRUE(state.pendingExtensionURL().isEmpty());
    question.answer(false);
    EXPECT_TRUE(state.pendingExtensionURL().isEmpty());
    // After Cancel both fields are as if the link had not come.
    EXPECT_TRUE(state.pendingExtensionMode().isNull());

    // Capture: the request goes on as any other.
    ASSERT_TRUE(PellorinApp::handleOpenURL(link(local, QStringLiteral("quickurl")), state));
    EXPECT_EQ(question.asked.size(), 2);
    question.answer(true);
    // No wait is needed: the request goes on within the call that answers the question.
    EXPECT_EQ(state.pendingExtensionURL(), QUrl(local));
    EXPECT_EQ(state.pendingExtensionMode(), QStringLiteral("quickurl"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("PellorinApp: asking before capturing a local-network address: http://192.168.1.1/admin"),
              std::string::npos) << out;
    EXPECT_NE(out.find("PellorinApp: capture of a local-network address cancelled: http://192.168.1.1/admin"),
              std::string::npos) << out;
    // The log names the address without its query, which may carry private values.
    EXPECT_EQ(out.find("x=1"), std::string::npos) << out;

    // Not asked: a public address.
    state.setPendingExtensionURL(QUrl());
    state.setPendingExtensionMode(QString());
    ASSERT_TRUE(PellorinApp::handleOpenURL(link(QStringLiteral("https://example.com/"), QStringLiteral("quickurl")), state));
    // A host name has to be looked up before it counts as public, so this URL arrives on a later
    // turn of the event loop.
    ASSERT_TRUE(waitUntil([&] { return !state.pendingExtensionURL().isEmpty(); }, 10000));
    EXPECT_EQ(state.pendingExtensionURL(), QUrl(QStringLiteral("https://example.com/")));
    // Still the two questions from the local rounds above.
    EXPECT_EQ(question.asked.size(), 2);

    // Asked whatever the mode says: the quick-capture window would fetch the
    // page's title at once, and an unknown spelling is no exception.
    for (const QString &mode : {QStringLiteral("quickcapture"), QStringLiteral("QuickURL"), QStringLiteral("quickurl%20"),
                                QStringLiteral("crawl"), QString()}) {
        SCOPED_TRACE(mode.toStdString());
        state.setPendingExtensionURL(QUrl());
        state.setPendingExtensionMode(QString());
        // The count is compared with its value before the link, so each mode must bring exactly
        // one new question.
        const qsizetype before = question.asked.size();
        ASSERT_TRUE(PellorinApp::handleOpenURL(link(local, mode), state));
        ASSERT_EQ(question.asked.size(), before + 1);
        EXPECT_TRUE(state.pendingExtensionURL().isEmpty());
        question.answer(true);
        EXPECT_EQ(state.pendingExtensionURL(), QUrl(local));
        // Near misses such as "QuickURL" or a trailing space must not be tidied up into the real
        // "quickurl".
        EXPECT_NE(state.pendingExtensionMode(), QStringLiteral("quickurl"));
    }
}

// A name the text does not give away is judged by what it resolves to: this
// machine's own name leads to loopback through /etc/hosts.
TEST(CaptureURLRequest, ANameThatResolvesToThisComputerIsLocal)
{
    const auto check = [](const QString &address) {
        // Optional, so that "no answer yet" differs from "not local". The wait copes with an
        // answer given at once as well as with one that follows a lookup.
        std::optional<bool> local;
        QObject context;
        CaptureURLRequest::checkLocalNetwork(QUrl(address), &context, [&](bool answer) { local = answer; });
        EXPECT_TRUE(waitUntil([&] { return local.has_value(); }, 10000)) << address.toStdString();
        // After a timeout the failure is already recorded, and false merely lets the remaining
        // checks run.
        return local.value_or(false);
    };
    EXPECT_TRUE(check(QStringLiteral("http://localhost:1/")));
    EXPECT_TRUE(check(QStringLiteral("http://127.1/")));
    EXPECT_TRUE(check(QStringLiteral("http://[::1]/")));
    EXPECT_TRUE(check(QStringLiteral("http://") + QHostInfo::localHostName() + QStringLiteral(":1/")));
    EXPECT_FALSE(check(QStringLiteral("http://8.8.8.8/")));
    // Names under .invalid are reserved and do not resolve, so a failed lookup counts as not
    // local.
    EXPECT_FALSE(check(QStringLiteral("https://name.invalid/")));
    // An IPv4 address wrapped in IPv6 is judged by the IPv4 part, here the private 10.0.0.1.
    EXPECT_TRUE(CaptureURLRequest::isLocalNetworkAddress(QHostAddress(QStringLiteral("::ffff:10.0.0.1"))));
    EXPECT_FALSE(CaptureURLRequest::isLocalNetworkAddress(QHostAddress(QStringLiteral("93.184.216.34"))));
}

TEST(CaptureURLRequest, TheProgramsQuestionNamesTheAddressAndCancelIsItsDefault)
{
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Recording rec;
    AppState state(std::make_unique<AppStateCore>(rec.services()));
    const QString local = QStringLiteral("http://127.0.0.1:9/router");
    // The handler returns no pointer to its box, so the box is found among the top-level windows
    // by object name. Asking for visibility skips one that is closed but not yet deleted.
    const auto shownQuestion = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->objectName() == QLatin1String("localAddressQuestion") && box->isVisible())
                return box;
        }
        // The cast gives this return the same type as the one above, which a lambda without a
        // declared return type needs.
        return static_cast<QMessageBox *>(nullptr);
    };
    // Buttons are found by the text a user reads, so renaming one in the program fails the test.
    const auto button = [](QMessageBox *box, const QString &text) {
        for (QAbstractButton *b : box->buttons())
            if (b->text() == text)
                return b;
        return static_cast<QAbstractButton *>(nullptr);
    };

    testing::internal::CaptureStdout();
    // Cancel has to come first: it leaves the state empty, which both checks in the loop count on.
    // After a Capture round, the URL would still be set.
    for (const bool capture : {false, true}) {
        SCOPED_TRACE(capture);
        ASSERT_TRUE(PellorinApp::handleOpenURL(link(local, QStringLiteral("quickurl")), state));
        QMessageBox *box = nullptr;
        // The assignment inside the condition keeps the box that ended the wait for the checks
        // below.
        ASSERT_TRUE(waitUntil([&] { return (box = shownQuestion()) != nullptr; }, 5000));
        EXPECT_TRUE(box->text().contains(local)) << box->text().toStdString();
        QAbstractButton *cancel = button(box, QStringLiteral("Cancel"));
        QAbstractButton *yes = button(box, QStringLiteral("Capture"));
        // A button that was not found is a null pointer, and clicking it below would crash the
        // test run.
        ASSERT_TRUE(cancel && yes);
        // The default button is the one the Enter key presses, so a careless Enter captures
        // nothing.
        EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), cancel);
        EXPECT_TRUE(state.pendingExtensionURL().isEmpty());
        (capture ? yes : cancel)->click();
        // Waits until the box is gone, so the next round cannot mistake it for its own.
        ASSERT_TRUE(waitUntil([&] { return shownQuestion() == nullptr; }, 5000));
        EXPECT_EQ(state.pendingExtensionURL(), capture ? QUrl(local) : QUrl());
    }
    // Ends the capture begun before the loop. The log text is not examined here.
    testing::internal::GetCapturedStdout();
}

} // namespace
