// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlPageRecord.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

struct CrawlFailedPage {
    QUuid id = QUuid::createUuid();
    QUrl url;
    qint64 depth = 0;
    QString message;
    bool operator==(const CrawlFailedPage &) const = default;
};

// A saved page that may lack content only scripts produce; the user can have
// it captured again in the browser.
struct CrawlJSHintPage {
    CrawlPageRecord record;
    std::optional<QString> lastError;
    const QString &id() const { return record.url; }
    bool operator==(const CrawlJSHintPage &) const = default;
};

// The counters of a session, all zero and empty at its start.
struct CrawlStats {
    qint64 discovered = 0;
    qint64 downloaded = 0;
    qint64 failed = 0;
    qint64 skipped = 0;
    QStringList currentURLs;
    QList<CrawlFailedPage> failedPages;
    QList<CrawlJSHintPage> jsHintPages;
    // Saved as far as they had loaded when their time ran out, each with a
    // line that says so.
    QList<CrawlFailedPage> savedAsLoadedPages;
    // Item folders whose relink could not be written (a full disk): they
    // still link to the web until a relink succeeds.
    QStringList unlinkedPages;
    // Why the library refuses writes (its drive turned read-only or full),
    // once a page could not be written for it; empty otherwise.
    QString libraryRefusal;
    qint64 recaptureTotal = 0;
    qint64 recaptureDone = 0;
    bool operator==(const CrawlStats &) const = default;
};
