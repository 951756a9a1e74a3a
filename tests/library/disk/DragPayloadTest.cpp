// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/ItemTransferData.h"
#include "Pellorin/library/operations/LibraryDragPayload.h"

#include <QJsonDocument>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {
// Checks that dragged items, folders and collections survive the trip through QMimeData and that
// malformed data is refused. ItemTransferData carries one item as JSON; LibraryDragPayload wraps a
// list of items, a folder path or a collection id under one key that names the kind. For
// LibraryDragPayload the exact JSON is compared as well as the decoded value, so a change to the
// written form shows up even when reading it back still works.
ItemTransferData item(const char *uuid, const char *title)
{
    return {QString::fromLatin1(uuid), QString::fromUtf8(title), QStringLiteral("https://example.org/a"),
            QStringLiteral("example.org")};
}
} // namespace

TEST(DragPayloads, ItemTransferDataRoundTripsThroughMimeData)
{
    const ItemTransferData data = item("3F2504E0-4F89-41D3-9A0C-0305E82C3301", "Café");
    QMimeData mime;
    data.writeTo(mime);
    EXPECT_TRUE(mime.hasFormat(QStringLiteral("com.pellorin.itemtransferdata")));
    const QByteArray bytes = mime.data(ItemTransferData::contentType());
    EXPECT_FALSE(bytes.contains('\n')); // compact
    // Matches the four keys that the loop below removes one by one.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().keys().size(), 4);
    EXPECT_EQ(ItemTransferData::readFrom(mime), data);

    // Every key is required.
    for (const char *key : {"uuid", "title", "url", "domain"}) {
        // A fresh object in each pass, so exactly one key is missing at a time.
        QJsonObject object = data.toJson();
        object.remove(QLatin1String(key));
        EXPECT_FALSE(ItemTransferData::fromJson(object)) << key;
    }
    QMimeData other;
    other.setText(QStringLiteral("plain"));
    EXPECT_FALSE(ItemTransferData::readFrom(other));
}

TEST(DragPayloads, LibraryDragPayloadTable)
{
    struct Case {
        LibraryDragPayload payload;
        const char *json;
    };
    // The expected bytes follow QJsonObject, which writes keys in sorted order: domain, title,
    // url, uuid.
    const Case cases[] = {
        {LibraryDragPayload::items({item("A", "one"), item("B", "two")}),
         R"({"items":{"_0":[{"domain":"example.org","title":"one","url":"https://example.org/a","uuid":"A"},)"
         R"({"domain":"example.org","title":"two","url":"https://example.org/a","uuid":"B"}]}})"},
        {LibraryDragPayload::archivFolder(QStringLiteral("Research/2026")), R"({"archivFolder":{"path":"Research/2026"}})"},
        {LibraryDragPayload::archivFolder(QString()), R"({"archivFolder":{"path":""}})"},
        {LibraryDragPayload::smartCollection(QStringLiteral("/lib/Collections/Work")),
         R"({"smartCollection":{"id":"/lib/Collections/Work"}})"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.payload.encode(), QByteArray(c.json));
        const auto decoded = LibraryDragPayload::decode(c.json);
        ASSERT_TRUE(decoded) << c.json;
        EXPECT_EQ(*decoded, c.payload);
        QMimeData mime;
        c.payload.writeTo(mime);
        EXPECT_EQ(LibraryDragPayload::readFrom(mime), c.payload);
    }
}

TEST(DragPayloads, LibraryDragPayloadRefusals)
{
    // The count covers the recognised keys alone: two give the error, and so does none, whether
    // the object is empty or holds just an unknown key.
    const QString wrongCount = QStringLiteral("Invalid number of keys found, expected one.");
    EXPECT_EQ(LibraryDragPayload::decode(R"({"items":{"_0":[]},"archivFolder":{"path":"x"}})").error(), wrongCount);
    EXPECT_EQ(LibraryDragPayload::decode("{}").error(), wrongCount);
    EXPECT_EQ(LibraryDragPayload::decode(R"({"somethingElse":{}})").error(), wrongCount);
    // Other keys are not counted.
    EXPECT_TRUE(LibraryDragPayload::decode(R"({"archivFolder":{"path":"x"},"extra":1})"));

    // Apart from the bare array, these have one recognised key, so the count is right and the
    // fault lies in what is under it. One bad item refuses the whole list.
    const QList<QByteArray> broken = {
        R"({"archivFolder":{}})",
        R"({"archivFolder":{"path":3}})",
        R"({"smartCollection":{"path":"x"}})",
        R"({"items":{"_0":[{"uuid":"A","title":"t","url":"u"}]}})", // an item without "domain"
        R"({"items":[]})",
        R"({"items":{"_0":["A"]}})",
        "[]",
    };
    for (const QByteArray &json : broken) {
        EXPECT_FALSE(LibraryDragPayload::decode(json)) << json.constData();
        QMimeData mime;
        mime.setData(LibraryDragPayload::contentType(), json);
        // The format is present here, so the refusal comes from the content.
        EXPECT_FALSE(LibraryDragPayload::readFrom(mime)) << json.constData();
    }
}
