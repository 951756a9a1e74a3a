// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ContentView.h"

#include "AppState.h"
#include "InitializationErrorView.h"
#include "InitializationView.h"
#include "SelectionExport.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The quick-URL options, as the settings window writes them.
constexpr SettingKey<bool> quickCaptureUseSavedCookies{"quickCaptureUseSavedCookies", false};
constexpr SettingKey<bool> quickURLPreserveScripts{"quickURLPreserveScripts", false};
constexpr SettingKey<bool> quickURLRemoveImages{"quickURLRemoveImages", false};
constexpr SettingKey<bool> quickURLMarkdownOnly{"quickURLMarkdownOnly", false};
constexpr SettingKey<bool> quickURLExpandRedditComments{"quickURLExpandRedditComments", true};
// Its default is registered at launch; a value absent all the same reads as 0.
constexpr SettingKey<int> dynamicContentWaitTime{"dynamicContentWaitTime", 0};

// One name for two things: the collection a quick capture joins and the physical folder it is
// stored in.
const QString inbox = QStringLiteral("Inbox");

// Seconds to wait for a page's dynamic content: 0 stands for the usual 8,
// and the rest is held between 3 and 120.
qint64 quickCaptureWaitTime(int setting)
{
    if (setting == 0)
        return 8;
    // Everything below 4 except 0 becomes 3, negatives included: 2 gives 3, 45 stays 45 and 600
    // becomes 120.
    if (setting < 4)
        return 3;
    return std::min(setting, 120);
}

// Every main window has a content view; requests that concern the whole
// application (a capture, a window to open) are taken by one of them only.
QList<QPointer<ContentView>> &openContentViews()
{
    // In order of construction. The pointers turn null by themselves when a view is destroyed, so
    // no destructor has to remove its entry.
    static QList<QPointer<ContentView>> views;
    return views;
}

ContentView::LibraryViewFactory &libraryViewFactory()
{
    // Empty until the widgets register one, and the constructor tests for that.
    static ContentView::LibraryViewFactory factory;
    return factory;
}

ContentView::CaptureQueueBarFactory &captureQueueBarFactory()
{
    static ContentView::CaptureQueueBarFactory factory;
    return factory;
}

} // namespace

// Read in the constructor: register before the first window is built, as views that exist already
// do not change.
void ContentView::setCaptureQueueBarFactory(CaptureQueueBarFactory factory)
{
    captureQueueBarFactory() = std::move(factory);
}

// Like the queue bar's factory, this must be registered before a view is constructed; without it
// the view builds a plain placeholder.
void ContentView::setLibraryViewFactory(LibraryViewFactory factory)
{
    libraryViewFactory() = std::move(factory);
}

// True for the oldest view still alive, so a broadcast that reaches several windows is acted on
// once. When that view is destroyed, the next oldest takes over.
bool ContentView::takesApplicationRequests() const
{
    auto &views = openContentViews();
    // Entries of destroyed views have to go first, or a null at the front would leave no window to
    // take requests.
    views.removeAll(nullptr);
    return !views.isEmpty() && views.first() == this;
}

ContentView::ContentView(AppState &appState, WindowOpener openWindow, QWidget *parent)
    : QWidget(parent), m_appState(appState), m_openWindow(std::move(openWindow))
{
    openContentViews().append(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_inMemoryNotice = new QLabel(this);
    m_inMemoryNotice->setTextFormat(Qt::PlainText);
    m_inMemoryNotice->setWordWrap(true);
    m_inMemoryNotice->setContentsMargins(12, 8, 12, 8);
    m_inMemoryNotice->setStyleSheet(QStringLiteral("background: #fff3cd; color: #5c4400;"));
    layout->addWidget(m_inMemoryNotice);

    m_stack = new QStackedWidget(this);
    m_initializationView = new InitializationView(m_stack);
    m_errorView = new InitializationErrorView(m_stack);
    m_libraryView = new QWidget(m_stack);
    auto *libraryLayout = new QVBoxLayout(m_libraryView);
    // Stays null when a library view factory is registered; updateScreen tests it before use.
    m_libraryLocation = nullptr;
    m_archivSummary = new QLabel(m_libraryView);
    m_archivSummary->setObjectName(QStringLiteral("archivSummary"));
    if (libraryViewFactory()) {
        // The library's own columns come from the widgets above the services (below).
        libraryLayout->setContentsMargins(0, 0, 0, 0);
        // Hidden but still created, because updateArchivSummary sets its text in either case.
        m_archivSummary->hide();
    } else {
        libraryLayout->addStretch();
        auto *title = new QLabel(tr("Library"), m_libraryView);
        QFont titleFont = title->font();
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.7);
        title->setFont(titleFont);
        libraryLayout->addWidget(title, 0, Qt::AlignHCenter);
        m_libraryLocation = new QLabel(m_libraryView);
        m_libraryLocation->setTextFormat(Qt::PlainText);
        libraryLayout->addWidget(m_libraryLocation, 0, Qt::AlignHCenter);
        libraryLayout->addWidget(m_archivSummary, 0, Qt::AlignHCenter);
        libraryLayout->addStretch();
    }
    m_stack->addWidget(m_initializationView);
    m_stack->addWidget(m_errorView);
    m_stack->addWidget(m_libraryView);
    layout->addWidget(m_stack, 1);
    if (captureQueueBarFactory())
        layout->addWidget(captureQueueBarFactory()(m_appState, this));

    connect(m_errorView, &InitializationErrorView::retryRequested, this, &ContentView::retryRequested);
    // Four changes lead to one slot that rebuilds the screen from the state as a whole, so the
    // order in which they arrive does not matter.
    connect(&m_appState, &AppState::isInitializedChanged, this, &ContentView::updateScreen);
    connect(&m_appState, &AppState::initializationErrorChanged, this, &ContentView::updateScreen);
    connect(&m_appState, &AppState::libraryRootURLChanged, this, &ContentView::updateScreen);
    connect(&m_appState, &AppState::storeIsInMemoryChanged, this, &ContentView::updateScreen);
    // The signal reports later changes only; progress made before this view existed is fetched
    // here.
    m_initializationView->setScanProgress(m_appState.libraryScanProgress());
    connect(&m_appState, &AppState::libraryScanProgressChanged, m_initializationView,
            &InitializationView::setScanProgress);
    // The URL and its mode are set one after the other; taking the request up
    // on the next turn of the event loop sees both.
    connect(&m_appState, &AppState::pendingExtensionURLChanged, this, &ContentView::handlePendingExtensionRequest,
            Qt::QueuedConnection);

    m_selectionExport = new SelectionExport(
        [this](const QString &message) {
            // open() does not block, so the alert lives on the heap and deletes itself when
            // closed.
            auto *alert = new QMessageBox(QMessageBox::Warning, tr("Action Failed"), message, QMessageBox::Ok, window());
            alert->setAttribute(Qt::WA_DeleteOnClose);
            alert->open();
        },
        this);
    // The factory receives this view while its constructor is still running. selectionExport()
    // works by now; archivFolders() must not be called yet, as its service is created further
    // down.
    if (libraryViewFactory())
        libraryLayout->addWidget(libraryViewFactory()(*this, m_appState, m_libraryView), 1);

    NotificationCenter &center = NotificationCenter::shared();
    // The library's folders, loaded once start-up has finished and again
    // whenever a folder or item operation asks for it.
    m_archivFolders = new FolderHierarchyService(this);
    connect(m_archivFolders, &FolderHierarchyService::archivFoldersChanged, this, &ContentView::updateArchivSummary);
    // Does nothing before start-up has finished, which lets the root-change signal below call it
    // at any time.
    const auto loadFolders = [this] {
        if (m_appState.isInitialized())
            m_archivFolders->loadFolders(m_appState.libraryRootURL().toLocalFile());
    };
    // The view is the timer's context, so a load still waiting when the view is destroyed is
    // dropped.
    center.observe(QStringLiteral("AppStateInitialized"), this,
                   [this, loadFolders](const QVariantMap &) { QTimer::singleShot(200, this, loadFolders); });
    center.observe(QStringLiteral("RefreshArchivFolders"), this, [loadFolders](const QVariantMap &) { loadFolders(); });
    connect(&m_appState, &AppState::libraryRootURLChanged, this, loadFolders);
    // Needs m_archivFolders, and gives the label a text before the first load.
    updateArchivSummary();
    center.observe(QStringLiteral("OpenQuickCapture"), this, [this](const QVariantMap &) {
        // Each content view observes this notification; without the test one request would be
        // answered once per main window.
        if (takesApplicationRequests())
            m_openWindow(QStringLiteral("quickcapture"));
    });
    center.observe(QStringLiteral("OpenCrawlerWindow"), this, [this](const QVariantMap &) {
        if (takesApplicationRequests())
            m_openWindow(QStringLiteral("crawler"));
    });
    center.observe(QStringLiteral("QuickPasteURL"), this, [this](const QVariantMap &info) {
        if (!takesApplicationRequests())
            return;
        const QUrl url = info.value(QStringLiteral("url")).toUrl();
        const QString action = info.value(QStringLiteral("action")).toString();
        if (action == QLatin1String("captureDirectly")) {
            quickCaptureURL(url, false);
        } else if (action == QLatin1String("showQuickCapture")) {
            // Set before the window opens, so that the window can find the address when it
            // appears.
            m_appState.setPendingQuickCapturePrefillURL(url.toString(QUrl::FullyEncoded));
            m_openWindow(QStringLiteral("quickcapture"));
        }
    });

    // Signals report changes only, so the first screen is chosen here.
    updateScreen();
}

void ContentView::updateArchivSummary()
{
    // The lambda calls itself through the std::function it captures by reference. Two top folders,
    // one with three subfolders, count as 2 + 3 = 5.
    const std::function<int(const QList<ArchivFolder> &)> count = [&count](const QList<ArchivFolder> &folders) {
        int total = int(folders.size());
        for (const ArchivFolder &folder : folders)
            total += count(folder.children);
        return total;
    };
    const int folders = count(m_archivFolders->archivFolders());
    m_archivSummary->setText(folders == 1 ? tr("1 folder in Archiv") : tr("%1 folders in Archiv").arg(folders));
}

QString ContentView::currentScreen() const
{
    if (m_stack->currentWidget() == m_libraryView)
        return QStringLiteral("library");
    if (m_stack->currentWidget() == m_errorView)
        return QStringLiteral("error");
    return QStringLiteral("initializing");
}

bool ContentView::showsInMemoryNotice() const
{
    // isHidden() tells whether the notice itself was hidden, so the answer holds even while the
    // window is not on screen; isVisible() would be false then.
    return !m_inMemoryNotice->isHidden();
}

void ContentView::updateScreen()
{
    // The store opened while the state is built may be a provisional one in
    // memory (a first launch, before the library exists); the notice is for a
    // store the start-up could not replace, or one that failed to open.
    m_inMemoryNotice->setVisible(m_appState.storeIsInMemory()
                                 && (m_appState.isInitialized() || !m_appState.initializationError().isEmpty()));
    QString notice = tr("Pellorin could not open the library's database and is working with a temporary one. "
                        "Changes made now will not be saved when Pellorin quits.");
    // The reason, when there is one, says what the user can do (a store of a newer version, for one).
    if (!m_appState.initializationError().isEmpty())
        notice += QLatin1Char('\n') + m_appState.initializationError();
    m_inMemoryNotice->setText(notice);
    // Tested before the error: a start-up that finished in spite of one shows the library, with
    // the reason in the notice when the store is in memory.
    if (m_appState.isInitialized()) {
        const QUrl root = m_appState.libraryRootURL();
        if (m_libraryLocation)
            m_libraryLocation->setText(root.isEmpty() ? tr("No library folder") : root.toLocalFile());
        m_stack->setCurrentWidget(m_libraryView);
    } else if (!m_appState.initializationError().isEmpty()) {
        m_errorView->setError(m_appState.initializationError());
        m_stack->setCurrentWidget(m_errorView);
    } else {
        m_stack->setCurrentWidget(m_initializationView);
    }
}

// Runs queued in each content view. The first to run clears the request and acts on it, and the
// others find it empty, so no takesApplicationRequests() test is needed.
void ContentView::handlePendingExtensionRequest()
{
    const QUrl url = m_appState.pendingExtensionURL();
    const QString mode = m_appState.pendingExtensionMode();
    // Both values must be there. Any run queued by the clearing below stops here as well.
    if (url.isEmpty() || mode.isEmpty())
        return;
    // Cleared before acting, so that the same request is not taken up twice.
    m_appState.setPendingExtensionURL(QUrl());
    m_appState.setPendingExtensionMode(QString());
    if (mode == QLatin1String("quickurl")) {
        quickCaptureURL(url, false);
    } else {
        m_appState.setPendingQuickCapturePrefillURL(url.toString(QUrl::FullyEncoded));
        m_openWindow(QStringLiteral("quickcapture"));
    }
}

// Options given a constant here hold for any quick capture, whatever the settings say; the rest
// follow the settings.
CaptureRequest ContentView::quickCaptureRequest(const QUrl &url, bool allowDuplicate)
{
    const Settings &settings = Settings::shared();
    CaptureOptions options;
    options.extractArticle = false;
    options.captureFullHTML = true;
    options.captureScreenshot = true;
    options.timeout = 20;
    options.singleFileCapture = true;
    options.userAgent = std::nullopt;
    options.handleCookieConsent = false;
    options.minifyHTML = true;
    options.useBrowserCookies = settings.get(quickCaptureUseSavedCookies);
    // An unset wait reads as 0 and so becomes 8 seconds; the raw setting must not be passed on
    // without this step.
    options.dynamicContentWaitTime = quickCaptureWaitTime(settings.get(dynamicContentWaitTime));
    options.preserveScripts = settings.get(quickURLPreserveScripts);
    options.removeImages = settings.get(quickURLRemoveImages);
    options.removeImagesMinSizeKB = 0;
    options.markdownOnly = settings.get(quickURLMarkdownOnly);
    options.expandRedditComments = settings.get(quickURLExpandRedditComments);

    CaptureRequest request;
    request.url = url;
    request.options = options;
    request.collections = {inbox};
    request.allowDuplicate = allowDuplicate;
    request.physicalFolderOverride = inbox;
    return request;
}

// Success means queued, not captured. Both failures, no store and a refused order, end with a log
// entry and a beep, and neither is retried here.
void ContentView::quickCaptureURL(const QUrl &url, bool allowDuplicate)
{
    // Log lines pass the address through Log::redactedURL; keep that in new messages, as a URL can
    // carry private tokens.
    Log::info(QStringLiteral("ContentView.quickCaptureURL: ") + Log::redactedURL(url));
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        Log::error(QStringLiteral("ContentView.quickCaptureURL: no store to capture into: ") + Log::redactedURL(url));
        QApplication::beep();
        return;
    }
    auto enqueued = CapturePipeline::shared().enqueue(quickCaptureRequest(url, allowDuplicate), container->mainContext());
    if (!enqueued) {
        // The refused order is dropped; the user asks again once a capture has finished.
        Log::warning(QStringLiteral("ContentView.quickCaptureURL: capture of ") + Log::redactedURL(url)
                     + QStringLiteral(" not queued: ") + enqueued.error().errorDescription());
        QApplication::beep();
    }
}
