// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Takes the base64 "data:" images (and scripts) out of a page's HTML as
// numbered files of an images folder, each distinct one once, shrinking
// images that are too large; the URIs become "./<folder>/<file>" references.
// Writes nothing; may run on any thread.
namespace ImageExtractor {
struct DownloadedImage {
    QString filename;
    QByteArray data;
};
struct ExtractionResult {
    QString html;
    QList<DownloadedImage> images; // images in extraction order, then scripts
};
struct Downscaled {
    QByteArray data;
    QString extension; // "jpg" or "png"
};

ExtractionResult extractImages(const QString &html, const QString &folderName, int firstImageNumber);
// No value when nothing decodes.
std::optional<QByteArray> decodeBase64Payload(const QString &payload);
QString fileExtension(const QString &subtype);
// New, smaller bytes, or nothing (keep the decoded ones).
std::optional<Downscaled> downscaledImage(const QByteArray &data, const QString &subtype);
// Bytes per image before it is re-encoded smaller; 0 for no budget.
qint64 imageByteBudget();
// Images whose decoded pixels would need more than this are never decoded.
inline constexpr int decodeAllocationLimitMB = 256;
} // namespace ImageExtractor
