// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlError.h"
#include "Pellorin/crawler/CrawlPageRecord.h"

#include <QUrl>

#include <optional>

// One report of the engine to the session controller. The payload fields that
// a kind does not use stay empty.
struct CrawlEvent {
    enum class Kind { pageStarted, pageSaved, pageFailed, pageSkipped, linksDiscovered, urlDiscovered, pageScanned };
    Kind kind = Kind::pageStarted;
    QUrl url; // every kind but linksDiscovered: the address the frontier handed out
    qint64 depth = 0; // pageFailed, urlDiscovered
    QString message; // pageFailed; pageSaved: a note on how it was saved, if any
    CrawlPageRecord record; // pageSaved
    qint64 count = 0; // linksDiscovered
    QString title; // pageScanned: the page's own title, empty when it has none
    bool writeFailed = false; // pageFailed: its files or record could not be written into the library
    // pageFailed: the kind of error, when the event was made from one; the
    // message is for people and may be translated or reworded.
    std::optional<CrawlError::Code> errorCode;

    static CrawlEvent pageStarted(const QUrl &url) { return { Kind::pageStarted, url, 0, {}, {}, 0 }; }
    static CrawlEvent pageSaved(const CrawlPageRecord &record, const QUrl &url = {}, const QString &note = {})
    {
        return { Kind::pageSaved, url, 0, note, record, 0 };
    }
    static CrawlEvent pageFailed(const QUrl &url, qint64 depth, const QString &message, bool writeFailed = false)
    {
        return { Kind::pageFailed, url, depth, message, {}, 0, {}, writeFailed };
    }
    static CrawlEvent pageFailed(const QUrl &url, qint64 depth, const CrawlError &error, bool writeFailed = false)
    {
        return { Kind::pageFailed, url, depth, error.errorDescription(), {}, 0, {}, writeFailed, error.code };
    }
    static CrawlEvent pageSkipped(const QUrl &url) { return { Kind::pageSkipped, url, 0, {}, {}, 0 }; }
    static CrawlEvent linksDiscovered(qint64 count) { return { Kind::linksDiscovered, {}, 0, {}, {}, count }; }
    static CrawlEvent urlDiscovered(const QUrl &url, qint64 depth)
    {
        return { Kind::urlDiscovered, url, depth, {}, {}, 0 };
    }
    static CrawlEvent pageScanned(const QUrl &url, const QString &title = {})
    {
        return { Kind::pageScanned, url, 0, {}, {}, 0, title };
    }

    bool operator==(const CrawlEvent &) const = default;
};

// One entry of the scan's result list; identified by its address.
struct DiscoveredPage {
    QString url;
    qint64 depth = 0;
    // Known once the scan has read the page (pages at the last depth are not read).
    QString title;
    const QString &id() const { return url; }
    bool operator==(const DiscoveredPage &) const = default;
};
