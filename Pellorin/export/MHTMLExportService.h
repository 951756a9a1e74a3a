// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/ExportService.h"
#include "Pellorin/export/MHTMLExportError.h"

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QUrl>

#include <functional>

// One saved item as one MHTML document (multipart/related): the page first,
// then its local resources at the addresses the page finds them under, every
// part base64-encoded. Written as text; no web view takes part.
class MHTMLExportService : public ExportService
{
    Q_OBJECT
public:
    using Result = Expected<bool, MHTMLExportError>;
    using BoundaryMaker = std::function<QString()>;

    explicit MHTMLExportService(std::shared_ptr<ExportEnvironment> environment, QObject *parent = nullptr);
    static MHTMLExportService &shared();

    // "----=_NextPart_" and a fresh upper-case UUID unless a test fixes it.
    void setBoundaryMaker(BoundaryMaker maker) { m_boundaryMaker = std::move(maker); }
    static QString newBoundary();

    QCoro::Task<Result> exportToMHTML(std::shared_ptr<Item> item);
    QCoro::Task<Result> exportMHTML(std::shared_ptr<Item> item, QString destination);

    // The whole document for a page text, its title and stored address, and its resources.
    static Expected<QByteArray, MHTMLExportError> buildDocument(const QString &title, const QString &address,
                                                                const QString &html,
                                                                const QMap<QUrl, QByteArray> &resources,
                                                                const QString &boundary);
    // A header value: as it is when it is printable ASCII, else one RFC 2047
    // encoded word ("=?UTF-8?B?...?="), so no text can break the header.
    static QString encodeHeaderText(const QString &text);
    // Standard base64 in lines of 76 characters joined by CR LF.
    static QString wrapBase64(const QByteArray &bytes);
    // The media type of a part, by the URL's path extension.
    static QString mimeType(const QUrl &url);
    // The page's Content-Location: the stored address when it is printable
    // ASCII, else its fully encoded parsed form, else "about:blank".
    static QString pageLocation(const QString &address);

private:
    BoundaryMaker m_boundaryMaker;
};
