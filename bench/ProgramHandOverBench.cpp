// SPDX-License-Identifier: AGPL-3.0-or-later
// A second launch of the built program that brings a link ("pellorin <url>")
// while an instance is running: the time from starting the process to its
// end, the link handed over. The running instance is this bench's own
// listener in a runtime folder of its own, so only the second launch is
// measured. Run idle and with the machine loaded on purpose (busy threads,
// twice the cores, started by the bench), side by side.
#include "Pellorin/app/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr double idleGoalMs = 500;

// Threads that keep every core busy until they are stopped.
class BusyMachine
{
public:
    explicit BusyMachine(unsigned threads)
    {
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this] {
                volatile unsigned long long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }
    ~BusyMachine()
    {
        m_stop = true;
        for (auto &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

void BM_SecondLaunchHandsOverTheLink(benchmark::State &state)
{
    const bool loaded = state.range(0) != 0;
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SingleInstance instance(runtime.path());
    if (!instance.tryLock() || !instance.listen()) {
        state.SkipWithError("the bench's instance cannot listen");
        return;
    }
    int received = 0;
    QObject::connect(&instance, &SingleInstance::urlReceived, &instance, [&received](const QString &) { ++received; });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::unique_ptr<BusyMachine> busy;
    if (loaded)
        busy = std::make_unique<BusyMachine>(2 * std::max(1u, std::thread::hardware_concurrency()));
    double slowest = 0;
    int iteration = 0;
    for (auto _ : state) {
        QProcess launch;
        launch.setProcessEnvironment(environment);
        launch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QEventLoop loop;
        QObject::connect(&launch, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&launch, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // A launch that did not hand over would start the whole program.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        launch.start(QStringLiteral(PELLORIN_BINARY),
                     {QStringLiteral("https://example.org/handed-over-%1").arg(++iteration)});
        loop.exec();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (launch.state() != QProcess::NotRunning) {
            launch.kill();
            launch.waitForFinished();
            state.SkipWithError("the second launch did not end: it did not hand the link over");
            break;
        }
        if (launch.exitCode() != 0) {
            state.SkipWithError("the second launch failed");
            break;
        }
        slowest = std::max(slowest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    busy.reset();
    QCoreApplication::processEvents();
    state.counters["links_received"] = received;
    state.counters["slowest_ms"] = slowest;
    std::printf("second launch hand-over, %s: slowest %.0f ms%s\n", loaded ? "machine loaded (2x cores busy)" : "idle",
                slowest, !loaded && slowest > idleGoalMs ? " (over the 500 ms goal)" : "");
    if (received != iteration)
        state.SkipWithError("not every link reached the running instance");
}
BENCHMARK(BM_SecondLaunchHandsOverTheLink)
    ->ArgName("loaded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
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
