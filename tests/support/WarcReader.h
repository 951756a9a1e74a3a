// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <utility>

// A small WARC reader of our own, independent of the writer: it checks each
// record's version line, length, block digest and record end, failing the
// running test on anything malformed.
struct WarcRecord {
    QMap<QByteArray, QByteArray> headers;
    QList<QByteArray> headerOrder;
    QByteArray block;
};

QList<WarcRecord> parseWarc(const QByteArray &file);

// The HTTP response inside a record's block: its header (ending in the empty line) and its body.
std::pair<QByteArray, QByteArray> splitHttp(const QByteArray &block);
