// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A request that arrived as "pellorin://capture?url=…&mode=…": the address to
// capture and how ("quickurl" at once, anything else through the quick-capture window).
struct CaptureURLRequest {
    QUrl url;
    QString mode;

    // Reads an opened URL. Another scheme or host, or no usable "url" item, is
    // logged and gives nothing. Only web addresses (http/https with a host) are
    // taken: the address will be fetched, and it comes from any program.
    static std::optional<CaptureURLRequest> parse(const QString &openedURL);
};
