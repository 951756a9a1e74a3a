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
#include "support/CrashChildSupport.h"
#include "support/LibraryApplier.h"

#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include <QFileInfo>

#include <cstdio>

namespace {

using CrashChild::holdForKill;
using CrashChild::say;
using CrashChild::watchFolder;

const QString deviceID = QStringLiteral("16fd2706-8baf-433b-82eb-8c7fada847da");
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
        watchFolder(QFileInfo(stateFile).path(), QFileInfo(stateFile).fileName(), QString(), holdAt, "save");
    else if (holdKind == QLatin1String("unpack"))
        watchFolder(staging, QStringLiteral("unpacked-"), QString(), holdAt, "unpack");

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
