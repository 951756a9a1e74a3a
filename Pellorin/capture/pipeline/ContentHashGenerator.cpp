// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

QString ContentHashGenerator::sha256Hex(const QByteArray &data)
{
    // OpenSSL's digest uses the processor's SHA instructions where it has
    // them, some five times as fast as Qt's own: a crawl hashes every page.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr) == 1)
        return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(digest), int(length)).toHex());
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString ContentHashGenerator::sha256Hex(const QString &text)
{
    return sha256Hex(text.toUtf8());
}
