// SPDX-License-Identifier: AGPL-3.0-or-later
// WARC files written by the record writer, read back by the independent
// reader of the test support, which checks every record's length and digest.
#include "Pellorin/capture/pipeline/WARCWriter.h"

#include "TestHelpers.h"
#include "WarcReader.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Builds WARC records in memory or in a file and checks header order, ids, lengths, digests and
// bodies. The writer passes its output piece by piece to a sink function, which the tests use to
// collect the bytes or to fail on purpose; the result is then parsed back or compared with fixed
// bytes. The warcinfo record is made and stored first, because its id goes into the page records
// that follow.
TEST(WARCWriter, SingleItemFileReadsBackWithLengthsAndDigests)
{
    const QString date = QStringLiteral("2024-05-01T12:00:00Z");
    const auto info = WARCWriter::makeWarcinfoRecord(date);
    QByteArray file = info.bytes;
    QMap<QUrl, QByteArray> assets;
    // The explicit length of 3 keeps the leading zero byte; without it the array would end there
    // and be empty.
    assets.insert(QUrl(QStringLiteral("https://example.org/photo.avif")), QByteArray("\x00\x01\x02", 3));
    assets.insert(QUrl(QStringLiteral("https://example.org/blob")), QByteArray("binary"));
    // The accented letter takes two bytes in UTF-8, so this text is 17 characters but 18 bytes. A
    // length counted in characters would show up as an error below.
    const QString html = QStringLiteral("<html>caf\u00e9</html>");
    auto done = WARCWriter::appendPageRecords(QUrl(QStringLiteral("https://example.org/page")), html, assets,
        info.recordID, date, [&file](const QByteArray &bytes) {
            file += bytes;
            return Expected<bool, QString>(true);
        });
    ASSERT_TRUE(done);

    const auto records = parseWarc(file);
    // One warcinfo record, one for the page and one for each of the two assets.
    ASSERT_EQ(records.size(), 4);
    const WarcRecord &warcinfo = records[0];
    // The names are compared as a list because the order is part of the check, which a lookup by
    // name would not show. A warcinfo record has no target address and no reference to another
    // warcinfo.
    EXPECT_EQ(warcinfo.headerOrder,
        (QList<QByteArray> {
            "WARC-Type", "WARC-Record-ID", "WARC-Date", "Content-Length", "Content-Type", "WARC-Block-Digest" }));
    EXPECT_EQ(warcinfo.headers.value("WARC-Type"), "warcinfo");
    EXPECT_EQ(warcinfo.headers.value("Content-Type"), "application/warc-fields");
    EXPECT_TRUE(warcinfo.block.startsWith("software: Pellorin/"));
    EXPECT_TRUE(warcinfo.block.contains("format: WARC File Format 1.1\r\n"));

    QSet<QByteArray> ids;
    static const QRegularExpression idForm(
        QStringLiteral("^<urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}>$"));
    for (const auto &record : records) {
        EXPECT_EQ(record.headers.value("WARC-Date"), date.toUtf8());
        EXPECT_TRUE(idForm.match(QString::fromLatin1(record.headers.value("WARC-Record-ID"))).hasMatch());
        ids.insert(record.headers.value("WARC-Record-ID"));
    }
    // The set drops duplicates, so four entries mean that no id was used twice.
    EXPECT_EQ(ids.size(), 4);

    const WarcRecord &page = records[1];
    EXPECT_EQ(page.headerOrder,
        (QList<QByteArray> { "WARC-Type", "WARC-Record-ID", "WARC-Date", "WARC-Target-URI", "WARC-Warcinfo-ID",
            "Content-Length", "Content-Type", "WARC-Block-Digest" }));
    EXPECT_EQ(page.headers.value("WARC-Warcinfo-ID"), info.recordID.toUtf8());
    EXPECT_EQ(page.headers.value("Content-Type"), "application/http; msgtype=response");
    EXPECT_EQ(page.headers.value("WARC-Target-URI"), "https://example.org/page");
    const auto [pageHttp, pageBody] = splitHttp(page.block);
    EXPECT_EQ(pageBody, html.toUtf8());
    EXPECT_EQ(pageHttp,
        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
            + QByteArray::number(html.toUtf8().size()) + "\r\n\r\n");

    QMap<QByteArray, QByteArray> assetTypes;
    // Assets are looked up by the address in their own record, so the check does not depend on the
    // order in which they were written.
    for (int i = 2; i < 4; ++i) {
        const auto [http, body] = splitHttp(records[i].block);
        const QUrl target(QString::fromUtf8(records[i].headers.value("WARC-Target-URI")));
        EXPECT_EQ(body, assets.value(target));
        const QRegularExpression type(QStringLiteral("Content-Type: ([^\\r]+)"));
        assetTypes.insert(target.path().toUtf8(), type.match(QString::fromUtf8(http)).captured(1).toUtf8());
    }
    // The three bytes are no real AVIF picture, so the type must come from the file extension. The
    // path without an extension gets the general binary type.
    EXPECT_EQ(assetTypes.value("/photo.avif"), "image/avif");
    EXPECT_EQ(assetTypes.value("/blob"), "application/octet-stream");
}

TEST(WARCWriter, EmptyPageAndFailingSink)
{
    QByteArray file;
    int pieces = 0;
    // The count goes up before the test, and the failing call returns before appending. `file`
    // therefore ends with exactly the first two pieces.
    const auto sink = [&](const QByteArray &bytes) -> Expected<bool, QString> {
        if (++pieces == 3)
            return unexpected(QStringLiteral("disk full"));
        file += bytes;
        return true;
    };
    // Header, HTTP header, (empty) body: the third piece fails.
    auto done = WARCWriter::appendPageRecords(QUrl(QStringLiteral("https://example.org/")), QString(), {},
        QStringLiteral("<urn:uuid:x>"), QStringLiteral("2024-05-01T12:00:00Z"), sink);
    ASSERT_FALSE(done);
    // The sink's own message comes back to the caller unchanged.
    EXPECT_EQ(done.error().message(), QStringLiteral("disk full"));
    EXPECT_TRUE(file.contains("Content-Length: 0\r\n\r\n"));
    EXPECT_TRUE(
        file.endsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 0\r\n\r\n"));
    // The record's length counts the HTTP header plus the body. With an empty body it equals the
    // size of the header alone, while the HTTP header itself states 0.
    EXPECT_TRUE(file.contains("Content-Length: "
        + QByteArray::number(WARCWriter::httpResponseHeader(QStringLiteral("text/html; charset=utf-8"), 0).size())));
}

TEST(WARCWriter, CombinedFileCarriesEveryPage)
{
    TempFolder folder;
    WARCWriter::CombinedFile combined;
    // The caller prepares the combined file: it opens the handle, fixes the date and stores the
    // warcinfo id before the first page is written.
    combined.partialURL = folder.filePath(QStringLiteral("crawl.warc.partial"));
    combined.handle = std::make_shared<QFile>(combined.partialURL);
    ASSERT_TRUE(combined.handle->open(QIODevice::WriteOnly));
    combined.date = QStringLiteral("2024-05-01T12:00:00Z");
    const auto info = WARCWriter::makeWarcinfoRecord(combined.date);
    combined.warcinfoID = info.recordID;
    // Must be the first write, since the page records refer to this id and readers expect the
    // warcinfo ahead of them.
    ASSERT_TRUE(combined.write(info.bytes));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(WARCWriter::writePageRecords(QUrl(QStringLiteral("https://example.org/%1").arg(i)),
            QStringLiteral("<p>%1</p>").arg(i), {}, combined.warcinfoID, combined.date, combined));
    // Closing flushes what QFile still buffers; reading the path before that could miss the end of
    // the last record.
    combined.handle->close();
    const auto records = parseWarc(readTestFile(combined.partialURL));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[2].headers.value("WARC-Target-URI"), "https://example.org/1");
}

// Records written byte for byte as they always were: the whole of a small
// record, and the digest line of a record whose block comes in several parts
// (one of them empty) and runs past a few megabytes. The digests were
// computed apart from the program.
TEST(WARCWriter, RecordBytesMatchTheirGoldenForm)
{
    const QString date = QStringLiteral("2024-05-01T12:00:00Z");
    const QString id = QStringLiteral("<urn:uuid:00000000-0000-4000-8000-000000000001>");
    const QString info = QStringLiteral("<urn:uuid:00000000-0000-4000-8000-000000000002>");
    const QString httpType = QStringLiteral("application/http; msgtype=response");
    // Makes a sink that appends to the given array. It holds a reference, so the array must
    // outlive the sink, as the local arrays below do.
    const auto collect = [](QByteArray &into) {
        return [&into](const QByteArray &bytes) -> Expected<bool, QString> {
            into += bytes;
            return true;
        };
    };

    const QByteArray body = QStringLiteral("<p>caf\u00e9</p>").toUtf8();
    QByteArray small;
    ASSERT_TRUE(WARCWriter::emitRecord(QStringLiteral("response"), id, date, QStringLiteral("https://example.org/a%20b"),
        httpType, { WARCWriter::httpResponseHeader(QStringLiteral("text/html; charset=utf-8"), body.size()), body }, info,
        collect(small)));
    // The HTTP header is 79 bytes and the body 12, which gives the 91 in the record. The two line
    // breaks that close the record are not counted.
    EXPECT_EQ(small,
        QByteArray("WARC/1.1\r\nWARC-Type: response\r\n"
                   "WARC-Record-ID: <urn:uuid:00000000-0000-4000-8000-000000000001>\r\n"
                   "WARC-Date: 2024-05-01T12:00:00Z\r\nWARC-Target-URI: https://example.org/a%20b\r\n"
                   "WARC-Warcinfo-ID: <urn:uuid:00000000-0000-4000-8000-000000000002>\r\n"
                   "Content-Length: 91\r\nContent-Type: application/http; msgtype=response\r\n"
                   "WARC-Block-Digest: sha256:1293a1498f69d0b2410c1d4ba4bb3a23b6b0f81b0201306fe3ec012c18e04738\r\n\r\n"
                   "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 12\r\n\r\n")
            + body + "\r\n\r\n");

    QByteArray large(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    // Fills the uninitialised array with a pattern that repeats after 251 bytes, so it does not
    // line up with buffers whose size is a power of two.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char((i * 7 + 3) % 251);
    QByteArray parts;
    ASSERT_TRUE(WARCWriter::emitRecord(QStringLiteral("resource"), id, date, std::nullopt,
        QStringLiteral("application/octet-stream"), { QByteArray("first"), QByteArray(), large }, std::nullopt,
        collect(parts)));
    // 5 bytes of "first", none from the empty part and 3,145,745 from the large one make
    // 3,145,750.
    EXPECT_TRUE(parts.contains("Content-Length: 3145750\r\n"));
    EXPECT_TRUE(parts.contains(
        "WARC-Block-Digest: sha256:27f5e0b297dd29e8879ea0ed51b03b6e267856717e9e170767894d7b5bd892b5\r\n\r\nfirst"));

    QByteArray empty;
    ASSERT_TRUE(WARCWriter::emitRecord(QStringLiteral("resource"), id, date, std::nullopt,
        QStringLiteral("application/octet-stream"), {}, std::nullopt, collect(empty)));
    // With no parts the block is empty, yet length and digest are still written. The blank line
    // that ends the header is then followed directly by the two line breaks that close the record.
    EXPECT_TRUE(empty.endsWith(
        "Content-Length: 0\r\nContent-Type: application/octet-stream\r\n"
        "WARC-Block-Digest: sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\r\n\r\n\r\n\r\n"));
}

} // namespace
