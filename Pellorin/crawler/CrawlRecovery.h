// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlJournal.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"

#include <QList>
#include <QString>
#include <QStringList>

// Finishes at start-up the crawls a kill or a power cut left half done, as
// their state beside crawl.json tells (CrawlJournal): crawl.json is made to
// name every page folder the crawl holds, the pages are relinked (a relink
// of a relinked page changes nothing) and every page's meta.json is made to
// describe its snapshot.html as it is (a kill may have come between the
// two), and, once every page could be written, "finishedAt" is written and
// the crawl stays marked interrupted. The store is not touched here: its
// rows follow `records` where the caller has it open.
namespace CrawlRecovery {

struct Outcome {
    QString crawlFolder;
    CrawlJournal::Phase phaseReached = CrawlJournal::Phase::downloading;
    qint64 pages = 0; // named by crawl.json now
    qint64 added = 0; // page folders crawl.json had not named
    qint64 relinked = 0; // pages whose text was written
    QStringList unlinked; // pages whose relink could not be written: still unfinished
    qint64 recorded = 0; // pages whose meta.json was written anew
    QList<CrawlLinkRewriter::PageRecord> records; // every page's record as its meta.json now holds it
    QString error; // crawl.json could not be read or written: nothing was done

    bool finished() const { return error.isEmpty() && unlinked.isEmpty(); }
};

// The crawl folders below <libraryRoot>/Archiv left in their download or
// relink, each finished; one log line each. A crawl whose folder is held
// (CrawlFolderLock: a crawl running in this program or another) is left
// as it is.
QList<Outcome> finishInterruptedCrawls(const QString &libraryRoot);
// One crawl folder, whatever its state says; the caller holds its folder.
Outcome finishCrawl(const QString &crawlFolder, CrawlJournal journal);
// Whether the crawl in `crawlFolder` was cut short and not yet resumed or
// finished by hand (its state says so).
bool isInterrupted(const QString &crawlFolder);
// The crawl folders below <libraryRoot>/Archiv that are marked interrupted,
// by name.
QStringList interruptedCrawls(const QString &libraryRoot);

} // namespace CrawlRecovery
