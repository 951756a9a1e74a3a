// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// What a crawl takes on disk: the space its files hold (their pages,
// assets, crawl.json), block by block as the file system allots it, which
// the sizes of its pages' snapshots alone understate. Measured when the
// crawl ends and kept beside crawl.json (".crawl-size"), on this device only,
// for the item list to show without walking the folder.
namespace CrawlDiskUsage {

inline constexpr const char *fileName = ".crawl-size";

// The allotted bytes of `crawlFolder` and of every folder and file below it,
// each file once however many names it has there (a shared asset is one file).
qint64 measure(const QString &crawlFolder);
// Measures the crawl and keeps the figure; a failure is logged.
void record(const QString &crawlFolder);
// The figure kept, when there is one.
std::optional<qint64> recorded(const QString &crawlFolder);

} // namespace CrawlDiskUsage
