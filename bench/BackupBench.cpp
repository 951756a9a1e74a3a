// SPDX-License-Identifier: AGPL-3.0-or-later
// The library backup on a generated library of 2,000 items with a page of
// about 50 KB each: the export (warm) beside `tar -cf` of the same two
// folders, which it should stay within 1.2 times of; a replacement into a
// fresh library until its store is rebuilt and indexed, beside `unzip` of the
// same backup plus indexing its pages' text straight into a search index
// (goal: within 2 times); and a merge into a fresh library (goal: under
// 20 s). Both ratios are printed at the end.
#include "ScratchHome.h"
#include "BenchWait.h"
#include "GeneratedItem.h"
#include "OpenedLibrary.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramBackup.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "searchindex/SearchIndexManager.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times export, replacement and merge of one generated library, with a plain-tool baseline for the
// first two. The library, the scratch folder and the zip that the restores read are function-local
// statics, built by the first caller and shared from then on. An operation and its baseline each
// leave their mean seconds in a file-level variable, and main divides the two once the benchmarks
// have run.
constexpr int itemCount = 2000;

// Adds paragraphs until the text reaches 50,000 bytes, so a page ends slightly above that. The
// item's number is in each paragraph, which makes the pages differ.
QByteArray page(int n)
{
    QByteArray text = "<html><head><title>Page</title></head><body>";
    while (text.size() < 50'000)
        text += "<p>Paragraph of saved text number " + QByteArray::number(n) + " with some words to index.</p>\n";
    return text + "</body></html>";
}

struct GeneratedLibrary {
    QTemporaryDir root;
    GeneratedLibrary()
    {
        for (int n = 0; n < itemCount; ++n) {
            const QString meta = BenchLibrary::writeItem(root.path(), n);
            QFile file(QFileInfo(meta).absolutePath() + QStringLiteral("/snapshot.html"));
            // Stops the program, since a library lacking pages would make every later figure too
            // small.
            if (!file.open(QIODevice::WriteOnly) || file.write(page(n)) < 0)
                std::abort();
        }
        // Stays empty, but tar is given this folder by name and would fail if it were missing.
        QDir().mkpath(root.filePath(QStringLiteral("Collections")));
    }
};

GeneratedLibrary &library()
{
    static GeneratedLibrary generated;
    return generated;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir folder;
    return folder;
}

std::unique_ptr<LibraryBackupService> makeService()
{
    LibraryBackupService::Environment environment;
    // Puts the service's temporary files in the scratch folder, whose removal at exit takes along
    // what a run leaves behind.
    environment.temporaryDirectory = scratch().path();
    auto service = std::make_unique<LibraryBackupService>(environment);
    ProgramBackup::install(*service);
    return service;
}

QString exportedBackup()
{
    // The lambda runs once, and its library and service are closed again before a restore opens
    // its own. Callers ask for the path ahead of their timed loops, so this export is not in their
    // figures.
    static const QString zip = [] {
        auto state = openBenchLibrary(library().root.path());
        auto service = makeService();
        auto exported = benchWait(service->exportBackup({}));
        if (!exported)
            std::abort();
        const QString kept = scratch().filePath(QStringLiteral("library.zip"));
        QFile::rename(*exported, kept);
        return kept;
    }();
    return zip;
}

double exportSeconds = 0;
double tarSeconds = 0;

void BM_ExportBackup(benchmark::State &state)
{
    // Not named again below, but held so that the library stays open during the exports.
    auto app = openBenchLibrary(library().root.path());
    auto service = makeService();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        auto exported = benchWait(service->exportBackup({}));
        if (!exported)
            state.SkipWithError("export failed");
        else
            QFile::remove(*exported);
    }
    // The benchmark library may call this function several times with growing iteration counts.
    // Each call overwrites the value, so main sees the mean of the last one: 3 iterations in 2.4 s
    // give 0.8. Deleting the exported file is included.
    exportSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["items"] = itemCount;
}
BENCHMARK(BM_ExportBackup)->Unit(benchmark::kMillisecond);

// The same export while sync or the user deletes two items after the
// library was listed: what they cost beside the plain export above.
void BM_ExportBackupWhileItemsAreDeleted(benchmark::State &state)
{
    auto app = openBenchLibrary(library().root.path());
    QStringList doomed;
    LibraryBackupService::Environment environment;
    environment.temporaryDirectory = scratch().path();
    // Captures the list by reference, because each iteration fills it with new folders after the
    // service was built.
    environment.exportListed = [&doomed] {
        for (const QString &folder : std::as_const(doomed))
            QDir(folder).removeRecursively();
    };
    auto service = std::make_unique<LibraryBackupService>(environment);
    ProgramBackup::install(*service);
    for (auto _ : state) {
        state.PauseTiming();
        doomed.clear();
        // Numbers 2000 and 2001 lie past the generated items 0 to 1999, so deleting them leaves
        // the shared library as the other benchmarks expect it.
        for (int n = itemCount; n < itemCount + 2; ++n)
            doomed.append(QFileInfo(BenchLibrary::writeItem(library().root.path(), n)).absolutePath());
        state.ResumeTiming();
        auto exported = benchWait(service->exportBackup({}));
        if (!exported)
            state.SkipWithError("export failed");
        else
            QFile::remove(*exported);
    }
    state.counters["items"] = itemCount;
}
BENCHMARK(BM_ExportBackupWhileItemsAreDeleted)->Unit(benchmark::kMillisecond);

void BM_TarOfTheSameFolders(benchmark::State &state)
{
    const QString tar = scratch().filePath(QStringLiteral("library.tar"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("tar"), {QStringLiteral("-cf"), tar, QStringLiteral("-C"), library().root.path(),
                                              QStringLiteral("Archiv"), QStringLiteral("Collections")});
        // Waits without limit; the default of 30 s could cut off tar on a slow disk.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            state.SkipWithError("tar failed");
        QFile::remove(tar);
    }
    // Taken the same way as the export's mean, with the removal of the archive included, so that
    // the two can be divided.
    tarSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
}
BENCHMARK(BM_TarOfTheSameFolders)->Unit(benchmark::kMillisecond);

// The seconds one restore took, on average.
double restoreInto(benchmark::State &state, BackupImportMode mode)
{
    const QString zip = exportedBackup();
    int run = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Mode and run number together give each restore a folder of its own, so none starts with
        // another's items.
        const QString folder = scratch().filePath(QStringLiteral("%1-%2").arg(int(mode)).arg(run++));
        auto app = openBenchLibrary(folder);
        auto service = makeService();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        auto counts = benchWait(service->importBackup(zip, mode, *app, app->appStateCore().lifecycleManager().modelContainer(), {}));
        // Done once the index holds the restored pages.
        QThreadPool::globalInstance()->waitForDone();
        totalNs += timer.nsecsElapsed();
        if (!counts) {
            state.SkipWithError("restore failed");
            break;
        }
        state.PauseTiming();
        // Closes the library before its folder is deleted from under it.
        app.reset();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["items"] = itemCount;
    // Divides by at least 1, so a run without a counted iteration gives no division by zero.
    return double(totalNs) / 1e9 / double(std::max<qint64>(1, state.iterations()));
}

double replaceSeconds = 0;

void BM_ReplaceIntoFreshLibrary(benchmark::State &state)
{
    replaceSeconds = restoreInto(state, BackupImportMode::replace);
}
// Fixes the count, since each further iteration would be a full restore of 2,000 items.
BENCHMARK(BM_ReplaceIntoFreshLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

double unzipAndIndexSeconds = 0;

// The floor of a replacement: the backup unpacked by `unzip`, and its pages'
// text (extracted beforehand, not timed) put into a fresh index in batches of
// 500, as the index bench does.
void BM_UnzipAndIndexTheSamePages(benchmark::State &state)
{
    const QString zip = exportedBackup();
    int run = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        const QString folder = scratch().filePath(QStringLiteral("unzipped-%1").arg(run++));
        QElapsedTimer timer;
        timer.start();
        if (QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), folder}) != 0) {
            // Returning here leaves unzipAndIndexSeconds at zero, so main prints no ratio from a
            // failed baseline.
            state.SkipWithError("unzip is missing or failed");
            return;
        }
        // Ends the first timed part; reading the pages and extracting their text below is not
        // counted.
        qint64 elapsed = timer.nsecsElapsed();
        QList<std::pair<Corlith::IndexEntry, Corlith::SearchContent>> pages;
        QDirIterator it(folder + QStringLiteral("/Archiv"), {QStringLiteral("snapshot.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            Corlith::IndexEntry entry;
            // The list grows by one per page, so the first page gets number 0, the next 1, and no
            // two share a uuid or URL.
            entry.uuid = QStringLiteral("00000000-0000-4000-8000-%1").arg(pages.size(), 12, 10, QLatin1Char('0'));
            entry.title = QStringLiteral("Page");
            entry.url = QStringLiteral("https://example.org/%1").arg(pages.size());
            entry.domain = QStringLiteral("example.org");
            entry.capturedAt = entry.updatedAt = QDateTime::currentDateTimeUtc();
            pages.append({entry, {SearchIndexSupport::plainText(QString::fromUtf8(file.readAll())), std::nullopt}});
        }
        Corlith::SearchIndexManager index;
        index.open(folder + QStringLiteral("/search.db"));
        // Starts the second timed part after the index is open, so only the inserts are added.
        timer.restart();
        // 2,000 pages make four transactions, starting at 0, 500, 1000 and 1500; the min below
        // keeps a shorter last batch within the list.
        for (qsizetype first = 0; first < pages.size(); first += 500) {
            index.inTransaction([&] {
                for (qsizetype i = first; i < std::min(pages.size(), first + 500); ++i)
                    index.index(pages[i].first, pages[i].second);
            });
        }
        elapsed += timer.nsecsElapsed();
        totalNs += elapsed;
        // With UseManualTime this value is what gets reported, so the untimed extraction needs no
        // PauseTiming.
        state.SetIterationTime(double(elapsed) / 1e9);
        // Pages that could not be opened were passed over above; with fewer of them the baseline
        // would look faster than it is.
        if (pages.size() != itemCount)
            state.SkipWithError("the unpacked backup lacks pages");
    }
    unzipAndIndexSeconds = double(totalNs) / 1e9 / double(state.iterations());
}
BENCHMARK(BM_UnzipAndIndexTheSamePages)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

void BM_MergeIntoFreshLibrary(benchmark::State &state)
{
    // The mean is dropped, as the merge has no baseline and its time appears only in the
    // benchmark's own report.
    restoreInto(state, BackupImportMode::merge);
}
BENCHMARK(BM_MergeIntoFreshLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    const int status = runBenchmarksInScratchHome<QApplication>(argc, argv);
    // Either value is still zero when its benchmark was filtered out, so this also keeps the ratio
    // from dividing by zero.
    if (exportSeconds > 0 && tarSeconds > 0)
        std::printf("backup export: %.0f ms, tar -cf of the same folders: %.0f ms, ratio %.2fx (goal: 1.2x or less)\n",
                    exportSeconds * 1000, tarSeconds * 1000, exportSeconds / tarSeconds);
    if (replaceSeconds > 0 && unzipAndIndexSeconds > 0)
        std::printf("replacement: %.2f s, unzip and indexing of the same pages: %.2f s, ratio %.2fx (goal: 2x or less)\n",
                    replaceSeconds, unzipAndIndexSeconds, replaceSeconds / unzipAndIndexSeconds);
    return status;
}
