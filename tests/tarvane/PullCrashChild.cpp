// SPDX-License-Identifier: AGPL-3.0-or-later
// The program the pull crash test kills: one device's engine with a small
// library pulls the journal at ROOT once.
//
//   tarvane_pull_child ROOT STATE STAGING LIBRARY DATABASE HOLD
//
// HOLD is "none", "apply:K" or "flush:K" (the program stops in its library's
// K-th apply or flush and waits to be killed), "save:K" or "unpack:K" (it
// announces the K-th state file write or unpack folder as it appears and goes
// on until the kill lands). Output: "HOLD <point>", then "PULLED" or
// "FAILED <message>".
#include "support/LibraryApplier.h"

#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include <QFileInfo>

#include <cstdio>
#include <mutex>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace {

const QString deviceID = QStringLiteral("16fd2706-8baf-433b-82eb-8c7fada847da");
std::mutex outputMutex;

void say(const QByteArray &line)
{
    const QByteArray text = line + '\n';
    std::lock_guard guard(outputMutex);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
}

[[noreturn]] void holdForKill(const QByteArray &point)
{
    say("HOLD " + point);
    for (;;)
        ::pause();
}

class HoldingLibrary : public EngineTest::LibraryApplier {
public:
    HoldingLibrary(QString folder, QString database, QString kind, int at)
        : LibraryApplier(std::move(folder), std::move(database))
        , m_kind(std::move(kind))
        , m_at(at)
    {
    }

    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &op, const std::optional<QString> &payload) override
    {
        if (m_kind == QLatin1String("apply") && ++m_applies == m_at)
            holdForKill("apply");
        return LibraryApplier::apply(op, payload);
    }
    Expected<bool, QString> flush() override
    {
        if (m_kind == QLatin1String("flush") && ++m_flushes == m_at)
            holdForKill("flush");
        return LibraryApplier::flush();
    }

private:
    const QString m_kind;
    const int m_at;
    int m_applies = 0;
    int m_flushes = 0;
};

void watchFolder(const QString &folder, const QString &prefix, int k, const QByteArray &point)
{
    const int fd = ::inotify_init1(IN_CLOEXEC);
    if (fd < 0 || ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
        say("FAILED cannot watch " + folder.toUtf8());
        std::_Exit(4);
    }
    std::thread([=] {
        int seen = 0;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                return;
            for (ssize_t offset = 0; offset < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (name.startsWith(prefix) && ++seen == k) {
                    say("HOLD " + point);
                    return;
                }
            }
        }
    }).detach();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s ROOT STATE STAGING LIBRARY DATABASE HOLD\n", argv[0]);
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]);
    const QString stateFile = QFile::decodeName(argv[2]);
    const QString staging = QFile::decodeName(argv[3]);
    const QString hold = QString::fromLatin1(argv[6]);
    const QString holdKind = hold.section(QLatin1Char(':'), 0, 0);
    const int holdAt = hold.section(QLatin1Char(':'), 1, 1).toInt();

    auto library
        = std::make_shared<HoldingLibrary>(QFile::decodeName(argv[4]), QFile::decodeName(argv[5]), holdKind, holdAt);
    QDir().mkpath(staging);
    QDir().mkpath(QFileInfo(stateFile).path());
    if (holdKind == QLatin1String("save"))
        watchFolder(QFileInfo(stateFile).path(), QFileInfo(stateFile).fileName(), holdAt, "save");
    else if (holdKind == QLatin1String("unpack"))
        watchFolder(staging, QStringLiteral("unpacked-"), holdAt, "unpack");

    auto engine = SyncEngine::create(deviceID, QStringLiteral("Crash Test"), QStringLiteral("linux"),
        std::make_shared<DirectoryTransport>(root), library, stateFile, staging);
    if (!engine) {
        say("FAILED " + engine.error().message().toUtf8());
        return 3;
    }
    auto pulled = (*engine)->pull();
    if (!pulled) {
        say("FAILED " + pulled.error().message().toUtf8());
        return 3;
    }
    if (!pulled->summary.problems.isEmpty()) {
        say("FAILED " + pulled->summary.problems.first().message.toUtf8());
        return 3;
    }
    say("PULLED");
    return 0;
}
