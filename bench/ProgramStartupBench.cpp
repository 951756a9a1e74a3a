// SPDX-License-Identifier: AGPL-3.0-or-later
// The program itself on a library of 20,000 item folders at the default place
// (offscreen, a private HOME): the first start, which scans the folders into
// an empty store, and a later start over the filled store. Each is timed from
// the process start to the line that reports the library ready, which comes
// after the main window is shown. Compare the first start's items/s with
// BM_ReadAndParseFloor of bench_library_scan. Run with --benchmark_min_time=1.
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "GeneratedItem.h"
#include "ScratchHome.h"
#include "platform/core/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int itemCount = 20000;

struct ProgramHome {
    QTemporaryDir dir;
    QString home = dir.path();
    QString library = home + QStringLiteral("/Documents/Pellorin");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    ProgramHome()
    {
        for (const char *folder : {".config", ".local/share", ".cache", ".local/state", "runtime", "tmp"})
            QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        for (int n = 0; n < itemCount; ++n) {
            const QString folder = QFileInfo(BenchLibrary::writeItem(library, n)).path();
            (void)writeFileAtomically(folder + QStringLiteral("/snapshot.html"),
                                      QStringLiteral("<p>page %1</p>").arg(n).toUtf8());
        }
    }

    // Back to a library that no installation has opened: no store, no index, no settings.
    void forgetStore()
    {
        QDir(library + QStringLiteral("/Database")).removeRecursively();
        QDir(home + QStringLiteral("/.config/Pellorin")).removeRecursively();
    }

    // Starts the program and returns the seconds until `line` appears; negative when it never does.
    double timeTo(const QString &line)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(PELLORIN_BINARY), QStringList());
        QByteArray output;
        double seconds = -1;
        while (timer.elapsed() < 120000 && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(50);
            output += process.readAll();
            if (output.contains(line.toUtf8())) {
                seconds = double(timer.nsecsElapsed()) / 1e9;
                break;
            }
        }
        process.kill();
        process.waitForFinished(10000);
        return seconds;
    }
};

ProgramHome &programHome()
{
    static ProgramHome home;
    return home;
}

const QString scannedLine = QStringLiteral("items ready after scanning the library folder");
const QString fastPathLine = QStringLiteral("items ready from the store");

void BM_ProgramFirstStartScansTheLibrary(benchmark::State &state)
{
    ProgramHome &home = programHome();
    for (auto _ : state) {
        state.PauseTiming();
        home.forgetStore();
        state.ResumeTiming();
        const double seconds = home.timeTo(scannedLine);
        if (seconds < 0) {
            state.SkipWithError("the program did not report a scanned library");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["items/s"] = benchmark::Counter(double(itemCount) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProgramFirstStartScansTheLibrary)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_ProgramStartOverTheFilledStore(benchmark::State &state)
{
    ProgramHome &home = programHome();
    home.forgetStore();
    if (home.timeTo(scannedLine) < 0) {
        state.SkipWithError("the first start did not load the library");
        return;
    }
    for (auto _ : state) {
        const double seconds = home.timeTo(fastPathLine);
        if (seconds < 0) {
            state.SkipWithError("the program did not take the fast path");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ProgramStartOverTheFilledStore)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    allowWebEngineWhenRoot();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
