// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/SidebarState.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Holds the sidebar's selection, scope, filter order, expanded sets and back stack, and keeps them
// in step with the settings and the main window. A selection change runs through setSelection,
// which updates the scope, stores the choice and empties the back stack, unless a navigation has
// raised m_isProgrammaticSelectionChange first. Filters and expanded paths are JSON arrays, read
// at construction and again in onShow, and written when they change. A stored value that cannot be
// decoded leaves the state in memory as it is. restoreSelection depends on the hidden filters and
// expanded folders being loaded before it.
const QString hiddenFiltersKey = QStringLiteral("hiddenSidebarFilters");
const QString filterOrderKey = QStringLiteral("sidebarFilterOrder");
const QString expandedFoldersKey = QStringLiteral("expandedFoldersData");
const QString expandedCollectionsKey = QStringLiteral("expandedCollectionsData");
const QString hideCrawlFoldersKey = QStringLiteral("crawlerHideCrawlFoldersInSidebar");

// Empty data, as from an unset key, gives none, while "[]" gives an empty array. Callers rely on
// the difference: none keeps the current state and an empty array replaces it.
std::optional<QJsonArray> jsonArray(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

// One unknown name or non-string rejects the whole list: ["Inbox","Other"] gives none, not just
// inbox. Duplicates are kept.
std::optional<QList<SidebarFilter>> decodeFilters(const QByteArray &data)
{
    const auto array = jsonArray(data);
    if (!array)
        return std::nullopt;
    QList<SidebarFilter> filters;
    for (const QJsonValue &value : *array) {
        const auto filter = value.isString() ? sidebarFilterFromRawValue(value.toString()) : std::nullopt;
        if (!filter)
            return std::nullopt;
        filters.append(*filter);
    }
    return filters;
}

QByteArray encodeFilters(const QList<SidebarFilter> &filters)
{
    QJsonArray array;
    for (SidebarFilter filter : filters)
        array.append(rawValue(filter));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QSet<QString>> decodeStrings(const QByteArray &data)
{
    const auto array = jsonArray(data);
    if (!array)
        return std::nullopt;
    QSet<QString> strings;
    for (const QJsonValue &value : *array) {
        if (!value.isString())
            return std::nullopt;
        strings.insert(value.toString());
    }
    return strings;
}

QByteArray encodeStrings(const QSet<QString> &strings)
{
    // A set has no fixed order, so sorting makes equal sets produce the same stored bytes.
    QStringList sorted(strings.begin(), strings.end());
    sorted.sort();
    return QJsonDocument(QJsonArray::fromStringList(sorted)).toJson(QJsonDocument::Compact);
}

QByteArray storedData(Settings &settings, const QString &key)
{
    return settings.value(key).toByteArray();
}

// "/lib/Archiv/Art/" gives "/lib/Archiv". Both "/Art" and a text without a slash give "/", and "/"
// is its own parent, so a caller walking upwards needs its own stop condition.
QString parentPath(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    return trimmed.left(slash);
}

QString lastComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.section(QLatin1Char('/'), -1);
}

} // namespace

SidebarState::SidebarState(Links links, Settings *settings, QObject *parent)
    : QObject(parent)
    , m_links(std::move(links))
    , m_settings(settings)
    , m_filterOrder(allSidebarFilters())
{
    // The method is called through this because the constructor's parameter has the same name. The
    // member is set directly, so loading neither writes the selection back nor sends a signal.
    m_selection = SidebarSelection::loadPersisted(this->settings());
    if (!m_selection)
        m_selection = SidebarSelection::filter(SidebarFilter::allItems);
    // Read now as well as on showing: a restore that runs first (the library
    // arriving) expands folders, and that write must add to the stored set,
    // not replace it.
    loadHiddenFilters();
    // The order already holds the built-in list from the initializer, so a missing or unreadable
    // setting still leaves every filter in it.
    loadFilterOrder();
    loadExpandedSets();
}

SidebarState::~SidebarState() = default;

Settings &SidebarState::settings() const
{
    return m_settings ? *m_settings : Settings::shared();
}

// A missing callback, no value and an empty path all become none, so callers have one case to
// test.
std::optional<QString> SidebarState::libraryRoot() const
{
    if (!m_links.libraryRoot)
        return std::nullopt;
    const auto root = m_links.libraryRoot();
    if (!root || root->isEmpty())
        return std::nullopt;
    return root;
}

// --- Selection ---

void SidebarState::setSelection(const std::optional<SidebarSelection> &selection)
{
    // An equal selection ends here with nothing stored, no signal sent and the back stack
    // untouched.
    if (selection == m_selection)
        return;
    // Set before the scope, so that a receiver of scopeChanged already reads the new selection.
    m_selection = selection;
    applySelection(selection);
    if (selection)
        SidebarSelection::persist(selection, settings());
    else
        SidebarSelection::removePersistedIfStale(libraryRoot(), settings());
    // The flag covers a single change. Without it, a navigation would empty the back stack it has
    // just filled; once it is lowered, the next ordinary change empties the stack again.
    if (m_isProgrammaticSelectionChange)
        m_isProgrammaticSelectionChange = false;
    else
        clearBackNavigation();
    emit selectionChanged();
}

// Starts from a copy of the current scope and changes only the fields the selected kind governs.
// With nothing selected the scope stays as it was.
void SidebarState::applySelection(const std::optional<SidebarSelection> &selection)
{
    if (!selection)
        return;
    SidebarScope scope = m_scope;
    switch (selection->kind()) {
    case SidebarSelection::Kind::filter:
        scope.filter = selection->filterValue();
        scope.collectionPath.reset();
        scope.smartCollectionID.reset();
        scope.tag.reset();
        break;
    case SidebarSelection::Kind::collection:
    case SidebarSelection::Kind::archivFolder:
        // Both folder kinds travel as collectionPath. The filter goes back to allItems, so
        // choosing a folder after unread does not carry unread along.
        scope.collectionPath = selection->payload();
        scope.filter = SidebarFilter::allItems;
        scope.smartCollectionID.reset();
        scope.tag.reset();
        break;
    case SidebarSelection::Kind::smartCollection:
        // Filter, folder and tag keep their values here; only the smart-collection choice is
        // dropped.
        scope.smartCollectionID.reset();
        break;
    }
    setScopeFromSidebar(scope);
}

void SidebarState::setScope(const SidebarScope &scope)
{
    // Sends no signal, yet must be kept current: setScopeFromSidebar compares against it to decide
    // whether there is a change to announce.
    m_scope = scope;
}

void SidebarState::setScopeFromSidebar(const SidebarScope &scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    emit scopeChanged();
}

// The tag replaces filter and folder alike, so the new scope is all items with that tag, or all
// items without restriction when there is none.
void SidebarState::tagTapped(const std::optional<QString> &tag)
{
    SidebarScope scope = m_scope;
    scope.filter = SidebarFilter::allItems;
    scope.collectionPath.reset();
    scope.smartCollectionID.reset();
    scope.tag = tag;
    setScopeFromSidebar(scope);
}

bool SidebarState::isExcludedFolderSelection(const SidebarSelection &selection) const
{
    const auto root = libraryRoot();
    if (!selection.isArchivFolder() || !root)
        return false;
    const QString inbox = QDir::cleanPath(*root) + QStringLiteral("/Archiv/Inbox");
    const QString &path = selection.payload();
    // The added slash keeps a sibling such as "/lib/Archiv/Inbox2" from counting as part of Inbox.
    if (path == inbox || path.startsWith(inbox + QLatin1Char('/')))
        return true;
    // A crawl folder is recognised by a crawl.json file directly inside it; the disk is consulted
    // only while the setting is on.
    if (settings().boolValue(hideCrawlFoldersKey))
        return QFileInfo(QDir(path).filePath(QStringLiteral("crawl.json"))).isFile();
    return false;
}

// Walks up from the parent until it reaches Archiv. For "/lib/Archiv/A/B/C" it adds
// "/lib/Archiv/A/B" and "/lib/Archiv/A", then stops.
void SidebarState::expandAncestors(const QString &folderPath)
{
    QSet<QString> expanded = m_expandedFolders;
    QString current = parentPath(folderPath);
    while (lastComponent(current) != QLatin1String("Archiv")) {
        // Ends the walk for a path outside Archiv, which would otherwise reach "/" and repeat it
        // forever.
        if (!current.contains(QLatin1String("/Archiv")))
            break;
        expanded.insert(current);
        current = parentPath(current);
    }
    // Passing the whole set at once means at most one write and one signal, and none when every
    // ancestor was expanded already.
    setExpandedFolders(expanded);
}

void SidebarState::restoreSelection()
{
    const auto root = libraryRoot();
    // Until the library has an Archiv folder nothing is judged, so the stored selection is not
    // replaced while folders cannot be checked.
    if (!hasArchivFolder(root))
        return;
    std::optional<SidebarSelection> candidate = m_selection;
    if (candidate && isExcludedFolderSelection(*candidate))
        candidate.reset();
    const SidebarSelection fallback = SidebarSelection::filter(fallbackFilter(m_hiddenFilters));
    // Starts as the fallback, and only a candidate that passes its check below replaces it.
    SidebarSelection result = fallback;
    if (candidate) {
        switch (candidate->kind()) {
        case SidebarSelection::Kind::filter:
            if (!m_hiddenFilters.contains(candidate->filterValue()))
                result = *candidate;
            break;
        case SidebarSelection::Kind::smartCollection:
            break;
        case SidebarSelection::Kind::collection:
        case SidebarSelection::Kind::archivFolder:
            if (isDirectoryInsideLibrary(candidate->payload(), root))
                result = *candidate;
            break;
        }
    }
    // Done before the comparison below, so a restored folder has its ancestors expanded even when
    // the selection itself does not change.
    if (result.isArchivFolder())
        expandAncestors(result.payload());
    if (m_selection && *m_selection == result)
        return;
    // Goes through the normal path, so a fallback is also stored and replaces the entry that could
    // not be restored.
    setSelection(result);
}

// --- Filters ---

QList<SidebarFilter> SidebarState::visibleFilters() const
{
    QList<SidebarFilter> visible;
    // Follows the user's order, and moveFilters counts its offsets in this list rather than in
    // m_filterOrder.
    for (SidebarFilter filter : m_filterOrder) {
        if (!m_hiddenFilters.contains(filter))
            visible.append(filter);
    }
    return visible;
}

std::optional<QSet<SidebarFilter>> SidebarState::decodeHiddenFilters(const QByteArray &data)
{
    const auto filters = decodeFilters(data);
    if (!filters)
        return std::nullopt;
    return QSet<SidebarFilter>(filters->begin(), filters->end());
}

std::optional<QList<SidebarFilter>> SidebarState::decodeFilterOrder(const QByteArray &data)
{
    auto order = decodeFilters(data);
    if (!order)
        return std::nullopt;
    // Adds the filters the stored list lacks, in declaration order: ["Unread","Inbox"] becomes
    // unread, inbox, recent, allItems, favorites. An empty array gives the built-in order.
    for (SidebarFilter filter : allSidebarFilters()) {
        if (!order->contains(filter))
            order->append(filter);
    }
    return order;
}

void SidebarState::loadHiddenFilters()
{
    // Signals only when the decoded set differs, so reloading on each showing stays quiet if
    // nothing changed.
    if (const auto hidden = decodeHiddenFilters(storedData(settings(), hiddenFiltersKey)); hidden && *hidden != m_hiddenFilters) {
        m_hiddenFilters = *hidden;
        emit filtersChanged();
    }
}

void SidebarState::loadFilterOrder()
{
    if (const auto order = decodeFilterOrder(storedData(settings(), filterOrderKey)); order && *order != m_filterOrder) {
        m_filterOrder = *order;
        emit filtersChanged();
    }
}

void SidebarState::saveHiddenFilters()
{
    QList<SidebarFilter> hidden;
    // Walks the fixed list instead of the set, so the same hidden filters are stored in the same
    // order.
    for (SidebarFilter filter : allSidebarFilters()) {
        if (m_hiddenFilters.contains(filter))
            hidden.append(filter);
    }
    settings().setValue(hiddenFiltersKey, encodeFilters(hidden));
}

void SidebarState::saveFilterOrder()
{
    settings().setValue(filterOrderKey, encodeFilters(m_filterOrder));
}

// The selection is left alone even if it is this filter; restoreSelection is what moves it to a
// visible one.
void SidebarState::hideFilter(SidebarFilter filter)
{
    m_hiddenFilters.insert(filter);
    saveHiddenFilters();
    emit filtersChanged();
}

void SidebarState::showFilter(SidebarFilter filter)
{
    m_hiddenFilters.remove(filter);
    saveHiddenFilters();
    emit filtersChanged();
}

void SidebarState::showAllFilters()
{
    m_hiddenFilters.clear();
    saveHiddenFilters();
    emit filtersChanged();
}

// Takes the moving rows out and puts them back as a block. With all five visible in the built-in
// order, source 0 and target 3, one moving row lies before the target, so inbox goes in at 3 - 1 =
// 2: recent, allItems, inbox, favorites, unread.
void SidebarState::moveFilters(const QList<int> &sources, int target)
{
    const QList<SidebarFilter> visible = visibleFilters();
    QList<int> offsets;
    // Out-of-range offsets are dropped, and so are repeats, which would inflate the count of rows
    // before the target.
    for (int offset : sources) {
        if (offset >= 0 && offset < visible.size() && !offsets.contains(offset))
            offsets.append(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    // The upper bound is the size itself, which means behind the last row.
    target = std::clamp(target, 0, int(visible.size()));
    QList<SidebarFilter> moving;
    QList<SidebarFilter> remaining;
    for (int i = 0; i < visible.size(); ++i)
        (offsets.contains(i) ? moving : remaining).append(visible[i]);
    const int before = int(std::count_if(offsets.begin(), offsets.end(), [target](int o) { return o < target; }));
    QList<SidebarFilter> order = remaining;
    // The target counts rows before the removal, so each moved row above it shifts the insertion
    // point up by one.
    int at = target - before;
    for (SidebarFilter filter : moving)
        order.insert(at++, filter);
    // visibleFilters left the hidden filters out, so they are added back here; without this they
    // would vanish from the stored order.
    for (SidebarFilter filter : m_filterOrder) {
        if (m_hiddenFilters.contains(filter))
            order.append(filter);
    }
    m_filterOrder = order;
    saveFilterOrder();
    emit filtersChanged();
}

// --- Expanded sets ---

void SidebarState::setExpandedFolders(const QSet<QString> &paths)
{
    // Stops needless writes and signals, which matters because loadExpandedSets and
    // expandAncestors come through here too.
    if (paths == m_expandedFolders)
        return;
    m_expandedFolders = paths;
    settings().setValue(expandedFoldersKey, encodeStrings(paths));
    emit expandedFoldersChanged();
}

void SidebarState::setExpandedCollections(const QSet<QString> &paths)
{
    if (paths == m_expandedCollections)
        return;
    m_expandedCollections = paths;
    settings().setValue(expandedCollectionsKey, encodeStrings(paths));
    emit expandedCollectionsChanged();
}

// Loading uses the setters, so a set that differs from memory is announced and written back in
// sorted form. Unreadable data leaves the current set in place.
void SidebarState::loadExpandedSets()
{
    if (const auto folders = decodeStrings(storedData(settings(), expandedFoldersKey)))
        setExpandedFolders(*folders);
    if (const auto collections = decodeStrings(storedData(settings(), expandedCollectionsKey)))
        setExpandedCollections(*collections);
}

// --- Navigation ---

void SidebarState::setBackLabel(const QString &label)
{
    if (m_links.setBackTargetDescription)
        m_links.setBackTargetDescription(label);
}

void SidebarState::clearBackNavigation()
{
    const QString label = m_links.backTargetDescription ? m_links.backTargetDescription() : QString();
    // The label is checked as well as the stack, since one may be set while the stack is empty and
    // must still be removed.
    if (m_backStack.isEmpty() && label.isEmpty())
        return;
    m_backStack.clear();
    setBackLabel(QString());
}

void SidebarState::navigateToFolder(const QVariant &object)
{
    // The type must be exactly a string; a number is ignored although QVariant could convert it.
    if (object.typeId() != QMetaType::QString)
        return;
    const QString path = object.toString();
    expandAncestors(path);
    const SidebarSelection target = SidebarSelection::archivFolder(path);
    // Remembers where to return to, unless the target is already selected. Coming from unread, the
    // stack gains that filter and the label shows its title.
    if (m_selection && *m_selection != target) {
        m_backStack.append(*m_selection);
        setBackLabel(m_selection->displayTitle());
    }
    // Has to be raised before setSelection, which would otherwise empty the stack filled above.
    m_isProgrammaticSelectionChange = true;
    setSelection(target);
}

void SidebarState::navigateBack()
{
    if (m_backStack.isEmpty())
        return;
    const SidebarSelection previous = m_backStack.takeLast();
    // The label names the entry now on top, one step beyond the one being restored: with A and B
    // stacked, going back selects B and shows A.
    setBackLabel(m_backStack.isEmpty() ? QString() : m_backStack.last().displayTitle());
    m_isProgrammaticSelectionChange = true;
    setSelection(previous);
}

// With "/lib/A" moved to "/lib/B", "/lib/A/x" becomes "/lib/B/x". "/lib/Ab" stays as it is,
// because the match needs a slash after the old path.
QString SidebarState::rewritePathPrefix(const QString &path, const QString &from, const QString &to)
{
    if (path == from)
        return to;
    if (path.startsWith(from + QLatin1Char('/')))
        return to + path.mid(from.size());
    return path;
}

void SidebarState::followRelocatedCollection(const QVariantMap &userInfo)
{
    const QVariant oldValue = userInfo.value(QStringLiteral("oldPath"));
    const QVariant newValue = userInfo.value(QStringLiteral("newPath"));
    if (oldValue.typeId() != QMetaType::QString || newValue.typeId() != QMetaType::QString)
        return;
    const QString from = oldValue.toString();
    const QString to = newValue.toString();
    // Built as a new set rather than changed during the loop; the setter then writes it only if
    // some path differed.
    QSet<QString> rewritten;
    for (const QString &path : m_expandedCollections)
        rewritten.insert(rewritePathPrefix(path, from, to));
    setExpandedCollections(rewritten);
    // Only a collection selection follows the move; a selected Archiv folder is left as it is.
    if (m_selection && m_selection->isCollection()) {
        const QString moved = rewritePathPrefix(m_selection->payload(), from, to);
        // Uses setSelection so that the scope and the stored entry take the new path as well.
        if (moved != m_selection->payload())
            setSelection(SidebarSelection::collection(moved));
    }
}

void SidebarState::onShow()
{
    // The loads come first: restoreSelection needs the hidden filters to choose a fallback, and
    // expandAncestors adds to the stored folders.
    loadHiddenFilters();
    loadFilterOrder();
    loadExpandedSets();
    restoreSelection();
    clearBackNavigation();
    // Created on the first showing and reused on later ones.
    if (!m_refreshTimer)
        m_refreshTimer = m_links.timers();
    // The callback captures nothing and only posts to the shared center, so it does not depend on
    // this object.
    m_refreshTimer->start(std::chrono::milliseconds(refreshDelayMs),
                          [] { NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders")); });
}
