// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarModel.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// Holds the sidebar's rows as a tree of heap nodes under a hidden root and presents it through
// Qt's item model interface, with each index carrying its node's raw pointer. The setters keep
// their input even while the matching section is hidden, and setSections builds the section from
// those stored lists when it appears. Two hashes map paths to folder and collection nodes for
// quick lookup; they don't own the nodes, so entries have to go whenever nodes do. Each structural
// change sits between Qt's begin and end calls, which lets attached views and persistent indexes
// follow along.
constexpr SidebarModel::Section canonicalSections[] = {SidebarModel::Section::library, SidebarModel::Section::archiv,
                                                       SidebarModel::Section::collections};

} // namespace

// The root exists from the start and is not itself a row: nodeOf returns it for an invalid index,
// and indexOf turns it back into one.
SidebarModel::SidebarModel(QObject *parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) {}

SidebarModel::~SidebarModel() = default;

// Static, because a title depends only on the enum value. The empty string after the switch covers
// a value outside the three enumerators.
QString SidebarModel::sectionTitle(Section section)
{
    switch (section) {
    case Section::library:
        return QCoreApplication::translate("LibrarySidebar", "Library");
    case Section::archiv:
        return QCoreApplication::translate("LibrarySidebar", "Archive");
    case Section::collections:
        return QCoreApplication::translate("LibrarySidebar", "Collections");
    }
    return {};
}

// An invalid index means the root, so index() and rowCount() need no special case for top-level
// rows. Other callers that want a real row must test isValid() first. A valid index is
// dereferenced as it is, so it must come from this model and its node must still exist.
SidebarModel::Node *SidebarModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

// Searches the parent's children, so the cost grows with the number of siblings. The node must
// have a parent; indexOf filters out the root before calling this.
int SidebarModel::rowOf(const Node *node) const
{
    const Node *parent = node->parent;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == node)
            return int(i);
    }
    return -1;
}

// Accepts null and answers with an invalid index, which lets the lookups below pass on a failed
// search unchecked. The row is computed anew on each call, since nodes don't store a position that
// inserts and removals would make stale.
QModelIndex SidebarModel::indexOf(const Node *node) const
{
    if (!node || node == m_root.get())
        return {};
    return createIndex(rowOf(node), 0, const_cast<Node *>(node));
}

SidebarModel::Node *SidebarModel::sectionNode(Section section) const
{
    for (const auto &child : m_root->children) {
        if (child->section == section)
            return child.get();
    }
    return nullptr;
}

QList<SidebarModel::Section> SidebarModel::sections() const
{
    QList<Section> shown;
    for (const auto &child : m_root->children)
        shown.append(child->section);
    return shown;
}

// Applies only the difference: a section that is shown and still wanted keeps its node, and with
// it the view's expansion below. The order and duplicates in the wanted list have no effect,
// because rows follow the enum order.
void SidebarModel::setSections(const QList<Section> &wanted)
{
    for (Section section : canonicalSections) {
        Node *existing = sectionNode(section);
        const bool want = wanted.contains(section);
        if (existing && !want) {
            const int row = rowOf(existing);
            // The row is announced while the node still exists. The hashes are emptied before the
            // erase because they hold raw pointers into the subtree that the erase frees.
            beginRemoveRows({}, row, row);
            if (section == Section::archiv)
                m_folderNodes.clear();
            if (section == Section::collections)
                m_collectionNodes.clear();
            m_root->children.erase(m_root->children.begin() + row);
            endRemoveRows();
        } else if (!existing && want) {
            // The new header goes after the shown sections with a smaller enum value. With Library
            // (0) and Collections (2) shown, adding Archiv (1) counts one smaller section and
            // inserts at row 1.
            int row = 0;
            for (const auto &child : m_root->children) {
                if (int(child->section) < int(section))
                    ++row;
            }
            auto node = std::make_unique<Node>();
            node->kind = RowKind::section;
            node->section = section;
            node->parent = m_root.get();
            // The section is filled before it is attached, so a single row insertion brings in the
            // header with its whole subtree and no separate signals are needed for the children.
            if (section == Section::library) {
                for (SidebarFilter filter : m_filters) {
                    auto row = std::make_unique<Node>();
                    row->kind = RowKind::filter;
                    row->section = section;
                    row->filter = filter;
                    row->parent = node.get();
                    node->children.push_back(std::move(row));
                }
            } else if (section == Section::archiv) {
                for (const ArchivFolder &folder : m_folders)
                    node->children.push_back(makeFolderNode(folder, 0, node.get()));
            } else if (section == Section::collections) {
                fillCollections(node.get());
            }
            // The node's address survives the move into the vector, because only the owning
            // pointer moves. That also keeps the parent pointers already set in its children
            // valid.
            Node *raw = node.get();
            beginInsertRows({}, row, row);
            m_root->children.insert(m_root->children.begin() + row, std::move(node));
            if (section == Section::archiv)
                indexFolders(raw);
            endInsertRows();
        }
    }
}

// Replaces all filter rows when the list differs, even by order alone, so indexes to the old rows
// become invalid.
void SidebarModel::setFilters(const QList<SidebarFilter> &filters)
{
    if (filters == m_filters)
        return;
    // Stored before the section check, so that filters set while Library is hidden are there when
    // setSections builds it.
    m_filters = filters;
    Node *section = sectionNode(Section::library);
    if (!section)
        return;
    const QModelIndex parent = indexOf(section);
    // Qt needs a last row that is not before the first, so an empty range must not be announced.
    // The early return for an empty new list keeps the same rule for the insertion.
    if (!section->children.empty()) {
        beginRemoveRows(parent, 0, int(section->children.size()) - 1);
        section->children.clear();
        endRemoveRows();
    }
    if (filters.isEmpty())
        return;
    beginInsertRows(parent, 0, int(filters.size()) - 1);
    for (SidebarFilter filter : filters) {
        auto row = std::make_unique<Node>();
        row->kind = RowKind::filter;
        row->section = Section::library;
        row->filter = filter;
        row->parent = section;
        section->children.push_back(std::move(row));
    }
    endInsertRows();
}

// Copies a folder and everything below it into nodes, depth first, with the level rising by one at
// each step. It leaves m_folderNodes alone; callers register the subtree once it is in place.
std::unique_ptr<SidebarModel::Node> SidebarModel::makeFolderNode(const ArchivFolder &folder, int level, Node *parent)
{
    auto node = std::make_unique<Node>();
    node->kind = RowKind::folder;
    node->section = Section::archiv;
    node->path = folder.path;
    node->name = folder.name;
    node->isCrawlFolder = folder.isCrawlFolder;
    node->level = level;
    node->parent = parent;
    for (const ArchivFolder &child : folder.children)
        node->children.push_back(makeFolderNode(child, level + 1, node.get()));
    return node;
}

// Registers the descendants but not the node passed in. That suits the Archiv header, which has no
// path; a caller passing a folder has to add that folder itself.
void SidebarModel::indexFolders(Node *node)
{
    for (const auto &child : node->children) {
        m_folderNodes.insert(child->path, child.get());
        indexFolders(child.get());
    }
}

// The list is kept even when Archiv is hidden, so a later setSections can build the tree from it.
// When Archiv is shown, the existing nodes are adjusted in place.
void SidebarModel::setFolders(const QList<ArchivFolder> &folders)
{
    m_folders = folders;
    if (Node *section = sectionNode(Section::archiv))
        syncFolders(section, folders, 0);
}

// Makes the parent's rows match the given list in two passes: first it drops rows whose path is
// gone, then it walks the new order and keeps, removes or inserts at each position. Rows are
// matched by path among the children of one parent, so a kept node has the right level already.
void SidebarModel::syncFolders(Node *parent, const QList<ArchivFolder> &folders, int level)
{
    // Stays usable for the whole call: the work here changes rows below this parent, while the
    // parent's own siblings are touched only after the recursive call returns.
    const QModelIndex parentIndex = indexOf(parent);
    QHash<QString, int> wanted;
    for (int i = 0; i < folders.size(); ++i)
        wanted.insert(folders[i].path, i);

    // Rows that went, in runs from the end so the earlier rows keep their numbers.
    for (int row = int(parent->children.size()) - 1; row >= 0;) {
        if (wanted.contains(parent->children[size_t(row)]->path)) {
            --row;
            continue;
        }
        // Extends the run upwards over neighbouring rows that are also gone. With rows A B C D and
        // only A and D wanted, the walk keeps D, finds C, extends to B, removes rows 1 to 2 in one
        // step and goes on at row 0.
        int first = row;
        while (first > 0 && !wanted.contains(parent->children[size_t(first - 1)]->path))
            --first;
        beginRemoveRows(parentIndex, first, row);
        for (int r = first; r <= row; ++r) {
            // Removing a row frees its whole subtree, so the paths of all descendants must leave
            // the hash too, or folderIndex would hand out pointers to freed nodes.
            QList<Node *> stack{parent->children[size_t(r)].get()};
            while (!stack.isEmpty()) {
                Node *gone = stack.takeLast();
                m_folderNodes.remove(gone->path);
                for (const auto &child : gone->children)
                    stack.append(child.get());
            }
        }
        parent->children.erase(parent->children.begin() + first, parent->children.begin() + row + 1);
        endRemoveRows();
        row = first - 1;
    }

    // Positions before i already match the new list, and rows from i on are still to be settled.
    for (int i = 0; i < folders.size(); ++i) {
        const ArchivFolder &folder = folders[i];
        if (size_t(i) < parent->children.size() && parent->children[size_t(i)]->path == folder.path) {
            Node *node = parent->children[size_t(i)].get();
            // Name and crawl flag can change while the path stays the same. Updating them in the
            // node avoids a removal, which would cost the view its expansion and selection there.
            if (node->isCrawlFolder != folder.isCrawlFolder || node->name != folder.name) {
                node->isCrawlFolder = folder.isCrawlFolder;
                node->name = folder.name;
                const QModelIndex changed = index(i, 0, parentIndex);
                emit dataChanged(changed, changed);
            }
            syncFolders(node, folder.children, level + 1);
            continue;
        }
        // A kept row further down that now sorts later: take it out and place it anew.
        if (size_t(i) < parent->children.size()) {
            // Removing row i brings the wanted row closer. For rows A B C and a new order C A B, A
            // and B are removed in turn until C stands at position 0; A and B are then built anew
            // behind it.
            bool laterKept = false;
            for (size_t j = size_t(i) + 1; j < parent->children.size(); ++j)
                laterKept = laterKept || parent->children[j]->path == folder.path;
            if (laterKept || wanted.value(parent->children[size_t(i)]->path, -1) < i) {
                beginRemoveRows(parentIndex, i, i);
                QList<Node *> stack{parent->children[size_t(i)].get()};
                while (!stack.isEmpty()) {
                    Node *gone = stack.takeLast();
                    m_folderNodes.remove(gone->path);
                    for (const auto &child : gone->children)
                        stack.append(child.get());
                }
                parent->children.erase(parent->children.begin() + i);
                endRemoveRows();
                // Cancels the loop's increment so that the same wanted folder is tried again
                // against the row that has moved up.
                --i;
                continue;
            }
        }
        // Nothing further down has this path, so the row is new or was taken out earlier in this
        // loop. For rows A C and a new list A B C, B goes in at position 1 and C then matches at
        // 2.
        auto node = makeFolderNode(folder, level, parent);
        Node *raw = node.get();
        beginInsertRows(parentIndex, i, i);
        parent->children.insert(parent->children.begin() + i, std::move(node));
        // indexFolders covers only what lies below the node, so the node registers itself here.
        m_folderNodes.insert(raw->path, raw);
        indexFolders(raw);
        endInsertRows();
    }
}

// Fills an empty section node from m_collectionRows, which must be up to date by then. It emits
// nothing; the caller announces the rows or attaches the section afterwards.
void SidebarModel::fillCollections(Node *section)
{
    m_collectionNodes.clear();
    // The section then gets one caption row. It has no path and is not in the hash, so
    // collectionIndex can't find it.
    if (m_collectionRows.isEmpty()) {
        auto caption = std::make_unique<Node>();
        caption->kind = RowKind::caption;
        caption->section = Section::collections;
        caption->parent = section;
        section->children.push_back(std::move(caption));
        return;
    }
    section->children.reserve(size_t(m_collectionRows.size()));
    for (const CollectionRow &row : m_collectionRows) {
        auto node = std::make_unique<Node>();
        node->kind = RowKind::collection;
        node->section = Section::collections;
        node->path = row.path;
        node->name = row.name;
        node->iconName = row.iconName;
        node->level = row.level;
        node->hasChildren = row.hasChildren;
        node->parent = section;
        m_collectionNodes.insert(row.path, node.get());
        section->children.push_back(std::move(node));
    }
}

// Chooses between updating rows in place and replacing them all. Expanding a collection changes
// the number of visible rows and therefore takes the second way.
void SidebarModel::setCollectionRows(const QList<CollectionRow> &rows)
{
    if (rows == m_collectionRows)
        return;
    Node *section = sectionNode(Section::collections);
    if (!section) {
        m_collectionRows = rows;
        return;
    }
    const QModelIndex parent = indexOf(section);
    // Rows whose path stays at the same place only change their data, so
    // the view keeps its current row across an icon change or an expansion below.
    const bool sameShape = !rows.isEmpty() && rows.size() == m_collectionRows.size()
                           && std::equal(rows.begin(), rows.end(), m_collectionRows.begin(),
                                         [](const CollectionRow &a, const CollectionRow &b) { return a.path == b.path; });
    // Equal, non-empty lists of paths mean that child i belongs to rows[i] and that the hash
    // entries stay right. An empty list is excluded because the section then holds a caption and
    // not collection nodes.
    if (sameShape) {
        m_collectionRows = rows;
        for (int i = 0; i < rows.size(); ++i) {
            Node *node = section->children[size_t(i)].get();
            node->name = rows[i].name;
            node->iconName = rows[i].iconName;
            node->level = rows[i].level;
            node->hasChildren = rows[i].hasChildren;
        }
        // No role list is given, which tells views that any role may have changed.
        emit dataChanged(index(0, 0, parent), index(int(rows.size()) - 1, 0, parent));
        return;
    }
    if (!section->children.empty()) {
        beginRemoveRows(parent, 0, int(section->children.size()) - 1);
        m_collectionNodes.clear();
        section->children.clear();
        endRemoveRows();
    }
    m_collectionRows = rows;
    // An empty list still yields one row, the caption: max(1, 0) - 1 makes the range 0 to 0. Three
    // collections make it 0 to 2. The range has to equal what fillCollections adds.
    beginInsertRows(parent, 0, std::max<int>(1, int(rows.size())) - 1);
    fillCollections(section);
    endInsertRows();
}

// An unknown path gives a null pointer from the hash, and so an invalid index. The same happens
// while Collections is hidden, since setSections clears the hash.
QModelIndex SidebarModel::collectionIndex(const QString &path) const
{
    return indexOf(m_collectionNodes.value(path));
}

std::optional<SidebarModel::CollectionRow> SidebarModel::collectionAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return std::nullopt;
    const Node *node = nodeOf(index);
    if (node->kind != RowKind::collection)
        return std::nullopt;
    return CollectionRow{node->path, node->name, node->iconName, node->level, node->hasChildren};
}

QModelIndex SidebarModel::sectionIndex(Section section) const
{
    return indexOf(sectionNode(section));
}

// Scans the rows under Library; a filter that is not among the visible ones gives an invalid
// index.
QModelIndex SidebarModel::filterIndex(SidebarFilter filter) const
{
    Node *section = sectionNode(Section::library);
    if (!section)
        return {};
    for (const auto &child : section->children) {
        if (child->filter == filter)
            return indexOf(child.get());
    }
    return {};
}

QModelIndex SidebarModel::folderIndex(const QString &path) const
{
    return indexOf(m_folderNodes.value(path));
}

// The counterpart of selectionAt. A smart collection has no row in this tree, and the other kinds
// can also give an invalid index when their row isn't shown.
QModelIndex SidebarModel::indexFor(const SidebarSelection &selection) const
{
    switch (selection.kind()) {
    case SidebarSelection::Kind::filter:
        return filterIndex(selection.filterValue());
    case SidebarSelection::Kind::archivFolder:
        return folderIndex(selection.payload());
    case SidebarSelection::Kind::collection:
        return collectionIndex(selection.payload());
    case SidebarSelection::Kind::smartCollection:
        return {};
    }
    return {};
}

std::optional<SidebarSelection> SidebarModel::selectionAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return std::nullopt;
    const Node *node = nodeOf(index);
    switch (node->kind) {
    case RowKind::filter:
        return SidebarSelection::filter(node->filter);
    case RowKind::folder:
        return SidebarSelection::archivFolder(node->path);
    case RowKind::collection:
        return SidebarSelection::collection(node->path);
    case RowKind::section:
    case RowKind::caption:
        return std::nullopt;
    }
    return std::nullopt;
}

// Doesn't reject an invalid index: it reads the root, whose default kind is section. Callers that
// need to tell a header from no row at all must check validity themselves.
SidebarModel::RowKind SidebarModel::rowKind(const QModelIndex &index) const
{
    return nodeOf(index)->kind;
}

// Works for rows at any depth, because each node stores its section when it is built.
std::optional<SidebarModel::Section> SidebarModel::sectionOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return std::nullopt;
    return nodeOf(index)->section;
}

std::optional<ArchivFolder> SidebarModel::folderAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return std::nullopt;
    const Node *node = nodeOf(index);
    if (node->kind != RowKind::folder)
        return std::nullopt;
    ArchivFolder folder;
    folder.path = node->path;
    folder.name = node->name;
    folder.isCrawlFolder = node->isCrawlFolder;
    return folder;
}

// Refuses rows and columns outside the tree, as Qt may probe for them. The child's address goes
// into the index, and nodeOf reads it back from there.
QModelIndex SidebarModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (parent.isValid() && parent.column() != 0)
        return {};
    const Node *node = nodeOf(parent);
    if (size_t(row) >= node->children.size())
        return {};
    return createIndex(row, 0, node->children[size_t(row)].get());
}

// A section's parent is the root, which indexOf turns into the invalid index that Qt expects for
// top-level rows.
QModelIndex SidebarModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOf(nodeOf(child)->parent);
}

int SidebarModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int SidebarModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        switch (node->kind) {
        case RowKind::section:
            return sectionTitle(node->section);
        case RowKind::filter:
            return title(node->filter);
        case RowKind::folder:
        case RowKind::collection:
            return node->name;
        case RowKind::caption:
            return QCoreApplication::translate("LibrarySidebar", "No collections yet");
        }
        return {};
    case Qt::ToolTipRole:
        if (node->kind == RowKind::folder || node->kind == RowKind::collection)
            return node->path;
        // The header's add button, shown while the pointer is over the header.
        if (node->kind == RowKind::section && node->section == Section::archiv)
            return QCoreApplication::translate("LibrarySidebar", "Create new folder");
        if (node->kind == RowKind::section && node->section == Section::collections)
            return QCoreApplication::translate("LibrarySidebar", "Create new collection");
        return {};
    case rowKindRole:
        return int(node->kind);
    case sectionRole:
        return int(node->section);
    // Other rows answer with an invalid variant; their node still carries the default filter
    // value, which would otherwise pass for a real one.
    case filterRole:
        return node->kind == RowKind::filter ? QVariant(int(node->filter)) : QVariant();
    case pathRole:
        return node->kind == RowKind::folder || node->kind == RowKind::collection ? QVariant(node->path) : QVariant();
    case levelRole:
        return node->level;
    // Collection rows are a flat list without child nodes, so their answer comes from the stored
    // flag. Folders are nested and can simply look at their children.
    case hasSubfoldersRole:
        if (node->kind == RowKind::collection)
            return node->hasChildren;
        return node->kind == RowKind::folder && !node->children.empty();
    case isCrawlFolderRole:
        return node->isCrawlFolder;
    case iconNameRole:
        if (node->kind == RowKind::filter)
            return iconName(node->filter);
        if (node->kind == RowKind::folder)
            return QStringLiteral("folder");
        if (node->kind == RowKind::collection)
            return node->iconName.value_or(QStringLiteral("folder"));
        return {};
    default:
        return {};
    }
}

// An invalid index stands for the space outside the rows, which therefore accepts drops too.
// Headers take drops but can't be selected or dragged, and the caption is merely enabled.
Qt::ItemFlags SidebarModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const Node *node = nodeOf(index);
    if (node->kind == RowKind::section)
        return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    if (node->kind == RowKind::caption)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
