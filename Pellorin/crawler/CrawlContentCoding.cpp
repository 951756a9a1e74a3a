// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlContentCoding.h"

#include <zlib.h>

namespace CrawlContentCoding {

namespace {

// Undoes the content codings of a response body within a size limit. codingsOf() turns the header
// into a list in the order the codings were applied, and decode() walks it from the back, feeding
// the output of each step to the next. Each step runs through inflateInto(), whose Inflated result
// decode() turns into a body, a truncated body or an error.
enum class Inflated { whole, cutShort, tooLarge, corrupt };

// Inflates with the given window bits (gzip: 16 + 15, zlib: 15, raw: -15)
// into `out`, stopping past `maxBytes` (0: no bound). A gzip body may hold
// several members one after another.
Inflated inflateInto(const QByteArray &in, int windowBits, qint64 maxBytes, QByteArray &out)
{
    out.clear();
    z_stream stream {};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return Inflated::corrupt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    stream.avail_in = uInt(in.size());
    // Grown as it fills; most pages inflate to a few times their coded size.
    const qint64 first = qMin<qint64>(qMax<qint64>(in.size() * 4, 16 * 1024), maxBytes > 0 ? maxBytes + 1 : qint64(1) << 30);
    // A 1,000-byte body starts with 16,384 bytes of room, a 10,000-byte one with 40,000. With a
    // bound, the buffer stops at maxBytes + 1: the one extra byte tells a body that is too long
    // from one that fits exactly.
    out.resize(qsizetype(first));
    qint64 produced = 0;
    Inflated result = Inflated::cutShort;
    for (;;) {
        if (produced == out.size()) {
            if (maxBytes > 0 && produced > maxBytes) {
                result = Inflated::tooLarge;
                break;
            }
            qint64 grown = out.size() * 2;
            if (maxBytes > 0)
                grown = qMin(grown, maxBytes + 1);
            out.resize(qsizetype(grown));
        }
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        // zlib counts in 32 bits, so a single call is offered 1 GiB at most.
        stream.avail_out = uInt(qMin<qint64>(out.size() - produced, qint64(1) << 30));
        const uInt before = stream.avail_out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        produced += before - stream.avail_out;
        if (maxBytes > 0 && produced > maxBytes) {
            result = Inflated::tooLarge;
            break;
        }
        if (status == Z_STREAM_END) {
            // Another gzip member may follow; anything else after the end is
            // left alone, as browsers do.
            if (windowBits > 15 && stream.avail_in > 0 && static_cast<unsigned char>(*stream.next_in) == 0x1f) {
                // The reset keeps the place in the input, and the next member's bytes are appended
                // after those already produced.
                if (inflateReset(&stream) != Z_OK) {
                    result = Inflated::corrupt;
                    break;
                }
                continue;
            }
            result = Inflated::whole;
            break;
        }
        // The input ended before the stream did. What was inflated so far stays in `out`, and
        // decode() judges whether that is acceptable.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            result = Inflated::cutShort;
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR) {
            result = Inflated::corrupt;
            break;
        }
    }
    inflateEnd(&stream);
    // Cuts off the unused room. A result that is too large still has maxBytes + 1 bytes here.
    out.resize(qsizetype(qMin<qint64>(produced, maxBytes > 0 ? maxBytes + 1 : produced)));
    return result;
}

CrawlError undecodable(const QByteArray &coding)
{
    return CrawlError::of(CrawlError::Code::undecodableContent, QString::fromLatin1(coding));
}

} // namespace

QList<QByteArray> codingsOf(const QByteArray &headerValue)
{
    QList<QByteArray> codings;
    // "GZIP, identity" gives just "gzip"; parameters after a semicolon are dropped.
    for (const QByteArray &part : headerValue.split(',')) {
        QByteArray name = part.split(';').first().trimmed().toLower();
        if (!name.isEmpty() && name != "identity")
            codings.append(name);
    }
    return codings;
}

Expected<Decoded, CrawlError> decode(
    QByteArray body, const QList<QByteArray> &codings, qint64 maxBytes, bool truncateAtLimit, bool inputTruncated)
{
    Decoded decoded;
    decoded.truncated = inputTruncated;
    // The last coding applied is the first undone.
    for (qsizetype i = codings.size() - 1; i >= 0; --i) {
        const QByteArray &coding = codings.at(i);
        // An empty body has nothing to undo, so it passes even with a coding that is not supported
        // here.
        if (body.isEmpty())
            break;
        QByteArray out;
        Inflated result;
        if (coding == "gzip" || coding == "x-gzip") {
            result = inflateInto(body, 16 + MAX_WBITS, maxBytes, out);
        } else if (coding == "deflate") {
            // Meant as zlib-wrapped; some servers send the bare stream.
            result = inflateInto(body, MAX_WBITS, maxBytes, out);
            // Tried only when nothing came out, since a stream that breaks midway did have a zlib
            // wrapper.
            if (result == Inflated::corrupt && out.isEmpty())
                result = inflateInto(body, -MAX_WBITS, maxBytes, out);
        } else {
            return unexpected(undecodable(coding));
        }
        if (result == Inflated::tooLarge) {
            // The limit applies to the output of each coding, not just to the final body.
            if (!truncateAtLimit)
                return unexpected(CrawlError::of(CrawlError::Code::bodyTooLarge, QString::number(maxBytes)));
            out.truncate(qsizetype(maxBytes));
            // Also lets the next coding accept a stream that ends early, which is to be expected
            // once its input has been cut. A body that was complete on arrival and ends early is
            // an error.
            decoded.truncated = true;
        } else if (result == Inflated::corrupt || (result == Inflated::cutShort && !decoded.truncated)) {
            return unexpected(undecodable(coding));
        }
        body = std::move(out);
    }
    decoded.body = std::move(body);
    return decoded;
}

} // namespace CrawlContentCoding
