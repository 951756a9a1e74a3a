// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"

#include <QDialog>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class FolderSearchField;
class FolderTargetRowsModel;
class ModelContainer;
class QListView;

// "Move Contents To…": picks the folder that receives the contents of a
// folder being deleted. It shows Inbox (with its sub-folders) and every user
// folder as one indented tree that the search field narrows, and never
// offers the folder being deleted, anything below it, or a crawl folder (one
// with a crawl.json, or holding crawled pages) with its sub-folders. A click
// hands the folder's path over and closes the sheet.
class FolderTargetPickerSheet : public QDialog
{
    Q_OBJECT
public:
    using SelectHandler = std::function<void(const QString &path)>;

    // `libraryRoot` empty: no library (only an empty list can show).
    FolderTargetPickerSheet(QString excludedPath, SelectHandler onSelect, QString libraryRoot,
                            std::shared_ptr<ModelContainer> container, QWidget *parent = nullptr);

    // The synthetic Inbox, then the scanned folders, each passed through filterExcluded.
    QList<ArchivFolder> candidateFolders() const;
    // The folder as offered (fresh records, never a crawl folder), or nothing when it is left out.
    std::optional<ArchivFolder> filterExcluded(const ArchivFolder &folder) const;
    // The rows shown: the candidates narrowed by the search text, every level flattened.
    const QList<FlatArchivItem> &visibleRows() const;
    FolderTargetRowsModel *rowsModel() const { return m_rows; }

    void selectFolder(const QString &path);

    FolderHierarchyService &folderService() { return m_folderService; }
    FolderSearchField *searchField() const { return m_search; }
    QListView *listView() const { return m_list; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadPickerFolders();
    void reloadCrawlItemFolders();
    void rebuildRows();

    QString m_excludedPath;
    SelectHandler m_onSelect;
    QString m_libraryRoot;
    std::shared_ptr<ModelContainer> m_container;
    FolderHierarchyService m_folderService;
    QList<ArchivFolder> m_inboxChildren;
    QSet<QString> m_crawlItemFolderPaths;
    bool m_loaded = false;

    FolderSearchField *m_search;
    QListView *m_list;
    FolderTargetRowsModel *m_rows;
};
