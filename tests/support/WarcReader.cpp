// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WarcReader.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

// Walks a WARC file record by record: header lines up to the first empty line, a block of
// Content-Length bytes, then the four-byte record end, after which the next record starts. Its
// checks are non-fatal, so a record that fails one is still returned, and only a header without an
// empty line stops the walk.
QList<WarcRecord> parseWarc(const QByteArray &file)
{
    QList<WarcRecord> records;
    qsizetype at = 0;
    while (at < file.size()) {
        const qsizetype end = file.indexOf("\r\n\r\n", at);
        if (end < 0) {
            ADD_FAILURE() << "record header without its empty line at " << at;
            break;
        }
        // The '\r' stays on each line but the last, because the cut at end falls before the final
        // one; the version check therefore expects it.
        const QList<QByteArray> lines = file.mid(at, end - at).split('\n');
        WarcRecord record;
        EXPECT_EQ(lines.first(), QByteArray("WARC/1.1\r"));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (line.endsWith('\r'))
                line.chop(1);
            const qsizetype colon = line.indexOf(": ");
            EXPECT_GT(colon, 0) << line.constData();
            record.headers.insert(line.left(colon), line.mid(colon + 2));
            record.headerOrder.append(line.left(colon));
        }
        bool ok = false;
        const qsizetype length = record.headers.value("Content-Length").toLongLong(&ok);
        EXPECT_TRUE(ok);
        record.block = file.mid(end + 4, length);
        EXPECT_EQ(record.block.size(), length);
        EXPECT_EQ(file.mid(end + 4 + length, 4), QByteArray("\r\n\r\n"));
        EXPECT_EQ(record.headers.value("WARC-Block-Digest"),
                  "sha256:" + QCryptographicHash::hash(record.block, QCryptographicHash::Sha256).toHex());
        records.append(record);
        // With end at 200 and a length of 50, the next record starts at 258.
        at = end + 4 + length + 4;
    }
    return records;
}

std::pair<QByteArray, QByteArray> splitHttp(const QByteArray &block)
{
    const qsizetype end = block.indexOf("\r\n\r\n");
    return {block.left(end + 4), block.mid(end + 4)};
}
