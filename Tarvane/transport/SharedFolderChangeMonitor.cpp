// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SharedFolderChangeMonitor.h"

#include "SharedFolderTransport.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A name that no file can have: stands for a lost event queue, after which
// anything may have changed.
const QString overflowMarker = QStringLiteral("/overflow");

// The self events tell that the watched folder itself went away. IN_ONLYDIR makes adding the watch
// fail if the path is no folder.
constexpr uint32_t opsEvents = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB
    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Above the target only the arrival of a child matters, or the loss of the watched folder itself,
// which forces a new search.
constexpr uint32_t ancestorEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

// Keeps one inotify watch on the operations folder, or on the nearest
// existing folder above it while it is missing.
class SharedFolderChangeMonitor::Watch {
public:
    // Borrows the inotify descriptor; run() closes it.
    Watch(int fd, QString target)
        : m_fd(fd)
        , m_target(std::move(target))
    {
    }

    // Returns the names found in the operations folder when the watch has
    // just moved onto it (they appeared while it was missing).
    QStringList arm(bool reportExisting)
    {
        // The tree can change between looking and watching, so a lost race starts the search over,
        // at most eight times.
        for (int attempt = 0; attempt < 8; ++attempt) {
            // Removing a watch queues an IN_IGNORED event with the old descriptor, which run()
            // skips because it no longer matches.
            if (m_wd >= 0)
                inotify_rm_watch(m_fd, m_wd);
            m_wd = -1;
            QString folder = m_target;
            // Climbs to the nearest existing folder; "/" ends the climb.
            while (!isFolder(folder) && folder != QLatin1String("/"))
                folder = QFileInfo(folder).path();
            m_onTarget = folder == m_target;
            m_nextComponent.clear();
            if (!m_onTarget) {
                // With target "/a/syncv1/ops" and only "/a" present, the rest is "syncv1/ops" and
                // the next component "syncv1".
                const QString rest
                    = m_target.mid(folder.size()).section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
                m_nextComponent = rest.section(QLatin1Char('/'), 0, 0);
            }
            m_wd = inotify_add_watch(
                m_fd, QFile::encodeName(folder).constData(), m_onTarget ? opsEvents : ancestorEvents);
            if (m_wd < 0)
                continue; // the folder went away between the check and the watch
            // A folder may have appeared between the check and the watch.
            if (!m_onTarget && isFolder(folder + QLatin1Char('/') + m_nextComponent))
                continue;
            // Hidden entries are included because placeholders begin with a dot; shouldNotify()
            // sorts out the others.
            if (m_onTarget && reportExisting)
                return QDir(m_target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            return {};
        }
        Log::warning(QStringLiteral("SharedFolderChangeMonitor: cannot watch %1").arg(m_target));
        return {};
    }

    int descriptor() const { return m_wd; }
    bool onTarget() const { return m_onTarget; }
    const QString &nextComponent() const { return m_nextComponent; }

private:
    int m_fd;
    QString m_target;
    int m_wd = -1;
    bool m_onTarget = false;
    QString m_nextComponent;
};

// Device ID "d1" gives the suffix "-d1.json". Without an ID no file counts as this device's own.
SharedFolderChangeMonitor::SharedFolderChangeMonitor(QString rootPath, std::optional<QString> deviceID,
    std::function<void()> onChange, std::chrono::milliseconds batchInterval)
    : m_root(std::move(rootPath))
    , m_ownOpSuffix(deviceID ? std::optional(QLatin1Char('-') + *deviceID + QLatin1String(".json")) : std::nullopt)
    , m_onChange(std::move(onChange))
    , m_batchInterval(batchInterval)
{
}

// The thread uses this object's members, so it has to be joined before they are destroyed.
SharedFolderChangeMonitor::~SharedFolderChangeMonitor()
{
    stop();
}

// A joinable thread is what marks the monitor as started. A failure along the way is logged and
// leaves it stopped, so start() can be tried again.
void SharedFolderChangeMonitor::start()
{
    std::lock_guard guard(m_mutex);
    if (m_thread.joinable())
        return;
    // Non-blocking, so that run() can read until the queue is empty without getting stuck.
    const int inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotifyFd < 0) {
        Log::warning(QStringLiteral("SharedFolderChangeMonitor: inotify unavailable: %1")
                         .arg(QString::fromLocal8Bit(strerror(errno))));
        return;
    }
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        Log::warning(
            QStringLiteral("SharedFolderChangeMonitor: cannot start: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        // Closed here because the thread that would otherwise close it is not started.
        close(inotifyFd);
        return;
    }
    // Armed here rather than on the thread: a change made right after start()
    // returns would otherwise fall before the watch and never be reported.
    auto watch = std::make_shared<Watch>(inotifyFd, QDir::cleanPath(m_root + QLatin1String("/syncv1/ops")));
    // What exists when watching starts is not news; only what comes later.
    watch->arm(false);
    // From here on the thread owns the inotify descriptor, and the lambda's shared pointer keeps
    // the watch alive. The wake descriptor is copied in, but stop() closes it.
    m_thread = std::jthread([this, fd = m_wakeFd, inotifyFd, watch](std::stop_token stop) {
        run(stop, fd, inotifyFd, *watch);
    });
}

// Must not be called from onChange, which runs on the very thread joined here.
void SharedFolderChangeMonitor::stop()
{
    std::lock_guard guard(m_mutex);
    if (!m_thread.joinable())
        return;
    // The request comes before the wake-up write, so the thread finds it set when poll() returns.
    m_thread.request_stop();
    const uint64_t one = 1;
    (void)!write(m_wakeFd, &one, sizeof one);
    m_thread.join();
    m_thread = {};
    // Closed only after the join, while nothing polls it any more.
    close(m_wakeFd);
    m_wakeFd = -1;
}

bool SharedFolderChangeMonitor::isStarted() const
{
    std::lock_guard guard(m_mutex);
    return m_thread.joinable();
}

// One name that counts is enough. With suffix "-d1.json", the batch "5-d1.json" and
// ".5-d1.json.icloud" gives false; adding "6-d2.json" gives true.
bool SharedFolderChangeMonitor::shouldNotify(const QStringList &names, const std::optional<QString> &ownOpSuffix)
{
    for (const QString &raw : names) {
        if (raw == overflowMarker)
            return true;
        QString name = raw;
        // Placeholders are hidden names too, so they must be recognised before the rule that skips
        // those.
        if (const auto item = SharedFolderTransport::itemNameOfPlaceholder(raw))
            name = *item;
        else if (raw.startsWith(QLatin1Char('.')))
            continue;
        if (!ownOpSuffix || !name.endsWith(*ownOpSuffix))
            return true;
    }
    return false;
}

// Each round waits for events, the wake-up or the batch deadline, then drains the event queue,
// moves the watch if needed and reports a batch that is due. The batch state is local to this
// thread and needs no lock.
void SharedFolderChangeMonitor::run(std::stop_token stop, int wakeFd, int inotifyFd, Watch &watch)
{
    pthread_setname_np(pthread_self(), "TarvaneMonitor");
    using Clock = std::chrono::steady_clock;

    QStringList pending;
    // A batch opens with its first change and is reported when its interval is over.
    bool batchOpen = false;
    Clock::time_point deadline = Clock::now();
    // Only the first change sets the deadline; later ones do not extend it. With a 2000 ms
    // interval, changes at 0 and 1500 ms are reported together at about 2000 ms.
    const auto gather = [&](const QStringList &names) {
        if (names.isEmpty())
            return;
        pending += names;
        if (!batchOpen) {
            batchOpen = true;
            deadline = Clock::now() + m_batchInterval;
        }
    };

    alignas(inotify_event) char buffer[16 * 1024];
    while (!stop.stop_requested()) {
        // With no open batch, poll() waits without a limit.
        int timeout = -1;
        if (batchOpen) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // A negative value would make poll() wait forever, so a passed deadline becomes 0.
            timeout = static_cast<int>(std::max<qint64>(0, left.count()));
        }
        pollfd fds[2] = { { inotifyFd, POLLIN, 0 }, { wakeFd, POLLIN, 0 } };
        const int ready = poll(fds, 2, timeout);
        // An interrupting signal is no failure: the round goes on without reading events.
        if (ready < 0 && errno != EINTR)
            break;
        // A batch still open when stopping is dropped without a callback.
        if (stop.stop_requested())
            break;

        bool rearm = false;
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            for (;;) {
                const ssize_t length = read(inotifyFd, buffer, sizeof buffer);
                if (length <= 0)
                    break;
                for (char *at = buffer; at < buffer + length;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(at);
                    // Records vary in length: a fixed header followed by len bytes that hold the
                    // name.
                    at += sizeof(inotify_event) + event->len;
                    // Must come before the descriptor check, as an overflow event carries
                    // descriptor -1 and would be skipped there.
                    if (event->mask & IN_Q_OVERFLOW) {
                        gather({ overflowMarker });
                        rearm = true;
                        continue;
                    }
                    if (event->wd != watch.descriptor())
                        continue;
                    // The watch no longer covers the target path, so a folder has to be searched
                    // for again.
                    if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                        rearm = true;
                        continue;
                    }
                    // Events about the folder itself carry no name; the empty string then gathered
                    // counts as a change in shouldNotify().
                    const QString name = event->len ? QFile::decodeName(event->name) : QString();
                    if (watch.onTarget())
                        gather({ name });
                    else if (name == watch.nextComponent())
                        rearm = true;
                }
            }
        }
        if (rearm) {
            // Read before arm() changes it: names found count as news only if the watch stood
            // above the folder until now.
            const bool wasOnTarget = watch.onTarget();
            const QStringList found = watch.arm(true);
            if (!wasOnTarget)
                gather(found);
        }
        if (batchOpen && Clock::now() >= deadline) {
            const bool notify = shouldNotify(pending, m_ownOpSuffix);
            // The batch is closed before the callback; changes made meanwhile wait in the inotify
            // queue and open the next one.
            pending.clear();
            batchOpen = false;
            if (notify)
                m_onChange();
        }
    }
    close(inotifyFd);
}
