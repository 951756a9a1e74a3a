// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CrawlMembershipRepair.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Log.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QJsonArray>
#include <QMutex>
#include <QThreadPool>

namespace CrawlMembershipRepair {

namespace {

// Finds crawl folders on a pool thread and mends their items on the main one. In the background
// collectCandidates walks Archiv, decodes each crawl.json and notes the uuids of items whose
// session id or landing mark is off. The entries are then queued to the container's thread, where
// restore fetches those items again in the main context and changes them. Only uuids and manifests
// cross between the threads, not stored items. The installed normalizer is shared by both halves
// and therefore guarded by a lock.
QMutex normalizerLock;
// May be empty, in which case comparisonForm uses the encoded form of the address. Read and
// replace it only while holding normalizerLock.
URLNormalizer installedNormalizer;

// Gives the text by which two addresses are compared: the normalizer's result, else the fully
// encoded URL, else the raw text when it is no valid URL. Encoding makes the paths "/a b" and
// "/a%20b" equal.
QString comparisonForm(const QString &text)
{
    const QUrl url(text);
    if (!url.isValid())
        return text;
    URLNormalizer normalizer;
    {
        QMutexLocker locker(&normalizerLock);
        // The function is copied under the lock and called after its release, so a slow normalizer
        // holds up no other thread and one that calls setURLNormalizer does not deadlock.
        normalizer = installedNormalizer;
    }
    if (normalizer) {
        if (auto normal = normalizer(url))
            return normal->toString(QUrl::FullyEncoded);
    }
    return url.toString(QUrl::FullyEncoded);
}

QStringList pageUUIDs(const CrawlManifest &manifest)
{
    QStringList uuids;
    for (const auto &page : manifest.pages)
        uuids.append(page.itemUUID);
    return uuids;
}

} // namespace

Expected<CrawlManifest, QString> CrawlManifest::decode(const QByteArray &data)
{
    auto object = LibraryJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    LibraryJson::ObjectReader reader(*object, QStringLiteral("crawl.json"));
    CrawlManifest manifest;
    manifest.sessionID = reader.string(QStringLiteral("sessionID"));
    manifest.startURL = reader.string(QStringLiteral("startURL"));
    const QJsonArray pages = reader.array(QStringLiteral("pages"));
    if (!reader.ok())
        return unexpected(reader.error());
    for (const QJsonValue &value : pages) {
        // One malformed page fails the whole manifest, and collectCandidates then passes over that
        // crawl.
        if (!value.isObject())
            return unexpected(QStringLiteral("crawl.json: \"pages\": not an object"));
        LibraryJson::ObjectReader page(value.toObject(), QStringLiteral("crawl.json page"));
        CrawlManifest::Page entry;
        entry.url = page.string(QStringLiteral("url"));
        // A missing finalURL becomes an empty string, which landingPageUUIDs takes as absent.
        entry.finalURL = page.optionalString(QStringLiteral("finalURL")).value_or(QString());
        entry.itemUUID = page.string(QStringLiteral("itemUUID"));
        if (!page.ok())
            return unexpected(page.error());
        manifest.pages.append(entry);
    }
    return manifest;
}

void setURLNormalizer(URLNormalizer normalizer)
{
    QMutexLocker locker(&normalizerLock);
    installedNormalizer = std::move(normalizer);
}

void findCrawlFolders(const QString &folder, const QString &base, QList<std::pair<QString, QString>> &found)
{
    // A folder that cannot be listed adds nothing, and the walk goes on with its siblings.
    auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const auto &entry : *entries) {
        if (!entry.typeKnown || !entry.isFolder || FolderHierarchyService::isItemDirectoryName(entry.name))
            continue;
        // A linked crawl.json does not make a crawl folder; such a folder is searched like an
        // ordinary one.
        if (LibraryFileOps::existsNotLink(entry.path + QStringLiteral("/crawl.json"))) {
            // The relative path is cut by length, so base must have no trailing slash: with
            // "/lib/Archiv" (11 characters), "/lib/Archiv/Web/Site" is cut at 12 and gives
            // "Web/Site". The recursion hands base on unchanged to keep this true at greater
            // depth.
            found.append({entry.path, entry.path.mid(base.size() + 1)});
            continue;
        }
        findCrawlFolders(entry.path, base, found);
    }
}

QSet<QString> landingPageUUIDs(const CrawlManifest &manifest)
{
    QSet<QString> landing;
    const QUrl start(manifest.startURL);
    // With no usable start address there is no landing page; otherwise a page with an empty url
    // could match an empty start.
    if (!start.isValid() || manifest.startURL.isEmpty())
        return landing;
    const QString startForm = comparisonForm(manifest.startURL);
    for (const auto &page : manifest.pages) {
        // Either address of a page may match, so a page requested under another address but ending
        // at the start address counts too. Several pages can qualify.
        if (comparisonForm(page.url) == startForm
            || (!page.finalURL.isEmpty() && comparisonForm(page.finalURL) == startForm))
            landing.insert(page.itemUUID);
    }
    return landing;
}

QStringList candidateUUIDs(const CrawlManifest &manifest, const QString &relativePath, ModelContext &context)
{
    QStringList candidates;
    auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid.in(pageUUIDs(manifest))});
    if (!items)
        return candidates;
    const QSet<QString> landing = landingPageUUIDs(manifest);
    for (const auto &item : *items) {
        // The folder must be equal, not merely contain the item: for the crawl "Web/Site", an item
        // in "Web/Site/Sub" or one moved elsewhere is left alone.
        if (item->isDeleted() || !item->context() || item->physicalFolderPath() != relativePath)
            continue;
        // The landing mark is only ever added. An item with the right session id that is marked
        // without being in the landing set is no candidate.
        if (item->crawlSessionID() != manifest.sessionID
            || (!item->isCrawlLandingPage() && landing.contains(item->uuid())))
            candidates.append(item->uuid());
    }
    return candidates;
}

QList<RepairEntry> collectCandidates(const QString &archiv, ModelContext &context)
{
    QList<std::pair<QString, QString>> folders;
    findCrawlFolders(archiv, archiv, folders);
    QList<RepairEntry> entries;
    for (const auto &[folder, relative] : folders) {
        auto bytes = readWholeFile(folder + QStringLiteral("/crawl.json"));
        if (!bytes)
            continue;
        auto manifest = CrawlManifest::decode(*bytes);
        if (!manifest)
            continue;
        // The uuids must be gathered before the manifest is moved into the entry below.
        QStringList candidates = candidateUUIDs(*manifest, relative, context);
        if (!candidates.isEmpty())
            entries.append(RepairEntry{std::move(*manifest), relative, std::move(candidates)});
    }
    return entries;
}

int restore(const RepairEntry &entry, ModelContext &context, SyncChangeRecorder &recorder)
{
    const QSet<QString> landing = landingPageUUIDs(entry.manifest);
    auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid.in(entry.candidates)});
    if (!items)
        return 0;
    // Suppression lasts until the function returns, so it covers the sidecar writes at the end as
    // well as the changes to the items.
    SyncChangeRecorder::Suppression suppression(recorder);
    std::vector<std::shared_ptr<Item>> changed;
    for (const auto &item : *items) {
        // Folder, session id and mark are tested again, because the item may have been moved or
        // changed since the background half looked at it.
        if (item->physicalFolderPath() != entry.relativePath)
            continue;
        bool didChange = false;
        if (item->crawlSessionID() != entry.manifest.sessionID) {
            item->setCrawlSessionID(entry.manifest.sessionID);
            didChange = true;
        }
        if (!item->isCrawlLandingPage() && landing.contains(item->uuid())) {
            item->setIsCrawlLandingPage(true);
            didChange = true;
        }
        if (didChange)
            changed.push_back(item);
    }
    // Only the sidecars are written here. Saving the context is left to the caller, which lets
    // run() do it once for all entries.
    for (const auto &item : changed)
        (void)FileStructureManager::shared().writeMetadata(*item);
    return int(changed.size());
}

void run(const std::shared_ptr<ModelContainer> &container, std::function<void(int)> done)
{
    auto root = FileStructureManager::shared().libraryRootURL();
    if (!root) {
        // Here `done` is called at once, before run() returns; in the other overload it arrives
        // later through the event loop.
        if (done)
            done(0);
        return;
    }
    run(container, *root, SyncChangeRecorder::shared(), std::move(done));
}

void run(const std::shared_ptr<ModelContainer> &container, const QString &libraryRoot, SyncChangeRecorder &recorder,
         std::function<void(int)> done)
{
    const QString archiv = libraryRoot + QStringLiteral("/Archiv");
    // The recorder is captured as a bare pointer and must outlive the queued call, whereas the
    // container is kept alive by the copied shared pointer.
    SyncChangeRecorder *recorderPointer = &recorder;
    QThreadPool::globalInstance()->start([container, archiv, recorderPointer, done] {
        QList<RepairEntry> entries;
        // If no context can be made, the list stays empty and `done` still receives 0.
        if (auto context = container->makeContext())
            entries = collectCandidates(archiv, **context);
        // The container is the receiver, so the queued function runs on the thread it belongs to,
        // where the main context may be used.
        QMetaObject::invokeMethod(
            container.get(),
            [container, recorderPointer, done, entries = std::move(entries)] {
                ModelContext &context = container->mainContext();
                int count = 0;
                for (const RepairEntry &entry : entries)
                    count += restore(entry, context, *recorderPointer);
                if (count > 0) {
                    (void)context.save();
                    Log::info(QStringLiteral("🔧 CrawlMembershipRepair: restored crawl membership on %1 item(s)")
                                  .arg(count));
                }
                if (done)
                    done(count);
            },
            Qt::QueuedConnection);
    });
}

} // namespace CrawlMembershipRepair
