// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/LibraryServices.h"
#include "Pellorin/library/collections/CollectionNode.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class ModelContainer;
class Settings;

// Everything one offer of the whole library needs, copied on the main thread
// before it starts: nothing in it is shared while the walk runs.
struct SeedWalkInputs {
    bool force = false;
    bool forceContent = false;
    QSet<QString> skipMetaSubjects;
    QSet<QString> skipContentSubjects;
    QMap<QString, QDateTime> knownDeletions;
    QMap<QString, QString> lastSyncedMeta;
    QMap<QString, QString> lastSyncedContent;
    QSet<QString> queuedSubjects;
    QSet<QString> queuedPayloadSubjects;
    QList<CollectionNode> collections;
    std::optional<QString> libraryRoot;
    std::shared_ptr<ModelContainer> container;
};

// What a walk offered, for the log and for tests.
struct SeedWalkCounts {
    int deletions = 0;
    int collections = 0;
    int folders = 0;
    int items = 0;
    int memberships = 0;
    int contents = 0;
    int manifestRequests = 0;
};

// Offers the whole library to the journal through the change recorder:
// known deletions, collections, user folders (with their crawl manifests),
// item metadata, memberships, item content and requests for crawl manifests
// missing here. Runs on a thread of its own, which carries the seed-walk
// mark for its length, with a store context of its own.
class SeedWalk {
public:
    // Folders down to this depth below Archiv are offered.
    static constexpr int maxFolderDepth = 9;

    SeedWalk(SeedWalkInputs inputs, LibraryServices services, Settings &settings);
    SeedWalkCounts perform();

private:
    bool forced(const std::optional<QString> &subject) const;
    void offerCollections(const QList<CollectionNode> &nodes);
    void offerFolders(const QString &folder, int depth);
    void offerMemberships(const QList<CollectionNode> &nodes);

    SeedWalkInputs m_in;
    LibraryServices m_services;
    Settings &m_settings;
    SeedWalkCounts m_counts;
    QStringList m_crawlFolders;
    QSet<QString> m_liveItems;
};
