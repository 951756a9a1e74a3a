// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlJournal.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The selection of a crawl of tens of thousands of pages stays far below.
constexpr qint64 maxJournalBytes = 64LL * 1024 * 1024;

// The inverse of phaseName, found by trying each phase's own name, so the spellings are kept in
// one place. A phase added to the enum has to join this list as well, or read will refuse a
// journal that write stored with it. The match is exact: "Relinking" names no phase.
std::optional<CrawlJournal::Phase> phaseNamed(const QString &name)
{
    for (const CrawlJournal::Phase phase :
        { CrawlJournal::Phase::downloading, CrawlJournal::Phase::relinking, CrawlJournal::Phase::interrupted }) {
        if (CrawlJournal::phaseName(phase) == name)
            return phase;
    }
    return std::nullopt;
}

} // namespace

QString CrawlJournal::phaseName(Phase phase)
{
    switch (phase) {
    case Phase::downloading:
        return QStringLiteral("downloading");
    case Phase::relinking:
        return QStringLiteral("relinking");
    case Phase::interrupted:
        return QStringLiteral("interrupted");
    }
    // Reached only by a value outside the enumerators; the names above go into journals on disk,
    // so changing one makes older journals unreadable.
    return {};
}

QString CrawlJournal::filePath(const QString &crawlFolder)
{
    return QDir(crawlFolder).filePath(QLatin1String(fileName));
}

Expected<std::optional<CrawlJournal>, QString> CrawlJournal::read(const QString &crawlFolder)
{
    const QString path = filePath(crawlFolder);
    // A folder without a journal is an ordinary answer, so it is told apart here, before a failed
    // read would turn it into an error.
    if (!QFileInfo::exists(path))
        return std::optional<CrawlJournal>();
    auto data = readWholeFile(path, maxJournalBytes);
    if (!data)
        return unexpected(data.error());
    auto object = LibraryJson::decodeObject(*data);
    if (!object)
        return unexpected(path + QStringLiteral(": ") + object.error());
    LibraryJson::ObjectReader reader(*object, path);
    CrawlJournal journal;
    const QString phase = reader.string(QStringLiteral("phase"));
    journal.sessionID = reader.string(QStringLiteral("sessionID"));
    // A missing list reads as an empty one, because write leaves empty lists out; a journal
    // written and read back compares equal.
    journal.selected = reader.optionalStringList(QStringLiteral("selected")).value_or(QStringList());
    journal.unlinked = reader.optionalStringList(QStringLiteral("unlinked")).value_or(QStringList());
    if (!reader.ok())
        return unexpected(reader.error());
    // Looked up only after the reader's own errors are ruled out, so this message is about a
    // string that was read but names no phase.
    const auto known = phaseNamed(phase);
    if (!known)
        return unexpected(QStringLiteral("%1: \"phase\": unknown phase \"%2\"").arg(path, phase));
    journal.phase = *known;
    return std::optional<CrawlJournal>(journal);
}

Expected<bool, QString> CrawlJournal::write(const QString &crawlFolder) const
{
    QJsonObject object {
        { QStringLiteral("phase"), phaseName(phase) },
        { QStringLiteral("sessionID"), sessionID },
    };
    if (!selected.isEmpty())
        object.insert(QStringLiteral("selected"), QJsonArray::fromStringList(selected));
    if (!unlinked.isEmpty())
        object.insert(QStringLiteral("unlinked"), QJsonArray::fromStringList(unlinked));
    // Replaced as a whole, since the journal has to be readable after a kill in the middle of a
    // write.
    return writeFileAtomically(filePath(crawlFolder), LibraryJson::encode(object));
}

Expected<bool, QString> CrawlJournal::remove(const QString &crawlFolder)
{
    const QByteArray path = QFile::encodeName(filePath(crawlFolder));
    // A journal already gone counts as removed, so calling this twice is harmless.
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return unexpected(QStringLiteral("cannot remove %1: %2").arg(filePath(crawlFolder), QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}
