// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/SyncSubjects.h"

namespace SyncSubjects {

namespace {

// A subject that is only the prefix gives an empty text, not none, so callers that need a real
// path or ID must test for that too.
std::optional<QString> after(const QString &subject, QStringView prefix)
{
    if (!subject.startsWith(prefix))
        return std::nullopt;
    return subject.mid(prefix.size());
}

} // namespace

QString collection(const QString &relativePath)
{
    return collectionPrefix.toString() + relativePath;
}

QString membership(const QString &collectionRelativePath, const QString &itemUUID)
{
    // The uuid goes last and must hold no "#", because membershipParts takes the last one as the
    // separator.
    return memberPrefix.toString() + collectionRelativePath + u'#' + itemUUID;
}

QString folder(const QString &relativePath)
{
    return folderPrefix.toString() + relativePath;
}

QString crawl(const QString &sessionID)
{
    return crawlPrefix.toString() + sessionID;
}

std::optional<QString> collectionPath(const QString &subject)
{
    return after(subject, collectionPrefix);
}

std::optional<QString> folderPath(const QString &subject)
{
    return after(subject, folderPrefix);
}

std::optional<QString> crawlSessionID(const QString &subject)
{
    return after(subject, crawlPrefix);
}

std::optional<Membership> membershipParts(const QString &subject)
{
    const auto rest = after(subject, memberPrefix);
    if (!rest)
        return std::nullopt;
    // For "member:Art #1#u7" the rest is "Art #1#u7" and the last "#" is at 6, giving the path
    // "Art #1" and the uuid "u7".
    const qsizetype hash = rest->lastIndexOf(u'#');
    if (hash < 0)
        return std::nullopt;
    return Membership{rest->left(hash), rest->mid(hash + 1)};
}

} // namespace SyncSubjects
