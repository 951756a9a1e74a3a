// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"

#include <QDir>

// Sets up and tears down a small library for a test and makes the folders, records and rows it
// needs. The constructor makes the folders first, then points the managers at them and opens the
// store inside Database; the destructor takes the process-wide pointers back. The make helpers
// write to disk, while addItem goes to the store, so a test can let the two disagree.
TestLibrary::TestLibrary()
{
    root = m_folder.path();
    archiv = root + QStringLiteral("/Archiv");
    collectionsRoot = root + QStringLiteral("/Collections");
    for (const QString &name : {archiv, collectionsRoot, root + QStringLiteral("/Database")})
        QDir().mkpath(name);
    settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("settings.ini")));
    aliases.setFileURLProvider([dir = root] { return std::optional(dir + QStringLiteral("/Database/collection-aliases.json")); });
    collections.setAliasStore(&aliases);
    collections.setLibraryURL(root);
    CollectionManager::install(&collections);
    SyncChangeRecorder::install(&recorder);
    FileStructureManager::shared().setLibraryRootURL(root);
    auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                       ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
    EXPECT_TRUE(opened) << (opened ? QString() : opened.error().message()).toStdString();
    container = *opened;
}

TestLibrary::~TestLibrary()
{
    // The members are destroyed after this body, so the shared pointers are cleared while their
    // targets still live.
    CollectionManager::install(nullptr);
    SyncChangeRecorder::install(nullptr);
    FileStructureManager::shared().setLibraryRootURL(std::nullopt);
}

QString TestLibrary::makeCollection(const QString &relative, const std::optional<QStringList> &items) const
{
    const QString path = collectionPath(relative);
    QDir().mkpath(path);
    if (items) {
        // The name is the last path part: Work/Sub gives Sub, and for Work lastIndexOf returns -1,
        // so mid(0) keeps it whole.
        CollectionMetadata record = CollectionMetadata::fresh(relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1));
        record.items = *items;
        EXPECT_TRUE(record.write(path));
    }
    return path;
}

QStringList TestLibrary::itemsOf(const QString &relative) const
{
    auto record = CollectionMetadata::read(collectionPath(relative));
    EXPECT_TRUE(record) << relative.toStdString();
    // An unreadable record has already failed the test above; the empty list lets the caller's
    // comparison go on.
    return record ? record->items : QStringList();
}

QString TestLibrary::makeItemFolder(const QString &relative, const ItemMeta &meta) const
{
    const QString folder = archiv + QLatin1Char('/') + relative;
    writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
    return folder;
}

std::shared_ptr<Item> TestLibrary::addItem(const QString &uuid, const QStringList &collectionPaths,
                                           const QString &folder)
{
    ItemMeta meta = sampleMeta(uuid);
    meta.collections = collectionPaths;
    meta.physicalFolderPath = folder;
    auto item = Item::fromMeta(meta, context());
    EXPECT_TRUE(context().save());
    return item;
}

ItemMeta sampleMeta(const QString &uuid, const QString &title)
{
    ItemMeta meta;
    meta.uuid = uuid;
    // Every uuidNumber value starts with the same eight zeros, so such items share one URL and
    // differ by uuid.
    meta.url = QStringLiteral("https://example.org/") + uuid.left(8);
    meta.title = title;
    meta.domain = QStringLiteral("example.org");
    meta.capturedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    meta.updatedAt = meta.capturedAt;
    meta.physicalFolderPath = QStringLiteral("Inbox");
    return meta;
}

QString uuidNumber(int n)
{
    // Pads n with zeros to twelve digits: 41 ends the uuid in 000000000041.
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

QString capturedOutput(const std::function<void()> &action)
{
    // GoogleTest allows one stdout capture at a time, so the action must not call capturedOutput
    // itself.
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}
