// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RestoreJournal.h"

#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/SafePath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Keeps a small JSON record of a running restore inside the library, so that its steps and folders
// can be read back later. write replaces the record through a temporary file and then syncs the
// folder; read checks the kind, the phase and the paths before it hands a journal out; remove
// deletes the file. protectedPaths turns the named folders into absolute paths that a sweep must
// leave alone. The RestoreMoves functions change folders on disk and sync the parent directories,
// reporting the first step that fails.
QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// These names, like those of the phases, are what read compares against, so a change here must be
// made there too or existing journals are refused.
QString kindName(RestoreJournal::Kind kind)
{
    return kind == RestoreJournal::Kind::merge ? QStringLiteral("merge") : QStringLiteral("replace");
}

QString phaseName(RestoreJournal::Phase phase)
{
    switch (phase) {
    case RestoreJournal::Phase::moving:
        return QStringLiteral("moving");
    case RestoreJournal::Phase::swapped:
        return QStringLiteral("swapped");
    case RestoreJournal::Phase::merging:
        return QStringLiteral("merging");
    case RestoreJournal::Phase::unpacking:
        return QStringLiteral("unpacking");
    }
    // Reached only for a value outside the enumerators; read refuses an empty phase.
    return QString();
}

// A path the journal names must stay inside the library: the journal is a
// file in the library and could have been edited or damaged.
bool isSafeRelative(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    const QStringList pieces = path.split(QLatin1Char('/'));
    for (const QString &piece : pieces) {
        // An empty piece comes from a doubled or trailing slash, so "a//b" and "a/" are refused
        // along with "a/../b".
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

QString RestoreJournal::path(const QString &libraryRoot)
{
    return libraryRoot + QStringLiteral("/Database/restore-journal.json");
}

Expected<std::optional<RestoreJournal>, QString> RestoreJournal::read(const QString &libraryRoot)
{
    const QString file = path(libraryRoot);
    // No journal is a normal answer, a success holding nothing, which callers must tell apart from
    // the error of an unreadable one.
    if (!LibraryFileOps::exists(file))
        return std::optional<RestoreJournal>();
    const auto bytes = readWholeFile(file, 4 * 1024 * 1024);
    if (!bytes)
        return unexpected(bytes.error());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    // One check covers both broken JSON and valid JSON of another shape, such as an array.
    if (!document.isObject())
        return unexpected(QStringLiteral("%1: %2").arg(file, parseError.errorString()));
    const QJsonObject object = document.object();
    RestoreJournal journal;
    const QString kind = object.value(QStringLiteral("kind")).toString();
    const QString phase = object.value(QStringLiteral("phase")).toString();
    if (kind == QLatin1String("replace"))
        journal.kind = Kind::replace;
    else if (kind == QLatin1String("merge"))
        journal.kind = Kind::merge;
    else
        return unexpected(QStringLiteral("%1: unknown kind \"%2\"").arg(file, kind));
    // The kind has to be known by now, because "unpacking" is accepted only for a merge; a replace
    // with that phase is refused as unknown.
    if (phase == QLatin1String("moving"))
        journal.phase = Phase::moving;
    else if (phase == QLatin1String("swapped"))
        journal.phase = Phase::swapped;
    else if (phase == QLatin1String("merging"))
        journal.phase = Phase::merging;
    else if (phase == QLatin1String("unpacking") && journal.kind == Kind::merge)
        journal.phase = Phase::unpacking;
    else
        return unexpected(QStringLiteral("%1: unknown phase \"%2\"").arg(file, phase));
    journal.staging = object.value(QStringLiteral("staging")).toString();
    // A missing number reads as 0, which is what a replace journal gives since write leaves both
    // counts out; negative values are raised to 0.
    journal.itemCount = std::max<qint64>(0, object.value(QStringLiteral("items")).toInteger());
    journal.itemsDone = std::max<qint64>(0, object.value(QStringLiteral("done")).toInteger());
    journal.preRestore = object.value(QStringLiteral("preRestore")).toString();
    // The staging folder is required, while an empty preRestore is allowed and means none was
    // recorded.
    if (!isSafeRelative(journal.staging) || (!journal.preRestore.isEmpty() && !isSafeRelative(journal.preRestore)))
        return unexpected(QStringLiteral("%1: a folder it names lies outside the library").arg(file));
    const QJsonArray moves = object.value(QStringLiteral("moves")).toArray();
    for (const QJsonValue &value : moves) {
        const QJsonObject move = value.toObject();
        Move step{move.value(QStringLiteral("from")).toString(), move.value(QStringLiteral("to")).toString()};
        // A move may lack its source, as write omits an empty one, but it must name a target. One
        // bad move rejects the whole journal.
        if ((!step.from.isEmpty() && !isSafeRelative(step.from)) || !isSafeRelative(step.to))
            return unexpected(QStringLiteral("%1: a move it names lies outside the library").arg(file));
        journal.moves.append(step);
    }
    const QJsonArray placing = object.value(QStringLiteral("placing")).toArray();
    for (const QJsonValue &value : placing) {
        const QJsonObject entry = value.toObject();
        Placement placement{entry.value(QStringLiteral("uuid")).toString(),
                            entry.value(QStringLiteral("staged")).toString(),
                            entry.value(QStringLiteral("form")).toString()};
        // The staged folder must lie below staging, not be it: with staging "S", "S/a" passes
        // while "S" and "S2/a" are refused.
        if (!isSafeRelative(placement.staged) || !placement.staged.startsWith(journal.staging + QLatin1Char('/')))
            return unexpected(QStringLiteral("%1: an item folder it names lies outside the staged backup").arg(file));
        journal.placing.append(placement);
    }
    return std::optional<RestoreJournal>(journal);
}

Expected<bool, QString> RestoreJournal::write(const QString &libraryRoot) const
{
    QJsonArray moveList;
    for (const Move &move : moves) {
        QJsonObject entry{{QStringLiteral("to"), move.to}};
        if (!move.from.isEmpty())
            entry.insert(QStringLiteral("from"), move.from);
        moveList.append(entry);
    }
    QJsonObject object{{QStringLiteral("kind"), kindName(kind)},
                       {QStringLiteral("phase"), phaseName(phase)},
                       {QStringLiteral("staging"), staging},
                       {QStringLiteral("moves"), moveList}};
    if (!preRestore.isEmpty())
        object.insert(QStringLiteral("preRestore"), preRestore);
    if (kind == Kind::merge) {
        object.insert(QStringLiteral("items"), itemCount);
        object.insert(QStringLiteral("done"), itemsDone);
    }
    // Left out when empty; read takes the missing key as an empty list.
    if (!placing.isEmpty()) {
        QJsonArray placingList;
        for (const Placement &placement : placing)
            placingList.append(QJsonObject{{QStringLiteral("uuid"), placement.uuid},
                                           {QStringLiteral("staged"), placement.staged},
                                           {QStringLiteral("form"), placement.form}});
        object.insert(QStringLiteral("placing"), placingList);
    }
    const QByteArray bytes = LibraryJson::encode(object);

    const QString target = path(libraryRoot);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return unexpected(QStringLiteral("cannot create %1").arg(folder));
    // The temporary file sits in the journal's own folder, so the rename stays within one file
    // system, and the fresh uuid keeps two writes from sharing a name.
    const QString temporary = folder + QStringLiteral("/.restore-journal-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    if (auto written = writeThenRename(target, temporary, bytes, 0600, true); !written)
        return written;
    // The rename changes the folder's entry, which needs its own sync before the new journal can
    // be relied on after a power loss.
    return RestoreMoves::syncFolder(folder);
}

Expected<bool, QString> RestoreJournal::remove(const QString &libraryRoot)
{
    const QString file = path(libraryRoot);
    // A journal that is already gone counts as removed, so the call can be repeated. The folder is
    // synced in that case too, and therefore has to exist.
    if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT)
        return unexpected(QStringLiteral("cannot remove %1: %2").arg(file, errnoText(errno)));
    return RestoreMoves::syncFolder(QFileInfo(file).absolutePath());
}

// Fingerprint of an item's record as 64 hex digits. Fields that depend on where the item sits in a
// library are cleared on a copy first, so two records that differ only in collections or physical
// folder give the same form.
QString RestoreJournal::formOf(const ItemMeta &meta)
{
    ItemMeta form = meta;
    form.collections.clear();
    form.physicalFolderPath.clear();
    // The applier drops what it would never store.
    form.snapshots.removeIf([](const SnapshotMeta &entry) { return !Item::isSafeSnapshotPath(entry.relativePath); });
    return QString::fromLatin1(QCryptographicHash::hash(form.encode(), QCryptographicHash::Sha256).toHex());
}

// Both ends of each move are listed, because the files may be at either one depending on how far
// the restore got. Placements need no entry of their own: read accepts them only below staging,
// which is listed.
QStringList RestoreJournal::protectedPaths(const QString &libraryRoot) const
{
    QStringList paths{libraryRoot + QLatin1Char('/') + staging};
    if (!preRestore.isEmpty())
        paths.append(libraryRoot + QLatin1Char('/') + preRestore);
    for (const Move &move : moves) {
        if (!move.from.isEmpty())
            paths.append(libraryRoot + QLatin1Char('/') + move.from);
        paths.append(libraryRoot + QLatin1Char('/') + move.to);
    }
    return paths;
}

QStringList RestoreJournal::protectedPathsOf(const QString &libraryRoot)
{
    const auto journal = read(libraryRoot);
    if (!journal)
        // Unreadable: nothing below the library root is safe to sweep.
        return {libraryRoot};
    // Without a journal no restore is recorded, so nothing needs protecting and the list is empty.
    return *journal ? (*journal)->protectedPaths(libraryRoot) : QStringList();
}

Expected<bool, QString> RestoreMoves::syncFolder(const QString &path)
{
    // O_DIRECTORY makes the open fail when the path is not a folder, and O_CLOEXEC keeps the
    // descriptor out of programs started meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return unexpected(QStringLiteral("cannot open %1: %2").arg(path, errnoText(errno)));
    const int result = ::fsync(fd);
    // Saved before close, which may overwrite errno and so spoil the message below.
    const int error = errno;
    ::close(fd);
    if (result != 0)
        return unexpected(QStringLiteral("cannot sync %1: %2").arg(path, errnoText(error)));
    return true;
}

// Moves without overwriting, then syncs the folders involved. An error from a sync arrives after
// the move has happened, so a failed result does not prove that the files are still at the source.
Expected<bool, QString> RestoreMoves::durableMove(const QString &from, const QString &to)
{
    if (auto moved = LibraryFileOps::moveWithoutReplacing(from, to); !moved)
        return moved;
    const QString source = QFileInfo(from).absolutePath();
    const QString target = QFileInfo(to).absolutePath();
    // The target goes first, so the new name is forced to disk before the loss of the old one is.
    if (auto synced = syncFolder(target); !synced)
        return synced;
    // A rename within one folder changes only that folder, and the sync above has covered it.
    if (source != target)
        return syncFolder(source);
    return true;
}

Expected<bool, QString> RestoreMoves::durableMakeFolder(const QString &path)
{
    if (auto made = LibraryFileOps::makeFolder(path); !made)
        return made;
    // The new folder's name is stored in its parent, so the parent is what gets synced. Pass the
    // path without a trailing slash, or the part before the last slash is the folder itself.
    return syncFolder(QFileInfo(path).absolutePath());
}
