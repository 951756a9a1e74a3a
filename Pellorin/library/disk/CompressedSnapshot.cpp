// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/CompressedSnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <zlib.h>

#include <algorithm>

namespace {

// The smallest member that can hold data: a 10-byte header, at least one DEFLATE byte and the
// 8-byte trailer. It also keeps the fixed header reads in gunzipData, up to bytes[11], inside the
// buffer.
constexpr qsizetype minimumMemberSize = 19;
constexpr qsizetype minimumPayloadLength = 100;
// Output grows in steps from a guess based on the input, not on the claim.
constexpr qint64 initialOutputGuessFactor = 4;
constexpr qint64 minimumOutputStep = 64 * 1024;

// Assembles the value byte by byte, so neither the host's byte order nor alignment matters: 00 01
// 00 00 gives 256. The caller must make sure that four bytes exist from `at`.
quint32 littleEndian32(const QByteArray &data, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + at);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

std::optional<QByteArray> inflateRawDeflate(const QByteArray &compressed, qint64 expectedSize)
{
    if (expectedSize < 1)
        return std::nullopt;
    // Up to three attempts at capacities c, 2c and 4c would succeed for any
    // output shorter than 4c; that is the bound, further capped in bytes.
    const qint64 capacity = std::max(expectedSize, 2 * qint64(compressed.size()));
    // The limit is exclusive: reaching it counts as failure, so the +1 still admits an output of
    // exactly maxInflatedBytes. With 1000 compressed bytes and a hint of 1500, capacity is 2000
    // and limit 8000; 7999 bytes pass, 8000 do not.
    const qint64 limit = std::min(4 * capacity, maxInflatedBytes + 1);

    z_stream stream{};
    // Negative window bits tell zlib to expect bare DEFLATE data, without a zlib or gzip wrapper;
    // gunzipData has already cut that off.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());

    QByteArray output;
    qint64 produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        // Grows only once the buffer is full, so inflate always gets room to write. For 100,000
        // input bytes and a limit of 2,000,000 the sizes are 400,000, 800,000, 1,600,000 and then
        // 2,000,000, where doubling is capped.
        if (produced == output.size()) {
            if (produced >= limit)
                break;
            const qint64 grown = std::max({minimumOutputStep, initialOutputGuessFactor * qint64(compressed.size()),
                                           2 * qint64(output.size())});
            output.resize(qsizetype(std::min(grown, limit)));
        }
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + produced);
        stream.avail_out = uInt(std::min<qint64>(output.size() - produced, 1 << 30));
        const uInt before = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        produced += before - stream.avail_out;
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // the input ended before the stream did: truncated
        if (status == Z_BUF_ERROR)
            status = Z_OK; // only the output was full
    }
    // Nothing returns between inflateInit2 and here, so zlib's state is released on success and
    // failure alike.
    inflateEnd(&stream);

    // Only Z_STREAM_END proves a whole stream. Leaving the loop at the limit keeps Z_OK, and
    // truncated input keeps Z_BUF_ERROR, so both are refused here.
    if (status != Z_STREAM_END || produced < 1 || produced >= limit || produced > maxInflatedBytes)
        return std::nullopt;
    output.truncate(qsizetype(produced));
    return output;
}

std::optional<QByteArray> gunzipData(const QByteArray &data)
{
    const qsizetype length = data.size();
    if (length < minimumMemberSize)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    if (bytes[0] != 0x1F || bytes[1] != 0x8B || bytes[2] != 8)
        return std::nullopt;
    const unsigned char flags = bytes[3];
    // The optional fields follow the fixed 10 bytes in the order extra, name, comment, header
    // checksum. Each step starts where the last one ended, so these checks cannot be reordered.
    qsizetype position = 10;
    if (flags & 4) { // FEXTRA
        const qsizetype extraLength = qsizetype(bytes[10]) | (qsizetype(bytes[11]) << 8);
        // The two length bytes end at offset 12: 05 00 means five extra bytes, which puts the
        // position at 17.
        position = 12 + extraLength;
    }
    auto skipZeroTerminated = [&]() {
        // An extra field may claim more than the data holds, so the position is checked before
        // searching. A missing terminator moves it to the end, which the size check below then
        // refuses.
        const qsizetype zero = position < length ? data.indexOf('\0', position) : -1;
        position = zero < 0 ? length : zero + 1;
    };
    if (flags & 8) // FNAME
        skipZeroTerminated();
    if (flags & 16) // FCOMMENT
        skipZeroTerminated();
    if (flags & 2) // FHCRC
        position += 2;
    // At least one byte must remain between the header and the trailer: with 19 bytes, position 10
    // passes and 11 fails.
    if (position + 8 >= length)
        return std::nullopt;
    // The last four bytes state the uncompressed size modulo 2^32, so it serves only as a hint. A
    // stated size of zero makes inflateRawDeflate answer nothing.
    const quint32 expectedSize = littleEndian32(data, length - 4);
    return inflateRawDeflate(data.mid(position, length - 8 - position), qint64(expectedSize));
}

std::optional<QString> unpackCompressedSnapshot(const QString &pageText)
{
    if (!pageText.contains(QLatin1String("fflate.gunzipSync")) && !pageText.contains(QLatin1String("atob(")))
        return std::nullopt;

    const QLatin1String opening("atob(\"");
    QStringView payload;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = pageText.indexOf(opening, from);
        if (start < 0)
            return std::nullopt;
        const qsizetype begin = start + opening.size();
        const qsizetype end = pageText.indexOf(QLatin1Char('"'), begin);
        if (end < 0)
            return std::nullopt;
        // Shorter atob strings are passed over, but the first long enough one is final: if it does
        // not unpack, no later one is tried, unlike in unpackLoaderPayload.
        if (end - begin >= minimumPayloadLength) {
            payload = QStringView(pageText).mid(begin, end - begin);
            break;
        }
        from = end + 1;
    }

    // Characters outside the base64 alphabet are skipped by the decoder.
    const auto inflated = gunzipData(QByteArray::fromBase64(payload.toLatin1()));
    if (!inflated)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*inflated, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray files = document.array();
    if (files.size() != 1 || !files.at(0).isObject())
        return std::nullopt;
    const QJsonObject file = files.at(0).toObject();
    if (!file.value(QStringLiteral("name")).isString() || file.value(QStringLiteral("name")).toString() != QLatin1String("index.html"))
        return std::nullopt;
    if (!file.value(QStringLiteral("data")).isString())
        return std::nullopt;

    const QByteArray pageBytes = QByteArray::fromBase64(file.value(QStringLiteral("data")).toString().toLatin1());
    // Stateless makes a sequence cut off at the end of the data an error too, instead of being
    // held back for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() does its work only when converted to a QString, so the explicit type matters:
    // hasError() below would otherwise be asked before anything was decoded.
    QString page = decoder.decode(pageBytes);
    if (decoder.hasError())
        return std::nullopt;
    return page;
}

std::optional<QString> unpackLoaderPayload(const QString &pageText)
{
    const QLatin1String opening("atob(\"");
    qsizetype from = 0;
    std::optional<QByteArray> inflated;
    while (!inflated) {
        const qsizetype start = pageText.indexOf(opening, from);
        if (start < 0)
            return std::nullopt;
        const qsizetype begin = start + opening.size();
        const qsizetype end = pageText.indexOf(QLatin1Char('"'), begin);
        if (end < 0)
            return std::nullopt;
        // Moved on before any check, so both a short payload and one that fails to inflate lead to
        // the next candidate instead of the same one again.
        from = end + 1;
        if (end - begin < minimumPayloadLength)
            continue;
        inflated = gunzipData(QByteArray::fromBase64(QStringView(pageText).mid(begin, end - begin).toLatin1()));
    }

    // The loader decodes as a browser does: a broken sequence becomes a
    // replacement character, it does not fail the page.
    QString text = QString::fromUtf8(*inflated);
    // Only a leading bracket suggests a file list. Text that starts with one but does not parse as
    // a JSON array is still returned as the page itself.
    if (!text.startsWith(QLatin1Char('[')))
        return text;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*inflated, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return text;
    for (const QJsonValue &entry : document.array()) {
        // An entry that is not an object becomes an empty one here, so its name does not match and
        // it is skipped.
        const QJsonObject file = entry.toObject();
        if (file.value(QStringLiteral("name")).toString() != QLatin1String("index.html"))
            continue;
        const QString data = file.value(QStringLiteral("data")).toString();
        if (data.isEmpty())
            break;
        // Decoded strictly, unlike the outer payload: one invalid character ends the search, and
        // the whole inflated text is returned instead of a damaged page.
        const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            break;
        return QString::fromUtf8(*decoded);
    }
    return text;
}
