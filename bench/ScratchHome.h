// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

// Settings, libraries, logs and browser profiles of a run go to a scratch
// home that lives as long as `home`: the user's own stay out of it.
inline void useScratchHome(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
}

// The web engine's sandbox refuses to start as root (headless Chromium drops
// it there by itself); as any other user it stays on. Set before the first web
// engine, or program started as a child, reads it.
inline void allowWebEngineWhenRoot()
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Runs the registered benchmarks with an application object of type App.
template <typename App>
int runBenchmarks(int argc, char **argv)
{
    allowWebEngineWhenRoot();
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same in a scratch home, offscreen unless a platform is asked for: the
// runs choose libraries, and the user's own settings stay out of it.
template <typename App>
int runBenchmarksInScratchHome(int argc, char **argv)
{
    static QTemporaryDir home;
    useScratchHome(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<App>(argc, argv);
}
