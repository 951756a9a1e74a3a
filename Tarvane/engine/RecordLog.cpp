// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RecordLog.h"

#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/journal/PrivateFiles.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Below this a whole write of the state is cheap whatever the log holds.
constexpr qint64 smallestFold = 256 * 1024;
// The same cap as the state file's own.
constexpr qint64 logFileCap = qint64(1) << 30;

// The bare file name without its folder, for matching directory entries. It must stay in step with
// path(): for "state.json" both use "state.json.records-" followed by the generation.
QString logPrefix(const QString &stateURL)
{
    return QFileInfo(stateURL).fileName() + QLatin1String(".records-");
}

// Milliseconds decide first, the counter only between equal ones: (100, 2) is before (100, 5), and
// both are before (101, 0).
bool clockBefore(const HLCClockState &a, const HLCClockState &b)
{
    return a.lastMillis != b.lastMillis ? a.lastMillis < b.lastMillis : a.lastCounter < b.lastCounter;
}

} // namespace

RecordLog::RecordLog(QString stateURL)
    : m_stateURL(std::move(stateURL))
{
}

RecordLog::~RecordLog()
{
    close();
}

QString RecordLog::path(const QString &stateURL, qint64 generation)
{
    return stateURL + QLatin1String(".records-") + QString::number(generation);
}

// Does not flush; lines appended without flushToDisk need a flush() first if they must be on disk.
// Calling it twice is harmless, as the descriptor is reset.
void RecordLog::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_unflushed = false;
}

// Writes only the last outbox entry, so it has to be called once after each entry is added. An
// empty string means success, anything else is the reason for the failure.
QString RecordLog::append(const SyncState &state, bool flushToDisk)
{
    if (state.outbox.isEmpty())
        return QStringLiteral("nothing to append");
    const QString file = path(m_stateURL, m_generation);
    if (m_fd < 0) {
        const QByteArray name = QFile::encodeName(file);
        const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW;
        // O_EXCL tells a newly made file from one that was already there, as only a new name needs
        // its folder flushed. An existing log is opened by the second call and continued at its
        // end.
        m_fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0600);
        const bool made = m_fd >= 0;
        if (!made && errno == EEXIST)
            m_fd = ::open(name.constData(), flags);
        if (m_fd < 0)
            return QStringLiteral("cannot open %1: %2").arg(file, PrivateFiles::lastSystemError());
        // The new name must last as long as the lines written to it.
        if (made) {
            if (const QString failed = flushFolder(QFileInfo(file).absolutePath()); !failed.isEmpty()) {
                close();
                return failed;
            }
        }
    }
    // Clock and entry share one line so that a replay gets both or neither; the line break comes
    // last and marks the record as complete.
    const QByteArray line = "{\"clock\":" + JournalJson::encode(state.clock.toJson())
        + ",\"entry\":" + state.outbox.last().encodedJSON() + "}\n";
    if (const int error = writeAll(m_fd, line); error != 0) {
        close();
        return QStringLiteral("cannot write %1: %2").arg(file, QString::fromLocal8Bit(std::strerror(error)));
    }
    m_appended += line.size();
    m_unflushed = true;
    return flushToDisk ? flush() : QString();
}

QString RecordLog::flush()
{
    if (m_fd < 0 || !m_unflushed)
        return {};
    if (::fdatasync(m_fd) != 0) {
        const QString reason = PrivateFiles::lastSystemError();
        close();
        return QStringLiteral("cannot flush %1: %2").arg(path(m_stateURL, m_generation), reason);
    }
    m_unflushed = false;
    return {};
}

// Goes on with an existing generation: no file is removed, and the next append opens the log and
// adds to it.
void RecordLog::resume(qint64 generation, qint64 stateBytes)
{
    close();
    m_generation = generation;
    m_stateBytes = stateBytes;
    m_appended = 0;
}

// To be called once the whole state is saved under the new generation, because the previous log is
// deleted here and its records then exist in that state alone. If the generation is unchanged, the
// file stays.
void RecordLog::startGeneration(qint64 generation, qint64 stateBytes)
{
    close();
    if (generation != m_generation)
        ::unlink(QFile::encodeName(path(m_stateURL, m_generation)).constData());
    m_generation = generation;
    m_stateBytes = stateBytes;
    m_appended = 0;
}

bool RecordLog::wantsWholeState() const
{
    // Asks for a whole save once the log outgrows the state, but not below 256 KiB: a 100 KiB
    // state allows 256 KiB of records, a 1 MiB state 1 MiB. With no known state size the answer is
    // always yes.
    return m_stateBytes <= 0 || m_appended > std::max(m_stateBytes, smallestFold);
}

// Adds to a loaded state the records written after it was saved, from the log of the generation
// the state names. `found` is true even if that log cannot be read, while `records` counts the
// lines that were taken in.
RecordLog::Replayed RecordLog::replay(SyncState &state, const QString &stateURL)
{
    Replayed replayed;
    const QString file = path(stateURL, state.recordLogGeneration);
    if (!QFileInfo::exists(file))
        return replayed;
    replayed.found = true;
    auto bytes = readWholeFile(file, logFileCap);
    if (!bytes) {
        Log::warning(QStringLiteral("SyncEngine: records after the last state save are lost: ") + bytes.error());
        return replayed;
    }
    QSet<QString> queued;
    for (const SyncState::OutboxEntry &entry : std::as_const(state.outbox))
        queued.insert(entry.op.opID);
    qsizetype start = 0;
    for (qsizetype end = bytes->indexOf('\n'); end >= 0; start = end + 1, end = bytes->indexOf('\n', start)) {
        const QString context = QStringLiteral("%1 line %2").arg(QFileInfo(file).fileName()).arg(replayed.records + 1);
        auto object = JournalJson::decodeObject(bytes->mid(start, end - start));
        auto entry = object ? SyncState::OutboxEntry::fromJson(object->value(QLatin1String("entry")).toObject(), context)
                            : Expected<SyncState::OutboxEntry, QString>(unexpected(object.error()));
        auto clock = object ? HLCClockState::fromJson(object->value(QLatin1String("clock")).toObject())
                            : Expected<HLCClockState, QString>(unexpected(object.error()));
        if (!entry || !clock) {
            Log::warning(QStringLiteral("SyncEngine: %1 is damaged (%2); the records after it are lost")
                             .arg(context, entry ? clock.error() : entry.error()));
            return replayed;
        }
        // The clock only moves forward, so an older record cannot set it back behind the saved
        // state.
        if (clockBefore(state.clock, *clock))
            state.clock = *clock;
        // An entry already in the outbox is not queued a second time, though its line still counts
        // as a record.
        if (!queued.contains(entry->op.opID)) {
            queued.insert(entry->op.opID);
            state.appendRecorded(std::move(*entry));
        }
        ++replayed.records;
    }
    // Bytes after the last line break are a line a kill cut short: its
    // record never returned.
    return replayed;
}

void RecordLog::removeOthers(const QString &stateURL, std::optional<qint64> keep)
{
    const QFileInfo state(stateURL);
    const QString prefix = logPrefix(stateURL);
    const QStringList names = QDir(state.absolutePath()).entryList({ prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // Without `keep` every matching log goes; with it, the one of that generation stays.
        if (keep && name == prefix + QString::number(*keep))
            continue;
        QFile::remove(state.absolutePath() + QLatin1Char('/') + name);
    }
}
