// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>
#include <QStringList>

#include <optional>

// How far a crawl got, kept beside its crawl.json (".crawl-state.json") from
// the first page saved until its relink is done. It stays on this device:
// the next start finds crawls a kill or a power cut left half done, and
// finishes them. A crawl finished that way keeps the file, marked
// `interrupted`, so that it shows as cut short until it is resumed or
// finished by hand.
struct CrawlJournal {
    enum class Phase {
        downloading, // pages are being saved
        relinking, // every page is saved; their links are being made local
        interrupted, // a start found it cut short and relinked what was there
    };
    static constexpr const char *fileName = ".crawl-state.json";

    Phase phase = Phase::downloading;
    QString sessionID;
    // The addresses the user chose to download: a resume asks for the ones
    // not saved.
    QStringList selected;
    // Item folders whose pages still link to the web (their relink failed).
    QStringList unlinked;

    static QString filePath(const QString &crawlFolder);
    // Nothing when the folder holds no journal; an error when it holds one
    // that cannot be read.
    static Expected<std::optional<CrawlJournal>, QString> read(const QString &crawlFolder);
    Expected<bool, QString> write(const QString &crawlFolder) const;
    // The crawl ended whole: nothing more to do at the next start.
    static Expected<bool, QString> remove(const QString &crawlFolder);

    static QString phaseName(Phase phase);
    bool operator==(const CrawlJournal &) const = default;
};
