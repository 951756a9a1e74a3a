// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/LibraryManager.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

// Decides which folder is the library, keeps the choice in the settings and announces it as the
// root. At launch settleMissingLibrary has to run before restoreLibraryAccess, for which it leaves
// two facts: m_defaultThisRun, and m_chosenAtStart, a newly picked folder whose tree is still to
// be made. Later changes come through setLibraryURL, which publishes at once and prepares the
// folder from the event loop. judge only classifies a path, while checkUsable also writes to the
// disk to test it. Every new root passes through publish.
LibraryManager::LibraryManager(Settings &settings, FileStructureManager &layout, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_layout(layout)
{
}

// Made on first use and never deleted, so no destructor runs while other static objects are torn
// down at exit.
LibraryManager &LibraryManager::shared()
{
    static LibraryManager *instance = new LibraryManager(Settings::shared(), FileStructureManager::shared());
    return *instance;
}

QString LibraryManager::libraryBookmarkDataKey()
{
    return QStringLiteral("libraryBookmarkData");
}

QString LibraryManager::hasCompletedOnboardingKey()
{
    return QStringLiteral("hasCompletedOnboarding");
}

QString LibraryManager::defaultLibraryPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents location the path would become "/Pellorin" at the file system root,
    // hence the fallback to the home folder.
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return QDir::cleanPath(documents + QStringLiteral("/Pellorin"));
}

std::optional<QString> LibraryManager::libraryBookmarkData() const
{
    if (!m_settings.hasStoredValue(libraryBookmarkDataKey()))
        return std::nullopt;
    return m_settings.stringValue(libraryBookmarkDataKey());
}

// The member is set before the signal goes out, so a slot that asks libraryRootURL already gets
// the new root. The signal is sent even when the root is unchanged.
void LibraryManager::publish(const QString &root)
{
    m_libraryRootURL = root;
    emit libraryRootURLChanged(root);
}

void LibraryManager::restoreLibraryAccess()
{
    const auto bookmark = libraryBookmarkData();
    // With m_defaultThisRun set, the stored folder is passed over but stays in the settings.
    if (!bookmark || m_defaultThisRun) {
        setupDefaultLibrary();
        return;
    }
    const auto resolved = resolveBookmark(*bookmark);
    if (!resolved) {
        setupDefaultLibrary();
        return;
    }
    publish(*resolved);
    // Only a folder picked in this launch's prompt gets its tree made here; one stored earlier is
    // just published. Both sides went through QDir::cleanPath, so equal folders compare equal. The
    // reset keeps a second call from preparing the folder again.
    if (m_chosenAtStart && *m_chosenAtStart == *resolved) {
        m_chosenAtStart.reset();
        if (auto initialized = m_layout.initializeLibrary(*resolved); !initialized)
            Log::error(QStringLiteral("Failed to initialize library structure: ") + initialized.error().message());
    }
}

namespace {

// Makes, writes and removes a small file in Database/: the one sure way to
// know the drive takes writes (mounted read-only, remounted so after errors,
// full, or no longer ours).
std::optional<QString> probeWrite(const QString &database)
{
    // The process id keeps two running instances from using the same probe file, and O_TRUNC lets
    // a leftover probe of the same name be reused.
    const QByteArray probe = QFile::encodeName(database + QStringLiteral("/.pellorin-write-probe-%1").arg(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return qt_error_string(errno);
    std::optional<QString> failure;
    const char byte = 'p';
    // A write may succeed into the cache alone; fsync makes the drive's own error show. The text
    // is taken from errno here, before close and unlink can change it.
    if (::write(fd, &byte, 1) != 1 || ::fsync(fd) != 0)
        failure = qt_error_string(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return failure;
}

QString describe(const LibraryManager::LibraryProblem &problem)
{
    using Fault = LibraryManager::LibraryFault;
    switch (problem.fault) {
    case Fault::missing:
        return QStringLiteral("Library folder is missing: ") + problem.folder;
    case Fault::noLibrary:
        return QStringLiteral("Library folder holds no library (a drive not mounted?): ") + problem.folder;
    case Fault::readOnly:
        return QStringLiteral("Library folder cannot be written: ") + problem.folder + QStringLiteral(": ")
            + problem.detail;
    case Fault::none:
        break;
    }
    return {};
}

} // namespace

// Works from the cheapest question to the surest: is it a folder, does it hold a library, can
// Database/ be made, does a write succeed. The first failure ends the test and names the fault;
// fault none means all passed.
LibraryManager::LibraryProblem LibraryManager::checkUsable(const QString &folder, bool mayBeEmpty, bool mayBeMade)
{
    LibraryProblem problem;
    problem.folder = folder;
    const QFileInfo info(folder);
    const QString database = folder + QStringLiteral("/Database");
    if (!info.isDir()) {
        // Something that exists but is no folder, such as a file of that name, also counts as
        // missing and is never replaced, even when the folder may be made.
        if (!mayBeMade || info.exists()) {
            problem.fault = LibraryFault::missing;
            return problem;
        }
        std::error_code error;
        std::filesystem::create_directories(LibraryFileOps::toPath(folder), error);
        if (error) {
            problem.fault = LibraryFault::readOnly;
            problem.detail = QString::fromLocal8Bit(error.message());
            return problem;
        }
    } else if (!mayBeEmpty && !QFileInfo(folder + QStringLiteral("/Archiv")).isDir() && !QFileInfo(database).isDir()) {
        // Most often the empty mount point of a drive that is not mounted:
        // a library made here would be hidden once the drive is back.
        problem.fault = LibraryFault::noLibrary;
        return problem;
    }
    // Remembers whether Database/ is this call's own work, so that a failed probe removes only a
    // folder made here. An existing Database/ stays, whatever the probe says.
    bool madeDatabase = false;
    if (!QFileInfo(database).isDir()) {
        std::error_code error;
        std::filesystem::create_directory(LibraryFileOps::toPath(database), error);
        if (error) {
            problem.fault = LibraryFault::readOnly;
            problem.detail = QString::fromLocal8Bit(error.message());
            return problem;
        }
        madeDatabase = true;
    }
    if (const auto failure = probeWrite(database)) {
        if (madeDatabase)
            QDir().rmdir(database);
        problem.fault = LibraryFault::readOnly;
        problem.detail = *failure;
    }
    return problem;
}

// Each pass reads the setting again and tests the folder afresh, so an answer only has to change
// the state, or nothing for a retry, and continue. The loop ends when a folder passes, a pick is
// accepted, the user quits, or there is nobody to ask.
bool LibraryManager::settleMissingLibrary(const MissingLibraryPrompt &ask)
{
    m_defaultThisRun = false;
    for (;;) {
        const auto bookmark = libraryBookmarkData();
        const bool chosen = bookmark && !m_defaultThisRun;
        QString reason;
        // Not a path at all: the start-up removes it and takes the default library.
        if (chosen && judge(*bookmark, &reason) == Access::unresolvable)
            return true;
        // For a chosen folder both flags are false, so an empty mount point fails with noLibrary.
        // For the default library both are true, so a first launch can create it without asking.
        LibraryProblem problem = checkUsable(chosen ? QDir::cleanPath(*bookmark) : defaultLibraryPath(), !chosen, !chosen);
        if (problem.fault == LibraryFault::none)
            return true;
        problem.isDefault = !chosen;
        Log::warning(describe(problem));
        // True here means only that the start-up goes on, not that the folder passed the test.
        if (!ask)
            return true;
        const MissingLibraryAnswer answer = ask(problem);
        switch (answer.choice) {
        case MissingLibraryChoice::retry:
            continue;
        case MissingLibraryChoice::quit:
            return false;
        case MissingLibraryChoice::useDefault:
            // The next pass then tests the default library, which may fail as well and is asked
            // about with isDefault set. If the default was already the one that failed, this
            // answer just tests it again.
            if (chosen) {
                // For this run only: the chosen folder is asked for again next time.
                Log::info(QStringLiteral("Using the default library for this run; the chosen folder is kept: ")
                          + *bookmark);
                m_defaultThisRun = true;
            }
            continue;
        case MissingLibraryChoice::choose: {
            // A cancelled pick changes nothing; the folder that failed is tested and, if it still
            // fails, asked about again.
            if (answer.folder.isEmpty())
                continue;
            const LibraryProblem picked = checkUsable(QDir::cleanPath(answer.folder), true);
            // checkUsable accepts a relative path that happens to exist, but judge calls it
            // unresolvable. Without this second test such a path would be stored and then removed
            // at start-up.
            if (picked.fault != LibraryFault::none || judge(answer.folder, &reason) != Access::usable) {
                Log::warning(QStringLiteral("Library folder not usable: ") + answer.folder
                             + (picked.fault != LibraryFault::none ? QStringLiteral(" (") + describe(picked)
                                                                         + QLatin1Char(')')
                                                                   : QString()));
                continue;
            }
            // Its folder tree is made when the start-up publishes it, after an
            // interrupted restore in it has been taken back.
            m_chosenAtStart = QDir::cleanPath(answer.folder);
            // An earlier answer in this loop may have accepted the default; left set, the flag
            // would make libraryToOpen and restoreLibraryAccess pass over the new pick.
            m_defaultThisRun = false;
            m_settings.setValue(libraryBookmarkDataKey(), *m_chosenAtStart);
            return true;
        }
        }
    }
}

// Goes by the setting and the flag alone and tests nothing on disk, so it is meaningful only after
// settleMissingLibrary.
QString LibraryManager::libraryToOpen() const
{
    const auto bookmark = libraryBookmarkData();
    return bookmark && !m_defaultThisRun ? QDir::cleanPath(*bookmark) : defaultLibraryPath();
}

// The root is published before its tree is made and stays published if that fails; then at least
// the bare folder is attempted. The stored choice is not touched, so an absent drive can be found
// again at a later launch.
void LibraryManager::setupDefaultLibrary()
{
    const QString root = defaultLibraryPath();
    publish(root);
    auto initialized = m_layout.initializeLibrary(root);
    if (!initialized) {
        Log::error(QStringLiteral("Failed to initialize default library structure: ") + initialized.error().message());
        LibraryFileOps::makeFolder(root);
    }
}

// Looks at the text first, then at the disk, then at the rights. The reason is filled in only for
// unresolvable, so callers use it in that case alone.
LibraryManager::Access LibraryManager::judge(const QString &bookmark, QString *reason)
{
    // A null character would end the path early in the system calls below, and a different folder
    // would be tested.
    if (bookmark.isEmpty() || !QDir::isAbsolutePath(bookmark) || bookmark.contains(QChar(u'\0'))) {
        *reason = QStringLiteral("not an absolute folder path");
        return Access::unresolvable;
    }
    const QFileInfo info(bookmark);
    if (!info.exists() || !info.isDir())
        return Access::stale;
    // All three rights are needed: X to reach names inside the folder, R to list it, W to add to
    // it. A folder with mode r-x for this user is therefore refused.
    if (::access(QFile::encodeName(bookmark).constData(), R_OK | W_OK | X_OK) != 0)
        return Access::refused;
    return Access::usable;
}

std::optional<QString> LibraryManager::resolveBookmark(const QString &bookmark)
{
    QString reason;
    switch (judge(bookmark, &reason)) {
    case Access::unresolvable:
        Log::error(QStringLiteral("Failed to resolve security-scoped bookmark: ") + reason);
        m_settings.remove(libraryBookmarkDataKey());
        return std::nullopt;
    case Access::stale:
        Log::warning(QStringLiteral("Security-scoped bookmark is stale, need to re-select folder"));
        return std::nullopt;
    case Access::refused:
        Log::error(QStringLiteral("Failed to start accessing security-scoped resource"));
        return std::nullopt;
    case Access::usable:
        break;
    }
    // The cleaned form, "/a/Lib" for "/a/b/../Lib/", is what restoreLibraryAccess compares with
    // m_chosenAtStart.
    return QDir::cleanPath(bookmark);
}

void LibraryManager::setLibraryURL(const QString &folder)
{
    // Only an existing folder named by an absolute path can be found again.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir()) {
        Log::info(QStringLiteral("Failed to create security-scoped bookmark: not an existing folder: ") + folder);
        // The folder becomes the root for this run only: it is not stored, no tree is prepared and
        // libraryPrepared is not emitted.
        publish(folder);
        return;
    }
    const QString root = QDir::cleanPath(folder);
    m_settings.setValue(libraryBookmarkDataKey(), root);
    publish(root);
    // Tying the timer to this object drops the call if the manager is destroyed first. The root is
    // captured by value, so two quick changes are prepared one after the other, each reporting its
    // own folder.
    QTimer::singleShot(0, this, [this, root] { initializeLibraryAtNewRoot(root); });
}

// Makes the folder tree first and opens the search index only once that succeeded. Each path
// through here emits libraryPrepared exactly once, so a listener can wait for it.
void LibraryManager::initializeLibraryAtNewRoot(const QString &root)
{
    auto initialized = m_layout.initializeLibrary(root);
    if (!initialized) {
        Log::error(QStringLiteral("Failed to initialize library structure: ") + initialized.error().message());
        emit libraryPrepared(root, false);
        return;
    }
    const QString database = FileStructureManager::searchIndexURL(root);
    // Without an opener set, success speaks for the folder tree alone.
    if (m_openSearchIndex) {
        auto opened = m_openSearchIndex(database);
        if (!opened) {
            Log::error(QStringLiteral("Failed to initialize library structure: ") + opened.error());
            emit libraryPrepared(root, false);
            return;
        }
    }
    emit libraryPrepared(root, true);
}

// Unlike resolveBookmark, this neither removes a stored value nor leads to the default library:
// when the folder is not usable, the current root simply stays.
void LibraryManager::reestablishAccess()
{
    const auto bookmark = libraryBookmarkData();
    if (!m_libraryRootURL || !bookmark) {
        Log::warning(QStringLiteral("Cannot reestablish access: missing URL or bookmark data"));
        return;
    }
    QString reason;
    switch (judge(*bookmark, &reason)) {
    case Access::unresolvable:
        Log::error(QStringLiteral("Failed to reestablish security-scoped access: ") + reason);
        return;
    case Access::stale:
        Log::warning(QStringLiteral("Bookmark is stale, need to re-select folder"));
        return;
    case Access::refused:
        Log::error(QStringLiteral("Failed to reestablish security-scoped access"));
        return;
    case Access::usable:
        publish(QDir::cleanPath(*bookmark));
        return;
    }
}

bool LibraryManager::validateLibrary() const
{
    if (!m_libraryRootURL) {
        Log::warning(QStringLiteral("No library URL set"));
        return false;
    }
    const QFileInfo info(*m_libraryRootURL);
    if (!info.exists()) {
        Log::warning(QStringLiteral("Library directory does not exist: ") + *m_libraryRootURL);
        return false;
    }
    if (!info.isDir()) {
        Log::warning(QStringLiteral("Library path is not a directory: ") + *m_libraryRootURL);
        return false;
    }
    return true;
}

// A stored folder or a visible entry in Archiv/ counts as a sign of earlier use. In both cases the
// completed flag is written, so the next launch is answered by the first test.
bool LibraryManager::computeNeedsOnboarding(Settings &settings, const QString &defaultLibrary)
{
    if (settings.boolValue(hasCompletedOnboardingKey()))
        return false;
    if (settings.hasStoredValue(libraryBookmarkDataKey())) {
        settings.setValue(hasCompletedOnboardingKey(), true);
        return false;
    }
    // A folder that cannot be listed, because it does not exist for instance, counts like an empty
    // one. Hidden entries are skipped, so a leftover staging folder does not pass for a saved
    // item.
    if (const auto entries = LibraryFileOps::list(defaultLibrary + QStringLiteral("/Archiv"), true)) {
        if (!entries->isEmpty()) {
            settings.setValue(hasCompletedOnboardingKey(), true);
            return false;
        }
    }
    return true;
}

bool LibraryManager::needsOnboarding()
{
    static const bool value = computeNeedsOnboarding(Settings::shared(), defaultLibraryPath());
    return value;
}
