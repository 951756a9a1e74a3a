// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlError.h"

#include <QCoreApplication>

// Picks the sentence shown to people by the error's code and looks it up in the translation table.
// Depending on the code, the status, content type or detail is put into the text, replaces it or
// is left out. CrawlEvent::pageFailed() keeps the code beside this text, so errors can be told
// apart without reading it.
QString CrawlError::errorDescription() const
{
    switch (code) {
    case Code::httpError:
        return QCoreApplication::translate("CrawlError", "Server responded with status %1.").arg(statusCode);
    case Code::notHTML:
        return QCoreApplication::translate("CrawlError", "Not an HTML page (%1).").arg(contentType);
    case Code::invalidStartURL:
        return QCoreApplication::translate("CrawlError", "The start URL is not valid.");
    case Code::libraryUnavailable:
        return QCoreApplication::translate("CrawlError", "No library folder is available.");
    case Code::alreadyRunning:
        return QCoreApplication::translate("CrawlError", "A crawl is already running.");
    case Code::manifestUnavailable:
        return QCoreApplication::translate("CrawlError", "The crawl's manifest (crawl.json) could not be read.");
    case Code::pageAlreadyInCrawl:
        return QCoreApplication::translate("CrawlError", "This page is already saved in this crawl.");
    case Code::undecodableContent:
        return QCoreApplication::translate("CrawlError", "The page content could not be decoded.");
    // The detail stays out of the text: CrawlHttpClient sets it to "deadline" when the limit on
    // the whole exchange ran out.
    case Code::timedOut:
        return QCoreApplication::translate("CrawlError", "The request timed out.");
    case Code::connectionLost:
        return QCoreApplication::translate("CrawlError", "The network connection was lost.");
    case Code::badServerResponse:
        return QCoreApplication::translate("CrawlError", "The server's response could not be read.");
    case Code::bodyTooLarge:
        return QCoreApplication::translate("CrawlError", "The response is larger than %1 bytes.").arg(detail);
    case Code::network:
        // A detail is shown as it came, with no translation here; a closed client, for one, gives
        // none.
        return detail.isEmpty() ? QCoreApplication::translate("CrawlError", "The request failed.") : detail;
    case Code::fileSystem:
        return detail.isEmpty() ? QCoreApplication::translate("CrawlError", "The page could not be written to the library.")
                                : detail;
    case Code::libraryRestored:
        return QCoreApplication::translate("CrawlError",
                                           "The library was replaced from a backup while the crawl ran; the page was not saved.");
    }
    // Reached only by a value outside the enum, since each enumerator has a case that returns.
    return detail;
}
