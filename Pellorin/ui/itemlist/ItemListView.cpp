// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemListView.h"

#include "DragFriendlyKeyboardHandler.h"
#include "ItemListModel.h"
#include "ItemRowDelegate.h"

#include "Pellorin/ui/DragPlate.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/FocusManager.h"
#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/itemlist/ItemListSelection.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/LibraryDragPayload.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QListView>
#include <QResizeEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stored name of an order stays English; the menu shows it in the interface's language.
QString sortMenuTitle(ContentSortOption option)
{
    // The letters after the ampersands are the menu's keyboard mnemonics. They differ among all
    // eight orders and from the G of "Group Crawls" in the same menu, so one key press picks one
    // entry; a new title needs a free letter.
    switch (option) {
    case ContentSortOption::dateNewest: return QCoreApplication::translate("ItemListView", "Date (&Newest)");
    case ContentSortOption::dateOldest: return QCoreApplication::translate("ItemListView", "Date (&Oldest)");
    case ContentSortOption::titleAZ: return QCoreApplication::translate("ItemListView", "&Title (A-Z)");
    case ContentSortOption::titleZA: return QCoreApplication::translate("ItemListView", "T&itle (Z-A)");
    case ContentSortOption::domainAZ: return QCoreApplication::translate("ItemListView", "&Domain (A-Z)");
    case ContentSortOption::domainZA: return QCoreApplication::translate("ItemListView", "Do&main (Z-A)");
    case ContentSortOption::sizeLargest: return QCoreApplication::translate("ItemListView", "Size (&Largest)");
    case ContentSortOption::sizeSmallest: return QCoreApplication::translate("ItemListView", "&Size (Smallest)");
    }
    return {};
}

// These three settings take part in listRequest, cacheKey and scrollContext, and the constructor's
// settings handler takes the rows again when one changes. Another setting that alters the rows has
// to be added in all four places, or rows of the old value stay on screen.
constexpr SettingKey<bool> groupCrawlsKey{"groupCrawlsInItemList", true};
constexpr SettingKey<bool> searchEntireLibraryKey{"searchEntireLibrary", false};
constexpr SettingKey<bool> searchFullTextKey{"searchFullText", false};

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isFolderSelection(const QString &path)
{
    // A path with "/Archiv/" is a folder even if "/Collections/" occurs in it too, and so is a
    // path with neither. What is left are the collections whose members collectionMemberUUIDs
    // looks up; the two tests must stay opposites.
    return path.contains(QLatin1String("/Archiv/")) || !path.contains(QLatin1String("/Collections/"));
}

// The card a drag shows under the pointer.
QPixmap dragCard(const QWidget &widget, const QString &headline, const QString &caption)
{
    const QFont base = widget.font();
    QFont bold = base;
    bold.setBold(true);
    QFont small = base;
    small.setPointSizeF(base.pointSizeF() * 0.88);
    const QFontMetrics bm(bold), sm(small);
    // The text gets at most 250 - 24 - 28 = 198 pixels, and less when both lines are shorter.
    // Longer text is elided to the same width below, so the card is never wider than 24 + 28 + 198
    // + 8 = 258.
    const int textWidth = std::min(250 - 24 - 28, std::max(bm.horizontalAdvance(headline), sm.horizontalAdvance(caption)));
    // The height is 8 pixels of margin above and below the headline, and the caption line with a
    // gap of 1 if there is one. The drawing below relies on these sums: text starts at x 40, the
    // caption at y 9 plus the headline's height.
    const QSize size(24 + 28 + textWidth + 8, 16 + bm.height() + (caption.isEmpty() ? 0 : sm.height() + 1));
    QPixmap card = dragPlate(size, widget.devicePixelRatioF(), widget.palette(), 8, 0.94, QColor(0, 0, 0, 80));
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(widget.palette().color(QPalette::Highlight));
    p.drawRect(QRectF(14, size.height() / 2.0 - 9, 14, 18));
    p.setPen(widget.palette().color(QPalette::Text));
    p.setFont(bold);
    p.drawText(QRect(40, 8, textWidth, bm.height()), Qt::AlignLeft, bm.elidedText(headline, Qt::ElideRight, textWidth));
    if (!caption.isEmpty()) {
        QColor dim = widget.palette().color(QPalette::Text);
        dim.setAlphaF(0.6);
        p.setPen(dim);
        p.setFont(small);
        p.drawText(QRect(40, 9 + bm.height(), textWidth, sm.height()), Qt::AlignLeft,
                   sm.elidedText(caption, Qt::ElideRight, textWidth));
    }
    return card;
}

// The list itself: drags carry the list's payload and show a card, not a picture of the rows.
class ItemListWidget : public QListView
{
public:
    ItemListWidget(ItemListView &owner, QWidget *parent) : QListView(parent), m_owner(owner) {}

protected:
    // The "Show More" row can be clicked but not selected: a key that would
    // land on it (End, Down on the last item, a page down to the bottom)
    // stays on the last item instead of clearing the selection, and asks for
    // the rows the list does not hold yet, as a click on the row would.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        QModelIndex next = QListView::moveCursor(action, modifiers);
        if (!next.isValid() || (next.flags() & Qt::ItemIsSelectable))
            return next;
        // Other rows that cannot be selected, the section headers, are returned as they are; just
        // the "Show More" row is handled here.
        if (next.data(ItemListModel::KindRole).toInt() != int(ItemListModel::RowKind::showMore))
            return next;
        if (model()->canFetchMore(rootIndex()))
            model()->fetchMore(rootIndex());
        // From here on only the row number of the old index is used, because fetchMore takes the
        // "Show More" row out and may put items in its place. With 250 items above it, that number
        // is 250 and the search upwards begins at 249, the last item that was shown before.
        for (int row = next.row() - 1; row >= 0; --row) {
            const QModelIndex above = model()->index(row, 0, rootIndex());
            if (above.flags() & Qt::ItemIsSelectable)
                return above;
        }
        return currentIndex();
    }

    // Row heights follow the width (titles and snippets wrap), so a new width lays the rows out again.
    void resizeEvent(QResizeEvent *event) override
    {
        QListView::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
    }

    void startDrag(Qt::DropActions supportedActions) override
    {
        // Builds the payload first and derives the card from it. These are model rows, so headers
        // and "Show More" are still counted in them; dragData drops what is not an item or a
        // crawl.
        QList<int> rows;
        for (const QModelIndex &index : selectionModel()->selectedIndexes())
            rows << index.row();
        if (rows.isEmpty() && currentIndex().isValid())
            rows << currentIndex().row();
        // The selection model promises no order, while the payload and the headline should follow
        // the list from top to bottom.
        std::sort(rows.begin(), rows.end());
        QMimeData *mime = m_owner.dragData(rows);
        if (!mime)
            return;
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        // Read back from the finished data, so the card names what is really carried. A single
        // dragged row can carry a whole multiple selection and then shows the count. A crawl
        // folder's payload holds no items, so its card falls back to the title of the first row.
        const auto payload = LibraryDragPayload::readFrom(*mime);
        QString headline, caption;
        const auto *listed = payload ? std::get_if<LibraryDragPayload::Items>(&payload->value()) : nullptr;
        if (listed) {
            const auto &items = listed->items;
            if (items.size() >= 2) {
                headline = ItemListView::tr("%n items", nullptr, int(items.size()));
            } else if (!items.isEmpty()) {
                headline = items.first().title;
                caption = items.first().domain;
            }
        } else if (!rows.isEmpty()) {
            headline = m_owner.model()->data(m_owner.model()->index(rows.first()), Qt::DisplayRole).toString();
        }
        drag->setPixmap(dragCard(*this, headline, caption));
        // The drag object owns the data from setMimeData on. The call runs until the drop or its
        // cancelling, and copying is the default among the offered actions.
        drag->exec(supportedActions, Qt::CopyAction);
    }

private:
    ItemListView &m_owner;
};

} // namespace

// Binds the list to the running application through closures, so the view itself needs no
// application state and can be given other functions. The closures keep a plain pointer: the
// AppState must outlive the environment and all its copies.
ItemListEnvironment ItemListEnvironment::fromAppState(AppState &appState)
{
    ItemListEnvironment env;
    AppState *state = &appState;
    env.container = [state] { return state->appStateCore().lifecycleManager().modelContainer(); };
    env.libraryRoot = [state]() -> std::optional<QString> {
        const QUrl url = state->libraryRootURL();
        if (url.isEmpty())
            return std::nullopt;
        return url.isLocalFile() ? url.toLocalFile() : url.path();
    };
    env.focusManager = &appState.appStateCore().focusManager();
    env.showDeleteButton = [state] { return state->showDeleteButton(); };
    env.confirmDeletion = [state](const QStringList &uuids) {
        state->setItemsPendingDeletion(uuids);
        state->setShowingDeleteConfirmation(true);
    };
    env.deleteItems = [state](const std::vector<std::shared_ptr<Item>> &items) {
        state->appStateCore().deleteItems(items);
    };
    env.backTargetDescription = [state] { return state->itemListBackTargetDescription(); };
    return env;
}

// Builds the column from top to bottom, then connects it. All sources of change (cache, settings,
// index status, notifications and the setters) end in takeRows, which reads the whole state anew.
// The cache and the debounce timer are taken from m_env, so m_env must be declared before both
// members.
ItemListView::ItemListView(ItemListEnvironment environment, QWidget *parent)
    : QWidget(parent)
    , m_env(std::move(environment))
    , m_cache(m_env.cache ? m_env.cache : &ItemListFetchCache::shared())
    , m_searchDebounce(m_env.timers())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_backBar = new QWidget(this);
    m_backBar->setAutoFillBackground(true);
    m_backBar->setBackgroundRole(QPalette::Button);
    auto *backLayout = new QHBoxLayout(m_backBar);
    backLayout->setContentsMargins(8, 6, 8, 6);
    m_backButton = new QPushButton(m_backBar);
    m_backButton->setObjectName(QStringLiteral("itemListBack"));
    m_backButton->setFlat(true);
    m_backButton->setCursor(Qt::PointingHandCursor);
    m_backButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The button only announces the wish; the navigation is left to whoever observes this
    // notification.
    connect(m_backButton, &QPushButton::clicked, this,
            [] { NotificationCenter::shared().post(QStringLiteral("NavigateItemListBack")); });
    backLayout->addWidget(m_backButton);
    layout->addWidget(m_backBar);

    m_tagBar = new QWidget(this);
    m_tagBar->setAutoFillBackground(true);
    m_tagBar->setBackgroundRole(QPalette::Button);
    auto *tagLayout = new QHBoxLayout(m_tagBar);
    tagLayout->setContentsMargins(10, 4, 10, 4);
    m_tagLabel = new QLabel(m_tagBar);
    // Tag names come from the user's data; plain text keeps a name with angle brackets from being
    // shown as markup.
    m_tagLabel->setTextFormat(Qt::PlainText);
    tagLayout->addWidget(m_tagLabel, 1);
    auto *clearTag = new QToolButton(m_tagBar);
    clearTag->setObjectName(QStringLiteral("clearTag"));
    clearTag->setAutoRaise(true);
    clearTag->setText(QStringLiteral("✕"));
    clearTag->setToolTip(tr("Clear Tag Filter"));
    connect(clearTag, &QToolButton::clicked, this, [this] { setSelectedTag(std::nullopt); });
    tagLayout->addWidget(clearTag);
    layout->addWidget(m_tagBar);

    m_searchNotice = new QLabel(this);
    m_searchNotice->setObjectName(QStringLiteral("searchIndexNotice"));
    m_searchNotice->setTextFormat(Qt::PlainText);
    m_searchNotice->setWordWrap(true);
    m_searchNotice->setContentsMargins(10, 4, 10, 4);
    m_searchNotice->setForegroundRole(QPalette::PlaceholderText);
    m_searchNotice->hide();
    layout->addWidget(m_searchNotice);

    // A search that found nothing says so, instead of leaving a blank column.
    m_emptySearchNotice = new QLabel(this);
    m_emptySearchNotice->setObjectName(QStringLiteral("emptySearchNotice"));
    m_emptySearchNotice->setTextFormat(Qt::PlainText);
    m_emptySearchNotice->setWordWrap(true);
    m_emptySearchNotice->setAlignment(Qt::AlignCenter);
    m_emptySearchNotice->setContentsMargins(16, 24, 16, 24);
    m_emptySearchNotice->setForegroundRole(QPalette::PlaceholderText);
    m_emptySearchNotice->hide();
    layout->addWidget(m_emptySearchNotice);

    // An empty library, as at the first start, says how things get into it
    // instead of showing a blank column.
    m_emptyLibraryNotice = new QLabel(
        tr("Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension's "
           "button.")
            .arg(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText)),
        this);
    m_emptyLibraryNotice->setObjectName(QStringLiteral("emptyLibraryNotice"));
    m_emptyLibraryNotice->setTextFormat(Qt::PlainText);
    m_emptyLibraryNotice->setWordWrap(true);
    m_emptyLibraryNotice->setAlignment(Qt::AlignCenter);
    m_emptyLibraryNotice->setContentsMargins(16, 24, 16, 24);
    m_emptyLibraryNotice->setForegroundRole(QPalette::PlaceholderText);
    m_emptyLibraryNotice->hide();
    layout->addWidget(m_emptyLibraryNotice);

    m_model = new ItemListModel(this);
    // The model does not know what a drag should carry, so it asks back here. The list's own
    // startDrag calls dragData directly; both ways sort the rows and give the same payload.
    m_model->mimeDataProvider = [this](const QModelIndexList &indexes) {
        QList<int> rows;
        for (const QModelIndex &index : indexes)
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return dragData(rows);
    };
    m_delegate = new ItemRowDelegate(this);
    m_delegate->setShown(ItemRowDelegate::shownFromSettings());
    m_list = new ItemListWidget(*this, this);
    m_list->setObjectName(QStringLiteral("itemList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows differ in height, and per-pixel scrolling also makes the scroll bar's value a pixel
    // position, which the animation in scrollToTop runs smoothly down to 0.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without tracking, the list would get mouse moves only while a button is held.
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_list, 1);

    if (m_env.focusManager) {
        new DragFriendlyKeyboardHandler(*m_env.focusManager, FocusContext::itemList, m_list);
        new DragFriendlyKeyboardHandler(*m_env.focusManager, FocusContext::itemList, this);
    }

    // setModel gives the list a new selection model, so this connection has to come after it. The
    // flag tells a user's selection from one written by applySelectionToView, which must not be
    // read back: rows outside the window would be lost from m_selectedItems.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_applyingSelection)
            readSelectionFromView();
    });
    connect(m_list, &QListView::customContextMenuRequested, this, &ItemListView::showContextMenu);
    connect(m_delegate, &ItemRowDelegate::unreadDotClicked, this, &ItemListView::markRead);
    connect(m_delegate, &ItemRowDelegate::showMoreClicked, this, [this] { m_model->fetchMore({}); });
    connect(m_delegate, &ItemRowDelegate::chevronClicked, this, [this](const QModelIndex &index) {
        if (const ItemListRow *row = m_model->listRow(index.row()); row && row->isCrawlGroup())
            emit openCrawlFolderRequested(row->crawlGroup());
    });
    connect(m_cache, &ItemListFetchCache::dataVersionChanged, this, &ItemListView::takeRows);
    connect(m_model, &ItemListModel::renderLimitChanged, this, &ItemListView::askForLaterSnippets);
    connect(m_model, &ItemListModel::storeRowsWanted, this, [this] {
        // Taking the rows again is needed even when nothing new can come: setRows clears the
        // model's mark of an open request, and without that the model would not ask the store
        // again.
        const StoreContainerPtr container = m_env.container ? m_env.container() : nullptr;
        // Nothing to read (or a page already on its way, which brings new rows itself).
        if (!m_cache->fetchMore(cacheKey(), listRequest(), container) && !m_cache->isInflight(cacheKey()))
            takeRows();
    });
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        // Settings of the row's look need a new layout only, while the query settings change which
        // rows there are.
        if (ItemRowDelegate::settingKeys().contains(key)) {
            m_delegate->setShown(ItemRowDelegate::shownFromSettings());
            // Rows change height with their detail line only through the layout.
            m_list->doItemsLayout();
            m_list->viewport()->update();
        } else if (key == QLatin1String(groupCrawlsKey.name) || key == QLatin1String(searchEntireLibraryKey.name)
                   || key == QLatin1String(searchFullTextKey.name)) {
            takeRows();
        }
    });
    connect(&SearchIndexStatus::shared(), &SearchIndexStatus::changed, this, [this] {
        const bool rebuilding = SearchIndexStatus::shared().isRebuilding();
        // The page text of every item is searchable now: a search shown while
        // the rebuild ran is asked again.
        if (m_searchWasRebuilding && !rebuilding && !m_debouncedSearchText.isEmpty())
            m_cache->scheduleInvalidation();
        // Stored after the comparison above, which needs the earlier state to notice the moment a
        // rebuild ends.
        m_searchWasRebuilding = rebuilding;
        updateSearchNotice();
    });
    // Taken here so that a rebuild already running when the view is made is also noticed when it
    // ends.
    m_searchWasRebuilding = SearchIndexStatus::shared().isRebuilding();
    observeNotifications();
    updateBackBar();
    // Last, because it touches the list, the model, the notices and the tag bar, all of which must
    // exist by now.
    takeRows();
}

void ItemListView::updateEmptyLibraryNotice()
{
    // All items, no search, and nothing came: the library itself is empty.
    const bool empty = m_model && m_cache && m_scope == Scope{} && m_searchText.isEmpty()
                       && m_debouncedSearchText.isEmpty() && m_model->displayedRows().isEmpty()
                       && !m_cache->isInflight(cacheKey());
    m_emptyLibraryNotice->setVisible(empty);
}

void ItemListView::updateSearchNotice()
{
    // Rows found while the index was incomplete keep saying so until the
    // search asked again replaces them.
    const bool shown = !m_searchText.isEmpty() && Settings::shared().get(searchFullTextKey)
                       && (SearchIndexStatus::shared().isRebuilding() || (m_cache && m_cache->isPartial(cacheKey())));
    // The text is set before the label is shown and left alone otherwise, so a hidden notice may
    // hold an old wording.
    if (shown)
        m_searchNotice->setText(SearchIndexStatus::shared().partialNotice());
    m_searchNotice->setVisible(shown);

    // Only once the search has really run: rows still on their way are no empty result.
    const bool empty = m_emptySearchNotice && m_model && m_cache && !m_debouncedSearchText.isEmpty()
                       && m_debouncedSearchText == m_searchText && m_model->displayedRows().isEmpty()
                       && !m_cache->isInflight(cacheKey());
    if (empty) {
        QString text = tr("No results for “%1”.").arg(m_debouncedSearchText);
        if (!Settings::shared().get(searchFullTextKey))
            text += QLatin1Char('\n') + tr("To look inside the saved pages too, turn on “Search page content” in the search options.");
        m_emptySearchNotice->setText(text);
    }
    if (m_emptySearchNotice)
        m_emptySearchNotice->setVisible(empty);
}

ItemListView::~ItemListView() = default;

void ItemListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The list takes the keyboard each time the column is shown, so arrow keys work without a
    // click.
    m_list->setFocus();
}

// --- State ---

void ItemListView::setScope(const Scope &scope)
{
    if (m_scope == scope)
        return;
    // Compared before m_scope is overwritten. The signal then goes out with the new scope in
    // place, but before its rows are taken.
    const bool tagChanged = m_scope.tag != scope.tag;
    m_scope = scope;
    if (tagChanged)
        emit selectedTagChanged(m_scope.tag);
    takeRows();
}

void ItemListView::setSelectedTag(const std::optional<QString> &tag)
{
    // Changes the tag alone; filter, collection and smart collection stay, and setScope decides
    // whether anything is to be done.
    Scope next = m_scope;
    next.tag = tag;
    setScope(next);
}

void ItemListView::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // A pending timer still holds the text typed before this one. Without the stop, clearing the
    // field could be followed by a search for the old text.
    m_searchDebounce->stop();
    if (text.isEmpty()) {
        // Clearing the field takes effect at once, without the debounce, so the full list returns
        // immediately.
        m_debouncedSearchText.clear();
        takeRows();
        return;
    }
    // For "cat" typed quickly, each letter restarts the timer, and only "cat" reaches the query.
    // The text is captured by value, as the caller's string may be gone by then.
    m_searchDebounce->start(std::chrono::milliseconds(debounceMs), [this, text] {
        m_debouncedSearchText = text;
        takeRows();
    });
    // The start page depends on the typed text, before the debounce.
    takeRows();
}

void ItemListView::setSortOption(ContentSortOption option)
{
    if (option == m_sortOption)
        return;
    m_sortOption = option;
    emit sortOptionChanged(option);
    takeRows();
}

// --- The query ---

std::optional<QStringList> ItemListView::collectionMemberUUIDs() const
{
    // No value means that membership by uuid does not apply: no collection is chosen, the path is
    // a folder, or its node is unknown. An existing collection without items gives an empty list
    // instead, which is a different answer.
    if (!m_scope.collection)
        return std::nullopt;
    const QString &path = *m_scope.collection;
    if (!path.contains(QLatin1String("/Collections/")) || path.contains(QLatin1String("/Archiv/")))
        return std::nullopt;
    const auto node = CollectionManager::shared().node(path);
    if (!node)
        return std::nullopt;
    return node->metadata.items;
}

ItemListRequest ItemListView::listRequest() const
{
    // Describes the query for the cache. It uses the debounced text and the same settings as
    // cacheKey; the two must be changed together, since the rows for a request are stored under
    // that key.
    const Settings &settings = Settings::shared();
    ItemListRequest request;
    request.searchText = m_debouncedSearchText;
    request.searchEntireLibrary = settings.get(searchEntireLibraryKey);
    request.searchFullText = settings.get(searchFullTextKey);
    request.selectedFilter = m_scope.filter;
    request.selectedCollection = m_scope.collection;
    request.selectedSmartCollectionID = m_scope.smartCollectionID;
    request.selectedTag = m_scope.tag;
    request.sortOption = m_sortOption;
    request.groupCrawls = settings.get(groupCrawlsKey);
    // Without a library root the archive path stays unset, rather than becoming "/Archiv" at the
    // root of the disk.
    if (const auto root = m_env.libraryRoot ? m_env.libraryRoot() : std::nullopt)
        request.archivRootPath = *root + QStringLiteral("/Archiv");
    request.collectionMemberUUIDs = collectionMemberUUIDs();
    return request;
}

QString ItemListView::cacheKey() const
{
    // Joins the choices that decide the rows into one string, with "-" for an unset part so that
    // the positions stay fixed. takeRows also compares these keys to tell a new list from new rows
    // of the same one, so a part that changes here resets the window and the late snippets.
    const Settings &settings = Settings::shared();
    const QString none = QStringLiteral("-");
    return QStringList{yesNo(!m_debouncedSearchText.isEmpty()),
                       yesNo(settings.get(searchEntireLibraryKey)),
                       caseName(m_scope.filter),
                       m_scope.collection.value_or(none),
                       m_scope.smartCollectionID.value_or(none),
                       m_scope.tag.value_or(none),
                       QStringLiteral("rows"),
                       m_debouncedSearchText,
                       yesNo(settings.get(searchFullTextKey)),
                       rawValue(m_sortOption),
                       yesNo(settings.get(groupCrawlsKey))}
        .join(QLatin1Char('|'));
}

ItemListScrollBehavior::Context ItemListView::scrollContext() const
{
    // Takes the typed text, not the debounced one as cacheKey does: the list returns to its top
    // with the first key press instead of waiting for the query.
    const Settings &settings = Settings::shared();
    return {m_scope.filter,
            m_scope.collection,
            m_scope.smartCollectionID,
            m_scope.tag,
            m_searchText,
            settings.get(searchEntireLibraryKey),
            settings.get(searchFullTextKey),
            m_sortOption,
            settings.get(groupCrawlsKey)};
}

ItemListRows ItemListView::currentRows() const
{
    // The one way the view reads its rows. With no open library the result is empty, which callers
    // treat like a list without rows.
    const StoreContainerPtr container = m_env.container ? m_env.container() : nullptr;
    if (!container)
        return {};
    return m_cache->rows(cacheKey(), listRequest(), container);
}

std::optional<ItemRowModel> ItemListView::crawlFolderLandingRow(const ItemListRows &rows) const
{
    // Finds the page that leads an opened crawl folder. It applies only if all rows are pages of
    // one crawl session, because a folder with a single foreign item is shown as an ordinary list.
    // A tag or typed search also turns it off, since the rows may then be just part of the crawl.
    if (!m_scope.collection || !isFolderSelection(*m_scope.collection) || m_scope.tag || !m_searchText.isEmpty()
        || rows.isEmpty())
        return std::nullopt;
    std::optional<QString> session;
    for (const ItemListRow &row : rows) {
        if (!row.isItem() || !row.item().crawlSessionID)
            return std::nullopt;
        if (session && *session != *row.item().crawlSessionID)
            return std::nullopt;
        session = row.item().crawlSessionID;
    }
    // A page marked as landing page wins wherever it stands in the order; otherwise it is the page
    // captured first, and on equal times the one listed first. The rows are not empty here, so
    // there is such a page, and the loop above has proved that all of them are items.
    const ItemRowModel *earliest = nullptr;
    for (const ItemListRow &row : rows) {
        if (row.item().isCrawlLandingPage)
            return row.item();
        if (!earliest || row.item().capturedAt < earliest->capturedAt)
            earliest = &row.item();
    }
    return *earliest;
}

std::optional<QString> ItemListView::scopeTitle() const
{
    // The tag goes before the collection and the collection before the smart collection, as a tag
    // can be set within either of them.
    if (m_scope.tag)
        return tr("Tag: %1").arg(*m_scope.tag);
    if (m_scope.collection)
        return ItemListSelection::lastPathComponent(*m_scope.collection);
    if (m_scope.smartCollectionName)
        return m_scope.smartCollectionName;
    return std::nullopt;
}

void ItemListView::fillSortMenu(QMenu &menu)
{
    // A menu filled again each time it opens drops the group of its last filling.
    qDeleteAll(menu.findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
    // As a child of the menu the group goes away with it, and the clean-up above can find it
    // again.
    auto *group = new QActionGroup(&menu);
    group->setExclusive(true);
    const QList<QList<ContentSortOption>> sections = {
        {ContentSortOption::dateNewest, ContentSortOption::dateOldest},
        {ContentSortOption::titleAZ, ContentSortOption::titleZA},
        {ContentSortOption::domainAZ, ContentSortOption::domainZA},
        {ContentSortOption::sizeLargest, ContentSortOption::sizeSmallest}};
    for (const auto &section : sections) {
        for (ContentSortOption option : section) {
            QAction *action = menu.addAction(sortMenuTitle(option));
            action->setCheckable(true);
            action->setChecked(option == m_sortOption);
            action->setActionGroup(group);
            // Choosing the current order again keeps it: the action sets, never clears.
            connect(action, &QAction::triggered, this, [this, option] { setSortOption(option); });
        }
        menu.addSeparator();
    }
    QAction *group_crawls = menu.addAction(tr("&Group Crawls"));
    group_crawls->setCheckable(true);
    // Set before the connection below, so showing the current state does not write the setting.
    // The sort actions use triggered for a similar reason: it does not fire when the group
    // unchecks the previous entry.
    group_crawls->setChecked(Settings::shared().get(groupCrawlsKey));
    connect(group_crawls, &QAction::toggled, this, [](bool on) { Settings::shared().set(groupCrawlsKey, on); });
}

// --- Building the list ---

void ItemListView::refresh()
{
    ++m_refreshCount;
    takeRows();
}

void ItemListView::takeRows()
{
    // Brings the view in line with the state; safe to call when nothing changed. The order
    // matters: the window is reset before new rows come, rows are in the model before the
    // selection is applied, and scrolling follows when the rows have their places. Snippets come
    // last, as they are asked for by the rows the model now holds.
    const QString key = cacheKey();
    // The first call has no earlier list to compare with. Later, a new key starts again at one
    // page, while new rows under the same key keep the window the user has opened.
    if (m_hasShownKey && key != m_shownKey)
        m_model->resetRenderLimit();
    m_shownKey = key;
    m_hasShownKey = true;
    // Snippets belong to one search. Clearing both sets lets the same item be asked for again
    // under the new text.
    if (key != m_snippetKey) {
        m_snippetKey = key;
        m_laterSnippets.clear();
        m_snippetsAsked.clear();
    }

    const ItemListRows rows = withLaterSnippets(currentRows());
    const auto startPage = crawlFolderLandingRow(rows);
    // Must precede setRows, which decides from this count whether a "Show More" row is needed.
    m_model->setUnreadCount(m_cache->unreadCount(key));
    m_model->setRows(rows, startPage);

    // The drag payload is made from all rows taken, not only from those in the window, so selected
    // items further down are carried too.
    m_dragCoordinator.multiSelectionPayload = dragPayload(rows);
    m_dragCoordinator.selectedUUIDs = m_selectedItems;
    // A model reset clears the list's own selection. m_selectedItems is the lasting record, and
    // the list is filled from it again.
    applySelectionToView();
    keepSelectionInRows(key, rows, startPage);

    const auto now = ItemListScrollBehavior::Fingerprint::of(scrollContext(), rows);
    // The scroll target is the start page when there is one, since the model puts it above the
    // other rows. Without a target there are no rows yet, and decide keeps the scroll owed.
    std::optional<QString> topRendered;
    if (startPage)
        topRendered = startPage->uuid;
    else if (!rows.isEmpty())
        topRendered = rows.first().id();
    // The first rows ever shown have nothing to be compared with and cause no scroll.
    if (m_fingerprint && *m_fingerprint != now) {
        const auto scroll = m_scrollBehavior.decide(*m_fingerprint, now, topRendered);
        if (scroll != ItemListScrollBehavior::Scroll::none)
            scrollToTop(scroll == ItemListScrollBehavior::Scroll::animated);
    }
    m_fingerprint = now;

    updateSearchNotice();
    updateEmptyLibraryNotice();
    const std::optional<QString> title = scopeTitle();
    // The bar is for tags alone, though a title also exists for collections.
    m_tagBar->setVisible(m_scope.tag && title);
    if (title)
        m_tagLabel->setText(QStringLiteral("🏷 ") + *title);
    // An answer with new snippets calls takeRows again. This comes to an end because an item is
    // asked for once per key.
    askForLaterSnippets();
    emit rowsApplied();
}

ItemListRows ItemListView::withLaterSnippets(ItemListRows rows) const
{
    // Fills only empty snippets, so one that came with the row is kept. The argument is a copy,
    // and the rows held by the cache stay untouched.
    if (m_laterSnippets.isEmpty())
        return rows;
    for (ItemListRow &row : rows) {
        if (!row.isItem() || !row.item().searchSnippet.isEmpty())
            continue;
        const auto found = m_laterSnippets.constFind(row.item().uuid);
        if (found == m_laterSnippets.cend())
            continue;
        // The row is replaced by a new one built from a changed copy of its model.
        ItemRowModel model = row.item();
        model.searchSnippet = *found;
        row = ItemListRow(std::move(model));
    }
    return rows;
}

void ItemListView::askForLaterSnippets()
{
    const ItemListRequest request = listRequest();
    if (!request.searchFullText || !request.hasSearch())
        return;
    // The rows came with the first window's snippets; those past it are asked
    // for once each, when the list first shows them.
    const ItemListRows &shown = m_model->displayedRows();
    // The scan covers the window alone. If the window grows from 250 to 500 rows,
    // renderLimitChanged leads here again, and items asked for before are skipped.
    const qsizetype end = std::min<qsizetype>(shown.size(), m_model->renderLimit());
    QStringList wanted;
    for (qsizetype i = ItemListQueryCore::snippetRowLimit; i < end; ++i) {
        const ItemListRow &row = shown.at(i);
        if (!row.isItem() || !row.item().searchSnippet.isEmpty() || m_snippetsAsked.contains(row.item().uuid))
            continue;
        m_snippetsAsked.insert(row.item().uuid);
        wanted.append(row.item().uuid);
    }
    const StoreContainerPtr container = m_env.container ? m_env.container() : nullptr;
    if (wanted.isEmpty() || !container)
        return;
    // The answer may arrive after the view is gone or has moved on to another list. The guarded
    // pointer covers the first case and the key the second, in which the snippets would belong to
    // another search.
    QPointer<ItemListView> self(this);
    const QString key = m_snippetKey;
    m_cache->pageSnippets(request.searchText, wanted, container, [self, key](QHash<QString, QString> found) {
        if (!self || self->m_snippetKey != key)
            return;
        bool added = false;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            // An item without a snippet adds nothing, and an answer made up of such items does not
            // take the rows again.
            if (it.value().isEmpty())
                continue;
            self->m_laterSnippets.insert(it.key(), it.value());
            added = true;
        }
        if (added)
            self->takeRows();
    });
}

void ItemListView::scrollToTop(bool animated)
{
    if (m_model->rowCount() == 0)
        return;
    if (!animated) {
        // Scrolling to the first row makes it visible; the bar's value then makes sure that the
        // very top is reached.
        m_list->scrollTo(m_model->index(0), QAbstractItemView::PositionAtTop);
        m_list->verticalScrollBar()->setValue(0);
        return;
    }
    // With no start value set, the animation begins at the bar's current position. It deletes
    // itself when it stops.
    auto *animation = new QPropertyAnimation(m_list->verticalScrollBar(), "value", this);
    animation->setDuration(250);
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ItemListView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The button's text is mirrored by hand and its alignment is written into the style sheet, so
    // neither follows a change of direction by itself.
    if (event->type() == QEvent::LayoutDirectionChange)
        updateBackBar();
}

void ItemListView::updateBackBar()
{
    // An empty description, or no function to give one, means there is nowhere to go back to, and
    // the bar is hidden.
    const QString description = m_env.backTargetDescription ? m_env.backTargetDescription() : QString();
    m_backBar->setVisible(!description.isEmpty());
    // The button lays its text out left to right whatever the direction, so
    // right to left the text is written mirrored: description first, then the
    // arrow pointing back to the right, all at the right edge. The embedding
    // and the override keep the bidi algorithm from turning any of it again.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // U+202A opens the embedding and U+202D the override around the arrow; the two U+202C at the
    // end close them in reverse order. An opened mark needs its closing one.
    m_backButton->setText(rightToLeft ? QStringLiteral("\u202A") + description + QStringLiteral("  \u202D›\u202C\u202C")
                                      : QStringLiteral("‹  ") + description);
    m_backButton->setStyleSheet(QStringLiteral("QPushButton { text-align: %1; border: none; padding: 6px 4px; "
                                               "color: palette(highlight); font-weight: 600; }")
                                    .arg(rightToLeft ? QStringLiteral("right") : QStringLiteral("left")));
    m_backButton->setToolTip(tr("Back to %1").arg(description));
}

// --- Selection ---

void ItemListView::keepSelectionInRows(const QString &key, const ItemListRows &rows,
                                       const std::optional<ItemRowModel> &startPage)
{
    // Only complete rows of a new list or a new generation decide: while a
    // query runs, or for a selection made since, the rows may not hold it yet.
    const std::optional<ItemListFetchCache::RowsEntry> entry = m_cache->entry(key);
    // Nor do the first pages of a search: a selected item may be further down.
    if (!entry || entry->isFirstPageOnly || entry->hasMore || m_cache->isInflight(key))
        return;
    // Each generation of a list is checked once. If rows of the same key and epoch are taken
    // again, for late snippets say, a selection made in between is left alone.
    if (key == m_selectionCheckedKey && entry->epoch == m_selectionCheckedEpoch)
        return;
    // Recorded even when nothing is selected, so that a selection made later is not judged by rows
    // that were already checked.
    m_selectionCheckedKey = key;
    m_selectionCheckedEpoch = entry->epoch;
    if (m_selectedItems.isEmpty() && !m_selectedItem)
        return;
    QSet<QString> listed;
    // Must use the same values as SelectionValueRole: a crawl row stands in the selection under
    // its landing page's uuid.
    for (const ItemListRow &row : rows)
        listed.insert(row.isItem() ? row.item().uuid : row.crawlGroup().landingModel.uuid);
    if (startPage)
        listed.insert(startPage->uuid);
    QSet<QString> kept;
    for (const QString &id : std::as_const(m_selectedItems)) {
        if (listed.contains(id))
            kept.insert(id);
    }
    // The detail column and Delete go by the selection: nothing listed, nothing targeted.
    if (kept != m_selectedItems)
        setSelectedItems(kept);
    else if (m_selectedItem && !listed.contains(m_selectedItem->uuid()))
        setSelectedItem(nullptr);
}

void ItemListView::applySelectionToView()
{
    // Writes m_selectedItems into the list. The flag keeps the resulting selectionChanged from
    // being read back as if the user had made it.
    m_applyingSelection = true;
    QItemSelection selection;
    for (const QString &id : std::as_const(m_selectedItems)) {
        // An item beyond the window has no row and is passed over here, but it stays in
        // m_selectedItems.
        const int row = m_model->rowOfSelectionValue(id);
        if (row >= 0)
            selection.select(m_model->index(row), m_model->index(row));
    }
    m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // New rows reset the list's current row; the arrow keys go on from the selection.
    if (!selection.isEmpty() && !m_list->currentIndex().isValid())
        m_list->selectionModel()->setCurrentIndex(selection.first().topLeft(), QItemSelectionModel::NoUpdate);
    m_applyingSelection = false;
}

void ItemListView::readSelectionFromView()
{
    // The opposite way to applySelectionToView: what the user selected in the list becomes the
    // state. Headers and "Show More" give no selection value and are left out.
    QSet<QString> ids;
    for (const QModelIndex &index : m_list->selectionModel()->selectedIndexes()) {
        const QVariant value = index.data(ItemListModel::SelectionValueRole);
        if (value.isValid())
            ids.insert(value.toString());
    }
    if (ids == m_selectedItems)
        return;
    // The set is stored before dragPayload, which reads it. The item for the detail column is
    // updated before the last signal, so its receivers find both in agreement.
    m_selectedItems = ids;
    m_dragCoordinator.selectedUUIDs = ids;
    m_dragCoordinator.multiSelectionPayload = dragPayload(currentRows());
    updateSelectedItem();
    emit selectedItemsChanged(m_selectedItems);
}

void ItemListView::setSelectedItems(const QSet<QString> &ids)
{
    // The way for code to change the selection. An equal set returns at once, without signals,
    // which also stops a receiver that sets the same selection back from going round in circles.
    if (ids == m_selectedItems)
        return;
    m_selectedItems = ids;
    m_dragCoordinator.selectedUUIDs = ids;
    m_dragCoordinator.multiSelectionPayload = dragPayload(currentRows());
    applySelectionToView();
    updateSelectedItem();
    emit selectedItemsChanged(m_selectedItems);
}

void ItemListView::setSelectedItem(std::shared_ptr<Item> item)
{
    // Compares the pointers, not the contents: another object for the same uuid counts as a change
    // and is announced.
    if (item == m_selectedItem)
        return;
    m_selectedItem = std::move(item);
    emit selectedItemChanged(m_selectedItem);
}

void ItemListView::updateSelectedItem()
{
    // The detail column shows one item or none. For a selected crawl row this is its landing page,
    // whose uuid is the row's selection value.
    if (m_selectedItems.size() != 1) {
        setSelectedItem(nullptr);
        return;
    }
    const Items items = fetchItems({*m_selectedItems.begin()});
    setSelectedItem(items.isEmpty() ? nullptr : items.first());
}

ItemListView::Items ItemListView::fetchItems(const QStringList &uuids) const
{
    // Returns the items in the order of the given uuids, without those the store does not find. No
    // open library and a failed fetch both give an empty list, so callers need to test only for
    // that.
    if (uuids.isEmpty())
        return {};
    const StoreContainerPtr container = m_env.container ? m_env.container() : nullptr;
    if (!container)
        return {};
    auto fetched = container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::uuid.in(uuids)});
    if (!fetched)
        return {};
    // The descriptor asks for no order, so the fetched items are put back into the caller's order
    // through this table.
    QHash<QString, std::shared_ptr<Item>> byUUID;
    for (const auto &item : *fetched)
        byUUID.insert(item->uuid(), item);
    Items result;
    for (const QString &uuid : uuids) {
        if (const auto item = byUUID.value(uuid))
            result << item;
    }
    return result;
}

QHash<QString, CrawlGroupInfo> ItemListView::crawlGroupsByLandingUUID() const
{
    return crawlGroupsByLandingUUID(currentRows());
}

QHash<QString, CrawlGroupInfo> ItemListView::crawlGroupsByLandingUUID(const ItemListRows &rows)
{
    // Maps the landing page's uuid, under which a crawl row is selected, to the whole group, so
    // that a selected id can be recognised as a crawl.
    QHash<QString, CrawlGroupInfo> groups;
    for (const ItemListRow &row : rows) {
        if (row.isCrawlGroup())
            groups.insert(row.crawlGroup().landingModel.uuid, row.crawlGroup());
    }
    return groups;
}

QStringList ItemListView::expandingCrawlGroups(const QStringList &ids) const
{
    // Replaces the id of a crawl row by the ids of its pages and drops repeats. With A and L
    // selected, where L is a crawl of the pages L, B and A, the result is A, L, B.
    const auto groups = crawlGroupsByLandingUUID();
    if (groups.isEmpty())
        return ids;
    QStringList result;
    QSet<QString> seen;
    const auto append = [&](const QString &id) {
        if (!seen.contains(id)) {
            seen.insert(id);
            result << id;
        }
    };
    for (const QString &id : ids) {
        const auto group = groups.constFind(id);
        if (group == groups.cend()) {
            append(id);
            continue;
        }
        for (const ItemRowModel &page : group->items)
            append(page.uuid);
    }
    return result;
}

static QStringList targetIDs(const QSet<QString> &selected, const std::shared_ptr<Item> &shown)
{
    // The selection goes first, and the item in the detail column counts only when nothing is
    // selected. The order of a set is arbitrary, so callers must not rely on it.
    if (!selected.isEmpty())
        return QStringList(selected.begin(), selected.end());
    if (shown)
        return {shown->uuid()};
    return {};
}

ItemListView::Items ItemListView::actionTargetItems() const
{
    // A selected crawl row counts here as its landing page alone. Flags, tags, renaming and export
    // use this form.
    return fetchItems(targetIDs(m_selectedItems, m_selectedItem));
}

ItemListView::Items ItemListView::expandedTargetItems() const
{
    // A selected crawl row counts here as all its pages. Deleting and removing images use this
    // form, as they concern the whole crawl.
    return fetchItems(expandingCrawlGroups(targetIDs(m_selectedItems, m_selectedItem)));
}

ItemListView::Items ItemListView::contextMenuTargets(const QSet<QString> &ids) const
{
    // Puts the targets in the order of the list, which the set does not have. Selected ids without
    // a row follow at the end instead of being dropped.
    QStringList ordered;
    QSet<QString> contributed;
    for (const ItemListRow &row : currentRows()) {
        const QString id = row.isItem() ? row.item().uuid : row.crawlGroup().landingModel.uuid;
        if (ids.contains(id) && !contributed.contains(id)) {
            ordered << id;
            contributed.insert(id);
        }
    }
    for (const QString &id : ids) {
        if (!contributed.contains(id))
            ordered << id;
    }
    return fetchItems(ordered);
}

std::optional<QList<ItemTransferData>> ItemListView::dragPayload(const ItemListRows &rows) const
{
    // With fewer than two items there is no multiple selection to carry, and a single row's own
    // transfer data is enough.
    if (m_selectedItems.size() < 2)
        return std::nullopt;
    QList<ItemTransferData> payload;
    for (const ItemListRow &row : rows) {
        // A crawl row takes part as its landing page, matching its selection value. The payload
        // follows the order of the rows.
        const ItemRowModel &model = row.isItem() ? row.item() : row.crawlGroup().landingModel;
        if (m_selectedItems.contains(model.uuid)) {
            payload << model.transfer;
            // A row per uuid: once all are found the rest of a long list can be skipped.
            if (payload.size() == m_selectedItems.size())
                break;
        }
    }
    return payload;
}

QMimeData *ItemListView::dragData(const QList<int> &modelRows) const
{
    // Gives null when the rows hold nothing to drag, such as a header alone. Otherwise the caller
    // owns the returned data.
    QList<const ItemListRow *> rows;
    for (int row : modelRows) {
        if (const ItemListRow *listed = m_model->listRow(row))
            rows << listed;
    }
    if (rows.isEmpty())
        return nullptr;
    std::optional<LibraryDragPayload> payload;
    // A crawl dragged by itself stands for its folder on disk. Among several rows it is carried as
    // its landing page, because that payload is a list of items.
    if (rows.size() == 1 && rows.first()->isCrawlGroup()) {
        payload = LibraryDragPayload::archivFolder(rows.first()->crawlGroup().folderAbsolutePath.value_or(QString()));
    } else if (rows.size() == 1) {
        // A single row goes through the coordinator, whose selection and multiple payload are kept
        // up to date by takeRows and the two selection methods.
        payload = LibraryDragPayload::items(m_dragCoordinator.payloadFor(rows.first()->item().transfer));
    } else {
        QList<ItemTransferData> items;
        for (const ItemListRow *row : rows)
            items << (row->isItem() ? row->item().transfer : row->crawlGroup().landingModel.transfer);
        payload = LibraryDragPayload::items(items);
    }
    auto *mime = new QMimeData;
    payload->writeTo(*mime);
    return mime;
}

// --- Actions ---

void ItemListView::toggleSelectionFlag(Flag flag)
{
    // Inverts the flag of each item for itself, so a favourite and a non-favourite selected
    // together swap their states.
    const Items targets = actionTargetItems();
    if (targets.isEmpty())
        return;
    // One time for all, so items changed together carry the same stamp.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto &item : targets) {
        if (flag == Flag::favorite)
            item->setIsFavorite(!item->isFavorite());
        else
            item->setIsRead(!item->isRead());
        item->setUpdatedAt(now);
    }
    StoreContainerPtr container = m_env.container ? m_env.container() : nullptr;
    if (!container)
        return;
    // The store is saved before the metadata files, so a failed save leaves the files as they
    // were.
    if (auto saved = container->mainContext().save(); !saved) {
        Log::warning(QStringLiteral("Failed to save selection change: ") + saved.error().message());
        return;
    }
    // The first file that fails ends the loop: the store then holds the change for all targets,
    // the files only for those before it.
    for (const auto &item : targets) {
        if (auto written = FileStructureManager::shared().writeMetadata(*item); !written) {
            Log::warning(QStringLiteral("Failed to save selection change: ") + written.error().message());
            return;
        }
    }
}

void ItemListView::deleteSelection()
{
    const Items targets = expandedTargetItems();
    if (targets.isEmpty())
        return;
    // Asks for confirmation for several items, which a single crawl row can amount to after
    // expansion, or when the environment's delete button is on. Nothing is deleted here in that
    // case.
    if (targets.size() > 1 || m_env.showDeleteButton()) {
        QStringList uuids;
        for (const auto &item : targets)
            uuids << item->uuid();
        if (m_env.confirmDeletion)
            m_env.confirmDeletion(uuids);
        return;
    }
    // This shared pointer keeps the object alive through the deletion, so it can still be compared
    // below.
    const std::shared_ptr<Item> item = targets.first();
    const QString uuid = item->uuid();
    // Deleting unlinks the item; it is taken off the selection and the detail column at once.
    if (m_env.deleteItems)
        m_env.deleteItems({item});
    setSelectedItems({});
    // Needed when the item was a target through the detail column alone: the selection was already
    // empty then, and the call above returned without clearing it.
    if (m_selectedItem && m_selectedItem == item)
        setSelectedItem(nullptr);
}

void ItemListView::markRead(const QString &uuid)
{
    // Works on the clicked row's item, whatever is selected. As with the flags, the metadata file
    // is written after the store has been saved.
    const StoreContainerPtr container = m_env.container ? m_env.container() : nullptr;
    if (!container)
        return;
    FetchDescriptor<Item> one{Item::Key::uuid == uuid};
    one.limit = 1;
    auto fetched = container->mainContext().fetch(one);
    if (!fetched || fetched->empty())
        return;
    const std::shared_ptr<Item> item = fetched->front();
    // Set, not inverted: the dot exists only for unread rows, and a second
    // click before the rows refresh must not make the item unread again.
    item->setIsRead(true);
    item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    if (auto saved = container->mainContext().save(); !saved) {
        Log::warning(QStringLiteral("Failed to save read state: ") + saved.error().message());
        return;
    }
    if (auto written = FileStructureManager::shared().writeMetadata(*item); !written)
        Log::warning(QStringLiteral("Failed to save read state: ") + written.error().message());
}

void ItemListView::setPostProcessingError(const std::optional<QString> &message)
{
    // Clearing the error is silent; the signal goes out for a message only.
    m_postProcessingError = message;
    if (message)
        emit postProcessingErrorChanged(*message);
}

void ItemListView::clearPostProcessingCandidates()
{
    // Drops the items waiting for an answer about post-processing, but leaves the tag and rename
    // targets and the error in place.
    m_markdownConversionCandidates.clear();
    m_removeImagesCandidates.clear();
}

void ItemListView::clearSheets()
{
    // Forgets all that the open dialogs were working on. No signal is sent, so closing the dialogs
    // is up to the caller.
    m_tagEditItem.reset();
    m_renameTarget.reset();
    m_markdownConversionCandidates.clear();
    m_removeImagesCandidates.clear();
    m_postProcessingError.reset();
}

void ItemListView::observeNotifications()
{
    NotificationCenter &center = NotificationCenter::shared();
    // Hands a handler just the "object" entry of the notification. If it is missing the value is
    // invalid, and the handlers that need one check its type first.
    const auto on = [this, &center](const char *name, std::function<void(const QVariant &)> handler) {
        center.observe(QString::fromLatin1(name), this,
                       [handler](const QVariantMap &info) { handler(info.value(QStringLiteral("object"))); });
    };
    on("RefreshItemList", [this](const QVariant &) { refresh(); });
    on("ToggleFavoriteSelection", [this](const QVariant &) { toggleSelectionFlag(Flag::favorite); });
    on("ToggleReadSelection", [this](const QVariant &) { toggleSelectionFlag(Flag::read); });
    on("EditTagsSelection", [this](const QVariant &) {
        const Items targets = actionTargetItems();
        // Tags are edited for one item at a time; with none or several the command does nothing.
        if (targets.size() != 1)
            return;
        m_tagEditItem = targets.first();
        emit tagEditRequested(m_tagEditItem);
    });
    on("RenameSelection", [this](const QVariant &) {
        const Items targets = actionTargetItems();
        if (targets.size() != 1)
            return;
        // Keeps copies of uuid and title, so the dialog starts from the title as it was when asked
        // for.
        m_renameTarget = RenameTarget{targets.first()->uuid(), targets.first()->title()};
        emit renameRequested(*m_renameTarget);
    });
    on("RemoveImagesSelection", [this](const QVariant &) {
        Items candidates;
        // Runs over all pages of a selected crawl and passes on those in HTML or Markdown, the
        // formats this command handles. The items are stored before the signal, so a receiver
        // finds them in place.
        for (const auto &item : expandedTargetItems()) {
            if (item->hasHtmlFormat() || item->hasMarkdownFormat())
                candidates << item;
        }
        if (candidates.isEmpty())
            return;
        m_removeImagesCandidates = candidates;
        emit removeImagesRequested(candidates);
    });
    on("SaveMarkdownVersionSelection", [this](const QVariant &) { saveMarkdownVersions(actionTargetItems()); });
    on("ConvertToMarkdownOnlySelection", [this](const QVariant &) {
        Items candidates;
        // Unlike the removal of images, this takes a crawl row as its landing page alone.
        for (const auto &item : actionTargetItems()) {
            if (item->hasHtmlFormat())
                candidates << item;
        }
        if (candidates.isEmpty())
            return;
        m_markdownConversionCandidates = candidates;
        emit convertToMarkdownRequested(candidates);
    });
    on("DeleteSelection", [this](const QVariant &) { deleteSelection(); });
    on("ExportSelection", [this](const QVariant &object) {
        // The type must match exactly, as a converted or default value would start an export
        // nobody chose.
        if (object.metaType() != QMetaType::fromType<ItemExportKind>() || !m_exportAction)
            return;
        m_exportAction(object.value<ItemExportKind>(), actionTargetItems());
    });
    on("SelectItemInList", [this](const QVariant &object) {
        if (object.metaType() != QMetaType::fromType<QString>())
            return;
        // Replaces the selection. The id is kept even if its row is not in the window; takeRows
        // later drops it if complete rows of a new generation lack it.
        setSelectedItems({object.toString()});
    });
    on("ItemsDeletedLocally", [this](const QVariant &object) {
        if (object.metaType() != QMetaType::fromType<QStringList>())
            return;
        // Takes just the deleted items out, so the rest of a multiple selection survives. If none
        // of them was selected the set is unchanged and nothing is sent.
        QSet<QString> remaining = m_selectedItems;
        for (const QString &uuid : object.toStringList())
            remaining.remove(uuid);
        setSelectedItems(remaining);
    });
}

void ItemListView::showContextMenu(const QPoint &position)
{
    // Below the last row the index is invalid, and headers and "Show More" have no selection
    // value; in both cases no menu opens.
    const QModelIndex index = m_list->indexAt(position);
    const QVariant value = index.data(ItemListModel::SelectionValueRole);
    if (!value.isValid())
        return;
    // A click on a selected row means the whole selection, and one on another row means that row
    // alone.
    QSet<QString> ids{value.toString()};
    if (m_selectedItems.contains(value.toString()))
        ids = m_selectedItems;
    const Items targets = contextMenuTargets(ids);
    if (targets.isEmpty() || !m_contextMenuHook)
        return;
    QMenu menu(this);
    m_contextMenuHook(menu, targets);
    // The position is relative to the viewport, which is why the viewport maps it. A hook that
    // adds no entries leaves the menu unopened.
    if (!menu.isEmpty())
        menu.exec(m_list->viewport()->mapToGlobal(position));
}

void ItemListView::saveMarkdownVersions(const Items &items)
{
    Items candidates;
    for (const auto &item : items) {
        // Takes items that have HTML and no Markdown yet, so running the command again does not
        // redo finished ones.
        if (item->hasHtmlFormat() && !item->hasMarkdownFormat())
            candidates << item;
    }
    if (candidates.isEmpty())
        return;
    // Without a function to do the work the request ends in a log line with the count.
    if (m_saveMarkdownVersions)
        m_saveMarkdownVersions(candidates);
    else
        Log::info(QStringLiteral("Markdown versions are not available in this version (%1 items)").arg(candidates.size()));
}
