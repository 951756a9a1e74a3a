// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StoredZipWriter.h"

#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <zlib.h>

namespace {

// Builds a ZIP archive in which entry data passes through one buffer while the central directory
// grows in memory. Adding an entry reserves room for its local header at the current position,
// reads the data in behind it if it is a file, then fills the header and lists the entry in the
// directory. flush() moves buffered bytes to the descriptor, and position() stays right because
// m_written and m_used together count everything appended so far. finish() comes last: it empties
// the buffer, then writes the directory and the end records behind the entries.
constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 zip64EndSignature = 0x06064b50;
constexpr quint32 zip64LocatorSignature = 0x07064b50;
constexpr quint16 utf8Names = 0x0800;
constexpr quint16 madeByUnix = 0x033F; // Unix attributes, format version 6.3
constexpr quint16 zip64Version = 45;
// A size or offset that reaches this value goes into a ZIP64 field, and the value itself is the
// mark left in the classic 32-bit one. So exactly 4294967295 already counts as too big.
constexpr quint64 classicLimit = 0xFFFFFFFF;
constexpr quint64 classicCountLimit = 0xFFFF;
constexpr qint64 localHeaderSize = 30;
constexpr qint64 localZip64ExtraSize = 20;

// Little-endian fields, appended or written in place.
class Fields
{
public:
    // Keeps a bare pointer and checks no bounds: the caller provides room for all that is written
    // through it.
    explicit Fields(char *at) : m_at(reinterpret_cast<uchar *>(at)) {}
    Fields &u16(quint64 value) { return put(value, 2); }
    Fields &u32(quint64 value) { return put(value, 4); }
    Fields &u64(quint64 value) { return put(value, 8); }
    Fields &bytes(const QByteArray &value)
    {
        std::memcpy(m_at, value.constData(), static_cast<size_t>(value.size()));
        m_at += value.size();
        return *this;
    }

private:
    Fields &put(quint64 value, int count)
    {
        for (int i = 0; i < count; ++i, value >>= 8)
            *m_at++ = static_cast<uchar>(value & 0xFF);
        return *this;
    }
    uchar *m_at;
};

// Appends `size` bytes to `target` and returns a writer over them.
Fields grow(QByteArray &target, qint64 size)
{
    // The old size is read before the resize and the pointer after it, since resizing may move the
    // bytes. The returned writer is good only until `target` changes size again.
    const qsizetype at = target.size();
    target.resize(at + size);
    return Fields(target.data() + at);
}

// DOS date (high half) and time (low half) in local time, as ZIP readers
// show them; clamped to the years the format can hold.
quint32 dosTime(std::time_t modified)
{
    std::tm local {};
    if (!::localtime_r(&modified, &local))
        return (1 << 21) | (1 << 16); // 1980-01-01
    if (local.tm_year < 80)
        return (1 << 21) | (1 << 16);
    // tm_year counts from 1900, so 207 is 2107, the last year that seven bits counted from 1980
    // can hold.
    if (local.tm_year > 207)
        return (quint32((127 << 9) | (12 << 5) | 31) << 16) | ((23 << 11) | (59 << 5) | 29);
    // Seconds are kept in steps of two. 2024-03-05 14:30:10 gives (44 << 9) | (3 << 5) | 5 = 22629
    // for the date and (14 << 11) | (30 << 5) | 5 = 29637 for the time.
    const quint32 date = quint32(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    const quint32 time = quint32((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    return (date << 16) | time;
}

quint16 neededVersion(bool zip64, bool folder)
{
    return zip64 ? zip64Version : folder ? 20 : 10;
}

// Returns 0 or an errno value. pwrite leaves the descriptor's own offset alone, so filling in an
// earlier header does not disturb the appending that follows.
int writeAllAt(int fd, const char *data, qint64 size, quint64 offset)
{
    while (size > 0) {
        const ssize_t put = ::pwrite(fd, data, static_cast<size_t>(size), static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR)
            continue;
        // A write that moves nothing and reports no error becomes EIO; without that the loop could
        // go round for ever.
        if (put <= 0)
            return put < 0 ? errno : EIO;
        data += put;
        size -= put;
        offset += static_cast<quint64>(put);
    }
    return 0;
}

} // namespace

StoredZipWriter::StoredZipWriter(int fd, QString archivePath)
    : m_fd(fd), m_path(std::move(archivePath)), m_buffer(static_cast<size_t>(bufferSize))
{
}

QString StoredZipWriter::failure(const QString &what) const
{
    return QStringLiteral("%1: %2").arg(m_path, what);
}

// The bytes count as written only once writeAll has succeeded. position() is the same before and
// after, as m_written gains what m_used loses.
Expected<bool, QString> StoredZipWriter::flush()
{
    if (m_used == 0)
        return true;
    if (const int error = writeAll(m_fd, QByteArray::fromRawData(m_buffer.data(), m_used)); error != 0)
        return unexpected(failure(QString::fromLocal8Bit(std::strerror(error))));
    m_written += static_cast<quint64>(m_used);
    m_used = 0;
    return true;
}

Expected<bool, QString> StoredZipWriter::makeRoom(qint64 bytes)
{
    if (m_used + bytes <= bufferSize)
        return true;
    return flush();
}

// Size, checksum and offset must be final by now, and the header's room already counted in m_used:
// this writes over that room and moves no position.
Expected<bool, QString> StoredZipWriter::putLocalHeader(const Header &header)
{
    char bytes[localHeaderSize + localZip64ExtraSize];
    Fields fields(bytes);
    fields.u32(localSignature)
        .u16(neededVersion(header.localZip64, header.folder))
        .u16(utf8Names)
        .u16(0) // stored
        .u32(header.dosTime)
        .u32(header.crc)
        .u32(header.localZip64 ? classicLimit : header.size)
        .u32(header.localZip64 ? classicLimit : header.size)
        .u16(static_cast<quint64>(header.name.size()))
        .u16(header.localZip64 ? localZip64ExtraSize : 0);
    // The name goes between the fixed part and the extra field.
    char extra[localZip64ExtraSize];
    Fields(extra).u16(0x0001).u16(16).u64(header.size).u64(header.size);

    // The offset counts from the start of the archive, the buffer from m_written: with offset 5000
    // and m_written 4096, the header begins at byte 904 of the buffer.
    if (header.offset >= m_written) {
        char *at = m_buffer.data() + (header.offset - m_written);
        std::memcpy(at, bytes, localHeaderSize);
        std::memcpy(at + localHeaderSize, header.name.constData(), static_cast<size_t>(header.name.size()));
        if (header.localZip64)
            std::memcpy(at + localHeaderSize + header.name.size(), extra, localZip64ExtraSize);
        return true;
    }
    // Only a file larger than the buffer has its header on disk already.
    QByteArray whole(bytes, localHeaderSize);
    whole += header.name;
    if (header.localZip64)
        whole.append(extra, localZip64ExtraSize);
    if (const int error = writeAllAt(m_fd, whole.constData(), whole.size(), header.offset); error != 0)
        return unexpected(failure(QString::fromLocal8Bit(std::strerror(error))));
    return true;
}

void StoredZipWriter::addToDirectory(const Header &header)
{
    // Only the values that do not fit get a 64-bit form in the extra field, sizes before offset. A
    // small file past 4 GiB takes 4 + 8 = 12 extra bytes, a big one there 4 + 16 + 8 = 28.
    const bool bigSize = header.size >= classicLimit;
    const bool farOffset = header.offset >= classicLimit;
    const qint64 extraSize = (bigSize || farOffset) ? 4 + (bigSize ? 16 : 0) + (farOffset ? 8 : 0) : 0;
    Fields fields = grow(m_directory, 46 + header.name.size() + extraSize);
    fields.u32(centralSignature)
        .u16(madeByUnix)
        .u16(neededVersion(header.localZip64 || extraSize > 0, header.folder))
        .u16(utf8Names)
        .u16(0)
        .u32(header.dosTime)
        .u32(header.crc)
        .u32(bigSize ? classicLimit : header.size)
        .u32(bigSize ? classicLimit : header.size)
        .u16(static_cast<quint64>(header.name.size()))
        .u16(static_cast<quint64>(extraSize))
        .u16(0) // comment
        .u16(0) // disk
        .u16(0) // internal attributes
        .u32(quint64(header.folder ? (0040000 | 0755) : (0100000 | 0644)) << 16)
        .u32(farOffset ? classicLimit : header.offset)
        .bytes(header.name);
    if (extraSize > 0) {
        fields.u16(0x0001).u16(static_cast<quint64>(extraSize - 4));
        if (bigSize)
            fields.u64(header.size).u64(header.size);
        if (farOffset)
            fields.u64(header.offset);
    }
    ++m_count;
}

Expected<bool, QString> StoredZipWriter::addFolder(const QByteArray &name, std::time_t modified)
{
    if (name.size() > 0xFFFF)
        return unexpected(failure(QStringLiteral("name too long: %1").arg(QString::fromUtf8(name))));
    Header header;
    header.name = name;
    header.dosTime = dosTime(modified);
    header.folder = true;
    if (auto room = makeRoom(localHeaderSize + name.size()); !room)
        return room;
    header.offset = position();
    m_used += localHeaderSize + name.size();
    if (auto put = putLocalHeader(header); !put)
        return put;
    addToDirectory(header);
    return true;
}

Expected<bool, QString> StoredZipWriter::addFile(const QByteArray &name, std::time_t modified, int source,
                                                 qint64 expectedSize, const QString &sourcePath)
{
    if (name.size() > 0xFFFF)
        return unexpected(failure(QStringLiteral("name too long: %1").arg(QString::fromUtf8(name))));
    Header header;
    header.name = name;
    header.dosTime = dosTime(modified);
    // Settled from the expected size before reading, because the extra field decides where the
    // data starts.
    header.localZip64 = static_cast<quint64>(std::max<qint64>(expectedSize, 0)) >= classicLimit;
    const qint64 headerSize = localHeaderSize + name.size() + (header.localZip64 ? localZip64ExtraSize : 0);
    // One byte more than expected, so the read that fills it shows the end.
    const qint64 wanted = headerSize + std::max<qint64>(expectedSize, 0) + 1;
    // A file too large for the buffer asks for all of it and so starts in an empty one. One that
    // fits with its header and spare byte is not split by a flush, unless it grew.
    if (auto room = makeRoom(std::min(wanted, bufferSize)); !room)
        return room;
    header.offset = position();
    m_used += headerSize;

    uLong crc = ::crc32(0, nullptr, 0);
    for (;;) {
        // Keeps `room` above zero: a read of 0 bytes returns 0, which would pass for the end of
        // the file.
        if (m_used == bufferSize) {
            if (auto flushed = flush(); !flushed)
                return flushed;
        }
        const qint64 room = bufferSize - m_used;
        char *at = m_buffer.data() + m_used;
        const ssize_t got = ::read(source, at, static_cast<size_t>(room));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unexpected(QStringLiteral("cannot read %1: %2").arg(sourcePath, QString::fromLocal8Bit(std::strerror(errno))));
        // Reached by a file that is empty or shorter than expected, or that ended exactly where
        // the buffer did.
        if (got == 0)
            break;
        crc = ::crc32(crc, reinterpret_cast<const Bytef *>(at), static_cast<uInt>(got));
        m_used += got;
        header.size += static_cast<quint64>(got);
        // A regular file reads short only at its end: no second read to see it.
        if (got < room && header.size >= static_cast<quint64>(std::max<qint64>(expectedSize, 0)))
            break;
    }
    // The local header was laid out without 64-bit sizes, and the data already stands right behind
    // it, so the field cannot be added now.
    if (!header.localZip64 && header.size >= classicLimit)
        return unexpected(QStringLiteral("%1 grew past 4 GiB while it was read").arg(sourcePath));
    header.crc = static_cast<quint32>(crc);
    if (auto put = putLocalHeader(header); !put)
        return put;
    // Listed last, so an entry that failed on the way has no place in the directory.
    addToDirectory(header);
    return true;
}

Expected<bool, QString> StoredZipWriter::finish()
{
    if (auto flushed = flush(); !flushed)
        return flushed;
    const quint64 directoryOffset = m_written;
    const quint64 directorySize = static_cast<quint64>(m_directory.size());
    QByteArray tail = std::move(m_directory);
    m_directory.clear();
    // An entry count of exactly 65535 needs ZIP64 too, because that number is the mark in the
    // 16-bit field.
    const bool zip64 = m_count >= classicCountLimit || directorySize >= classicLimit || directoryOffset >= classicLimit;
    if (zip64) {
        const quint64 recordOffset = directoryOffset + directorySize;
        grow(tail, 56)
            .u32(zip64EndSignature)
            .u64(44) // the record's size after this field
            .u16(madeByUnix)
            .u16(zip64Version)
            .u32(0)
            .u32(0)
            .u64(m_count)
            .u64(m_count)
            .u64(directorySize)
            .u64(directoryOffset);
        grow(tail, 20).u32(zip64LocatorSignature).u32(0).u64(recordOffset).u32(1);
    }
    // Where a value was too large, min() leaves the mark that sends a reader to the ZIP64 record;
    // otherwise it leaves the real figure.
    grow(tail, 22)
        .u32(endSignature)
        .u16(0)
        .u16(0)
        .u16(std::min(m_count, classicCountLimit))
        .u16(std::min(m_count, classicCountLimit))
        .u32(std::min(directorySize, classicLimit))
        .u32(std::min(directoryOffset, classicLimit))
        .u16(0);
    if (const int error = writeAll(m_fd, tail); error != 0)
        return unexpected(failure(QString::fromLocal8Bit(std::strerror(error))));
    m_written += static_cast<quint64>(tail.size());
    return true;
}
