// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppState.h"

#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"

#include <QPointer>

// Keeps interface-facing copies of the core's values and forwards the interface's commands to the
// core. Values flow up: construction copies the core's current state, then connects to its
// signals, and most setters drop a value equal to the stored one before emitting. Commands flow
// down: undo, redo, library switch and quick paste run in the core, and their effects come back
// through those same signals. Quick paste results leave as notifications instead.
AppState::AppState(std::unique_ptr<AppStateCore> core, QObject *parent)
    : QObject(parent), m_appStateCore(std::move(core))
{
    bindToCore();
    registerKeyboardActions();
}

AppState::~AppState() = default;

// The copy comes before the connections because the core has already opened its store in its own
// constructor, so whatever it signalled then had no listener here. Without the initial reads, an
// early store error would stay unseen until the next change.
void AppState::bindToCore()
{
    AppStateCore *core = m_appStateCore.get();
    setIsInitialized(core->isInitialized());
    setInitializationError(core->initializationError());
    setLibraryRootURL(core->libraryRootURL());
    setShowingDeleteConfirmation(core->showingDeleteConfirmation());
    m_quickPasteMode = core->quickPasteMode();

    connect(core, &AppStateCore::isInitializedChanged, this, &AppState::setIsInitialized);
    connect(core, &AppStateCore::initializationErrorChanged, this, &AppState::setInitializationError);
    connect(core, &AppStateCore::libraryRootURLChanged, this, &AppState::setLibraryRootURL);
    connect(core, &AppStateCore::showingDeleteConfirmationChanged, this, &AppState::setShowingDeleteConfirmation);
    // Forwarded without a comparison: the core emits for an unchanged mode too, so listeners may
    // be told of the same mode twice.
    connect(core, &AppStateCore::quickPasteModeChanged, this, [this](QuickPasteMode mode) {
        m_quickPasteMode = mode;
        emit quickPasteModeChanged();
    });
    // Signal to signal, since no copy of this value is kept here; the getter asks the core.
    connect(core, &AppStateCore::showDeleteButtonChanged, this, &AppState::showDeleteButtonChanged);
    // The answer is derived from the container, so it is read again whenever the container
    // changes. Replacing one on-disk store with another emits false after false.
    connect(&core->lifecycleManager(), &AppLifecycleManager::modelContainerChanged, this,
            [this] { emit storeIsInMemoryChanged(storeIsInMemory()); });
    m_libraryScanProgress = core->lifecycleManager().libraryScanProgress();
    connect(&core->lifecycleManager(), &AppLifecycleManager::libraryScanProgressChanged, this, [this](int items) {
        m_libraryScanProgress = items;
        emit libraryScanProgressChanged(items);
    });
}

// The handlers capture a bare `this`. That holds because the shortcut manager belongs to the core,
// which this object owns.
void AppState::registerKeyboardActions()
{
    KeyboardShortcutManager &shortcuts = m_appStateCore->keyboardShortcutManager();
    shortcuts.setActionHandler(KeyboardShortcutAction::quickPaste, [this] { handleQuickPaste(); });
    shortcuts.setActionHandler(KeyboardShortcutAction::quickCapture, [] {});
    shortcuts.setAsyncActionHandler(KeyboardShortcutAction::undo, [this] { return undo(); });
    shortcuts.setAsyncActionHandler(KeyboardShortcutAction::redo, [this] { return redo(); });
}

bool AppState::storeIsInMemory() const
{
    return m_appStateCore->lifecycleManager().storeIsInMemory();
}

// Both outcomes with a URL post under the same notification name, and receivers tell them apart by
// the "action" entry. Without a URL nothing is posted.
void AppState::handleQuickPaste()
{
    const QuickPasteResult result = m_appStateCore->runQuickPaste();
    switch (result.kind) {
    case QuickPasteResult::Kind::savedImmediately:
        NotificationCenter::shared().post(QStringLiteral("QuickPasteURL"),
                                          {{QStringLiteral("url"), result.url},
                                           {QStringLiteral("action"), QStringLiteral("captureDirectly")}});
        break;
    case QuickPasteResult::Kind::showQuickCapture:
        // "suggestedTitle" is present in every showQuickCapture post, as an empty string when
        // there is no suggestion.
        NotificationCenter::shared().post(QStringLiteral("QuickPasteURL"),
                                          {{QStringLiteral("url"), result.url},
                                           {QStringLiteral("action"), QStringLiteral("showQuickCapture")},
                                           {QStringLiteral("suggestedTitle"),
                                            result.suggestedTitle.value_or(QStringLiteral(""))}});
        break;
    case QuickPasteResult::Kind::noURL:
        break;
    }
}

// Before initialization the request is logged and dropped, not queued; the task still completes
// normally.
QCoro::Task<> AppState::undo()
{
    if (!m_isInitialized) {
        Log::warning(QStringLiteral("Cannot undo: App not initialized"));
        co_return;
    }
    co_await m_appStateCore->undo();
}

QCoro::Task<> AppState::redo()
{
    if (!m_isInitialized) {
        Log::warning(QStringLiteral("Cannot redo: App not initialized"));
        co_return;
    }
    co_await m_appStateCore->redo();
}

// The new root is not stored here; it arrives through the core's libraryRootURLChanged.
QCoro::Task<> AppState::switchLibrary(QString libraryRoot)
{
    co_await m_appStateCore->switchLibrary(libraryRoot);
}

void AppState::setIsInitialized(bool initialized)
{
    if (m_isInitialized == initialized)
        return;
    m_isInitialized = initialized;
    emit isInitializedChanged(initialized);
}

// A null and an empty QString compare equal, so clearing an error that is already clear emits
// nothing.
void AppState::setInitializationError(const QString &error)
{
    if (m_initializationError == error)
        return;
    m_initializationError = error;
    emit initializationErrorChanged(error);
}

void AppState::setLibraryRootURL(const QUrl &url)
{
    if (m_libraryRootURL == url)
        return;
    m_libraryRootURL = url;
    emit libraryRootURLChanged(url);
}

void AppState::setShowingDeleteConfirmation(bool showing)
{
    if (m_showingDeleteConfirmation == showing)
        return;
    m_showingDeleteConfirmation = showing;
    emit showingDeleteConfirmationChanged(showing);
}

// The comparison is sensitive to order: {a, b} followed by {b, a} counts as a change and emits.
void AppState::setItemsPendingDeletion(const QStringList &uuids)
{
    if (m_itemsPendingDeletion == uuids)
        return;
    m_itemsPendingDeletion = uuids;
    emit itemsPendingDeletionChanged();
}

// The same URL set twice in a row signals once. To announce it again, the property has to take
// another value in between, such as an empty URL.
void AppState::setPendingExtensionURL(const QUrl &url)
{
    if (m_pendingExtensionURL == url)
        return;
    m_pendingExtensionURL = url;
    emit pendingExtensionURLChanged(url);
}

// QString() == "" is true, so equality alone would hide a step from null to empty. The isNull
// comparison makes that step a change: null to "" emits, "" to "" does not.
void AppState::setPendingExtensionMode(const QString &mode)
{
    if (m_pendingExtensionMode == mode && m_pendingExtensionMode.isNull() == mode.isNull())
        return;
    m_pendingExtensionMode = mode;
    emit pendingExtensionModeChanged(mode);
}

void AppState::setPendingQuickCapturePrefillURL(const QString &url)
{
    if (m_pendingQuickCapturePrefillURL == url)
        return;
    m_pendingQuickCapturePrefillURL = url;
    emit pendingQuickCapturePrefillURLChanged(url);
}

void AppState::setItemListBackTargetDescription(const QString &description)
{
    if (m_itemListBackTargetDescription == description)
        return;
    m_itemListBackTargetDescription = description;
    emit itemListBackTargetDescriptionChanged(description);
}
