// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/journal/SyncOp.h"

#include "platform/core/Expected.h"

#include <QString>

// Reads an operation file a peer wrote. Everything in it is untrusted: an
// operation that claims another name, another device or another operation's
// payload would let one peer rewrite or collect what is not its own.
namespace OpFileReader {

// Decodes `bytes` as the operation listed under `name` and checks that it is
// what that name says: its own file name, the stamp's device, a payload named
// by its own stamp, a subject of 1 to 4,096 characters.
Expected<SyncOp, QString> decode(const QByteArray &bytes, const QString &name);

// Reads a staged copy (capped, regular files only), then decodes it.
Expected<SyncOp, QString> read(const QString &stagingFile, const QString &name);

} // namespace OpFileReader
