// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/CrawlReviewView.h"

#include <QLocale>

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/ui/crawler/CrawlerIconView.h"
#include "Pellorin/ui/crawler/StartAddressRow.h"
#include "Pellorin/ui/itemlist/FaviconStore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Shows the pages a scan found and lets the user tick which of them to download. The tree and the
// filtered list mirror the controller's selected addresses: a tick becomes a new selection handed
// to the controller, and its signals lead back to refresh(), which redraws counts, buttons and
// ticks. rebuildTree() makes the tree's rows when the view is shown, while refresh() just updates
// the rows that exist. m_filling is raised while the code itself changes rows, so that the change
// signals this causes are not taken for clicks.
constexpr int subtreeRole = Qt::UserRole + 1;
// Set on the top rows of the tree alone; the icon update reads it to ask for a site's favicon.
constexpr int hostRole = Qt::UserRole + 2;

// Sets a title or an address apart for the bidirectional layout, so that a
// right-to-left title cannot pull the address or a count beside it into its
// own run and reorder the row.
QString isolated(const QString &part)
{
    // U+2068 opens an isolate whose direction follows the first strong character inside it, and
    // U+2069 closes it. Both are invisible, but they are part of the row's text, so an address
    // must be read from a row's data and not from its text.
    return QChar(0x2068) + part + QChar(0x2069);
}

// Makes the small muted labels. The size is scaled from the inherited font, so a 10 pt font gives
// 8.5 pt and the labels keep step with the platform's text size.
QLabel *captionLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// Builds the widgets, wires them and ends with one refresh() for the counts and the button. The
// tree has no rows yet at that point; showEvent() fills it through rebuildTree(). The controller
// is held by reference and has to outlive the view.
CrawlReviewView::CrawlReviewView(CrawlSessionController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("crawlReviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    auto *header = new QHBoxLayout();
    header->setSpacing(8);
    auto *icon = new QLabel(this);
    icon->setPixmap(CrawlerIconView::templateImage(22, palette().color(QPalette::PlaceholderText)));
    header->addWidget(icon);
    auto *titles = new QVBoxLayout();
    titles->setSpacing(2);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("crawlReviewCount"));
    QFont headline = m_count->font();
    headline.setBold(true);
    m_count->setFont(headline);
    titles->addWidget(m_count);
    m_startURL = new StartAddressRow("crawlReviewStartURL", 360, this);
    titles->addWidget(m_startURL);
    header->addLayout(titles, 1);
    m_download = new QPushButton(this);
    m_download->setObjectName(QStringLiteral("crawlDownload"));
    m_download->setIcon(AppIcons::icon(QStringLiteral("export")));
    m_download->setDefault(true);
    m_download->setAutoDefault(true);
    header->addWidget(m_download);
    layout->addLayout(header);

    // The filter sits on a faint rounded plate, its own frame drawn away.
    auto *filterPlate = new QWidget(this);
    filterPlate->setObjectName(QStringLiteral("crawlFilterPlate"));
    filterPlate->setAttribute(Qt::WA_StyledBackground);
    QColor plate = palette().color(QPalette::WindowText);
    plate.setAlphaF(0.06);
    // The plate's colour is the text colour at 6 % opacity, so it suits light and dark palettes
    // alike. HexArgb writes the alpha into the name (0.06 becomes 0f in #AARRGGBB); the default
    // form drops it and would paint a solid plate. The id selector keeps the rule off the widgets
    // inside.
    filterPlate->setStyleSheet(QStringLiteral("#crawlFilterPlate { background: %1; border-radius: 6px; }")
                                   .arg(plate.name(QColor::HexArgb)));
    auto *filterRow = new QHBoxLayout(filterPlate);
    filterRow->setContentsMargins(8, 5, 8, 5);
    filterRow->setSpacing(6);
    auto *magnifier = new QLabel(filterPlate);
    magnifier->setPixmap(AppIcons::icon(QStringLiteral("search")).pixmap(14, 14));
    filterRow->addWidget(magnifier);
    m_filter = new QLineEdit(filterPlate);
    m_filter->setObjectName(QStringLiteral("crawlReviewFilter"));
    m_filter->setFrame(false);
    m_filter->setPlaceholderText(tr("Filter pages"));
    m_filter->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    filterRow->addWidget(m_filter, 1);
    m_clearFilter = new QToolButton(filterPlate);
    m_clearFilter->setObjectName(QStringLiteral("crawlReviewClearFilter"));
    m_clearFilter->setIcon(AppIcons::icon(QStringLiteral("clear-text")));
    m_clearFilter->setAutoRaise(true);
    m_clearFilter->setToolTip(tr("Clear"));
    filterRow->addWidget(m_clearFilter);
    layout->addWidget(filterPlate);

    auto *controls = new QHBoxLayout();
    controls->setSpacing(12);
    auto *selectAll = new QPushButton(tr("Select All"), this);
    selectAll->setObjectName(QStringLiteral("crawlSelectAll"));
    auto *deselectAll = new QPushButton(tr("Deselect All"), this);
    deselectAll->setObjectName(QStringLiteral("crawlDeselectAll"));
    controls->addWidget(selectAll);
    controls->addWidget(deselectAll);
    controls->addStretch(1);
    m_matches = captionLabel(this, "crawlReviewMatches");
    m_selected = captionLabel(this, "crawlReviewSelected");
    controls->addWidget(m_matches);
    controls->addWidget(m_selected);
    layout->addLayout(controls);

    m_pages = new QStackedWidget(this);
    m_treeModel = new QStandardItemModel(this);
    m_treeView = new QTreeView(m_pages);
    m_treeView->setObjectName(QStringLiteral("crawlReviewTree"));
    m_treeView->setModel(m_treeModel);
    m_treeView->setHeaderHidden(true);
    // Lets the view measure one row and use that height for the rest, which matters with thousands
    // of pages. It holds as long as every row is a single line of the same font.
    m_treeView->setUniformRowHeights(true);
    // Eliding in the middle keeps both the start of a long address and its last part readable.
    m_treeView->setTextElideMode(Qt::ElideMiddle);
    // Standard items are editable by default. An edited text would fire itemChanged, which
    // onTreeItemChanged() would take for a tick. Ticking itself does not need an edit trigger.
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list = new QListWidget(m_pages);
    m_list->setObjectName(QStringLiteral("crawlReviewList"));
    m_list->setUniformItemSizes(true);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_noMatch = new QLabel(tr("No pages match"), m_pages);
    m_noMatch->setObjectName(QStringLiteral("crawlReviewNoMatch"));
    m_noMatch->setAlignment(Qt::AlignCenter);
    m_noMatch->setForegroundRole(QPalette::PlaceholderText);
    m_pages->addWidget(m_treeView);
    m_pages->addWidget(m_list);
    m_pages->addWidget(m_noMatch);
    layout->addWidget(m_pages, 1);

    m_failedNote = captionLabel(this, "crawlReviewFailedNote");
    m_failedNote->setWordWrap(true);
    layout->addWidget(m_failedNote);

    connect(m_download, &QPushButton::clicked, &m_controller, &CrawlSessionController::startDownload);
    // A default button acts only in dialogs; in this window Return is wired here.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Bound to this widget and its children, so Return works from the filter, the tree or the
        // list, but not while the focus is elsewhere in the window. Return and the keypad's Enter
        // are separate keys and need a shortcut each.
        auto *shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, m_download, [this] {
            // The button is disabled while nothing is selected, so Return then does nothing.
            if (m_download->isEnabled())
                m_download->click();
        });
    }
    connect(selectAll, &QPushButton::clicked, this, &CrawlReviewView::selectAll);
    connect(deselectAll, &QPushButton::clicked, this, &CrawlReviewView::deselectAll);
    connect(m_filter, &QLineEdit::textChanged, this, &CrawlReviewView::setSearchText);
    // Clearing the field fires textChanged, so setSearchText() runs with an empty text and
    // refresh() goes back to the tree.
    connect(m_clearFilter, &QToolButton::clicked, m_filter, &QLineEdit::clear);
    // itemChanged fires for a new icon or text as well as for a tick. Code that alters rows
    // therefore has to raise m_filling first.
    connect(m_treeModel, &QStandardItemModel::itemChanged, this, &CrawlReviewView::onTreeItemChanged);
    connect(m_list, &QListWidget::itemChanged, this, &CrawlReviewView::onPageItemChanged);
    // Site icons arrive after the rows: the sites' rows take them then.
    connect(&FaviconStore::shared(), &FaviconStore::versionChanged, this, [this] {
        // The handler takes no host from the signal, so each top row is looked up again by its
        // stored host. A site still without an icon keeps the one it has.
        for (int row = 0; row < m_treeModel->rowCount(); ++row) {
            QStandardItem *site = m_treeModel->item(row);
            const QPixmap favicon = FaviconStore::shared().icon(site->data(hostRole).toString());
            if (!favicon.isNull()) {
                // Without the flag, setting the icon would count as a click on the row. For a site
                // with 2 of 5 pages chosen, onTreeItemChanged() would then select all 5.
                m_filling = true;
                site->setIcon(QIcon(favicon));
                m_filling = false;
            }
        }
    });
    // The signals share one handler, which redraws from the controller's current state and so does
    // not depend on the order they arrive in. The tree gets no new rows from them; rebuildTree()
    // does that.
    for (auto signal : {&CrawlSessionController::selectedURLsChanged, &CrawlSessionController::statsChanged,
                        &CrawlSessionController::activeConfigChanged, &CrawlSessionController::discoveredPagesChanged})
        connect(&m_controller, signal, this, &CrawlReviewView::refresh);
    refresh();
}

// Keeps the controller's order and compares the address without regard to case; titles are not
// searched. With an empty search text every page matches.
QList<DiscoveredPage> CrawlReviewView::filteredPages() const
{
    QList<DiscoveredPage> pages;
    for (const DiscoveredPage &page : m_controller.discoveredPages()) {
        if (page.url.contains(m_searchText, Qt::CaseInsensitive))
            pages.append(page);
    }
    return pages;
}

void CrawlReviewView::setSearchText(const QString &text)
{
    // The text is stored before the field is touched. When the call comes from code, setText()
    // fires textChanged and enters this method a second time; that inner call finds the field
    // already equal and just refreshes, so the recursion ends there.
    m_searchText = text;
    if (m_filter->text() != text)
        m_filter->setText(text);
    refresh();
}

// Without a filter the whole list is chosen. With one, the matches are added and the pages out of
// sight keep their state: with 3 pages selected and 5 matches, 1 of them among the 3, the result
// is 7.
void CrawlReviewView::selectAll()
{
    if (m_searchText.isEmpty()) {
        m_controller.selectAll();
        return;
    }
    QSet<QString> selection = m_controller.selectedURLs();
    for (const DiscoveredPage &page : filteredPages())
        selection.insert(page.url);
    // The set is handed over whole, so many added pages reach the controller as one change instead
    // of one per address.
    m_controller.setSelectedURLs(selection);
}

// The counterpart of selectAll(): under a filter it takes away just the matches. From 10 selected
// pages, 4 of them matching, 6 stay selected though the list shows none ticked.
void CrawlReviewView::deselectAll()
{
    if (m_searchText.isEmpty()) {
        m_controller.setSelectedURLs({});
        return;
    }
    QSet<QString> selection = m_controller.selectedURLs();
    for (const DiscoveredPage &page : filteredPages())
        selection.remove(page.url);
    m_controller.setSelectedURLs(selection);
}

void CrawlReviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    rebuildTree();
}

// The order matters: addNodes() reads m_titles and m_tree, so both are filled first, and the rows
// come out unticked, so refresh() has to follow to set their ticks from the selection. The rows
// are made anew, so branches the user had opened are closed again.
void CrawlReviewView::rebuildTree()
{
    m_titles.clear();
    for (const DiscoveredPage &page : m_controller.discoveredPages()) {
        // Pages without a title are left out of the hash, so the lookup in addNodes() gives an
        // empty string and the row falls back to its label.
        if (!page.title.isEmpty())
            m_titles.insert(page.url, page.title);
    }
    m_tree = CrawlTreeBuilder::build(m_controller.discoveredPages());
    m_filling = true;
    m_treeModel->clear();
    // The root item is asked for after clear(), because clear() replaces it; a pointer taken
    // earlier would dangle.
    addNodes(m_treeModel->invisibleRootItem(), m_tree);
    m_filling = false;
    refresh();
}

// Appends one row per node and calls itself for the children, so the rows have the same shape as
// m_tree. A node without a url is a mere grouping; one with a url is a page, and it may have
// children too.
void CrawlReviewView::addNodes(QStandardItem *parent, const QList<CrawlTreeNode> &nodes)
{
    for (const CrawlTreeNode &node : nodes) {
        // A page the scan read is named by its title, beside the part of its address.
        const QString title = node.url ? m_titles.value(*node.url) : QString();
        QString text = title.isEmpty() ? node.label : tr("%1 — %2").arg(isolated(title), isolated(node.label));
        // The number counts the addresses of the whole subtree, not the direct children. A page
        // titled Setup at the part "setup" with 12 addresses reads "Setup — setup  (12)".
        if (node.children)
            text += QStringLiteral("  (%1)").arg(QLocale().toString(node.subtreeURLs.size()));
        auto *item = new QStandardItem(text);
        item->setCheckable(true);
        item->setData(node.id, Qt::UserRole);
        // Each row carries all the addresses beneath it, so ticking it and working out its state
        // need neither its child rows nor m_tree.
        item->setData(node.subtreeURLs, subtreeRole);
        item->setToolTip(node.url.value_or(node.label));
        if (parent == m_treeModel->invisibleRootItem()) {
            // A root is a site: its icon, once loaded.
            const QString host = QUrl(node.url.value_or(node.subtreeURLs.value(0))).host();
            // A site row without an address of its own takes its host from the first address
            // beneath it. An empty subtree yields an empty host, and the row then shows the folder
            // icon.
            item->setData(host, hostRole);
            const QPixmap favicon = host.isEmpty() ? QPixmap() : FaviconStore::shared().icon(host);
            item->setIcon(favicon.isNull() ? AppIcons::icon(QStringLiteral("folder")) : QIcon(favicon));
        } else if (!node.url) {
            // Below the top level a folder icon marks a row that is no page itself; pages there
            // have no icon.
            item->setIcon(AppIcons::icon(QStringLiteral("folder")));
        }
        // The parent item takes ownership, and the model's next clear() deletes the row with it.
        parent->appendRow(item);
        if (node.children)
            addNodes(item, *node.children);
    }
}

// Redraws all that depends on the controller or the filter, and is called for each change of
// either. Just the visible one of tree and list is updated; the other catches up when the filter
// is typed or cleared, since setSearchText() ends here too.
void CrawlReviewView::refresh()
{
    const qsizetype found = m_controller.discoveredPages().size();
    const qsizetype selected = m_controller.selectedURLs().size();
    m_count->setText(tr("%n pages found", nullptr, int(found)));
    const auto &config = m_controller.activeConfig();
    m_startURL->setAddress(config ? std::optional(config->startURL) : std::nullopt);
    // The button says what it takes: the whole list, or the rows the user kept.
    m_download->setText(selected < found ? tr("Download Selected (%1)").arg(selected)
                                         : tr("Download All (%1)").arg(selected));
    // This also governs Return, whose shortcut checks whether the button is enabled.
    m_download->setEnabled(selected > 0);
    const bool filtering = !m_searchText.isEmpty();
    m_clearFilter->setVisible(filtering);
    m_matches->setVisible(filtering);
    // tr() puts the number found into %n and picks the plural form by it; arg() then fills %1. 12
    // chosen pages out of 40 read "12 of 40 selected".
    m_selected->setText(tr("%1 of %n selected", nullptr, int(found)).arg(QLocale().toString(selected)));
    const qint64 failed = m_controller.stats().failed;
    m_failedNote->setVisible(failed >= 1);
    m_failedNote->setText(
        tr("%n pages could not be scanned - they are listed, but their links were not followed.", nullptr, int(failed)));
    if (filtering) {
        refreshFiltered();
    } else {
        m_pages->setCurrentWidget(m_treeView);
        refreshChecks();
    }
}

// Walks the tree with a list of pending items instead of recursion. Each row's state is worked out
// from its own stored addresses, so the order in which rows are visited makes no difference.
void CrawlReviewView::refreshChecks()
{
    const QSet<QString> &selection = m_controller.selectedURLs();
    m_filling = true;
    QList<QStandardItem *> pending{m_treeModel->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem *item = pending.takeLast();
        for (int row = 0; row < item->rowCount(); ++row) {
            QStandardItem *child = item->child(row);
            const QStringList urls = child->data(subtreeRole).toStringList();
            // A partly chosen subtree shows it; a click on it then chooses the whole subtree.
            const qsizetype chosen
                = std::count_if(urls.begin(), urls.end(), [&](const QString &url) { return selection.contains(url); });
            // With 5 addresses, 0 chosen gives unchecked, 2 gives partly checked and 5 gives
            // checked. The test for zero comes first, because an empty subtree, 0 of 0, would
            // otherwise count as complete.
            const Qt::CheckState state = urls.isEmpty() || chosen == 0 ? Qt::Unchecked
                : chosen == urls.size()                               ? Qt::Checked
                                                                      : Qt::PartiallyChecked;
            // Rows whose state is already right are left alone, which spares a change signal and a
            // repaint for each of them.
            if (child->checkState() != state)
                child->setCheckState(state);
            pending.append(child);
        }
    }
    m_filling = false;
}

// Reuses the list's rows by position instead of making them anew at each keystroke. Going from 40
// matches to 5 deletes 35 rows from the end and rewrites the first 5.
void CrawlReviewView::refreshFiltered()
{
    const QList<DiscoveredPage> pages = filteredPages();
    m_matches->setText(tr("%n matches", nullptr, int(pages.size())));
    // The rows of the previous filter stay in the hidden list and are reused or cut when pages
    // match again.
    if (pages.isEmpty()) {
        m_pages->setCurrentWidget(m_noMatch);
        return;
    }
    m_pages->setCurrentWidget(m_list);
    const QSet<QString> &selection = m_controller.selectedURLs();
    m_filling = true;
    // takeItem() hands the row over to the caller, so it has to be deleted here.
    while (m_list->count() > pages.size())
        delete m_list->takeItem(m_list->count() - 1);
    for (int i = 0; i < pages.size(); ++i) {
        QListWidgetItem *row = m_list->item(i);
        // item() gives null past the last row. A row made with the list as its parent is appended
        // to it, which puts it at position i, since the rows before it exist by then.
        if (!row) {
            row = new QListWidgetItem(m_list);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        }
        row->setText(pages[i].title.isEmpty() ? pages[i].url : tr("%1 — %2").arg(isolated(pages[i].title), isolated(pages[i].url)));
        row->setToolTip(pages[i].url);
        // onPageItemChanged() reads the address from here, because the text may hold a title and
        // the invisible isolate characters.
        row->setData(Qt::UserRole, pages[i].url);
        // Set even when nothing is chosen: a list row shows no tick box until it has a check
        // state.
        row->setCheckState(selection.contains(pages[i].url) ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

// Turns a tick on a row into a change to every address beneath it. Ticking a folder of 12 pages
// adds the 12 to a copy of the selection, and unticking removes them; addresses outside the
// subtree keep their state.
void CrawlReviewView::onTreeItemChanged(QStandardItem *item)
{
    if (m_filling || !item)
        return;
    QSet<QString> selection = m_controller.selectedURLs();
    // From partly chosen a click goes to all chosen.
    const bool on = item->checkState() != Qt::Unchecked;
    for (const QString &url : item->data(subtreeRole).toStringList()) {
        if (on)
            selection.insert(url);
        else
            selection.remove(url);
    }
    m_controller.setSelectedURLs(selection);
    // The controller announces nothing when the set did not change; the
    // ticks are redrawn from it either way.
    refreshChecks();
}

// A list row stands for one page, so a single address is switched. The tree's rows above that page
// take their new state from refreshChecks() once the filter is cleared.
void CrawlReviewView::onPageItemChanged(QListWidgetItem *item)
{
    if (m_filling || !item)
        return;
    m_controller.setSelected(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}
