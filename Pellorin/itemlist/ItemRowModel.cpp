// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemRowModel.h"

#include "Pellorin/itemlist/ItemListJson.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"

#include <QJsonDocument>

namespace {

// Copies the listed fields of an item into a plain value, compares two such values and carries
// them through JSON. Texts are compared through ItemStore::sameText, except the search snippet,
// which must match exactly. write and read agree by key name, and the drag payload is a nested
// object with a field check of its own. A required field added to write also needs a branch in
// read and a slot number equal to its place in the list given to finish.
bool sameTexts(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    // Compared position by position, so the same tags in another order count as a change.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!ItemStore::sameText(a[i], b[i]))
            return false;
    }
    return true;
}

// Covers the four fields that writeTransfer stores; the row's equality relies on it for the page
// address, which the row holds nowhere else.
bool sameTransfer(const ItemTransferData &a, const ItemTransferData &b)
{
    return ItemStore::sameText(a.uuid, b.uuid) && ItemStore::sameText(a.title, b.title)
        && ItemStore::sameText(a.url, b.url) && ItemStore::sameText(a.domain, b.domain);
}

void writeTransfer(ItemListJson::Writer &out, const ItemTransferData &transfer)
{
    out.beginObject();
    out.key(QLatin1StringView("uuid"));
    out.string(transfer.uuid);
    out.key(QLatin1StringView("title"));
    out.string(transfer.title);
    out.key(QLatin1StringView("url"));
    out.string(transfer.url);
    out.key(QLatin1StringView("domain"));
    out.string(transfer.domain);
    out.endObject();
}

std::optional<ItemTransferData> readTransfer(ItemListJson::Reader &in)
{
    ItemTransferData transfer;
    ItemListJson::JsonFields fields(in, QStringLiteral("item row transfer"));
    if (!fields.begin())
        return std::nullopt;
    while (const auto key = fields.next()) {
        // The numbers are positions in the list handed to finish below, from uuid at 0 to domain
        // at 3. A field inserted in between shifts the later ones in both places.
        if (*key == u"uuid")
            fields.text(0, transfer.uuid);
        else if (*key == u"title")
            fields.text(1, transfer.title);
        else if (*key == u"url")
            fields.text(2, transfer.url);
        else if (*key == u"domain")
            fields.text(3, transfer.domain);
        else
            in.skipValue();
    }
    if (!fields.finish({"uuid", "title", "url", "domain"}))
        return std::nullopt;
    return transfer;
}

} // namespace

// Leaves searchSnippet empty, because the words around a match come from a query and not from the
// item.
ItemRowModel::ItemRowModel(const Item &item)
    : uuid(item.uuid())
    , title(item.title())
    , domain(item.domain())
    , capturedAt(item.capturedAt())
    , tags(item.tags())
    , sizeBytes(item.sizeBytes())
    , isFavorite(item.isFavorite())
    , isRead(item.isRead())
    , isPinned(item.isPinned())
    , contentPending(item.contentPending())
    , hasHtmlFormat(item.hasHtmlFormat())
    , hasMarkdownFormat(item.hasMarkdownFormat())
    , crawlSessionID(item.crawlSessionID())
    , isCrawlLandingPage(item.isCrawlLandingPage())
    , transfer(ItemTransferData::from(item))
{
}

bool operator==(const ItemRowModel &a, const ItemRowModel &b)
{
    // The two session optionals are first compared for presence, so both are known to hold a value
    // when they are dereferenced: one set and one absent already differ, and two absent ones are
    // equal. The snippet takes part as well, so a new search that only moves the marked words
    // still makes the rows unequal.
    return ItemStore::sameText(a.uuid, b.uuid) && ItemStore::sameText(a.title, b.title)
        && ItemStore::sameText(a.domain, b.domain) && a.capturedAt == b.capturedAt && sameTexts(a.tags, b.tags)
        && a.sizeBytes == b.sizeBytes && a.isFavorite == b.isFavorite && a.isRead == b.isRead
        && a.isPinned == b.isPinned && a.contentPending == b.contentPending && a.hasHtmlFormat == b.hasHtmlFormat
        && a.hasMarkdownFormat == b.hasMarkdownFormat
        && a.crawlSessionID.has_value() == b.crawlSessionID.has_value()
        && (!a.crawlSessionID || ItemStore::sameText(*a.crawlSessionID, *b.crawlSessionID))
        && a.isCrawlLandingPage == b.isCrawlLandingPage && sameTransfer(a.transfer, b.transfer)
        && a.searchSnippet == b.searchSnippet;
}

// Leaves out searchSnippet, so a row that carries one does not equal its copy read back from this
// form.
void ItemRowModel::write(ItemListJson::Writer &out) const
{
    using K = QLatin1StringView;
    out.beginObject();
    out.key(K("uuid"));
    out.string(uuid);
    out.key(K("title"));
    out.string(title);
    out.key(K("domain"));
    out.string(domain);
    out.key(K("capturedAt"));
    out.date(capturedAt);
    out.key(K("tags"));
    out.beginArray();
    for (const QString &tag : tags)
        out.string(tag);
    out.endArray();
    out.key(K("sizeBytes"));
    out.integer(sizeBytes);
    out.key(K("isFavorite"));
    out.boolean(isFavorite);
    out.key(K("isRead"));
    out.boolean(isRead);
    out.key(K("isPinned"));
    out.boolean(isPinned);
    out.key(K("contentPending"));
    out.boolean(contentPending);
    out.key(K("hasHtmlFormat"));
    out.boolean(hasHtmlFormat);
    out.key(K("hasMarkdownFormat"));
    out.boolean(hasMarkdownFormat);
    // The one key that may be missing; read therefore takes it without a slot number and leaves it
    // out of the required names.
    if (crawlSessionID) {
        out.key(K("crawlSessionID"));
        out.string(*crawlSessionID);
    }
    out.key(K("isCrawlLandingPage"));
    out.boolean(isCrawlLandingPage);
    out.key(K("transfer"));
    writeTransfer(out, transfer);
    out.endObject();
}

// Takes the keys in whatever order they come and skips unknown ones; whether the required ones
// were there is settled once, at the end.
Expected<ItemRowModel, QString> ItemRowModel::read(ItemListJson::Reader &in)
{
    ItemListJson::JsonFields fields(in, QStringLiteral("item row"));
    ItemRowModel row;
    if (!fields.begin())
        return unexpected(in.error());
    while (const auto key = fields.next()) {
        // Slot numbers follow the list given to finish, not the order of the struct's members.
        // hasMarkdownFormat has 11 and isCrawlLandingPage 12, because crawlSessionID between them
        // is optional and takes none.
        if (*key == u"uuid")
            fields.text(0, row.uuid);
        else if (*key == u"title")
            fields.text(1, row.title);
        else if (*key == u"domain")
            fields.text(2, row.domain);
        else if (*key == u"capturedAt")
            fields.date(3, row.capturedAt);
        else if (*key == u"tags")
            fields.texts(4, row.tags);
        else if (*key == u"sizeBytes")
            fields.integer(5, row.sizeBytes);
        else if (*key == u"isFavorite")
            fields.flag(6, row.isFavorite);
        else if (*key == u"isRead")
            fields.flag(7, row.isRead);
        else if (*key == u"isPinned")
            fields.flag(8, row.isPinned);
        else if (*key == u"contentPending")
            fields.flag(9, row.contentPending);
        else if (*key == u"hasHtmlFormat")
            fields.flag(10, row.hasHtmlFormat);
        else if (*key == u"hasMarkdownFormat")
            fields.flag(11, row.hasMarkdownFormat);
        else if (*key == u"crawlSessionID")
            fields.optionalText(row.crawlSessionID);
        else if (*key == u"isCrawlLandingPage")
            fields.flag(12, row.isCrawlLandingPage);
        else if (*key == u"transfer") {
            // The nested object is read by its own helper, so its slot has to be marked by hand.
            // That happens only after a complete payload; a failed one leaves both the row's
            // transfer and the mark untouched.
            if (auto transfer = readTransfer(in)) {
                row.transfer = *transfer;
                fields.mark(13);
            }
        } else
            in.skipValue();
    }
    if (!fields.finish({"uuid", "title", "domain", "capturedAt", "tags", "sizeBytes", "isFavorite", "isRead",
                        "isPinned", "contentPending", "hasHtmlFormat", "hasMarkdownFormat", "isCrawlLandingPage",
                        "transfer"}))
        return unexpected(in.error());
    return row;
}

QJsonObject ItemRowModel::toJson() const
{
    // Goes through the text form so that key names and number formats are set in write alone.
    ItemListJson::Writer out;
    write(out);
    return QJsonDocument::fromJson(out.bytes()).object();
}

Expected<ItemRowModel, QString> ItemRowModel::fromJson(const QJsonObject &object)
{
    // Kept in a local so that the bytes outlive the reader working on them.
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    ItemListJson::Reader in(json);
    return read(in);
}
