// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AppLifecycleManager.h"
#include "FocusManager.h"
#include "KeyboardShortcutManager.h"
#include "QuickPasteService.h"

#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/library/operations/ItemOperationService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

class Item;

// The owner of the application's long-lived services: the lifecycle manager
// (and through it the store), the item operations with the library's undo
// history, quick paste, the focus area and the shortcut handlers. It
// publishes what the interface watches and forwards the library-wide operations.
class AppStateCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl libraryRootURL READ libraryRootURL WRITE setLibraryRootURL NOTIFY libraryRootURLChanged)
    Q_PROPERTY(bool showingDeleteConfirmation READ showingDeleteConfirmation WRITE setShowingDeleteConfirmation NOTIFY showingDeleteConfirmationChanged)
    Q_PROPERTY(bool showDeleteButton READ showDeleteButton WRITE setShowDeleteButton NOTIFY showDeleteButtonChanged)
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(QString initializationError READ initializationError NOTIFY initializationErrorChanged)
    Q_PROPERTY(QString quickPasteMode READ quickPasteModeRaw NOTIFY quickPasteModeChanged)
public:
    explicit AppStateCore(LifecycleServices services, MaintenanceTiming timing = {}, QObject *parent = nullptr);

    AppLifecycleManager &lifecycleManager() { return *m_lifecycleManager; }
    ItemOperationService &itemOperationService() { return *m_itemOperationService; }
    QuickPasteService &quickPasteService() { return *m_quickPasteService; }
    FocusManager &focusManager() { return *m_focusManager; }
    KeyboardShortcutManager &keyboardShortcutManager() { return *m_keyboardShortcutManager; }

    QUrl libraryRootURL() const { return m_libraryRootURL; }
    void setLibraryRootURL(const QUrl &url);
    bool showingDeleteConfirmation() const { return m_showingDeleteConfirmation; }
    void setShowingDeleteConfirmation(bool showing);
    bool showDeleteButton() const;
    void setShowDeleteButton(bool show);
    bool isInitialized() const { return m_isInitialized; }
    QString initializationError() const { return m_initializationError; }
    QuickPasteMode quickPasteMode() const { return m_quickPasteMode; }
    QString quickPasteModeRaw() const { return rawValue(m_quickPasteMode); }

    QCoro::Task<> switchLibrary(QString libraryRoot);
    QCoro::Task<> reloadLibraryData(QString libraryRoot);
    QCoro::Task<> rebuildItemCollections(QString libraryRoot);
    // Take back (apply again) the newest action of the library's undo history.
    QCoro::Task<> undo();
    QCoro::Task<> redo();
    // Item operations on the current store, recorded for undo.
    void deleteItems(const std::vector<std::shared_ptr<Item>> &items);
    Expected<bool, ItemOperationError> moveItems(const std::vector<std::shared_ptr<Item>> &items,
                                                 const QString &destination);
    QuickPasteResult runQuickPaste();
    // Moving, renaming and deleting Archiv folders in the current library and
    // store; the item deletions and moves they make join the undo history.
    ArchivFolderOperations archivFolderOperations();

signals:
    void libraryRootURLChanged(const QUrl &url);
    void showingDeleteConfirmationChanged(bool showing);
    void showDeleteButtonChanged(bool show);
    void isInitializedChanged(bool initialized);
    void initializationErrorChanged(const QString &error);
    void quickPasteModeChanged(QuickPasteMode mode);

private:
    void bindLifecycleState();
    void bindLibraryRoot();
    void bindQuickPasteMode();
    void setIsInitialized(bool initialized);
    void setInitializationError(const QString &error);
    void setQuickPasteMode(QuickPasteMode mode);

    AppLifecycleManager *m_lifecycleManager;
    ItemOperationService *m_itemOperationService;
    QuickPasteService *m_quickPasteService;
    QUrl m_libraryRootURL;
    bool m_showingDeleteConfirmation = false;
    bool m_isInitialized = false;
    QString m_initializationError;
    FocusManager *m_focusManager;
    KeyboardShortcutManager *m_keyboardShortcutManager;
    QuickPasteMode m_quickPasteMode = QuickPasteMode::showCapture;
};
