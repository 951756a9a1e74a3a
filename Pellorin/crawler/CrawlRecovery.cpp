// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlRecovery.h"

#include "Pellorin/crawler/CrawlDiskUsage.h"
#include "Pellorin/crawler/CrawlFolderLock.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace CrawlRecovery {

namespace {

constexpr qint64 maxMetaBytes = 16 * 1024 * 1024;

// Brings an address from meta.json into the form crawl records use. Text that is empty or does not
// parse is kept as it stands, so an odd address does not keep its page out of the crawl.
QString recordAddress(const QString &text)
{
    const QUrl url(text);
    if (text.isEmpty() || !url.isValid())
        return text;
    return crawlRecordURL(url);
}

// The page folders of the crawl that crawl.json does not name, as records.
QList<CrawlPageRecord> unnamedPages(const QString &crawlFolder, const CrawlManifest &manifest)
{
    // Pages are known by folder name and by UUID: the name rules out most folders before a file is
    // opened, the UUID catches a named page lying in a folder of another name.
    QSet<QString> named;
    QSet<QString> namedFolders;
    for (const CrawlPageRecord &page : manifest.pages) {
        named.insert(page.itemUUID);
        namedFolders.insert(page.itemDirName);
    }
    QList<CrawlPageRecord> found;
    const QFileInfoList entries
        = QDir(crawlFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (namedFolders.contains(entry.fileName()))
            continue;
        const QString folder = entry.absoluteFilePath();
        // Without snapshot.html there is no saved page to name or relink, so the folder is passed
        // over.
        if (!QFileInfo(folder + QStringLiteral("/snapshot.html")).isFile())
            continue;
        // An unreadable or undecodable meta.json only leaves its own folder out; the rest of the
        // crawl is still recovered.
        auto data = readWholeFile(folder + QStringLiteral("/meta.json"), maxMetaBytes);
        if (!data)
            continue;
        auto meta = ItemMeta::decode(*data);
        // Another crawl's page (or no crawl's) is not this one's to claim.
        if (!meta || named.contains(meta->uuid)
            || (meta->crawlSessionID && *meta->crawlSessionID != manifest.sessionID))
            continue;
        // Only what meta.json tells is filled in; depth stays 0, and the browser hint, engine and
        // aliases stay empty.
        CrawlPageRecord record;
        record.url = recordAddress(meta->url);
        record.finalURL = recordAddress(meta->canonicalUrl.value_or(meta->url));
        record.itemUUID = meta->uuid;
        record.itemDirName = entry.fileName();
        // Of two folders with the same UUID only the first by name is taken, since the entries
        // come sorted by name.
        named.insert(meta->uuid);
        found.append(record);
    }
    return found;
}

// Walks down from `folder` and appends each folder that holds a crawl manifest. The walk does not
// go below a crawl or an item folder, which also spares it the many page folders inside a crawl.
// The starting call passes depth 0, so levels 0 to 32 are looked at.
void collectCrawlFolders(const QString &folder, QStringList &crawlFolders, int depth)
{
    // Folders nest a few levels; a link loop or a deep tree is not followed.
    if (depth > 32)
        return;
    if (QFileInfo(QDir(folder).filePath(QLatin1String(CrawlManifest::fileName))).isFile()) {
        crawlFolders.append(folder);
        return;
    }
    // An item folder holds no crawl.
    if (QFileInfo(QDir(folder).filePath(QStringLiteral("meta.json"))).isFile())
        return;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo &entry : entries)
        collectCrawlFolders(entry.absoluteFilePath(), crawlFolders, depth + 1);
}

} // namespace

bool isInterrupted(const QString &crawlFolder)
{
    // The result has two layers: an error when the state could not be read, and an empty value
    // when there is none. Both count as not interrupted.
    const auto journal = CrawlJournal::read(crawlFolder);
    return journal && *journal && (*journal)->phase == CrawlJournal::Phase::interrupted;
}

// Works in an order that a second kill can cut anywhere: name the pages, relink them, write the
// finish time, and only then change the journal. Until that last step the journal on disk keeps
// its unfinished phase, so the next start takes the crawl up again. `journal` is a copy that is
// altered and written back here.
Outcome finishCrawl(const QString &crawlFolder, CrawlJournal journal)
{
    Outcome outcome;
    outcome.crawlFolder = crawlFolder;
    // Taken before the phase is changed below, so that the caller can tell where the crawl was cut
    // short.
    outcome.phaseReached = journal.phase;
    auto read = CrawlManifest::read(crawlFolder);
    // Without a readable manifest nothing is touched, and the journal stays as it was.
    if (!read) {
        outcome.error = read.error();
        return outcome;
    }
    CrawlManifest manifest = std::move(*read);
    const QList<CrawlPageRecord> added = unnamedPages(crawlFolder, manifest);
    manifest.pages.append(added);
    outcome.added = added.size();
    outcome.pages = manifest.pages.size();
    // Named before the relink: links to the added pages become local too.
    if (!added.isEmpty()) {
        if (auto written = manifest.write(crawlFolder); !written) {
            outcome.error = written.error();
            return outcome;
        }
    }
    // A kill between a page's new text and its meta.json left the page
    // relinked and its record not: every page's record is checked.
    const CrawlLinkRewriter::Relinked relinked
        = CrawlLinkRewriter::relinkNow(manifest, crawlFolder, {}, {}, CrawlLinkRewriter::RecordCheck::everyPage);
    outcome.relinked = relinked.written.size();
    outcome.unlinked = relinked.failed;
    outcome.recorded = relinked.recorded.size();
    outcome.records = relinked.records;
    // Pages that could not be written keep the crawl unfinished: no finish time is set, and the
    // journal lists them under the relinking phase. As finishInterruptedCrawls() passes over only
    // the interrupted phase, a later start tries again.
    if (!outcome.unlinked.isEmpty()) {
        journal.phase = CrawlJournal::Phase::relinking;
        journal.unlinked = outcome.unlinked;
        if (auto written = journal.write(crawlFolder); !written)
            Log::warning(QStringLiteral("Crawl recovery: ") + written.error());
        return outcome;
    }
    manifest.finishedAt = QDateTime::currentDateTimeUtc();
    // The count may lag behind the pages just added, and is only ever raised: 7 downloaded with 9
    // pages named becomes 9, while 12 stays 12.
    manifest.stats.downloaded = qMax(manifest.stats.downloaded, qint64(manifest.pages.size()));
    // A failure here returns before the journal is changed, so the crawl is not marked as dealt
    // with while its finish time is missing.
    if (auto written = manifest.write(crawlFolder); !written) {
        outcome.error = written.error();
        return outcome;
    }
    CrawlDiskUsage::record(crawlFolder);
    // A crawl whose download was whole and only its relink was cut short
    // has nothing left to resume.
    if (journal.phase == CrawlJournal::Phase::relinking) {
        if (auto removed = CrawlJournal::remove(crawlFolder); !removed)
            Log::warning(QStringLiteral("Crawl recovery: ") + removed.error());
        return outcome;
    }
    journal.phase = CrawlJournal::Phase::interrupted;
    // This point is reached only when no page failed, so a list left by an earlier attempt no
    // longer holds.
    journal.unlinked.clear();
    // A failed write is logged but is no error of the outcome, since the pages themselves are
    // done. The old phase then stays on disk and the next start goes over the crawl again.
    if (auto written = journal.write(crawlFolder); !written)
        Log::warning(QStringLiteral("Crawl recovery: ") + written.error());
    return outcome;
}

// Only reads the journals and takes no folder lock, so it can list crawls without claiming them.
QStringList interruptedCrawls(const QString &libraryRoot)
{
    QStringList crawlFolders;
    const QString archiv = QDir(libraryRoot).filePath(QStringLiteral("Archiv"));
    if (QFileInfo(archiv).isDir())
        collectCrawlFolders(archiv, crawlFolders, 0);
    QStringList interrupted;
    for (const QString &folder : std::as_const(crawlFolders)) {
        if (isInterrupted(folder))
            interrupted.append(folder);
    }
    // The walk lists folders unsorted; sorting makes the result the same from call to call.
    interrupted.sort();
    return interrupted;
}

QList<Outcome> finishInterruptedCrawls(const QString &libraryRoot)
{
    QStringList crawlFolders;
    const QString archiv = QDir(libraryRoot).filePath(QStringLiteral("Archiv"));
    if (QFileInfo(archiv).isDir())
        collectCrawlFolders(archiv, crawlFolders, 0);
    QList<Outcome> outcomes;
    for (const QString &folder : std::as_const(crawlFolders)) {
        // Only a crawl nobody writes into is cut short: one this program
        // (or another on the same library) runs holds its folder, and its
        // state says "downloading" because it is.
        if (!QFileInfo::exists(CrawlJournal::filePath(folder)))
            continue;
        // The lock comes before the journal is read, so that the phase judged below is not one a
        // running crawl is about to change. It stays in scope for the whole turn of the loop and
        // so covers finishCrawl() as well.
        auto lock = CrawlFolderLock::tryTake(folder);
        if (!lock) {
            if (lock.error().held)
                Log::info(QStringLiteral("Crawl recovery: the crawl in %1 is being written by a running crawl; left alone")
                              .arg(folder));
            else
                Log::warning(QStringLiteral("Crawl recovery: the crawl in %1 could not be claimed: %2")
                                 .arg(folder, lock.error().message));
            continue;
        }
        auto journal = CrawlJournal::read(folder);
        if (!journal) {
            Log::warning(QStringLiteral("Crawl recovery: the crawl's state is unreadable: ") + journal.error());
            continue;
        }
        // The existence test ran before the lock was taken, so the journal may be gone by now. One
        // marked interrupted has been finished already and waits to be resumed.
        if (!*journal || (*journal)->phase == CrawlJournal::Phase::interrupted)
            continue;
        const Outcome outcome = finishCrawl(folder, **journal);
        const QString cut = outcome.phaseReached == CrawlJournal::Phase::downloading
            ? QStringLiteral("its download")
            : QStringLiteral("its relink");
        if (!outcome.error.isEmpty())
            Log::warning(QStringLiteral("Crawl recovery: the crawl in %1 was cut short in %2 and could not be finished: %3")
                             .arg(folder, cut, outcome.error));
        else if (!outcome.unlinked.isEmpty())
            Log::warning(QStringLiteral("Crawl recovery: the crawl in %1 was cut short in %2; %3 of its %4 pages still "
                                        "link to the web (their relink could not be written)")
                             .arg(folder, cut)
                             .arg(outcome.unlinked.size())
                             .arg(outcome.pages));
        else
            Log::warning(QStringLiteral("Crawl recovery: the crawl in %1 was cut short in %2; finished it: %3 pages, "
                                        "%4 of them added to crawl.json, %5 relinked, %6 meta.json written anew")
                             .arg(folder, cut)
                             .arg(outcome.pages)
                             .arg(outcome.added)
                             .arg(outcome.relinked)
                             .arg(outcome.recorded));
        // Failed and partly relinked crawls are returned too; Outcome::finished() tells them
        // apart.
        outcomes.append(outcome);
    }
    return outcomes;
}

} // namespace CrawlRecovery
