// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StagingFiles.h"

#include "platform/core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StagingFiles {

QString payloadName(const QString &opID)
{
    return opID + QLatin1String(".aar");
}

QString opUploadName(const QString &opID)
{
    return QLatin1String("op-") + opID + QLatin1String(".json");
}

QString epochDownloadName()
{
    return QLatin1String("epoch-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
        + QLatin1String(".json");
}

QString epochCreateName()
{
    return QStringLiteral("epoch-create.json");
}

QString epochEraseName()
{
    return QStringLiteral("epoch-erase.json");
}

QString ackName()
{
    return QStringLiteral("ack.json");
}

QString deviceName()
{
    return QStringLiteral("device.json");
}

QString listedName(const QString &validatedFileName)
{
    return QLatin1String("list-") + validatedFileName;
}

bool isLeftover(const QString &name, const QSet<QString> &outboxPayloadNames)
{
    // Every prefix the engine stages under, including those of the pull and
    // the garbage collection, and the temporary siblings of atomic writes.
    static const std::array<QLatin1String, 10> prefixes { QLatin1String("op-"), QLatin1String("pull-"),
        QLatin1String("payload-"), QLatin1String("unpacked-"), QLatin1String("list-"), QLatin1String("epoch-"),
        QLatin1String("gc-"), QLatin1String("peer-ack-"), QLatin1String("ack.json"), QLatin1String("device.json") };
    for (const QLatin1String &prefix : prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    static const QRegularExpression payload(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.aar$"));
    return payload.match(name).hasMatch() && !outboxPayloadNames.contains(name);
}

void remove(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info { };
    if (::lstat(native.constData(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(native.constData());
}

Expected<QByteArray, QString> read(const QString &path, qint64 cap)
{
    return readWholeFile(path, cap);
}

Expected<bool, QString> write(const QString &path, const QByteArray &bytes)
{
    // A staging file is read or uploaded and removed at once, and a crash
    // leaves only a leftover that the next start sweeps: it is not flushed to
    // disk. The copy placed into the shared folder is.
    const QString temporary = path + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::Id128);
    return writeThenRename(path, temporary, bytes, 0600, false);
}

} // namespace StagingFiles
