// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PullCycle.h"

#include "OpFileReader.h"
#include "OutboxRecorder.h"
#include "PayloadStager.h"
#include "StagingFiles.h"

#include "Tarvane/packaging/ItemPackager.h"
#include "Tarvane/transport/SkippedEntryLog.h"

#include "platform/core/DiskSpace.h"

#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Applied names no longer listed are kept this long after their stamp, so
// that a listing that briefly misses a file does not bring it back.
constexpr double appliedNameRetention = 604'800;
// Handed to the clock's observe() in applyLoop along with the stamp of an operation; in
// milliseconds, so one hour.
constexpr quint64 maxDriftMillis = 3'600'000;

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// A staging name taken from a peer's opID only when it cannot be anything
// but a plain name; otherwise a fresh one.
QString stagingKey(const QString &opID)
{
    // Lowercase digits only: an opID written in uppercase does not match and gets a fresh key.
    // Such a key differs from call to call, so a caller that needs the same name twice has to keep
    // the result.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return uuid.match(opID).hasMatch() ? opID : newUuidText().toLower();
}

// The stamp in a file name is in milliseconds; callers compare it with ages and cutoffs in
// seconds. A name without a readable stamp gives nullopt, and the callers must decide what that
// means.
std::optional<double> stampSeconds(const QString &name)
{
    const auto stamp = SyncOp::stampFromFileName(name);
    if (!stamp)
        return std::nullopt;
    return static_cast<double>(stamp->millis) / 1000.0;
}

// Doubles the delay with each further attempt: with a base of 10, attempts 1, 2 and 4 give 10, 20
// and 80, until the cap takes over. The exponent stops at 62, so a long row of failures keeps the
// power finite before min() is taken.
double delayFor(double base, qint64 attempts, double cap)
{
    return std::min(cap, base * std::pow(2.0, static_cast<double>(std::min<qint64>(attempts - 1, 62))));
}

// An archive up to this size is read into memory once, hashed and unpacked
// from there; a larger one is copied out of the shared folder first.
constexpr qint64 inMemoryArchiveCap = qint64(64) << 20;

// Where one operation's payload is staged: its archive (when copied out) and
// the folder it unpacks to.
struct StagedPaths {
    QString archive;
    QString unpackFolder;
};

// Fetches, checks and unpacks one payload. It touches nothing of the
// engine's but its transport, so it runs without the engine's lock, on any
// thread. The archive's hash is checked before anything of it is unpacked.
std::optional<QString> stageArchive(const SyncTransport &transport, const RemotePath &path,
    const SyncOp::PayloadRef &ref, const StagedPaths &paths, std::stop_token stop)
{
    // A negative size falls through to the copying branch below. The size is what the operation
    // claims, so the cap is handed to downloadBytes as well and does not rest on that claim alone.
    if (ref.byteSize >= 0 && ref.byteSize <= inMemoryArchiveCap) {
        auto bytes = transport.downloadBytes(path, inMemoryArchiveCap, paths.archive, stop);
        if (!bytes)
            return bytes.error().message();
        if (auto unpacked = ItemPackager::unpackBytes(*bytes, paths.unpackFolder, ref.contentHash); !unpacked)
            return unpacked.error().message();
        return std::nullopt;
    }
    if (auto downloaded = transport.download(path, paths.archive, stop); !downloaded)
        return downloaded.error().message();
    if (auto unpacked = ItemPackager::unpack(paths.archive, paths.unpackFolder, ref.contentHash); !unpacked)
        return unpacked.error().message();
    return std::nullopt;
}

// Flushed after each line, so that it shows at once even when stdout is a pipe and would otherwise
// be buffered.
void writeLine(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

// Works out the next record without storing it, so fetchFailed can judge the new count before it
// decides to wait or give up. The time of the first failure is carried over unchanged; nextAttempt
// is left for storeBackoff to fill in.
FetchBackoff PullCycle::nextBackoff(const QString &name) const
{
    const auto existing = m_context.fetchBackoff.constFind(name);
    FetchBackoff backoff;
    if (existing != m_context.fetchBackoff.cend()) {
        backoff.attempts = existing->attempts + 1;
        backoff.firstFailedAt = existing->firstFailedAt;
    } else {
        backoff.attempts = 1;
        backoff.firstFailedAt = m_context.now();
    }
    return backoff;
}

void PullCycle::storeBackoff(const QString &name, FetchBackoff backoff)
{
    // The wait is capped at 1800 seconds: with a base delay of 10, the eighth attempt waits 1280
    // seconds and the ninth, at 2560, is cut to 1800.
    const double delay = delayFor(m_context.tuning.fetchRetryBaseDelay, backoff.attempts, 1800.0);
    backoff.nextAttempt = m_context.now().addMSecs(static_cast<qint64>(delay * 1000.0));
    m_context.fetchBackoff.insert(name, backoff);
}

// One line per file name for the life of this object: names are not taken out of m_warned, so a
// later refusal of the same file for another reason prints nothing. The summary's problems still
// list it every time.
void PullCycle::warnOnce(const QString &name, const QString &reason)
{
    if (m_warned.contains(name))
        return;
    m_warned.insert(name);
    writeLine(QStringLiteral("⚠️ Sync pull refused %1: %2").arg(name, reason));
}

void PullCycle::fetchFailed(const QString &name, const TransportError &error, PullSummary &summary)
{
    EngineContext &c = m_context;
    FetchBackoff backoff = nextBackoff(name);
    // Only a file that is gone can have been collected; a timeout or an io
    // error says nothing of the kind, and writing such a file off would lose
    // its change here for good.
    const auto stampTime = stampSeconds(name);
    // All of this must hold: the latest error is notFound, it is at least the fifth failure, some
    // download has succeeded since the first one (so the transport itself works), and the stamp is
    // at least gcSafetyWindow old. A name without a stamp has no known age and is therefore
    // retried without end.
    const bool givesUp = error.kind() == TransportError::Kind::notFound && backoff.attempts > 4 && stampTime
        && c.lastDownloadSuccessAt && *c.lastDownloadSuccessAt > backoff.firstFailedAt
        && static_cast<double>(c.now().toMSecsSinceEpoch()) / 1000.0 - *stampTime >= c.tuning.gcSafetyWindow;
    if (givesUp) {
        // Counting the name as applied is what stops later pulls from choosing it again; with
        // that, its backoff record has no further use.
        c.state.appliedOpNames.insert(name);
        (void)c.saveState();
        c.fetchBackoff.remove(name);
        summary.problems.append({ name,
            QStringLiteral("gave up after %1 attempts — treating as already garbage-collected")
                .arg(backoff.attempts) });
        return;
    }
    storeBackoff(name, backoff);
    summary.problems.append({ name, QLatin1String("unreadable: ") + error.message() });
}

// For failures that carry no transport error kind, such as a name that cannot be turned into a
// path. Without a kind there is no sign that the file is gone, so this overload backs off and does
// not give up.
void PullCycle::fetchFailed(const QString &name, const QString &description, PullSummary &summary)
{
    storeBackoff(name, nextBackoff(name));
    summary.problems.append({ name, QLatin1String("unreadable: ") + description });
}

void PullCycle::decodeFailed(
    const QString &name, const QString &description, PullSummary &summary, QLatin1String prefix)
{
    // Shares the backoff record with fetchFailed, so attempts add up across both sorts of failure:
    // two failed downloads followed by one unreadable file make the third attempt.
    storeBackoff(name, nextBackoff(name));
    summary.problems.append({ name, prefix + description });
    warnOnce(name, prefix + description);
}

bool PullCycle::isFutureDated(const SyncOp &op) const
{
    const quint64 now = m_context.time->nowMillis();
    const quint64 limit = now + hlcFutureToleranceMillis;
    if (op.hlc.millis > limit)
        return true;
    // A missing date is not held against the operation. A date before 1970 is raised to 0 before
    // the cast; as a negative number it would wrap to a huge unsigned value and look far in the
    // future.
    return op.subjectUpdatedAt.isValid()
        && static_cast<quint64>(std::max<qint64>(0, op.subjectUpdatedAt.toMSecsSinceEpoch())) > limit;
}

// Trims the remembered names, deletions, content floors and deferrals against the current listing.
// It has to run before the batch is chosen, since that choice reads the applied names and the
// deferrals.
void PullCycle::prune(const QList<RemoteEntry> &kept, const QSet<QString> &names)
{
    EngineContext &c = m_context;
    const double now = static_cast<double>(c.now().toMSecsSinceEpoch()) / 1000.0;
    // An empty listing may simply be a folder that has not shown its files yet, so it costs no
    // applied name.
    if (!kept.isEmpty()) {
        const double cutoff = now - appliedNameRetention;
        for (auto it = c.state.appliedOpNames.begin(); it != c.state.appliedOpNames.end();) {
            const auto seconds = stampSeconds(*it);
            // A listed name stays whatever its age. An unlisted one stays while its stamp is
            // within the retention time, and goes at once if it has no stamp, since its age cannot
            // be told.
            if (names.contains(*it) || (seconds && *seconds >= cutoff))
                ++it;
            else
                it = c.state.appliedOpNames.erase(it);
        }
    }
    if (!c.state.deletedSubjects.isEmpty() || !c.state.contentMarkFloors.isEmpty()) {
        const QDateTime cutoff = c.now().addMSecs(-static_cast<qint64>(c.tuning.tombstoneRetention * 1000.0));
        // Keeps entries strictly younger than the cutoff. erase() returns the following iterator,
        // which is what lets the loop drop entries while walking the map.
        const auto keepYoung = [&](QMap<QString, QDateTime> &map) {
            for (auto it = map.begin(); it != map.end();)
                it = it.value() > cutoff ? std::next(it) : map.erase(it);
        };
        keepYoung(c.state.deletedSubjects);
        keepYoung(c.state.contentMarkFloors);
    }
    c.applyDeferrals = m_applier.pruneApplyDeferrals(names);
}

// Runs one cycle: layout and epoch checks, listing, choice of the batch, download, apply, then
// acknowledgement and roster. The lock behind `held` is let go around transport and applier calls,
// so engine state read before such a call may have changed after it; iterators into that state
// must not be kept across one.
Expected<PullCycle::Result, SyncEngineFailure> PullCycle::pull(Held &held, std::stop_token stop)
{
    EngineContext &c = m_context;
    if (auto ready = m_publisher.ensureLayout(held); !ready)
        return unexpected(ready.error());
    if (auto epoch = m_epochGuard.checkEpoch(held, stop); !epoch)
        return unexpected(epoch.error());

    Result result;
    PullSummary &summary = result.summary;
    const auto transport = c.transport;
    auto listed = EngineContext::unlocked(held, [&] { return transport->list(c.opsPath); });
    if (!listed)
        return unexpected(SyncEngineFailure(listed.error()));

    for (const RemoteEntry &entry : *listed) {
        // Read anew for each entry because the removal below gives up the lock. A barrier of 0
        // means there is none; folders and names without a stamp are never below it and stay in
        // the listing.
        const quint64 barrier = c.epochBarrierMillis;
        const auto stamp = entry.isFolder ? std::nullopt : SyncOp::stampFromFileName(entry.name);
        if (barrier != 0 && stamp && stamp->millis < barrier) {
            // The result of the removal is ignored: the entry is left out of this listing either
            // way, and a file that survives is listed and tried again by the next pull.
            if (auto path = c.opsPath.appending(entry.name))
                EngineContext::unlocked(held, [&] { (void)transport->remove(*path); });
            continue;
        }
        result.listing.append(entry);
    }
    QSet<QString> names;
    QHash<QString, qint64> listedSizes;
    for (const RemoteEntry &entry : result.listing) {
        names.insert(entry.name);
        if (entry.byteSize)
            listedSizes.insert(entry.name, *entry.byteSize);
    }
    c.lastOpsListingNames = names;
    prune(result.listing, names);

    // The batch.
    const QDateTime now = c.now();
    QStringList pending;
    for (const RemoteEntry &entry : result.listing) {
        if (!entry.name.endsWith(QLatin1String(".json")))
            continue;
        if (entry.isFolder) {
            SkippedEntryLog::note(c.opsPath.description() + QLatin1Char('/') + entry.name,
                                  QStringLiteral("a folder where an operation file belongs"));
            continue;
        }
        // Both sets count: names applied since the last flush are not in the saved state yet, and
        // without the second check they would be applied twice.
        if (c.state.appliedOpNames.contains(entry.name) || c.unflushedAppliedOpNames.contains(entry.name))
            continue;
        pending.append(entry.name);
    }
    // The listing comes in whatever order the transport gives. Sorting by name puts the operations
    // in clock order, which the cap and the apply loop below both rely on.
    std::sort(pending.begin(), pending.end());
    QStringList batch;
    for (const QString &name : pending) {
        const auto backoff = c.fetchBackoff.constFind(name);
        if (backoff != c.fetchBackoff.cend() && backoff->nextAttempt > now)
            continue;
        const auto deferral = c.applyDeferrals.constFind(name);
        if (deferral != c.applyDeferrals.cend() && deferral->nextAttempt > now)
            continue;
        batch.append(name);
    }
    const qint64 cap = c.tuning.maxOpsPerCycle;
    // The cap comes after the backoff and deferral checks, so waiting files take no slot and are
    // not counted as remaining. With 500 ready and a cap of 200, the 200 oldest are fetched and
    // 300 are reported as remaining.
    if (batch.size() > cap) {
        summary.remainingPendingOps = batch.size() - cap;
        batch.resize(cap);
        writeLine(QStringLiteral("⚠️ Sync pull capped at %1 op(s) — %2 continue next cycle")
                      .arg(cap)
                      .arg(summary.remainingPendingOps));
    }
    const qint64 batchSize = batch.size();
    // The way out for failures from here on: it sets the activity back to idle, but only if there
    // was a batch, since an empty one reported no progress.
    const auto endWith = [&](SyncEngineFailure failure) -> Expected<Result, SyncEngineFailure> {
        if (batchSize > 0)
            c.report(held, SyncActivity::idle());
        return unexpected(std::move(failure));
    };

    Fetched fetched;
    if (!batch.isEmpty()) {
        // The whole batch is announced before the first download blocks, so a transport that
        // fetches on demand can work on later files while earlier ones are read.
        for (const QString &name : batch) {
            if (auto path = c.opsPath.appending(name))
                EngineContext::unlocked(held, [&] { transport->prefetch(*path); });
        }
        for (const QString &name : batch) {
            if (stop.stop_requested())
                return endWith(SyncEngineFailure::cancelled());
            // A size the listing did not give reads as 0 here and passes.
            if (listedSizes.value(name) > StagingFiles::opCap) {
                // Not worth a download: no real operation comes near the cap.
                decodeFailed(name, QStringLiteral("%1 bytes").arg(listedSizes.value(name)), summary);
                continue;
            }
            const QString staging = c.stagingPath(QLatin1String("pull-") + newUuidText() + QLatin1String(".json"));
            auto path = c.opsPath.appending(name);
            if (!path) {
                fetchFailed(name, SyncEngineFailure(path.error()).message(), summary);
                warnOnce(name, SyncEngineFailure(path.error()).message());
                continue;
            }
            auto downloaded = EngineContext::unlocked(held, [&] { return transport->download(*path, staging, stop); });
            if (!downloaded) {
                StagingFiles::remove(staging);
                // No room here for even an operation file: nothing after it
                // would fare better, and it is not the file's fault.
                if (downloaded.error().kind() == TransportError::Kind::noSpace)
                    return endWith(SyncEngineFailure::noSpace(downloaded.error().text()));
                fetchFailed(name, downloaded.error(), summary);
                continue;
            }
            // Noted as soon as the bytes are here, whether or not they decode: fetchFailed uses it
            // as proof that the transport works while another file stays missing.
            c.lastDownloadSuccessAt = c.now();
            auto op = OpFileReader::read(staging, name);
            StagingFiles::remove(staging);
            if (!op) {
                decodeFailed(name, op.error(), summary);
                continue;
            }
            if (isFutureDated(*op)) {
                // A far-future deletion would win against every later change
                // everywhere; it waits until its time is near.
                decodeFailed(
                    name, QStringLiteral("stamp or date lies too far ahead"), summary, QLatin1String("future-dated: "));
                continue;
            }
            // Cleared only once the file has been read and its dates accepted; clearing it after
            // the download alone would start the backoff of an undecodable file from the first
            // attempt every time.
            c.fetchBackoff.remove(name);
            fetched.append({ name, std::move(*op) });
        }
    }

    // Lets a transport that downloads on demand fetch the archives that will
    // be needed while the operations are applied one by one.
    QList<qsizetype> wanted;
    for (qsizetype i = 0; i < fetched.size(); ++i) {
        const SyncOp &op = fetched[i].second;
        if (!op.payloadRef)
            continue;
        // Of the path the peer wrote, only the last part is used, and it is looked up in this
        // device's own payloads folder: "a/b/c.aar" becomes "c.aar".
        const QStringList parts = op.payloadRef->path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        auto path = c.payloadsPath.appending(parts.last());
        if (!path)
            continue;
        // Mirrors the check in applyLoop: an upsert no newer than a known deletion will be skipped
        // there, so its archive need not be fetched.
        if (op.kind == SyncOp::Kind::itemUpsert) {
            const QDateTime deleted = c.state.deletedSubjects.value(op.subjectID);
            if (deleted.isValid() && op.subjectUpdatedAt <= deleted)
                continue;
        }
        const auto applier = c.applier;
        const bool upToDate = EngineContext::unlocked(held, [&] { return applier->isUpToDate(op); });
        if (!upToDate) {
            EngineContext::unlocked(held, [&] { transport->prefetch(*path); });
            // This device's own operations are never applied.
            if (op.deviceID != c.deviceID)
                wanted.append(i);
        }
    }

    // applyPhase reports idle itself when it fails, so its error is returned directly and not
    // through endWith.
    if (auto applied = applyPhase(held, fetched, wanted, batchSize, summary, stop); !applied)
        return unexpected(applied.error());

    // Must come after applyPhase, whose forced flush has by then put the applied names into the
    // saved state; an acknowledgement ahead of that could claim operations a crash would make this
    // device forget.
    if (auto ack = m_acks.writeAckIfChanged(held, names); !ack)
        return endWith(ack.error());
    if (auto registered = m_devices.registerDeviceIfDue(held); !registered)
        return endWith(registered.error());
    auto peers = m_peers.reconcilePeers(held);
    if (!peers)
        return endWith(peers.error());
    summary.newPeerDeviceIDs = *peers;
    if (batchSize > 0)
        c.report(held, SyncActivity::idle());
    return result;
}

// Wraps the loop so that what it applied is flushed on success and on failure alike. After a
// failure the flush's own result is dropped and the first error is returned; the operations
// applied before it need not be applied again.
PullCycle::Status PullCycle::applyPhase(Held &held, const Fetched &fetched, const QList<qsizetype> &wanted,
    qint64 batchSize, PullSummary &summary, std::stop_token stop)
{
    qint64 counter = 0;
    // A setting of 0 or less counts as 1, a flush after every applied operation.
    const qint64 interval = std::max<qint64>(1, m_context.tuning.appliedPerFlush);
    auto looped = applyLoop(held, fetched, wanted, summary, stop, counter, interval);
    if (looped)
        looped = m_applier.flushAppliedIfNeeded(held, true, counter, interval);
    if (looped)
        return true;
    (void)m_applier.flushAppliedIfNeeded(held, true, counter, interval);
    if (batchSize > 0)
        m_context.report(held, SyncActivity::idle());
    return looped;
}

PullCycle::Status PullCycle::applyLoop(Held &held, const Fetched &fetched, const QList<qsizetype> &wanted,
    PullSummary &summary, std::stop_token stop, qint64 &counter, qint64 interval)
{
    EngineContext &c = m_context;
    QSet<QString> fetchedNames;
    for (const auto &pair : fetched)
        fetchedNames.insert(pair.first);
    // Subjects with an operation that is still waiting. Later operations of such a subject are
    // passed over, so that an edit is not applied ahead of the earlier one it follows; they are
    // not recorded and come back in a later pull.
    QSet<QString> heldSubjects;
    for (const ApplyDeferral &deferral : m_applier.activeApplyDeferrals(fetchedNames))
        heldSubjects.insert(deferral.subjectID);

    // Each payload's staging names, made once and only read from then on
    // (the stager's threads read them too): the stager and the loop must
    // agree on them.
    std::vector<StagedPaths> stagedPaths(size_t(fetched.size()));
    // Indexed like `fetched`, so the loop, the jobs and the stager can share one index. Operations
    // without a payload keep empty paths.
    for (qsizetype index = 0; index < fetched.size(); ++index) {
        if (!fetched[index].second.payloadRef)
            continue;
        const QString key = stagingKey(fetched[index].second.opID);
        stagedPaths[size_t(index)] = { c.stagingPath(QLatin1String("payload-") + key + QLatin1String(".aar")),
            c.stagingPath(QLatin1String("unpacked-") + key) };
    }
    // The operation must have a payloadRef; callers check that first.
    const auto remotePathOf = [&](const SyncOp &op) {
        const QStringList parts = op.payloadRef->path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return c.payloadsPath.appending(parts.isEmpty() ? QString() : parts.last());
    };
    std::vector<PayloadStager::Job> jobs;
    std::vector<std::optional<RemotePath>> remotePaths(size_t(fetched.size()));
    for (const qsizetype index : wanted) {
        const SyncOp &op = fetched[index].second;
        const auto waiting = c.applyDeferrals.constFind(fetched[index].first);
        if (heldSubjects.contains(op.subjectID) || (waiting != c.applyDeferrals.cend() && waiting->nextAttempt > c.now()))
            continue;
        auto path = remotePathOf(op);
        // No job for a path that cannot be formed: the loop finds no staged result for it, tries
        // the path again and records the failure there.
        if (!path)
            continue;
        remotePaths[size_t(index)] = *path;
        jobs.push_back({ index, op.payloadRef->byteSize });
    }
    // Made last, so that it ends (and removes what it staged and nobody
    // took) before the names it reads.
    std::unique_ptr<PayloadStager> stager;
    // With a single payload there is nothing to gain from threads; the loop stages it itself.
    if (jobs.size() > 1) {
        const auto transport = c.transport;
        stager = std::make_unique<PayloadStager>(
            std::move(jobs),
            [&, transport](qsizetype index, std::stop_token stopStaging) {
                const StagedPaths &paths = stagedPaths[size_t(index)];
                // Keys taken from an opID are the same in every cycle, so files of an interrupted
                // earlier pull may still lie under these names and must go before unpacking.
                OperationApplier::removeStagedFiles(paths.archive, paths.unpackFolder);
                return stageArchive(*transport, *remotePaths[size_t(index)], *fetched[index].second.payloadRef,
                    paths, stopStaging);
            },
            [&](qsizetype index) {
                const StagedPaths &paths = stagedPaths[size_t(index)];
                OperationApplier::removeStagedFiles(paths.archive, paths.unpackFolder);
            },
            PayloadStager::defaultThreads(), stop);
    }

    // Marks an operation as dealt with without applying it. The name is held as unflushed until
    // the next flush, and the counter brings that flush nearer just as a real apply does.
    const auto recordOnly = [&](const QString &name) {
        c.unflushedAppliedOpNames.insert(name);
        c.applyDeferrals.remove(name);
        ++counter;
    };
    const auto checkpoint = [&] { return m_applier.flushAppliedIfNeeded(held, false, counter, interval); };
    const qint64 total = fetched.size();
    for (qint64 i = 0; i < total; ++i) {
        const QString &name = fetched[i].first;
        const SyncOp &op = fetched[i].second;
        if (stop.stop_requested())
            return unexpected(SyncEngineFailure::cancelled());
        c.report(held, SyncActivity::applying(i, total));
        // An operation of a newer schema ends the whole pull instead of being skipped, so nothing
        // after it is applied out of order. It is not recorded and will be met again next time.
        if (op.schemaVersion > 1)
            return unexpected(SyncEngineFailure(SyncEngineError::newerSchemaVersion(op.schemaVersion)));
        // Done before any of the skips below, so even operations that are not applied, this
        // device's own included, are seen by the clock. The copy in the state is what the next
        // save writes.
        c.clock.observe(op.hlc, maxDriftMillis);
        c.state.clock = c.clock.state();

        if (op.deviceID == c.deviceID) {
            recordOnly(name);
            if (auto done = checkpoint(); !done)
                return done;
            continue;
        }
        if (heldSubjects.contains(op.subjectID))
            continue;
        if (op.kind == SyncOp::Kind::itemUpsert) {
            const QDateTime deleted = c.state.deletedSubjects.value(op.subjectID);
            // A tie goes to the deletion: an upsert dated exactly at the deletion is skipped, one
            // dated a millisecond later is applied.
            if (deleted.isValid() && op.subjectUpdatedAt <= deleted) {
                recordOnly(name);
                ++summary.skippedLocalNewer;
                if (auto done = checkpoint(); !done)
                    return done;
                continue;
            }
        }
        if (!op.payloadRef) {
            // The loop adds to the counter but does not call recordOnly, as applyFetched is given
            // the name itself. When it returns false, lack of space ends the pull, a held subject
            // blocks its later operations, and anything else just moves on.
            if (m_applier.applyFetched(held, op, name, std::nullopt, summary)) {
                ++counter;
                if (auto done = checkpoint(); !done)
                    return done;
            } else if (auto full = m_applier.takeNoSpace()) {
                return unexpected(SyncEngineFailure::noSpace(*full));
            } else if (m_applier.isSubjectHeld(name)) {
                heldSubjects.insert(op.subjectID);
            }
            continue;
        }

        const auto applier = c.applier;
        const bool upToDate = EngineContext::unlocked(held, [&] { return applier->isUpToDate(op); });
        // The library already matches, so no archive is fetched; only the sync marks move to this
        // operation. The metadata marks always do, the content marks only if the operation lies
        // above the subject's content floor.
        if (upToDate) {
            c.state.lastSyncedMetaHash.insert(op.subjectID, OutboxRecorder::metaHash(op.metaJSON));
            c.state.lastSyncedMetaOpName.insert(op.subjectID, name);
            if (LocalStateStore(c).isAboveContentMarkFloor(op)) {
                c.state.lastSyncedContentHash.insert(op.subjectID, op.payloadRef->contentHash);
                c.state.lastSyncedContentOpName.insert(op.subjectID, name);
            }
            recordOnly(name);
            ++summary.unchangedCount;
            if (auto done = checkpoint(); !done)
                return done;
            continue;
        }
        const auto waiting = c.applyDeferrals.constFind(name);
        if (waiting != c.applyDeferrals.cend() && waiting->nextAttempt > c.now()) {
            // The subject is held back only for subjectHoldLimit after the first failure. After
            // that this operation still waits for its own next attempt, but later ones of the same
            // subject may go ahead.
            if (EngineContext::secondsBetween(waiting->firstFailedAt, c.now()) < c.tuning.subjectHoldLimit)
                heldSubjects.insert(op.subjectID);
            continue;
        }

        const StagedPaths &paths = stagedPaths[size_t(i)];
        const QString &archive = paths.archive;
        const QString &unpackFolder = paths.unpackFolder;
        std::optional<QString> failure;
        // Payloads the stager was given are taken from it; the rest are staged here on the spot.
        // Both ways run without the lock and yield nullopt on success or a message on failure.
        if (stager && stager->has(i)) {
            failure = EngineContext::unlocked(held, [&] { return stager->take(i); });
        } else if (auto path = remotePathOf(op); !path) {
            failure = SyncEngineFailure(path.error()).message();
        } else {
            OperationApplier::removeStagedFiles(archive, unpackFolder);
            const auto transport = c.transport;
            failure = EngineContext::unlocked(
                held, [&] { return stageArchive(*transport, *path, *op.payloadRef, paths, stop); });
        }
        if (failure && DiskSpace::ranOutOfRoom(*failure, unpackFolder, op.payloadRef->byteSize)) {
            // The staging folder lies on the library's drive: the pull stops
            // here, with nothing put off, and goes on once there is room.
            OperationApplier::removeStagedFiles(archive, unpackFolder);
            return unexpected(SyncEngineFailure::noSpace(*failure, op.payloadRef->byteSize));
        }
        if (failure) {
            // The deferral has to be made before isSubjectHeld is asked, since the answer depends
            // on it.
            m_applier.deferApply(op, name);
            if (m_applier.isSubjectHeld(name))
                heldSubjects.insert(op.subjectID);
            summary.problems.append({ name, QLatin1String("payload: ") + *failure });
            warnOnce(name, QLatin1String("payload: ") + *failure);
            OperationApplier::removeStagedFiles(archive, unpackFolder);
            continue;
        }
        if (m_applier.applyFetched(held, op, name, unpackFolder, summary)) {
            ++counter;
            // The flush result is kept until the staged files are removed, so a failed flush does
            // not leave them behind.
            auto done = checkpoint();
            OperationApplier::removeStagedFiles(archive, unpackFolder);
            if (!done)
                return done;
        } else {
            OperationApplier::removeStagedFiles(archive, unpackFolder);
            if (auto full = m_applier.takeNoSpace())
                return unexpected(SyncEngineFailure::noSpace(*full, op.payloadRef->byteSize));
            if (m_applier.isSubjectHeld(name))
                heldSubjects.insert(op.subjectID);
        }
    }
    return true;
}
