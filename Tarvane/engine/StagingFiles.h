// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// The engine's staging folder: every journal file it reads or writes passes
// through a file here. Names are fixed prefixes followed by validated
// components or fresh UUIDs, never text taken from the shared folder as it
// stands, so a peer cannot steer a staging path.
namespace StagingFiles {

// What a staging copy of a journal file may hold at most. The shared folder
// is written by peers; a record that large is broken or hostile.
inline constexpr qint64 recordCap = 1 << 20; // device and epoch records
inline constexpr qint64 ackCap = qint64(64) << 20;
inline constexpr qint64 opCap = qint64(32) << 20;

QString payloadName(const QString &opID); // "<opID>.aar"
QString opUploadName(const QString &opID); // "op-<opID>.json"
QString epochDownloadName(); // "epoch-<new UUID>.json"
QString epochCreateName(); // "epoch-create.json"
QString epochEraseName(); // "epoch-erase.json"
QString ackName(); // "ack.json"
QString deviceName(); // "device.json"
// "list-" + a file name that is already a valid remote path component.
QString listedName(const QString &validatedFileName);

// True for a file the engine left behind when it stopped half way: its own
// prefixes, and payload archives "<uuid>.aar" that no outbox entry names.
// Other users of the folder ("mirror-" archives) are never matched.
bool isLeftover(const QString &name, const QSet<QString> &outboxPayloadNames);

// Removes a file or a folder (links are removed, not followed); errors are
// ignored, as a leftover is swept at the next start.
void remove(const QString &path);

// Reads a staging copy, refusing more than `cap` bytes and anything but a
// regular file.
Expected<QByteArray, QString> read(const QString &path, qint64 cap);

// Writes a staging file whole, 0600, replacing an older one in one step.
Expected<bool, QString> write(const QString &path, const QByteArray &bytes);

} // namespace StagingFiles
