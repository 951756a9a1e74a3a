// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// One library in a scratch folder with its own store, search index,
// collections, folder layout and sync applier, for the benchmarks that apply
// other devices' changes.

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

// Builds a complete library in a temporary folder, so that a benchmark can apply changes to it as
// a device would. The constructor makes the folders, points the collections and the layout at the
// root, opens the search index and the model store, and only then makes the applier. The applier
// reaches the other parts through raw pointers, which hold as long as the struct lives. Recording
// does nothing unless the caller passes a recorder of its own, and a model store that will not
// open aborts the process.
class NoRecorder final : public SyncChangeRecorder
{
public:
    void recordItemUpsert(const ItemMeta &, const std::optional<QString> &, bool) override {}
    void recordItemDeletion(const QString &) override {}
};

inline void writeBenchFile(const QString &path, const QByteArray &content)
{
    // QFile does not create missing folders, so the parent is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
}

struct SyncBenchLibrary {
    // Member order matters: root is read from folder, aliases copies root, and collections and
    // layout take the recorder's raw pointer. Destruction runs backwards, so the applier goes
    // first and the folder is removed last.
    QTemporaryDir folder;
    QString root = folder.path();
    std::unique_ptr<SyncChangeRecorder> recorder;
    CollectionAliasStore aliases { [r = root] { return std::optional(r + QStringLiteral("/Database/collection-aliases.json")); } };
    CollectionManager collections;
    FileStructureManager layout;
    Corlith::SearchIndexManager index;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<LibrarySyncApplier> applier;

    // `name` tells the scratch folders of the benchmarks apart.
    explicit SyncBenchLibrary(const QString &name, std::unique_ptr<SyncChangeRecorder> made = std::make_unique<NoRecorder>())
        : folder(QDir::homePath() + QStringLiteral("/.cache/pellorin-bench-") + name + QStringLiteral("-XXXXXX")),
          recorder(std::move(made)), collections(recorder.get()), layout(&collections, recorder.get())
    {
        QDir().mkpath(root + QStringLiteral("/Archiv/Inbox"));
        QDir().mkpath(root + QStringLiteral("/Collections"));
        QDir().mkpath(root + QStringLiteral("/Database"));
        collections.setAliasStore(&aliases);
        collections.setLibraryURL(root);
        layout.setLibraryRootURL(root);
        index.open(root + QStringLiteral("/Database/search.db"));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
            ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        if (!opened)
            std::abort();
        container = *opened;
        freshApplier();
    }
    LibraryServices services() { return { &layout, &collections, recorder.get(), &index }; }
    void freshApplier()
    {
        // Lets go of the old applier before the new one is built, so the two do not overlap on one
        // store unless someone else still holds the old one.
        applier.reset();
        applier = std::make_shared<LibrarySyncApplier>(container, services(), &aliases);
    }
    // The index batch a flush starts runs on in the background; it is not
    // part of applying.
    void flush()
    {
        if (!applier->flush())
            std::abort();
    }
};
