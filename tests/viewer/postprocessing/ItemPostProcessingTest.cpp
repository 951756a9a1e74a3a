// SPDX-License-Identifier: AGPL-3.0-or-later
// Rewriting stored items on a temporary library: a real store, search index,
// meta.json files and library trash, with the Markdown conversion in headless
// Chromium.
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/operations/UndoRedoStack.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"
#include "Pellorin/viewer/postprocessing/MarkdownConversionRecord.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include "../../web/AwaitTask.h"
#include "../reader/ReaderFixtures.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace ItemPostProcessing;

namespace {

// Embedded in the page, the picture is there for the conversion to store without any request.
QString pngDataURI()
{
    QImage image(90, 90, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// A fixed date in the past: a row made anew during a test could not carry it by chance.
const QDateTime recorded(QDate(2024, 3, 1), QTime(9, 30), QTimeZone::utc());

// Gives each test a library of its own in a temporary folder: store file, search index, archive
// and trash. The file structure manager and the search index are shared objects, so SetUp points
// them at this folder before an item is made, and items get their directory, files, rows and
// meta.json from makeItem.
class ItemPostProcessingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { warmUpBrowser(); }

    void SetUp() override
    {
        root = temp.filePath(QStringLiteral("Library"));
        QDir().mkpath(root + QStringLiteral("/Archiv/Inbox"));
        FileStructureManager::shared().setLibraryRootURL(root);
        // The index is opened inside the temporary folder as well, so words found by a search come
        // from this test's items.
        ASSERT_TRUE(SearchIndexSupport::openIndex(temp.filePath(QStringLiteral("index.sqlite"))));
        auto opened = ModelContainer::open(
            Schema(QStringLiteral("1.0.0"), {&Item::entityDescription(), &Snapshot::entityDescription()}),
            ModelConfiguration::file(temp.filePath(QStringLiteral("Model.sqlite"))));
        ASSERT_TRUE(opened);
        container = *opened;
        // Counts the requests to redraw the item list; tests set it to 0 before the steps they
        // count.
        NotificationCenter::shared().observe(QStringLiteral("RefreshItemList"), &observer, [this](const QVariantMap &) { ++refreshes; });
    }
    // The manager outlives the test, so it must not keep a root inside a folder that is about to
    // be deleted.
    void TearDown() override { FileStructureManager::shared().setLibraryRootURL(std::nullopt); }

    ModelContext &context() { return container->mainContext(); }

    // A statement on the store file beside the program's own connection.
    void rawStore(const char *sql)
    {
        sqlite3 *db = nullptr;
        // The connection is opened and closed within the call, so it holds no lock on the file
        // while the program saves.
        ASSERT_EQ(sqlite3_open(temp.filePath(QStringLiteral("Model.sqlite")).toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // An item in <Archiv>/Inbox with the given files, an html row for
    // snapshot.html (recorded hash, size and date) and meta.json.
    std::shared_ptr<Item> makeItem(const QString &uuid, const std::map<QString, QByteArray> &files, bool html = true, bool markdown = false)
    {
        // The title ends in the last character of the UUID, so the item with uuid3 is called
        // "Title 3".
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt,
                                           QStringLiteral("Title ") + uuid.right(1), QStringList{}, QStringLiteral("example.org"),
                                           QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
        item->setPhysicalFolderPath(QStringLiteral("Inbox"));
        item->setHasHtmlFormat(html);
        item->setHasMarkdownFormat(markdown);
        context().insert(item);
        const QString folder = *FileStructureManager::shared().createItemDirectory(*item, QStringLiteral("page-") + uuid);
        // A name may include a subfolder, as in snapshot_files/a.png.
        for (const auto &[name, content] : files)
            writeTestFile(folder + QLatin1Char('/') + name, content);
        // Hash "feed" and size 4321 do not fit the file. That is how a test tells a row that was
        // restored from one computed again from the content.
        if (html) {
            auto row = std::make_shared<Snapshot>(uuid, SnapshotType::html, QStringLiteral("snapshot.html"), QStringLiteral("feed"), 4321);
            row->setCreatedAt(recorded);
            attachSnapshotRecord(row, item);
        }
        // The row and the flag are made even if the given files include no snapshot.md.
        if (markdown) {
            auto row = std::make_shared<Snapshot>(uuid, SnapshotType::markdown, QStringLiteral("snapshot.md"), QStringLiteral("beef"), 12);
            attachSnapshotRecord(row, item);
        }
        EXPECT_TRUE(context().save());
        EXPECT_TRUE(FileStructureManager::shared().writeMetadata(*item));
        return item;
    }

    // Throws no error of its own: the item has to have a directory, as those from makeItem do.
    QString folderOf(const Item &item) { return *FileStructureManager::shared().itemDirectory(item); }

    // Folders only; displaced single files in the trash are listed separately where a test needs
    // them.
    QStringList trashEntries(const QString &prefix) const
    {
        return QDir(root + QStringLiteral("/.trash")).entryList({prefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Returns all rows of one type, so that a duplicate shows up as a size of 2.
    static std::vector<std::shared_ptr<Snapshot>> rows(const Item &item, SnapshotType type)
    {
        std::vector<std::shared_ptr<Snapshot>> out;
        for (const auto &s : item.snapshots())
            if (s->type() == type)
                out.push_back(s);
        return out;
    }

    // A word of its own in each article lets a search tell which item was indexed. The picture is
    // embedded, so a conversion has exactly one image to store.
    QString articleWith(const QString &word) const
    {
        return ReaderFixtures::article(QStringLiteral("http://127.0.0.1:9"))
            .replace(QStringLiteral("leaning willow"), word)
            .replace(QStringLiteral("snapshot_files/local.png"), pngDataURI());
    }

    // Declared first and therefore destroyed last, after the container whose store file lies in
    // it.
    TempFolder temp;
    QString root;
    std::shared_ptr<ModelContainer> container;
    QObject observer;
    int refreshes = 0;
};

const QString uuid1 = QStringLiteral("5C1D2E3F-0000-4000-8000-000000000001");
const QString uuid2 = QStringLiteral("5C1D2E3F-0000-4000-8000-000000000002");
const QString uuid3 = QStringLiteral("5C1D2E3F-0000-4000-8000-000000000003");

} // namespace

// Follows three items through conversion, undo and redo and compares files, rows, flags,
// meta.json, search index and trash after each stage. The first item is examined closely; the
// third is marked as having Markdown before the conversion and shows what undo must leave in
// place.
TEST_F(ItemPostProcessingTest, ConvertingThreeItemsAndUndoingAndRedoingThem)
{
    const QStringList words{u"quartzwillow"_qs, u"amberwillow"_qs, u"cobaltwillow"_qs};
    Items items;
    // Only the last item is made with a Markdown row, though without the file itself. Each folder
    // also has a reader cache, an old image and a stylesheet, to see what becomes of them.
    for (int i = 0; i < 3; ++i)
        items << makeItem(QStringList{uuid1, uuid2, uuid3}[i],
                          {{u"snapshot.html"_qs, articleWith(words[i]).toUtf8()}, {u".reader_temp.html"_qs, "cache"},
                           {u"snapshot_files/old.png"_qs, "x"}, {u"assets/a.css"_qs, "css"}},
                          true, i == 2);
    UndoRedoStack stack;
    const auto failure = awaitTask(convertItemsToMarkdownOnly(items, &stack), 180000);
    // Two layers again: the outer value is empty if time ran out, the inner one holds a message if
    // an item failed and is empty on success.
    ASSERT_TRUE(failure) << "the conversions never ended";
    ASSERT_FALSE(*failure) << (*failure)->toStdString();
    // One action per item, not one for the batch, so undo goes back item by item.
    ASSERT_EQ(stack.undoStack().size(), 3);
    // The newest action is offered first, and that is the third item's.
    EXPECT_TRUE(stack.undoActionName()->contains(u"Title 3"_qs)) << stack.undoActionName()->toStdString();

    const auto &item = items.first();
    const QString folder = folderOf(*item);
    const QString markdown = QString::fromUtf8(readTestFile(folder + u"/snapshot.md"_qs));
    EXPECT_TRUE(markdown.startsWith(u"# The Long Walk Home"_qs)) << markdown.left(100).toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + u"/snapshot.html"_qs));
    EXPECT_FALSE(QFileInfo::exists(folder + u"/.reader_temp.html"_qs));
    EXPECT_FALSE(QFileInfo::exists(folder + u"/assets"_qs)) << "the Markdown does not refer to it";
    ASSERT_EQ(QDir(folder + u"/snapshot_files"_qs).entryList(QDir::Files).size(), 1) << "the old image folder gave way to the new one";
    EXPECT_FALSE(item->hasHtmlFormat());
    EXPECT_TRUE(item->hasMarkdownFormat());
    EXPECT_TRUE(rows(*item, SnapshotType::html).empty());
    ASSERT_EQ(rows(*item, SnapshotType::markdown).size(), 1u);
    const auto markdownRow = rows(*item, SnapshotType::markdown).front();
    // Kept as a value, since the row itself will be removed by the undo and made anew by the redo.
    const SnapshotMeta markdownMeta = *SnapshotMeta::from(*markdownRow);
    // The size is counted in UTF-8 bytes, not in characters.
    EXPECT_EQ(markdownRow->byteSize(), markdown.toUtf8().size());
    EXPECT_TRUE(QString::fromUtf8(readTestFile(folder + u"/meta.json"_qs)).contains(u"snapshot.md"_qs));
    EXPECT_FALSE(QString::fromUtf8(readTestFile(folder + u"/meta.json"_qs)).contains(u"snapshot.html"_qs));
    EXPECT_TRUE(Corlith::SearchIndexManager::shared().searchIDs(words[0]).contains(uuid1));
    EXPECT_EQ(trashEntries(u"html-"_qs).size(), 3);
    // Remembered so that the redo can be shown to use another folder. value(0) gives an empty
    // string if there is none, which then fails the pattern instead of stopping the program.
    const QString htmlTrash = trashEntries(u"html-"_qs + uuid1).value(0);
    // The name is made of the kind, the item's UUID, a number and eight upper-case hex digits.
    EXPECT_TRUE(QRegularExpression(u"^html-"_qs + uuid1 + u"_\\d+-[0-9A-F]{8}$"_qs).match(htmlTrash).hasMatch()) << htmlTrash.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root + u"/.trash/"_qs + htmlTrash + u"/snapshot.html"_qs));

    // Undo, newest first: the third item already had Markdown, so its snapshot.md stays.
    refreshes = 0;
    // Each undo has to succeed before the next, as the stack hands out the newest action first.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(stack.undo(context()));
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(QFileInfo::exists(folderOf(*items[2]) + u"/snapshot.md"_qs));
    EXPECT_TRUE(items[2]->hasMarkdownFormat());

    EXPECT_TRUE(QFileInfo::exists(folder + u"/snapshot.html"_qs));
    EXPECT_TRUE(QFileInfo::exists(folder + u"/assets/a.css"_qs));
    // The first item had no Markdown before, so its file has left the folder for a trash folder of
    // its own, from which the redo will fetch it.
    EXPECT_FALSE(QFileInfo::exists(folder + u"/snapshot.md"_qs));
    EXPECT_FALSE(QFileInfo::exists(folder + u"/snapshot_files"_qs));
    EXPECT_TRUE(item->hasHtmlFormat());
    EXPECT_FALSE(item->hasMarkdownFormat());
    ASSERT_EQ(rows(*item, SnapshotType::html).size(), 1u);
    const auto htmlRow = rows(*item, SnapshotType::html).front();
    // The recorded hash, size and date are back although they do not fit the file: the row was
    // rebuilt from the record, not computed from the page.
    EXPECT_EQ(htmlRow->contentHash(), u"feed"_qs);
    EXPECT_EQ(htmlRow->byteSize(), 4321);
    EXPECT_EQ(htmlRow->createdAt(), recorded);
    EXPECT_TRUE(rows(*item, SnapshotType::markdown).empty());
    EXPECT_TRUE(trashEntries(u"html-"_qs).isEmpty()) << "restored from, then removed";
    // Two, not three: the third item's Markdown was not moved.
    EXPECT_EQ(trashEntries(u"md-"_qs).size(), 2);
    EXPECT_TRUE(QString::fromUtf8(readTestFile(folder + u"/meta.json"_qs)).contains(u"snapshot.html"_qs));
    // The new indexing may end after undo has returned, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return Corlith::SearchIndexManager::shared().searchIDs(words[0]).contains(uuid1); }))
        << "indexed again from the restored page";

    // Redo, oldest first: the Markdown comes back from its trash, the HTML goes to a new one.
    refreshes = 0;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(stack.redo(context()));
    EXPECT_EQ(refreshes, 3);
    EXPECT_FALSE(QFileInfo::exists(folder + u"/snapshot.html"_qs));
    // The same text as after the first conversion, taken from the trash; a redo does not convert
    // again.
    EXPECT_EQ(QString::fromUtf8(readTestFile(folder + u"/snapshot.md"_qs)), markdown);
    EXPECT_TRUE(trashEntries(u"md-"_qs).isEmpty());
    // Three once more: the folders of the first conversion were used up by the undo.
    EXPECT_EQ(trashEntries(u"html-"_qs).size(), 3);
    EXPECT_NE(trashEntries(u"html-"_qs + uuid1).value(0), htmlTrash) << "a new folder";
    ASSERT_EQ(rows(*item, SnapshotType::markdown).size(), 1u);
    // All recorded values of the Markdown row have to return, compared as one.
    EXPECT_EQ(*SnapshotMeta::from(*rows(*item, SnapshotType::markdown).front()), markdownMeta);
    EXPECT_TRUE(rows(*item, SnapshotType::html).empty());
    EXPECT_FALSE(item->hasHtmlFormat());
    EXPECT_TRUE(Corlith::SearchIndexManager::shared().searchIDs(words[0]).contains(uuid1));
}

// Undo and redo must cope with things that vanished in the meantime. Nothing to restore and no
// such item count as done and return true; an existing item without its Markdown text makes redo
// fail.
TEST_F(ItemPostProcessingTest, UndoWithAPurgedTrashOrAMissingItem)
{
    auto item = makeItem(uuid1, {{u"snapshot.html"_qs, articleWith(u"word"_qs).toUtf8()}});
    const auto converted = awaitTask(convertToMarkdownOnly(item), 120000);
    ASSERT_TRUE(converted && *converted);
    // The first star opens the result of the wait, the second the conversion's own.
    const auto record = **converted;
    // Deletes the folder behind the program's back, as emptying the trash would.
    QDir(*record->htmlTrashFolder).removeRecursively();
    refreshes = 0;
    EXPECT_TRUE(record->undo(context()));
    // The undo asks for a redraw even though it could restore nothing; a record whose item is gone
    // does not, so the count is still 1 further down.
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(QFileInfo::exists(folderOf(*item) + u"/snapshot.html"_qs));
    EXPECT_FALSE(item->hasHtmlFormat()) << "nothing changed";

    // This UUID belongs to no item in the store of this test.
    MarkdownConversionRecord gone;
    gone.itemUUID = uuid3;
    EXPECT_TRUE(gone.undo(context()));
    EXPECT_TRUE(gone.redo(context()));
    EXPECT_EQ(refreshes, 1);

    // A redo without a readable snapshot.md leaves the HTML where it is.
    auto other = makeItem(uuid2, {{u"snapshot.html"_qs, "<html><body><p>x</p></body></html>"}});
    MarkdownConversionRecord unreadable;
    unreadable.itemUUID = uuid2;
    // The item exists but has no snapshot.md, in its folder or in a trash folder named by the
    // record. The HTML may not be moved before the Markdown is known to be there.
    EXPECT_FALSE(unreadable.redo(context()));
    // redo only says that it failed; reapply gives the reason.
    EXPECT_EQ(unreadable.reapply(other).error().message(), u"No saved content found for this item."_qs);
    EXPECT_TRUE(QFileInfo::exists(folderOf(*other) + u"/snapshot.html"_qs));
}

// Goes through the kinds of item in turn: a compressed page, one that cannot be unpacked, Markdown
// alone, and neither. At the end a batch meets a failure.
TEST_F(ItemPostProcessingTest, RemovingImages)
{
    // The program's own copy of the script is embedded, so the word looked for after the stripping
    // really was in the stored page.
    const QString fflate = QString::fromUtf8(readTestFile(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/fflate.min.js")));
    const QByteArray page = "<html><body><p>Words</p><img src=\"snapshot_files/a.png\"><picture><img src=x.png></picture></body></html>";
    // The file-list layer is included; it is the form that can be unpacked without running the
    // page.
    const auto gz = SnapshotCompressor::gzip(SnapshotCompressor::fileListJSON(page));
    ASSERT_TRUE(gz);
    const QString loader = CompressedLoaderPage::buildCompressedLoaderHTML(fflate, QString::fromLatin1(gz->toBase64()), true, u"Saved"_qs);

    // A compressed page is stored expanded, without images; the image folders go, "assets" stays.
    auto compressed = makeItem(uuid1, {{u"snapshot.html"_qs, loader.toUtf8()}, {u"snapshot_files/a.png"_qs, "png"},
                                       {u"page_files/b.png"_qs, "png"}, {u"assets/c.css"_qs, "css"},
                                       {u".preview_temp.html"_qs, "p"}, {u".reader_temp.html"_qs, "r"}});
    ASSERT_TRUE(stripImagesFromItem(compressed));
    const QString folder = folderOf(*compressed);
    const QString stripped = QString::fromUtf8(readTestFile(folder + u"/snapshot.html"_qs));
    // The text has to be there too, or an emptied page would pass the check for img tags.
    EXPECT_TRUE(stripped.contains(u"Words"_qs));
    EXPECT_FALSE(stripped.contains(u"<img"_qs, Qt::CaseInsensitive));
    // Neither the unpacking script nor a call to it may remain, since the page is stored expanded.
    EXPECT_FALSE(stripped.contains(u"fflate"_qs));
    for (const char *gone : {"snapshot_files", "page_files", ".preview_temp.html", ".reader_temp.html"})
        EXPECT_FALSE(QFileInfo::exists(folder + u"/"_qs + QLatin1String(gone))) << gone;
    EXPECT_TRUE(QFileInfo::exists(folder + u"/assets/c.css"_qs));
    // The size in the row follows the rewritten file instead of keeping 4321.
    EXPECT_EQ(rows(*compressed, SnapshotType::html).front()->byteSize(), stripped.toUtf8().size());
    // Saved, not left for a later save.
    auto stored = context().fetch(FetchDescriptor<Snapshot>{Snapshot::Key::itemUuid == uuid1});
    ASSERT_TRUE(stored);
    EXPECT_FALSE(context().hasChanges());

    // A page that claims compression and cannot be unpacked: nothing is written.
    const QByteArray broken = "<html><script>fflate.gunzipSync(payload)</script><img src=a.png></html>";
    // The call in the script makes the page count as compressed, but there is no payload to
    // unpack.
    auto unreadable = makeItem(uuid2, {{u"snapshot.html"_qs, broken}, {u"snapshot_files/a.png"_qs, "png"}});
    const auto refused = stripImagesFromItem(unreadable);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), u"The compressed snapshot could not be unpacked."_qs);
    // Compared byte for byte. The img tag could have been cut from this text, but the page would
    // still hold images out of sight in its packed part, so it is refused as a whole.
    EXPECT_EQ(readTestFile(folderOf(*unreadable) + u"/snapshot.html"_qs), broken);
    EXPECT_TRUE(QFileInfo::exists(folderOf(*unreadable) + u"/snapshot_files/a.png"_qs));

    // A Markdown-only item loses its image links; a linked image keeps its link.
    auto markdownOnly = makeItem(uuid3, {{u"snapshot.md"_qs, "# T\n\n![alt](./snapshot_files/a.png)\n\n[![b](x.png)](https://e.org)\n\ntext <IMG src=\"y.png\"/>\n"},
                                         {u"snapshot_files/a.png"_qs, "png"}},
                                 false, true);
    ASSERT_TRUE(stripImagesFromItem(markdownOnly));
    // Only the image marks go: the two line breaks before and after the first one meet as four,
    // and the linked image leaves a link with an empty text.
    EXPECT_EQ(QString::fromUtf8(readTestFile(folderOf(*markdownOnly) + u"/snapshot.md"_qs)), u"# T\n\n\n\n[](https://e.org)\n\ntext \n"_qs);
    EXPECT_FALSE(QFileInfo::exists(folderOf(*markdownOnly) + u"/snapshot_files"_qs));

    // Neither a page nor Markdown.
    const QString empty = u"5C1D2E3F-0000-4000-8000-00000000000E"_qs;
    // No files and no rows; both flags are off.
    auto nothing = makeItem(empty, {}, false, false);
    EXPECT_EQ(stripImagesFromItem(nothing).error().message(), u"No saved content found for this item."_qs);

    // The batch stops at the first failure and leaves the rest alone.
    const QString later = u"5C1D2E3F-0000-4000-8000-00000000000F"_qs;
    auto untouched = makeItem(later, {{u"snapshot.html"_qs, "<p>x</p><img src=a.png>"}});
    // The item that fails comes first, so the second one would show any work done after the
    // failure.
    EXPECT_EQ(removeImagesFromItems({unreadable, untouched}), u"The compressed snapshot could not be unpacked."_qs);
    EXPECT_TRUE(readTestFile(folderOf(*untouched) + u"/snapshot.html"_qs).contains("<img"));
}

// Two breakdowns at different points, writing meta.json and saving to the store, must leave the
// files, the rows and the file list as they were. The same item is then mended and stripped, which
// shows that the failure left nothing behind that blocks a second try.
TEST_F(ItemPostProcessingTest, RemovingImagesChangesPageMetaAndStoreTogetherOrNoneOfThem)
{
    const QByteArray page = "<html><body><p>Words</p><img src=\"snapshot_files/a.png\"></body></html>";
    const QByteArray markdown = "# T\n\n![alt](./snapshot_files/a.png)\n";
    // breakIt and mend get the item's folder; message is a part of the error expected in between.
    struct Case {
        const char *name;
        std::function<void(const QString &folder)> breakIt;
        std::function<void(const QString &folder)> mend;
        QString message;
    };
    // A folder in place of meta.json makes the write fail. The trigger is stored in the database
    // file, so it also stops the program's own connection, and its text comes back as the error.
    // It has to be dropped again, or it would refuse the updates of the mended run.
    const Case cases[] = {
        {"meta.json cannot be written",
         [](const QString &folder) {
             QFile::remove(folder + u"/meta.json"_qs);
             QDir().mkpath(folder + u"/meta.json"_qs);
         },
         [](const QString &folder) { QDir(folder + u"/meta.json"_qs).removeRecursively(); }, u"meta.json"_qs},
        {"the store refuses the save",
         [this](const QString &) {
             rawStore("CREATE TRIGGER refuse BEFORE UPDATE ON \"Snapshot\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
         },
         [this](const QString &) { rawStore("DROP TRIGGER refuse"); }, u"disk full"_qs},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter ends the UUID, giving 0100 and 0101, so the rounds do not share an item.
        const QString uuid = u"5C1D2E3F-0000-4000-8000-00000000010%1"_qs.arg(n++);
        auto item = makeItem(uuid, {{u"snapshot.html"_qs, page}, {u"snapshot.md"_qs, markdown}, {u"snapshot_files/a.png"_qs, "png"}},
                             true, true);
        const QString folder = folderOf(*item);
        // Broken only after makeItem, which itself has to write meta.json and save the rows.
        c.breakIt(folder);
        // Hidden entries are listed too, because a leftover temporary file may have a name with a
        // leading dot.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // In the first case meta.json is a folder and cannot be read; a fixed text stands for that
        // state, so it can be compared before and after.
        const auto metaFile = [&] {
            const QString path = folder + u"/meta.json"_qs;
            return QFileInfo(path).isFile() ? readTestFile(path) : QByteArray("(not a file)");
        };
        const QByteArray metaBefore = metaFile();

        const auto failed = stripImagesFromItem(item);
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.error().message().contains(c.message)) << failed.error().message().toStdString();
        // Page and Markdown are both compared in full: a failure must not leave one of them
        // stripped and the other not.
        EXPECT_EQ(readTestFile(folder + u"/snapshot.html"_qs), page);
        EXPECT_EQ(readTestFile(folder + u"/snapshot.md"_qs), markdown);
        EXPECT_EQ(metaFile(), metaBefore);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
            << "no file left beside, none missing";
        EXPECT_TRUE(QFileInfo::exists(folder + u"/snapshot_files/a.png"_qs));
        // The rows in memory have to be as they were, not only those in the store; a later save
        // would otherwise write the new hash after all.
        EXPECT_EQ(rows(*item, SnapshotType::html).front()->contentHash(), u"feed"_qs);
        EXPECT_EQ(rows(*item, SnapshotType::markdown).front()->contentHash(), u"beef"_qs);

        // Mended, the same call changes all of them.
        c.mend(folder);
        ASSERT_TRUE(stripImagesFromItem(item));
        const QByteArray stripped = readTestFile(folder + u"/snapshot.html"_qs);
        EXPECT_FALSE(stripped.contains("<img"));
        EXPECT_EQ(rows(*item, SnapshotType::html).front()->byteSize(), stripped.size());
        // Page, row and meta.json have to agree: meta.json names the SHA-256 of exactly the bytes
        // now in the file.
        EXPECT_TRUE(readTestFile(folder + u"/meta.json"_qs).contains(ContentHashGenerator::sha256Hex(stripped).toUtf8()));
        EXPECT_FALSE(context().hasChanges());
        // The full list, so neither a backup copy nor a temporary file may remain.
        EXPECT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::Files), (QStringList{u"meta.json"_qs, u"snapshot.html"_qs, u"snapshot.md"_qs}));
    }
}

// Saving a version keeps the HTML, unlike a conversion, and a repeated save has to replace the
// earlier Markdown row instead of adding one.
TEST_F(ItemPostProcessingTest, SavingAMarkdownVersionTwiceLeavesOneRow)
{
    auto item = makeItem(uuid1, {{u"snapshot.html"_qs, "<html><body><h2>Plain</h2><p>No article, no images.</p></body></html>"}});
    for (int i = 0; i < 2; ++i) {
        const auto saved = awaitTask(saveMarkdownVersion(item), 120000);
        ASSERT_TRUE(saved && *saved) << (saved ? saved->error().message().toStdString() : "never ended");
    }
    EXPECT_EQ(rows(*item, SnapshotType::markdown).size(), 1u);
    EXPECT_EQ(rows(*item, SnapshotType::html).size(), 1u) << "the HTML stays";
    EXPECT_TRUE(item->hasHtmlFormat());
    EXPECT_TRUE(item->hasMarkdownFormat());
    EXPECT_FALSE(QFileInfo::exists(folderOf(*item) + u"/snapshot_files"_qs)) << "no images, no folder";
    // Counts in the store as well: a row detached from the item but not deleted would be absent
    // from the item's own list.
    auto stored = context().fetchCount(FetchDescriptor<Snapshot>{Snapshot::Key::itemUuid == uuid1 && Snapshot::Key::type == u"markdown"_qs});
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, 1);
}

// The failure comes late, when the page is already in the trash, so it has to be fetched back and
// the row and flag kept.
TEST_F(ItemPostProcessingTest, AFailedCommitAfterTheMoveLeavesTheItemAsItWas)
{
    auto item = makeItem(uuid1, {{u"snapshot.html"_qs, articleWith(u"word"_qs).toUtf8()}});
    const QString folder = folderOf(*item);
    // meta.json cannot be written: a folder sits at its place.
    QFile::remove(folder + u"/meta.json"_qs);
    // Works only after the file of that name has been removed in the line before.
    QDir().mkpath(folder + u"/meta.json"_qs);
    UndoRedoStack stack;
    const auto failure = awaitTask(convertItemsToMarkdownOnly({item}, &stack), 120000);
    ASSERT_TRUE(failure);
    ASSERT_TRUE(*failure) << "the failure is told";
    // A conversion that failed must not be offered for undo.
    EXPECT_TRUE(stack.undoStack().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + u"/snapshot.html"_qs)) << "the page is back";
    EXPECT_TRUE(item->hasHtmlFormat());
    ASSERT_EQ(rows(*item, SnapshotType::html).size(), 1u);
    EXPECT_EQ(rows(*item, SnapshotType::html).front()->contentHash(), u"feed"_qs);
    // The page was moved back, not copied, and its trash folder is gone too.
    EXPECT_TRUE(trashEntries(u"html-"_qs).isEmpty());
}

// Restoring gives the place to the old file and moves the newer one into the trash under a name of
// its own, so that neither is lost.
TEST_F(ItemPostProcessingTest, RestoringNeverDeletesWhatTookThePlace)
{
    const QString trash = root + u"/.trash/html-x"_qs;
    writeTestFile(trash + u"/snapshot.html"_qs, "old");
    const QString destination = root + u"/Archiv/Inbox/page"_qs;
    // Stands for a page captured again after the first one had gone to the trash.
    writeTestFile(destination + u"/snapshot.html"_qs, "recaptured");
    ASSERT_TRUE(restoreTrashFolder(trash, destination));
    EXPECT_EQ(readTestFile(destination + u"/snapshot.html"_qs), "old");
    EXPECT_FALSE(QFileInfo::exists(trash));
    // The newer file lies directly in the trash with a suffix after its name, not in a folder.
    const QStringList kept = QDir(root + u"/.trash"_qs).entryList({u"snapshot.html-*"_qs}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readTestFile(root + u"/.trash/"_qs + kept.first()), "recaptured");

    // The identifier becomes part of a path, so one with path separators gets no name at all.
    EXPECT_FALSE(trashFolderName(u"html"_qs, u"../evil"_qs, QDateTime::currentDateTimeUtc()));
    // The time is fixed so that the number in the name is known, and the same for both calls.
    const auto a = trashFolderName(u"html"_qs, uuid1, QDateTime::fromSecsSinceEpoch(1700000000));
    const auto b = trashFolderName(u"html"_qs, uuid1, QDateTime::fromSecsSinceEpoch(1700000000));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->startsWith(u"html-"_qs + uuid1 + u"_1700000000-"_qs));
    // The part after the seconds has to differ, or two conversions of one item within a second
    // would share a folder.
    EXPECT_NE(*a, *b) << "two in the same second differ";
}

// The texts depend on the number of items and on whether one belongs to a crawl; they are compared
// in full, including the blanks between the sentences.
TEST_F(ItemPostProcessingTest, ConfirmationTexts)
{
    auto one = makeItem(uuid1, {{u"snapshot.html"_qs, "<p>x</p>"}});
    one->setTitle(u"Example"_qs);
    auto two = makeItem(uuid2, {{u"snapshot.html"_qs, "<p>x</p>"}});
    auto crawled = makeItem(uuid3, {{u"snapshot.html"_qs, "<p>x</p>"}});
    // One page of a crawl in the selection is enough for the extra sentence.
    crawled->setCrawlSessionID(u"crawl-1"_qs);
    const QString only = u"Only the article text and its images are kept."_qs;
    const QString trash = u"The saved HTML is moved to the library trash and can be restored with Undo."_qs;
    const QString crawl = u"Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, "
                          "and images outside the article text are removed."_qs;
    const QString single = u"This removes all images from the saved page and deletes the extracted image files. This action cannot be undone."_qs;
    struct Case {
        const char *name;
        Items items;
        QString conversion;
        QString images;
    };
    // A single item is called by its title, several by their number. An empty selection reads "0
    // items" in the conversion text, while the text about images uses its single form for none as
    // well as for one.
    const Case cases[] = {
        {"one", {one}, u"Convert “Example” to Markdown and delete its saved HTML? "_qs + only + u" "_qs + trash, single},
        {"three with a crawl page", {one, two, crawled},
         u"Convert 3 items to Markdown and delete their saved HTML? "_qs + only + u" "_qs + crawl + u" "_qs + trash,
         u"Remove images from 3 items? This removes all images from the saved pages and deletes the extracted image files. "
         "This action cannot be undone."_qs},
        {"none", {}, u"Convert 0 items to Markdown and delete their saved HTML? "_qs + only + u" "_qs + trash, single},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(markdownConversionConfirmation(c.items), c.conversion) << c.name;
        EXPECT_EQ(removeImagesConfirmation(c.items), c.images) << c.name;
    }
    // Deleted items count as gone.
    context().remove(two);
    context().remove(crawled);
    EXPECT_EQ(removeImagesConfirmation({two, crawled}), single);
    EXPECT_TRUE(markdownConversionConfirmation({two, crawled}).startsWith(u"Convert 0 items"_qs));
}
