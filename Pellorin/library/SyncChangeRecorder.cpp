// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/SyncChangeRecorder.h"

#include <QThread>

#include <atomic>

// Provides the empty defaults of the recorder interface, the bookkeeping its recorders share, and
// access to the process-wide recorder. Suppression is only counted here, by thread; a recorder
// that records has to consult the depth itself. For a crawl, beginCrawlPostponement() opens an
// entry, postponeCrawlPage() collects pages in it, and takePostponedCrawlPages() closes it and
// hands them over. Both maps are guarded by m_lock.
void SyncChangeRecorder::recordCollectionUpsert(const QString &, const CollectionMetadata &, bool) {}
void SyncChangeRecorder::recordCollectionDeletion(const QString &) {}
void SyncChangeRecorder::recordCollectionRename(const QString &, const QString &, const QString &) {}
void SyncChangeRecorder::recordMembership(const QString &, const QString &, bool) {}
void SyncChangeRecorder::recordCrawlManifest(const QString &, const std::optional<QByteArray> &,
                                             const std::function<bool(const QString &)> &)
{
}
void SyncChangeRecorder::recordFolder(const QString &, bool, const std::function<bool(const QString &)> &) {}
void SyncChangeRecorder::recordFolderDeletion(const QString &) {}
void SyncChangeRecorder::recordContentRequest(const QString &) {}
void SyncChangeRecorder::recordCrawlManifestRequest(const QString &) {}
void SyncChangeRecorder::reofferItem(const QString &, ModelContext &) {}
void SyncChangeRecorder::reofferCrawlManifest(const QString &, ModelContext &) {}
void SyncChangeRecorder::seedItemDeletion(const QString &, const QDateTime &, bool) {}
void SyncChangeRecorder::seedMembership(const QString &, const QString &, const QDateTime &, bool) {}
void SyncChangeRecorder::beginBulk() {}
void SyncChangeRecorder::endBulk() {}

QFuture<void> SyncChangeRecorder::awaitQueuedRecords()
{
    // Nothing is ever queued here, so the future is already finished and a caller awaiting it goes
    // straight on.
    return QtFuture::makeReadyFuture();
}

std::optional<QDateTime> SyncChangeRecorder::pendingLocalDeleteDate(const QString &)
{
    return std::nullopt;
}

bool SyncChangeRecorder::isRecordingActive()
{
    return false;
}

void SyncChangeRecorder::beginSuppression()
{
    QMutexLocker locker(&m_lock);
    // A thread without an entry starts from 0, so its first call makes the depth 1.
    ++m_suppressionDepths[QThread::currentThreadId()];
}

void SyncChangeRecorder::endSuppression()
{
    QMutexLocker locker(&m_lock);
    const auto depth = m_suppressionDepths.find(QThread::currentThreadId());
    // From 2 the depth drops to 1 and the entry stays; from 1 it reaches 0 and the entry goes, so
    // a later thread given the same id starts clean. Without an entry the call does nothing.
    if (depth != m_suppressionDepths.end() && --*depth <= 0)
        m_suppressionDepths.erase(depth);
}

int SyncChangeRecorder::suppressionDepth() const
{
    QMutexLocker locker(&m_lock);
    return suppressionDepthLocked();
}

// Takes no lock itself because m_lock is not recursive: a recorder already holding it would
// deadlock by calling suppressionDepth().
int SyncChangeRecorder::suppressionDepthLocked() const
{
    return m_suppressionDepths.value(QThread::currentThreadId(), 0);
}

void SyncChangeRecorder::beginCrawlPostponement(const QString &sessionID)
{
    QMutexLocker locker(&m_lock);
    // A second call for the same session must not replace the entry, or the pages noted so far
    // would be lost.
    if (!m_postponedCrawlPages.contains(sessionID))
        m_postponedCrawlPages.insert(sessionID, {});
}

SyncChangeRecorder::PostponedCrawlPages SyncChangeRecorder::takePostponedCrawlPages(const QString &sessionID)
{
    QMutexLocker locker(&m_lock);
    // Reading and removing happen under one lock, so no page slips in between; a later page finds
    // no entry and postponeCrawlPage() returns false for it.
    return m_postponedCrawlPages.take(sessionID);
}

bool SyncChangeRecorder::isCrawlPostponed(const QString &sessionID) const
{
    QMutexLocker locker(&m_lock);
    return m_postponedCrawlPages.contains(sessionID);
}

bool SyncChangeRecorder::postponeCrawlPage(const ItemMeta &meta, bool withFolder)
{
    if (!meta.crawlSessionID)
        return false;
    QMutexLocker locker(&m_lock);
    auto entry = m_postponedCrawlPages.find(*meta.crawlSessionID);
    if (entry == m_postponedCrawlPages.end())
        return false;
    // A page seen for the first time starts as false. Once true the flag stays: a page saved with
    // its folder and then again without it still counts as having files to send.
    bool &flag = (*entry)[meta.uuid];
    flag = flag || withFolder;
    return true;
}

namespace {

class NoSyncRecorder final : public SyncChangeRecorder
{
public:
    // A crawl's pages are held as the program's recorder holds them: the
    // crawl's end tells the pages it saved from older ones by them.
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folderPath, bool) override
    {
        // The result can be ignored, as this recorder has nothing to record for a page that was
        // not held back.
        postponeCrawlPage(meta, folderPath.has_value());
    }
    void recordItemDeletion(const QString &) override {}
};

NoSyncRecorder noRecorder;
std::atomic<SyncChangeRecorder *> installed{nullptr};

} // namespace

// Hands out a plain reference, so an installed recorder has to outlive the callers still using it.
SyncChangeRecorder &SyncChangeRecorder::shared()
{
    SyncChangeRecorder *recorder = installed.load();
    return recorder ? *recorder : noRecorder;
}

void SyncChangeRecorder::install(SyncChangeRecorder *recorder)
{
    installed.store(recorder);
}
