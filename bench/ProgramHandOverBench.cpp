// SPDX-License-Identifier: AGPL-3.0-or-later
// A second launch of the built program that brings a link ("pellorin <url>")
// while an instance is running: the time from starting the process to its
// end, the link handed over. The running instance is this bench's own
// listener in a runtime folder of its own, so only the second launch is
// measured. Run idle and with the machine loaded on purpose (busy threads,
// twice the cores, started by the bench), side by side.
//
// Then the whole way of a handed-over page: the built program runs (a home
// of its own, offscreen), a second launch hands it a quick-capture link to a
// page on a local fixture server, and the time from the second launch's
// start to the page's first request reaching the server is printed beside
// the hand-over's own time: the first link after the library is ready (the
// capture's browser not yet used) and later ones. PELLORIN_BENCH_SETTLE_MS
// hands the first link over that long after the library is ready, as to a
// program that has been open a while (15000 for the figures compared).
#include "BusyMachine.h"
#include "FixtureServer.h"
#include "SecondLaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr double idleGoalMs = 500;

void BM_SecondLaunchHandsOverTheLink(benchmark::State &state)
{
    const bool loaded = state.range(0) != 0;
    SecondLaunch second;
    if (!second.isListening()) {
        state.SkipWithError("the bench's instance cannot listen");
        return;
    }
    std::unique_ptr<BusyMachine> busy;
    if (loaded)
        busy = std::make_unique<BusyMachine>();
    double slowest = 0;
    for (auto _ : state) {
        const std::optional<double> ms = second.handOver();
        if (!ms) {
            state.SkipWithError("the second launch did not hand the link over");
            break;
        }
        slowest = std::max(slowest, *ms);
        state.SetIterationTime(*ms / 1000.0);
    }
    busy.reset();
    const int received = second.linksReceived();
    state.counters["links_received"] = received;
    state.counters["slowest_ms"] = slowest;
    std::printf("second launch hand-over, %s: slowest %.0f ms%s\n", loaded ? "machine loaded (2x cores busy)" : "idle",
                slowest, !loaded && slowest > idleGoalMs ? " (over the 500 ms goal)" : "");
    if (received != second.linksSent())
        state.SkipWithError("not every link reached the running instance");
}
BENCHMARK(BM_SecondLaunchHandsOverTheLink)
    ->ArgName("loaded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();


// The built program with a home of its own, read as it goes.
class RunningProgram
{
public:
    explicit RunningProgram(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(PELLORIN_BINARY), QStringList());
    }
    ~RunningProgram()
    {
        // SIGTERM first: the program ends its capture browser on the way out.
        m_process.terminate();
        if (!m_process.waitForFinished(15000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool waitFor(const QByteArray &text, int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_output.contains(text)) {
            if (clock.elapsed() > limitMs || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(50);
            m_output += m_process.readAll();
        }
        return true;
    }
    // Reads what the program prints for `ms` milliseconds.
    void readFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(int(std::max<qint64>(1, ms - clock.elapsed())));
            m_output += m_process.readAll();
        }
    }
    void readSome()
    {
        m_output += m_process.readAll();
    }
    const QByteArray &output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

constexpr int handedOverPages = 5;

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_HandedOverPageStartsLoading(benchmark::State &state)
{
    const bool loaded = state.range(0) != 0;
    QTemporaryDir home;
    const auto folder = [&](const char *name) {
        const QString path = home.path() + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return path;
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder(".config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder(".local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder(".cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder(".local/state"));
    const QString runtime = folder("runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TMPDIR"), folder("tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The pages are served on 127.0.0.1 and the links are the bench's own: the
    // question a handed-over local address raises is answered "Capture".
    environment.insert(QStringLiteral("PELLORIN_LOCAL_ADDRESS_ANSWER"), QStringLiteral("capture"));
    // The web engine's sandbox refuses to run as root, as for a run by hand.
    if (::geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));

    // When each page's first request (any method) and its first GET, the
    // browser's navigation, arrived, in ns of the steady clock.
    std::array<std::atomic<long long>, handedOverPages> firstRequest{};
    std::array<std::atomic<long long>, handedOverPages> firstGet{};
    FixtureServer server;
    for (int n = 0; n < handedOverPages; ++n) {
        server.route("/handed-over-" + std::to_string(n), [&firstRequest, &firstGet, n](const FixtureServer::Request &request) {
            const long long now
                = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
            long long none = 0;
            firstRequest[size_t(n)].compare_exchange_strong(none, now);
            none = 0;
            if (request.method == "GET")
                firstGet[size_t(n)].compare_exchange_strong(none, now);
            FixtureServer::Response page;
            page.body = "<!DOCTYPE html><html><head><meta charset=utf-8><title>Handed over " + std::to_string(n)
                + "</title></head><body><p>a page handed over</p></body></html>";
            return page;
        });
    }

    RunningProgram program(environment);
    if (!program.waitFor("items ready", 120000)) {
        state.SkipWithError("the running program never reported its library ready");
        return;
    }
    // PELLORIN_BENCH_SETTLE_MS: the first link comes this long after the
    // library is ready, as when the program has been open a while.
    if (const int settle = qEnvironmentVariableIntValue("PELLORIN_BENCH_SETTLE_MS"); settle > 0)
        program.readFor(settle);
    std::unique_ptr<BusyMachine> busy;
    if (loaded)
        busy = std::make_unique<BusyMachine>();

    std::vector<double> handOverMs;
    std::vector<double> requestMs;
    std::vector<double> navigationMs;
    int n = 0;
    for (auto _ : state) {
        if (n >= handedOverPages)
            break;
        const QUrl page = server.url(QStringLiteral("/handed-over-%1").arg(n));
        const QString link = QStringLiteral("pellorin://capture?url=")
            + QString::fromUtf8(QUrl::toPercentEncoding(page.toString())) + QStringLiteral("&mode=quickurl");
        QProcess launch;
        launch.setProcessEnvironment(environment);
        launch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto startedAt = std::chrono::steady_clock::now();
        launch.start(QStringLiteral(PELLORIN_BINARY), {link});
        if (!launch.waitForFinished(20000) || launch.exitCode() != 0) {
            launch.kill();
            launch.waitForFinished();
            state.SkipWithError("the second launch did not hand the link over");
            break;
        }
        const double handedOver
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt).count();
        // Waits on the server's record, reading the program's output meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (firstGet[size_t(n)] == 0 && std::chrono::steady_clock::now() < deadline) {
            program.readSome();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (firstGet[size_t(n)] == 0) {
            state.SkipWithError("the handed-over page never reached the server");
            std::fprintf(stderr, "%s\n", program.output().right(4000).constData());
            break;
        }
        const long long start = std::chrono::duration_cast<std::chrono::nanoseconds>(startedAt.time_since_epoch()).count();
        const double navigation = double(firstGet[size_t(n)] - start) / 1e6;
        handOverMs.push_back(handedOver);
        requestMs.push_back(double(firstRequest[size_t(n)] - start) / 1e6);
        navigationMs.push_back(navigation);
        state.SetIterationTime(navigation / 1000.0);
        // The capture saves its page before the next link comes, as a person's next click would.
        if (!program.waitFor(QStringLiteral("as \"Handed over %1\"").arg(n).toUtf8(), 120000)) {
            state.SkipWithError("the handed-over page was not saved");
            std::fprintf(stderr, "%s\n", program.output().right(4000).constData());
            break;
        }
        ++n;
    }
    busy.reset();
    if (qEnvironmentVariableIntValue("PELLORIN_BENCH_TRACE") > 0)
        std::fprintf(stderr, "%s\n", program.output().constData());
    if (navigationMs.empty())
        return;
    const auto later = [](const std::vector<double> &all) { return std::vector<double>(all.begin() + 1, all.end()); };
    const auto slowest = [](const std::vector<double> &all) { return all.empty() ? -1 : *std::max_element(all.begin(), all.end()); };
    std::printf("handed-over page, %s (ms from the second launch's start):\n"
                "  hand-over done: median %.0f, slowest %.0f\n"
                "  first request at the server (the program's look for a redirect): first link %.0f, later median %.0f\n"
                "  first navigation (the browser's GET): first link %.0f, later median %.0f, slowest later %.0f\n",
                loaded ? "machine loaded (2x cores busy)" : "idle", median(handOverMs), slowest(handOverMs),
                requestMs.front(), median(later(requestMs)), navigationMs.front(), median(later(navigationMs)),
                slowest(later(navigationMs)));
    state.counters["handover_ms"] = median(handOverMs);
    state.counters["first_navigation_ms"] = navigationMs.front();
    state.counters["later_navigation_ms"] = median(later(navigationMs));
}
BENCHMARK(BM_HandedOverPageStartsLoading)
    ->ArgName("loaded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(handedOverPages)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
