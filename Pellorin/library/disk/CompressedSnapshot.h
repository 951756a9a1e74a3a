// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A self-extracting compressed page carries the real page gzip-compressed and
// base64-encoded in a script. These get it back without a web view. All are
// pure, stateless and callable from any thread; every failure answers nothing.

// Inflated output is never allowed beyond this, whatever a member claims.
inline constexpr qint64 maxInflatedBytes = 256LL * 1024 * 1024;

// The inner page's text of a loader page, or nothing.
std::optional<QString> unpackCompressedSnapshot(const QString &pageText);

// The page a loader page's own script would show, read by this code the way
// that script reads its payload: the first "atob(" payload of at least 100
// characters that inflates, taken as the page's text, or, when it is a JSON
// list of files, the first entry named "index.html" that has data. Broader
// than unpackCompressedSnapshot, which only opens the form the capture
// writes; used where the loader's script may not run. Bounded by
// `maxInflatedBytes` like every inflation here.
std::optional<QString> unpackLoaderPayload(const QString &pageText);

// The inflated bytes of exactly one gzip member, or nothing.
std::optional<QByteArray> gunzipData(const QByteArray &data);

// Raw DEFLATE bytes inflated. `expectedSize` is only a hint: the output may
// grow up to four times the larger of it and twice the input, and never past
// `maxInflatedBytes`; memory is never reserved from the hint alone.
std::optional<QByteArray> inflateRawDeflate(const QByteArray &compressed, qint64 expectedSize);
