// SPDX-License-Identifier: AGPL-3.0-or-later
// The program itself (offscreen, a private HOME, a new library) crawls
// Debian's python3.11-doc (about 530 HTML pages) served on 127.0.0.1 through
// its command hook, as the crawler window runs a crawl with every page kept.
// Its resident memory idle before the crawl is set beside the same once the
// crawl has ended (the finished session still held, as the crawler window
// shows it) and once it was let go (the window's Done). Goal: at most 1.2x.
// "Idle" is when the figure has stopped moving: no change over 3 s.
//
//   build/bench/bench_program_crawl_memory
//   PELLORIN_BENCH_SITE=/other/html/folder build/bench/bench_program_crawl_memory
#include "FixtureServer.h"
#include "ProgramRun.h"
#include "ScratchHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString siteFolder()
{
    const QByteArray chosen = qgetenv("PELLORIN_BENCH_SITE");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/doc/python3.11/html") : QString::fromLocal8Bit(chosen);
}

// A private home whose settings crawl a loopback site with no politeness
// delay and 8 downloads at once.
QProcessEnvironment crawlingHome(const QString &home)
{
    QProcessEnvironment environment = privateProgramEnvironment(home);
    QDir().mkpath(home + QStringLiteral("/.config/Pellorin"));
    QFile settings(home + QStringLiteral("/.config/Pellorin/Pellorin.conf"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[General]\ncrawlerPolitenessDelayMs=0\ncrawlerMaxParallelDownloads=8\n");
    settings.close();
    return environment;
}

void BM_ProgramIdleMemoryAroundACrawl(benchmark::State &state)
{
    const QString site = QFileInfo(siteFolder()).canonicalFilePath();
    if (!QFileInfo(site + QStringLiteral("/index.html")).isFile()) {
        state.SkipWithError("no site: install python3.11-doc (script/install-deps) or set PELLORIN_BENCH_SITE");
        return;
    }
    FixtureServer server(site);
    const QString start = server.url(QStringLiteral("/index.html")).toString();
    for (auto _ : state) {
        QTemporaryDir home;
        ProgramRun program(crawlingHome(home.path()));
        if (!program.waitFor(QStringLiteral("items ready after scanning the library folder"), 120)) {
            state.SkipWithError("the program did not open its library");
            return;
        }
        const double before = program.idleMegabytes();
        program.send(QStringLiteral("crawl\t%1\t100000").arg(start));
        if (!program.waitFor(QStringLiteral("crawl of %1 ended").arg(start), program.seconds() + 600)) {
            state.SkipWithError("the crawl did not end");
            return;
        }
        const double after = program.idleMegabytes();
        program.send(QStringLiteral("crawl-done"));
        if (!program.waitFor(QStringLiteral("command 2 done"), program.seconds() + 30)) {
            state.SkipWithError("the crawl was not let go");
            return;
        }
        const double done = program.idleMegabytes();
        const qsizetype ended = program.output().indexOf("crawl of ");
        std::fprintf(stderr,
            "%s\nthe program's idle memory after the crawl / before it: %.2fx (<= 1.2x; %s)  %.0f MB / %.0f MB "
            "(the finished session held)\nonce the crawl was let go (Done) / before it: %.2fx (<= 1.2x; %s)  "
            "%.0f MB / %.0f MB\n",
            program.output().mid(ended, program.output().indexOf('\n', ended) - ended).constData(), after / before,
            after <= 1.2 * before ? "met" : "NOT MET", after, before, done / before,
            done <= 1.2 * before ? "met" : "NOT MET", done, before);
        state.counters["idle_before_mb"] = before;
        state.counters["idle_after_mb"] = after;
        state.counters["idle_after_done_mb"] = done;
    }
}
BENCHMARK(BM_ProgramIdleMemoryAroundACrawl)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
