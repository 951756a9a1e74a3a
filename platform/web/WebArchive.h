// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The web-archive form of a page (a binary property list: "WebMainResource",
// "WebSubresources", "WebSubframeArchives") made from the MHTML snapshot the
// headless browser takes of the live document.
namespace WebArchive {

// One part of a multipart/related document, its body decoded.
struct MimePart {
    QByteArray mimeType;  // lower-cased, without parameters
    QByteArray charset;   // as written, empty when none is named
    QByteArray contentID; // without the angle brackets
    QByteArray location;
    QByteArray data;
};

// The parts of an MHTML document in their order; an error names what is wrong with it.
Expected<QList<MimePart>, QString> parseMhtml(const QByteArray &mhtml);

// The archive of a snapshot: its first part is the main resource, the other
// frame documents become nested archives under the frame that shows them
// (that frame's "cid:" reference replaced by the document's address), and
// every other part is a subresource of the top archive.
Expected<QByteArray, QString> fromMhtml(const QByteArray &mhtml);

} // namespace WebArchive
