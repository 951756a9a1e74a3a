// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/LibrarySidebar.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppearanceSettings.h"
#include "Pellorin/itemlist/ArchivFolderTree.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/folders/FolderTargetPickerSheet.h"
#include "Pellorin/ui/folders/NewSubfolderSheet.h"
#include "Pellorin/ui/folders/SheetFonts.h"
#include "Pellorin/ui/sidebar/ArchivFolderRenameSheet.h"
#include "Pellorin/ui/sidebar/CollectionEditView.h"
#include "Pellorin/ui/sidebar/SidebarCollectionCreationView.h"
#include "Pellorin/ui/sidebar/SidebarDelegate.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"
#include "Pellorin/ui/sidebar/SidebarTreeView.h"
#include "Pellorin/ui/sidebar/SmartCollectionCreationView.h"
#include "Pellorin/ui/sidebar/TagCloudView.h"
#include "Pellorin/ui/sidebar/TagCountsStore.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/core/Mnemonics.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Assembles the sidebar widget and routes what happens in it. SidebarState holds selection, scope
// and expansion; user actions write to it, and its signals bring the model, the tree view and the
// tag cloud into line through syncSelection, syncExpansion and showCollections. While the code
// itself changes the view, m_syncingView keeps takeViewSelection from reading that as a user's
// choice. Folder and collection work goes through operations supplied by SidebarEnvironment or the
// collection manager, and the state is adjusted after a success. Sheets, alerts and menus open
// without blocking, and deferred work runs from the event loop.
const QString showLibraryKey = QString::fromLatin1(AppearanceSettings::showSidebarLibrary.name);
const QString showArchivKey = QString::fromLatin1(AppearanceSettings::showSidebarArchiv.name);
const QString showCollectionsKey = QString::fromLatin1(AppearanceSettings::showSidebarCollections.name);
const QString showTagsKey = QString::fromLatin1(AppearanceSettings::showSidebarTags.name);

// Drops trailing slashes first, so "/lib/Archiv/A/" and "/lib/Archiv/A" both give "/lib/Archiv". A
// path with no slash, or with its last one at 0, gives "/".
QString parentOf(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : trimmed.left(slash);
}

// The added slash keeps siblings apart: "/Archiv/Foobar" is not below "/Archiv/Foo". `folder` must
// come without a trailing slash, or nothing below it matches.
bool isAtOrBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

// The functions keep a plain pointer to the AppState, which must outlive the environment and the
// sidebar that holds it. They ask it at the time of the call, so a store or library opened later
// is found. Members not set here, such as settings and collections, keep their defaults.
SidebarEnvironment SidebarEnvironment::fromAppState(AppState &appState)
{
    SidebarEnvironment env;
    AppState *state = &appState;
    env.libraryRoot = [state]() -> std::optional<QString> {
        const QUrl url = state->libraryRootURL();
        if (url.isEmpty() || !url.isLocalFile())
            return std::nullopt;
        return url.toLocalFile();
    };
    env.isInitialized = [state] { return state->isInitialized(); };
    env.container = [state] { return state->appStateCore().lifecycleManager().modelContainer(); };
    env.folderOperations = [state] { return state->appStateCore().archivFolderOperations(); };
    env.moveItems = [state](const std::vector<std::shared_ptr<Item>> &items, const QString &destination) {
        return state->appStateCore().moveItems(items, destination);
    };
    env.backTargetDescription = [state] { return state->itemListBackTargetDescription(); };
    env.setBackTargetDescription = [state](const QString &label) { state->setItemListBackTargetDescription(label); };
    return env;
}

// The constructor knows nothing of AppState signals, so the change of library root is connected
// here. A sidebar constructed directly needs its owner to call handleLibraryRootChange.
LibrarySidebar *LibrarySidebar::make(AppState &appState, QWidget *parent)
{
    auto *sidebar = new LibrarySidebar(SidebarEnvironment::fromAppState(appState), parent);
    QObject::connect(&appState, &AppState::libraryRootURLChanged, sidebar, &LibrarySidebar::handleLibraryRootChange);
    return sidebar;
}

// The order matters: state and tree come first because the model, the delegate and the later
// handlers read them, and the connections are made once the widgets exist. The two calls at the
// end fill the model, since the signals report later changes and not what is already there.
LibrarySidebar::LibrarySidebar(SidebarEnvironment environment, QWidget *parent)
    : QWidget(parent), m_env(std::move(environment))
{
    setObjectName(QStringLiteral("librarySidebar"));
    SidebarState::Links stateLinks;
    stateLinks.libraryRoot = [this] { return libraryRoot(); };
    stateLinks.backTargetDescription = m_env.backTargetDescription;
    stateLinks.setBackTargetDescription = m_env.setBackTargetDescription;
    stateLinks.timers = m_env.timers;
    m_state = new SidebarState(stateLinks, m_env.settings, this);

    ArchivFolderTree::Links treeLinks;
    treeLinks.libraryRoot = [this] { return libraryRoot(); };
    treeLinks.isInitialized = [this] { return !m_env.isInitialized || m_env.isInitialized(); };
    treeLinks.timers = m_env.timers;
    m_tree = new ArchivFolderTree(treeLinks, m_env.settings, this);
    // Remembered because handleLibraryRootChange has to give the tree both the old root and the
    // new one.
    m_lastLibraryRoot = libraryRoot();

    m_model = new SidebarModel(this);
    m_model->setFilters(m_state->visibleFilters());
    m_delegate = new SidebarDelegate(this);
    // The delegate asks the state and not the view: collections are flat rows with a level, so the
    // view has no expansion of its own for them.
    m_delegate->setExpansionTest([this](const QModelIndex &index) {
        const QString path = index.data(SidebarModel::pathRole).toString();
        if (m_model->rowKind(index) == SidebarModel::RowKind::collection)
            return m_state->expandedCollections().contains(path);
        return m_state->expandedFolders().contains(path);
    });
    m_view = new SidebarTreeView(this);
    m_view->setObjectName(QStringLiteral("sidebarList"));
    m_view->setSidebarDelegate(m_delegate);
    m_view->setModel(m_model);
    m_view->canDrop = [this](const QMimeData &mime, const QModelIndex &index, bool fromThisProcess) {
        return canDrop(mime, index, fromThisProcess);
    };
    m_view->drop = [this](const QMimeData &mime, const QModelIndex &index, bool fromThisProcess, bool lowerHalf) {
        return drop(mime, index, fromThisProcess, lowerHalf);
    };
    m_view->dragData = [this](const QModelIndex &index) { return dragData(index); };
    m_view->pressAt = [this](const QModelIndex &index, const QPoint &pos) { return pressAt(index, pos); };
    m_view->contextMenuAt = [this](const QModelIndex &index, const QPoint &pos) { contextMenuAt(index, pos); };

    m_tagsSection = new QWidget(this);
    m_tagsSection->setObjectName(QStringLiteral("tagsSection"));
    auto *tagsLayout = new QVBoxLayout(m_tagsSection);
    tagsLayout->setContentsMargins(SidebarDelegate::leadingMargin, 6, 6, 6);
    auto *tagsHeader = new QLabel(tr("Tags"), m_tagsSection);
    QFont headerFont = SheetFonts::scaled(*tagsHeader, 0.9);
    headerFont.setWeight(QFont::DemiBold);
    tagsHeader->setFont(headerFont);
    tagsHeader->setForegroundRole(QPalette::PlaceholderText);
    tagsLayout->addWidget(tagsHeader);
    m_tagsContent = new QWidget(m_tagsSection);
    m_tagsContent->setObjectName(QStringLiteral("tagCloud"));
    auto *cloudLayout = new QVBoxLayout(m_tagsContent);
    cloudLayout->setContentsMargins(0, 0, 0, 0);
    // Counts reach the cloud through the signal below. The store gets its container later, from
    // assignTagContainer, because the object store may not be open yet.
    m_tagStore = new TagCountsStore(m_env.timers, this);
    m_tagCloud = new TagCloudView(m_tagsContent);
    cloudLayout->addWidget(m_tagCloud);
    tagsLayout->addWidget(m_tagsContent);
    connect(m_tagStore, &TagCountsStore::tagCountsChanged, this,
            [this] { m_tagCloud->setTagCounts(m_tagStore->tagCounts()); });
    connect(m_tagCloud, &TagCloudView::tagSelected, this, &LibrarySidebar::tagTapped);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_tagsSection);

    connect(m_state, &SidebarState::filtersChanged, this, [this] {
        {
            // The guard ends with this block; syncSelection then restores the highlight on the new
            // rows under a guard of its own.
            const QScopedValueRollback quiet(m_syncingView, true);
            m_model->setFilters(m_state->visibleFilters());
        }
        syncSelection();
    });
    connect(m_state, &SidebarState::selectionChanged, this, &LibrarySidebar::syncSelection);
    connect(m_state, &SidebarState::scopeChanged, this, [this] {
        m_tagCloud->setSelectedTag(m_state->scope().tag);
        emit scopeChanged(m_state->scope());
    });
    connect(m_state, &SidebarState::expandedFoldersChanged, this, &LibrarySidebar::syncExpansion);
    connect(m_tree, &ArchivFolderTree::archivFoldersChanged, this, [this] { showFolders(m_tree->archivFolders()); });
    // An expanded collection changes the list of rows itself, so the rows are rebuilt; for
    // folders, syncExpansion opens or closes existing rows.
    connect(m_state, &SidebarState::expandedCollectionsChanged, this, &LibrarySidebar::showCollections);
    connect(&collections(), &CollectionManager::collectionsChanged, this, &LibrarySidebar::showCollections);
    connect(&settings(), &Settings::changed, this, [this](const QString &key) {
        if (key == showLibraryKey || key == showArchivKey || key == showCollectionsKey || key == showTagsKey)
            updateSections();
    });
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would stay with the old one.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LibrarySidebar::takeViewSelection);
    // The tag cloud takes the room the lists leave: recounted when their rows change.
    connect(m_view, &QTreeView::expanded, this, &LibrarySidebar::scheduleTagRoom);
    connect(m_view, &QTreeView::collapsed, this, &LibrarySidebar::scheduleTagRoom);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &LibrarySidebar::scheduleTagRoom);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &LibrarySidebar::scheduleTagRoom);
    connect(m_model, &QAbstractItemModel::modelReset, this, &LibrarySidebar::scheduleTagRoom);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &LibrarySidebar::scheduleTagRoom);

    NotificationCenter &center = NotificationCenter::shared();
    center.observe(QStringLiteral("NavigateToArchivFolder"), this,
                   [this](const QVariantMap &info) { m_state->navigateToFolder(info.value(QStringLiteral("object"))); });
    center.observe(QStringLiteral("NavigateItemListBack"), this, [this](const QVariantMap &) { m_state->navigateBack(); });
    // The store may open after the sidebar first shows.
    center.observe(QStringLiteral("AppStateInitialized"), this, [this](const QVariantMap &) {
        if (isVisible())
            assignTagContainer();
    });
    center.observe(QStringLiteral("SidebarNewFolder"), this, [this](const QVariantMap &) { presentNewFolderSheet(); });
    center.observe(QStringLiteral("SidebarNewCollection"), this,
                   [this](const QVariantMap &) { presentNewCollectionSheet(); });
    center.observe(QStringLiteral("CollectionRelocated"), this,
                   [this](const QVariantMap &info) { m_state->followRelocatedCollection(info); });
    center.observe(QStringLiteral("SidebarExpandAll"), this, [this](const QVariantMap &) {
        m_state->setExpandedFolders(ArchivFolderTree::allFolderPaths(m_tree->archivFolders()));
        // Without collections the tree shows only its caption and leaves the set alone.
        if (!collections().collections().isEmpty())
            m_state->setExpandedCollections(CollectionsTree::allCollectionPaths(collections().collections()));
    });
    center.observe(QStringLiteral("SidebarCollapseAll"), this, [this](const QVariantMap &) {
        m_state->setExpandedFolders({});
        if (!collections().collections().isEmpty())
            m_state->setExpandedCollections({});
    });

    updateSections();
    showCollections();
}

LibrarySidebar::~LibrarySidebar() = default;

// Private format whose data is the row number of the dragged filter, as decimal text. dragData
// writes it and drop reads it back.
QString LibrarySidebar::filterReorderMimeType()
{
    return QStringLiteral("application/x-pellorin-sidebar-filter-offset");
}

// Folds three cases into "no library": no provider, a provider without a value, and an empty path.
// Callers then have one test to make.
std::optional<QString> LibrarySidebar::libraryRoot() const
{
    if (!m_env.libraryRoot)
        return std::nullopt;
    const auto root = m_env.libraryRoot();
    if (!root || root->isEmpty())
        return std::nullopt;
    return root;
}

// cleanPath removes a trailing slash, so "/lib/" and "/lib" both give "/lib/Archiv".
// handleArchivHeaderDrop compares this text with parentOf, which needs the same form.
std::optional<QString> LibrarySidebar::archivPath() const
{
    const auto root = libraryRoot();
    if (!root)
        return std::nullopt;
    return QDir::cleanPath(*root) + QStringLiteral("/Archiv");
}

Settings &LibrarySidebar::settings() const
{
    return m_env.settings ? *m_env.settings : Settings::shared();
}

CollectionManager &LibrarySidebar::collections() const
{
    return m_env.collections ? *m_env.collections : CollectionManager::shared();
}

// Null when the environment has no container to offer; it is looked up anew on each call, since
// the store may open late.
ModelContext *LibrarySidebar::mainContext() const
{
    const auto container = m_env.container ? m_env.container() : nullptr;
    return container ? &container->mainContext() : nullptr;
}

const SidebarScope &LibrarySidebar::scope() const
{
    return m_state->scope();
}

void LibrarySidebar::setScope(const SidebarScope &scope)
{
    m_state->setScope(scope);
    m_tagCloud->setSelectedTag(m_state->scope().tag);
}

// The state works out what a tap means, so the cloud is told the resulting tag, which need not be
// the tapped one.
void LibrarySidebar::tagTapped(const std::optional<QString> &tag)
{
    m_state->tagTapped(tag);
    m_tagCloud->setSelectedTag(m_state->scope().tag);
}

// Without a container the store is left as it was, and a later call from onShow, a root change or
// AppStateInitialized tries again.
void LibrarySidebar::assignTagContainer()
{
    if (const auto container = m_env.container ? m_env.container() : nullptr)
        m_tagStore->setContainer(container);
}

// Copies the scope, changes one part and writes it back whole, so the collection and the tag are
// kept in what is handed to the state.
void LibrarySidebar::setSelectedFilter(SidebarFilter filter)
{
    SidebarScope scope = m_state->scope();
    scope.filter = filter;
    m_state->setScope(scope);
}

void LibrarySidebar::setSelectedCollectionPath(const std::optional<QString> &path)
{
    SidebarScope scope = m_state->scope();
    scope.collectionPath = path;
    m_state->setScope(scope);
}

void LibrarySidebar::setSelectedTag(const std::optional<QString> &tag)
{
    SidebarScope scope = m_state->scope();
    scope.tag = tag;
    m_state->setScope(scope);
    m_tagCloud->setSelectedTag(m_state->scope().tag);
}

// open() returns at once, so the code after a call goes on while the alert is up, and the box
// deletes itself when closed. Plain text keeps characters like < in a folder name or message from
// being read as markup.
void LibrarySidebar::showAlert(const QString &objectName, const QString &title, const QString &message)
{
    auto *alert = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, this);
    alert->setObjectName(objectName);
    alert->setTextFormat(Qt::PlainText);
    alert->addButton(tr("OK"), QMessageBox::RejectRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}

// --- Showing ---

void LibrarySidebar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    onShow();
}

void LibrarySidebar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleTagRoom();
}

// Many rows can change in one go, so a flag merges the requests into one recount from the event
// loop, when the view has its new rows. The flag is cleared before updateTagRoom, so a change
// caused by the recount can ask for another.
void LibrarySidebar::scheduleTagRoom()
{
    if (m_tagRoomScheduled)
        return;
    m_tagRoomScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_tagRoomScheduled = false;
        updateTagRoom();
    });
}

void LibrarySidebar::updateTagRoom()
{
    // The rows the lists show, counted no further than the sidebar is high.
    int used = 2 * m_view->frameWidth();
    // indexBelow walks the rows as displayed and passes over closed branches. The sum stops at the
    // sidebar's height, because beyond that the answer is 0 anyway and long lists would cost time.
    for (QModelIndex at = m_model->index(0, 0); at.isValid() && used < height(); at = m_view->indexBelow(at))
        used += m_view->visualRect(at).height();
    const int cloud = m_tagCloud->listView()->isVisible() ? m_tagCloud->listView()->height() : 0;
    // What the tags section needs besides the cloud's list, such as header and margins. The list's
    // own height is taken out, or it would reduce its own room. With a height of 600, rows of 360
    // and 40 here, the cloud gets 200.
    const int chrome = m_tagsSection->sizeHint().height() - cloud;
    m_tagCloud->setRoom(std::max(0, height() - used - chrome));
}

void LibrarySidebar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_tree->stopRefreshTimer();
}

void LibrarySidebar::onShow()
{
    m_state->onShow();
    assignTagContainer();
    // The tree is woken only if the Archiv section is shown, as its refresh timer would otherwise
    // run for rows nobody sees.
    if (m_model->sections().contains(SidebarModel::Section::archiv))
        m_tree->handleAppear();
}

// The old root is handed over before it is overwritten, and the selection is restored once the
// tree knows the new library. A hidden sidebar gets its container later, in onShow.
void LibrarySidebar::handleLibraryRootChange()
{
    const auto root = libraryRoot();
    m_tree->handleLibraryRootChange(m_lastLibraryRoot, root);
    m_lastLibraryRoot = root;
    m_state->restoreSelection();
    if (isVisible())
        assignTagContainer();
}

// Runs at construction and after a change to one of the four visibility settings. The tags section
// is a widget beside the tree, not a model section, so it is hidden separately.
void LibrarySidebar::updateSections()
{
    const Settings &store = settings();
    QList<SidebarModel::Section> sections;
    if (store.get(AppearanceSettings::showSidebarLibrary))
        sections << SidebarModel::Section::library;
    if (store.get(AppearanceSettings::showSidebarArchiv))
        sections << SidebarModel::Section::archiv;
    if (store.get(AppearanceSettings::showSidebarCollections))
        sections << SidebarModel::Section::collections;
    {
        const QScopedValueRollback quiet(m_syncingView, true);
        m_model->setFolders(m_tree->archivFolders());
        m_model->setSections(sections);
    }
    m_tagsSection->setVisible(store.get(AppearanceSettings::showSidebarTags));
    // The folder tree rescans only while it is on screen.
    if (!sections.contains(SidebarModel::Section::archiv))
        m_tree->stopRefreshTimer();
    else if (isVisible() && !m_tree->isRefreshTimerRunning())
        m_tree->handleAppear();
    // New rows start closed and unselected in the view, so expansion and selection are applied
    // again after the model has changed.
    syncExpansion();
    syncSelection();
}

void LibrarySidebar::showFolders(const QList<ArchivFolder> &folders)
{
    {
        // A removed row moves the view's current row to a neighbour; that is
        // no choice of the user's and must not become the selection.
        const QScopedValueRollback quiet(m_syncingView, true);
        m_model->setFolders(folders);
    }
    syncExpansion();
    syncSelection();
}

// Flattens the collection tree into rows with a level. A row that is hidden under a closed
// collection is left out, which is why a change of expansion calls this again.
void LibrarySidebar::showCollections()
{
    const QList<CollectionNode> &tree = collections().collections();
    const QList<VisibleCollectionRow> visible = CollectionsTree::visibleCollectionRows(tree, m_state->expandedCollections());
    QList<SidebarModel::CollectionRow> rows;
    rows.reserve(visible.size());
    for (const VisibleCollectionRow &row : visible) {
        const CollectionNode &node = *row.node;
        rows.append({node.path, node.name, node.metadata.iconName, row.level, !node.children.isEmpty()});
    }
    {
        const QScopedValueRollback quiet(m_syncingView, true);
        m_model->setCollectionRows(rows);
    }
    syncExpansion();
    syncSelection();
}

// Makes the view follow the state. Sections are forced open, folders follow expandedFolders, and
// collection rows are passed over because their children are listed as rows beside them.
void LibrarySidebar::syncExpansion()
{
    const QSet<QString> &expanded = m_state->expandedFolders();
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            if (m_model->rowKind(index) == SidebarModel::RowKind::section) {
                m_view->setExpanded(index, true);
            } else if (m_model->rowKind(index) == SidebarModel::RowKind::folder) {
                const bool open = expanded.contains(index.data(SidebarModel::pathRole).toString());
                if (m_view->isExpanded(index) != open)
                    m_view->setExpanded(index, open);
            }
            // Goes into closed folders too, so that one opened later already shows the right
            // folders open inside it.
            if (m_model->rowCount(index) > 0)
                walk(index);
        }
    };
    walk({});
    // Chevrons are drawn from the state by the delegate, so a repaint is needed even when no row
    // was opened or closed in the view.
    m_view->viewport()->update();
}

// Shows the state's selection in the view. If its row is not there, for instance because its
// section is switched off, the highlight is cleared but the state keeps the selection, so it can
// return with the row.
void LibrarySidebar::syncSelection()
{
    const auto &selection = m_state->selection();
    const QModelIndex index = selection ? m_model->indexFor(*selection) : QModelIndex();
    // Set before the selection model is touched, as it emits selectionChanged during the call and
    // takeViewSelection would write the result back.
    const QScopedValueRollback quiet(m_syncingView, true);
    if (index.isValid())
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        m_view->selectionModel()->clearSelection();
}

// An empty selection is ignored: it can mean that a row went away, and must not erase what the
// state holds.
void LibrarySidebar::takeViewSelection()
{
    if (m_syncingView)
        return;
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (const auto selection = m_model->selectionAt(selected.first()))
        m_state->setSelection(selection);
}

// --- Rows ---

void LibrarySidebar::toggleExpansion(const QString &folderPath)
{
    QSet<QString> expanded = m_state->expandedFolders();
    if (!expanded.remove(folderPath))
        expanded.insert(folderPath);
    m_state->setExpandedFolders(expanded);
}

// True means the press is dealt with here and must not go on to select the row; false leaves it to
// the view. A chevron press counts as dealt with even where there is nothing to open.
bool LibrarySidebar::pressAt(const QModelIndex &index, const QPoint &pos)
{
    const QRect row = m_view->visualRect(index);
    switch (m_model->rowKind(index)) {
    case SidebarModel::RowKind::folder: {
        const int level = index.data(SidebarModel::levelRole).toInt();
        if (!SidebarDelegate::chevronRect(row, level, m_view->layoutDirection()).contains(pos))
            return false;
        // A folder without sub-folders has a chevron that does nothing.
        if (index.data(SidebarModel::hasSubfoldersRole).toBool())
            toggleExpansion(index.data(SidebarModel::pathRole).toString());
        return true;
    }
    case SidebarModel::RowKind::section: {
        // The button's place is computed by the delegate from rect, font and direction, so the
        // option has to carry the view's values, or the hit area would not match the painted
        // button.
        QStyleOptionViewItem option;
        option.rect = row;
        option.font = m_view->font();
        option.direction = m_view->layoutDirection();
        const auto section = m_model->sectionOf(index);
        if (section != SidebarModel::Section::library && SidebarDelegate::addButtonRect(option, index).contains(pos)) {
            if (section == SidebarModel::Section::archiv)
                presentNewFolderSheet();
            else
                presentNewCollectionSheet();
        }
        return true; // headers are not selectable
    }
    case SidebarModel::RowKind::collection: {
        const int level = index.data(SidebarModel::levelRole).toInt();
        if (!SidebarDelegate::chevronRect(row, level, m_view->layoutDirection()).contains(pos))
            return false;
        if (index.data(SidebarModel::hasSubfoldersRole).toBool())
            toggleCollectionExpansion(index.data(SidebarModel::pathRole).toString());
        return true;
    }
    // Swallowed, so that a click on the caption selects nothing.
    case SidebarModel::RowKind::caption:
        return true;
    case SidebarModel::RowKind::filter:
        return false;
    }
    return false;
}

void LibrarySidebar::contextMenuAt(const QModelIndex &index, const QPoint &globalPos)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_model->rowKind(index) == SidebarModel::RowKind::filter)
        fillFilterMenu(*menu, SidebarFilter(index.data(SidebarModel::filterRole).toInt()));
    else if (const auto folder = m_model->folderAt(index))
        fillFolderMenu(*menu, *folder);
    else if (const auto collection = m_model->collectionAt(index))
        fillCollectionMenu(*menu, CollectionSheetTarget{collection->path, collection->name, collection->iconName});
    // Section and caption rows fill nothing in. A menu that never opens never closes either, so
    // WA_DeleteOnClose would not free it.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(globalPos);
}

void LibrarySidebar::fillFilterMenu(QMenu &menu, SidebarFilter filter)
{
    // A single & in a menu text marks a shortcut key, so titles go through withLiteralAmpersands.
    menu.addAction(tr("&Hide '%1'").arg(withLiteralAmpersands(title(filter))), this, [this, filter] { m_state->hideFilter(filter); });
    const QSet<SidebarFilter> &hidden = m_state->hiddenFilters();
    if (hidden.isEmpty())
        return;
    menu.addSeparator();
    QMenu *showHidden = menu.addMenu(tr("&Show Hidden"));
    for (SidebarFilter hiddenFilter : hidden) {
        showHidden->addAction(tr("Show '%1'").arg(withLiteralAmpersands(title(hiddenFilter))), this,
                              [this, hiddenFilter] { m_state->showFilter(hiddenFilter); });
    }
    showHidden->addSeparator();
    showHidden->addAction(tr("Show &All Hidden"), this, [this] { m_state->showAllFilters(); });
}

void LibrarySidebar::fillFolderMenu(QMenu &menu, const ArchivFolder &folder)
{
    // The folder is known by its exact name alone; "Inbox" offers neither Rename nor Delete.
    const bool isInbox = folder.name == QLatin1String("Inbox");
    menu.addAction(tr("&Create Sub-Folder"), this, [this, folder] { presentNewSubfolderSheet(folder); });
    if (!isInbox)
        menu.addAction(tr("&Rename"), this, [this, folder] { presentRenameSheet(folder); });
    menu.addSeparator();
    if (!isInbox)
        menu.addAction(tr("&Delete Folder"), this, [this, folder] { requestDelete(folder); });
    // For the Inbox two separators meet here; QMenu shows neighbouring ones as one.
    menu.addSeparator();
    QAction *hideCrawls = menu.addAction(tr("&Hide Crawl Folders"));
    hideCrawls->setCheckable(true);
    const QString key = QString::fromLatin1(FolderHierarchyService::hideCrawlFoldersKey);
    // Set before the connection below, so that loading the stored value does not write it back as
    // a change.
    hideCrawls->setChecked(settings().boolValue(key));
    connect(hideCrawls, &QAction::toggled, this, [this, key](bool on) { settings().setValue(key, on); });
}

void LibrarySidebar::toggleCollectionExpansion(const QString &collectionPath)
{
    QSet<QString> expanded = m_state->expandedCollections();
    if (!expanded.remove(collectionPath))
        expanded.insert(collectionPath);
    m_state->setExpandedCollections(expanded);
}

void LibrarySidebar::fillCollectionMenu(QMenu &menu, const CollectionSheetTarget &target)
{
    menu.addAction(tr("&Create Sub-Collection"), this, [this, target] { presentNewCollectionSheet(target.path); });
    menu.addAction(tr("&Edit Collection"), this, [this, target] { presentEditCollectionSheet(target); });
    menu.addSeparator();
    menu.addAction(tr("&Delete Collection"), this, [this, target] { requestCollectionDelete(target); });
}

// --- Dragging and dropping ---

QMimeData *LibrarySidebar::dragData(const QModelIndex &index) const
{
    // The caller becomes the owner of the returned object; null marks a row that cannot be
    // dragged.
    switch (m_model->rowKind(index)) {
    case SidebarModel::RowKind::filter: {
        auto *mime = new QMimeData;
        mime->setData(filterReorderMimeType(), QByteArray::number(index.row()));
        return mime;
    }
    case SidebarModel::RowKind::folder: {
        auto *mime = new QMimeData;
        LibraryDragPayload::archivFolder(index.data(SidebarModel::pathRole).toString()).writeTo(*mime);
        return mime;
    }
    case SidebarModel::RowKind::collection: {
        auto *mime = new QMimeData;
        LibraryDragPayload::smartCollection(index.data(SidebarModel::pathRole).toString()).writeTo(*mime);
        return mime;
    }
    case SidebarModel::RowKind::section:
    case SidebarModel::RowKind::caption:
        return nullptr;
    }
    return nullptr;
}

// Looks at formats and row kinds but does not read the payload, so a drop allowed here can still
// be refused in drop, for instance when a folder lands on itself.
bool LibrarySidebar::canDrop(const QMimeData &mime, const QModelIndex &index, bool fromThisProcess) const
{
    const SidebarModel::RowKind kind = m_model->rowKind(index);
    const auto section = m_model->sectionOf(index);
    // A row number from another process would refer to another list, so it is refused.
    if (mime.hasFormat(filterReorderMimeType()))
        return fromThisProcess && section == SidebarModel::Section::library;
    if (!mime.hasFormat(LibraryDragPayload::contentType()))
        return false;
    if (kind == SidebarModel::RowKind::folder || kind == SidebarModel::RowKind::collection)
        return true;
    // The headers of Archiv and Collections take such a drop as a move to the top level; the
    // Library header and its filters do not take it.
    return kind == SidebarModel::RowKind::section && section != SidebarModel::Section::library;
}

bool LibrarySidebar::drop(const QMimeData &mime, const QModelIndex &index, bool fromThisProcess, bool lowerHalf)
{
    if (mime.hasFormat(filterReorderMimeType())) {
        bool ok = false;
        const int source = mime.data(filterReorderMimeType()).toInt(&ok);
        if (!ok || !fromThisProcess)
            return false;
        // The target is a gap between rows: on row 2 the upper half gives 2, before it, and the
        // lower half gives 3, after it. The header gives 0, the front.
        const int target = m_model->rowKind(index) == SidebarModel::RowKind::filter ? index.row() + (lowerHalf ? 1 : 0) : 0;
        m_state->moveFilters({source}, target);
        return true;
    }
    const auto payload = LibraryDragPayload::readFrom(mime);
    if (!payload)
        return false;
    const QList<LibraryDragPayload> payloads{*payload};
    // Rows are tried before sections, so a drop on a folder goes into that folder and not to the
    // top level.
    if (const auto folder = m_model->folderAt(index))
        return handleFolderDrop(*folder, payloads, fromThisProcess);
    if (const auto collection = m_model->collectionAt(index))
        return handleCollectionDrop(collection->path, payloads, fromThisProcess);
    if (m_model->sectionOf(index) == SidebarModel::Section::archiv)
        return handleArchivHeaderDrop(payloads, fromThisProcess);
    if (m_model->sectionOf(index) == SidebarModel::Section::collections)
        return handleCollectionsHeaderDrop(payloads, fromThisProcess);
    return false;
}

// Items may come from another program, folders may not, so the two are handled in two passes. The
// result says that work was accepted, not that it succeeded; a failure is shown in an alert later.
bool LibrarySidebar::handleFolderDrop(const ArchivFolder &target, const QList<LibraryDragPayload> &payloads,
                                      bool fromThisProcess)
{
    QList<ItemTransferData> items;
    QSet<QString> seen;
    for (const LibraryDragPayload &payload : payloads) {
        if (const auto *dropped = std::get_if<LibraryDragPayload::Items>(&payload.value())) {
            for (const ItemTransferData &item : dropped->items) {
                // The same item can be dragged more than once; the set keeps its first entry and
                // the order of the list.
                if (!seen.contains(item.uuid)) {
                    seen.insert(item.uuid);
                    items.append(item);
                }
            }
        }
    }
    bool accepted = false;
    if (!items.isEmpty()) {
        // Put off until the drop event has returned, so that an alert or a rebuild of the rows
        // does not happen inside the drag.
        QTimer::singleShot(0, this, [this, items, path = target.path] { moveItemsToFolder(items, path); });
        accepted = true;
    }
    // Folder payloads name paths to move; only this program's own drags may.
    if (!fromThisProcess)
        return accepted;
    for (const LibraryDragPayload &payload : payloads) {
        const auto *dragged = std::get_if<LibraryDragPayload::ArchivFolder>(&payload.value());
        if (!dragged)
            continue;
        const QString &path = dragged->path;
        // Passes over moves that are impossible or change nothing: "/A" onto itself, "/A" onto
        // "/A/B" inside it, and "/A/B" onto "/A", where it already is.
        if (path == target.path || target.path.startsWith(path + QLatin1Char('/')) || parentOf(path) == target.path)
            continue;
        // Captured by copy: `path` refers into the payload list, which is gone when the timer
        // fires.
        QTimer::singleShot(0, this, [this, path, target] { moveFolderHere(path, target); });
        accepted = true;
    }
    return accepted;
}

void LibrarySidebar::moveItemsToFolder(const QList<ItemTransferData> &items, const QString &folderPath)
{
    QStringList uuids;
    for (const ItemTransferData &item : items)
        uuids.append(item.uuid);
    const auto container = m_env.container ? m_env.container() : nullptr;
    if (!container || uuids.isEmpty())
        return;
    // The drag brings identifiers, so the items are fetched from the store afresh. Identifiers the
    // store does not know are missing from the result, and if none is found the call ends quietly.
    const auto fetched = container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::uuid.in(uuids)});
    if (!fetched || fetched->empty())
        return;
    const std::vector<std::shared_ptr<Item>> found(fetched->begin(), fetched->end());
    if (!m_env.moveItems)
        return;
    const auto moved = m_env.moveItems(found, folderPath);
    if (!moved) {
        Log::error(QStringLiteral("Failed to move items to folder '") + folderPath + QStringLiteral("': ")
                   + moved.error().message());
        showAlert(QStringLiteral("actionFailedAlert"), tr("Action Failed"), moved.error().message());
    }
}

void LibrarySidebar::moveFolderHere(const QString &draggedPath, const ArchivFolder &target)
{
    if (!m_env.folderOperations)
        return;
    // The operation gets a copy of the expanded set to adjust to the new paths. It is stored after
    // a success, so a failed move leaves the state as it was.
    QSet<QString> expanded = m_state->expandedFolders();
    ArchivFolderOperations operations = m_env.folderOperations();
    const auto moved = operations.moveArchivFolderInto(draggedPath, target.path, &expanded);
    if (!moved) {
        Log::error(QStringLiteral("Failed to move folder into '") + target.name + QStringLiteral("': ")
                   + moved.error().message());
        showAlert(QStringLiteral("actionFailedAlert"), tr("Action Failed"), moved.error().message());
        return;
    }
    expanded.insert(target.path);
    m_state->setExpandedFolders(expanded);
    // A selected folder (or one inside it) goes on being selected where it now is.
    const auto &selection = m_state->selection();
    // Swaps the old prefix for the new one: with "/L/A" moved to "/L/C/A", a selected "/L/A/B"
    // keeps "/B" and becomes "/L/C/A/B". If the folder itself was selected, the remainder is
    // empty.
    if (selection && selection->isArchivFolder() && isAtOrBelow(selection->payload(), draggedPath))
        m_state->setSelection(SidebarSelection::archivFolder(*moved + selection->payload().mid(draggedPath.size())));
}

bool LibrarySidebar::handleArchivHeaderDrop(const QList<LibraryDragPayload> &payloads, bool fromThisProcess)
{
    if (!fromThisProcess)
        return false;
    bool taken = false;
    for (const LibraryDragPayload &payload : payloads) {
        const auto *dragged = std::get_if<LibraryDragPayload::ArchivFolder>(&payload.value());
        const auto archiv = archivPath();
        if (!dragged || !archiv)
            continue;
        if (parentOf(dragged->path) == *archiv)
            continue;
        QTimer::singleShot(0, this, [this, path = dragged->path] { moveFolderToTopLevel(path); });
        taken = true;
    }
    return taken;
}

void LibrarySidebar::moveFolderToTopLevel(const QString &path)
{
    const auto archiv = archivPath();
    if (!archiv || !m_env.folderOperations)
        return;
    QSet<QString> expanded = m_state->expandedFolders();
    ArchivFolderOperations operations = m_env.folderOperations();
    const auto moved = operations.moveArchivFolderInto(path, *archiv, &expanded);
    if (!moved) {
        Log::error(QStringLiteral("Failed to move folder to top level: ") + moved.error().message());
        showAlert(QStringLiteral("actionFailedAlert"), tr("Action Failed"), moved.error().message());
        return;
    }
    // No target is added to the set as in moveFolderHere, because Archiv is a section here and
    // syncExpansion holds sections open.
    m_state->setExpandedFolders(expanded);
    const auto &selection = m_state->selection();
    if (selection && selection->isArchivFolder() && isAtOrBelow(selection->payload(), path))
        m_state->setSelection(SidebarSelection::archivFolder(*moved + selection->payload().mid(path.size())));
}

// Moves at once instead of by timer, so the result tells whether at least one collection was
// really moved.
bool LibrarySidebar::handleCollectionsHeaderDrop(const QList<LibraryDragPayload> &payloads, bool fromThisProcess)
{
    if (!fromThisProcess)
        return false;
    bool taken = false;
    std::optional<QString> moveErrorMessage;
    const auto container = m_env.container ? m_env.container() : nullptr;
    for (const LibraryDragPayload &payload : payloads) {
        const auto *dragged = std::get_if<LibraryDragPayload::SmartCollection>(&payload.value());
        const auto library = collections().libraryURL();
        if (!dragged || !library)
            continue;
        if (parentOf(dragged->id) == QDir::cleanPath(*library) + QStringLiteral("/Collections"))
            continue;
        const auto relocated = collections().relocateCollection(dragged->id, std::nullopt, std::nullopt,
                                                                container ? &container->mainContext() : nullptr);
        if (relocated)
            taken = true;
        else
            moveErrorMessage = relocated.error().message();
    }
    // Shown once after the loop, so several failures give one alert, with the message of the last.
    if (moveErrorMessage)
        showAlert(QStringLiteral("errorAlert"), tr("Error"), *moveErrorMessage);
    return taken;
}

bool LibrarySidebar::handleCollectionDrop(const QString &targetPath, const QList<LibraryDragPayload> &payloads,
                                          bool fromThisProcess)
{
    bool accepted = false;
    QStringList ids;
    for (const LibraryDragPayload &payload : payloads) {
        if (const auto *dropped = std::get_if<LibraryDragPayload::Items>(&payload.value())) {
            for (const ItemTransferData &item : dropped->items) {
                if (!ids.contains(item.uuid))
                    ids.append(item.uuid);
            }
        }
    }
    if (!ids.isEmpty()) {
        // Unknown identifiers are passed over by the store; what fails is logged there.
        if (ModelContext *context = mainContext())
            collections().addItems(ids, targetPath, *context);
        NotificationCenter::shared().post(QStringLiteral("RefreshItemList"));
        accepted = true;
    }
    // Collection payloads name paths to move; only this program's own drags may.
    if (!fromThisProcess)
        return accepted;
    std::optional<QString> moveErrorMessage;
    for (const LibraryDragPayload &payload : payloads) {
        const auto *dragged = std::get_if<LibraryDragPayload::SmartCollection>(&payload.value());
        if (!dragged)
            continue;
        const QString &source = dragged->id;
        // The folder rules again, by path: a collection cannot go into itself or its own subtree,
        // and one that already lies in the target stays.
        if (source == targetPath || targetPath.startsWith(source + QLatin1Char('/')) || parentOf(source) == targetPath)
            continue;
        const auto moved = collections().relocateCollection(source, targetPath, std::nullopt, mainContext());
        if (!moved) {
            moveErrorMessage = moved.error().message();
            continue;
        }
        // Read again after the move, so that changes the move itself made to the set, such as
        // through followRelocatedCollection, are not overwritten.
        QSet<QString> expanded = m_state->expandedCollections();
        expanded.insert(targetPath);
        m_state->setExpandedCollections(expanded);
        accepted = true;
    }
    if (moveErrorMessage)
        showAlert(QStringLiteral("errorAlert"), tr("Error"), *moveErrorMessage);
    return accepted;
}

// --- A folder's own actions ---

LibrarySidebar::DeleteConfirmation LibrarySidebar::deleteConfirmation(const QString &folderName, int itemCount)
{
    DeleteConfirmation texts;
    texts.title = tr("Delete \"%1\"?").arg(folderName);
    texts.message = itemCount == 0 ? tr("The folder is empty.") : tr("What should happen to the items inside?");
    // With 0 items the box offers just the deletion; with 3 it reads "Delete 3 Items & Folder" and
    // also offers to move the contents. tr fills %n with the count, and && yields one visible & on
    // a button.
    if (itemCount == 0)
        texts.destructiveTitle = tr("Delete Folder");
    else
        texts.destructiveTitle = tr("Delete %n Items && Folder", nullptr, itemCount);
    texts.offersMove = itemCount >= 1;
    return texts;
}

QMessageBox *LibrarySidebar::requestDelete(const ArchivFolder &folder)
{
    int count = 0;
    if (m_env.folderOperations) {
        ArchivFolderOperations operations = m_env.folderOperations();
        count = int(operations.itemsInArchivFolder(folder.path).size());
    }
    const DeleteConfirmation texts = deleteConfirmation(folder.name, count);
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("deleteConfirmation"));
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(texts.title);
    box->setText(texts.title);
    box->setInformativeText(texts.message);
    QPushButton *destroy = box->addButton(texts.destructiveTitle, QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("deleteButton"));
    QPushButton *move = nullptr;
    if (texts.offersMove) {
        move = box->addButton(tr("Move Contents to Another Folder…"), QMessageBox::ActionRole);
        move->setObjectName(QStringLiteral("moveContentsButton"));
    }
    box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // `folder` is copied because the box outlives this call. The buttons are told apart by
    // pointer; `move` stays null for an empty folder, and Cancel matches neither branch. The
    // deletion waits for the event loop, so the box can close first.
    connect(box, &QMessageBox::buttonClicked, this, [this, folder, destroy, move](QAbstractButton *button) {
        if (button == destroy)
            QTimer::singleShot(0, this, [this, folder] { deleteFolder(folder, std::nullopt); });
        else if (move && button == move)
            presentTargetPicker(folder);
    });
    box->open();
    return box;
}

QDialog *LibrarySidebar::presentTargetPicker(const ArchivFolder &folder)
{
    // The chosen folder comes back through the callback, and the deletion is deferred so that the
    // picker can finish closing. Without a library an empty root is passed.
    auto *picker = new FolderTargetPickerSheet(
        folder.path,
        [this, folder](const QString &target) {
            QTimer::singleShot(0, this, [this, folder, target] { deleteFolder(folder, target); });
        },
        libraryRoot().value_or(QString()), m_env.container ? m_env.container() : nullptr, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->open();
    return picker;
}

// `contentsTarget` is set when the user picked a folder for the contents and empty when the delete
// button was pressed. Selection and expansion are cleaned up after a success, so a refused
// deletion changes neither.
void LibrarySidebar::deleteFolder(const ArchivFolder &folder, const std::optional<QString> &contentsTarget)
{
    if (!m_env.folderOperations)
        return;
    ArchivFolderOperations operations = m_env.folderOperations();
    const auto deleted = operations.deleteArchivFolder(folder.path, contentsTarget);
    if (!deleted) {
        showAlert(QStringLiteral("actionFailedAlert"), tr("Action Failed"), deleted.error().message());
        return;
    }
    const auto &selection = m_state->selection();
    // A path that no longer exists must not stay selected. Folders inside the deleted one count as
    // well.
    if (selection && selection->isArchivFolder() && isAtOrBelow(selection->payload(), folder.path))
        m_state->setSelection(std::nullopt);
    QSet<QString> expanded = m_state->expandedFolders();
    // erase returns the next element; advancing the erased iterator instead would be undefined.
    for (auto it = expanded.begin(); it != expanded.end();) {
        if (isAtOrBelow(*it, folder.path))
            it = expanded.erase(it);
        else
            ++it;
    }
    m_state->setExpandedFolders(expanded);
}

void LibrarySidebar::submitNewSubfolder(const ArchivFolder &parent, const QString &name)
{
    if (name.isEmpty())
        return;
    const auto created = FolderHierarchyService::createSubfolder(parent, name, m_env.recorder);
    if (!created) {
        Log::error(QStringLiteral("Failed to create subfolder: ") + created.error().message());
        // The sheet has closed by now; a refused name must not pass in silence.
        showAlert(QStringLiteral("actionFailedAlert"), tr("Action Failed"), created.error().message());
        return;
    }
    // Cleared after a success, so that a failed name is offered again in the next sheet. `name`
    // can refer to this very member, as presentNewSubfolderSheet passes it, so it must not be read
    // from here on.
    m_newSubfolderName.clear();
    QSet<QString> expanded = m_state->expandedFolders();
    expanded.insert(parent.path);
    m_state->setExpandedFolders(expanded);
}

// --- A collection's own actions ---

QMessageBox *LibrarySidebar::requestCollectionDelete(const CollectionSheetTarget &target)
{
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("collectionDeleteConfirmation"));
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(tr("Delete Collection"));
    box->setText(tr("Delete Collection"));
    box->setInformativeText(tr("Are you sure you want to delete the collection '%1'? This action cannot be undone.")
                                .arg(target.name));
    QPushButton *destroy = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("deleteButton"));
    box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, path = target.path, destroy](QAbstractButton *button) {
        if (button == destroy)
            QTimer::singleShot(0, this, [this, path] { performCollectionDelete(path); });
    });
    box->open();
    return box;
}

void LibrarySidebar::performCollectionDelete(const QString &path)
{
    const auto deleted = collections().deleteCollection(path, mainContext());
    if (!deleted) {
        showAlert(QStringLiteral("errorAlert"), tr("Error"), deleted.error().message());
        return;
    }
    QSet<QString> expanded = m_state->expandedCollections();
    if (expanded.remove(path))
        m_state->setExpandedCollections(expanded);
    const auto &selection = m_state->selection();
    // Unlike a deleted folder, which leaves nothing selected, a deleted collection sends the
    // selection to the allItems filter, also when a collection inside it was selected.
    if (selection && selection->isCollection() && isAtOrBelow(selection->payload(), path))
        m_state->setSelection(SidebarSelection::filter(SidebarFilter::allItems));
}

// --- Sheets ---

SidebarCollectionCreationView *LibrarySidebar::presentNewFolderSheet()
{
    // The sheet deletes itself on closing, so callers must not hold on to the returned pointer.
    // The same goes for the sheets below.
    auto *sheet = new SidebarCollectionCreationView(libraryRoot(), m_env.recorder, m_env.timers, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

SmartCollectionCreationView *LibrarySidebar::presentNewCollectionSheet(const std::optional<QString> &parentPath)
{
    auto *sheet = new SmartCollectionCreationView(parentPath, collections(), m_env.settings, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

ArchivFolderRenameSheet *LibrarySidebar::presentRenameSheet(const ArchivFolder &folder)
{
    // The sheet is given the provider itself and the state, so it can rename and adjust selection
    // and expansion without coming back here.
    auto *sheet = new ArchivFolderRenameSheet(folder, m_env.folderOperations, *m_state, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

NewSubfolderSheet *LibrarySidebar::presentNewSubfolderSheet(const ArchivFolder &folder)
{
    // The callback reads m_newSubfolderName when the user submits, so the sheet has to write the
    // typed name into that member, not into a copy.
    auto *sheet = new NewSubfolderSheet(
        folder, m_newSubfolderName, [this, folder] { submitNewSubfolder(folder, m_newSubfolderName); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

CollectionEditView *LibrarySidebar::presentEditCollectionSheet(const CollectionSheetTarget &target)
{
    // A collection without an icon opens with "folder", the first symbol of the grid, so choosing
    // that one does not count as a change.
    auto *sheet = new CollectionEditView(target.path, target.name, target.icon.value_or(QStringLiteral("folder")),
                                         collections(), mainContext(), m_env.settings, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}
