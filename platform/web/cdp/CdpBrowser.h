// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/core/Settings.h"
#include "platform/web/cdp/OneShot.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTemporaryDir;

// A failed DevTools command: the browser's own error, or the browser gone.
struct CdpError {
    enum Kind { Protocol, BrowserUnavailable, BrowserDied, SessionClosed };
    Kind kind = Protocol;
    QString message;
};

using CdpReply = Expected<QJsonObject, CdpError>;

// Headless Chromium driven over its DevTools pipe: commands go in on the
// child's fd 3, replies and events come out of its fd 4, each one JSON
// message ended by a NUL byte. One browser serves the whole application; it is
// started by the first command and started again by the first command after it
// died. Every page lives in a browser context of its own, so nothing (cookies,
// storage, cache) is shared between pages.
//
// A browser is sealed unless its launch options give it the network: every
// connection it would open goes to a proxy on a loopback port that refuses
// it (loopback addresses included) and every name resolves to nothing. Saved
// pages, exports, conversions and extractions run in such a browser, so what
// they hold can never reach anything, whatever a page or a frame asks for
// and whether or not a request rule sees it. Only the capture, which must
// fetch, runs in a browser with the network.
class CdpBrowser : public QObject
{
    Q_OBJECT
public:
    // The Chromium program: the setting "chromiumPath", "/usr/bin/chromium" by default.
    static QString chromiumPath();

    explicit CdpBrowser(QObject *parent = nullptr);
    ~CdpBrowser() override;

    // The sealed browser every off-screen page uses unless told otherwise.
    static CdpBrowser &shared();
    // The browser with the network, for the capture alone.
    static CdpBrowser &sharedWithNetwork();

    // What a browser of its own may start with beyond the usual: more
    // arguments, a profile folder the caller keeps (a fresh temporary one
    // when empty), and whether it reaches the network (sealed when not).
    // Takes effect at the next start.
    struct LaunchOptions {
        QStringList extraArguments;
        QString profileFolder;
        bool network = false;
    };
    void setLaunchOptions(LaunchOptions options) { m_launchOptions = std::move(options); }

    // Sends a command (to the browser, or to a page's session) and resumes with
    // its result object or its error.
    QCoro::Task<CdpReply> send(QString method, QJsonObject params = {}, QString sessionId = {});
    // The same without waiting; the reply is dropped (errors are logged).
    void post(const QString &method, const QJsonObject &params = {}, const QString &sessionId = {});

    // Events of one page session go to its handler only; browser-wide events
    // come out of browserEvent().
    using EventHandler = std::function<void(const QString &method, const QJsonObject &params)>;
    void setSessionHandler(const QString &sessionId, EventHandler handler);
    void removeSessionHandler(const QString &sessionId);
    // Fails every command still waiting for a reply on that session.
    void failSession(const QString &sessionId, const CdpError &error);

    // Started and not ended; false while a start is still under way.
    bool isRunning() const;
    qint64 processId() const;
    // Processor time the browser process has used so far, in milliseconds
    // (-1 when there is no process or it cannot be read): a browser that is
    // still starting shows its progress here before it can answer.
    qint64 processorTimeMs() const;
    // Incremented at each start, so a page can tell it belongs to an older browser.
    int generation() const { return m_generation; }
    // Ends the browser (used on exit, and by tests to check the restart).
    void stop();
    // Starts the browser when it neither runs nor is starting, so that the
    // next page finds it up; nothing waits for it. A browser that cannot
    // start logs why, as at any start.
    void startInBackground();

signals:
    void browserEvent(const QString &method, const QJsonObject &params);
    // The browser process ended by itself; every pending command has failed.
    void browserDied();

private:
    struct Pending {
        OneShot<CdpReply> reply;
        QString sessionId;
    };

    // Resumes once the browser runs: with an empty text, or with why it could not start.
    // The start itself happens on the event loop, so the caller's thread is never held up.
    QCoro::Task<QString> started();
    void beginStart();
    void finishStart(const QString &error);
    void readAvailable();
    void flushWrites();
    void dispatch(const QByteArray &message);
    void handleDeath(const QString &reason);
    void failAll(const CdpError &error);
    void closePipes();
    // The arguments a browser with `options` starts with, the program aside;
    // a sealed one's proxy is `deadPort` on loopback.
    static QStringList arguments(const LaunchOptions &options, const QString &profileFolder, quint16 deadPort);
    quint16 deadPort();

    QProcess *m_process = nullptr;
    int m_deadPortSocket = -1; // bound on loopback and never listening: every connection to it is refused
    LaunchOptions m_launchOptions;
    std::unique_ptr<QTemporaryDir> m_profile;
    std::vector<std::unique_ptr<QTemporaryDir>> m_leftoverProfiles;
    int m_writeFd = -1;
    int m_readFd = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_readBuffer;
    qsizetype m_readScanned = 0; // no message end before this offset
    QByteArray m_writeBuffer;
    qsizetype m_written = 0;     // sent part of m_writeBuffer
    int m_nextId = 1;
    int m_generation = 0;
    bool m_stopping = false;
    std::optional<OneShot<QString>> m_starting; // set while a start is under way
    bool m_dispatching = false;
    QHash<int, Pending> m_pending;
    QHash<QString, EventHandler> m_sessionHandlers;
};
