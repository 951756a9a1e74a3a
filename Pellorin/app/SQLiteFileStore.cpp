// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SQLiteFileStore.h"

#include "LibraryPaths.h"
#include "SQLiteFile.h"

#include "platform/core/NotificationCenter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Opens the object store's SQLite database, on disk or in memory, and hands it out wrapped in a
// container that owns the connection. Containers are shared pointers, so the database closes when
// the last holder lets go. Both create functions return SQLiteFile's error text unchanged when
// opening fails.
class FileContainer : public StoreContainer
{
public:
    FileContainer(std::unique_ptr<SQLiteFile> file, bool inMemory) : m_file(std::move(file)), m_inMemory(inMemory) {}
    QString storeURL() const override { return m_inMemory ? QString() : m_file->path(); }

private:
    std::unique_ptr<SQLiteFile> m_file;
    bool m_inMemory;
};

} // namespace

QString SQLiteFileStore::storeURL(const std::optional<QString> &libraryRoot) const
{
    const QString root = libraryRoot.value_or(LibraryPaths::defaultLibraryRoot());
    // Only works out the path and creates nothing; createModelContainer opens this same path, so
    // the two agree on where the store is.
    return QDir(LibraryPaths::databaseFolder(root)).filePath(QStringLiteral("Model.sqlite"));
}

Expected<StoreContainerPtr, QString> SQLiteFileStore::createModelContainer(const std::optional<QString> &libraryRoot)
{
    const QString path = storeURL(libraryRoot);
    // The default library may be opened before it is set up; a chosen library
    // that is gone is not brought back to life by looking for its store.
    if (!libraryRoot || QFileInfo(*libraryRoot).isDir())
        QDir().mkpath(QFileInfo(path).path());
    // SQLite creates a missing file but not a missing folder, so when the folder was not made
    // above, a vanished library ends here as an error.
    auto file = SQLiteFile::open(path);
    if (!file)
        return unexpected(file.error());
    return StoreContainerPtr(std::make_shared<FileContainer>(std::move(*file), false));
}

Expected<StoreContainerPtr, QString> SQLiteFileStore::createInMemoryContainer()
{
    auto file = SQLiteFile::open(QStringLiteral(":memory:"));
    if (!file)
        return unexpected(file.error());
    return StoreContainerPtr(std::make_shared<FileContainer>(std::move(*file), true));
}

QCoro::Task<Expected<bool, QString>> SQLiteFileStore::resetDatabase(StoreContainerPtr)
{
    NotificationCenter::shared().post(QStringLiteral("DatabaseReset"));
    co_return true;
}
