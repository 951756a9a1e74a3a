// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUuid>

// One user folder under Archiv with its sub-folders. `id` is new for every
// record built, so a folder is recognised across scans by `path` alone.
struct ArchivFolder {
    QUuid id = QUuid::createUuid();
    QString path; // absolute
    QString name; // last path component, as on disk
    QList<ArchivFolder> children;
    bool isCrawlFolder = false; // holds a crawl.json directly
};
