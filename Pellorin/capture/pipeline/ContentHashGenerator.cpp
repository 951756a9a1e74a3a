// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"

#include <QCryptographicHash>

QString ContentHashGenerator::sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString ContentHashGenerator::sha256Hex(const QString &text)
{
    return sha256Hex(text.toUtf8());
}
