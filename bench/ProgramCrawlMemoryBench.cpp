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
#include "ScratchHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

QString siteFolder()
{
    const QByteArray chosen = qgetenv("PELLORIN_BENCH_SITE");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/doc/python3.11/html") : QString::fromLocal8Bit(chosen);
}

// The program on a private home whose settings crawl a loopback site with no
// politeness delay and 8 downloads at once; its commands come on stdin.
class ProgramRun
{
public:
    explicit ProgramRun(const QString &home)
    {
        for (const char *folder : {".config/Pellorin", ".local/share", ".cache", ".local/state", "runtime", "tmp"})
            QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile settings(home + QStringLiteral("/.config/Pellorin/Pellorin.conf"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\ncrawlerPolitenessDelayMs=0\ncrawlerMaxParallelDownloads=8\n");
        settings.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("PELLORIN_COMMANDS_FROM_STDIN"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_clock.start();
        m_process.start(QStringLiteral(PELLORIN_BINARY), QStringList());
    }
    ~ProgramRun()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    double seconds() const { return double(m_clock.nsecsElapsed()) / 1e9; }

    // Reads until `line` appears; false once `limit` seconds have passed or the program ended.
    bool waitFor(const QString &line, double limit)
    {
        const QByteArray wanted = line.toUtf8();
        const double end = seconds() + limit;
        while (!m_output.contains(wanted)) {
            if (seconds() > end || m_process.state() == QProcess::NotRunning)
                return false;
            readSome();
        }
        return true;
    }

    void send(const QString &line)
    {
        m_process.write(line.toUtf8() + '\n');
        m_process.waitForBytesWritten(5000);
    }

    // Resident MB of the program's own process (not its web engine's).
    double residentMegabytes() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            }
        }
        return 0;
    }

    // The resident figure once it has not moved for 3 s (reading the
    // program's output meanwhile); at most a minute.
    double idleMegabytes()
    {
        double last = residentMegabytes();
        double since = seconds();
        const double end = seconds() + 60;
        while (seconds() - since < 3 && seconds() < end) {
            readSome();
            const double now = residentMegabytes();
            if (now != last) {
                last = now;
                since = seconds();
            }
        }
        return last;
    }

    const QByteArray &output() const { return m_output; }

private:
    // Waits up to 50 ms for more output.
    void readSome()
    {
        m_process.waitForReadyRead(50);
        m_output += m_process.readAll();
    }

    QProcess m_process;
    QElapsedTimer m_clock;
    QByteArray m_output;
};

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
        ProgramRun program(home.path());
        if (!program.waitFor(QStringLiteral("items ready after scanning the library folder"), 120)) {
            state.SkipWithError("the program did not open its library");
            return;
        }
        const double before = program.idleMegabytes();
        program.send(QStringLiteral("crawl\t%1\t100000").arg(start));
        if (!program.waitFor(QStringLiteral("crawl of %1 ended").arg(start), 600)) {
            state.SkipWithError("the crawl did not end");
            return;
        }
        const double after = program.idleMegabytes();
        program.send(QStringLiteral("crawl-done"));
        if (!program.waitFor(QStringLiteral("command 2 done"), 30)) {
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
    allowWebEngineWhenRoot();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
