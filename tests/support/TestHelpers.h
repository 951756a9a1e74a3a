// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace TestEnvironment {
// Points HOME, the XDG folders and the runtime folder into `home`, selects the
// offscreen platform, and (only when running as root) turns the browser
// sandboxes off, which refuse to start as root otherwise.
void prepare(const QString &home);
bool runningAsRoot();
} // namespace TestEnvironment

// Runs the event loop until `condition` holds or `timeoutMs` passes; returns the condition.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// Writes `content` to `path`, creating parent folders; fails the test on error.
void writeTestFile(const QString &path, const QByteArray &content);
QByteArray readTestFile(const QString &path);

// A fixture file's path under tests/fixtures.
QString fixturePath(const QString &relative);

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
