// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"

#include "Tarvane/packaging/CanonicalTiebreak.h"

QString ContentHashGenerator::sha256Hex(const QByteArray &data)
{
    // The sync code's digest: it uses the processor's SHA instructions, some
    // five times as fast as Qt's own, and a crawl hashes every page it saves.
    return SHA256Digest::of(data);
}

QString ContentHashGenerator::sha256Hex(const QString &text)
{
    return sha256Hex(text.toUtf8());
}
