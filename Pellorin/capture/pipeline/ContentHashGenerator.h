// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The content hash of the library: SHA-256 as 64 lower-case hex digits.
namespace ContentHashGenerator {
QString sha256Hex(const QByteArray &data);
QString sha256Hex(const QString &text);
} // namespace ContentHashGenerator
