// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ModelContainer;
class ModelContext;
class SyncChangeRecorder;

// Gives crawl pages back their crawl: an item whose folder lies in a crawl
// folder under Archiv, and which that crawl's crawl.json lists, gets the
// crawl's session id, and its landing page gets its mark. Runs once per launch;
// its sidecar rewrites are not recorded for sync.
namespace CrawlMembershipRepair {

// What the repair reads of crawl.json (the crawler writes the whole record);
// other keys are ignored.
struct CrawlManifest {
    struct Page {
        QString url;
        QString finalURL;
        QString itemUUID;
    };
    QString sessionID;
    QString startURL;
    QList<Page> pages;

    static Expected<CrawlManifest, QString> decode(const QByteArray &data);
};

// The crawler's normal form of an address (the library cannot link the
// crawler; the application installs it). Without one, addresses compare as written.
using URLNormalizer = std::function<std::optional<QUrl>(const QUrl &)>;
void setURLNormalizer(URLNormalizer normalizer);

struct RepairEntry {
    CrawlManifest manifest;
    QString relativePath; // the crawl folder below Archiv
    QStringList candidates;
};

// Crawl folders below `folder` (relative to `base`); crawl folders and item folders (by the
// folder tree's name test) are not entered.
void findCrawlFolders(const QString &folder, const QString &base, QList<std::pair<QString, QString>> &found);
QSet<QString> landingPageUUIDs(const CrawlManifest &manifest);
QStringList candidateUUIDs(const CrawlManifest &manifest, const QString &relativePath, ModelContext &context);
// Background half: every crawl with candidates, read in `context`.
QList<RepairEntry> collectCandidates(const QString &archiv, ModelContext &context);
// Main-thread half; returns the number of items changed.
int restore(const RepairEntry &entry, ModelContext &context, SyncChangeRecorder &recorder);

// Candidates on the thread pool with their own context, the repair on the
// calling (main) thread; `done` receives the number of items changed.
void run(const std::shared_ptr<ModelContainer> &container, std::function<void(int)> done = {});
void run(const std::shared_ptr<ModelContainer> &container, const QString &libraryRoot, SyncChangeRecorder &recorder,
         std::function<void(int)> done = {});

} // namespace CrawlMembershipRepair
