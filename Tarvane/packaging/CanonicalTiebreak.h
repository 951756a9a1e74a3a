// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text form of every SHA-256 digest in the sync code.
namespace SHA256Digest {
// 64 lower-case hexadecimal characters, leading zeros kept.
QString hexString(const QByteArray &digest);
// The digest text of a blob.
QString of(const QByteArray &bytes);
} // namespace SHA256Digest

// Picks the same one of two versions of a record on every device, from their
// bytes alone: the version whose digest text sorts higher wins.
namespace CanonicalTiebreak {
// None when the blobs are equal; true when the first one's digest text sorts
// after the second one's; false otherwise.
std::optional<bool> prefers(const QByteArray &first, const QByteArray &second);
} // namespace CanonicalTiebreak
