// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Deleting images from the serialised HTML of a saved page by pattern, without
// building a document tree: pages run to several megabytes and the callers
// (the capture's post-processing, the remove-images operation on stored items)
// want the rest of the markup back byte for byte. Pure functions, safe on any
// thread; a pattern that cannot be used leaves the text as it was.
namespace ImageStripping {

// A span of a text in UTF-16 code units, as QString counts them.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// Removes every picture element written on one line with its content, every
// img, source and (SVG) image tag, and every CSS background or
// background-image declaration whose value starts with url(...).
QString removeAllImages(const QString &html);

// Removes inline base64 images whose estimated decoded size (three quarters of
// the data URI's length) reaches minSizeKB × 1024 bytes: the whole img, source
// or image tag around the URI where there is one, else the URI text alone.
// A minSizeKB below 1 removes everything, as removeAllImages does.
QString removeImages(const QString &html, int minSizeKB);

// The img, source or image tag that encloses text[start, start + length), from
// its "<" through its ">"; none when the span lies outside a tag, in a tag of
// another name, or the tag is not closed.
std::optional<TextRange> enclosingImageTagRange(QStringView text, qsizetype start, qsizetype length);

} // namespace ImageStripping
