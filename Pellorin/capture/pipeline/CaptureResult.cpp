// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureResult.h"

#include <QHash>

// Derives a MIME type from the address alone, without looking at the downloaded bytes. The last
// path segment gives the extension, which is looked up in a fixed table. The avif case stays
// outside that table because callers differ on it; AssetFile::mimeTypeFor passes false.
QString mimeTypeForExtension(const QUrl &url, bool knowsAvif)
{
    static const QHash<QString, QString> table {
        { QStringLiteral("html"), QStringLiteral("text/html") },
        { QStringLiteral("htm"), QStringLiteral("text/html") },
        { QStringLiteral("css"), QStringLiteral("text/css") },
        { QStringLiteral("js"), QStringLiteral("application/javascript") },
        { QStringLiteral("json"), QStringLiteral("application/json") },
        { QStringLiteral("xml"), QStringLiteral("application/xml") },
        { QStringLiteral("svg"), QStringLiteral("image/svg+xml") },
        { QStringLiteral("png"), QStringLiteral("image/png") },
        { QStringLiteral("jpg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("jpeg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("gif"), QStringLiteral("image/gif") },
        { QStringLiteral("webp"), QStringLiteral("image/webp") },
        { QStringLiteral("ico"), QStringLiteral("image/x-icon") },
        { QStringLiteral("woff"), QStringLiteral("font/woff") },
        { QStringLiteral("woff2"), QStringLiteral("font/woff2") },
        { QStringLiteral("ttf"), QStringLiteral("font/ttf") },
        { QStringLiteral("otf"), QStringLiteral("font/otf") },
        { QStringLiteral("pdf"), QStringLiteral("application/pdf") },
    };
    // The path excludes query and fragment: "/a.b/photo.JPG?w=10" gives "photo.JPG", and the dot
    // in the folder name plays no part.
    const QString name = url.path().section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Lower-cased to match the table's keys, so "photo.JPG" yields "jpg". Without a dot the
    // extension is empty and the lookup falls back to application/octet-stream.
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (knowsAvif && extension == QLatin1String("avif"))
        return QStringLiteral("image/avif");
    return table.value(extension, QStringLiteral("application/octet-stream"));
}

QString AssetFile::mimeTypeFor(const QUrl &url)
{
    return mimeTypeForExtension(url, false);
}
