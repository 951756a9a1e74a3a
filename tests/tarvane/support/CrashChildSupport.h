// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// What the crash-test children share: line output that their parent reads,
// a stop that waits for the kill, and a watch that announces a file as it
// appears while the engine goes on.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace CrashChild {

inline std::mutex &outputMutex()
{
    static std::mutex mutex;
    return mutex;
}

inline void say(const QByteArray &line)
{
    const QByteArray text = line + '\n';
    std::lock_guard guard(outputMutex());
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
}

[[noreturn]] inline void holdForKill(const QByteArray &point)
{
    say("HOLD " + point);
    for (;;)
        ::pause();
}

// Announces the K-th entry that appears in `folder` with a name starting with
// `prefix` and ending with `suffix`. The engine is not stopped: the kill lands
// wherever its work has got to by then.
inline void watchFolder(const QString &folder, const QString &prefix, const QString &suffix, int k,
                        const QByteArray &point)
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
                if (name.startsWith(prefix) && name.endsWith(suffix) && ++seen == k) {
                    say("HOLD " + point);
                    return;
                }
            }
        }
    }).detach();
}

} // namespace CrashChild
