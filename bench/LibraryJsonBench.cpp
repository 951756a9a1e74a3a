// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/LibraryJson.h"

#include <benchmark/benchmark.h>

// Measures turning one small item record into JSON text and parsing it back, in memory only. Both
// benchmarks start from the same nested sample, made before their loops, so building it is not
// timed.
static QJsonObject sampleMeta(int i)
{
    QJsonArray snapshots;
    for (int s = 0; s < 3; ++s)
        snapshots.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("html")},
                                     {QStringLiteral("relativePath"), QStringLiteral("snapshot.html")},
                                     {QStringLiteral("byteSize"), 12345 + s},
                                     {QStringLiteral("createdAt"), QStringLiteral("2026-12-16T02:43:00Z")}});
    return QJsonObject{{QStringLiteral("uuid"), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")},
                       {QStringLiteral("title"), QStringLiteral("Item %1").arg(i)},
                       {QStringLiteral("url"), QStringLiteral("https://example.com/page/%1").arg(i)},
                       {QStringLiteral("tags"), QJsonArray{QStringLiteral("news"), QStringLiteral("tech")}},
                       {QStringLiteral("snapshots"), snapshots}};
}

static void BM_EncodeMeta(benchmark::State &state)
{
    const QJsonObject meta = sampleMeta(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(LibraryJson::encode(meta));
}
BENCHMARK(BM_EncodeMeta);

static void BM_DecodeMeta(benchmark::State &state)
{
    // The text to parse comes from the encoder itself, so a change in what encode writes, such as
    // its spacing, also changes the input and the figures of this benchmark.
    const QByteArray text = LibraryJson::encode(sampleMeta(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(LibraryJson::decodeObject(text));
}
BENCHMARK(BM_DecodeMeta);

BENCHMARK_MAIN();
