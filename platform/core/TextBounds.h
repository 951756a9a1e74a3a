// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Bounds for short texts that come from outside (another device's records,
// a backup, a meta.json on disk): a title, a tag or a name is shown in one
// line and stored in every index, so an oversized one would be carried,
// laid out and searched again and again. Texts over the bound are cut where
// a reader sees a character end, and each cut is logged with what was cut.
namespace TextBounds {

// UTF-8 bytes kept of one title, tag, author or name.
inline constexpr qsizetype maxTextBytes = 4096;
// Entries kept of a list of tags or authors.
inline constexpr qsizetype maxListEntries = 1000;

// `text` without NUL characters and cut to at most `maxBytes` UTF-8 bytes at
// a grapheme boundary. `what` and `owner` name the text in the log line
// ("title", the item's uuid).
QString bounded(const QString &text, const QString &what, const QString &owner, qsizetype maxBytes = maxTextBytes);

// Each entry bounded, empty ones dropped, and at most `maxEntries` kept.
QStringList boundedList(const QStringList &texts, const QString &what, const QString &owner,
                        qsizetype maxEntries = maxListEntries);

// The first grapheme-whole part of `text` of at most `maxChars` UTF-16 units:
// what a one-line view needs before it elides, however long the text is.
QString displayPrefix(const QString &text, qsizetype maxChars = 1024);

} // namespace TextBounds
