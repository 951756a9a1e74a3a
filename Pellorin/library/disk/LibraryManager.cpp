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

#include <unistd.h>

LibraryManager::LibraryManager(Settings &settings, FileStructureManager &layout, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_layout(layout)
{
}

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

void LibraryManager::publish(const QString &root)
{
    m_libraryRootURL = root;
    emit libraryRootURLChanged(root);
}

void LibraryManager::restoreLibraryAccess()
{
    const auto bookmark = libraryBookmarkData();
    if (!bookmark) {
        setupDefaultLibrary();
        return;
    }
    const auto resolved = resolveBookmark(*bookmark);
    if (!resolved) {
        setupDefaultLibrary();
        return;
    }
    publish(*resolved);
    if (m_chosenAtStart && *m_chosenAtStart == *resolved) {
        m_chosenAtStart.reset();
        if (auto initialized = m_layout.initializeLibrary(*resolved); !initialized)
            Log::error(QStringLiteral("Failed to initialize library structure: ") + initialized.error().message());
    }
}

void LibraryManager::settleMissingLibrary(const MissingLibraryPrompt &ask)
{
    QString reason;
    for (;;) {
        const auto bookmark = libraryBookmarkData();
        if (!bookmark || judge(*bookmark, &reason) != Access::stale)
            return;
        Log::warning(QStringLiteral("Library folder is missing: ") + *bookmark);
        if (!ask)
            return;
        const MissingLibraryAnswer answer = ask(*bookmark);
        switch (answer.choice) {
        case MissingLibraryChoice::retry:
            continue;
        case MissingLibraryChoice::useDefault:
            // For this run only: the chosen folder is asked for again next time.
            Log::info(QStringLiteral("Using the default library for this run; the chosen folder is kept: ") + *bookmark);
            return;
        case MissingLibraryChoice::choose:
            if (answer.folder.isEmpty() || judge(answer.folder, &reason) != Access::usable) {
                Log::warning(QStringLiteral("Library folder not usable: ") + answer.folder);
                continue;
            }
            // Its folder tree is made when the start-up publishes it, after an
            // interrupted restore in it has been taken back.
            m_chosenAtStart = QDir::cleanPath(answer.folder);
            m_settings.setValue(libraryBookmarkDataKey(), *m_chosenAtStart);
            return;
        }
    }
}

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

LibraryManager::Access LibraryManager::judge(const QString &bookmark, QString *reason)
{
    if (bookmark.isEmpty() || !QDir::isAbsolutePath(bookmark) || bookmark.contains(QChar(u'\0'))) {
        *reason = QStringLiteral("not an absolute folder path");
        return Access::unresolvable;
    }
    const QFileInfo info(bookmark);
    if (!info.exists() || !info.isDir())
        return Access::stale;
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
    return QDir::cleanPath(bookmark);
}

void LibraryManager::setLibraryURL(const QString &folder)
{
    // Only an existing folder named by an absolute path can be found again.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir()) {
        Log::info(QStringLiteral("Failed to create security-scoped bookmark: not an existing folder: ") + folder);
        publish(folder);
        return;
    }
    const QString root = QDir::cleanPath(folder);
    m_settings.setValue(libraryBookmarkDataKey(), root);
    publish(root);
    QTimer::singleShot(0, this, [this, root] { initializeLibraryAtNewRoot(root); });
}

void LibraryManager::initializeLibraryAtNewRoot(const QString &root)
{
    auto initialized = m_layout.initializeLibrary(root);
    if (!initialized) {
        Log::error(QStringLiteral("Failed to initialize library structure: ") + initialized.error().message());
        emit libraryPrepared(root, false);
        return;
    }
    const QString database = FileStructureManager::searchIndexURL(root);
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

bool LibraryManager::computeNeedsOnboarding(Settings &settings, const QString &defaultLibrary)
{
    if (settings.boolValue(hasCompletedOnboardingKey()))
        return false;
    if (settings.hasStoredValue(libraryBookmarkDataKey())) {
        settings.setValue(hasCompletedOnboardingKey(), true);
        return false;
    }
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
