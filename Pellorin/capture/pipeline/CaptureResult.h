// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureImageStats.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// The serialised page with the resources downloaded for it, keyed by their
// absolute address.
struct FullHTMLCapture {
    QString html;
    QMap<QUrl, QByteArray> assets;
    QUrl baseURL;
};

// One downloaded resource as it is written into the item's "assets" folder.
struct AssetFile {
    QUrl url;
    QString fileName;
    QString mimeType;
    QByteArray data;

    // The MIME type by the URL's path extension (the asset table: no avif).
    static QString mimeTypeFor(const QUrl &url);
};

// An image file taken out of the page HTML, named inside the images folder.
struct ExtractedImage {
    QString filename;
    QByteArray data;
};

struct SiteSpecificContent {
    QString type;
    QVariantMap data;
};

struct PageMetadata {
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> author;
    std::optional<QString> siteName;
    std::optional<QString> publishedTime;
    std::optional<QString> modifiedTime;
    std::optional<QString> canonicalUrl;
    std::optional<QString> ogImage;
    QStringList keywords;
};

struct ArticleContent {
    std::optional<QString> title;
    QString content;
    QString textContent;
    qint64 length = 0;
    std::optional<QString> excerpt;
    std::optional<QString> byline;
    std::optional<QString> dir;
    std::optional<QString> siteName;
    std::optional<QString> publishedTime;
};

// What a capture engine hands back; the producer fills in what it has.
struct CaptureResult {
    explicit CaptureResult(QUrl address = {})
        : url(std::move(address))
    {
    }

    QUrl url;
    std::optional<ArticleContent> articleContent;
    std::optional<FullHTMLCapture> fullHTML;
    std::optional<QByteArray> screenshot;
    std::optional<SiteSpecificContent> siteSpecificContent;
    std::optional<PageMetadata> metadata;
    QList<ExtractedImage> extractedImages;
    std::optional<QString> imagesFolderName;
    std::optional<QString> indexableHTML;
    std::optional<CaptureImageStats> imageStats;
};

// The MIME type by path extension shared by the asset and the WARC tables;
// they differ only in whether avif is known.
QString mimeTypeForExtension(const QUrl &url, bool knowsAvif);
