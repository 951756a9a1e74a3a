// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/SavedWebView.h"

#include "Pellorin/viewer/views/ViewerErrorPanel.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/CompressedArchiveHTMLExtractor.h"
#include "Pellorin/viewer/HeadPatches.h"
#include "Pellorin/viewer/SavedPagePreview.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/ViewerCache.h"
#include "Pellorin/capture/pipeline/AssetExtractor.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/OfflineRequestInterceptor.h"
#include "platform/web/view/SealedItemView.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Shows an item's saved page in a sealed web view and keeps its progress bar and error panel in
// step with it. A load runs through startLoad, performLoad and runLoad, and for a compressed page
// through expandAndShow. Each start raises m_loadGeneration, and a step that resumes with an older
// number returns without touching the view. performLoad must set the scope, the preview file and
// its address before showFile, because addressOf builds the page's address from them. Changes of
// consent, script switch or reload token come back through startLoad, while a failed load or an
// ended renderer swaps the web view first.
QString standardizedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// Builds the widgets and connects the signals but loads nothing itself; the first load waits for
// showEvent, setItem or one of the signals connected here.
SavedWebView::SavedWebView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent)
    : QWidget(parent), m_item(std::move(item)), m_navState(navState), m_preparer(&preparePreview)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_progress = new QProgressBar(this);
    // A range from 0 to 0 makes Qt draw a busy indicator instead of a percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(2);
    layout->addWidget(m_progress);

    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);

    m_errorPanel = new ViewerErrorPanel(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48),
                                        tr("Failed to Load"), m_stack);
    m_stack->addWidget(m_errorPanel);

    // Needs m_stack and m_errorPanel, both made above: it inserts the web view's host into the
    // stack and picks which of the two is in front.
    installWebView();
    watchItem();
    // Allowing or withdrawing this device's consent shows the page anew.
    connect(&ScriptConsent::shared(), &ScriptConsent::changed, this, [this](const QString &itemID) {
        // Ids are compared without regard to case, so upper and lower case spellings of the same
        // id match.
        if (m_item && m_item->uuid().compare(itemID, Qt::CaseInsensitive) == 0)
            startLoad(false);
    });
    if (m_navState)
        connect(m_navState, &ReaderNavigationState::reloadTokenChanged, this, [this] { startLoad(false); });
}

SavedWebView::~SavedWebView()
{
    // Pending steps find the view gone; an expansion in flight ends with it.
    ++m_loadGeneration;
    m_extractor.reset();
}

void SavedWebView::setItem(std::shared_ptr<Item> item)
{
    // Worked out before m_item is replaced. A null on either side counts as another item, but only
    // a non-null new one starts a load.
    const bool other = !m_item || !item || m_item->uuid() != item->uuid();
    m_item = std::move(item);
    // Needed even when the ids are equal: the new pointer may be a different object, and the watch
    // compares objects, not ids.
    watchItem();
    if (other && m_item)
        startLoad(false);
}

void SavedWebView::watchItem()
{
    // The old connection goes first, so changes to the previous item no longer reload this view.
    disconnect(m_itemWatch);
    if (!m_item || !m_item->context())
        return;
    // The handler only compares this raw pointer and never follows it.
    ModelObject *watched = m_item.get();
    m_itemWatch = connect(m_item->context(), &ModelContext::objectChanged, this,
                          [this, watched](ModelObject *object, const QString &property) {
                              if (object == watched && property == QLatin1String("scriptsEnabledInViewer"))
                                  startLoad(false);
                          });
}

bool SavedWebView::scriptsActive() const
{
    return m_item && m_item->hasScripts() && ScriptConsent::shared().allowsScripts(*m_item);
}

Expected<ContentRuleList, QString> SavedWebView::offlineContentBlocker()
{
    // Initialised once, on the first call, and kept for the life of the process. A parse error is
    // kept too, so later calls get the same error and do not parse again.
    static const Expected<ContentRuleList, QString> parsed = ContentRuleList::parse(QByteArray(offlineContentBlockerJSON));
    return parsed;
}

QString SavedWebView::readAccessScope(const QString &itemFolder, bool narrowScope) const
{
    return SavedPageAccess::readScope(m_item.get(), itemFolder, narrowScope);
}

void SavedWebView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadIfNeeded();
}

void SavedWebView::loadIfNeeded()
{
    // Repeated at each show event, even when the page itself needs no new load.
    if (m_navState)
        m_navState->registerWebView(m_webView, SnapshotType::html);
    // The id is recorded when a load starts, not when it succeeds. Hiding and showing the widget
    // during a load, or after a failed one, therefore does not start another.
    if (m_item && m_loadedItemUUID == m_item->uuid())
        return;
    startLoad(false);
}

void SavedWebView::startLoad(bool narrowScope)
{
    if (!m_item)
        return;
    // Raised before anything else, so that the root timer and the awaits of earlier loads find
    // their number out of date when they resume.
    const qint64 generation = ++m_loadGeneration;
    setErrorMessage(std::nullopt);
    if (m_webView)
        m_webView->stop();
    // Drops an expansion the previous load still had in flight; its result is no longer wanted.
    m_extractor.reset();
    m_loadedItemUUID = m_item->uuid();
    performLoad(generation, narrowScope);
}

void SavedWebView::performLoad(qint64 generation, bool narrowScope)
{
    // Until the library root is known the load tries again every m_rootWait, 200 ms unless
    // changed, with the same generation. The waiting ends when the root appears, a newer load
    // starts or the view is destroyed.
    if (!FileStructureManager::shared().libraryRootURL()) {
        QPointer<SavedWebView> self = this;
        QTimer::singleShot(m_rootWait, this, [self, generation, narrowScope] {
            if (self && self->m_loadGeneration == generation)
                self->performLoad(generation, narrowScope);
        });
        return;
    }
    const std::optional<QString> folder = findItemDirectory(*m_item);
    if (!folder) {
        setErrorMessage(tr("Could not find saved content directory - check library initialization"));
        // The two early exits end the loading state themselves, because runLoad, which otherwise
        // does so, is not reached.
        setLoading(false);
        return;
    }
    const std::optional<QString> pageFile = findHTMLFile(*folder);
    if (!pageFile) {
        Log::error(QStringLiteral("SavedWebView: No HTML file found in directory: ") + *folder);
        setErrorMessage(tr("Saved HTML content not found - please try recapturing this item"));
        setLoading(false);
        return;
    }
    // The preview is this device's own: kept in its cache, never in the item
    // folder, and shown at the address it would have there (its relative
    // asset paths resolve in the item folder), whatever the folder holds
    // under that name.
    const std::optional<QString> cacheFolder = ViewerCache::madeItemFolder(m_item->uuid());
    // Stays empty when no cache folder could be made. The handler then gets no preview mapping,
    // and addressOf does not take any file for the preview.
    const QString previewFile = cacheFolder ? previewFileOf(m_item->uuid()) : QString();
    m_expectedLoadPathPrefix = standardizedPath(*folder);
    const QString scope = readAccessScope(*folder, narrowScope);
    // The first load has no scope yet and keeps the view the constructor made. recreateWebView
    // replaces m_seal and clears m_currentScopePath, so the scope is stored and given to the seal
    // only after it.
    if (m_currentScopePath && *m_currentScopePath != scope)
        recreateWebView();
    m_currentScopePath = scope;
    m_seal->show(m_item->uuid(), scope);
    m_previewFile = previewFile;
    // The address is relative to the scope. With scope /lib/c and item folder /lib/c/p1 it is p1/
    // followed by the preview's name; when the scope is the item folder itself it is the name
    // alone.
    m_previewAddress = QDir(scope).relativeFilePath(QDir(*folder).filePath(QString::fromLatin1(SavedPagePreview::fileName)));
    if (!previewFile.isEmpty())
        m_seal->handler()->setFile(m_previewAddress, previewFile);
    // A QCoro task starts at once and runs on after its Task object is dropped, so the coroutine
    // guards itself with the generation and a QPointer.
    runLoad(generation, *pageFile, *folder, previewFile);
}

// The strings are taken by value because the coroutine outlives performLoad's locals; references
// would dangle after the first suspension.
QCoro::Task<> SavedWebView::runLoad(qint64 generation, QString pageFile, QString itemFolder, QString previewFile)
{
    QPointer<SavedWebView> self = this;
    const bool hasScripts = m_item->hasScripts();
    bool scriptsEnabled = false;
    // The last load's rules are cleared first. Scripts are turned on below only after the blocking
    // rules are in place, so a rule list that fails to parse leaves them off.
    m_seal->interceptor()->setContentRules(std::nullopt);
    if (scriptsActive()) {
        const auto blocker = offlineContentBlocker();
        if (blocker) {
            m_seal->interceptor()->setContentRules(*blocker);
            scriptsEnabled = true;
        } else {
            Log::warning(QStringLiteral("SavedWebView: Offline blocker unavailable, rendering without scripts"));
        }
    }
    // Kept for allowsNavigation, which passes it on when it judges later navigations of this page.
    m_scriptsEnabled = scriptsEnabled;
    m_webView->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, scriptsEnabled);

    // This path never suspends, so it needs no generation check before it shows the file.
    if (SavedPagePreview::isPreviewCacheValid(previewFile, pageFile, scriptsEnabled)) {
        // Handed over before the load begins, so the root is set by the time onURLChange reports
        // an address.
        if (m_navState)
            m_navState->setSessionRoot(addressOf(previewFile), SnapshotType::html);
        showFile(previewFile);
        setLoading(false);
        co_return;
    }

    // Futures are held in named variables: gcc 12 mishandles temporaries
    // that live across a suspension.
    const Preparer preparer = m_preparer;
    // The worker gets copies of all it needs, the preparer included, and uses no member, so it can
    // finish even if the view is destroyed meanwhile.
    QFuture<PreviewPreparationOutcome> preparing = QtConcurrent::run(QThreadPool::globalInstance(), [=] {
        return preparer(pageFile, itemFolder, previewFile, hasScripts, scriptsEnabled);
    });
    const PreviewPreparationOutcome outcome = co_await preparing;
    // The pointer is tested first: m_loadGeneration is a member and must not be read once the view
    // is gone.
    if (!self || m_loadGeneration != generation)
        co_return;

    switch (outcome) {
    case PreviewPreparationOutcome::previewReady:
        if (m_navState)
            m_navState->setSessionRoot(addressOf(previewFile), SnapshotType::html);
        showFile(previewFile);
        break;
    // expandAndShow shows its page or its error itself. Either way control returns here, and the
    // setLoading(false) below ends the loading state.
    case PreviewPreparationOutcome::needsExpansion: {
        QCoro::Task<> expanding = expandAndShow(generation, pageFile, itemFolder, previewFile, hasScripts, scriptsEnabled);
        co_await std::move(expanding);
        if (!self || m_loadGeneration != generation)
            co_return;
        break;
    }
    case PreviewPreparationOutcome::loadOriginalDirectly:
        if (m_navState)
            m_navState->setSessionRoot(addressOf(pageFile), SnapshotType::html);
        showFile(pageFile);
        break;
    }
    setLoading(false);
}

// Works in three awaited steps: the page is read on the thread pool, expanded by m_extractor, and
// written as the preview on the pool again. The view may be gone or a newer load begun after each
// of them, so each is followed by the same check.
QCoro::Task<> SavedWebView::expandAndShow(qint64 generation, QString pageFile, QString itemFolder, QString previewFile,
                                          bool hasScripts, bool scriptsEnabled)
{
    QPointer<SavedWebView> self = this;
    QFuture<Expected<QString, QString>> reading = QtConcurrent::run(QThreadPool::globalInstance(), [pageFile]() -> Expected<QString, QString> {
        const auto bytes = readWholeFile(pageFile, 512LL * 1024 * 1024);
        // A read error is carried back as the result, because the error panel may only be changed
        // on the GUI thread.
        if (!bytes)
            return unexpected(bytes.error());
        // Content security policy tags are taken out before the extractor gets the page, since a
        // browser applies such a tag to the document that carries it.
        return removeContentSecurityPolicyMetas(QString::fromUtf8(*bytes));
    });
    const Expected<QString, QString> loader = co_await reading;
    if (!self || m_loadGeneration != generation)
        co_return;
    if (!loader) {
        setErrorMessage(loader.error());
        co_return;
    }

    m_extractor = std::make_unique<CompressedArchiveHTMLExtractor>();
    // Set before start, so the expansion begins with the script setting of this load.
    m_extractor->setPageScripts(scriptsEnabled);
    QCoro::Task<Expected<QString, ReaderDecompressionError>> expanding = m_extractor->start(*loader);
    const Expected<QString, ReaderDecompressionError> expanded = co_await std::move(expanding);
    if (!self || m_loadGeneration != generation)
        co_return;
    // This may run inside the extractor's own signal: it goes once that is over.
    if (m_extractor)
        m_extractor.release()->deleteLater();
    if (!expanded) {
        setErrorMessage(expanded.error().message());
        co_return;
    }

    const QString page = *expanded;
    QFuture<Expected<bool, QString>> writing = QtConcurrent::run(QThreadPool::globalInstance(), [=] {
        return writePreview(page, itemFolder, previewFile, hasScripts, scriptsEnabled);
    });
    const Expected<bool, QString> written = co_await writing;
    if (!self || m_loadGeneration != generation)
        co_return;
    // The expanded page is shown only from the written file. If the write fails the user sees the
    // error, not the original page.
    if (!written) {
        Log::warning(QStringLiteral("SavedWebView: Failed to write the expanded preview: ") + written.error());
        setErrorMessage(written.error());
        co_return;
    }
    if (m_navState)
        m_navState->setSessionRoot(addressOf(previewFile), SnapshotType::html);
    showFile(previewFile);
}

// Gives an empty string when the cache has no folder for the item. performLoad makes the folder
// before it calls this.
QString SavedWebView::previewFileOf(const QString &itemUUID)
{
    const std::optional<QString> folder = ViewerCache::itemFolder(itemUUID);
    return folder ? QDir(*folder).filePath(QStringLiteral("preview.html")) : QString();
}

QUrl SavedWebView::addressOf(const QString &file) const
{
    if (!m_previewFile.isEmpty() && file == m_previewFile)
        return ItemURL::make(m_item->uuid(), m_previewAddress);
    const QString relative = QDir(m_currentScopePath.value_or(QString())).relativeFilePath(standardizedPath(file));
    return ItemURL::make(m_item->uuid(), relative);
}

void SavedWebView::showFile(const QString &file)
{
    m_webView->load(addressOf(file));
}

// Returning false cancels the navigation the engine asked about. For openAsOwnLoad the same
// address is then loaded by the view itself, as a separate load.
bool SavedWebView::allowsNavigation(const QUrl &url, int type, bool isMainFrame)
{
    const QUrl shown = m_webView ? m_webView->url() : QUrl();
    switch (SavedPageAccess::decide(url, type, isMainFrame, m_item ? m_item->uuid() : QString(), shown, m_scriptsEnabled)) {
    case SavedPageAccess::Navigation::allow:
        return true;
    case SavedPageAccess::Navigation::refuse:
    case SavedPageAccess::Navigation::openInBrowser: // not an answer of `decide`
        return false;
    case SavedPageAccess::Navigation::openAsOwnLoad:
        break;
    }
    // The load waits for the next turn of the event loop, so it does not start inside the
    // navigation being refused. The view may be replaced before then, hence the QPointer.
    QPointer<WebView> view = m_webView;
    QTimer::singleShot(0, this, [view, url] {
        if (view)
            view->load(url);
    });
    return false;
}

void SavedWebView::installWebView()
{
    auto *view = new WebView(nullptr);
    m_seal = std::make_unique<SealedItemView>(view);
    // Scripts start off in a new view; runLoad switches them on for a load that may have them.
    view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view->webPage()->setBackgroundColor(palette().color(QPalette::Window));
    view->webPage()->setNavigationPolicy([this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        return allowsNavigation(url, type, isMainFrame);
    });

    m_webView = view;
    m_webViewInstanceID = QUuid::createUuid();
    m_host = new WebViewRepresentable(view, bindings(), m_stack);
    m_stack->insertWidget(0, m_host);
    // An error that is already showing stays in front when the view behind it is swapped.
    m_stack->setCurrentWidget(m_errorMessage ? m_errorPanel : static_cast<QWidget *>(m_host));
    // Also emitted from the constructor, where no outside listener can be connected yet; such
    // listeners read webView() instead.
    emit webViewReplaced(view);
}

void SavedWebView::recreateWebView()
{
    if (m_host) {
        m_stack->removeWidget(m_host);
        m_host->deleteLater();
    }
    installWebView();
    // A new view has no scope yet. With this cleared, the next performLoad sees no change of scope
    // and does not build a second view.
    m_currentScopePath.reset();
    // The navigation state was last given the old view, so it must be told of the new one.
    if (m_navState)
        m_navState->registerWebView(m_webView, SnapshotType::html);
}

void SavedWebView::recoverFromFailure(bool narrowScope)
{
    if (m_recoveryAttemptedForGeneration == m_loadGeneration)
        return;
    recreateWebView();
    startLoad(narrowScope);
    // Recorded after startLoad has raised the number, so the retry itself is what gets marked. If
    // load 5 fails, the retry is load 6 and 6 is stored; a failure of 6 is left alone, while load
    // 7 may recover again.
    m_recoveryAttemptedForGeneration = m_loadGeneration;
}

void SavedWebView::handleLoadFailure(const WebLoadError &error)
{
    // The prefix serves here only as a sign that a load got as far as finding an item folder.
    if (!m_item || !m_expectedLoadPathPrefix)
        return;
    // A file of this item that failed to load is tried once more in a fresh view.
    if (ItemURL::isItemURL(error.failingURL) && error.failingURL.host().toLower() == ItemURL::host(m_item->uuid()))
        recoverFromFailure(true);
}

// The callbacks that may swap the view are put off with a zero timer. This widget is the timer's
// context, so a call still pending when it is destroyed is dropped.
WebViewRepresentable::Bindings SavedWebView::bindings()
{
    WebViewRepresentable::Bindings b;
    b.setLoading = [this](bool loading) { setLoading(loading); };
    b.setErrorMessage = [this](const std::optional<QString> &message) { setErrorMessage(message); };
    b.onURLChange = [this](const std::optional<QUrl> &url) {
        if (m_navState)
            m_navState->updateDisplayedURL(url, SnapshotType::html);
    };
    b.onBackForwardChange = [this] {
        if (m_navState)
            m_navState->refreshBackForward(SnapshotType::html);
    };
    b.onProcessTerminated = [this] {
        // Not from inside the engine's own signal: the old view is torn down.
        QTimer::singleShot(0, this, [this] { recoverFromFailure(false); });
    };
    b.onNavigationError = [](const WebLoadError &error) {
        // The address is logged in its redacted form only.
        WebCaptureWebKit::logWebKitError(error.description, QStringLiteral("SavedWebView (") + Log::redactedURL(error.failingURL) + QLatin1Char(')'));
    };
    b.onLoadFailed = [this](const WebLoadError &error) {
        QTimer::singleShot(0, this, [this, error] { handleLoadFailure(error); });
    };
    return b;
}

void SavedWebView::setLoading(bool loading)
{
    // m_isLoading starts as true, matching the bar that is visible from the start, so a first call
    // with true changes nothing and emits no signal.
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    m_progress->setVisible(loading);
    emit loadingChanged(loading);
}

void SavedWebView::setErrorMessage(const std::optional<QString> &message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    m_errorPanel->setMessage(message.value_or(QString()));
    // startLoad passes no message, which brings the web view back to the front before the new page
    // arrives.
    m_stack->setCurrentWidget(message ? m_errorPanel : static_cast<QWidget *>(m_host.data()));
    emit errorMessageChanged(message);
}
