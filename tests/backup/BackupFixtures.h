// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// Small libraries and hand-made ZIPs for the backup tests.
namespace BackupFixtures {

// Waits for a task whose result has no empty state.
template <typename T> T await(QCoro::Task<T> task)
{
    std::optional<T> result;
    QCoro::waitFor([&]() -> QCoro::Task<> { result.emplace(co_await std::move(task)); }());
    return std::move(*result);
}

// One entry of a ZIP written by the test.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool folder = false;
    quint32 unixMode = 0; // 0: leave the ZIP writer's
    bool deflate = false;
    bool rawName = false; // written as its bytes, without the UTF-8 flag
};

void writeZip(const QString &path, const QList<ZipEntry> &entries);
// Entry names as stored (UTF-8 flag honoured), in archive order.
QStringList entryNames(const QString &zipPath);
QByteArray entryData(const QString &zipPath, const QString &name);
// Every entry stored without compression.
bool allStored(const QString &zipPath);
// Rewrites the uncompressed size of the named entries in both their local
// and their central headers: a ZIP that lies about its sizes.
void patchDeclaredSize(const QString &zipPath, const std::function<bool(const QByteArray &name)> &which,
                       quint32 size);

QString uuid(int n);
QDateTime stamp(int minutes);

// An item folder under <root>/Archiv/<folder> with meta.json and a page
// holding `word`; returns the folder's path.
QString writeItem(const QString &root, const QString &folder, int n, const QDateTime &updatedAt,
                  const QStringList &collections = {}, const QString &word = {});
ItemMeta itemMeta(const QString &folder, int n, const QDateTime &updatedAt, const QStringList &collections);
void writeCollection(const QString &root, const QString &path, const QString &name, const QStringList &items,
                     const QString &description = {});

// ~20 items in Inbox, a user folder, a folder with a decomposed (NFD) name and
// a crawl folder; two nested collections; a hidden file and a hidden folder.
struct Library {
    QString root;
    QStringList uuids;
    QString nfdFolder;
};
Library buildLibrary(const QString &root);

// Every file below <root>/<folder> (hidden included): relative path -> bytes.
QMap<QString, QByteArray> filesBelow(const QString &root, const QString &folder);

} // namespace BackupFixtures
