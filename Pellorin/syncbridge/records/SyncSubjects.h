// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The subject IDs of library operations. The engine orders, compares and
// echo-checks by subject, so every writer and reader builds them here.
namespace SyncSubjects {

inline constexpr QStringView collectionPrefix = u"collection:";
inline constexpr QStringView memberPrefix = u"member:";
inline constexpr QStringView folderPrefix = u"folder:";
inline constexpr QStringView crawlPrefix = u"crawl:";

// An item is named by its uuid alone.
inline QString item(const QString &uuid) { return uuid; }
// Paths relative to Collections or Archiv.
QString collection(const QString &relativePath);
QString membership(const QString &collectionRelativePath, const QString &itemUUID);
QString folder(const QString &relativePath);
QString crawl(const QString &sessionID);

// The text after the prefix, or none when the subject has another form.
std::optional<QString> collectionPath(const QString &subject);
std::optional<QString> folderPath(const QString &subject);
std::optional<QString> crawlSessionID(const QString &subject);
// "member:<path>#<uuid>": split at the last "#", since a collection name may hold one.
struct Membership {
    QString collectionRelativePath;
    QString itemUUID;
};
std::optional<Membership> membershipParts(const QString &subject);

} // namespace SyncSubjects
