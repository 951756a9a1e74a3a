// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace Corlith {

// One item as the index sees it: a plain copy that may travel between threads.
struct IndexEntry {
    QString uuid;
    QString title;
    QString domain;
    QDateTime capturedAt;
    QDateTime updatedAt;
    QString url;
    std::optional<QString> canonicalUrl;
    QStringList authors;
    QStringList tags;
    qint64 sizeBytes = 0;
    bool isFavorite = false;
    bool isPinned = false;
    bool isRead = false;
    bool ocrDone = false;
    // Format name ("html", "pdf", ...) to whether the item has it.
    QMap<QString, bool> formats;
};

// The text indexed with an entry.
struct SearchContent {
    QString bodyText;
    std::optional<QString> ocrText;
};

struct IndexStats {
    qint64 totalItems = 0;        // full-text rows
    qint64 totalSizeBytes = 0;    // sum over metadata rows
    qint64 ocrProcessedItems = 0; // metadata rows with ocr_done = 1
};

} // namespace Corlith
