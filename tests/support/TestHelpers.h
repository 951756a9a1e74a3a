// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace TestEnvironment {
// Points HOME, the XDG folders and the runtime folder into `home`, selects the
// offscreen platform, and (only when running as root) turns the browser
// sandboxes off, which refuse to start as root otherwise.
void prepare(const QString &home);
bool runningAsRoot();
// CI=true: the machine has everything installed (Chromium, the page scripts),
// so a test that finds a piece missing fails instead of skipping.
bool missingPiecesFail();
} // namespace TestEnvironment

// Skips the calling test when `available` is false, with `reason` as the
// message, except under CI=true, where it fails. Use in a test's body.
#define SKIP_OR_FAIL_UNLESS(available, reason)                                                                  \
    do {                                                                                                       \
        if (!(available)) {                                                                                    \
            if (TestEnvironment::missingPiecesFail())                                                          \
                FAIL() << "missing under CI=true: " << reason;                                                 \
            else                                                                                               \
                GTEST_SKIP() << reason;                                                                        \
        }                                                                                                      \
    } while (false)

// The calling thread's id, for threadIsAsleep().
long currentThreadId();
// Whether a thread of this process is asleep in the kernel: blocked on a lock,
// or waiting out a retry. Lets a test wait until another thread really waits.
bool threadIsAsleep(long threadId);

// Runs the event loop until `condition` holds or `timeoutMs` passes; returns the condition.
// The time is only a bound for a test that would otherwise never end: it is
// wide so that a loaded machine (or a run under valgrind) does not fail a
// test whose event is merely late.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000);

// Writes `content` to `path`, creating parent folders; fails the test on error.
void writeTestFile(const QString &path, const QByteArray &content);
QByteArray readTestFile(const QString &path);

// A fixture file's path under tests/fixtures.
QString fixturePath(const QString &relative);

// Starts `daemon` as a D-Bus session bus of the test's own, listening at
// `socketPath`; gives the bus's address, or nothing and why in `whyNot`.
QString startPrivateBus(QProcess &daemon, const QString &socketPath, QString *whyNot = nullptr);

// A fresh temporary folder for one test, removed afterwards.
class TempFolder
{
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};
