// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CloudLocation.h"

#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Files a sync client leaves in the top folder it keeps in step.
struct Marker {
    // An exact name, or a wildcard when it contains '*'; markedProvider() looks the two up
    // differently.
    const char *pattern;
    // Shown to the user as it stands, as the location's provider name.
    const char *provider;
};
constexpr Marker markers[] = {
    {".stfolder", "Syncthing"},
    {".sync_*.db", "Nextcloud"},
    {"._sync_*.db", "Nextcloud"},
    {".dropbox", "Dropbox"},
};

// Mount types that hold local disks or local views, never a copy elsewhere.
bool isLocalFuse(const QString &type)
{
    return type == QLatin1String("fuseblk") || type == QLatin1String("fuse.portal")
        || type == QLatin1String("fuse.lxcfs");
}

bool isRemoteMount(const QString &type)
{
    // Checked first, because "fuse.portal" and "fuse.lxcfs" would otherwise match the "fuse."
    // prefix below.
    if (isLocalFuse(type))
        return false;
    return type == QLatin1String("fuse") || type.startsWith(QLatin1String("fuse.")) || type == QLatin1String("nfs")
        || type == QLatin1String("nfs4") || type == QLatin1String("cifs") || type == QLatin1String("smb3")
        || type == QLatin1String("smbfs");
}

bool isAtOrInside(const QString &path, const QString &folder)
{
    // An empty folder would turn the prefix below into "/", which matches any absolute path.
    if (folder.isEmpty())
        return false;
    // The root needs its own case: with the slash added it would become "//", which no cleaned
    // path starts with.
    if (folder == QLatin1String("/"))
        return true;
    // The added slash keeps "/mnt/data2" from counting as inside "/mnt/data".
    return path == folder || path.startsWith(folder + u'/');
}

// The kernel writes blanks and other separators in a mount point as \ooo.
QString unescapeMountField(const QByteArray &field)
{
    // Collected as bytes and decoded at the end, so that a UTF-8 character spread over several
    // bytes stays whole.
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        // Needs three characters after the backslash; "/mnt/My\040Disk" gives octal 040, which is
        // 32, a blank. Anything that does not parse is kept as written.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

// The type of the deepest mount holding `path`, when it is a remote one.
std::optional<QString> remoteMountType(const QString &path, const QString &mountInfoPath)
{
    QFile file(mountInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString deepest;
    QString deepestType;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields before the "-" varies, so the type is found relative to
        // it, while the mount point is at the fixed index 4.
        const int separator = int(fields.indexOf("-"));
        if (fields.size() < 5 || separator < 0 || separator + 1 >= fields.size())
            continue;
        const QString mountPoint = unescapeMountField(fields[4]);
        // Only a shorter mount point is passed over. One of equal length replaces the earlier
        // entry, so the last of several mounts on the same folder counts.
        if (!isAtOrInside(path, mountPoint) || mountPoint.size() < deepest.size())
            continue;
        deepest = mountPoint;
        deepestType = QString::fromUtf8(fields[separator + 1]);
    }
    // Judged on the deepest mount alone: a local disk mounted below a network share is local.
    if (deepest.isEmpty() || !isRemoteMount(deepestType))
        return std::nullopt;
    // Drops the five characters of "fuse.", so "fuse.sshfs" is reported as "sshfs".
    return deepestType.startsWith(QLatin1String("fuse.")) ? deepestType.mid(5) : deepestType;
}

// Looks for a marker in the folder and then in its parents up to the root, so a folder deep inside
// a synced one is recognised too. The nearest marked folder wins, and within it the table's order.
std::optional<QString> markedProvider(const QString &path)
{
    QDir dir(path);
    while (true) {
        for (const Marker &marker : markers) {
            const QString pattern = QString::fromLatin1(marker.pattern);
            // Wildcards need a listing, with hidden entries included because the names start with
            // a dot. The exact names are tested for existence instead, which also accepts a
            // directory.
            const bool found = pattern.contains(u'*')
                ? !dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System).isEmpty()
                : QFileInfo::exists(dir.filePath(pattern));
            if (found)
                return QString::fromLatin1(marker.provider);
        }
        if (dir.isRoot() || !dir.cdUp())
            return std::nullopt;
    }
}

QString resolved(const QString &path)
{
    // The canonical path is empty for a path that does not exist; the fallback then only cleans
    // the text and resolves no links.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

} // namespace

CloudLocation::Context CloudLocation::Context::program()
{
    Context context;
    context.syncFolder = Settings::shared().stringValue(QStringLiteral("syncFolderPath"));
    context.gvfsRoot = QStringLiteral("/run/user/%1/gvfs").arg(getuid());
    return context;
}

// The order of the checks decides the answer. The program's own folder comes first, so that a
// marker inside it cannot turn the refusal into a mere confirmation; the desktop's shares come
// before the mount table, so that they are named by their scheme.
std::optional<CloudLocation> CloudLocation::detect(const QString &folder, const Context &context)
{
    if (folder.isEmpty())
        return std::nullopt;
    const QString path = resolved(folder);
    if (!context.syncFolder.isEmpty() && isAtOrInside(path, resolved(context.syncFolder)))
        return CloudLocation{Kind::appSyncContainer, {}};
    if (!context.gvfsRoot.isEmpty()) {
        const QString gvfs = resolved(context.gvfsRoot);
        // Only paths below the root match, since the part after it has to name a share.
        if (path.startsWith(gvfs + u'/')) {
            // A share's folder is named "<scheme>:host=…": the scheme is the kind of mount.
            const QString share = path.mid(gvfs.size() + 1).section(u'/', 0, 0);
            // "smb-share:server=nas,share=media" gives "smb-share".
            const QString scheme = share.section(u':', 0, 0);
            return CloudLocation{Kind::fileProvider, scheme.isEmpty() ? QStringLiteral("gvfs") : scheme};
        }
    }
    if (auto provider = markedProvider(path))
        return CloudLocation{Kind::fileProvider, *provider};
    if (auto type = remoteMountType(path, context.mountInfoPath))
        return CloudLocation{Kind::fileProvider, *type};
    return std::nullopt;
}
