// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ExportTestSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <zlib.h>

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
    return layout.itemDirectory(item).value_or(QString());
}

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
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    gzipped.truncate(int(stream.total_out));
    deflateEnd(&stream);

    return QStringLiteral("<!DOCTYPE html><html><head><script>"
                          "const bytes = Uint8Array.from(atob(\"%1\"), c => c.charCodeAt(0));\n"
                          "const files = JSON.parse(new TextDecoder().decode(fflate.gunzipSync(bytes)));\n"
                          "</script></head><body></body></html>")
        .arg(QString::fromLatin1(gzipped.toBase64()));
}
