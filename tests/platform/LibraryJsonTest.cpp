// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace LibraryJson;
using namespace Qt::StringLiterals;

namespace {
// Tests the JSON encoding, decoding and date text of LibraryJson together with the file functions
// of AtomicFile. The JSON tests compare exact bytes, and encode() serves as the reference that
// Writer has to match. The file tests each work in their own temporary folder: content is staged
// under another name and then moved by commitStagedFiles(), or written as a new file and passed to
// flushEach(). Both batch functions answer with one string per entry at the same index, empty on
// success, and the checks depend on that alignment.
QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// The golden file fixes the bytes of this object, so any change here needs the same change there.
// It mixes null, an empty array, a fraction, quotes, a tab and non-ASCII text; 5000000000 does not
// fit in 32 bits, and the 750 ms of createdAt are dropped by formatDate(). QJsonObject sorts its
// keys, while the tags array keeps its order, b before a.
QJsonObject nestedSample()
{
    QJsonObject flags{{QStringLiteral("read"), true}, {QStringLiteral("favorite"), false}};
    QJsonObject snapshot{{QStringLiteral("type"), QStringLiteral("html")},
                         {QStringLiteral("relativePath"), QStringLiteral("snapshot.html")},
                         {QStringLiteral("byteSize"), qint64(5000000000)},
                         {QStringLiteral("createdAt"), formatDate(at(2026, 12, 16, 2, 43, 0, 750))}};
    return QJsonObject{
        {QStringLiteral("uuid"), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")},
        {QStringLiteral("url"), QStringLiteral("https://example.com/a/b?x=1")},
        {QStringLiteral("title"), QStringLiteral("Caf\u00e9 \"quoted\"\ttab")},
        {QStringLiteral("capturedAt"), formatDate(at(2026, 12, 16, 2, 43, 0))},
        {QStringLiteral("canonicalUrl"), QJsonValue::Null},
        {QStringLiteral("tags"), QJsonArray{QStringLiteral("b"), QStringLiteral("a")}},
        {QStringLiteral("collections"), QJsonArray{}},
        {QStringLiteral("flags"), flags},
        {QStringLiteral("sizeBytes"), 1234.5},
        {QStringLiteral("snapshots"), QJsonArray{snapshot}},
    };
}
} // namespace

TEST(LibraryJson, NestedObjectMatchesGoldenFileByteForByte)
{
    const QByteArray golden = readTestFile(fixturePath(QStringLiteral("json/nested-pretty.json")));
    // encode() ends without a line break, and the golden file has one, so it is added before
    // comparing.
    EXPECT_EQ(encode(nestedSample()) + '\n', golden);
    // The same content built in another order encodes identically.
    QJsonObject reordered;
    // One named object supplies both iterators; end() and begin() taken from two nestedSample()
    // calls would belong to different objects.
    const QJsonObject sample = nestedSample();
    // Walks backwards, so the last key is inserted first. The iterator is stepped down before it
    // is read because end() points past the last entry.
    for (auto it = sample.end(); it != sample.begin();) {
        --it;
        reordered.insert(it.key(), it.value());
    }
    EXPECT_EQ(encode(reordered), encode(sample));
}

TEST(LibraryJson, CompactAndEscapedSlashes)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a number passed through one would
    // come out as 9007199254740992. The keys are given as path, n, list and are expected sorted.
    const QJsonObject object{{QStringLiteral("path"), QStringLiteral("a/b")},
                             {QStringLiteral("n"), qint64(9007199254740993)},
                             {QStringLiteral("list"), QJsonArray{1, QStringLiteral("x")}}};
    EXPECT_EQ(encode(object, {.compact = true}), QByteArray(R"({"list":[1,"x"],"n":9007199254740993,"path":"a/b"})"));
    EXPECT_EQ(encode(object, {.compact = true, .escapeSlashes = true}),
              QByteArray(R"({"list":[1,"x"],"n":9007199254740993,"path":"a\/b"})"));
}

TEST(LibraryJson, ControlCharactersAreEscaped)
{
    // U+0001 has no short escape in JSON and takes the six-character form, while the line break
    // becomes \n and the backslash is doubled.
    EXPECT_EQ(encode(QJsonValue(QStringLiteral("a\u0001b\nc\\"))), QByteArray(R"("a\u0001b\nc\\")"));
}

TEST(LibraryJson, DatesFormatInUtcWholeSeconds)
{
    // Milliseconds are cut off, not rounded: 999 ms past 02:43:00 still reads 02:43:00.
    EXPECT_EQ(formatDate(at(2026, 12, 16, 2, 43, 0, 999)), QStringLiteral("2026-12-16T02:43:00Z"));
    const QDateTime berlin(QDate(2026, 12, 16), QTime(3, 43, 0), QTimeZone(3600));
    EXPECT_EQ(formatDate(berlin), QStringLiteral("2026-12-16T02:43:00Z"));
    EXPECT_EQ(formatDate(at(999, 1, 2, 3, 4, 5, 600)), QStringLiteral("0999-01-02T03:04:05Z"));
    // Rounding up here would carry through every field into the year 10000, which no longer has
    // four digits.
    EXPECT_EQ(formatDate(at(9999, 12, 31, 23, 59, 59, 999)), QStringLiteral("9999-12-31T23:59:59Z"));
    const QDateTime lateEvening(QDate(2027, 1, 1), QTime(0, 30, 0), QTimeZone(3600));
    // 00:30 on 1 January at one hour ahead of UTC is 23:30 on 31 December, so day, month and year
    // must all be taken after the conversion.
    EXPECT_EQ(formatDate(lateEvening), QStringLiteral("2026-12-31T23:30:00Z"));
    // Years of other lengths and no date at all read as they always did.
    for (const QDateTime &date : {at(10000, 1, 1, 0, 0, 0), at(-5, 6, 7, 8, 9, 10), QDateTime()}) {
        // The expected text comes from Qt's own formatting with the milliseconds removed. For the
        // null QDateTime, toString() gives an empty string, so formatDate() must return a lone Z.
        QDateTime utc = date.toUTC();
        utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
        EXPECT_EQ(formatDate(date), utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z'));
    }
}

TEST(LibraryJson, DateParsingTable)
{
    struct Case {
        const char *text;
        DateStyle style;
        bool accepted;
        // The instant as formatDate() writes it, compared for accepted rows only; refused rows
        // leave it empty.
        const char *utc;
    };
    // Both styles demand a Z or an offset with a colon; only FractionalAllowed takes a fraction,
    // which passes with nine digits and fails with none or ten. Offsets are subtracted to reach
    // UTC: 01:13 at -01:30 becomes 02:43. Impossible dates, hour 24 and text after the zone are
    // refused, not adjusted.
    const Case cases[] = {
        {"2026-12-16T02:43:00Z", DateStyle::WholeSeconds, true, "2026-12-16T02:43:00Z"},
        {"2026-12-16T03:43:00+01:00", DateStyle::WholeSeconds, true, "2026-12-16T02:43:00Z"},
        {"2026-12-16T02:43:00.250Z", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16T02:43:00.250Z", DateStyle::FractionalAllowed, true, "2026-12-16T02:43:00Z"},
        {"2026-12-16T02:43:00", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16T02:43:00", DateStyle::FractionalAllowed, false, ""},
        {"2026-02-30T00:00:00Z", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16 02:43:00Z", DateStyle::WholeSeconds, false, ""},
        {"", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16T02:43:00.123456789Z", DateStyle::FractionalAllowed, true, "2026-12-16T02:43:00Z"},
        {"2026-12-16T02:43:00.1234567890Z", DateStyle::FractionalAllowed, false, ""},
        {"2026-12-16T02:43:00.Z", DateStyle::FractionalAllowed, false, ""},
        {"2026-12-16T02:43:00Zjunk", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16T01:13:00-01:30", DateStyle::WholeSeconds, true, "2026-12-16T02:43:00Z"},
        {"2026-12-16T02:43:00+24:00", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16T02:43:00+0100", DateStyle::WholeSeconds, false, ""},
        {"2026-12-16T24:00:00Z", DateStyle::WholeSeconds, false, ""},
        {"2026-1-16T02:43:00Z", DateStyle::WholeSeconds, false, ""},
        {"+026-12-16T02:43:00Z", DateStyle::WholeSeconds, false, ""},
    };
    for (const Case &c : cases) {
        const auto parsed = parseDate(QString::fromLatin1(c.text), c.style);
        // formatDate() drops milliseconds, so the comparison below cannot see them and they are
        // checked here. Digits past the third are cut: .123456789 leaves 123.
        if (parsed && c.accepted && QByteArray(c.text).contains(".123")) {
            EXPECT_EQ(parsed->time().msec(), 123) << c.text;
        }
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text;
        // A row accepted by mistake has already failed above; testing c.accepted too keeps it from
        // also being compared with an empty utc.
        if (parsed && c.accepted) {
            EXPECT_EQ(formatDate(*parsed), QString::fromLatin1(c.utc)) << c.text;
        }
    }
}

TEST(LibraryJson, ReaderReportsTheFirstProblemWithItsKey)
{
    const auto object = decodeObject(R"({"title": 3, "when": "2026-12-16T02:43:00.5Z", "tags": ["a"]})");
    ASSERT_TRUE(object);
    // The reader gathers errors instead of stopping: a call that fails records its problem, later
    // calls may still be made, and error() keeps the first one. So asking for the missing key
    // after the mistyped title leaves the message about title in place.
    ObjectReader reader(*object);
    EXPECT_EQ(reader.stringList(QStringLiteral("tags")), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(reader.ok());
    reader.string(QStringLiteral("title"));
    EXPECT_EQ(reader.error(), QStringLiteral("\"title\": expected a string"));
    reader.string(QStringLiteral("missing"));
    EXPECT_EQ(reader.error(), QStringLiteral("\"title\": expected a string"));

    // The second argument names where the object sits and is joined to the key with a dot, giving
    // meta.when. The date fails for its .5 seconds, as date() called without a style does not take
    // fractions.
    ObjectReader dates(*object, QStringLiteral("meta"));
    dates.date(QStringLiteral("when"));
    EXPECT_TRUE(dates.error().startsWith(QStringLiteral("\"meta.when\": not a date")));
    ObjectReader missing(*object);
    // An absent key is simply no value for optionalString(), while integer() requires the key and
    // reports it.
    EXPECT_FALSE(missing.optionalString(QStringLiteral("absent")).has_value());
    missing.integer(QStringLiteral("absent"));
    EXPECT_EQ(missing.error(), QStringLiteral("\"absent\": missing key"));
}

TEST(LibraryJson, DecodeRefusesBrokenDocuments)
{
    EXPECT_FALSE(decodeObject("{\"a\": 1"));
    // Valid JSON, but its top level is an array, and decodeObject() accepts only an object.
    EXPECT_FALSE(decodeObject("[1]"));
    // The text opens with a complete value, 1, and then goes on. Put between brackets it would
    // read [1],[2], so neither reading just the first value nor wrapping the text may let it pass.
    EXPECT_FALSE(decode("1],[2"));
    EXPECT_FALSE(decode(""));
    const auto roundTrip = decodeObject(encode(nestedSample()));
    ASSERT_TRUE(roundTrip);
    EXPECT_EQ(encode(*roundTrip), encode(nestedSample()));
}

TEST(LibraryJson, WriterGivesEncodesBytesInEveryForm)
{
    // Nested and empty objects and arrays, escapes, non-ASCII text and a
    // string starting at a depth, each written both ways.
    const QString odd = QStringLiteral("a/b \"q\" \\ \u0001\n caf\u00e9 \U0001F600");
    const QJsonObject inner{{QStringLiteral("empty"), QJsonObject{}}, {QStringLiteral("list"), QJsonArray{}},
                            {QStringLiteral("n"), qint64(-5000000000)}};
    const QJsonObject document{{QStringLiteral("a"), QJsonArray{odd, QStringLiteral("")}},
                               {QStringLiteral("b"), inner},
                               {QStringLiteral("c"), true},
                               {QStringLiteral("d"), QJsonArray{QJsonObject{{QStringLiteral("x"), false}}}}};
    // The default form, the compact one and the one with escaped slashes each run the same calls;
    // odd holds a slash, so the last form differs from the first.
    for (const WriteOptions options : {WriteOptions{}, WriteOptions{.compact = true},
                                       WriteOptions{.escapeSlashes = true}}) {
        // The calls must mirror document exactly. Keys are given in sorted order, since that is
        // how QJsonObject hands them to encode().
        Writer out(options);
        out.beginObject();
        out.key("a"_L1);
        // The null QString stands where document has an empty string, so it must be written as ""
        // and not as null.
        out.value(QStringList{odd, QString()});
        out.key("b"_L1);
        out.beginObject();
        out.key("empty"_L1);
        out.beginObject();
        out.endObject();
        out.key("list"_L1);
        out.value(QStringList{});
        out.key("n"_L1);
        out.value(qint64(-5000000000));
        out.endObject();
        out.key("c"_L1);
        out.value(true);
        out.key("d"_L1);
        out.beginArray();
        out.beginObject();
        out.key("x"_L1);
        out.value(false);
        out.endObject();
        out.endArray();
        out.endObject();
        EXPECT_EQ(out.take(), encode(document, options)) << options.compact << options.escapeSlashes;
    }
    // A piece written at a depth fits where the whole encoding puts it.
    Writer piece({}, 1);
    piece.beginObject();
    piece.key("x"_L1);
    piece.value(false);
    piece.endObject();
    Writer whole;
    whole.beginArray();
    // encoded() takes text that is already JSON. The piece was started at depth 1, the depth
    // inside this array, so its inner lines already have the indentation that encode() gives them.
    whole.encoded(piece.take());
    whole.endArray();
    EXPECT_EQ(whole.take(), encode(QJsonArray{QJsonObject{{QStringLiteral("x"), false}}}));
}

TEST(AtomicFile, WritesWholeFileAndReplacesExisting)
{
    TempFolder dir;
    const QString path = dir.filePath(QStringLiteral("meta.json"));
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    // The permissions apply to the file that replaces the first one, so the mode left by the
    // earlier write must not carry over.
    ASSERT_TRUE(writeFileAtomically(path, "second", QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readTestFile(path), QByteArray("second"));
    const auto permissions = QFile::permissions(path);
    EXPECT_TRUE(permissions & QFile::ReadOwner);
    EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    // Hidden files are counted too, so a temporary file left behind by either write would make
    // this 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // The parent folder does not exist and is not created; the write fails with an error that
    // names the path.
    const auto failed = writeFileAtomically(dir.filePath(QStringLiteral("missing/meta.json")), "x");
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().contains(QStringLiteral("missing/meta.json")));
}

TEST(AtomicFile, AWriteReplacesALinkAndLeavesItsTargetAlone)
{
    TempFolder dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    writeTestFile(target, "the user's file");
    const QString path = dir.filePath(QStringLiteral("crawl.json"));
    ASSERT_TRUE(QFile::link(target, path));
    // Opening path for writing would follow the link and overwrite elsewhere.txt. The new file has
    // to take over the name crawl.json itself, which leaves the link's target untouched.
    ASSERT_TRUE(writeFileAtomically(path, "record"));
    EXPECT_EQ(readTestFile(target), QByteArray("the user's file"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readTestFile(path), QByteArray("record"));
}

TEST(AtomicFile, ReadRefusesOversizedFiles)
{
    TempFolder dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    writeTestFile(path, QByteArray(100, 'x'));
    // The limit is inclusive: 100 bytes pass a limit of 100. With 99 the read fails outright and
    // does not return a shortened file.
    EXPECT_TRUE(readWholeFile(path, 100));
    EXPECT_FALSE(readWholeFile(path, 99));
    EXPECT_FALSE(readWholeFile(dir.filePath(QStringLiteral("none"))));
}

TEST(AtomicFile, ReadGivesTheWholeFileWhateverItsSize)
{
    TempFolder dir;
    // Size 0 must succeed with empty content, not count as a failure. The largest size is 7 bytes
    // past 3 MiB, so the last part of the read is a partial one for any power-of-two block above 4
    // bytes.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(4096), qsizetype(3 * 1024 * 1024 + 7)}) {
        const QString path = dir.filePath(QStringLiteral("file-%1").arg(size));
        QByteArray content(size, Qt::Uninitialized);
        // i * 31 alone repeats every 256 bytes, which would hide a block read twice or out of
        // place. i / 251 shifts the pattern: 4096 bytes further on the values differ by 16 or 17.
        for (qsizetype i = 0; i < size; ++i)
            content[i] = char(i * 31 + i / 251);
        writeTestFile(path, content);
        const auto read = readWholeFile(path);
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(*read, content) << size;
    }
}

TEST(AtomicFile, ReadRefusesWhatIsNotARegularFileWithoutWaiting)
{
    // A FIFO with no writer would block a plain open for ever; a device never ends.
    TempFolder dir;
    const QString fifo = dir.filePath(QStringLiteral("meta.json"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link itself is harmless to open as a name; what it leads to is an endless device, so the
    // file type must be judged after following the link.
    const QString linkToDevice = dir.filePath(QStringLiteral("collection.json"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToDevice));
    for (const QString &path : {fifo, linkToDevice, dir.path()}) {
        const auto read = readWholeFile(path);
        ASSERT_FALSE(read) << path.toStdString();
        // The error names the path the caller passed, also for the link, where the target is
        // /dev/zero.
        EXPECT_TRUE(read.error().contains(path)) << read.error().toStdString();
    }
    // A link to a regular file still reads.
    writeTestFile(dir.filePath(QStringLiteral("real")), "content");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("alias"))));
    EXPECT_EQ(readWholeFile(dir.filePath(QStringLiteral("alias"))).value_or(QByteArray()), QByteArray("content"));
}

TEST(AtomicFile, StagedFilesReplaceTheirTargetsWholeAndTheLastTextForATargetStays)
{
    TempFolder dir;
    QDir().mkpath(dir.filePath(QStringLiteral("a")));
    QDir().mkpath(dir.filePath(QStringLiteral("b")));
    const QString first = dir.filePath(QStringLiteral("a/snapshot.html"));
    const QString second = dir.filePath(QStringLiteral("b/snapshot.html"));
    const QString twice = dir.filePath(QStringLiteral("a/meta.json"));
    writeTestFile(first, "old first");
    // The old file has another name: that name keeps the old text.
    ASSERT_EQ(::link(QFile::encodeName(first).constData(),
                  QFile::encodeName(dir.filePath(QStringLiteral("b/linked.html"))).constData()),
        0);

    // Order matters here: meta.json is staged three times, as 1, 2 and 3, with another target in
    // between, and the entry latest in the list must win.
    QList<StagedFile> staged;
    for (const auto &[path, text] : { std::pair { first, QByteArray("new first") }, std::pair { twice, QByteArray("1") },
             std::pair { second, QByteArray("new second") }, std::pair { twice, QByteArray("2") },
             std::pair { twice, QByteArray("3") } }) {
        // Files flushed as they are staged move as the others do.
        auto file = stageFile(path, text, path == second);
        ASSERT_TRUE(file) << file.error().toStdString();
        EXPECT_EQ(file->flushed, path == second);
        staged.append(*file);
    }
    // A staged file that went missing fails alone; the others still move.
    const QString lost = dir.filePath(QStringLiteral("b/lost.html"));
    auto gone = stageFile(lost, "lost");
    ASSERT_TRUE(gone);
    ASSERT_TRUE(QFile::remove(gone->staged));
    // The record still names a staged file that was deleted. At index 2 it has entries before and
    // after it, so a commit that gave up at the first failure would leave the entries from index 3
    // on unmoved.
    staged.insert(2, *gone);

    const QStringList errors = commitStagedFiles(staged);
    ASSERT_EQ(errors.size(), staged.size());
    for (qsizetype i = 0; i < staged.size(); ++i)
        EXPECT_EQ(errors.at(i).isEmpty(), i != 2) << i << " " << errors.at(i).toStdString();
    // The message names the missing staged file, not the target it was meant for.
    EXPECT_TRUE(errors.at(2).contains(gone->staged)) << errors.at(2).toStdString();
    EXPECT_EQ(readTestFile(first), QByteArray("new first"));
    EXPECT_EQ(readTestFile(second), QByteArray("new second"));
    EXPECT_EQ(readTestFile(twice), QByteArray("3"));
    EXPECT_EQ(readTestFile(dir.filePath(QStringLiteral("b/linked.html"))), QByteArray("old first"));
    EXPECT_FALSE(QFileInfo::exists(lost));
    // Nothing staged is left behind.
    for (const QString &folder : { QStringLiteral("a"), QStringLiteral("b") }) {
        for (const QString &name : QDir(dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(isStagedFileName(name)) << name.toStdString();
    }
}

// Content handed over in pieces is written as the same bytes whole, whatever
// their sizes (many small ones gathered, ones past the gathering block as
// they are); a source that stops short leaves no file; an existing file is
// never written through.
TEST(AtomicFile, ContentInPiecesIsWrittenAsTheWhole)
{
    TempFolder dir;
    const QByteArray large(3 * 1024 * 1024 + 7, 'x');
    const QList<QList<QByteArray>> cases {
        {},
        { "one piece" },
        { "<p>", "", "a", QByteArray(1000, 'b'), "</p>" },
        { "head", large, "tail" },
        { large, large },
    };
    int n = 0;
    for (const QList<QByteArray> &pieces : cases) {
        QByteArray whole;
        for (const QByteArray &piece : pieces)
            whole += piece;
        // Many small pieces besides: each byte of the whole on its own.
        for (const bool bytewise : { false, true }) {
            // Byte by byte, the multi-megabyte cases would need over three million calls each, so
            // only the small ones run this way.
            if (bytewise && whole.size() > 100000)
                continue;
            // A fresh name for each run means no commit here meets an existing target. n is
            // already raised when the messages below print it: a failure on f0.html shows 1.
            const QString path = dir.filePath(QStringLiteral("f%1.html").arg(n++));
            // The contract of a content source: hand each piece to take, stop and return false as
            // soon as take refuses, and return true only when everything was given. The lambda
            // refers to the loop's variables, so it must not outlive this round.
            const ContentPieces content = [&](const std::function<bool(QByteArrayView)> &take) {
                if (bytewise) {
                    for (qsizetype i = 0; i < whole.size(); ++i) {
                        if (!take(QByteArrayView(whole).sliced(i, 1)))
                            return false;
                    }
                    return true;
                }
                for (const QByteArray &piece : pieces) {
                    if (!take(piece))
                        return false;
                }
                return true;
            };
            auto staged = stageFileInPieces(path, content);
            ASSERT_TRUE(staged) << staged.error().toStdString();
            // The staged file must be read before the commit, which moves it away. Comparing
            // inside EXPECT_TRUE keeps a failure from printing megabytes of content.
            EXPECT_TRUE(readTestFile(staged->staged) == whole) << n;
            EXPECT_TRUE(commitStagedFiles({ *staged }).first().isEmpty());
            EXPECT_TRUE(readTestFile(path) == whole) << n;
        }
    }
    // An existing file is not written through.
    const QString existing = dir.filePath(QStringLiteral("existing.html"));
    writeTestFile(existing, "kept");
    const ContentPieces some = [](const std::function<bool(QByteArrayView)> &take) { return take("new"); };
    EXPECT_FALSE(writeNewFileInPieces(existing, existing, some, 0644, false));
    EXPECT_EQ(readTestFile(existing), QByteArray("kept"));
}

// Large batches take the path that flushes the file system once for all:
// each file still moves or fails alone, and each target gets its own answer.
TEST(AtomicFile, LargeBatchesFlushOnceAndStillAnswerPerFile)
{
    TempFolder dir;
    QList<StagedFile> staged;
    for (int i = 0; i < 80; ++i) {
        auto file = stageFile(dir.filePath(QStringLiteral("f%1.html").arg(i)), QByteArray::number(i));
        ASSERT_TRUE(file) << file.error().toStdString();
        staged.append(*file);
    }
    // Only the staged copy of entry 40 goes; its record stays in the list, so the answers still
    // line up with i.
    ASSERT_TRUE(QFile::remove(staged.at(40).staged));
    const QStringList errors = commitStagedFiles(staged);
    ASSERT_EQ(errors.size(), staged.size());
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(errors.at(i).isEmpty(), i != 40) << i << " " << errors.at(i).toStdString();
        if (i != 40)
            EXPECT_EQ(readTestFile(staged.at(i).path), QByteArray::number(i)) << i;
    }
    EXPECT_FALSE(QFileInfo::exists(staged.at(40).path));
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(isStagedFileName(name)) << name.toStdString();

    // Reuses the targets after the commit: f40.html never came into being, so its flush fails
    // alone. The folder, marked by true, is entry 80 and must succeed.
    QList<FlushTarget> targets;
    for (int i = 0; i < 80; ++i)
        targets.append({ staged.at(i).path, false });
    targets.append({ dir.path(), true });
    const QStringList flushed = flushEach(targets);
    ASSERT_EQ(flushed.size(), targets.size());
    for (qsizetype i = 0; i < targets.size(); ++i)
        EXPECT_EQ(flushed.at(i).isEmpty(), i != 40) << i << " " << flushed.at(i).toStdString();
    EXPECT_TRUE(flushed.at(40).contains(staged.at(40).path));
}

// Files written to be flushed later keep the descriptor that wrote them
// until their flush, as many as the budget allows; past it they are closed
// and flushed by their path. Either way each is whole, flushes without an
// error, and its descriptor is closed once the last holder lets it go. A
// name already taken is refused and left as it was.
TEST(AtomicFile, FilesWrittenToBeFlushedHoldTheirDescriptorWithinABudget)
{
    TempFolder dir;
    // Twenty files past the budget, so both the held and the closed case occur whatever the
    // constant is.
    const int files = maxDescriptorsHeldForFlush + 20;
    QList<FlushTarget> targets;
    QList<int> descriptors;
    for (int i = 0; i < files; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1.html").arg(i));
        // Even files are written whole and odd ones in pieces, and both kinds draw on the same
        // budget.
        auto written = i % 2 == 0
            ? writeNewFileToFlush(path, path, QByteArray::number(i), 0644)
            : writeNewFileInPiecesToFlush(path, path,
                  [i](const std::function<bool(QByteArrayView)> &take) {
                      return take("<p>") && take(QByteArray::number(i)) && take("</p>");
                  },
                  0644);
        ASSERT_TRUE(written) << written.error().toStdString();
        EXPECT_EQ(written->path, path);
        EXPECT_FALSE(written->folder);
        // The switch falls exactly at the budget only because targets keeps every earlier
        // descriptor open, and it assumes nothing else holds a share when the test starts.
        EXPECT_EQ(bool(written->open), i < maxDescriptorsHeldForFlush) << i;
        if (written->open)
            descriptors.append(written->open->get());
        // written ends with this round; the copy in targets shares the open descriptor and keeps
        // it alive.
        targets.append(*written);
    }
    targets.append({ dir.path(), true });
    const QStringList flushed = flushEach(targets);
    ASSERT_EQ(flushed.size(), targets.size());
    for (qsizetype i = 0; i < flushed.size(); ++i)
        EXPECT_TRUE(flushed.at(i).isEmpty()) << i << " " << flushed.at(i).toStdString();
    for (int i = 0; i < files; ++i) {
        const QByteArray expected = i % 2 == 0 ? QByteArray::number(i) : "<p>" + QByteArray::number(i) + "</p>";
        EXPECT_EQ(readTestFile(targets.at(i).path), expected) << i;
    }
    // Still held by the targets; closed once they go, and the budget is
    // free again for the next files.
    for (const int descriptor : std::as_const(descriptors))
        EXPECT_NE(::fcntl(descriptor, F_GETFD), -1) << descriptor;
    // Flushing did not close anything; dropping the last holders does. The check has to follow at
    // once, because the system reuses freed descriptor numbers and the next file opened could take
    // one.
    targets.clear();
    for (const int descriptor : std::as_const(descriptors))
        EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1) << descriptor;
    const QString later = dir.filePath(QStringLiteral("later.html"));
    auto again = writeNewFileToFlush(later, later, "later", 0644);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->open);

    const QString taken = dir.filePath(QStringLiteral("taken.html"));
    writeTestFile(taken, "kept");
    auto refused = writeNewFileToFlush(taken, taken, "new", 0644);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(taken));
    EXPECT_EQ(readTestFile(taken), QByteArray("kept"));
}

TEST(AtomicFile, AFlushWhereOthersWritePassesOverWhatIsNoLongerThere)
{
    TempFolder dir;
    const QString file = dir.filePath(QStringLiteral("placed.json"));
    writeTestFile(file, "{}");
    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_EQ(::symlink(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);
    const QString fifo = dir.filePath(QStringLiteral("fifo.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The same path as the regular file, but passed below with the folder flag set, so what is
    // found does not match what is claimed.
    const QString notAFolder = file;
    const QString goneFolder = dir.filePath(QStringLiteral("gone"));

    struct Case {
        const char *what;
        FlushTarget target;
        // With othersWrite no row may report an error. With ownFiles a missing or mistyped target
        // is one, except the link, which passes in both modes.
        bool errorForOwnFiles; // an error when the caller made every target itself
    };
    const Case cases[] = {
        { "a regular file", { file, false }, false },
        { "a folder", { dir.path(), true }, false },
        { "a file gone", { dir.filePath(QStringLiteral("gone.json")), false }, true },
        { "a link put in a file's place", { link, false }, false },
        { "a FIFO put in a file's place", { fifo, false }, true },
        { "a folder gone", { goneFolder, true }, true },
        { "a file where a folder was", { notAFolder, true }, true },
    };
    QList<FlushTarget> targets;
    for (const Case &c : cases)
        targets.append(c.target);
    // Nothing writes the FIFO: a flush that waited for a writer would hang here.
    const QStringList shared = flushEach(targets, FlushTrust::othersWrite);
    // Flushing changes none of the targets, so the second call meets the same state and the two
    // answers can be compared row by row.
    const QStringList own = flushEach(targets, FlushTrust::ownFiles);
    ASSERT_EQ(shared.size(), targets.size());
    ASSERT_EQ(own.size(), targets.size());
    for (qsizetype i = 0; i < targets.size(); ++i) {
        EXPECT_TRUE(shared.at(i).isEmpty()) << cases[i].what << ": " << shared.at(i).toStdString();
        EXPECT_EQ(!own.at(i).isEmpty(), cases[i].errorForOwnFiles) << cases[i].what << ": " << own.at(i).toStdString();
        if (cases[i].errorForOwnFiles) {
            EXPECT_TRUE(own.at(i).contains(cases[i].target.path)) << cases[i].what;
        }
    }
}
