// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The text form of every SHA-256 digest in the sync code.
namespace SHA256Digest {
// 64 lower-case hexadecimal characters, leading zeros kept.
QString hexString(const QByteArray &digest);
// The digest text of a blob.
QString of(const QByteArray &bytes);

// A digest of bytes that arrive in pieces (a file read in chunks). It uses
// the processor's SHA instructions where there are some: archives are hashed
// once when packed and again when they arrive.
class Stream {
public:
    Stream();
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    void add(const char *data, qsizetype size);
    // The 32 bytes of the digest of everything added.
    QByteArray result();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};
} // namespace SHA256Digest

// Picks the same one of two versions of a record on every device, from their
// bytes alone: the version whose digest text sorts higher wins.
namespace CanonicalTiebreak {
// None when the blobs are equal; true when the first one's digest text sorts
// after the second one's; false otherwise.
std::optional<bool> prefers(const QByteArray &first, const QByteArray &second);
} // namespace CanonicalTiebreak
