// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlError.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>

// Undoes the codings a server applied to a body (Content-Encoding, and
// Transfer-Encoding besides its chunked framing) so that what the crawl
// reads, bounds and saves is the page itself, never its compressed bytes.
namespace CrawlContentCoding {

// What the crawl's requests say they accept.
inline constexpr char acceptEncoding[] = "gzip, deflate";

struct Decoded {
    QByteArray body;
    bool truncated = false; // the bound cut it (only when asked to keep a first part)
};

// The codings of a header value, in the order they were applied; "identity"
// and empty entries left out, names lower-cased.
QList<QByteArray> codingsOf(const QByteArray &headerValue);

// Decodes `body` that had `codings` applied in that order. `maxBytes` bounds
// the decoded size (0: none): past it the body fails as bodyTooLarge, or,
// with `truncateAtLimit`, keeps its first `maxBytes`. `inputTruncated` says
// the coded bytes were themselves cut short, so an unfinished stream is what
// is expected rather than a fault. A coding other than gzip and deflate, or
// bytes that are not what their coding says, fail as undecodableContent
// naming the coding.
Expected<Decoded, CrawlError> decode(QByteArray body, const QList<QByteArray> &codings, qint64 maxBytes,
    bool truncateAtLimit, bool inputTruncated = false);

} // namespace CrawlContentCoding
