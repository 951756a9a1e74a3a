// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppStateCore.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QPointer>

namespace {
// Builds the application's services, opens the store and keeps the state that the interface layer
// mirrors. Construction order matters: the lifecycle signals are connected before the store is
// opened, and the library root and quick paste mode are read afterwards. Later operations ask the
// lifecycle manager for its current container instead of keeping one, so they follow a switch of
// library. The delete button setting lives in the shared settings, and its change signal comes
// from there.
const QString showDeleteButtonKey = QStringLiteral("showDeleteButton");

QUrl folderURL(const std::optional<QString> &path)
{
    return path ? QUrl::fromLocalFile(*path) : QUrl();
}
} // namespace

AppStateCore::AppStateCore(LifecycleServices services, MaintenanceTiming timing, QObject *parent)
    : QObject(parent),
      m_lifecycleManager(new AppLifecycleManager(std::move(services), std::move(timing), this)),
      m_itemOperationService(new ItemOperationService({}, this)),
      m_quickPasteService(new QuickPasteService(this)),
      m_focusManager(new FocusManager(this)),
      m_keyboardShortcutManager(new KeyboardShortcutManager(this))
{
    Settings::shared().registerDefaults({{showDeleteButtonKey, true}});
    // The settings object is shared and reports changes of other keys too, hence the filter.
    // Listening here means that a change made elsewhere in the program is signalled as well.
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (key == showDeleteButtonKey)
            emit showDeleteButtonChanged(showDeleteButton());
    });

    // Must come before setupModelContainer, so that an error raised while the store is opened
    // reaches setInitializationError.
    bindLifecycleState();
    m_lifecycleManager->setupModelContainer();
    bindLibraryRoot();
    bindQuickPasteMode();

    // The constructor's `services` parameter was moved into the lifecycle manager and must not be
    // read any more, so the services are fetched back from there. The parameter's name is still
    // taken in this scope, hence the trailing underscore.
    const auto &services_ = m_lifecycleManager->services();
    // With no library root known, the folder layout is left as it is.
    if (const auto root = services_.libraryLocation->libraryRootURL())
        services_.folderLayout->setLibraryRootURL(*root);
}

void AppStateCore::bindLifecycleState()
{
    setIsInitialized(m_lifecycleManager->isInitialized());
    setInitializationError(m_lifecycleManager->initializationError());
    connect(m_lifecycleManager, &AppLifecycleManager::isInitializedChanged, this, &AppStateCore::setIsInitialized);
    connect(m_lifecycleManager, &AppLifecycleManager::initializationErrorChanged, this,
            &AppStateCore::setInitializationError);
}

void AppStateCore::bindLibraryRoot()
{
    LibraryLocation *location = m_lifecycleManager->services().libraryLocation.get();
    setLibraryRootURL(folderURL(location->libraryRootURL()));
    // The slot takes nothing from the signal and reads the root again. The captured pointer is
    // also the sender, so the lambda cannot run after the location is gone.
    connect(location, &LibraryLocation::libraryRootURLChanged, this,
            [this, location] { setLibraryRootURL(folderURL(location->libraryRootURL())); });
}

void AppStateCore::bindQuickPasteMode()
{
    setQuickPasteMode(m_quickPasteService->quickPasteMode());
    connect(m_quickPasteService, &QuickPasteService::quickPasteModeChanged, this, &AppStateCore::setQuickPasteMode);
}

// The comparison matters during a switch: the location's signal and switchLibrary can both deliver
// the same root, and only the first one emits.
void AppStateCore::setLibraryRootURL(const QUrl &url)
{
    if (m_libraryRootURL == url)
        return;
    m_libraryRootURL = url;
    emit libraryRootURLChanged(url);
}

void AppStateCore::setShowingDeleteConfirmation(bool showing)
{
    if (m_showingDeleteConfirmation == showing)
        return;
    m_showingDeleteConfirmation = showing;
    emit showingDeleteConfirmationChanged(showing);
}

bool AppStateCore::showDeleteButton() const
{
    return Settings::shared().boolValue(showDeleteButtonKey);
}

// Does not emit; the handler connected in the constructor does so when the settings report the
// change.
void AppStateCore::setShowDeleteButton(bool show)
{
    Settings::shared().setValue(showDeleteButtonKey, show);
}

// Emits even when the value is unchanged, as do setInitializationError and setQuickPasteMode.
// Listeners that care must compare for themselves, as AppState does for this value and the error.
void AppStateCore::setIsInitialized(bool initialized)
{
    m_isInitialized = initialized;
    emit isInitializedChanged(initialized);
}

void AppStateCore::setInitializationError(const QString &error)
{
    m_initializationError = error;
    emit initializationErrorChanged(error);
}

void AppStateCore::setQuickPasteMode(QuickPasteMode mode)
{
    m_quickPasteMode = mode;
    emit quickPasteModeChanged(mode);
}

QCoro::Task<> AppStateCore::switchLibrary(QString libraryRoot)
{
    // This object may be destroyed while the switch is suspended. The guarded pointer then turns
    // null, and the members are left alone after the await.
    QPointer<AppStateCore> self(this);
    co_await m_lifecycleManager->reinitialize(libraryRoot);
    if (self)
        setLibraryRootURL(QUrl::fromLocalFile(libraryRoot));
}

// Loader and container are both fetched before the coroutine can suspend, and nothing of this
// object is read afterwards. The load therefore stays with the container that was current at the
// call, even if the library is switched meanwhile.
QCoro::Task<> AppStateCore::reloadLibraryData(QString libraryRoot)
{
    auto loader = m_lifecycleManager->services().libraryLoader;
    co_await loader->loadLibrary(libraryRoot, m_lifecycleManager->modelContainer());
}

QCoro::Task<> AppStateCore::rebuildItemCollections(QString libraryRoot)
{
    auto loader = m_lifecycleManager->services().libraryLoader;
    co_await loader->rebuildItemCollections(libraryRoot, m_lifecycleManager->modelContainer());
}

// Nothing is awaited, so the undo is done by the time the task is returned. The closing co_return
// is what makes this function a coroutine. Without a container the call does nothing.
QCoro::Task<> AppStateCore::undo()
{
    if (const StoreContainerPtr container = m_lifecycleManager->modelContainer())
        m_itemOperationService->undoRedoStack().undo(container->mainContext());
    co_return;
}

QCoro::Task<> AppStateCore::redo()
{
    if (const StoreContainerPtr container = m_lifecycleManager->modelContainer())
        m_itemOperationService->undoRedoStack().redo(container->mainContext());
    co_return;
}

// Returns nothing to the caller: a missing container only shows up in the log, and the items are
// left untouched.
void AppStateCore::deleteItems(const std::vector<std::shared_ptr<Item>> &items)
{
    const StoreContainerPtr container = m_lifecycleManager->modelContainer();
    if (!container) {
        Log::error(QStringLiteral("Failed to delete items: no store is open"));
        return;
    }
    m_itemOperationService->deleteItems(items, *container);
}

Expected<bool, ItemOperationError> AppStateCore::moveItems(const std::vector<std::shared_ptr<Item>> &items,
                                                           const QString &destination)
{
    // The container exists from construction on; only a fatal store failure leaves none.
    return m_itemOperationService->moveItems(items, destination, *m_lifecycleManager->modelContainer());
}

ArchivFolderOperations AppStateCore::archivFolderOperations()
{
    const QString root = m_libraryRootURL.isLocalFile() ? m_libraryRootURL.toLocalFile() : QString();
    return ArchivFolderOperations(*m_lifecycleManager->modelContainer(), *m_itemOperationService,
                                  root.isEmpty() ? std::nullopt : std::optional(root));
}

// Only yields the outcome; AppState::handleQuickPaste turns it into a notification.
QuickPasteResult AppStateCore::runQuickPaste()
{
    return m_quickPasteService->handleQuickPaste(m_lifecycleManager->modelContainer());
}
