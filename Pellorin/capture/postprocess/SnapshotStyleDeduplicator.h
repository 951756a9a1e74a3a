// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Moves large inline style bodies that a page repeats (at least 3 times, at
// least 4096 bytes) into shared sheets "pel-shared-styles-N.css" in the page's
// resource folder, each repetition replaced by an import of its sheet. Works on
// the page's UTF-8 bytes with plain byte searches; keeps no state, so it may
// run on any thread.
class SnapshotStyleDeduplicator
{
public:
    struct StyleBlock {
        qsizetype bodyStart = 0; // first byte after the start tag's ">"
        qsizetype bodyEnd = 0;   // offset of the closing "</style>"
    };

    struct Output {
        QString html;
        QList<std::pair<QString, QByteArray>> sharedSheets; // sheet name, bytes, in numbering order
        int replacedBlocks = 0;
        qint64 savedBytes = 0;
    };

    static constexpr qsizetype minimumBodyBytes = 4096;
    static constexpr int minimumCopies = 3;

    // Nothing when the page stays as it was.
    static std::optional<Output> deduplicate(const QString &html, const QString &resourceFolderName);

    static QList<StyleBlock> scanStyleBlocks(const QByteArray &page);
    // A body may move into a sheet only when its url() references resolve the
    // same from there: data:, http(s): or a fragment; and it imports nothing.
    static bool isShareableStyleBody(const QByteArray &page, qsizetype bodyStart, qsizetype bodyEnd);
    static quint64 fnv1a64(const char *data, qsizetype size);
    static QString sheetName(int number);
};
