// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/Item.h"

#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/disk/ItemMeta.h"

#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContext.h"

#include <algorithm>

// Defines how a saved page is stored and builds its record from sidecar data. The attribute list
// here and Item::Attribute describe the same row, since accessors address a value by its enum
// position. fromMeta() creates an item with the defaults of a new page, overwrites them from the
// record and links a Snapshot for each entry whose path passes isSafeSnapshotPath(); the overload
// with a context then inserts the result. Format flags are stored separately and are not derived
// from the linked snapshots.
const EntityDescription &Item::entityDescription()
{
    using T = AttributeType;
    // Order matters: capturedAt is the seventh entry and capturedAtAttribute is 6. An entry
    // inserted in the middle shifts all positions after it, so the enum must change in the same
    // place, and Item::Key needs the same spelling of the name.
    static const EntityDescription description {
        QStringLiteral("Item"),
        {
            { QStringLiteral("uuid"), T::text },
            { QStringLiteral("url"), T::text },
            { QStringLiteral("canonicalUrl"), T::text, true },
            { QStringLiteral("title"), T::text },
            { QStringLiteral("authors"), T::textList, false, QStringList() },
            { QStringLiteral("domain"), T::text },
            { QStringLiteral("capturedAt"), T::timestamp }, // indexed first in the compound index below
            { QStringLiteral("updatedAt"), T::timestamp, false, {}, true },
            { QStringLiteral("sizeBytes"), T::integer },
            { QStringLiteral("tags"), T::textList, false, QStringList() },
            { QStringLiteral("physicalFolderPath"), T::text, false, QStringLiteral("Inbox"), true },
            { QStringLiteral("collections"), T::textList, false, QStringList() },
            { QStringLiteral("isFavorite"), T::boolean },
            { QStringLiteral("isPinned"), T::boolean },
            { QStringLiteral("isRead"), T::boolean },
            { QStringLiteral("ocrDone"), T::boolean },
            { QStringLiteral("contentPending"), T::boolean, false, false },
            { QStringLiteral("hasScripts"), T::boolean, false, false },
            { QStringLiteral("scriptsEnabledInViewer"), T::boolean, false, false },
            { QStringLiteral("crawlSessionID"), T::text, true },
            { QStringLiteral("isCrawlLandingPage"), T::boolean, false, false },
            { QStringLiteral("hasArticleFormat"), T::boolean },
            { QStringLiteral("hasHtmlFormat"), T::boolean },
            { QStringLiteral("hasPdfFormat"), T::boolean },
            { QStringLiteral("hasScreenshotFormat"), T::boolean },
            { QStringLiteral("hasMhtmlFormat"), T::boolean },
            { QStringLiteral("hasWebarchiveFormat"), T::boolean },
            { QStringLiteral("hasMarkdownFormat"), T::boolean, false, false },
        },
        {},
        QStringLiteral("uuid"),
        [] { return std::make_shared<Item>(); },
        // A folder's newest page: the folder is matched on the index's own
        // copy of the path, and only the rows shown are read from the table.
        { { QStringLiteral("capturedAt"), QStringLiteral("physicalFolderPath") } },
        // What the item list's search matches besides the page text.
        { QStringLiteral("title"), QStringLiteral("domain"), QStringLiteral("tags") },
    };
    return description;
}

Item::Item()
    : ModelObject(entityDescription())
{
}

// Delegates to Item() first, so attributes not set below, such as contentPending, crawlSessionID
// and isCrawlLandingPage, keep their declared defaults.
Item::Item(const QString &uuid, const QString &url, const std::optional<QString> &canonicalUrl, const QString &title,
    const QStringList &authors, const QString &domain, const QDateTime &capturedAt, const QStringList &tags)
    : Item()
{
    setUuid(uuid);
    setUrl(url);
    setCanonicalUrl(canonicalUrl);
    setTitle(title);
    setAuthors(authors);
    setDomain(domain);
    setCapturedAt(capturedAt);
    setUpdatedAt(capturedAt);
    setSizeBytes(0);
    setTags(tags);
    setCollections({});
    setPhysicalFolderPath(QStringLiteral("Inbox"));
    setIsFavorite(false);
    setIsPinned(false);
    setIsRead(true);
    setOcrDone(false);
    setHasScripts(false);
    setScriptsEnabledInViewer(false);
    // May pass over types without a flag, as setHasFormat() ignores them.
    for (SnapshotType type : allSnapshotTypes())
        setHasFormat(type, false);
}

// Maps a snapshot type to the position of its flag, or -1 for the types without one. With no
// default branch, compilers can warn when a new type is not handled.
static int formatAttribute(SnapshotType type)
{
    switch (type) {
    case SnapshotType::article:
        return Item::hasArticleFormatAttribute;
    case SnapshotType::html:
        return Item::hasHtmlFormatAttribute;
    case SnapshotType::pdf:
        return Item::hasPdfFormatAttribute;
    case SnapshotType::screenshot:
        return Item::hasScreenshotFormatAttribute;
    case SnapshotType::mhtml:
        return Item::hasMhtmlFormatAttribute;
    case SnapshotType::webarchive:
        return Item::hasWebarchiveFormatAttribute;
    case SnapshotType::markdown:
        return Item::hasMarkdownFormatAttribute;
    case SnapshotType::live:
    case SnapshotType::info:
        break;
    }
    return -1;
}

bool Item::hasFormat(SnapshotType type) const
{
    const int attribute = formatAttribute(type);
    // Position 0 is a real attribute (uuid), so the test is for >= 0. It also keeps -1 from
    // reaching boolValue().
    return attribute >= 0 && boolValue(attribute);
}

void Item::setHasFormat(SnapshotType type, bool v)
{
    if (const int attribute = formatAttribute(type); attribute >= 0)
        setValue(attribute, v);
}

std::vector<std::shared_ptr<Snapshot>> Item::snapshots() const
{
    // The link is found through the relationship declared on Snapshot; the attributes of Item hold
    // no list of snapshots.
    return relatedList<Snapshot>(Snapshot::entityDescription(), Snapshot::itemRelationship);
}

void Item::setSnapshots(const std::vector<std::shared_ptr<Snapshot>> &snapshots)
{
    // Snapshots are matched by pointer, not by content. With A and B linked and B and C given, A
    // is removed, then B and C are passed to addSnapshot(), B although it is already linked. The
    // loop runs over a returned copy of the list, so removing does not disturb it.
    for (auto &current : this->snapshots())
        if (std::find(snapshots.begin(), snapshots.end(), current) == snapshots.end())
            removeSnapshot(current);
    for (auto &snapshot : snapshots)
        addSnapshot(snapshot);
}

void Item::addSnapshot(const std::shared_ptr<Snapshot> &snapshot)
{
    addRelatedObject(Snapshot::entityDescription(), Snapshot::itemRelationship, snapshot);
}

void Item::removeSnapshot(const std::shared_ptr<Snapshot> &snapshot)
{
    removeRelatedObject(Snapshot::entityDescription(), Snapshot::itemRelationship, snapshot);
}

bool Item::isSafeSnapshotPath(const QString &relativePath)
{
    if (relativePath.isEmpty() || relativePath.startsWith(QLatin1Char('/')))
        return false;
    // split() keeps empty parts, so "a//b" gives "a", "" and "b" and is refused for the middle
    // one; "a/../b" is refused for its "..".
    const QStringList components = relativePath.split(QLatin1Char('/'));
    return std::all_of(components.cbegin(), components.cend(), SafePath::isSafeComponent);
}

// Overwrites the flags whether or not they were set before. contentPending is not touched and
// keeps its current value.
void Item::setFlagsAndFormats(const ItemMeta &meta)
{
    setIsFavorite(meta.flags.favorite);
    setIsPinned(meta.flags.pin);
    setIsRead(meta.flags.read);
    setOcrDone(meta.flags.ocrDone);
    setHasScripts(meta.flags.hasScripts);
    setScriptsEnabledInViewer(meta.flags.scriptsEnabledInViewer);
    setHasArticleFormat(meta.formats.article);
    setHasHtmlFormat(meta.formats.html);
    setHasPdfFormat(meta.formats.pdf);
    setHasScreenshotFormat(meta.formats.screenshot);
    setHasMhtmlFormat(meta.formats.mhtml);
    setHasWebarchiveFormat(meta.formats.webarchive);
    setHasMarkdownFormat(meta.formats.markdown);
}

std::shared_ptr<Item> Item::fromMeta(const ItemMeta &meta, ModelContext &context)
{
    auto item = fromMeta(meta);
    context.insert(item); // the snapshots go in with it
    return item;
}

std::shared_ptr<Item> Item::fromMeta(const ItemMeta &meta)
{
    // The constructor fills in the values of a new page (size 0, "Inbox", read, updated when
    // captured), so the setters below must come after it to put the recorded values in place.
    auto item = std::make_shared<Item>(meta.uuid, meta.url, meta.canonicalUrl, meta.title, meta.authors, meta.domain,
                                       meta.capturedAt, meta.tags);
    item->setUpdatedAt(meta.updatedAt);
    item->setSizeBytes(meta.sizeBytes);
    item->setFlagsAndFormats(meta);
    item->setCrawlSessionID(meta.crawlSessionID);
    // A record without this mark counts as not being a landing page.
    item->setIsCrawlLandingPage(meta.isCrawlLandingPage.value_or(false));
    item->setCollections(meta.collections);
    item->setPhysicalFolderPath(meta.physicalFolderPath);
    for (const SnapshotMeta &entry : meta.snapshots) {
        // Only the bad entry is dropped; the item and its other snapshots are still built. The
        // format flags were set from meta.formats above and are not changed by the skip.
        if (!isSafeSnapshotPath(entry.relativePath)) {
            Log::warning(QStringLiteral("Skipping snapshot outside its item folder in %1: %2")
                             .arg(meta.uuid, entry.relativePath));
            continue;
        }
        auto snapshot = std::make_shared<Snapshot>(meta.uuid, entry.type, entry.relativePath, entry.contentHash,
                                                   entry.byteSize);
        // The constructor is given no creation time, so the recorded one is set here.
        snapshot->setCreatedAt(entry.createdAt);
        item->addSnapshot(snapshot);
    }
    return item;
}
