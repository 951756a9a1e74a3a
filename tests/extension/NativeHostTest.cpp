// SPDX-License-Identifier: AGPL-3.0-or-later
// The native-messaging host: its answers, the link it builds, and the host as
// the process a browser starts, with a stand-in "xdg-open" on its PATH.
#include "TestHelpers.h"

#include "Pellorin/app/CaptureURLRequest.h"
#include "extension/host/NativeHost.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Exercises the native-messaging host at two levels. In process, handleMessage() gets a JSON value
// and an opener that only notes the link, so replies and links can be compared directly. As a
// process, runHost() sends length-prefixed frames to the host executable's standard input, a shell
// script placed first on PATH plays xdg-open, and frames() cuts the output back into replies. The
// script's log is read after the host has ended and shows which links were opened.
struct RecordingOpener {
    QStringList links;
    NativeHost::OpenResult result = NativeHost::OpenResult::opened;
    // The returned function holds a pointer to this recorder, so the recorder must outlive it and
    // stay where it is. The result is read at call time, so a test may change it until the message
    // is handled.
    NativeHost::Opener opener()
    {
        return [this](const QString &link) {
            links.append(link);
            return result;
        };
    }
};

// Text that does not parse comes back as an empty array, because a null document is not an object.
QJsonValue json(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

// QJsonObject keeps its keys sorted, which is why the expected replies have "error" before "ok"
// whatever order the host inserted them in.
QString replyText(const QJsonObject &reply)
{
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

} // namespace

TEST(NativeHost, AnswersEachMessageAsTheRulesSay)
{
    // The action is checked before the address: "no action" has a good url and still gets
    // "unsupported message". Only the exact text "quickurl" selects that mode; another spelling or
    // a number falls back to quickcapture and is not an error. "http:page" has an accepted scheme
    // but no host, and an upper-case scheme is refused.
    const struct {
        const char *name;
        QJsonValue message;
        const char *reply;
        const char *mode; // the mode in the opened link; nullptr when nothing opens
    } cases[] = {
        {"archive", json(R"({"action":"archive","url":"https://example.org/a"})"), R"({"ok":true})", "quickcapture"},
        {"quickurl", json(R"({"action":"archive","url":"http://example.org/","mode":"quickurl"})"), R"({"ok":true})",
         "quickurl"},
        {"QuickURL", json(R"({"action":"archive","url":"http://example.org/","mode":"QuickURL"})"), R"({"ok":true})",
         "quickcapture"},
        {"mode number", json(R"({"action":"archive","url":"http://example.org/","mode":3})"), R"({"ok":true})",
         "quickcapture"},
        {"Archive", json(R"({"action":"Archive","url":"https://example.org/"})"),
         R"({"error":"unsupported message","ok":false})", nullptr},
        {"no action", json(R"({"url":"https://example.org/"})"), R"({"error":"unsupported message","ok":false})",
         nullptr},
        {"array", json(R"(["archive"])"), R"({"error":"unsupported message","ok":false})", nullptr},
        {"nothing", QJsonValue(QJsonValue::Undefined), R"({"error":"unsupported message","ok":false})", nullptr},
        {"no url", json(R"({"action":"archive"})"), R"({"error":"invalid url","ok":false})", nullptr},
        {"url number", json(R"({"action":"archive","url":5})"), R"({"error":"invalid url","ok":false})", nullptr},
        {"no scheme", json(R"({"action":"archive","url":"example.org/page"})"), R"({"error":"invalid url","ok":false})",
         nullptr},
        {"ftp", json(R"({"action":"archive","url":"ftp://example.org/f"})"), R"({"error":"invalid url","ok":false})",
         nullptr},
        {"file", json(R"({"action":"archive","url":"file:///etc/passwd"})"), R"({"error":"invalid url","ok":false})",
         nullptr},
        {"capitals", json(R"({"action":"archive","url":"HTTPS://example.org/"})"),
         R"({"error":"invalid url","ok":false})", nullptr},
        {"no host", json(R"({"action":"archive","url":"http:page"})"), R"({"error":"invalid url","ok":false})",
         nullptr},
        {"bad text", json(R"({"action":"archive","url":"http://exa mple.org/"})"),
         R"({"error":"invalid url","ok":false})", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so the link count starts at zero.
        RecordingOpener opener;
        EXPECT_EQ(replyText(NativeHost::handleMessage(c.message, opener.opener())), QString::fromLatin1(c.reply));
        if (!c.mode) {
            // A refused message must not reach the opener.
            EXPECT_TRUE(opener.links.isEmpty());
            continue;
        }
        // ASSERT, because first() may not be called on an empty list.
        ASSERT_EQ(opener.links.size(), 1);
        // The mode is the link's last parameter, so comparing the end checks its whole value.
        EXPECT_TRUE(opener.links.first().endsWith(QStringLiteral("&mode=") + QLatin1String(c.mode)));
    }
}

TEST(NativeHost, AnApplicationThatCannotBeOpenedIsNotReachable)
{
    RecordingOpener opener;
    opener.result = NativeHost::OpenResult::unreachable;
    // Capturing starts just before the call and ends right after it, so the log holds what
    // handling this one message wrote.
    testing::internal::CaptureStderr();
    const QJsonObject reply = NativeHost::handleMessage(
        json(R"({"action":"archive","url":"https://example.org/private?token=secret"})"), opener.opener());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(replyText(reply), QStringLiteral(R"({"error":"app not reachable","ok":false})"));
    EXPECT_NE(log.find("pellorin-native-host: xdg-open could not open the capture link for host example.org"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << "the address's query stays out of the log";
}

TEST(NativeHost, TheLinkCarriesTheAddressWholeToTheApplication)
{
    // Each address has something that careless escaping would damage: an escaped ampersand and a
    // plus, a port and escaped percent signs, letters outside ASCII, and in the last one
    // parameters named like the link's own.
    const QString addresses[] = {
        QStringLiteral("https://example.org/search?a=1&b=%26+x#frag"),
        QStringLiteral("http://127.0.0.1:8080/100%25/done?q=%25"),
        QStringLiteral("https://example.org/caf%C3%A9/ä?x=ü"),
        QStringLiteral("https://example.org/?mode=quickurl&url=http://other.example/"),
    };
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        // With quickcapture, the last address's own "mode=quickurl" would show up as the wrong
        // mode if its "&" and "=" were not escaped inside the link.
        for (const char *mode : {"quickcapture", "quickurl"}) {
            RecordingOpener opener;
            const QJsonObject message{{QStringLiteral("action"), QStringLiteral("archive")},
                                      {QStringLiteral("url"), address},
                                      {QStringLiteral("mode"), QLatin1String(mode)}};
            ASSERT_TRUE(NativeHost::handleMessage(message, opener.opener()).value(QStringLiteral("ok")).toBool());
            ASSERT_EQ(opener.links.size(), 1);
            const auto request = CaptureURLRequest::parse(opener.links.first());
            ASSERT_TRUE(request.has_value()) << opener.links.first().toStdString();
            EXPECT_EQ(request->url, QUrl(address, QUrl::StrictMode));
            // Compares the percent-encoded spelling too, where "ä" becomes %C3%A4 and %25 stays
            // %25.
            EXPECT_EQ(request->url.toString(QUrl::FullyEncoded), QUrl(address).toString(QUrl::FullyEncoded));
            EXPECT_EQ(request->mode, QLatin1String(mode));
        }
    }
}

// --- The host as a process ---

namespace {

// A native-messaging frame is a 32-bit length in the machine's byte order followed by the body:
// the 9 bytes of "{not json" become a frame of 13.
QByteArray frame(const QByteArray &body)
{
    const quint32 length = static_cast<quint32>(body.size());
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof length) + body;
}

// Takes its argument by value because it eats the output from the front, one frame at a time.
QList<QByteArray> frames(QByteArray output)
{
    QList<QByteArray> replies;
    while (output.size() >= 4) {
        quint32 length = 0;
        // Copied rather than read through a cast pointer, since the buffer need not be aligned for
        // a quint32.
        std::memcpy(&length, output.constData(), sizeof length);
        // The length is widened before adding: in 32 bits, 4 + 0xFFFFFFFF would wrap to 3 and pass
        // for a complete frame.
        if (output.size() < 4 + qsizetype(length))
            break;
        replies.append(output.mid(4, length));
        output.remove(0, 4 + length);
    }
    // Leftover bytes become an extra entry, so stray or cut-off output makes the comparison of
    // replies fail and appears in its message.
    if (!output.isEmpty())
        replies.append("<trailing bytes: " + output + ">");
    return replies;
}

// A folder with an "xdg-open" that records its arguments and does as told.
struct StandInOpener {
    // Must stay above log, whose initialiser uses it: members are initialised in the order they
    // are declared.
    TempFolder folder;
    QString log = folder.filePath(QStringLiteral("opened.txt"));

    // The behaviour is shell code placed after the line that records the call, so the link is
    // logged even when the script then fails or keeps running.
    explicit StandInOpener(const QByteArray &behaviour)
    {
        const QString script = folder.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // "$*" joins the arguments into one line for each call, and ">>" keeps the lines of
        // earlier calls.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log.toUtf8() + "'\n" + behaviour + "\n");
        file.close();
        // A PATH search passes over a file without execute permission and could go on to the
        // system's own xdg-open.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // One entry for each call, in order. A missing log means the script was not run and gives an
    // empty list; skipping empty parts drops the piece after the last newline.
    QStringList opened() const
    {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

struct HostRun {
    QList<QByteArray> replies;
    int exitCode = -1;
};

// Sends the whole input at once and reads the output after the host has ended, so replies are
// checked as a complete list. The opener's folder has to exist for the whole run.
HostRun runHost(const QStringList &arguments, const QByteArray &input, const StandInOpener &opener)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), opener.folder.path() + QLatin1Char(':') + environment.value("PATH"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELLORIN_NATIVE_HOST), arguments);
    EXPECT_TRUE(process.waitForStarted(5000));
    process.write(input);
    // Gives the host its end of input. Without it, a host that reads until its input closes would
    // run into the timeout below.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {frames(process.readAllStandardOutput()), process.exitCode()};
}

// Chromium names the calling extension by its origin in the first argument.
const QStringList chromiumCaller{QString::fromLatin1(NativeHost::chromiumOrigin)};
const QByteArray archiveMessage = R"({"action":"archive","url":"https://example.org/page?a=1"})";

} // namespace

TEST(NativeHostProcess, AnswersEveryFrameUntilTheBrowserClosesItsInput)
{
    StandInOpener opener("exit 0");
    // The broken JSON and the unknown action sit between two good messages, so the last reply
    // shows that the host carries on after both.
    const HostRun run = runHost(chromiumCaller,
                                frame(archiveMessage) + frame("{not json") + frame(R"({"action":"other"})")
                                    + frame(R"({"action":"archive","url":"https://example.org/b","mode":"quickurl"})"),
                                opener);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.replies, (QList<QByteArray>{R"({"ok":true})", R"({"error":"unsupported message","ok":false})",
                                              R"({"error":"unsupported message","ok":false})", R"({"ok":true})"}));
    // The address's own "?a=1" is written as %3Fa%3D1, so it stays inside the url parameter.
    EXPECT_EQ(opener.opened(),
              (QStringList{QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.org%2Fpage%3Fa%3D1&mode=quickcapture"),
                           QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.org%2Fb&mode=quickurl")}));
}

TEST(NativeHostProcess, ABadLengthEndsTheHostWithoutReadingFurther)
{
    // 1024 * 1024 + 1 is one byte above 1 MiB, and 0xFFFFFFFF is the largest length the field can
    // hold.
    const struct {
        const char *name;
        quint32 length;
    } cases[] = {{"zero", 0}, {"over 1 MiB", 1024 * 1024 + 1}, {"4 GiB", 0xFFFFFFFFu}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StandInOpener opener("exit 0");
        const QByteArray badLength(reinterpret_cast<const char *>(&c.length), sizeof c.length);
        // The good frame after the bad length is the probe: a host that read on would give a third
        // reply and open a second link.
        const HostRun run = runHost(chromiumCaller, frame(archiveMessage) + badLength + frame(archiveMessage), opener);
        EXPECT_EQ(run.exitCode, 1);
        // The bad length is itself answered once before the host exits with 1.
        EXPECT_EQ(run.replies, (QList<QByteArray>{R"({"ok":true})", R"({"error":"unsupported message","ok":false})"}));
        EXPECT_EQ(opener.opened().size(), 1);
    }
}

TEST(NativeHostProcess, OnlyOurExtensionIsServed)
{
    // Firefox passes the manifest's path and then the add-on's ID, so the ID is the second
    // argument there. The refused Firefox case has a path of the same form and differs in its ID.
    const struct {
        const char *name;
        QStringList arguments;
        bool served;
    } cases[] = {
        {"chromium", chromiumCaller, true},
        {"firefox", {QStringLiteral("/home/u/.mozilla/native-messaging-hosts/org.vell.pellorin.json"),
                     QString::fromLatin1(NativeHost::geckoID)},
         true},
        {"other extension", {QStringLiteral("chrome-extension://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/")}, false},
        {"firefox, other id", {QStringLiteral("/tmp/org.vell.pellorin.json"), QStringLiteral("other@example.org")}, false},
        {"no caller", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StandInOpener opener("exit 0");
        const HostRun run = runHost(c.arguments, frame(archiveMessage), opener);
        // A refused caller still gets a reply and a normal exit; what tells it apart is the error
        // and the link that is not opened.
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.replies.size(), 1);
        EXPECT_EQ(run.replies.first(),
                  c.served ? QByteArray(R"({"ok":true})") : QByteArray(R"({"error":"unsupported message","ok":false})"));
        EXPECT_EQ(opener.opened().size(), c.served ? 1 : 0);
    }
}

TEST(NativeHostProcess, TheOpenerDecidesWhetherTheApplicationWasReached)
{
    const struct {
        const char *name;
        QByteArray behaviour;
        QByteArray reply;
    } cases[] = {
        {"fails", "exit 1", R"({"error":"app not reachable","ok":false})"},
        // Some handlers wait for the application to end: after the host's
        // patience the link counts as handed over.
        {"keeps running", "exec sleep 8", R"({"ok":true})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StandInOpener opener(c.behaviour);
        const HostRun run = runHost(chromiumCaller, frame(archiveMessage), opener);
        EXPECT_EQ(run.replies, QList<QByteArray>{c.reply});
        // Holds for both cases, since the script logs the link before it fails or sleeps.
        EXPECT_EQ(opener.opened().size(), 1);
    }
}
