// SPDX-License-Identifier: AGPL-3.0-or-later
// The running-instance lock and the URL hand-over between two processes,
// with the built program as the second (and first) process.
#include "ProgramProcess.h"
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/ProgramArguments.h"
#include "Pellorin/app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Tries the running-instance lock, its local socket and the passing of a link from one process to
// another, mostly with the built program as a real child process. The Forwarding fixture turns the
// test process into the running instance: it locks, listens and feeds received URLs to an AppState
// through the app's own handler, so a test launches the program and then looks at the pending URL
// and mode. The other tests hold the lock directly or run the program and read its output, exit
// code and files. XDG_RUNTIME_DIR decides which lock and socket a process meets, so both sides
// must be given the same folder. The listening side lives on this thread's event loop, so waits
// for a child must keep that loop turning.
const QString captureURL = QStringLiteral("pellorin://capture?url=http%3A%2F%2F127.0.0.1%3A9%2F&mode=quickurl");

// Runs the program to its end while this process keeps serving events.
int runProgram(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
               QByteArray *output = nullptr)
{
    // Results below zero are this helper's own: -1 for a program that did not start, -2 for one
    // killed after 15 seconds, -3 for a crash. Comparing with 0 therefore also rules out a hang or
    // a crash.
    QProcess process;
    process.setProcessEnvironment(environment);
    // With both channels merged, a failing test can print what went to stderr too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(PELLORIN_BINARY), arguments);
    if (!process.waitForStarted(5000))
        return -1;
    // A blocking waitForFinished() would stop the SingleInstance in this thread from answering,
    // and the child may be waiting for exactly that answer.
    const bool ended = waitUntil([&] { return process.state() == QProcess::NotRunning; }, 15000);
    if (!ended) {
        // The child is killed and reaped here so that no launch outlives its test and holds the
        // runtime folder.
        process.kill();
        process.waitForFinished(2000);
        return -2;
    }
    // Read after the end, so the text is complete. On the early returns above, the caller's buffer
    // stays as it was.
    if (output)
        *output = process.readAll();
    // exitCode() means something only after a normal exit, so a crash gets its own value.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
}

// Copies this process's environment and replaces just the runtime folder. Pass the folder the
// SingleInstance under test was built with, or the child finds neither its lock nor its socket.
QProcessEnvironment environmentWithRuntime(const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

// mkpath() leaves the mode to the umask, so the owner-only permissions are set explicitly, as the
// XDG rules ask of a runtime folder.
QString privateFolder(const TempFolder &base)
{
    const QString path = base.filePath(QStringLiteral("runtime"));
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Member order matters: members are destroyed from last to first, so the AppState goes before the
// instance that signals it, before the Recording whose services it was built from, and before the
// folder that holds the lock and socket.
class Forwarding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings are shared by the tests of this process, so a library remembered by an earlier
        // one is dropped before the AppState is made.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        runtime = privateFolder(base);
        instance = std::make_unique<SingleInstance>(runtime);
        // The lock comes first: listen() fails for an instance that does not hold it, as the
        // InstanceLock tests show.
        ASSERT_TRUE(instance->tryLock());
        ASSERT_TRUE(instance->listen().has_value());
        state = std::make_unique<AppState>(std::make_unique<AppStateCore>(rec.services()));
        // With the state as context object, the connection ends when the state is destroyed, so
        // the lambda cannot reach a dead AppState.
        QObject::connect(instance.get(), &SingleInstance::urlReceived, state.get(),
                         [this](const QString &url) { PellorinApp::handleOpenURL(url, *state); });
        // The links here name 127.0.0.1: the user says Capture.
        PellorinApp::setLocalAddressQuestion([](const QUrl &, std::function<void(bool)> answer) { answer(true); });
    }
    // The question is set through a static call and outlasts the fixture. Left in place, it would
    // say Capture in later tests that expect to be asked.
    void TearDown() override { PellorinApp::setLocalAddressQuestion({}); }

    TempFolder base;
    QString runtime;
    Recording rec;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<AppState> state;
};

TEST_F(Forwarding, SecondLaunchHandsItsURLToTheRunningInstanceAndExits)
{
    // Exit code 0 is the second launch's own report. The link may still be queued in this
    // process's event loop, hence the wait before the state is read.
    EXPECT_EQ(runProgram({captureURL}, environmentWithRuntime(runtime)), 0);
    ASSERT_TRUE(waitUntil([&] { return !state->pendingExtensionURL().isEmpty(); }, 2000));
    EXPECT_EQ(state->pendingExtensionURL(), QUrl(QStringLiteral("http://127.0.0.1:9/")));
    EXPECT_EQ(state->pendingExtensionMode(), QStringLiteral("quickurl"));
}

// Qt's own options on the second launch's command line are no links: only
// the link is handed over, and it arrives.
TEST_F(Forwarding, QtsOwnOptionsAreNotHandedOverAsLinks)
{
    // A second listener beside the fixture's records the raw strings. The pending URL alone would
    // not show an option that was sent as a link and then refused.
    QStringList received;
    QObject::connect(instance.get(), &SingleInstance::urlReceived, state.get(),
                     [&](const QString &url) { received.append(url); });
    // Covers three spellings: a value as the next argument (-platform offscreen), a value joined
    // by '=' (-style=fusion), and a flag with two dashes and no value (--reverse).
    const QStringList arguments{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                QStringLiteral("-style=fusion"), QStringLiteral("--reverse"), captureURL};
    QByteArray output;
    EXPECT_EQ(runProgram(arguments, environmentWithRuntime(runtime), &output), 0) << output.constData();
    ASSERT_TRUE(waitUntil([&] { return !state->pendingExtensionURL().isEmpty(); }, 2000));
    EXPECT_EQ(received, QStringList{captureURL});
    EXPECT_EQ(state->pendingExtensionURL(), QUrl(QStringLiteral("http://127.0.0.1:9/")));
}

// Each row holds arguments without the program name and what must be left of them, in order. In
// {-style, fusion, -reverse, link}, -style takes fusion with it, -reverse goes alone, and the link
// remains.
TEST(ProgramArguments, QtsOwnOptionsAndTheirValuesAreLeftOut)
{
    const QString link = QStringLiteral("pellorin://capture?url=https%3A%2F%2Fexample.org%2F");
    const struct {
        QStringList arguments;
        QStringList own;
    } cases[] = {
        {{link}, {link}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), link}, {link}},
        {{QStringLiteral("--platform"), QStringLiteral("offscreen"), link}, {link}},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse"), link}, {link}},
        {{QStringLiteral("-style=fusion"), link, QStringLiteral("-stylesheet=a.qss")}, {link}},
        {{link, QStringLiteral("-qwindowtitle"), QStringLiteral("Title")}, {link}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, {}},
        // A value that is missing at the end takes nothing with it.
        {{link, QStringLiteral("-platform")}, {link}},
        // What Qt does not know stays: the program's own and anything else.
        {{QStringLiteral("--relaunch"), link}, {QStringLiteral("--relaunch"), link}},
        {{QStringLiteral("-unknown"), link}, {QStringLiteral("-unknown"), link}},
    };
    // The joined command line is printed on failure, since the rows have no names.
    for (const auto &c : cases)
        EXPECT_EQ(ProgramArguments::ownArguments(c.arguments), c.own) << c.arguments.join(QLatin1Char(' ')).toStdString();

    // The same from a command line as the program gets it.
    QByteArray name("pellorin"), platform("-platform"), offscreen("offscreen"), linkBytes = link.toLocal8Bit();
    // argv needs writable char pointers, so the byte arrays must outlive the call. The count of 4
    // includes the program name, which is left out of the result, but not the closing null.
    char *argv[] = {name.data(), platform.data(), offscreen.data(), linkBytes.data(), nullptr};
    EXPECT_EQ(ProgramArguments::ownArguments(4, argv), QStringList{link});
}

TEST_F(Forwarding, TheSecondLaunchHandsOverBeforeStartingAnything)
{
    // No display to open and a home of its own: a launch that made its
    // application object, its web engine or its library would fail or leave
    // files behind.
    TempFolder home;
    QProcessEnvironment environment = environmentWithRuntime(runtime);
    // An empty folder as home turns a file written there into evidence that the launch went too
    // far.
    environment.insert(QStringLiteral("HOME"), home.path());
    // The xcb platform needs an X display, and the display variables are removed below. A launch
    // that built its GUI application object would abort instead of exiting with 0.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QByteArray output;
    EXPECT_EQ(runProgram({captureURL}, environment, &output), 0) << output.constData();
    ASSERT_TRUE(waitUntil([&] { return !state->pendingExtensionURL().isEmpty(); }, 2000));
    EXPECT_EQ(state->pendingExtensionURL(), QUrl(QStringLiteral("http://127.0.0.1:9/")));
    // Hidden entries count as well, because settings and caches usually go into dot folders such
    // as .config and .cache.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// Delivery and judgement are separate: the second launch exits with 0 once the text is handed
// over, and the running instance is the one that refuses it.
TEST_F(Forwarding, AFileURLIsDeliveredButRefused)
{
    // The handler runs in this process, so its refusals appear on this stdout. The children's
    // output goes into QProcess's pipe and does not mix in.
    testing::internal::CaptureStdout();
    EXPECT_EQ(runProgram({QStringLiteral("file:///etc/passwd")}, environmentWithRuntime(runtime)), 0);
    EXPECT_EQ(runProgram({QStringLiteral("pellorin://capture?url=file%3A%2F%2F%2Fetc%2Fpasswd")},
                         environmentWithRuntime(runtime)),
              0);
    // A refusal changes no state to wait for, so the event loop simply gets some time to handle
    // what was delivered last.
    QTest::qWait(100);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("⚠️ PellorinApp: Unknown URL scheme: file"), std::string::npos) << out;
    EXPECT_NE(out.find("⚠️ PellorinApp: Missing or invalid 'url' parameter"), std::string::npos) << out;
    EXPECT_TRUE(state->pendingExtensionURL().isEmpty());
    // A null mode was not set at all, whereas an empty but non-null one would mean that the
    // refused link had touched the state.
    EXPECT_TRUE(state->pendingExtensionMode().isNull());
}

TEST_F(Forwarding, ALinkThatCannotBeHandedOverEndsTheSecondLaunch)
{
    // The first link's query alone is 70 * 1024 = 71680 characters, above the limit of 64 * 1024 =
    // 65536 bytes. The second is short, so it can fail only for its line break.
    const struct {
        const char *name;
        QString link;
        const char *reason;
    } cases[] = {
        {"70 KiB", QStringLiteral("https://127.0.0.1:9/?q=") + QString(70 * 1024, QLatin1Char('a')),
         "the link is longer than 64 KiB"},
        {"line break", QStringLiteral("https://127.0.0.1:9/a\nhttps://127.0.0.1:9/b"), "the link holds a line break"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        QProcessEnvironment environment = programEnvironment(home.path());
        // Each launch gets a fresh home but the fixture's runtime folder, so it meets the instance
        // of this process and not one of its own.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        ProgramProcess second(environment);
        ASSERT_TRUE(second.start({c.link}));
        // Had it gone on, the "already running" question would hold it open.
        ASSERT_TRUE(second.waitForExit(10000)) << second.output().constData();
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_TRUE(second.output().contains(
            QByteArray("❌ PellorinApp: could not hand the URL to the running instance: ") + c.reason))
            << second.output().constData();
        // A launch that fell back to running by itself would create its library in the fresh home.
        EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Documents/Pellorin"))))
            << "the second launch opened a library";
    }
    // Neither link may arrive in part: a cut link, or the first half of the one with the line
    // break, would show up here.
    EXPECT_TRUE(state->pendingExtensionURL().isEmpty());
}

TEST_F(Forwarding, IdleConnectionsAreClosedAndFewAreLetIn)
{
    // Waits until connected before returning, so the sockets reach the server in the order they
    // were made. The check on the last four relies on that order.
    const auto connect = [&] {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(instance->socketPath());
        EXPECT_TRUE(socket->waitForConnected(2000));
        return socket;
    };
    // A peer that connects and says nothing is closed when its idle time is up.
    instance->setIdleTimeout(200ms);
    auto silent = connect();
    // The client sends nothing and does not close, so a change to UnconnectedState can only come
    // from the server's side.
    EXPECT_TRUE(waitUntil([&] { return silent->state() == QLocalSocket::UnconnectedState; }, 10000));
    EXPECT_TRUE(waitUntil([&] { return instance->openConnectionCount() == 0; }));

    // Many at once: the ones past the limit are closed at once, the others kept while they may speak.
    instance->setIdleTimeout(1h);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 20; ++i)
        idle.push_back(connect());
    // Of 20 connections, numbers 0 to 15 fill the limit of 16, and 16 to 19 must be dropped.
    // Waiting for those four shows that the server has dealt with the whole batch before the count
    // is read.
    EXPECT_TRUE(waitUntil([&] {
        return std::all_of(idle.begin() + 16, idle.end(),
                           [](const auto &socket) { return socket->state() == QLocalSocket::UnconnectedState; });
    }));
    EXPECT_EQ(instance->openConnectionCount(), 16);
    for (auto it = idle.begin(); it != idle.begin() + 16; ++it)
        EXPECT_EQ((*it)->state(), QLocalSocket::ConnectedState);

    // Their places are free again once they leave, for a launch that does hand over its link.
    idle.clear();
    // The count must be back to 0 before the launch below, or that launch could itself be one
    // connection too many and lose its link.
    EXPECT_TRUE(waitUntil([&] { return instance->openConnectionCount() == 0; }));
    EXPECT_EQ(runProgram({captureURL}, environmentWithRuntime(runtime)), 0);
    EXPECT_TRUE(waitUntil([&] { return !state->pendingExtensionURL().isEmpty(); }, 2000));
}

TEST_F(Forwarding, TheSocketIsForThisUserOnly)
{
    const QFileInfo socket(instance->socketPath());
    ASSERT_TRUE(socket.exists());
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    // Masking with the group and other bits leaves the owner's own rights out of the comparison,
    // so they may be whatever the server chose.
    EXPECT_EQ(socket.permissions() & others, QFile::Permissions());
}

TEST(InstanceLock, ASecondHolderIsRefusedAndSeesTheFirst)
{
    TempFolder base;
    const QString runtime = privateFolder(base);
    SingleInstance first(runtime);
    ASSERT_TRUE(first.tryLock());
    // The holder does not count itself as another instance.
    EXPECT_FALSE(first.isAnotherInstanceRunning());

    // Both objects live in the same process, so the lock must belong to the SingleInstance object
    // and not merely to the process id.
    SingleInstance second(runtime);
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(second.isAnotherInstanceRunning());
    // Without the lock, listening is refused. Otherwise a second copy could take the socket away
    // from the instance that owns it.
    EXPECT_FALSE(second.listen().has_value());
}

TEST(InstanceLock, ALockLeftByAProcessThatIsGoneIsTakenOver)
{
    TempFolder base;
    const QString runtime = privateFolder(base);
    QProcess gone;
    // A program that ends at once stands for the instance that is gone.
    gone.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(gone.waitForFinished(5000));
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    // The lock file holds a process id, a program name and a host name, one per line. This
    // machine's own name is used because a process id can only be looked up on the machine that
    // gave it out.
    writeTestFile(runtime + QStringLiteral("/pellorin.lock"),
                  QByteArray::number(deadPid) + "\npellorin\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // And a socket file the crashed instance left behind.
    writeTestFile(runtime + QStringLiteral("/pellorin.socket"), "");

    SingleInstance instance(runtime);
    EXPECT_TRUE(instance.tryLock());
    // A file already at the path makes binding a Unix socket fail, so success here means the
    // leftover was cleared away.
    EXPECT_TRUE(instance.listen().has_value());
}

TEST(TwoPrograms, ALaunchWithALinkEndsWhenTheRunningInstanceDoesNotAnswer)
{
    // The lock is held by a live process that does not listen (still starting, or hung).
    TempFolder home;
    const QProcessEnvironment environment = programEnvironment(home.path());
    // The holder takes the folder from the very environment the program will get, so both look at
    // the same lock.
    SingleInstance holder(environment.value(QStringLiteral("XDG_RUNTIME_DIR")));
    ASSERT_TRUE(holder.tryLock());

    ProgramProcess second(environment);
    ASSERT_TRUE(second.start({captureURL}));
    ASSERT_TRUE(second.waitForExit(10000)) << second.output().constData();
    EXPECT_EQ(second.exitCode(), 1);
    // The reason has to be in the output, because exit code 1 is also what a link that may not be
    // sent ends with.
    EXPECT_TRUE(second.output().contains("❌ PellorinApp: could not hand the URL to the running instance: no running "
                                         "instance answers"))
        << second.output().constData();
    // With the lock taken, the launch must not open a library next to the process that holds it.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Documents/Pellorin"))));
}

TEST(InstanceLock, ForwardingWithoutARunningInstanceFails)
{
    TempFolder base;
    // The folder holds no lock and no socket. The failure comes back as a value without an error,
    // with 500 ms given as the time limit.
    const auto forwarded = SingleInstance::forward(captureURL, privateFolder(base), 500ms);
    EXPECT_FALSE(forwarded.has_value());
}

TEST(TwoPrograms, ARelaunchedProgramWaitsForTheOneItReplaces)
{
    TempFolder base;
    const QString runtime = privateFolder(base);
    // Held by pointer so that the lock can be released in the middle of the test.
    auto old = std::make_unique<SingleInstance>(runtime);
    ASSERT_TRUE(old->tryLock());

    QProcess relaunched;
    relaunched.setProcessEnvironment(environmentWithRuntime(runtime));
    relaunched.start(QStringLiteral(PELLORIN_BINARY), {QStringLiteral("--relaunch")});
    ASSERT_TRUE(relaunched.waitForStarted(5000));
    // Time for the program to start and come upon the lock. Still running afterwards, it has
    // neither given up nor exited as a plain second launch.
    QTest::qWait(300);
    // Still waiting for the lock: no warning about a second copy, no socket of its own.
    EXPECT_EQ(relaunched.state(), QProcess::Running);
    EXPECT_FALSE(QFileInfo::exists(runtime + QStringLiteral("/pellorin.socket")));

    old.reset(); // the replaced instance ends
    // The socket is the visible sign that the program has the lock, since listening requires it.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(runtime + QStringLiteral("/pellorin.socket")); }, 10000));
    // A polite end first; the kill below is for a program that has not gone after 5 seconds.
    relaunched.terminate();
    if (!relaunched.waitForFinished(5000)) {
        relaunched.kill();
        relaunched.waitForFinished(2000);
    }
}

// The processes below `root` (children, theirs and so on) whose command line holds `text`.
QList<qint64> descendantsRunning(qint64 root, const QByteArray &text)
{
    // A first pass notes the parent of every readable process, and a second walks up from each of
    // them, because /proc offers no direct way from a process to its grandchildren.
    QHash<qint64, qint64> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // /proc also has folders that are no processes, and a process may end between the listing
        // and the opening. Both are skipped.
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // The name in parentheses may hold spaces: the fields start after its end.
        const QByteArray line = stat.readAll();
        // For "42 (a b) S 7 ..." the text after ") " is "S 7 ...", so field 0 is the state and
        // field 1 the parent, 7.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parents.insert(pid, fields.at(1).toLongLong());
    }
    QList<qint64> found;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        qint64 up = it.value();
        // Climbs until it meets root, process 1, or 0 for an unknown parent. The limit of 16 steps
        // ends the walk even if process ids reused during the scan form a circle. Since the climb
        // starts at the parent, root itself is not reported.
        for (int depth = 0; depth < 16 && up > 1 && up != root; ++depth)
            up = parents.value(up, 0);
        if (up != root)
            continue;
        // Arguments in cmdline are separated by null bytes, so the text must lie within a single
        // argument.
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(it.key()));
        if (command.open(QIODevice::ReadOnly) && command.readAll().contains(text))
            found.append(it.key());
    }
    return found;
}

TEST(TwoPrograms, TheCaptureBrowserIsUpBeforeTheFirstLinkComes)
{
    // A handed-over page starts loading at once: the capture's browser starts
    // in the background once the library is ready, before any capture asks.
    TempFolder home;
    ProgramProcess program(programEnvironment(home.path()));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForOutput("items ready", 120000)) << program.output().constData();
    const QByteArray captureBrowser = "--remote-debugging-pipe";
    EXPECT_TRUE(waitUntil([&] { return !descendantsRunning(program.processId(), captureBrowser).isEmpty(); }, 60000))
        << program.output().constData();
    // No capture was requested, so the browser found above was started by the program on its own.
    EXPECT_FALSE(program.output().contains("quickCaptureURL")) << program.output().constData();
    // It ends with the program.
    const QList<qint64> browsers = descendantsRunning(program.processId(), captureBrowser);
    program.terminate();
    EXPECT_TRUE(waitUntil([&] {
        return std::none_of(browsers.cbegin(), browsers.cend(), [](qint64 pid) {
            // A process that ended and is not yet reaped stays as a zombie ("Z").
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            // No stat file means that the process is gone altogether.
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = stat.readAll();
            return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
        });
    }, 20000));
}

TEST(TwoPrograms, TheRunningProgramHandlesWhatTheSecondHandsOver)
{
    // The links name 127.0.0.1, so the running program asks before capturing;
    // its starter's environment gives the answer a person would click.
    for (const bool capture : {true, false}) {
        SCOPED_TRACE(capture);
        TempFolder base;
        const QString runtime = privateFolder(base);
        const QProcessEnvironment environment = environmentWithRuntime(runtime);
        // Only the first process gets an answer to the question. The later launches just hand over
        // their links and do not ask.
        QProcessEnvironment firstEnvironment = environment;
        firstEnvironment.insert(QStringLiteral("PELLORIN_LOCAL_ADDRESS_ANSWER"),
                                capture ? QStringLiteral("capture") : QStringLiteral("cancel"));

        QProcess first;
        first.setProcessEnvironment(firstEnvironment);
        first.setProcessChannelMode(QProcess::MergedChannels);
        // Started by a link while no instance runs: it becomes the instance and takes the link itself.
        first.start(QStringLiteral(PELLORIN_BINARY), {captureURL});
        ASSERT_TRUE(first.waitForStarted(5000));
        QByteArray firstOutput;
        // readAll() empties the process's buffer, so the pieces are added up and searched as a
        // whole.
        const auto collect = [&] { firstOutput += first.readAll(); };
        // Until the socket exists, a launch would have nobody to hand its link to.
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(runtime + QStringLiteral("/pellorin.socket")); }, 10000));

        EXPECT_EQ(runProgram({QStringLiteral("file:///etc/passwd")}, environment), 0);
        EXPECT_EQ(runProgram({QStringLiteral("pellorin://capture?url=http%3A%2F%2F127.0.0.1%3A9%2Fsecond&mode=quickurl")},
                             environment),
                  0);
        // The last link's outcome is the line to wait for: a capture in one pass, a cancellation
        // in the other.
        const QByteArray last = capture ? QByteArray("ContentView.quickCaptureURL: http://127.0.0.1:9/second")
                                        : QByteArray("cancelled: http://127.0.0.1:9/second");
        EXPECT_TRUE(waitUntil([&] {
            collect();
            return firstOutput.contains(last);
        }, 10000)) << firstOutput.constData();
        for (const char *address : {"http://127.0.0.1:9/\n", "http://127.0.0.1:9/second"}) {
            EXPECT_TRUE(firstOutput.contains(QByteArray("PellorinApp: asking before capturing a local-network address: ")
                                             + address))
                << firstOutput.constData();
            // Works in both directions: the capture line must be there after Capture and must be
            // missing after Cancel.
            EXPECT_EQ(firstOutput.contains(QByteArray("ContentView.quickCaptureURL: ") + address), capture)
                << firstOutput.constData();
        }
        EXPECT_TRUE(firstOutput.contains("⚠️ PellorinApp: Unknown URL scheme: file")) << firstOutput.constData();
        // Neither a refused link nor a cancelled capture may end the running instance.
        EXPECT_EQ(first.state(), QProcess::Running);

        first.terminate();
        if (!first.waitForFinished(5000)) {
            first.kill();
            first.waitForFinished(2000);
        }
    }
}

} // namespace
