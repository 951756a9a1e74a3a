// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/SidebarFilter.h"
#include "Pellorin/itemlist/SidebarSelection.h"

#include "platform/core/SingleShotTimer.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class Settings;

// What the item list shows, as the sidebar hands it to the main window.
struct SidebarScope {
    SidebarFilter filter = SidebarFilter::allItems;
    std::optional<QString> collectionPath;
    // The main window's smart-collection choice; the sidebar only ever clears it.
    std::optional<QString> smartCollectionID;
    std::optional<QString> tag;

    bool operator==(const SidebarScope &) const = default;
};

// The sidebar's state and rules without its widgets: the one selection and
// how it reaches the main window and the settings, the filters the user hid
// and their order, the expanded folders and collections, and the back stack
// of navigations into folders. Main thread.
class SidebarState : public QObject
{
    Q_OBJECT
public:
    struct Links {
        std::function<std::optional<QString>()> libraryRoot;
        // The item list's back-button label; empty means none.
        std::function<QString()> backTargetDescription;
        std::function<void(const QString &)> setBackTargetDescription;
        SingleShotTimer::Factory timers = &SingleShotTimer::make;
    };

    explicit SidebarState(Links links, Settings *settings = nullptr, QObject *parent = nullptr);
    ~SidebarState() override;

    // --- Selection ---
    const std::optional<SidebarSelection> &selection() const { return m_selection; }
    // A change the user makes: the main window follows, the choice is stored
    // and the back stack is emptied (unless a navigation set it up).
    void setSelection(const std::optional<SidebarSelection> &selection);
    const SidebarScope &scope() const { return m_scope; }
    // The main window's own state, taken without echoing it back.
    void setScope(const SidebarScope &scope);
    // A tag clicked in the cloud (none: the chosen tag clicked again); the selection stays.
    void tagTapped(const std::optional<QString> &tag);

    // Replaces the selection by what may be restored: a hidden filter, a
    // folder that is gone, outside the library, in Inbox or a hidden crawl,
    // and any smart collection give way to the fallback filter.
    void restoreSelection();
    bool isExcludedFolderSelection(const SidebarSelection &selection) const;
    // Expands every folder between Archiv and `folderPath`, neither included.
    void expandAncestors(const QString &folderPath);

    // --- Filters ---
    const QSet<SidebarFilter> &hiddenFilters() const { return m_hiddenFilters; }
    const QList<SidebarFilter> &filterOrder() const { return m_filterOrder; }
    QList<SidebarFilter> visibleFilters() const;
    void loadHiddenFilters();
    void loadFilterOrder();
    void saveHiddenFilters();
    void saveFilterOrder();
    void hideFilter(SidebarFilter filter);
    void showFilter(SidebarFilter filter);
    void showAllFilters();
    // Moves the visible rows at `sources` to `target` (offsets before the
    // move); hidden filters keep their relative order at the end.
    void moveFilters(const QList<int> &sources, int target);

    // --- Expanded folders and collections (absolute paths), stored on every change ---
    const QSet<QString> &expandedFolders() const { return m_expandedFolders; }
    void setExpandedFolders(const QSet<QString> &paths);
    const QSet<QString> &expandedCollections() const { return m_expandedCollections; }
    void setExpandedCollections(const QSet<QString> &paths);
    void loadExpandedSets();

    // --- Navigation ---
    const QList<SidebarSelection> &backStack() const { return m_backStack; }
    // "NavigateToArchivFolder": `object` must be a text, the folder's path.
    void navigateToFolder(const QVariant &object);
    // "NavigateItemListBack".
    void navigateBack();
    void clearBackNavigation();
    // "CollectionRelocated" with "oldPath" and "newPath".
    void followRelocatedCollection(const QVariantMap &userInfo);

    // Each time the sidebar comes on screen: stored filters and expanded
    // sets, restore, an empty back stack, and "RefreshArchivFolders" 0.5 s later.
    void onShow();

    // `path` with the prefix `from` replaced by `to`, when it is `from` or lies below it.
    static QString rewritePathPrefix(const QString &path, const QString &from, const QString &to);
    // The canonical order with `stored` first: the decoded setting, else nothing.
    static std::optional<QList<SidebarFilter>> decodeFilterOrder(const QByteArray &data);
    static std::optional<QSet<SidebarFilter>> decodeHiddenFilters(const QByteArray &data);

    static constexpr int refreshDelayMs = 500;

signals:
    void selectionChanged();
    void scopeChanged();
    void filtersChanged();
    void expandedFoldersChanged();
    void expandedCollectionsChanged();

private:
    std::optional<QString> libraryRoot() const;
    Settings &settings() const;
    void applySelection(const std::optional<SidebarSelection> &selection);
    void setScopeFromSidebar(const SidebarScope &scope);
    void setBackLabel(const QString &label);

    Links m_links;
    Settings *m_settings;
    std::optional<SidebarSelection> m_selection;
    SidebarScope m_scope;
    QSet<SidebarFilter> m_hiddenFilters;
    QList<SidebarFilter> m_filterOrder;
    QSet<QString> m_expandedFolders;
    QSet<QString> m_expandedCollections;
    QList<SidebarSelection> m_backStack;
    bool m_isProgrammaticSelectionChange = false;
    std::unique_ptr<SingleShotTimer> m_refreshTimer;
};
