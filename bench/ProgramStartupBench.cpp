// SPDX-License-Identifier: AGPL-3.0-or-later
// The program itself on a library of 50,000 item folders at the default place
// (offscreen, a private HOME), each figure printed beside its goal:
// - the first start, which scans the folders into an empty store: it must end
//   its scan (the watchdog never stops it), then the search index must hold
//   every item within two minutes of the start, and a search typed while it
//   fills finds the part indexed so far, with the notice beside the search
//   saying how far the index got;
// - a later start over the filled store: < 300 ms to the line that reports
//   the library ready, which comes after the main window is shown;
// - a first start killed while scanning, the next one killed while indexing:
//   the start after them completes both.
// - a first start whose folder names were written in another time zone
//   indexes as fast as one with the names this machine writes.
// Compare the first start's items/s with BM_ReadAndParseFloor of
// bench_library_scan. The first run generates the library (a few minutes).
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "GeneratedItem.h"
#include "ProgramRun.h"
#include "ScratchHome.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int itemCount = 50000;
constexpr double indexGoalSeconds = 120;
constexpr double fastPathGoalMs = 300;
// In every page's text and in no title, address or tag: a search for it finds
// exactly the items whose text is indexed.
const QString pageWord = QStringLiteral("tidewrack");

const QString scannedLine = QStringLiteral("items ready after scanning the library folder");
const QString fastPathLine = QStringLiteral("items ready from the store");
const QString indexedLine = QStringLiteral("✅ Re-indexed %1 items").arg(itemCount);
const QString watchdogLine = QStringLiteral("Load timeout");

struct ProgramHome {
    QTemporaryDir dir;
    // PELLORIN_BENCH_HOME keeps the home, and the library generated once, for
    // runs of the program by hand (a profiler's) between the bench's runs.
    QString home = qEnvironmentVariableIsEmpty("PELLORIN_BENCH_HOME") ? dir.path()
                                                                      : qEnvironmentVariable("PELLORIN_BENCH_HOME");
    QString library = home + QStringLiteral("/Documents/Pellorin");
    QProcessEnvironment environment = privateProgramEnvironment(home);

    ProgramHome()
    {
        if (QFileInfo::exists(library + QStringLiteral("/Archiv")))
            return;
        for (int n = 0; n < itemCount; ++n) {
            QFile page(QFileInfo(BenchLibrary::writeItem(library, n)).path() + QStringLiteral("/snapshot.html"));
            if (!page.open(QIODevice::WriteOnly)
                || page.write(QStringLiteral("<p>page %1 of the %2 shore</p>").arg(n).arg(pageWord).toUtf8()) < 0)
                std::abort();
        }
    }

    // Back to a library that no installation has opened: no store, no index, no settings.
    void forgetStore()
    {
        QDir(library + QStringLiteral("/Database")).removeRecursively();
        QDir(home + QStringLiteral("/.config/Pellorin")).removeRecursively();
    }

    qint64 storedItems() const
    {
        auto store = ModelContainer::open(DatabaseManager::makeSchema(),
                                          ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
        if (!store)
            return -1;
        auto count = (*store)->mainContext().fetchCount(FetchDescriptor<Item>{});
        return count ? *count : -1;
    }

    qint64 indexedItems() const
    {
        Corlith::SearchIndexManager index;
        index.open(library + QStringLiteral("/Database/search.db"));
        return index.stats().totalItems;
    }
};

ProgramHome &programHome()
{
    static ProgramHome home;
    return home;
}

struct SearchAnswer {
    qint64 found = 0;
    QString notice;
};

// The answers of the "search" command in `output`, in order.
QList<SearchAnswer> searchAnswers(const QByteArray &output)
{
    static const QRegularExpression answer(QStringLiteral("search \"%1\" found (\\d+) items; notice: \"([^\"]*)\"")
                                               .arg(pageWord));
    QList<SearchAnswer> answers;
    auto matches = answer.globalMatch(QString::fromUtf8(output));
    while (matches.hasNext()) {
        const auto match = matches.next();
        answers.append({match.captured(1).toLongLong(), match.captured(2)});
    }
    return answers;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

void BM_ProgramFirstStartScansAndIndexes(benchmark::State &state)
{
    ProgramHome &home = programHome();
    for (auto _ : state) {
        state.PauseTiming();
        home.forgetStore();
        state.ResumeTiming();
        ProgramRun run(home.environment);
        const std::optional<double> scanned = run.waitFor(scannedLine);
        if (!scanned) {
            state.SkipWithError("the program did not report a scanned library");
            break;
        }
        state.SetIterationTime(*scanned);

        // Searches while the index fills, each sent once the one before has
        // answered and two seconds have passed (a fast machine completes the
        // index in under ten): the searches run on the window's thread, as a
        // person's would, and each reads the index the filling writes, so
        // asking without pause would slow what it measures.
        int asked = 0;
        double lastAsked = 0;
        std::optional<double> indexed;
        const QByteArray indexedBytes = indexedLine.toUtf8();
        while (run.seconds() < 180 && run.isRunning()) {
            if (!indexed && run.output().contains(indexedBytes))
                indexed = run.seconds();
            const qsizetype answered = searchAnswers(run.output()).size();
            if (answered == asked && (asked == 0 || run.seconds() - lastAsked >= 2)) {
                if (indexed && asked > 0 && lastAsked > *indexed)
                    break; // one search after the index is complete
                run.send(QStringLiteral("search\t") + pageWord);
                ++asked;
                lastAsked = run.seconds();
            }
            run.readSome();
        }
        const QList<SearchAnswer> answers = searchAnswers(run.output());
        const bool watchdogStopped = run.output().contains(watchdogLine.toUtf8());
        const auto partial = std::find_if(answers.cbegin(), answers.cend(), [](const SearchAnswer &a) {
            return a.found > 0 && a.found < itemCount;
        });
        const bool partialSeen = partial != answers.cend();
        const bool noticeSeen = partialSeen && !partial->notice.isEmpty();
        const bool completeAtEnd = !answers.isEmpty() && answers.last().found == itemCount && answers.last().notice.isEmpty();
        std::fprintf(stderr,
                     "first start, %d items:\n"
                     "  scan ended after %.1f s, %.0f items/s; watchdog stops: %d (goal 0: %s)\n"
                     "  index complete after %.1f s from the start (goal <= %.0f s: %s)\n"
                     "  searches while indexing: %lld answered; a partial answer: %lld of %d found (goal: some, not all: %s)\n"
                     "    notice beside the search then: \"%s\" (goal: says how far: %s)\n"
                     "  search after indexing: %lld found, notice \"%s\" (goal: all, no notice: %s)\n",
                     itemCount, *scanned, itemCount / *scanned, watchdogStopped ? 1 : 0, verdict(!watchdogStopped),
                     indexed.value_or(-1), indexGoalSeconds, verdict(indexed && *indexed <= indexGoalSeconds),
                     qint64(answers.size()), partialSeen ? partial->found : -1, itemCount, verdict(partialSeen),
                     partialSeen ? qPrintable(partial->notice) : "", verdict(noticeSeen),
                     answers.isEmpty() ? -1 : answers.last().found,
                     answers.isEmpty() ? "" : qPrintable(answers.last().notice), verdict(completeAtEnd));
        state.counters["scan_s"] = *scanned;
        state.counters["index_s"] = indexed.value_or(-1);
        state.counters["index_goal_s"] = indexGoalSeconds;
        state.counters["watchdog_stops"] = watchdogStopped ? 1 : 0;
        state.counters["partial_found"] = double(partialSeen ? partial->found : -1);
    }
    state.counters["items/s"] = benchmark::Counter(double(itemCount) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProgramFirstStartScansAndIndexes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Seconds from the end of the scan to the complete index of a first start in
// `environment`; none when either line never came.
std::optional<double> firstStartIndexSeconds(const QProcessEnvironment &environment)
{
    programHome().forgetStore();
    ProgramRun run(environment);
    const std::optional<double> scanned = run.waitFor(scannedLine);
    if (!scanned)
        return std::nullopt;
    const std::optional<double> indexed = run.waitFor(indexedLine, 600);
    if (!indexed)
        return std::nullopt;
    return *indexed - *scanned;
}

// The same library started where the clock reads fourteen hours on: no item
// folder has the name this machine would give it, so each is found only
// through what the scan saw. Indexing must go as fast as with the exact names.
void BM_ProgramFirstStartInAnotherTimeZone(benchmark::State &state)
{
    ProgramHome &home = programHome();
    QProcessEnvironment elsewhere = home.environment;
    elsewhere.insert(QStringLiteral("TZ"), QStringLiteral("Pacific/Kiritimati"));
    for (auto _ : state) {
        const std::optional<double> exact = firstStartIndexSeconds(home.environment);
        const std::optional<double> shifted = firstStartIndexSeconds(elsewhere);
        if (!exact || !shifted) {
            state.SkipWithError("a first start did not complete its index");
            break;
        }
        state.SetIterationTime(*shifted);
        const double ratio = *shifted / *exact;
        std::fprintf(stderr,
                     "first start, %d items, indexing after the scan:\n"
                     "  folder names as this machine writes them: %.1f s, %.0f items/s\n"
                     "  names written in another time zone: %.1f s, %.0f items/s\n"
                     "  ratio %.2fx (goal <= 1.2x, the same speed: %s)\n",
                     itemCount, *exact, itemCount / *exact, *shifted, itemCount / *shifted, ratio,
                     verdict(ratio <= 1.2));
        state.counters["exact_names_items/s"] = itemCount / *exact;
        state.counters["other_zone_items/s"] = itemCount / *shifted;
        state.counters["ratio"] = ratio;
    }
}
BENCHMARK(BM_ProgramFirstStartInAnotherTimeZone)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ProgramStartOverTheFilledStore(benchmark::State &state)
{
    ProgramHome &home = programHome();
    if (home.storedItems() != itemCount) {
        home.forgetStore();
        ProgramRun first(home.environment);
        if (!first.waitFor(scannedLine)) {
            state.SkipWithError("the first start did not load the library");
            return;
        }
    }
    double slowest = 0;
    double mostCpu = 0;
    for (auto _ : state) {
        ProgramRun run(home.environment);
        const std::optional<double> seconds = run.waitFor(fastPathLine, 120);
        if (!seconds) {
            state.SkipWithError("the program did not take the fast path");
            break;
        }
        slowest = std::max(slowest, *seconds);
        mostCpu = std::max(mostCpu, run.mainThreadCpuMs());
        state.SetIterationTime(*seconds);
    }
    std::fprintf(stderr,
                 "start over the filled store: slowest of %lld %.0f ms (goal < %.0f ms: %s); "
                 "its main thread on a CPU until then: at most %.0f ms\n",
                 qint64(state.iterations()), slowest * 1000, fastPathGoalMs, verdict(slowest * 1000 < fastPathGoalMs),
                 mostCpu);
    state.counters["goal_ms"] = fastPathGoalMs;
    state.counters["main_cpu_ms"] = mostCpu;
}
BENCHMARK(BM_ProgramStartOverTheFilledStore)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Timed: the third start, from its beginning until its index holds every item.
void BM_ProgramKilledWhileScanningAndIndexingFinishesLater(benchmark::State &state)
{
    ProgramHome &home = programHome();
    // Midway: batches of 2,000 rows and of 200 index entries.
    const QString scanPause = QStringLiteral("library-scan-batch-saved#%1").arg(itemCount / 2 / 2000);
    const QString indexPause = QStringLiteral("search-index-batch-saved#%1").arg(itemCount / 2 / 200);
    for (auto _ : state) {
        state.PauseTiming();
        home.forgetStore();
        qint64 storedAfterScanKill = -1;
        qint64 storedAfterKill = -1;
        qint64 indexedAfterKill = -1;
        bool watchdogStopped = false;
        for (const QString &pause : {scanPause, indexPause}) {
            if (pause == indexPause)
                storedAfterScanKill = home.storedItems();
            QProcessEnvironment pausing = home.environment;
            pausing.insert(QStringLiteral("PELLORIN_PAUSE_AT"), pause);
            ProgramRun killed(pausing);
            if (!killed.waitFor(QStringLiteral("⏸ paused at ") + pause.section(QLatin1Char('#'), 0, 0))) {
                state.SkipWithError(qPrintable(QStringLiteral("the program never reached ") + pause));
                return;
            }
            watchdogStopped = watchdogStopped || killed.output().contains(watchdogLine.toUtf8());
            // ~ProgramRun kills it with SIGKILL.
        }
        storedAfterKill = home.storedItems();
        indexedAfterKill = home.indexedItems();
        state.ResumeTiming();

        ProgramRun last(home.environment);
        const std::optional<double> ready = last.waitFor(fastPathLine);
        const std::optional<double> indexed = last.waitFor(indexedLine);
        state.SetIterationTime(indexed.value_or(last.seconds()));
        state.PauseTiming();
        watchdogStopped = watchdogStopped || last.output().contains(watchdogLine.toUtf8());
        const qint64 stored = home.storedItems();
        std::fprintf(stderr,
                     "killed first starts, %d items: %lld stored after the kill while scanning; after the kill "
                     "while indexing %lld stored, %lld indexed\n"
                     "  next start: ready after %.2f s, index complete after %.1f s (goal <= %.0f s: %s)\n"
                     "  stored %lld (goal all: %s); watchdog stops: %d (goal 0: %s)\n",
                     itemCount, storedAfterScanKill, storedAfterKill, indexedAfterKill, ready.value_or(-1), indexed.value_or(-1),
                     indexGoalSeconds, verdict(indexed && *indexed <= indexGoalSeconds), stored,
                     verdict(stored == itemCount), watchdogStopped ? 1 : 0, verdict(!watchdogStopped));
        if (!indexed)
            state.SkipWithError("the index was not completed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramKilledWhileScanningAndIndexingFinishesLater)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
