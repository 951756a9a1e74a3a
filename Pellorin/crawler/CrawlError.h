// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The crawler's errors. The first eight cases are the crawler's own; the
// transport cases stand for what the network layer reports about a request,
// and fileSystem for a failed write into the library.
struct CrawlError {
    enum class Code {
        httpError,
        notHTML,
        invalidStartURL,
        libraryUnavailable,
        alreadyRunning,
        manifestUnavailable,
        pageAlreadyInCrawl,
        undecodableContent,
        // transport
        timedOut,
        connectionLost,
        badServerResponse,
        bodyTooLarge,
        network,
        // a folder or file of the crawl could not be made or written
        fileSystem,
        // a restore is replacing (or has replaced) the library the crawl writes into
        libraryRestored,
    };
    Code code = Code::network;
    qint64 statusCode = 0; // httpError
    QString contentType; // notHTML
    QString detail; // network: the network layer's own text; bodyTooLarge: the limit; fileSystem: what failed

    static CrawlError http(qint64 status) { return { Code::httpError, status, {}, {} }; }
    static CrawlError notHTMLContent(const QString &type) { return { Code::notHTML, 0, type, {} }; }
    static CrawlError of(Code code, const QString &detail = {}) { return { code, 0, {}, detail }; }

    // The user-visible text, from the translation table.
    QString errorDescription() const;

    bool operator==(const CrawlError &) const = default;
};
