// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Fnv1a.h"

#include <QByteArray>

// Folds the UTF-8 bytes into one running hash, XOR before multiply; the hexadecimal form pads it
// with leading zeros.
quint32 fnv1a32(const QString &text)
{
    quint32 hash = 2166136261u;
    const QByteArray bytes = text.toUtf8();
    for (char c : bytes) {
        // Unsigned, so that a byte of 0x80 or more does not sign-extend into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

QString fnv1a32Hex(const QString &text)
{
    return QStringLiteral("%1").arg(fnv1a32(text), 8, 16, QLatin1Char('0'));
}
