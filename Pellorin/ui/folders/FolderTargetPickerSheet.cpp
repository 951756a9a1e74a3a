// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/FolderTargetPickerSheet.h"

#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/folders/FolderSearchField.h"
#include "Pellorin/ui/folders/FolderSheetIcons.h"
#include "Pellorin/ui/folders/FolderTargetRowsModel.h"
#include "Pellorin/ui/folders/SheetFonts.h"

#include "platform/objectstore/ModelContainer.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Horizontal and vertical measures of a row in pixels, shared by sizeHint and paint.
constexpr int rowLeading = 14;
constexpr int indentPerLevel = 16;
constexpr int rowTrailing = 12;
constexpr int rowVertical = 8;
constexpr int symbolSpacing = 4;

// One row: folder symbol and name, indented by depth.
class FolderRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height must come from the same font that paint uses for the name. A font height of 17
    // gives 17 + 2 * 8 = 33.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QWidget *view = option.widget;
        const int text = QFontMetrics(view ? SheetFonts::subheadline(*view) : option.font).height();
        return {option.rect.width(), text + 2 * rowVertical};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The style draws only the row's panel, such as the hover highlight. Text and icon are
        // cleared from this copy because they are painted by hand below, at the indented position.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        background.icon = QIcon();
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, option.widget);

        const QWidget *view = option.widget;
        const QFont nameFont = view ? SheetFonts::subheadline(*view) : option.font;
        const QFont symbolFont = view ? SheetFonts::caption(*view) : option.font;
        const int depth = index.data(FolderTargetRowsModel::depthRole).toInt();
        // Depth moves the left edge only: at depth 2 the content starts 14 + 16 * 2 = 46 pixels
        // in, and the right edge stays 12 pixels short of the row's end.
        const QRect content = option.rect.adjusted(rowLeading + indentPerLevel * depth, 0, -rowTrailing, 0);
        const int symbol = QFontMetrics(symbolFont).height();
        const QRect symbolRect(content.left(), content.center().y() - symbol / 2, symbol, symbol);
        const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        icon.paint(painter, symbolRect, Qt::AlignCenter, QIcon::Disabled);

        const QRect textRect = content.adjusted(symbol + symbolSpacing, 0, 0, 0);
        painter->save();
        painter->setFont(nameFont);
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                    : QPalette::Text));
        // Deep rows have less room, so the name is shortened to what is left after indent and
        // symbol. The model's tooltip still gives it in full.
        const QString name = QFontMetrics(nameFont).elidedText(index.data().toString(), Qt::ElideRight,
                                                               textRect.width());
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
        painter->restore();
    }
};

// The list keeps a margin above its first and below its last row.
class FolderList : public QListView
{
public:
    explicit FolderList(QWidget *parent) : QListView(parent) { setViewportMargins(0, 6, 0, 6); }
};

// Strips only spaces and tabs from both ends, and leaves inner blanks and other whitespace alone:
// a tab, "a b" and two spaces become "a b".
QString withoutSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    // Testing against start keeps blank-only text in range: for three spaces start is already 3,
    // so end stays 3 and the result is empty.
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Flattens the tree with each parent directly before its descendants, which lets the list show a
// tree by indentation alone. A with child B, followed by C, gives A at 0, B at 1 and C at 0.
QList<FlatArchivItem> everyLevel(const QList<ArchivFolder> &folders, int depth = 0)
{
    QList<FlatArchivItem> rows;
    for (const ArchivFolder &folder : folders) {
        rows.append(FlatArchivItem{folder, depth});
        rows.append(everyLevel(folder.children, depth + 1));
    }
    return rows;
}

} // namespace

// Sets up the widgets first, then the connections, then the first rows, since rebuildRows reads
// m_search and writes to m_rows. The folders on disk are not read here; that waits for showEvent.
FolderTargetPickerSheet::FolderTargetPickerSheet(QString excludedPath, SelectHandler onSelect, QString libraryRoot,
                                                 std::shared_ptr<ModelContainer> container, QWidget *parent)
    : QDialog(parent)
    , m_excludedPath(std::move(excludedPath))
    , m_onSelect(std::move(onSelect))
    , m_libraryRoot(std::move(libraryRoot))
    , m_container(std::move(container))
{
    setObjectName(QStringLiteral("FolderTargetPickerSheet"));
    setWindowTitle(tr("Move Contents To…"));
    setModal(true);
    setFixedSize(320, 420);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, 12, 14, 12);
    auto *title = new QLabel(tr("Move Contents To…"), this);
    title->setFont(SheetFonts::headline(*this));
    header->addWidget(title);
    header->addStretch();
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoRaise(true);
    close->setIcon(FolderSheetIcons::icon(QStringLiteral("close")));
    close->setToolTip(tr("Close"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    layout->addLayout(header);

    m_search = new FolderSearchField(tr("Search folders..."), this);
    layout->addWidget(m_search);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    m_rows = new FolderTargetRowsModel(this);
    m_list = new FolderList(this);
    m_list->setObjectName(QStringLiteral("folders"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new FolderRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    // Holds because sizeHint depends on the font and not on the row, so the view need not measure
    // each one.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hover feedback needs move events without a pressed button.
    m_list->setMouseTracking(true);
    // No row stays selected, as a click is already the choice; clicked is still emitted in this
    // mode. The list also refuses focus, so the keyboard stays with the search field.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    QPalette plain = m_list->palette();
    plain.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_list->setPalette(plain);
    layout->addWidget(m_list, 1);

    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        selectFolder(index.data(FolderTargetRowsModel::pathRole).toString());
    });
    connect(m_search, &FolderSearchField::textChanged, this, &FolderTargetPickerSheet::rebuildRows);
    connect(&m_folderService, &FolderHierarchyService::archivFoldersChanged, this,
            &FolderTargetPickerSheet::rebuildRows);
    if (m_container) {
        // A save can add crawled items or change their folders, so the set of crawl folders is
        // read again before the rows are filtered with it.
        connect(m_container.get(), &ModelContainer::didSave, this, [this] {
            reloadCrawlItemFolders();
            rebuildRows();
        });
    }
    // The set must be filled before rebuildRows, which filters by it.
    reloadCrawlItemFolders();
    rebuildRows();
    m_search->lineEdit()->setFocus();
}

// Loads on the first show only. Later shows keep the folders already held, and m_loaded is set
// before the load begins.
void FolderTargetPickerSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        loadPickerFolders();
    }
}

void FolderTargetPickerSheet::loadPickerFolders()
{
    m_folderService.loadFolders(m_libraryRoot);
    // Inbox's sub-folders are scanned separately because candidateFolders builds the Inbox entry
    // itself and attaches them there.
    if (!m_libraryRoot.isEmpty())
        m_inboxChildren = FolderHierarchyService::scanFolders(m_libraryRoot + QStringLiteral("/Archiv/Inbox"));
    // m_inboxChildren was filled after loadFolders, and no signal announces it, so the rows are
    // rebuilt explicitly.
    rebuildRows();
}

// Rebuilds the set of folders that hold crawled items. With no library, no container or a failed
// fetch it stays empty, and filterExcluded then goes by the excluded path and crawl.json alone.
void FolderTargetPickerSheet::reloadCrawlItemFolders()
{
    m_crawlItemFolderPaths.clear();
    if (m_libraryRoot.isEmpty() || !m_container)
        return;
    auto items = m_container->mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return;
    // Paths are made absolute to compare with ArchivFolder::path: for the root "/lib" and the item
    // folder "Web/Site" the entry is "/lib/Archiv/Web/Site".
    const QString archiv = m_libraryRoot + QStringLiteral("/Archiv/");
    for (const auto &item : *items) {
        if (item->crawlSessionID())
            m_crawlItemFolderPaths.insert(archiv + item->physicalFolderPath());
    }
}

// Inbox goes through the same filter as the other folders, so it too disappears when it is the
// excluded folder. It is listed first, and only when there is a library root.
QList<ArchivFolder> FolderTargetPickerSheet::candidateFolders() const
{
    QList<ArchivFolder> candidates;
    if (!m_libraryRoot.isEmpty()) {
        ArchivFolder inbox;
        inbox.path = m_libraryRoot + QStringLiteral("/Archiv/Inbox");
        inbox.name = tr("Inbox");
        inbox.children = m_inboxChildren;
        candidates.append(inbox);
    }
    candidates.append(m_folderService.archivFolders());

    QList<ArchivFolder> offered;
    for (const ArchivFolder &folder : std::as_const(candidates)) {
        if (auto kept = filterExcluded(folder))
            offered.append(std::move(*kept));
    }
    return offered;
}

// Returns nothing for a folder that must not be offered, which drops its whole branch, since its
// children are then never visited. Otherwise it returns a copy whose children have passed the same
// test.
std::optional<ArchivFolder> FolderTargetPickerSheet::filterExcluded(const ArchivFolder &folder) const
{
    // The added slash limits the match to real descendants: excluding "/lib/Archiv/Work" drops
    // "/lib/Archiv/Work/2024" but keeps "/lib/Archiv/Workshop". An empty excluded path has to be
    // ruled out first, or the prefix would be "/" and match every absolute path.
    const bool excluded = !m_excludedPath.isEmpty()
        && (folder.path == m_excludedPath || folder.path.startsWith(m_excludedPath + QLatin1Char('/')));
    // The file check comes last, so the disk is asked only about folders that the tests in memory
    // let through. It runs again on each rebuild, and so on each change of the search text.
    if (excluded || m_crawlItemFolderPaths.contains(folder.path)
        || LibraryFileOps::exists(folder.path + QStringLiteral("/crawl.json")))
        return std::nullopt;
    // Only path, name and the filtered children are carried over; any other field keeps its
    // default.
    ArchivFolder copy;
    copy.path = folder.path;
    copy.name = folder.name;
    for (const ArchivFolder &child : folder.children) {
        if (auto kept = filterExcluded(child))
            copy.children.append(std::move(*kept));
    }
    return copy;
}

const QList<FlatArchivItem> &FolderTargetPickerSheet::visibleRows() const
{
    return m_rows->rows();
}

// Exclusion comes before the search, so a query cannot bring back a folder that must not be
// offered. A query of only spaces or tabs counts as empty and shows all candidates.
void FolderTargetPickerSheet::rebuildRows()
{
    const QString query = withoutSpacesAndTabs(m_search->text());
    const QList<ArchivFolder> candidates = candidateFolders();
    m_rows->setRows(everyLevel(query.isEmpty() ? candidates : FolderHierarchyService::filterFolders(candidates, query)));
}

// The handler runs before accept(), so the sheet is still open during the call. Without a handler
// the sheet just closes.
void FolderTargetPickerSheet::selectFolder(const QString &path)
{
    if (m_onSelect)
        m_onSelect(path);
    accept();
}
