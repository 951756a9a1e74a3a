// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CanonicalTiebreak.h"

#include <QCryptographicHash>

namespace SHA256Digest {

QString hexString(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString of(const QByteArray &bytes)
{
    return hexString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

} // namespace SHA256Digest

namespace CanonicalTiebreak {

std::optional<bool> prefers(const QByteArray &first, const QByteArray &second)
{
    if (first == second)
        return std::nullopt;
    return SHA256Digest::of(first) > SHA256Digest::of(second);
}

} // namespace CanonicalTiebreak
