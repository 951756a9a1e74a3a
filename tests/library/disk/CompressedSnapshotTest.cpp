// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/CompressedSnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Checks how compressed snapshot pages are unpacked and when they are refused, using gzip data put
// together by hand. The helpers build on one another: file contents go as base64 into a JSON list,
// the list is deflated and framed as a gzip member, and the member goes as base64 into a loader
// page. Size field, header and body can be set apart, so a test can spoil one and leave the rest
// valid. Two tests call the inflating functions directly to pin down the output limit.
QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream{};
    // Negative window bits give bare DEFLATE with no zlib header or trailer, because member() adds
    // the gzip framing itself.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Lowest byte first, as gzip stores its trailer: 0x12345678 becomes 78 56 34 12.
void appendLE32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The flag bits decide what member() writes: 2 header CRC, 4 extra field, 8 name, 16 comment. Text
// set without its bit is left out.
struct Header {
    quint8 flags = 0;
    QByteArray extra, name, comment;
};

// One gzip member around a raw DEFLATE body, with the size field as given.
QByteArray member(const QByteArray &body, quint32 isize, const QByteArray &original = {}, const Header &header = {})
{
    QByteArray out("\x1f\x8b\x08", 3);
    out.append(char(header.flags));
    out.append(QByteArray(6, '\0')); // MTIME, XFL, OS
    // Gzip fixes the order extra field, name, comment, header CRC, since a reader finds each part
    // by walking past the one before.
    if (header.flags & 4) {
        out.append(char(header.extra.size() & 0xFF));
        out.append(char(header.extra.size() >> 8));
        out.append(header.extra);
    }
    if (header.flags & 8)
        out.append(header.name + '\0');
    if (header.flags & 16)
        out.append(header.comment + '\0');
    if (header.flags & 2)
        out.append("\xAB\xCD", 2); // header CRC, not checked
    out.append(body);
    // The checksum covers the uncompressed data. A caller that passes no original gets the CRC of
    // nothing, which is 0.
    appendLE32(out, quint32(crc32(0, reinterpret_cast<const Bytef *>(original.constData()), uInt(original.size()))));
    appendLE32(out, isize);
    return out;
}

QByteArray gzip(const QByteArray &data, const Header &header = {})
{
    return member(rawDeflate(data), quint32(data.size()), data, header);
}

QByteArray manifest(const QJsonArray &files)
{
    return QJsonDocument(files).toJson(QJsonDocument::Compact);
}

// Base64 lets the JSON carry bytes that are not valid text, which the broken UTF-8 case needs.
QJsonObject file(const QString &name, const QByteArray &content)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("data"), QString::fromLatin1(content.toBase64())}};
}

// A loader page as the compression step writes it, with an optional short
// atob literal ahead of the payload.
QString loaderPage(const QByteArray &gzipped, bool shortLiteralFirst = false)
{
    QString page = QStringLiteral("<!DOCTYPE html><html><head><script>");
    if (shortLiteralFirst)
        page += QStringLiteral("var probe = atob(\"aGVsbG8=\");\n");
    // Line breaks inside the payload are outside the alphabet and ignored.
    QString payload = QString::fromLatin1(gzipped.toBase64());
    payload.insert(60, QLatin1Char('\n'));
    page += QStringLiteral("const bytes = Uint8Array.from(atob(\"%1\"), c => c.charCodeAt(0));\n"
                           "const files = JSON.parse(new TextDecoder().decode(fflate.gunzipSync(bytes)));\n")
                .arg(payload);
    page += QStringLiteral("</script></head><body></body></html>");
    return page;
}

// The é and the emoji take two and four bytes in UTF-8, so a wrong decoding step would show in the
// comparison.
const QString innerPage = QStringLiteral("<!DOCTYPE html><html><head><title>Caf\u00e9 \U0001F600</title></head>"
                                         "<body><p>%1</p></body></html>")
                              .arg(QString(400, QLatin1Char('x')));

// The fixed seed gives the same text on each run. Letters come from the upper bits of the state
// because the low bits of such a generator repeat after few steps. A smaller alphabet compresses
// better.
QByteArray pseudoRandomText(int size, int alphabet)
{
    QByteArray out;
    quint32 state = 12345;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        out.append(char('a' + (state >> 16) % quint32(alphabet)));
    }
    return out;
}

} // namespace

TEST(CompressedSnapshot, UnpacksTheInnerPageByteForByte)
{
    const QByteArray json = manifest({file(QStringLiteral("index.html"), innerPage.toUtf8())});
    EXPECT_EQ(unpackCompressedSnapshot(loaderPage(gzip(json))), innerPage);
    // A short atob literal first is skipped.
    EXPECT_EQ(unpackCompressedSnapshot(loaderPage(gzip(json), true)), innerPage);
    // Name, comment, extra field and header CRC are skipped.
    const Header all{2 | 4 | 8 | 16, QByteArray("XY\x02\x00" "ab", 6), "page.json", "a comment"};
    // The flag bits add up to 30. The literal of the extra field is split because "ab" are hex
    // digits and would join the \x00 escape.
    EXPECT_EQ(unpackCompressedSnapshot(loaderPage(gzip(json, all))), innerPage);
}

TEST(CompressedSnapshot, RefusalTable)
{
    const QByteArray good = manifest({file(QStringLiteral("index.html"), innerPage.toUtf8())});
    const QByteArray goodMember = gzip(good);
    QByteArray wrongMagic = goodMember;
    wrongMagic[1] = '\x8c';
    QByteArray badBody = goodMember;
    // A plain member has a ten-byte header, so bytes 12 to 39 lie beyond it and the header stays
    // valid.
    for (int i = 12; i < 40; ++i)
        badBody[i] = char(0xFF);

    struct Case {
        const char *name;
        QString page;
    };
    // The size-zero row keeps a right checksum and body, so the size field is its one defect. The
    // unending name has flag 8 set, and no zero byte follows to close it.
    const Case cases[] = {
        {"an ordinary page", QStringLiteral("<html><body>%1</body></html>").arg(QString(500, QLatin1Char('y')))},
        {"marker but no payload", QStringLiteral("<script>fflate.gunzipSync(x)</script>")},
        {"only short literals", QStringLiteral("<script>atob(\"aGVsbG8=\"); atob(\"d29ybGQ=\")</script>")},
        {"unterminated payload", QStringLiteral("<script>atob(\"") + QString(200, QLatin1Char('A'))},
        {"wrong magic", loaderPage(wrongMagic)},
        {"truncated member", loaderPage(goodMember.left(goodMember.size() / 2))},
        {"corrupt body", loaderPage(badBody)},
        {"size field zero", loaderPage(member(rawDeflate(good), 0, good))},
        {"name runs past the end", loaderPage(QByteArray("\x1f\x8b\x08\x08", 4) + QByteArray(150, 'n'))},
        {"two files",
         loaderPage(gzip(manifest({file(QStringLiteral("index.html"), "<p>a</p>"), file(QStringLiteral("img.png"), "png")})))},
        {"name differs in case", loaderPage(gzip(manifest({file(QStringLiteral("INDEX.html"), innerPage.toUtf8())})))},
        {"data not a string",
         loaderPage(gzip(manifest({QJsonObject{{QStringLiteral("name"), QStringLiteral("index.html")},
                                               {QStringLiteral("data"), 5}}})))},
        {"not JSON", loaderPage(gzip(QByteArray(300, 'j')))},
        {"invalid UTF-8", loaderPage(gzip(manifest({file(QStringLiteral("index.html"), "ok \xC3\x28 bad")})))},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(unpackCompressedSnapshot(c.page)) << c.name;

    // The first long payload decides, even when a valid one follows.
    QString twoPayloads = loaderPage(wrongMagic) + loaderPage(goodMember);
    // unpackLoaderPayload differs here: it goes on to a later payload when one does not inflate.
    EXPECT_FALSE(unpackCompressedSnapshot(twoPayloads));
}

TEST(CompressedSnapshot, SizeFieldIsOnlyAHint)
{
    // With a claimed size of 1 the output may reach just under four times
    // twice the input: moderately compressible text fits, zeros do not.
    const QByteArray text = pseudoRandomText(20000, 4);
    const QByteArray textBody = rawDeflate(text);
    // Guards the sample: at about two bits a letter the body is near 5000 bytes, which allows
    // about 40000, and 20000 fits.
    ASSERT_LT(text.size(), 8 * textBody.size());
    EXPECT_EQ(inflateRawDeflate(textBody, 1), text);

    const QByteArray zeros(100000, '\0');
    const QByteArray zeroBody = rawDeflate(zeros);
    ASSERT_GE(zeros.size(), 8 * zeroBody.size());
    EXPECT_FALSE(inflateRawDeflate(zeroBody, 1));
    // The same body passes with its true size, so the refusal above came from the limit and not
    // from the data.
    EXPECT_EQ(inflateRawDeflate(zeroBody, zeros.size()), zeros);
    EXPECT_FALSE(inflateRawDeflate(zeroBody, 0));
    // Eighteen bytes are just a ten-byte header and an eight-byte trailer, and the second byte is
    // not the 0x8b of the magic.
    EXPECT_FALSE(gunzipData(QByteArray(18, '\x1f')));
}

TEST(CompressedSnapshot, GzipBombIsRefusedWithinTheCap)
{
    // 4 GiB of zeros as DEFLATE, made by repeating one flushed 1 MiB block
    // (about 1 KiB compressed) instead of compressing 4 GiB.
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray block(1 << 16, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    stream.avail_in = uInt(zeros.size());
    stream.next_out = reinterpret_cast<Bytef *>(block.data());
    stream.avail_out = uInt(block.size());
    // A sync flush ends on a byte boundary without marking the last block, so copies of the output
    // can be joined into one valid stream.
    ASSERT_EQ(deflate(&stream, Z_SYNC_FLUSH), Z_OK);
    block.truncate(int(block.size() - stream.avail_out));
    QByteArray tail(64, '\0');
    stream.next_out = reinterpret_cast<Bytef *>(tail.data());
    stream.avail_out = uInt(tail.size());
    // With no input left this writes just the closing block, which the stream needs to count as
    // complete.
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // total_out would count the bytes of the first call as well, so the length comes from the
    // space left.
    tail.truncate(int(tail.size() - stream.avail_out));
    deflateEnd(&stream);

    QByteArray body;
    // 4096 copies of 1 MiB make 2^32 bytes, one more than the size field can hold.
    body.reserve(block.size() * 4096 + tail.size());
    for (int i = 0; i < 4096; ++i)
        body.append(block);
    body.append(tail);
    ASSERT_LT(body.size(), 8 * 1024 * 1024);

    // Claiming the largest size must not make room for it; claiming a small
    // size must not let the output run on.
    EXPECT_FALSE(gunzipData(member(body, 0xFFFFFFFFu)));
    EXPECT_FALSE(gunzipData(member(body, 4096)));
    const QString page = QStringLiteral("<script>fflate.gunzipSync(atob(\"%1\"))</script>")
                             .arg(QString::fromLatin1(member(body, 4096).toBase64()));
    EXPECT_FALSE(unpackCompressedSnapshot(page));
}

TEST(CompressedSnapshot, LoaderPayloadsReadAsTheLoaderReadsThem)
{
    const QByteArray page = innerPage.toUtf8();
    // Payloads under 100 characters are passed over: these are longer.
    const QByteArray listWithoutPage = manifest({file(QStringLiteral("img.png"), pseudoRandomText(200, 26))});
    // "ok ", the two bad bytes and " fine " make 11 bytes, hence mid(11) in the expected text. C3
    // starts a two-byte character but 28 is "(", so C3 alone is replaced.
    const QByteArray brokenText = "ok \xC3\x28 fine " + pseudoRandomText(200, 26);
    QByteArray truncated = gzip(page);
    truncated.chop(truncated.size() / 2);
    struct Case {
        const char *name;
        QString page;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"the file-list form the capture writes", loaderPage(gzip(manifest({file(QStringLiteral("index.html"), page)}))), innerPage},
        {"a plain payload", loaderPage(gzip(page)), innerPage},
        {"a list with the page second",
         loaderPage(gzip(manifest({file(QStringLiteral("img.png"), "png"), file(QStringLiteral("index.html"), page)}))), innerPage},
        {"a list without the page: its text, as the loader shows it", loaderPage(gzip(listWithoutPage)),
         QString::fromUtf8(listWithoutPage)},
        {"broken UTF-8 replaced, as a browser decodes", loaderPage(gzip(brokenText)),
         QStringLiteral("ok \uFFFD( fine ") + QString::fromLatin1(brokenText.mid(11))},
        {"a payload that does not inflate, then one that does", loaderPage(truncated) + loaderPage(gzip(page)), innerPage},
        {"a payload that does not inflate", loaderPage(truncated), std::nullopt},
        {"no payload", QStringLiteral("<script>fflate.gunzipSync(x)</script>"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unpackLoaderPayload(c.page), c.expected) << c.name;
}
