// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CanonicalTiebreak.h"

#include <openssl/evp.h>

#include <cstdlib>

namespace SHA256Digest {

QString hexString(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString of(const QByteArray &bytes)
{
    Stream digest;
    digest.add(bytes.constData(), bytes.size());
    return hexString(digest.result());
}

struct Stream::Context {
    EVP_MD_CTX *digest = nullptr;
    ~Context() { EVP_MD_CTX_free(digest); }
};

Stream::Stream()
    : m_context(std::make_unique<Context>())
{
    m_context->digest = EVP_MD_CTX_new();
    // Only a failed allocation or a library without SHA-256 fails here;
    // going on would give wrong digests, which peers would take as tampering.
    if (!m_context->digest || EVP_DigestInit_ex(m_context->digest, EVP_sha256(), nullptr) != 1)
        std::abort();
}

// Defaulted here, where Context is complete: the unique_ptr in the header cannot delete a type
// that is only declared.
Stream::~Stream() = default;

void Stream::add(const char *data, qsizetype size)
{
    // An empty piece leaves the digest as it is; a negative size is skipped too, since the cast to
    // size_t would make it a huge length.
    if (size > 0 && EVP_DigestUpdate(m_context->digest, data, size_t(size)) != 1)
        std::abort();
}

// Finishes the context and nothing starts it again, so call this once, after the last add().
QByteArray Stream::result()
{
    // Room for the longest digest OpenSSL makes; the length it reports, 32 for SHA-256, then cuts
    // the array.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_context->digest, reinterpret_cast<unsigned char *>(digest.data()), &length) != 1)
        std::abort();
    digest.truncate(int(length));
    return digest;
}

} // namespace SHA256Digest

namespace CanonicalTiebreak {

std::optional<bool> prefers(const QByteArray &first, const QByteArray &second)
{
    if (first == second)
        return std::nullopt;
    // Digits sort before lower-case letters, so text order is byte order: "9f..." loses to
    // "a0...". Swapping the arguments flips the answer, so both sides pick the same blob.
    return SHA256Digest::of(first) > SHA256Digest::of(second);
}

} // namespace CanonicalTiebreak
