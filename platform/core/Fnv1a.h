// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// 32-bit FNV-1a of a text's UTF-8 bytes: a short, stable fingerprint for file
// names and cache signatures (never for anything that must resist tampering).
quint32 fnv1a32(const QString &text);
// The same, as eight lower-case hexadecimal digits.
QString fnv1a32Hex(const QString &text);
