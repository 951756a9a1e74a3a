// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class FileStructureManager;
class Settings;

// The single owner of the library's location: the folder the user chose, kept
// as an absolute path under the setting "libraryBookmarkData", or the default
// library ~/Documents/Pellorin. A desktop without sandbox needs no access
// grant, so the stored path is the grant: it is "stale" when the folder is
// gone, and access is "refused" when the folder cannot be read and written.
class LibraryManager : public QObject
{
    Q_OBJECT
public:
    // Opens the search index at the given database path once a chosen folder
    // is prepared; wired by the application (the index lives above this layer).
    using SearchIndexOpener = std::function<Expected<bool, QString>(const QString &databasePath)>;

    LibraryManager(Settings &settings, FileStructureManager &layout, QObject *parent = nullptr);
    static LibraryManager &shared();

    static QString libraryBookmarkDataKey(); // "libraryBookmarkData"
    static QString hasCompletedOnboardingKey(); // "hasCompletedOnboarding"
    // <Documents>/Pellorin of the current user.
    static QString defaultLibraryPath();

    std::optional<QString> libraryRootURL() const { return m_libraryRootURL; }
    std::optional<QString> libraryBookmarkData() const;

    void setSearchIndexOpener(SearchIndexOpener opener) { m_openSearchIndex = std::move(opener); }

    // Why a library folder cannot be opened as it is.
    enum class LibraryFault { none, missing, noLibrary, readOnly };
    struct LibraryProblem {
        LibraryFault fault = LibraryFault::none;
        QString folder;
        QString detail; // the system's reason a folder cannot be written
        bool isDefault = false; // the default library, not a chosen folder
    };
    // The one test of a library folder before it is opened: it exists, holds a
    // library (Archiv/ or Database/) and takes a file in Database/. A folder
    // without a library passes only when `mayBeEmpty` (the default library made
    // for the first time, a folder the user picks now), a missing one only when
    // `mayBeMade` (the default library), which makes it. Nothing is left inside
    // a folder that fails.
    static LibraryProblem checkUsable(const QString &folder, bool mayBeEmpty, bool mayBeMade = false);

    // What the user answered when the library could not be opened at launch.
    enum class MissingLibraryChoice { retry, choose, useDefault, quit };
    struct MissingLibraryAnswer {
        MissingLibraryChoice choice = MissingLibraryChoice::useDefault;
        QString folder; // the folder picked with `choose`; empty when the pick was cancelled
    };
    using MissingLibraryPrompt = std::function<MissingLibraryAnswer(const LibraryProblem &problem)>;

    // Before the start-up sequence: while the library to open fails the test
    // above (a drive not mounted or mounted read-only, a share not yet there, a
    // renamed folder) asks the user until it passes, another folder is chosen,
    // or, for a chosen folder, the default library is accepted for this run.
    // Only a chosen folder changes the setting; nothing is made in a folder
    // that failed. False when the user quits.
    bool settleMissingLibrary(const MissingLibraryPrompt &ask);
    // The folder the start-up opens, as settled above.
    QString libraryToOpen() const;

    // Start-up: the stored folder when it still resolves, else the default library.
    void restoreLibraryAccess();
    // Publishes the default library and creates its folder tree.
    void setupDefaultLibrary();
    // Adopts a folder the user chose; its folder tree and search index are
    // prepared right after this returns, on the event loop.
    void setLibraryURL(const QString &folder);
    // The stored folder when it is usable; removes a stored value that is not a
    // path. A folder that is gone is kept: it may be on a drive not mounted yet.
    std::optional<QString> resolveBookmark(const QString &bookmark);
    // Renews the root from the stored folder (after the user fixed access).
    void reestablishAccess();
    // True when the root is set and is an existing folder.
    bool validateLibrary() const;

    // Whether the first-run onboarding still has to be shown: computed once
    // per process, then fixed.
    static bool needsOnboarding();
    // The computation itself, against the given settings and default library.
    static bool computeNeedsOnboarding(Settings &settings, const QString &defaultLibrary);

signals:
    void libraryRootURLChanged(const QString &root);
    // The folder tree and search index of a chosen folder are ready (or failed).
    void libraryPrepared(const QString &root, bool succeeded);

private:
    void publish(const QString &root);
    void initializeLibraryAtNewRoot(const QString &root);
    enum class Access { usable, unresolvable, stale, refused };
    static Access judge(const QString &bookmark, QString *reason);

    Settings &m_settings;
    FileStructureManager &m_layout;
    std::optional<QString> m_libraryRootURL;
    std::optional<QString> m_chosenAtStart;
    // The user took the default library for this run over an unusable chosen one.
    bool m_defaultThisRun = false;
    SearchIndexOpener m_openSearchIndex;
};
