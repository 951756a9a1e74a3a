// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <ctime>
#include <vector>

// Writes a ZIP of stored (uncompressed) entries front to back through one
// large buffer. A file's bytes are read straight into that buffer behind the
// room kept for its header, and the header is filled in once the checksum
// and size are known, while it is still in memory: the archive goes to disk
// in large sequential writes, and only a file larger than the buffer has its
// header written again in place. Every name is marked UTF-8; ZIP64 records
// are added where sizes, offsets or the entry count pass the classic limits.
class StoredZipWriter
{
public:
    // `fd` is open for writing at offset 0 and stays the caller's;
    // `archivePath` names it in errors.
    StoredZipWriter(int fd, QString archivePath);

    // `name` is UTF-8 and ends in "/".
    Expected<bool, QString> addFolder(const QByteArray &name, std::time_t modified);
    // Reads `source` (open, at its start) to its end. `expectedSize` is its
    // size when looked at; a file that grew since is read whole all the same.
    // `sourcePath` names it in errors.
    Expected<bool, QString> addFile(const QByteArray &name, std::time_t modified, int source, qint64 expectedSize,
                                    const QString &sourcePath);
    // The central directory and its end; nothing may be added after.
    Expected<bool, QString> finish();

    static constexpr qint64 bufferSize = 4 * 1024 * 1024;

private:
    struct Header {
        QByteArray name;
        quint32 crc = 0;
        quint64 size = 0;
        quint64 offset = 0;
        quint32 dosTime = 0;
        bool folder = false;
        bool localZip64 = false;
    };

    quint64 position() const { return m_written + m_used; }
    Expected<bool, QString> flush();
    Expected<bool, QString> makeRoom(qint64 bytes);
    Expected<bool, QString> putLocalHeader(const Header &header);
    void addToDirectory(const Header &header);
    QString failure(const QString &what) const;

    int m_fd;
    QString m_path;
    std::vector<char> m_buffer;
    qint64 m_used = 0;
    quint64 m_written = 0;
    QByteArray m_directory;
    quint64 m_count = 0;
};
