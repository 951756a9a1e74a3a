// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/SidebarFilter.h"
#include "Pellorin/itemlist/SidebarSelection.h"
#include "Pellorin/library/folders/ArchivFolder.h"

#include <QAbstractItemModel>

#include <memory>
#include <optional>
#include <vector>

// The sidebar's rows as one tree: a header row per shown section (Library,
// Archiv, Collections), the visible filters under Library and the folder
// tree under Archiv, and the visible collection rows (already flattened and
// indented by level) under Collections, or a caption while there are none.
// Folder rows are told apart by path; a new folder list changes only the
// rows that differ, so the view keeps its expansion and selection across rescans.
class SidebarModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum class RowKind { section, filter, folder, collection, caption };
    enum class Section { library, archiv, collections };
    enum Role {
        rowKindRole = Qt::UserRole + 1,
        sectionRole,
        filterRole,
        pathRole,
        levelRole,         // folders: 0 at the top of Archiv; collections likewise
        hasSubfoldersRole, // folders and collections
        isCrawlFolderRole, // folders
        iconNameRole,      // the symbol name shown beside the row
    };

    explicit SidebarModel(QObject *parent = nullptr);
    ~SidebarModel() override;

    void setSections(const QList<Section> &sections);
    QList<Section> sections() const;
    void setFilters(const QList<SidebarFilter> &filters);
    void setFolders(const QList<ArchivFolder> &folders);

    // One visible collection: what its row shows and does.
    struct CollectionRow {
        QString path;
        QString name;
        std::optional<QString> iconName;
        int level = 0;
        bool hasChildren = false;

        bool operator==(const CollectionRow &) const = default;
    };
    // The rows under Collections in the order given; none shows the empty caption.
    void setCollectionRows(const QList<CollectionRow> &rows);
    const QList<CollectionRow> &collectionRows() const { return m_collectionRows; }
    QModelIndex collectionIndex(const QString &path) const;
    std::optional<CollectionRow> collectionAt(const QModelIndex &index) const;

    QModelIndex sectionIndex(Section section) const;
    QModelIndex filterIndex(SidebarFilter filter) const;
    QModelIndex folderIndex(const QString &path) const;
    // The row a selection shows on, if it has one.
    QModelIndex indexFor(const SidebarSelection &selection) const;
    // What clicking the row selects; none for headers.
    std::optional<SidebarSelection> selectionAt(const QModelIndex &index) const;
    RowKind rowKind(const QModelIndex &index) const;
    std::optional<Section> sectionOf(const QModelIndex &index) const;
    // The folder a folder row shows (its sub-folders left empty), none for other rows.
    std::optional<ArchivFolder> folderAt(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static QString sectionTitle(Section section);

private:
    struct Node {
        RowKind kind = RowKind::section;
        Section section = Section::library;
        SidebarFilter filter = SidebarFilter::allItems;
        QString path;
        QString name;
        bool isCrawlFolder = false;
        std::optional<QString> iconName;
        bool hasChildren = false;
        int level = 0;
        Node *parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
    };

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node) const;
    int rowOf(const Node *node) const;
    Node *sectionNode(Section section) const;
    std::unique_ptr<Node> makeFolderNode(const ArchivFolder &folder, int level, Node *parent);
    void syncFolders(Node *parent, const QList<ArchivFolder> &folders, int level);
    void indexFolders(Node *node);
    void fillCollections(Node *section);

    std::unique_ptr<Node> m_root;
    QList<SidebarFilter> m_filters;
    QList<ArchivFolder> m_folders;
    QHash<QString, Node *> m_folderNodes;
    QList<CollectionRow> m_collectionRows;
    QHash<QString, Node *> m_collectionNodes;
};
