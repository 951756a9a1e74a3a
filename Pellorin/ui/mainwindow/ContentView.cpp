// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ContentView.h"

#include "Pellorin/app/CaptureSettings.h"
#include "Pellorin/ui/settings/advanced/BrowserExtension.h"
#include "Pellorin/ui/settings/onboarding/OnboardingView.h"

#include "ConfirmDuplicateCapture.h"
#include "Pellorin/ui/quickcapture/CaptureQueueStatusBar.h"
#include "CrawlFolderActions.h"
#include "ItemDetailPlaceholder.h"
#include "ItemRenameSheet.h"
#include "ListSearchPrompt.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphView.h"
#include "Pellorin/ui/export/ExportStatusBar.h"
#include "Pellorin/ui/itemdetail/ItemDetailView.h"
#include "Pellorin/ui/itemdetail/TagEditorView.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/ui/itemlist/PostProcessingSheets.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/FocusManager.h"
#include "Pellorin/app/KeyboardShortcutManager.h"
#include "Pellorin/app/ClipboardUtilities.h"
#include "Pellorin/app/InitializationErrorView.h"
#include "Pellorin/app/InitializationView.h"
#include "Pellorin/app/ExportProgressModel.h"
#include "Pellorin/app/SelectionExport.h"
#include "Pellorin/capture/pipeline/CaptureItemCreation.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/folders/CrawlFolderRenameSheet.h"
#include "Pellorin/ui/itemlist/CrawlPageActions.h"
#include "Pellorin/ui/itemlist/FaviconStore.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/itemlist/ItemRowDelegate.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"
#include "Pellorin/ui/sidebar/SidebarTreeView.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SafePath.h"
#include "platform/core/Settings.h"
#include "platform/core/Mnemonics.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The quick-URL options, as the settings window writes them.
using CaptureSettings::quickCaptureUseSavedCookies;
using CaptureSettings::quickURLPreserveScripts;
using CaptureSettings::quickURLRemoveImages;
using CaptureSettings::quickURLMarkdownOnly;
using CaptureSettings::quickURLExpandRedditComments;
using CaptureSettings::saveDuplicatesWithoutAsking;
// Read before onboarding is offered and set to true once the onboarding sheet has finished,
// whichever way it was closed.
constexpr SettingKey<bool> hasCompletedOnboarding{"hasCompletedOnboarding", false};
// Its default is registered at launch; a value absent all the same reads as 0.
constexpr SettingKey<int> dynamicContentWaitTime{"dynamicContentWaitTime", 0};

// Used twice in a quick capture: as the collection the new item belongs to and as the folder it is
// written to. Changing one use without the other would put the item in a folder that does not
// match its collection.
const QString inbox = QStringLiteral("Inbox");

// Measured from each refusal on its own; a second refusal does not extend the time of the first.
constexpr std::chrono::milliseconds queueFullNoticeDuration{3000};
// Long enough to reach for Open.
constexpr std::chrono::milliseconds duplicateNoticeDuration{10000};
// The item-list column's widths while it is shown, and the sidebar's.
constexpr int listMinimum = 200, listIdeal = 300, listMaximum = 400;
// The minimum and maximum are hard limits on the column. The ideal is just the splitter's starting
// size, so the user can still drag between 200 and 300.
constexpr int sidebarMinimum = 200, sidebarIdeal = 250, sidebarMaximum = 300;

// Every main window has a content view; requests that concern the whole
// application (a capture, a window to open) are taken by one of them only.
QList<QPointer<ContentView>> &openContentViews()
{
    // Kept in order of creation. A destroyed view turns its entry to null by itself, so the
    // destructor does not unregister; instead each reader removes the null entries before it looks
    // at the list.
    static QList<QPointer<ContentView>> views;
    return views;
}

// The library window the user works in: the active one.
ContentView *activeContentView()
{
    // Gives null when no main window is active, for example while another program is in front.
    // Callers have to expect that.
    auto &views = openContentViews();
    // Has to come before the loop, which dereferences the entries without testing them.
    views.removeAll(nullptr);
    for (const auto &view : std::as_const(views)) {
        if (view->window()->isActiveWindow())
            return view;
    }
    return nullptr;
}

// Spin boxes and combo boxes count as editors too, since they hold typed text and have their own
// use for Escape. The casts accept subclasses, so a specialised line edit is covered as well.
bool isTextEditor(const QObject *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget);
}

// Escape in the detail column, the shown page included, hands the keys back
// to the list, as it does from a sheet back to its window. It is taken when
// offered as a shortcut, before the page's own view swallows it; a text field
// there (the tag editor) keeps it for its own cancel.
class DetailEscape : public QObject
{
public:
    // Installed on the application, so it sees the events of all windows. There is one filter for
    // each content view, which is why eventFilter has to compare the widget's window with that of
    // its own view. The view is the parent and so the owner.
    DetailEscape(ContentView *view) : QObject(view), m_view(view) { qApp->installEventFilter(this); }

    // Works in two steps, because Qt offers a key first as ShortcutOverride and then sends it as
    // KeyPress. The first step moves the focus to the list and accepts the key; the second
    // swallows the press that follows, which would otherwise reach the widget that has just
    // received the focus.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Key events also pass through window objects that are not widgets. Leaving those out is
        // what makes the cast to QWidget further down valid, and the test of the event type does
        // the same for the cast to QKeyEvent.
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        // The exchange clears the flag as it reads it, so one handled override swallows one press.
        // Left set, it would eat the next Escape as well, wherever in the program that was
        // pressed.
        if (type == QEvent::KeyPress && std::exchange(m_swallowNextPress, false))
            return true;
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *detail = m_view->detailContent();
        // A KeyPress that was not marked for swallowing ends here too. Escape is left to its usual
        // receiver when a popup is open, when the key belongs to another window or lies outside
        // the detail column, and when there is no visible list to hand the focus to.
        if (type != QEvent::ShortcutOverride || !detail || isTextEditor(widget) || QApplication::activePopupWidget()
            || widget->window() != m_view->window() || !(detail == widget || detail->isAncestorOf(widget))
            || !m_view->itemList() || !m_view->itemList()->isVisible())
            return false;
        m_view->focusArea(FocusContext::itemList);
        key->accept();
        // Set after the focus has moved, so that the KeyPress belonging to this override is
        // recognised even though it may arrive at the list and no longer at the detail column.
        m_swallowNextPress = true;
        return true;
    }

private:
    ContentView *m_view;
    bool m_swallowNextPress = false;
};

// Copies just what the menu's rules need to decide which entries apply, so itemMenuEntries can
// work without the stored items themselves.
ItemMenuTarget menuTarget(const Item &item)
{
    return {item.uuid(), item.title(), item.hasHtmlFormat(), item.hasMarkdownFormat()};
}

// Separates the kinds that export a whole crawl from those that export one item. Both context
// menus use it, so that a crawl export shows up only in an Export Whole Crawl submenu.
bool isWholeCrawl(ItemExportKind kind)
{
    return kind == ItemExportKind::crawlPDF || kind == ItemExportKind::crawlWARC;
}

// Any kind other than crawlWARC comes out as PDF, so callers filter with isWholeCrawl first; a
// single-item kind passed in would silently become a crawl PDF.
CrawlExportFormat crawlFormat(ItemExportKind kind)
{
    return kind == ItemExportKind::crawlWARC ? CrawlExportFormat::warc : CrawlExportFormat::pdf;
}

QIcon icon(const char *role)
{
    return AppIcons::icon(QString::fromLatin1(role));
}

} // namespace

// True for the oldest content view still alive. When its window is destroyed the next one in line
// takes over with no further step, so a request is not carried out once per window.
bool ContentView::takesApplicationRequests() const
{
    auto &views = openContentViews();
    views.removeAll(nullptr);
    return !views.isEmpty() && views.first() == this;
}

bool ContentView::presentsConfirmations() const
{
    // The active main window asks; without one (the program in the
    // background, a test) the first window does.
    auto &views = openContentViews();
    // The null entries go first, since the loop below calls window() on each entry.
    views.removeAll(nullptr);
    for (const auto &view : std::as_const(views)) {
        // The first active window settles the answer for every view: it gets true and the others
        // false. The fallback below is reached only when no main window is active.
        if (view->window()->isActiveWindow())
            return view == this;
    }
    return takesApplicationRequests();
}

// The order of construction matters. The export helper, the actions and the search field come
// first because buildLibrary uses them; the signals of the application state are connected
// afterwards because their handlers touch the library's widgets; updateScreen runs near the end,
// when there is something to switch between.
ContentView::ContentView(AppState &appState, WindowOpener openWindow, QWidget *parent)
    : QWidget(parent), m_appState(appState), m_openWindow(std::move(openWindow))
{
    openContentViews().append(this);
    setObjectName(QStringLiteral("contentView"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Sits above the stack and not on one of its pages, so the warning can stay in view whichever
    // screen is showing.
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
    m_stack->addWidget(m_initializationView);
    m_stack->addWidget(m_errorView);
    m_stack->addWidget(m_libraryView);
    layout->addWidget(m_stack, 1);

    // Has to exist before buildLibrary, which hands its progress model to the detail view and to
    // the export bar and gives it the list as the source of its targets.
    m_selectionExport = new SelectionExport([this](const QString &message) { showActionFailed(message); }, this);

    // The commands the window's toolbar shows; state lives here.
    m_sidebarToggle = new QAction(icon("sidebar"), tr("&Sidebar"), this);
    m_sidebarToggle->setObjectName(QStringLiteral("toggleSidebar"));
    m_sidebarToggle->setToolTip(tr("Toggle sidebar visibility"));
    m_sidebarToggle->setShortcut(QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_S));
    connect(m_sidebarToggle, &QAction::triggered, this, &ContentView::toggleSidebar);
    m_listToggle = new QAction(icon("item-list"), tr("&List"), this);
    m_listToggle->setObjectName(QStringLiteral("toggleItemList"));
    m_listToggle->setToolTip(tr("Toggle item list visibility"));
    m_listToggle->setShortcut(QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_L));
    connect(m_listToggle, &QAction::triggered, this, &ContentView::toggleItemList);
    m_graph = new QAction(icon("link-graph"), tr("Graph"), this);
    m_graph->setObjectName(QStringLiteral("toolbarGraph"));
    m_graph->setToolTip(tr("Show link graph of this crawl"));
    m_graph->setCheckable(true);
    m_graph->setVisible(false);
    // Flips our own flag and ignores the checked state that the click has just changed.
    // updateDetailColumn then sets the check mark from the flag, so the two agree again
    // afterwards.
    connect(m_graph, &QAction::triggered, this, [this] { setShowCrawlGraph(!m_showCrawlGraph); });
    m_quickURL = new QAction(icon("quick-url"), tr("Quick URL"), this);
    m_quickURL->setObjectName(QStringLiteral("toolbarQuickURL"));
    m_quickURL->setToolTip(tr("Quick Capture URL (Direct to Inbox)"));
    connect(m_quickURL, &QAction::triggered, this, &ContentView::captureClipboardURL);
    m_delete = new QAction(icon("delete"), tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("toolbarDelete"));
    // Item ▸ Delete holds the key; a second action with it would make Qt fire neither.
    m_delete->setToolTip(tr("Delete selected item (%1)").arg(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText)));
    // Starts disabled because nothing is selected yet; updateDetailColumn keeps it in step with
    // the selection from then on.
    m_delete->setEnabled(false);
    m_delete->setVisible(m_appState.showDeleteButton());
    connect(m_delete, &QAction::triggered, this, &ContentView::requestDeleteSelected);
    connect(&m_appState, &AppState::showDeleteButtonChanged, m_delete, &QAction::setVisible);

    // The window places the field in its toolbar; without a window it stays ours, unshown.
    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->addAction(icon("search"), QLineEdit::LeadingPosition);
    // The options come only on demand: a panel opened by focus would lie over the detail header.
    m_searchOptionsAction = m_searchField->addAction(icon("options"), QLineEdit::TrailingPosition);
    m_searchOptionsAction->setObjectName(QStringLiteral("searchOptionsButton"));
    m_searchOptionsAction->setToolTip(tr("Search Options"));
    m_searchOptionsAction->setCheckable(true);
    // Bound to toggled and not to triggered, so folding by code (a click elsewhere, Escape, a
    // change of focus) passes through here just as a click on the button does. That way the
    // application-wide filter is taken off on each of those paths.
    connect(m_searchOptionsAction, &QAction::toggled, this, [this](bool on) {
        m_searchOptionsRequested = on;
        // While they show, a click anywhere is looked at: outside, it folds them.
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
        updateSearchOptions();
    });
    m_searchField->setMinimumWidth(180);
    m_searchField->setMaximumWidth(280);
    // Separate from the filter that the options action puts on the application: this one stays for
    // the life of the field and serves its focus, move and resize events. Removing the
    // application's filter does not touch it.
    m_searchField->installEventFilter(this);

    // Comes after the actions and the search field, because the method ends by setting the field's
    // placeholder and the state of the delete, graph and list actions.
    buildLibrary();

    connect(m_errorView, &InitializationErrorView::retryRequested, this, &ContentView::retryRequested);
    connect(&m_appState, &AppState::isInitializedChanged, this, &ContentView::updateScreen);
    connect(&m_appState, &AppState::initializationErrorChanged, this, &ContentView::updateScreen);
    connect(&m_appState, &AppState::libraryRootURLChanged, this, &ContentView::updateScreen);
    connect(&m_appState, &AppState::storeIsInMemoryChanged, this, &ContentView::updateScreen);
    // The signal reports later changes only, so the progress reached before this window was made
    // is handed over once here.
    m_initializationView->setScanProgress(m_appState.libraryScanProgress());
    connect(&m_appState, &AppState::libraryScanProgressChanged, m_initializationView,
            &InitializationView::setScanProgress);
    // The URL and its mode are set one after the other; taking the request up
    // on the next turn of the event loop sees both.
    connect(&m_appState, &AppState::pendingExtensionURLChanged, this, &ContentView::handlePendingExtensionRequest,
            Qt::QueuedConnection);
    // The signal also fires when the flag falls back to false; onboarding is considered only when
    // start-up has succeeded.
    connect(&m_appState, &AppState::isInitializedChanged, this, [this](bool initialized) {
        if (initialized)
            presentOnboardingIfNeeded();
    });
    // The application state holds the request and the window draws it. Any part of the program can
    // ask by setting the flag, and presentDeleteConfirmation then picks the one window that shows
    // the question.
    connect(&m_appState, &AppState::showingDeleteConfirmationChanged, this, [this](bool showing) {
        if (showing)
            presentDeleteConfirmation();
    });

    NotificationCenter &center = NotificationCenter::shared();
    // The library's folders, loaded once start-up has finished and again
    // whenever a folder or item operation asks for it.
    m_archivFolders = new FolderHierarchyService(this);
    // Tests the state when it runs, not when it is connected. The root can change before start-up
    // has finished, and such a call then does nothing.
    const auto loadFolders = [this] {
        if (m_appState.isInitialized())
            m_archivFolders->loadFolders(m_appState.libraryRootURL().toLocalFile());
    };
    // The timer has this view as its context, so a window closed within the 200 ms does not get
    // the call. After the delay loadFolders looks at the initialized state again.
    center.observe(QStringLiteral("AppStateInitialized"), this,
                   [this, loadFolders](const QVariantMap &) { QTimer::singleShot(200, this, loadFolders); });
    center.observe(QStringLiteral("RefreshArchivFolders"), this, [loadFolders](const QVariantMap &) { loadFolders(); });
    connect(&m_appState, &AppState::libraryRootURLChanged, this, loadFolders);

    // These reach the window only while the library shows.
    const auto whileLibraryShows = [this] { return m_stack->currentWidget() == m_libraryView; };
    // Two conditions: this window shows the library, and it is the one that answers for the
    // application. A request that arrives during start-up or on the error screen is not kept for
    // later.
    center.observe(QStringLiteral("OpenQuickCapture"), this, [this, whileLibraryShows](const QVariantMap &) {
        if (whileLibraryShows() && takesApplicationRequests())
            openQuickCapture();
    });
    center.observe(QStringLiteral("OpenCrawlerWindow"), this, [this, whileLibraryShows](const QVariantMap &) {
        if (whileLibraryShows() && takesApplicationRequests())
            openCrawlerWindow();
    });
    // The Open of a desktop notification, and its stand-in when none could be shown.
    center.observe(QStringLiteral("ShowExistingItem"), this, [this, whileLibraryShows](const QVariantMap &info) {
        if (whileLibraryShows() && takesApplicationRequests())
            openExistingItem(info.value(QStringLiteral("object")).toString());
    });
    center.observe(QStringLiteral("ShowAlreadyInLibrary"), this, [this, whileLibraryShows](const QVariantMap &info) {
        if (whileLibraryShows() && takesApplicationRequests())
            showAlreadyInLibrary(info.value(QStringLiteral("object")).toString(), info.value(QStringLiteral("title")).toString());
    });
    center.observe(QStringLiteral("QuickPasteURL"), this, [this, whileLibraryShows](const QVariantMap &info) {
        if (whileLibraryShows() && takesApplicationRequests())
            handleQuickPasteNotification(info);
    });
    // No test for the answering window here, unlike its neighbours: each window has a selection of
    // its own and has to let go of a deleted item itself.
    center.observe(QStringLiteral("ItemsDeletedLocally"), this, [this, whileLibraryShows](const QVariantMap &) {
        if (whileLibraryShows() && m_selectedItem && !isLive(m_selectedItem))
            setSelectedItem(nullptr);
    });
    // Concerns the window in front, so it asks presentsConfirmations and not
    // takesApplicationRequests, which would pick the oldest window. Without a crawl folder there
    // is no graph to switch to.
    center.observe(QStringLiteral("ToggleCrawlGraph"), this, [this, whileLibraryShows](const QVariantMap &) {
        if (whileLibraryShows() && presentsConfirmations() && m_currentCrawlFolderPath)
            setShowCrawlGraph(!m_showCrawlGraph);
    });
    // "/" in the list moves the focus to the search field.
    connect(&m_appState.appStateCore().focusManager(), &FocusManager::focusChanged, this, [this](FocusContext current) {
        // Windows that share the application state hear the same focus manager, so the test for
        // the active window keeps the others from pulling the focus to their own search fields.
        if (current == FocusContext::searchField && m_searchField && m_searchField->isVisible()
            && window()->isActiveWindow())
            m_searchField->setFocus(Qt::ShortcutFocusReason);
    });

    // The focus keys act on the window the user works in, whichever one
    // registered last; a key heard with no library window in front does nothing.
    KeyboardShortcutManager &keys = m_appState.appStateCore().keyboardShortcutManager();
    for (const auto &[action, area] : {std::pair{KeyboardShortcutAction::focusSidebar, FocusContext::sidebar},
                                       std::pair{KeyboardShortcutAction::focusItemList, FocusContext::itemList},
                                       std::pair{KeyboardShortcutAction::focusDetail, FocusContext::itemDetail}}) {
        // Captures the area and no view. It therefore does not matter which window's handler is
        // the one in place, and a handler left behind by a closed window holds no pointer to it;
        // the view is looked up when the key is pressed.
        keys.setActionHandler(action, [area] {
            if (ContentView *view = activeContentView())
                view->focusArea(area);
        });
    }
    new DetailEscape(this);
    // Qt reports focus changes of the whole application here; followFocus drops those that belong
    // to other windows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });

    // The signals connected above tell of changes only, so the present state is applied once by
    // hand. Without this, a window opened after start-up would stay on the initialization page.
    updateScreen();
    // A window opened after start-up asks too, until onboarding is done.
    QTimer::singleShot(0, this, &ContentView::presentOnboardingIfNeeded);
}

// Once placed in a toolbar the field has a parent that deletes it, and the guarded pointer may
// already be null by now. Only a field that was never placed is still ours to delete.
ContentView::~ContentView()
{
    if (m_searchField && !m_searchField->parent())
        delete m_searchField.data();
}

// Builds the library page once: sidebar, list and detail column in a splitter, the two status bars
// below, and the options panel and notices that float on top. It then pushes the restored scope,
// the detail column and the widths into the widgets, since their signals would report later
// changes only.
void ContentView::buildLibrary()
{
    auto *libraryLayout = new QVBoxLayout(m_libraryView);
    libraryLayout->setContentsMargins(0, 0, 0, 0);
    libraryLayout->setSpacing(0);

    // The stored sidebar choice; a smart collection leaves the filter on all items.
    if (const auto restored = SidebarSelection::loadPersisted()) {
        // A kind that is neither a filter nor a smart collection is taken as a folder, with its
        // path in the payload. The filter then stays at its initial value beside it.
        if (restored->kind() == SidebarSelection::Kind::filter)
            m_selectedFilter = restored->filterValue();
        else if (restored->kind() != SidebarSelection::Kind::smartCollection)
            m_selectedCollectionPath = restored->payload();
    }

    m_splitter = new QSplitter(Qt::Horizontal, m_libraryView);
    m_splitter->setObjectName(QStringLiteral("mainSplitter"));
    // A drag cannot squeeze a column to nothing. Collapsing is left to applyColumnWidths, so the
    // two visibility states always tell whether a column was put away.
    m_splitter->setChildrenCollapsible(false);
    m_sidebar = LibrarySidebar::make(m_appState, m_splitter);
    m_sidebar->setMinimumWidth(sidebarMinimum);
    m_sidebar->setMaximumWidth(sidebarMaximum);
    // Done before scopeChanged is connected. Its handler calls applyScope, which needs the item
    // list, and that is not created until further down.
    m_sidebar->setScope({m_selectedFilter, m_selectedCollectionPath, std::nullopt, m_selectedTag});
    // One change of the sidebar's choice is one new scope for the list.
    connect(m_sidebar, &LibrarySidebar::scopeChanged, this, [this](const SidebarScope &scope) {
        m_selectedFilter = scope.filter;
        m_selectedCollectionPath = scope.collectionPath;
        // Scope, as the sidebar sends it here, carries a filter, a folder and a tag. A smart
        // collection left over from before would otherwise go on narrowing the list beside the new
        // choice.
        m_selectedSmartCollection.reset();
        m_selectedTag = scope.tag;
        applyScope();
        refreshCrawlFolder();
    });

    m_itemList = new ItemListView(ItemListEnvironment::fromAppState(m_appState), m_splitter);
    m_itemList->setMinimumWidth(listMinimum);
    m_itemList->setMaximumWidth(listMaximum);
    m_detailStack = new QStackedWidget(m_splitter);
    m_detailStack->setObjectName(QStringLiteral("detailColumn"));
    m_placeholder = new ItemDetailPlaceholder(m_detailStack);
    ItemDetailServices detailServices = ItemDetailServices::fromAppState(m_appState);
    // The detail's exports show in this window's export bar, as the menu's do.
    detailServices.exportItem = [progress = QPointer<ExportProgressModel>(&m_selectionExport->progress())](
                                    std::shared_ptr<Item> item, ItemExportKind kind) {
        // The progress model is held by a guarded pointer, so the service handed to the detail
        // view does not keep a dangling address if the window's export helper goes first.
        return SelectionExport::exportItem(std::move(item), kind, progress.data());
    };
    m_detailView = new ItemDetailView(std::move(detailServices), m_detailStack);
    connect(m_detailView, &ItemDetailView::windowTitleTextChanged, this, &ContentView::updateWindowTitle);
    m_detailStack->addWidget(m_placeholder);
    m_detailStack->addWidget(m_detailView);
    // Adding them in this order fixes the splitter's indexes: 0 for the sidebar, 1 for the list, 2
    // for the detail column. The stretch factors and applyColumnWidths address the columns by
    // these numbers, so a new column has to keep them or change both.
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_itemList);
    m_splitter->addWidget(m_detailStack);
    // With stretch 0, 0 and 1 the extra room of a wider window goes to the detail column, while
    // the sidebar and the list keep their widths.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setStretchFactor(2, 1);
    m_splitter->setSizes({sidebarIdeal, listIdeal, 650});
    libraryLayout->addWidget(m_splitter, 1);

    // The bar receives a function and not the store itself, so it gets the container that is
    // current when it asks, also after the library's store has been replaced.
    AppState *state = &m_appState;
    m_queueBar = new CaptureQueueStatusBar(
        CapturePipeline::shared(), [state] { return state->appStateCore().lifecycleManager().modelContainer(); },
        m_libraryView);
    // The single-item exports show where they run, just above the captures' bar.
    libraryLayout->addWidget(new ExportStatusBar(m_selectionExport->progress(), m_libraryView));
    libraryLayout->addWidget(m_queueBar);
    connect(m_queueBar, &CaptureQueueStatusBar::openItemRequested, this, &ContentView::openExistingItem);
    connect(&CapturePipeline::shared(), &CapturePipeline::queueEntriesChanged, this, &ContentView::announceDuplicateRows);

    m_searchOptions = new SearchOptionsPanel(m_libraryView);
    // Working anywhere else folds the options away, as a dropped-down list would.
    connect(qApp, &QApplication::focusChanged, m_searchOptions, [this](QWidget *, QWidget *now) {
        // When the whole program loses the focus, the new widget is null and the options stay
        // open. The panel is the connection's context, so the handler ends with the panel.
        if (m_searchOptionsRequested && now && now != m_searchField && now != m_searchOptions
            && !m_searchOptions->isAncestorOf(now))
            m_searchOptionsAction->setChecked(false);
    });

    // The queue-full notice floats over the whole window, near its bottom.
    m_queueFullNotice = new QFrame(this);
    m_queueFullNotice->setObjectName(QStringLiteral("queueFullNotice"));
    m_queueFullNotice->setStyleSheet(QStringLiteral("#queueFullNotice { background: palette(window); border: 1px solid "
                                                    "palette(mid); border-radius: 16px; }"));
    auto *noticeLayout = new QHBoxLayout(m_queueFullNotice);
    noticeLayout->setContentsMargins(16, 10, 16, 10);
    noticeLayout->setSpacing(10);
    auto *warning = new QLabel(m_queueFullNotice);
    warning->setPixmap(AppIcons::icon(QStringLiteral("warning")).pixmap(16, 16));
    noticeLayout->addWidget(warning);
    auto *noticeText = new QLabel(CaptureError(CaptureError::queueFull).errorDescription(), m_queueFullNotice);
    noticeText->setObjectName(QStringLiteral("queueFullText"));
    noticeLayout->addWidget(noticeText);
    m_queueFullNotice->hide();

    // The notice that an address is already saved floats the same way, with its Open.
    m_duplicateNotice = new QFrame(this);
    m_duplicateNotice->setObjectName(QStringLiteral("alreadyInLibraryNotice"));
    m_duplicateNotice->setStyleSheet(QStringLiteral("#alreadyInLibraryNotice { background: palette(window); border: "
                                                    "1px solid palette(mid); border-radius: 16px; }"));
    auto *duplicateLayout = new QHBoxLayout(m_duplicateNotice);
    duplicateLayout->setContentsMargins(16, 8, 10, 8);
    duplicateLayout->setSpacing(10);
    auto *duplicateIcon = new QLabel(m_duplicateNotice);
    duplicateIcon->setPixmap(AppIcons::icon(QStringLiteral("duplicate")).pixmap(16, 16));
    duplicateLayout->addWidget(duplicateIcon);
    m_duplicateNoticeText = new QLabel(m_duplicateNotice);
    m_duplicateNoticeText->setObjectName(QStringLiteral("alreadyInLibraryText"));
    m_duplicateNoticeText->setTextFormat(Qt::PlainText);
    duplicateLayout->addWidget(m_duplicateNoticeText);
    auto *openExisting = new QPushButton(tr("Open"), m_duplicateNotice);
    openExisting->setObjectName(QStringLiteral("alreadyInLibraryOpen"));
    // The notice and its timer are put away before the item is opened, so a later timeout cannot
    // hide a notice that has been raised again in the meantime.
    connect(openExisting, &QPushButton::clicked, this, [this] {
        m_duplicateNotice->hide();
        m_duplicateNoticeTimer.reset();
        openExistingItem(m_duplicateNoticeUUID);
    });
    duplicateLayout->addWidget(openExisting);
    auto *closeNotice = new QPushButton(AppIcons::icon(QStringLiteral("close")), QString(), m_duplicateNotice);
    closeNotice->setFlat(true);
    closeNotice->setFixedSize(18, 18);
    closeNotice->setToolTip(tr("Close"));
    // Closing only hides the notice. Its timer goes on running and later hides something already
    // hidden, which changes nothing, and a new notice replaces the timer anyway.
    connect(closeNotice, &QPushButton::clicked, m_duplicateNotice, &QWidget::hide);
    duplicateLayout->addWidget(closeNotice);
    m_duplicateNotice->hide();

    // The list's sheets, alerts, menus and exports are the window's.
    ItemListView *list = m_itemList;
    // The list is asked at the moment of the export, so the targets are those selected then. The
    // guarded pointer covers an export helper that outlives the list: it then gets an empty set of
    // targets.
    m_selectionExport->setTargetProvider([list = QPointer<ItemListView>(list)] {
        return list ? list->actionTargetItems() : SelectionExport::Items();
    });
    // File ▸ Export reaches the window's SelectionExport itself; the list
    // gets no export action of its own, or each command would run twice.
    connect(&m_appState, &AppState::itemListBackTargetDescriptionChanged, list, &ItemListView::updateBackBar);
    connect(&m_appState, &AppState::libraryRootURLChanged, list, &ItemListView::refresh);
    list->setContextMenuHook([this](QMenu &menu, const ItemListView::Items &targets) { fillContextMenu(menu, targets); });
    connect(list, &ItemListView::selectedItemChanged, this, &ContentView::setSelectedItem);
    // The comparison stops an echo: applyScope hands the same tag back to the list, and a signal
    // sent in answer finds nothing left to change.
    connect(list, &ItemListView::selectedTagChanged, this, [this](const std::optional<QString> &tag) {
        if (tag != m_selectedTag) {
            m_selectedTag = tag;
            m_sidebar->setSelectedTag(tag);
            applyScope();
        }
    });
    connect(list, &ItemListView::renameRequested, this, [this](const ItemListView::RenameTarget &target) {
        presentRenameSheet(target.uuid, target.currentTitle);
    });
    connect(list, &ItemListView::tagEditRequested, this, [this](const std::shared_ptr<Item> &item) {
        // A separate window over ours that deletes itself when closed, so no pointer to it is
        // kept. It blocks this window only, not the program's other ones.
        auto *sheet = new TagEditorView(item, window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->setWindowModality(Qt::WindowModal);
        sheet->open();
    });
    // "Remove Images?", "Convert to Markdown Only?" and Save Markdown Version run
    // the post-processing of stored items; conversions go onto the undo stack.
    PostProcessingSheets::install(list, &m_appState.appStateCore().itemOperationService().undoRedoStack());
    connect(list, &ItemListView::postProcessingErrorChanged, this, [this](const QString &message) {
        if (!message.isEmpty())
            showActionFailed(message);
    });
    // A crawl row's chevron opens its folder, as "Show All Pages" does.
    connect(list, &ItemListView::openCrawlFolderRequested, this, &ContentView::showAllCrawlPages);

    FaviconStore &favicons = FaviconStore::shared();
    // The row delegate asks for icons by domain while it paints. An icon that arrives later raises
    // the store's version, and the connection below repaints the visible rows so that it appears.
    list->delegate()->setFaviconProvider([&favicons](const QString &domain) { return favicons.icon(domain); });
    connect(&favicons, &FaviconStore::versionChanged, list, [list] { list->listView()->viewport()->update(); });

    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_itemList->setSearchText(text);
        updateSearchOptions();
    });
    // These three bring the fresh widgets in line with the restored choice. They stand last
    // because between them they use the list, the options panel, the detail stack and the
    // splitter, all made above.
    applyScope();
    updateDetailColumn();
    applyColumnWidths();
}

// --- Screens ---

QString ContentView::currentScreen() const
{
    // Reads the page that is showing and not the application state, so it reports what the user
    // sees. Anything other than the library or the error page counts as initializing.
    if (m_stack->currentWidget() == m_libraryView)
        return QStringLiteral("library");
    if (m_stack->currentWidget() == m_errorView)
        return QStringLiteral("error");
    return QStringLiteral("initializing");
}

bool ContentView::showsInMemoryNotice() const
{
    // Asks isHidden and not isVisible, because a child is not visible as long as its window has
    // not been shown; the answer would then be wrong for a window still being set up.
    return !m_inMemoryNotice->isHidden();
}

void ContentView::updateScreen()
{
    // The store opened while the state is built may be a provisional one in
    // memory (a first launch, before the library exists); the notice is for a
    // store the start-up could not replace, or one that failed to open.
    m_inMemoryNotice->setVisible(m_appState.storeIsInMemory()
                                 && (m_appState.isInitialized() || !m_appState.initializationError().isEmpty()));
    // The text is put together again on each call, so a reason that has gone away does not linger
    // under the notice.
    QString notice = tr("Pellorin could not open the library's database and is working with a temporary one. "
                        "Changes made now will not be saved when Pellorin quits.");
    // The reason, when there is one, says what the user can do (a store of a newer version, for one).
    if (!m_appState.initializationError().isEmpty())
        notice += QLatin1Char('\n') + m_appState.initializationError();
    m_inMemoryNotice->setText(notice);
    // Taken before the page is switched. The crawl folder is worked out on entering the library;
    // further signals that arrive while it already shows do not repeat that here.
    const bool wasLibrary = m_stack->currentWidget() == m_libraryView;
    // Being initialized wins over an error text: with both present the library shows, and the
    // reason then appears in the notice above it.
    if (m_appState.isInitialized()) {
        m_stack->setCurrentWidget(m_libraryView);
        if (!wasLibrary)
            refreshCrawlFolder();
    } else if (!m_appState.initializationError().isEmpty()) {
        m_errorView->setError(m_appState.initializationError());
        m_stack->setCurrentWidget(m_errorView);
    } else {
        m_stack->setCurrentWidget(m_initializationView);
    }
    if (m_searchField)
        m_searchField->setEnabled(m_appState.isInitialized());
}

// --- Columns ---

QWidget *ContentView::detailContent() const
{
    // One of three widgets: the placeholder, the item's details or the crawl graph, as last chosen
    // by updateDetailColumn.
    return m_detailStack->currentWidget();
}

QWidget *ContentView::detailFocusTarget() const
{
    QWidget *content = m_detailStack->currentWidget();
    if (!content)
        return nullptr;
    // The page's view, of the tab that shows.
    for (QWidget *child : content->findChildren<QWidget *>()) {
        // Recognised by its class name, which needs no web engine header in this file. A page on a
        // hidden tab is not visible and is passed over.
        if (child->inherits("QWebEngineView") && child->isVisible())
            return child;
    }
    // With no page showing, the column's own widget receives the focus. Its policy is raised only
    // from NoFocus, so a widget that has chosen a policy keeps it.
    if (content->focusPolicy() == Qt::NoFocus)
        content->setFocusPolicy(Qt::StrongFocus);
    return content;
}

// Brings the area into view first, then moves the keyboard focus, then tells the focus manager. A
// hidden sidebar or collapsed list is opened on the way. Outside the library screen, or for an
// area that is not one of the three columns, nothing happens.
void ContentView::focusArea(FocusContext area)
{
    if (m_stack->currentWidget() != m_libraryView)
        return;
    QWidget *target = nullptr;
    switch (area) {
    case FocusContext::sidebar:
        // Toggling is enough to open it, because toggleSidebar turns every state other than all
        // into all.
        if (m_columnVisibility != ColumnVisibility::all)
            toggleSidebar();
        target = m_sidebar->treeView();
        break;
    case FocusContext::itemList:
        if (m_listColumnVisibility == ColumnVisibility::detailOnly)
            toggleItemList();
        target = m_itemList->listView();
        break;
    case FocusContext::itemDetail:
        target = detailFocusTarget();
        break;
    default:
        return;
    }
    if (!target)
        return;
    if (auto *list = qobject_cast<QAbstractItemView *>(target); list && !list->currentIndex().isValid()
                                                                 && list->model() && list->model()->rowCount() > 0) {
        // The arrows start from the selected row, else from the first one.
        const QModelIndexList selected = list->selectionModel() ? list->selectionModel()->selectedIndexes()
                                                                : QModelIndexList();
        // Uses NoUpdate so that only the current index moves. Selecting the row as well would
        // change the selected item, and with it the detail column, just because the user moved the
        // focus.
        list->selectionModel()->setCurrentIndex(selected.isEmpty() ? list->model()->index(0, 0) : selected.first(),
                                                QItemSelectionModel::NoUpdate);
    }
    target->setFocus(Qt::ShortcutFocusReason);
    // The focus change usually reports the same area through followFocus. Saying it directly also
    // covers a target that already had the focus, for which Qt sends no change.
    m_appState.appStateCore().focusManager().setFocus(area);
}

// Turns a move of the focus by mouse or Tab into the matching area, so the focus manager stays
// right when no focus key was used. A widget outside the four areas leaves the last area standing.
void ContentView::followFocus(QWidget *now)
{
    if (!now || now->window() != window() || m_stack->currentWidget() != m_libraryView)
        return;
    // A widget is not its own ancestor, so the column itself is compared separately.
    const auto inside = [now](QWidget *column) { return column && (column == now || column->isAncestorOf(now)); };
    FocusManager &focus = m_appState.appStateCore().focusManager();
    if (inside(m_sidebar))
        focus.setFocus(FocusContext::sidebar);
    else if (inside(m_itemList))
        focus.setFocus(FocusContext::itemList);
    else if (inside(m_detailStack))
        focus.setFocus(FocusContext::itemDetail);
    else if (now == m_searchField)
        focus.setFocus(FocusContext::searchField);
}

// Only the state changes here; applyColumnWidths then derives the widgets' visibility from it. Any
// state other than all leads back to all.
void ContentView::toggleSidebar()
{
    m_columnVisibility = m_columnVisibility == ColumnVisibility::all ? ColumnVisibility::doubleColumn
                                                                     : ColumnVisibility::all;
    applyColumnWidths();
}

void ContentView::toggleItemList()
{
    m_listColumnVisibility = m_listColumnVisibility == ColumnVisibility::detailOnly ? ColumnVisibility::automatic
                                                                                    : ColumnVisibility::detailOnly;
    applyColumnWidths();
}

// Brings the splitter in line with the two visibility states. With columns at 250, 300 and 650,
// collapsing the list gives 250, 0 and 950; opening it again finds 0 below the minimum of 200 and
// returns to 250, 300 and 650.
void ContentView::applyColumnWidths()
{
    m_sidebar->setVisible(m_columnVisibility == ColumnVisibility::all);
    m_sidebarToggle->setIcon(icon("sidebar"));
    const bool listCollapsed = m_listColumnVisibility == ColumnVisibility::detailOnly;
    QList<int> sizes = m_splitter->sizes();
    if (listCollapsed) {
        // The minimum is lowered before the maximum, as a maximum of 0 would otherwise meet a
        // minimum still at 200.
        m_itemList->setMinimumWidth(0);
        m_itemList->setMaximumWidth(0);
        // The detail column takes the list's room.
        sizes[2] += sizes[1];
        sizes[1] = 0;
        m_splitter->setSizes(sizes);
    } else {
        m_itemList->setMinimumWidth(listMinimum);
        m_itemList->setMaximumWidth(listMaximum);
        // A list that already has at least its minimum keeps the width the user gave it, so
        // toggling the sidebar does not reset the list. Only one coming back from 0 is given its
        // ideal width.
        if (sizes.value(1) < listMinimum) {
            // Held at 0 for a detail column narrower than 300: with 200 left, the plain difference
            // would be -100.
            sizes[2] = std::max(0, sizes[2] - listIdeal);
            sizes[1] = listIdeal;
            m_splitter->setSizes(sizes);
        }
    }
    m_listToggle->setChecked(listCollapsed);
}

// --- Selection ---

bool ContentView::isLive(const std::shared_ptr<Item> &item)
{
    // Three conditions: there is an item, it is not marked as deleted, and it still belongs to a
    // store context. Code that keeps an item across a deletion or a reload asks this before it
    // uses the item again.
    return item && !item->isDeleted() && item->context();
}

// The one place where the window's item changes. The early return ends the loop with the list,
// whose selection signal leads back here. The two signals go out last, so that listeners find the
// crawl folder and the detail column already up to date.
void ContentView::setSelectedItem(std::shared_ptr<Item> item)
{
    if (item == m_selectedItem)
        return;
    m_selectedItem = std::move(item);
    // Only an emptied choice is passed on to the list. A chosen item either came from the list or
    // is selected there by a notification, so it is not pushed a second time.
    if (m_itemList->selectedItem() != m_selectedItem && !m_selectedItem)
        m_itemList->setSelectedItem(nullptr);
    // Choosing an item leaves the graph for the item's details.
    if (m_selectedItem)
        m_showCrawlGraph = false;
    // Needs the new item and the cleared graph flag, because it derives the crawl folder from the
    // selection and then redraws the detail column by both.
    refreshCrawlFolder();
    updateDetailColumn();
    emit selectedItemChanged(m_selectedItem);
    emit toolbarStateChanged();
}

// A filter replaces the folder and the smart collection but leaves the tag, which narrows whatever
// else is chosen. The sidebar is told of both changes, so its marked row matches the list.
void ContentView::setSelectedFilter(SidebarFilter filter)
{
    m_selectedFilter = filter;
    m_selectedCollectionPath.reset();
    m_selectedSmartCollection.reset();
    m_sidebar->setSelectedFilter(filter);
    m_sidebar->setSelectedCollectionPath(std::nullopt);
    applyScope();
    refreshCrawlFolder();
}

// A path pushes out a smart collection, since the two are alternatives. An empty path removes just
// the folder and leaves a smart collection and the filter as they are.
void ContentView::setSelectedCollectionPath(const std::optional<QString> &path)
{
    if (path == m_selectedCollectionPath)
        return;
    m_selectedCollectionPath = path;
    if (path)
        m_selectedSmartCollection.reset();
    m_sidebar->setSelectedCollectionPath(path);
    applyScope();
    refreshCrawlFolder();
}

// The counterpart of setSelectedCollectionPath: choosing a smart collection drops the folder,
// while an empty choice leaves the folder alone.
void ContentView::setSelectedSmartCollection(const std::optional<SmartCollectionChoice> &collection)
{
    m_selectedSmartCollection = collection;
    if (collection)
        m_selectedCollectionPath.reset();
    applyScope();
}

void ContentView::setSelectedTag(const std::optional<QString> &tag)
{
    m_selectedTag = tag;
    m_sidebar->setSelectedTag(tag);
    applyScope();
}

// Tells whether a search covers less than the whole library. All items with a tag gives true; all
// items with no folder, smart collection or tag gives false.
bool ContentView::isScopedToSelection() const
{
    return m_selectedCollectionPath || m_selectedSmartCollection || m_selectedTag
           || m_selectedFilter != SidebarFilter::allItems;
}

// Sends the whole scope each time, built from an empty one, so a part that is no longer chosen
// cannot survive in the list. Code that changes a filter, folder, smart collection or tag calls
// this afterwards; the prompt and the options panel follow from the same state.
void ContentView::applyScope()
{
    ItemListView::Scope scope;
    scope.filter = m_selectedFilter;
    scope.collection = m_selectedCollectionPath;
    if (m_selectedSmartCollection) {
        scope.smartCollectionID = m_selectedSmartCollection->id;
        scope.smartCollectionName = m_selectedSmartCollection->name;
    }
    scope.tag = m_selectedTag;
    m_itemList->setScope(scope);
    // The field may have gone with the toolbar that owned it, hence the test.
    if (m_searchField)
        m_searchField->setPlaceholderText(searchPrompt());
    updateSearchOptions();
}

// Chooses what the detail column shows: the graph if it is wanted and there is a crawl folder,
// else the selected item, else the placeholder. The actions and the window title are set from the
// same state at the end, so they cannot disagree with the column.
void ContentView::updateDetailColumn()
{
    if (m_showCrawlGraph && m_currentCrawlFolderPath) {
        const QUrl folder = QUrl::fromLocalFile(*m_currentCrawlFolderPath);
        // A deleted item has no node to mark, so the graph then opens without a current one.
        const std::optional<QString> current = isLive(m_selectedItem) ? std::optional(m_selectedItem->uuid())
                                                                      : std::nullopt;
        // Another folder gets a graph of its own, with fresh state.
        if (!m_graphView || m_graphView->crawlFolderURL() != folder) {
            if (m_graphView) {
                // Its own handlers may be running: let it go once they are done.
                m_detailStack->removeWidget(m_graphView);
                m_graphView->deleteLater();
            }
            // Both callbacks come back to this view: choosing a node opens its item and leaves the
            // graph, and closing the graph clears the flag. The graph view is kept when hidden, so
            // returning to the same folder finds it as it was left.
            m_graphView = new CrawlGraphView(
                folder, current, [this](const CrawlGraphNode &node) { openGraphNode(node.uuid); },
                [this] { setShowCrawlGraph(false); }, m_detailStack);
            m_detailStack->addWidget(m_graphView);
        }
        m_graphView->setCurrentItemUUID(current);
        m_detailStack->setCurrentWidget(m_graphView);
    } else if (m_selectedItem) {
        m_detailView->setItem(m_selectedItem);
        m_detailStack->setCurrentWidget(m_detailView);
    } else {
        // Lets the detail view drop its item, which would otherwise stay held behind the
        // placeholder after a deletion.
        m_detailView->setItem(nullptr);
        m_detailStack->setCurrentWidget(m_placeholder);
    }
    // One set of item controls, in the window's toolbar: greyed out while the
    // graph has the column (the placeholder keeps them disabled on its own).
    m_detailView->toolbarControls()->setEnabled(m_detailStack->currentWidget() != m_graphView);
    updateWindowTitle();
    m_delete->setEnabled(m_selectedItem != nullptr);
    m_graph->setVisible(m_currentCrawlFolderPath.has_value());
    // Setting the mark from code sends toggled but not triggered, so this does not run the
    // action's handler and flip the graph back.
    m_graph->setChecked(m_showCrawlGraph);
}

void ContentView::updateWindowTitle()
{
    // As long as the view sits in no window it is its own top level; there is then no window title
    // to set.
    QWidget *top = window();
    if (top == this)
        return;
    // The item's title counts only while its details are showing. With the graph or the
    // placeholder in the column the window carries the program's name.
    const QString title = m_detailStack && m_detailStack->currentWidget() == m_detailView ? m_detailView->windowTitleText()
                                                                                          : QString();
    top->setWindowTitle(title.isEmpty() ? QStringLiteral("Pellorin") : title);
}

QWidget *ContentView::detailToolbarControls() const
{
    return m_detailView->toolbarControls();
}

// --- Search ---

QString ContentView::searchText() const
{
    return m_searchField ? m_searchField->text() : QString();
}

QString ContentView::searchPrompt() const
{
    return listSearchPrompt(m_selectedFilter, m_selectedCollectionPath,
                            m_selectedSmartCollection ? std::optional(m_selectedSmartCollection->name) : std::nullopt,
                            m_selectedTag);
}

// The comparison also ends a recursion: updateSearchOptions measures the field, a new measurement
// lands here, and this calls updateSearchOptions again. The second round measures the same values
// and returns at once.
void ContentView::updateSearchFieldMetrics(const std::optional<SearchFieldMetrics> &metrics)
{
    if (metrics == m_searchFieldMetrics)
        return;
    m_searchFieldMetrics = metrics;
    updateSearchOptions();
}

void ContentView::measureSearchField()
{
    // The field is ours, so its place is known whenever it is laid out.
    if (!m_searchField->isVisible() || !m_searchField->window()) {
        // A hidden field has no usable place, so the old measurements are dropped and not left to
        // position the panel wrongly.
        updateSearchFieldMetrics(std::nullopt);
        return;
    }
    QWidget *top = m_searchField->window();
    const QPoint origin = m_searchField->mapTo(top, QPoint(0, 0));
    // The text starts after the leading search symbol and the frame.
    const QMargins margins = m_searchField->textMargins();
    // An estimate from the field's height and not a measurement of the icon: with no left margin
    // and a height of 28 the text is taken to start at 0 + 14 + 8 = 22 pixels.
    const int text = margins.left() + m_searchField->height() / 2 + 8;
    SearchFieldMetrics metrics;
    metrics.width = m_searchField->width();
    // The distance from the field's right edge to that of the window. In a window 1200 wide, a
    // field 280 wide starting at 900 ends at 1180 and leaves 20. A field reaching past the edge
    // gives 0.
    metrics.trailingGap = std::max(0, top->width() - (origin.x() + m_searchField->width()));
    metrics.textLeadingInset = std::max(0, text);
    updateSearchFieldMetrics(metrics);
}

void ContentView::updateSearchOptions()
{
    // A resize can arrive while the panel has not been built yet, and the field can be gone before
    // this view is.
    if (!m_searchOptions || !m_searchField)
        return;
    if (m_searchOptionsRequested)
        measureSearchField();
    // The panel lies over the columns, at their top right; the window's right edge is the columns' too.
    m_searchOptions->present(isScopedToSelection(), m_searchOptionsRequested, m_searchFieldMetrics);
}

// Serves two installations: on the application while the options are open, and on the search field
// all the time. The first part therefore sees presses meant for any widget, while the second looks
// at the field alone.
bool ContentView::eventFilter(QObject *watched, QEvent *event)
{
    // A click outside the field and its options folds them, as a dropped-down
    // list would, also where nothing takes the focus (a placeholder, the
    // toolbar). Judged by where the click lands: a press the panel leaves
    // unhandled travels on to the widgets under it.
    if (m_searchOptionsRequested && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // Taken in screen coordinates, because the pressed widget, the field and the panel each
        // have a coordinate system of their own.
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const auto over = [at](const QWidget *widget) {
            return widget->isVisible() && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(at);
        };
        // The press is not consumed, so a click on a list row folds the options and still selects
        // the row. Unchecking also takes this filter off the application.
        if (!over(m_searchField) && !over(m_searchOptions))
            m_searchOptionsAction->setChecked(false);
    }
    if (watched == m_searchField) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            m_searchFieldFocused = event->type() == QEvent::FocusIn;
        } else if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            // The toolbar can move or resize the field without this view changing its size, so
            // resizeEvent alone would leave the panel in the old place.
            if (m_searchOptionsRequested)
                updateSearchOptions();
        } else if (event->type() == QEvent::KeyPress && m_searchOptionsRequested
                   && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // Taken here, the key only folds the options and goes no further. With the options
            // already closed Escape is passed on as usual.
            m_searchOptionsAction->setChecked(false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateSearchOptions();
    // The notices are in no layout, so nothing else would move them when the window changes its
    // size.
    placeQueueFullNotice();
}

void ContentView::fillSortMenu(QMenu &menu)
{
    m_itemList->fillSortMenu(menu);
}

// --- Quick URL capture ---

qint64 ContentView::quickCaptureWaitTime(int setting)
{
    // 0 stands for the usual 8; the rest is held between 3 and 120.
    if (setting == 0)
        return 8;
    // Zero has been dealt with above, or it would end up as 3 here. Values up to 3, negative ones
    // included, give 3, and from 4 on the setting is used as it is: -5 gives 3, 45 gives 45, and
    // 600 gives 120.
    if (setting < 4)
        return 3;
    return std::min(setting, 120);
}

// Reads the settings anew for each capture, so a change applies from the next one on without a
// restart. Options set to a constant here cannot be changed by the user for quick captures.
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
    // If the setting is absent it reads as 0, which quickCaptureWaitTime turns into 8.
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

void ContentView::captureClipboardURL()
{
    // Empty when the clipboard holds no web address; the beep is then the only answer, and nothing
    // is queued.
    const std::optional<QUrl> url = ClipboardUtilities::webURLFromPasteboard();
    if (!url) {
        QApplication::beep();
        return;
    }
    quickCaptureURL(*url, false);
}

// Goes from the store, through the check for a duplicate, to the queue. Each way out that saves
// nothing is made noticeable: a missing store beeps, a declined duplicate shows a notice with
// Open, and a refusal by the queue beeps and shows its own notice.
void ContentView::quickCaptureURL(const QUrl &url, bool allowDuplicate)
{
    Log::info(QStringLiteral("ContentView.quickCaptureURL: ") + Log::redactedURL(url));
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        Log::error(QStringLiteral("ContentView.quickCaptureURL: no store to capture into: ") + Log::redactedURL(url));
        QApplication::beep();
        return;
    }
    if (!allowDuplicate && !Settings::shared().get(saveDuplicatesWithoutAsking)) {
        // A failed lookup counts as none found.
        const auto existing = CaptureItemCreation::existingItem(url, container->mainContext());
        // Two tests in one: the lookup itself succeeded, and it found an item.
        if (existing && *existing) {
            // A reference of our own keeps the item in memory while the question is on screen, as
            // the dialog runs an event loop in which other work can go on.
            const std::shared_ptr<Item> saved = *existing;
            if (confirmDuplicateCapture(saved->title(), window())) {
                // Starts over with the answer built in. The second call skips the duplicate check,
                // so it goes one level deep and does not ask again.
                quickCaptureURL(url, true);
                return;
            }
            Log::info(QStringLiteral("ContentView.quickCaptureURL: not saved again, already in the library as ")
                      + saved->uuid() + QStringLiteral(": ") + Log::redactedURL(url));
            showAlreadyInLibrary(saved->uuid(), saved->title());
            return;
        }
    }
    auto enqueued = CapturePipeline::shared().enqueue(quickCaptureRequest(url, allowDuplicate), container->mainContext());
    if (enqueued)
        return;
    // The pipeline keeps the refused order: the queue bar lists it with its Retry.
    Log::warning(QStringLiteral("ContentView.quickCaptureURL: capture of ") + Log::redactedURL(url)
                 + QStringLiteral(" not queued: ") + enqueued.error().errorDescription());
    QApplication::beep();
    setShowingQueueFullToast(true);
    // Nothing cancels an earlier refusal's hide: each refusal hides the notice when its own time is up.
    auto timer = m_timers();
    // The list owns the timer from the next line on. The plain pointer is kept to start it and to
    // find it again for removal.
    SingleShotTimer *started = timer.get();
    m_toastTimers.push_back(std::move(timer));
    started->start(queueFullNoticeDuration, [this, started] {
        // With refusals at 0 and 2 seconds the notice goes at 3 seconds; the second timer fires at
        // 5 seconds and finds it already hidden.
        setShowingQueueFullToast(false);
        // The timer is still running its own callback at this point, so its removal waits for the
        // next turn of the event loop. There the pointer is only compared with the list's entries.
        QTimer::singleShot(0, this, [this, started] {
            std::erase_if(m_toastTimers, [started](const auto &timer) { return timer.get() == started; });
        });
    });
}

void ContentView::setShowingQueueFullToast(bool showing)
{
    // A refusal while the notice is already up changes nothing on screen, and listeners hear of
    // real changes only.
    if (m_showingQueueFullToast == showing)
        return;
    m_showingQueueFullToast = showing;
    placeQueueFullNotice();
    m_queueFullNotice->setVisible(showing);
    if (showing)
        m_queueFullNotice->raise();
    emit queueFullToastChanged(showing);
}

// Centres each notice and stacks the visible ones upwards from 24 pixels above the bottom. In a
// view 600 high the line is at 576: a visible queue notice 40 high starts at 536, the line moves
// to 528, and a duplicate notice 36 high starts at 492.
void ContentView::placeQueueFullNotice()
{
    int bottom = height() - 24;
    for (QWidget *notice : {m_queueFullNotice, m_duplicateNotice}) {
        // A resize before buildLibrary has made the notices comes through here as well.
        if (!notice)
            continue;
        notice->adjustSize();
        const QSize size = notice->sizeHint();
        notice->setGeometry((width() - size.width()) / 2, bottom - size.height(), size.width(), size.height());
        // Both at once: the second stands above the first.
        if (notice->isVisible())
            bottom -= size.height() + 8;
    }
}

// There is a single notice, so a newer address replaces the one still showing. The stored
// identifier is what the Open button acts on and therefore always belongs to the text on display.
void ContentView::showAlreadyInLibrary(const QString &uuid, const QString &title)
{
    m_duplicateNoticeUUID = uuid;
    m_duplicateNoticeText->setText(title.isEmpty() ? tr("This page is already in your library.")
                                                   : tr("“%1” is already in your library.").arg(title));
    m_duplicateNotice->show();
    placeQueueFullNotice();
    m_duplicateNotice->raise();
    // A later notice starts its own time; the earlier one's is dropped with it.
    m_duplicateNoticeTimer = m_timers();
    SingleShotTimer *started = m_duplicateNoticeTimer.get();
    started->start(duplicateNoticeDuration, [this, started] {
        m_duplicateNotice->hide();
        // Deferred because the timer cannot be destroyed inside its own callback.
        QTimer::singleShot(0, this, [this, started] {
            // A new notice may have put its own timer here in the meantime. Resetting without this
            // test would cancel that one, and its notice would stay up.
            if (m_duplicateNoticeTimer.get() == started)
                m_duplicateNoticeTimer.reset();
        });
    });
}

void ContentView::announceDuplicateRows()
{
    // Rebuilt from the whole queue each time and compared with the previous set, since the signal
    // does not say which row changed. With A announced before and A and B in the queue now, only B
    // raises a notice.
    QSet<QString> duplicates;
    for (const CaptureQueueEntry &entry : CapturePipeline::shared().queueEntries()) {
        if (entry.state.kind != CaptureQueueEntryState::duplicate)
            continue;
        duplicates.insert(entry.id);
        // A row without the identifier of the saved item is passed over, as the notice's Open
        // button would have nothing to open.
        if (!m_announcedDuplicates.contains(entry.id) && !entry.state.existingUUID.isEmpty())
            showAlreadyInLibrary(entry.state.existingUUID, entry.state.title);
    }
    // Rows that went are forgotten; their ids are never used again.
    m_announcedDuplicates = duplicates;
}

void ContentView::openExistingItem(const QString &uuid)
{
    const Items items = fetchItems({uuid});
    // The notice or notification may be older than a deletion, so the item is looked up again and
    // tested before the window moves anywhere.
    if (items.isEmpty() || !isLive(items.first())) {
        Log::warning(QStringLiteral("ContentView.openExistingItem: the item is no longer in the library: ") + uuid);
        QApplication::beep();
        return;
    }
    const std::shared_ptr<Item> item = items.first();
    // Its own folder in the list, so the row is there to select.
    if (const std::optional<QString> folder = FileStructureManager::shared().itemDirectory(*item))
        NotificationCenter::shared().post(QStringLiteral("NavigateToArchivFolder"),
                                          {{QStringLiteral("object"), QFileInfo(*folder).absolutePath()}});
    // Posted after the move to the folder. In the other order the list would be asked for a row
    // that its present scope may not contain.
    NotificationCenter::shared().post(QStringLiteral("SelectItemInList"), {{QStringLiteral("object"), uuid}});
    // Fills the detail column directly, so it shows the item without waiting for the list to
    // report a selection.
    setSelectedItem(item);
    if (QWidget *top = window()) {
        top->raise();
        top->activateWindow();
    }
}

// --- Requests ---

void ContentView::handlePendingExtensionRequest()
{
    const QUrl url = m_appState.pendingExtensionURL();
    if (url.isEmpty())
        return;
    const QString mode = m_appState.pendingExtensionMode();
    // The request stays pending in both cases: without a mode it is not complete yet, and
    // otherwise the window that answers for the application will take it.
    if (mode.isEmpty() || !takesApplicationRequests())
        return;
    // Cleared before acting. quickCaptureURL can open a dialog that runs the event loop, and a
    // request still pending could then be taken a second time. The change signal that clearing
    // causes finds an empty address and returns.
    m_appState.setPendingExtensionURL(QUrl());
    m_appState.setPendingExtensionMode(QString());
    // Any other mode opens the capture window with the address filled in, so an unknown one leads
    // to a question for the user and not to a capture.
    if (mode == QLatin1String("quickurl"))
        quickCaptureURL(url, false);
    else
        openQuickCapture(url.toString(QUrl::FullyEncoded));
}

void ContentView::handleQuickPasteNotification(const QVariantMap &info)
{
    const QVariant url = info.value(QStringLiteral("url"));
    const QVariant action = info.value(QStringLiteral("action"));
    // Compares the exact types and converts nothing: an address sent as a plain string is refused,
    // as is a notification that lacks either entry.
    if (url.metaType() != QMetaType::fromType<QUrl>() || action.metaType() != QMetaType::fromType<QString>()) {
        Log::warning(QStringLiteral("ContentView.handleQuickPasteNotification: Invalid notification data"));
        return;
    }
    const QString name = action.toString();
    if (name == QLatin1String("captureDirectly"))
        quickCaptureURL(url.toUrl(), false);
    else if (name == QLatin1String("showQuickCapture"))
        openQuickCapture(url.toUrl().toString(QUrl::FullyEncoded));
    else
        Log::warning(QStringLiteral("ContentView.handleQuickPasteNotification: Unknown action: ") + name);
}

void ContentView::openQuickCapture(const std::optional<QString> &url)
{
    // Set before the window opens so that it finds the address waiting. A call without an address
    // stores an empty one, which clears what an earlier call may have left.
    m_appState.setPendingQuickCapturePrefillURL(url.value_or(QString()));
    m_openWindow(QStringLiteral("quickcapture"));
}

void ContentView::openCrawlerWindow()
{
    m_openWindow(QStringLiteral("crawler"));
}

void ContentView::presentOnboardingIfNeeded()
{
    // The setting before the library check: that one is worked out once per run and then kept.
    if (!m_appState.isInitialized() || m_showingOnboarding || Settings::shared().get(hasCompletedOnboarding)
        || !takesApplicationRequests() || !LibraryManager::needsOnboarding())
        return;
    // Set before the sheet exists, because this method can be reached twice in a row, from the end
    // of start-up and from the constructor's timer. The second call then returns early.
    m_showingOnboarding = true;
    // After the current event: the window is on screen when the sheet opens.
    QTimer::singleShot(0, this, &ContentView::presentOnboarding);
}

void ContentView::presentOnboarding()
{
    OnboardingView::Services services;
    // The sheet may call this late, so the application state is held by a guarded pointer and a
    // switch after its end is ignored.
    services.switchLibrary = [appState = QPointer<AppState>(&m_appState)](const QString &folder) {
        if (appState)
            appState->switchLibrary(folder);
    };
    services.extension = BrowserExtension::program();
    services.cloudDetector = [](const QString &folder) { return CloudLocation::detect(folder); };
    // Deletes itself when it closes. The handler below belongs to this view, so it is not called
    // if the view is gone by then.
    auto *sheet = new OnboardingView(std::move(services), window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // However the sheet goes away, onboarding counts as done.
    connect(sheet, &QDialog::finished, this, [this] {
        m_showingOnboarding = false;
        Settings::shared().set(hasCompletedOnboarding, true);
    });
    sheet->open();
}

void ContentView::requestDeleteSelected()
{
    // Only raises the flag. The dialog opens from the flag's change signal, and the actual
    // deletion waits for the answer.
    if (m_selectedItem)
        m_appState.setShowingDeleteConfirmation(true);
}

QString ContentView::deleteConfirmationMessage() const
{
    const QStringList pending = m_appState.itemsPendingDeletion();
    // The translation fills %n from the number, and arg then replaces the lowest marker left,
    // which is %2. Three pending items give a question about deleting 3 items, followed by the
    // undo key.
    if (pending.size() >= 2)
        return tr("Are you sure you want to delete %n items? This action can be undone with %2.", nullptr,
                  int(pending.size()))
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    const QString undoKey = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    // The one pending item is the one that goes, so it is the one named.
    std::optional<QString> name;
    // If the one pending item cannot be found, the name stays empty and the general wording is
    // used. Falling back to the selected item would name something that is not about to be
    // deleted.
    if (pending.size() == 1) {
        if (const Items items = fetchItems(pending); !items.isEmpty())
            name = items.first()->title();
    } else if (m_selectedItem) {
        name = m_selectedItem->title();
    }
    if (!name)
        return tr("Are you sure you want to delete this item? This action can be undone with %1.").arg(undoKey);
    // Passing both values in one call replaces both markers in a single pass. Chained calls would
    // also replace a %2 that happens to stand in the item's title.
    return tr("Are you sure you want to delete \"%1\"? This action can be undone with %2.").arg(*name, undoKey);
}

void ContentView::presentDeleteConfirmation()
{
    // The flag's signal reaches each window sharing the application state, and one of them asks.
    // The second test keeps a repeated request from stacking another dialog on the open one.
    if (!presentsConfirmations() || m_deleteConfirmation)
        return;
    auto *dialog = new QMessageBox(QMessageBox::Warning, tr("Delete Item"), deleteConfirmationMessage(),
                                   QMessageBox::NoButton, window());
    dialog->setObjectName(QStringLiteral("deleteConfirmation"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *remove = dialog->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton *cancel = dialog->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Enter therefore cancels; deleting takes a deliberate choice of the other button.
    dialog->setDefaultButton(cancel);
    m_deleteConfirmation = dialog;
    // Runs for the buttons, for Escape and for closing the window alike. Only a click on Delete
    // confirms; everything else cancels. The dialog deletes itself later, so it can still be asked
    // here for the button.
    connect(dialog, &QMessageBox::finished, this, [this, dialog, remove] {
        m_deleteConfirmation = nullptr;
        const bool confirmed = dialog->clickedButton() == remove;
        // Lowered before the answer is carried out, so the next request is a change of the flag
        // again and brings up a new dialog.
        m_appState.setShowingDeleteConfirmation(false);
        if (confirmed)
            confirmPendingDeletion();
        else
            cancelPendingDeletion();
    });
    dialog->open();
}

void ContentView::confirmPendingDeletion()
{
    const QStringList pending = m_appState.itemsPendingDeletion();
    Items items;
    // Items named explicitly go before the selection, matching the choice made for the wording of
    // the question.
    if (!pending.isEmpty())
        items = fetchItems(pending);
    else if (m_selectedItem)
        items = {m_selectedItem};
    // Emptied even if nothing was found, so that a leftover list cannot decide what the next
    // confirmation deletes.
    m_appState.setItemsPendingDeletion({});
    if (items.isEmpty())
        return;
    m_appState.appStateCore().deleteItems(std::vector<std::shared_ptr<Item>>(items.begin(), items.end()));
    // The detail column must not go on showing an item that has just been deleted.
    if (m_selectedItem && items.contains(m_selectedItem))
        setSelectedItem(nullptr);
}

void ContentView::cancelPendingDeletion()
{
    // Without this the refused items would still be the ones named and deleted by the next
    // request.
    m_appState.setItemsPendingDeletion({});
}

// --- Item list menus ---

ContentView::Items ContentView::fetchItems(const QStringList &uuids) const
{
    return m_itemList->fetchItems(uuids);
}

std::optional<QString> ContentView::libraryRoot() const
{
    // No value before a library is known. A local file address becomes a file path; for any other
    // kind the path part alone is used.
    const QUrl url = m_appState.libraryRootURL();
    if (url.isEmpty())
        return std::nullopt;
    return url.isLocalFile() ? url.toLocalFile() : url.path();
}

void ContentView::fillContextMenu(QMenu &menu, const Items &targets)
{
    // The crawl menu appears for one row that stands for a crawl, recognised by its landing page.
    // Several selected rows get the item menu, even if a crawl is among them.
    if (targets.size() == 1) {
        const auto groups = m_itemList->crawlGroupsByLandingUUID();
        const auto group = groups.constFind(targets.first()->uuid());
        if (group != groups.cend()) {
            fillCrawlMenu(menu, *group);
            return;
        }
    }
    fillItemMenu(menu, targets);
}

void ContentView::fillItemMenu(QMenu &menu, const Items &targets)
{
    // Described in the same order as the targets, because the menu entries refer back to them by
    // position.
    QList<ItemMenuTarget> described;
    for (const auto &item : targets)
        described << menuTarget(*item);
    // Turns an entry's positions into items: for targets A, B and C the positions 0 and 2 give A
    // and C. The actions keep the resulting copy, since they run after this method has returned
    // and its reference to the targets is gone.
    const auto pick = [&targets](const QList<int> &indexes) {
        Items picked;
        for (int index : indexes)
            picked << targets.at(index);
        return picked;
    };
    using Kind = ItemMenuEntry::Kind;
    for (const ItemMenuEntry &entry : itemMenuEntries(described)) {
        if (entry.dividerBefore)
            menu.addSeparator();
        const Items applies = pick(entry.targets);
        QAction *action = nullptr;
        switch (entry.kind) {
        case Kind::rename:
            // The first target is taken without a test, so itemMenuEntries has to give this entry
            // at least one position. Edit Tags and Export rely on the same.
            action = menu.addAction(icon("rename"), tr("&Rename"), this, [this, item = applies.first()] {
                presentRenameSheet(item->uuid(), item->title());
            });
            break;
        case Kind::editTags:
            action = menu.addAction(icon("edit-tags"), tr("Edit &Tags"), this, [this, item = applies.first()] {
                auto *sheet = new TagEditorView(item, window());
                sheet->setAttribute(Qt::WA_DeleteOnClose);
                sheet->setWindowModality(Qt::WindowModal);
                sheet->open();
            });
            break;
        case Kind::removeImages:
            action = menu.addAction(icon("remove-images"), tr("Remove &Images"), this, [this, applies] {
                // Sends the list's own signal, so the request takes the same way as one that
                // starts in the list, confirmation included.
                emit m_itemList->removeImagesRequested(applies);
            });
            break;
        case Kind::saveMarkdownVersion:
            // The Item menu's own action, progress sheet included.
            action = menu.addAction(icon("markdown"), tr("&Save Markdown Version"), this,
                                    [this, applies] { m_itemList->saveMarkdownVersions(applies); });
            break;
        case Kind::convertToMarkdownOnly:
            action = menu.addAction(icon("markdown"), tr("Con&vert to Markdown Only"), this, [this, applies] {
                emit m_itemList->convertToMarkdownRequested(applies);
            });
            break;
        case Kind::exportItem: {
            QMenu *exports = menu.addMenu(icon("export"), tr("E&xport"));
            exports->setObjectName(QStringLiteral("itemExportMenu"));
            action = exports->menuAction();
            const std::shared_ptr<Item> item = applies.first();
            // Passes over the kinds in two rounds: single-item exports here, and the whole-crawl
            // kinds below in a submenu of their own, which exists only for an item that came from
            // a crawl.
            for (ItemExportKind kind : allItemExportKinds()) {
                if (isWholeCrawl(kind))
                    continue;
                exports->addAction(menuTitle(kind), this, [this, item, kind] { m_selectionExport->exportItems({item}, kind); });
            }
            if (item->crawlSessionID()) {
                exports->addSeparator();
                QMenu *crawl = exports->addMenu(icon("combined-pdf"), tr("Export Whole &Crawl"));
                for (ItemExportKind kind : allItemExportKinds()) {
                    if (isWholeCrawl(kind))
                        crawl->addAction(menuTitle(kind), this, [this, item, kind] {
                            m_selectionExport->exportWholeCrawl(*item->crawlSessionID(), item->title(), item->context(),
                                                                crawlFormat(kind));
                        });
                }
            }
            break;
        }
        case Kind::remove:
            action = menu.addAction(icon("delete"), tr("&Delete"), this, [this, applies] { deleteTargets(applies); });
            break;
        }
        // Named by the number of its kind, so an action can be found whatever language its text is
        // in. Reordering the kinds changes these names.
        if (action)
            action->setObjectName(QStringLiteral("itemMenu:%1").arg(int(entry.kind)));
    }
    // A saved crawl page: its crawl stays editable.
    if (targets.size() == 1 && targets.first()->crawlSessionID())
        CrawlPageActions::addTo(menu, targets.first(), m_appState, this);
}

void ContentView::fillCrawlMenu(QMenu &menu, const CrawlGroupInfo &group)
{
    // Worked out before the entries, because Move To is offered only when there is somewhere to
    // move to.
    const QList<CrawlMoveTarget> targets = crawlMoveTargets(group);
    using Kind = CrawlMenuEntry::Kind;
    for (const CrawlMenuEntry &entry : crawlMenuEntries(group, !targets.isEmpty())) {
        if (entry.dividerBefore)
            menu.addSeparator();
        QAction *action = nullptr;
        switch (entry.kind) {
        case Kind::showAllPages:
            action = menu.addAction(icon("folder"), tr("&Show All Pages"), this, [this, group] { showAllCrawlPages(group); });
            break;
        case Kind::renameFolder:
            action = menu.addAction(icon("rename"), tr("&Rename Folder"), this, [this, group] {
                AppState *state = &m_appState;
                CrawlFolderRenameSheet::present(m_itemList, CrawlRenameTarget{*group.folderAbsolutePath, group.title},
                                                [state] { return state->appStateCore().archivFolderOperations(); });
            });
            break;
        case Kind::moveTo: {
            QMenu *move = menu.addMenu(icon("new-folder"), tr("&Move To"));
            action = move->menuAction();
            for (const CrawlMoveTarget &target : targets) {
                // Folder names are the user's own: shown as they are, never translated.
                QAction *row = move->addAction(QString());
                // Menus read a single ampersand as the mark of a shortcut letter: a folder called
                // R&D would appear as RD with the D underlined.
                row->setText(withLiteralAmpersands(target.display));
                connect(row, &QAction::triggered, this, [this, group, target] { moveCrawl(group, target); });
            }
            break;
        }
        case Kind::exportWholeCrawl: {
            QMenu *exports = menu.addMenu(icon("combined-pdf"), tr("Export Whole &Crawl"));
            action = exports->menuAction();
            for (ItemExportKind kind : allItemExportKinds()) {
                if (!isWholeCrawl(kind))
                    continue;
                // The landing page is looked up when the entry is chosen, not when the menu opens.
                // If it is gone by then, nothing is exported.
                exports->addAction(menuTitle(kind), this, [this, group, kind] {
                    // The store the group's pages were read from, through its landing page.
                    if (const Items landing = fetchItems({group.landingModel.uuid}); !landing.isEmpty())
                        m_selectionExport->exportWholeCrawl(group.sessionID, group.title, landing.first()->context(),
                                                            crawlFormat(kind));
                });
            }
            break;
        }
        case Kind::remove:
            action = menu.addAction(icon("delete"), deleteCrawlTitle(group), this, [this, group] { deleteCrawl(group); });
            break;
        }
        if (action)
            action->setObjectName(QStringLiteral("crawlMenu:%1").arg(int(entry.kind)));
    }
}

void ContentView::deleteTargets(const Items &targets)
{
    // Copied before the deletion, because the ItemsDeletedLocally handler can empty m_selectedItem
    // while it runs. Afterwards it would no longer be known which item was showing.
    const std::shared_ptr<Item> shown = m_selectedItem;
    m_appState.appStateCore().deleteItems(std::vector<std::shared_ptr<Item>>(targets.begin(), targets.end()));
    clearListSelectionKeepingDetail(shown && !targets.contains(shown) ? shown : nullptr);
}

void ContentView::clearListSelectionKeepingDetail(const std::shared_ptr<Item> &kept)
{
    // Emptying the list's selection also empties its single choice; an item
    // that was not deleted stays in the detail column.
    m_itemList->setSelectedItems({});
    // Choosing it in the list again also brings it back to the detail column through the list's
    // selection signal. An item that died along with the others is treated as none.
    if (kept && isLive(kept))
        m_itemList->setSelectedItem(kept);
    else
        setSelectedItem(nullptr);
}

void ContentView::showAllCrawlPages(const CrawlGroupInfo &group)
{
    if (!group.folderAbsolutePath)
        return;
    // The list has to show the crawl's folder before the landing page can be selected in it, so
    // the order of these two steps matters.
    NotificationCenter::shared().post(QStringLiteral("NavigateToArchivFolder"),
                                      {{QStringLiteral("object"), *group.folderAbsolutePath}});
    m_itemList->setSelectedItems({group.landingModel.uuid});
}

QList<CrawlMoveTarget> ContentView::crawlMoveTargets(const CrawlGroupInfo &group) const
{
    return CrawlFolderActions::crawlMoveTargets(libraryRoot(), group);
}

void ContentView::moveCrawl(const CrawlGroupInfo &group, const CrawlMoveTarget &target)
{
    if (!group.folderAbsolutePath)
        return;
    // The row's path and the target come from stored rows: both must be real folders inside Archiv.
    const auto source = CrawlFolderActions::confinedCrawlFolder(libraryRoot(), *group.folderAbsolutePath);
    const auto destination = CrawlFolderActions::confinedCrawlFolder(libraryRoot(), target.path);
    if (!source || !destination) {
        showActionFailed(tr("The folder is not inside the library's Archiv folder."));
        return;
    }
    // Waits until the menu's action has returned. The confined paths are captured by value, so the
    // work uses the folders that were checked above and not the raw ones from the row.
    QTimer::singleShot(0, this, [this, source = *source, destination = *destination] {
        // Asked right before the move, so the answer fits the state of the folders at that time.
        if (const auto refusal = CrawlFolderActions::crawlMoveRefusal(source, destination)) {
            showActionFailed(refusal->message());
            return;
        }
        ArchivFolderOperations operations = m_appState.appStateCore().archivFolderOperations();
        // The crawl keeps its own folder name below the new parent: Archiv/Crawls/site moved to
        // Archiv/Work becomes Archiv/Work/site.
        const auto moved = operations.moveArchivFolder(
            source, destination + QLatin1Char('/') + QFileInfo(source).fileName());
        if (!moved) {
            showActionFailed(moved.error().message());
            return;
        }
        m_itemList->refresh();
    });
}

void ContentView::deleteCrawl(const CrawlGroupInfo &group)
{
    // Deferred until the menu's action has returned. The group is captured by value, because the
    // row it came from can vanish in the meantime.
    QTimer::singleShot(0, this, [this, group] {
        QStringList uuids;
        for (const ItemRowModel &page : group.items)
            uuids << page.uuid;
        const Items items = fetchItems(uuids);
        const std::shared_ptr<Item> shown = m_selectedItem;
        m_appState.appStateCore().deleteItems(std::vector<std::shared_ptr<Item>>(items.begin(), items.end()));
        // Compared by identifier and not by object, so the shown item is recognised as a page of
        // the crawl even if it was not among the items fetched.
        clearListSelectionKeepingDetail(shown && !uuids.contains(shown->uuid()) ? shown : nullptr);
        // Comes last, since the folder can be empty only once its pages have been deleted.
        CrawlFolderActions::removeEmptyCrawlFolder(libraryRoot(), group.folderAbsolutePath);
    });
}

void ContentView::presentRenameSheet(const QString &uuid, const QString &currentTitle)
{
    // Remembers the identifier and not the item. renameItem looks the item up when the user
    // confirms, so one deleted while the sheet was open is simply not found.
    auto *sheet = new ItemRenameSheet({uuid, currentTitle},
                                      [this, uuid](const QString &title) { renameItem(uuid, title); }, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Tells the list that the sheet it asked for is over, after a rename as well as after Cancel.
    connect(sheet, &QDialog::finished, m_itemList, &ItemListView::clearSheets);
    sheet->open();
}

void ContentView::renameItem(const QString &uuid, const QString &newTitle)
{
    const Items items = fetchItems({uuid});
    if (items.isEmpty())
        return;
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container)
        return;
    m_appState.appStateCore().itemOperationService().renameItem(*items.first(), newTitle, *container);
    // The detail view is given the same item again so that it takes up the new title.
    if (items.first() == m_selectedItem)
        m_detailView->setItem(m_selectedItem);
}

// Opens without blocking and deletes itself, so callers carry on at once and must not count on the
// message having been read. Closing it also clears the list's pending sheets.
void ContentView::showActionFailed(const QString &message)
{
    auto *alert = new QMessageBox(QMessageBox::Warning, tr("Action Failed"), message, QMessageBox::NoButton, window());
    alert->setObjectName(QStringLiteral("actionFailedAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->addButton(tr("OK"), QMessageBox::RejectRole);
    connect(alert, &QMessageBox::finished, m_itemList, &ItemListView::clearSheets);
    alert->open();
}

// --- Crawl folder and graph ---

std::optional<QString> ContentView::crawlFolderPathForSelection() const
{
    // A folder counts as a crawl when it holds a crawl.json. The chosen folder is tried before the
    // selected item, so browsing a crawl offers its graph even with no page selected.
    if (m_selectedCollectionPath
        && QFileInfo::exists(*m_selectedCollectionPath + QStringLiteral("/crawl.json")))
        return m_selectedCollectionPath;
    if (isLive(m_selectedItem) && m_selectedItem->crawlSessionID()) {
        const auto root = libraryRoot();
        if (!root)
            return std::nullopt;
        // The item's folder path comes from its sidecar: it must stay inside Archiv.
        const auto candidate = SafePath::confine(QDir::cleanPath(*root + QStringLiteral("/Archiv")),
                                                 m_selectedItem->physicalFolderPath());
        if (!candidate)
            return std::nullopt;
        if (QFileInfo::exists(*candidate + QStringLiteral("/crawl.json")))
            return *candidate;
    }
    return std::nullopt;
}

// Called after changes of the folder or the item, from which the path is derived. Leaving a crawl
// also clears the wish for the graph, so entering another crawl later starts with the item's
// details.
void ContentView::refreshCrawlFolder()
{
    m_currentCrawlFolderPath = crawlFolderPathForSelection();
    if (!m_currentCrawlFolderPath)
        m_showCrawlGraph = false;
    updateDetailColumn();
    emit toolbarStateChanged();
}

// With no crawl folder the flag alone does not bring up a graph, because updateDetailColumn tests
// for both.
void ContentView::setShowCrawlGraph(bool show)
{
    m_showCrawlGraph = show;
    updateDetailColumn();
    emit toolbarStateChanged();
}

void ContentView::openGraphNode(const QString &uuid)
{
    // Skipped when the list already shows the crawl's folder, which saves loading the same rows
    // again.
    if (m_currentCrawlFolderPath && m_selectedCollectionPath != m_currentCrawlFolderPath)
        NotificationCenter::shared().post(QStringLiteral("NavigateToArchivFolder"),
                                          {{QStringLiteral("object"), *m_currentCrawlFolderPath}});
    NotificationCenter::shared().post(QStringLiteral("SelectItemInList"), {{QStringLiteral("object"), uuid}});
    // Called from the graph view's own callback. Clearing the flag only switches the column to
    // another widget and leaves the graph view alive, so it can finish handling the click.
    setShowCrawlGraph(false);
}
