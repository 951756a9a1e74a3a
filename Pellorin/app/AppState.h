// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AppStateCore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

// The state all windows share: mirrors of the core's values that the
// interface watches, and the values that exist only for the interface (a
// pending URL-scheme request, the quick-capture prefill, ...).
class AppState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialized READ isInitialized WRITE setIsInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(QString initializationError READ initializationError WRITE setInitializationError NOTIFY initializationErrorChanged)
    Q_PROPERTY(QUrl libraryRootURL READ libraryRootURL WRITE setLibraryRootURL NOTIFY libraryRootURLChanged)
    Q_PROPERTY(bool showingDeleteConfirmation READ showingDeleteConfirmation WRITE setShowingDeleteConfirmation NOTIFY showingDeleteConfirmationChanged)
    Q_PROPERTY(QStringList itemsPendingDeletion READ itemsPendingDeletion WRITE setItemsPendingDeletion NOTIFY itemsPendingDeletionChanged)
    Q_PROPERTY(QString quickPasteMode READ quickPasteModeRaw NOTIFY quickPasteModeChanged)
    Q_PROPERTY(bool showDeleteButton READ showDeleteButton WRITE setShowDeleteButton NOTIFY showDeleteButtonChanged)
    Q_PROPERTY(QUrl pendingExtensionURL READ pendingExtensionURL WRITE setPendingExtensionURL NOTIFY pendingExtensionURLChanged)
    Q_PROPERTY(QString pendingExtensionMode READ pendingExtensionMode WRITE setPendingExtensionMode NOTIFY pendingExtensionModeChanged)
    Q_PROPERTY(QString pendingQuickCapturePrefillURL READ pendingQuickCapturePrefillURL WRITE setPendingQuickCapturePrefillURL NOTIFY pendingQuickCapturePrefillURLChanged)
    Q_PROPERTY(QString itemListBackTargetDescription READ itemListBackTargetDescription WRITE setItemListBackTargetDescription NOTIFY itemListBackTargetDescriptionChanged)
    Q_PROPERTY(bool storeIsInMemory READ storeIsInMemory NOTIFY storeIsInMemoryChanged)
    Q_PROPERTY(int libraryScanProgress READ libraryScanProgress NOTIFY libraryScanProgressChanged)
public:
    // Takes ownership of the core, which must not be null: the constructor reads from it and
    // connects to it at once.
    explicit AppState(std::unique_ptr<AppStateCore> core, QObject *parent = nullptr);
    ~AppState() override;

    // The reference is valid only as long as this object lives.
    AppStateCore &appStateCore() { return *m_appStateCore; }

    bool isInitialized() const { return m_isInitialized; }
    // Changes the copy held here and leaves the core as it is; the next signal from the core
    // overwrites it.
    void setIsInitialized(bool initialized);
    QString initializationError() const { return m_initializationError; }
    void setInitializationError(const QString &error);
    QUrl libraryRootURL() const { return m_libraryRootURL; }
    // Only changes the URL shown to the interface. Opening another library goes through
    // switchLibrary.
    void setLibraryRootURL(const QUrl &url);
    bool showingDeleteConfirmation() const { return m_showingDeleteConfirmation; }
    void setShowingDeleteConfirmation(bool showing);
    // The uuids of the items the open delete confirmation is about.
    QStringList itemsPendingDeletion() const { return m_itemsPendingDeletion; }
    void setItemsPendingDeletion(const QStringList &uuids);
    QuickPasteMode quickPasteMode() const { return m_quickPasteMode; }
    // The string form of the mode, which is what the quickPasteMode property exposes; C++ callers
    // can use the enum from quickPasteMode.
    QString quickPasteModeRaw() const { return rawValue(m_quickPasteMode); }
    // Read through the core on every call, so there is no copy here that could go stale.
    bool showDeleteButton() const { return m_appStateCore->showDeleteButton(); }
    // Emits nothing itself. The value goes to the settings, and showDeleteButtonChanged follows
    // once they report a change of that key.
    void setShowDeleteButton(bool show) { m_appStateCore->setShowDeleteButton(show); }
    QUrl pendingExtensionURL() const { return m_pendingExtensionURL; }
    void setPendingExtensionURL(const QUrl &url);
    QString pendingExtensionMode() const { return m_pendingExtensionMode; }
    // Null and empty are different values here, unlike in the other string setters of this class,
    // and moving between them emits.
    void setPendingExtensionMode(const QString &mode);
    QString pendingQuickCapturePrefillURL() const { return m_pendingQuickCapturePrefillURL; }
    void setPendingQuickCapturePrefillURL(const QString &url);
    QString itemListBackTargetDescription() const { return m_itemListBackTargetDescription; }
    void setItemListBackTargetDescription(const QString &description);
    // The store keeps nothing beyond this run: the interface says so for as long as it lasts.
    bool storeIsInMemory() const;
    // Items read so far while the start-up scans the library folder; -1 while
    // no scan runs. The start-up screen shows it.
    int libraryScanProgress() const { return m_libraryScanProgress; }

    // Also bound to the quick paste shortcut, so a call from elsewhere behaves exactly like the
    // key press.
    void handleQuickPaste();
    // Completes without an error when the app is not initialized, so a caller that awaits it
    // cannot tell a skipped undo from one that ran. The same goes for redo.
    QCoro::Task<> undo();
    QCoro::Task<> redo();
    // The path is taken by value so that the coroutine keeps its own copy while it is suspended; a
    // reference could outlive the caller's string.
    QCoro::Task<> switchLibrary(QString libraryRoot);

signals:
    void isInitializedChanged(bool initialized);
    void initializationErrorChanged(const QString &error);
    void libraryRootURLChanged(const QUrl &url);
    void showingDeleteConfirmationChanged(bool showing);
    // Carries no value, like quickPasteModeChanged; listeners read the property again.
    void itemsPendingDeletionChanged();
    void quickPasteModeChanged();
    void showDeleteButtonChanged(bool show);
    void pendingExtensionURLChanged(const QUrl &url);
    void pendingExtensionModeChanged(const QString &mode);
    void pendingQuickCapturePrefillURLChanged(const QString &url);
    void itemListBackTargetDescriptionChanged(const QString &description);
    // Sent on each container change, even when the value is the same as before, so a listener must
    // not treat it as a toggle.
    void storeIsInMemoryChanged(bool inMemory);
    void libraryScanProgressChanged(int itemsLoaded);

private:
    // Meant to run once, from the constructor. A second call would add a second set of
    // connections, and forwarded signals such as quickPasteModeChanged would then fire twice per
    // change.
    void bindToCore();
    void registerKeyboardActions();

    // The sole owner of the core, so the core must not also have a QObject parent that would
    // delete it. The getters that keep no copy, such as showDeleteButton and storeIsInMemory,
    // dereference it on each call.
    std::unique_ptr<AppStateCore> m_appStateCore;
    bool m_isInitialized = false;
    QString m_initializationError;
    QUrl m_libraryRootURL;
    bool m_showingDeleteConfirmation = false;
    QStringList m_itemsPendingDeletion;
    // A placeholder until bindToCore puts the core's mode in its place, before the constructor
    // returns.
    QuickPasteMode m_quickPasteMode = QuickPasteMode::showCapture;
    QUrl m_pendingExtensionURL;
    // Starts out null, which setPendingExtensionMode keeps apart from an empty string.
    QString m_pendingExtensionMode;
    QString m_pendingQuickCapturePrefillURL;
    QString m_itemListBackTargetDescription;
    // -1 stands for no scan, which leaves 0 free to mean a scan that has read nothing yet.
    int m_libraryScanProgress = -1;
};
