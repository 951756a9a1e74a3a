// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ExportTestSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <zlib.h>

// Supplies the export tests with a temporary library on disk and with ways to read exported files
// back. The library sets its root first, lays out the folders, opens the store below that root,
// and then points the shared environment at its own layout, so the environment must not be used
// after the library is gone. The readers write the bytes to a temporary folder, run command-line
// tools such as qpdf and plistutil on them, and parse the output, so those tools must be
// installed.
ExportLibrary::ExportLibrary()
{
    root = QDir(folder.path()).canonicalPath() + QStringLiteral("/Library");
    EXPECT_TRUE(layout.initializeLibrary(root));
    auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                       ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
    EXPECT_TRUE(opened);
    container = *opened;
    environment->layout = &layout;
}

std::shared_ptr<Item> ExportLibrary::addItem(const QString &title, const QString &url)
{
    ++m_items;
    // The counter fills the last group of the UUID, so the first item ends in 000000000001. It
    // also sets the second of the date below, which is a valid time for up to 59 items.
    const QString uuid = QStringLiteral("3F2504E0-4F89-41D3-9A0C-%1").arg(m_items, 12, 10, QLatin1Char('0'));
    auto item = std::make_shared<Item>(uuid, url, std::nullopt, title, QStringList(), QStringLiteral("example.org"),
                                       QDateTime(QDate(2024, 5, 1), QTime(10, 0, m_items), QTimeZone::utc()),
                                       QStringList());
    container->mainContext().insert(item);
    EXPECT_TRUE(container->mainContext().save());
    EXPECT_TRUE(layout.createItemDirectory(*item, QStringLiteral("Inbox")));
    return item;
}

QString ExportLibrary::folderOf(const Item &item)
{
    // An item without a folder gives an empty string, and a path built from that would start at
    // the root of the file system.
    return layout.itemDirectory(item).value_or(QString());
}

// Wraps from the inside out: the page as base64, in a JSON list of one file, in gzip, in base64
// again, in a script that calls fflate.gunzipSync.
QString compressedLoaderPage(const QString &page)
{
    const QJsonArray files{QJsonObject{{QStringLiteral("name"), QStringLiteral("index.html")},
                                       {QStringLiteral("data"), QString::fromLatin1(page.toUtf8().toBase64())}}};
    const QByteArray json = QJsonDocument(files).toJson(QJsonDocument::Compact);

    z_stream stream{};
    // Stored, not compressed: a small page still gives a payload as long as a real one.
    deflateInit2(&stream, 0, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray gzipped(int(deflateBound(&stream, uLong(json.size())) + 32), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(json.constData()));
    stream.avail_in = uInt(json.size());
    stream.next_out = reinterpret_cast<Bytef *>(gzipped.data());
    stream.avail_out = uInt(gzipped.size());
    // One call has to finish the stream, which the buffer sized by deflateBound allows. The unused
    // zero bytes are then cut off at total_out, which is read before deflateEnd.
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    gzipped.truncate(int(stream.total_out));
    deflateEnd(&stream);

    return QStringLiteral("<!DOCTYPE html><html><head><script>"
                          "const bytes = Uint8Array.from(atob(\"%1\"), c => c.charCodeAt(0));\n"
                          "const files = JSON.parse(new TextDecoder().decode(fflate.gunzipSync(bytes)));\n"
                          "</script></head><body></body></html>")
        .arg(QString::fromLatin1(gzipped.toBase64()));
}

namespace {

// A tool that cannot be started or runs past 60 seconds fails the test, gives empty output and
// leaves exitCode untouched, so callers preset it to -1. A crash is reported as -1 too.
QByteArray runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << qPrintable(program) << " did not finish";
        return {};
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// Expects the reader on a start element and, for well-formed input, leaves it on the matching end
// element in each branch. The loops over dict and array depend on this to find the next sibling.
QVariant readPlistValue(QXmlStreamReader &xml)
{
    const QString name = xml.name().toString();
    if (name == QLatin1String("dict")) {
        QVariantMap map;
        QString key;
        while (xml.readNextStartElement()) {
            // A dict lists its keys and values as alternating siblings, so the key is held until
            // the element after it is read.
            if (xml.name() == QLatin1String("key"))
                key = xml.readElementText();
            else
                map.insert(key, readPlistValue(xml));
        }
        return map;
    }
    if (name == QLatin1String("array")) {
        QVariantList list;
        while (xml.readNextStartElement())
            list.append(readPlistValue(xml));
        return list;
    }
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        xml.skipCurrentElement();
        return name == QLatin1String("true");
    }
    const QString text = xml.readElementText();
    if (name == QLatin1String("data"))
        return QByteArray::fromBase64(text.toLatin1());
    if (name == QLatin1String("integer"))
        return text.toLongLong();
    if (name == QLatin1String("real"))
        return text.toDouble();
    return text;
}

} // namespace

PdfFacts inspectPdf(const QByteArray &pdf)
{
    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    writeTestFile(path, pdf);
    PdfFacts facts;
    int checked = -1;
    runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &checked);
    facts.passesCheck = checked == 0;
    facts.text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    const QStringList imageLines = QString::fromUtf8(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : imageLines.mid(2)) { // after two header lines
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // A row that starts "1 0 image 640 480" gives 640×480; a row whose third column is smask
        // is dropped.
        if (columns.size() > 4 && columns[2] == QLatin1String("image"))
            facts.imageSizes.append(QSize(columns[3].toInt(), columns[4].toInt()));
    }
    facts.images = int(facts.imageSizes.size());
    const QString boxes = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("100000"), path}));
    static const QRegularExpression mediaBox(QStringLiteral(R"(Page\s+\d+\s+MediaBox:\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+))"));
    for (auto match = mediaBox.globalMatch(boxes); match.hasNext();) {
        const auto found = match.next();
        // The four numbers are left, bottom, right and top, so 0 0 612 792 gives 612×792 and a box
        // that starts at 10 is not measured 10 too wide.
        facts.pageSizes.append(QSizeF(found.captured(3).toDouble() - found.captured(1).toDouble(),
                                      found.captured(4).toDouble() - found.captured(2).toDouble()));
    }
    return facts;
}

std::optional<QVariant> readPlist(const QByteArray &plist)
{
    TempFolder folder;
    const QString in = folder.filePath(QStringLiteral("in.plist"));
    const QString out = folder.filePath(QStringLiteral("out.xml"));
    writeTestFile(in, plist);
    int exitCode = -1;
    runTool(QStringLiteral("plistutil"), {QStringLiteral("-i"), in, QStringLiteral("-o"), out, QStringLiteral("-f"), QStringLiteral("xml")}, &exitCode);
    if (exitCode != 0 || !QFileInfo::exists(out))
        return std::nullopt;
    QXmlStreamReader xml(readTestFile(out));
    // Steps onto the plist root and then onto the value inside it; a root with no value counts as
    // unreadable.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist") || !xml.readNextStartElement())
        return std::nullopt;
    return readPlistValue(xml);
}

QStringList renderLeftovers(const QString &folder)
{
    // The names begin with a dot, so without QDir::Hidden the list would be empty even when pages
    // were left.
    return QDir(folder).entryList({QStringLiteral(".export_render_*")}, QDir::Files | QDir::Hidden | QDir::System);
}
