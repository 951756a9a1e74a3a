// SPDX-License-Identifier: AGPL-3.0-or-later
// The program on a library folder it did not write: item folders, collections
// and a crawl that another installation left at the default place, mixed with
// folders that are broken or point out of the library.
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/app/InitializationView.h"
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Items 0 to 299 are the plain good ones. 300 is the compressed page, 301 and 302 belong to the
// crawl, and numbers from 900 up mark special cases outside that run.
constexpr int goodItemCount = 300;
const QString crawlSession = QStringLiteral("5E55A000-0000-4000-8000-00000000C4A1");

// The number is padded with zeros to twelve decimal digits, so 7 ends in "000000000007". Text
// order therefore equals number order, which the comparison of sorted ids with uuidsFor() relies
// on.
QString uuidFor(int n)
{
    return QStringLiteral("6F1C0000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// A word that the index keeps as it is, one per item.
QString wordFor(int n)
{
    // The closing letter keeps one item's word from being the start of another's: "kw1q" is no
    // prefix of "kw15q", while "kw1" would be.
    return QStringLiteral("kw%1q").arg(n);
}

// The result depends on nothing but the arguments: the time is fixed and moved on by n seconds, so
// item 60 is captured at 14:08:09. Tests use this to work out an item's folder name again by
// calling it with the same number and title.
ItemMeta metaFor(int n, const QString &title)
{
    ItemMeta meta;
    meta.uuid = uuidFor(n);
    meta.url = QStringLiteral("https://example.org/page/%1").arg(n);
    meta.title = title;
    meta.domain = QStringLiteral("example.org");
    meta.capturedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC).addSecs(n);
    meta.updatedAt = meta.capturedAt;
    meta.sizeBytes = 2000 + n;
    // The folder an older installation recorded; the load works it out anew.
    meta.physicalFolderPath = QStringLiteral("Somewhere/Else");
    meta.formats.html = true;
    SnapshotMeta snapshot;
    snapshot.relativePath = QStringLiteral("snapshot.html");
    snapshot.contentHash = QStringLiteral("0123456789abcdef0123456789abcdef");
    snapshot.byteSize = 2000;
    snapshot.createdAt = meta.capturedAt;
    meta.snapshots = {snapshot};
    return meta;
}

QByteArray pageFor(int n)
{
    // The title carries the bare number and the body the item's word, so page 7 reads "Saved text
    // kw7q here." A search for that word shows that the saved body was indexed, as the metadata
    // does not contain it.
    return QStringLiteral("<html><head><title>Page %1</title></head><body><p>Saved text %2 here.</p></body></html>")
        .arg(n)
        .arg(wordFor(n))
        .toUtf8();
}

// The folder name is derived from the metadata, as the library itself names item folders. An empty
// page writes no snapshot.html, although the metadata still lists a snapshot.
QString writeItem(const QString &parent, const ItemMeta &meta, const QByteArray &page)
{
    const QString folder = parent + QLatin1Char('/') + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
    writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
    if (!page.isEmpty())
        writeTestFile(folder + QStringLiteral("/snapshot.html"), page);
    return folder;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed write ends this helper but
// not its caller, which has to look at HasFatalFailure().
void writeCollection(const QString &folder, const QStringList &items)
{
    CollectionMetadata record = CollectionMetadata::fresh(QFileInfo(folder).fileName());
    record.items = items;
    QDir().mkpath(folder);
    ASSERT_TRUE(record.write(folder).has_value()) << folder.toStdString();
}

// The upper end is excluded: uuidsFor(10, 15) gives the five ids 10 to 14.
QStringList uuidsFor(int from, int to)
{
    QStringList uuids;
    for (int n = from; n < to; ++n)
        uuids.append(uuidFor(n));
    return uuids;
}

// Every entry below `folder` with what it is: a file's bytes, a link's target.
QMap<QString, QByteArray> treeState(const QString &folder)
{
    QMap<QString, QByteArray> state;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(folder).relativeFilePath(path);
        // Links are tested first because isDir() follows them, and a link to a folder would
        // otherwise be recorded as a plain folder. The iterator does not follow links either, so a
        // circle cannot trap it.
        if (info.isSymLink())
            state.insert(key, "link:" + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            state.insert(key, "folder");
        else
            state.insert(key, QCryptographicHash::hash(readTestFile(path), QCryptographicHash::Sha256)
                                  + QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    }
    return state;
}

// Runs the built program for as long as the object lives. The constructor starts it and the
// destructor stops it, so a test that leaves early through a failed ASSERT leaves no process
// behind.
class ProgramRun
{
public:
    explicit ProgramRun(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        // Both output channels go into one text, so a wait finds a message whichever channel it
        // was written to.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(PELLORIN_BINARY), QStringList());
        // The result is not looked at here. If the start failed, the process is not running and
        // the next waitForLine() returns false without using up its timeout.
        m_process.waitForStarted(10000);
    }
    ~ProgramRun() { stop(); }

    // The wait also ends when the program exits, so a crash is reported at once. The text is then
    // checked again to tell "found" from "ended without it". Text printed before the call counts
    // as well.
    bool waitForLine(const QString &line, int timeoutMs)
    {
        return waitUntil([&] { return output().contains(line) || m_process.state() == QProcess::NotRunning; },
                         timeoutMs)
            && output().contains(line);
    }
    QString output()
    {
        // readAll() empties the process buffer, so what was read is appended and kept. Later
        // searches see the whole output from the start.
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The program is first asked to end and given ten seconds to close its files; only then is
        // it killed. The output is read once more afterwards, so the last messages are not lost.
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        output();
    }

private:
    QProcess m_process;
    QString m_output;
};

// Keeps a library, and a folder outside it, below one temporary home. The library is filled by
// generate(), which the test calls itself so that it can stop when an ASSERT in there failed.
class ForeignLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = base.filePath(QStringLiteral("home"));
        library = home + QStringLiteral("/Documents/Pellorin");
        archiv = library + QStringLiteral("/Archiv");
        collections = library + QStringLiteral("/Collections");
        outside = home + QStringLiteral("/outside");
        for (const char *folder : {".config", ".local/share", ".cache", ".local/state", "runtime", "tmp"})
            QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
        // The XDG base directory specification asks for a runtime folder that its owner alone can
        // access, mode 0700.
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        // The real environment is the base, and the variables that lead to the user's folders are
        // replaced, so the program finds its settings, data and library below the temporary home.
        // The offscreen platform lets it run without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    void generate()
    {
        // The good items, in the Inbox and two levels of user folders; the
        // first fifteen are members of collections, recorded the way another
        // machine wrote them (an absolute path of its own library, a relative one).
        for (int n = 0; n < goodItemCount; ++n) {
            ItemMeta meta = metaFor(n, QStringLiteral("Saved page %1").arg(n));
            // Items 0 to 9 name the collection by a foreign absolute path and 10 to 14 by a
            // relative one. Item 15 names folders that are no collections of this library; its
            // last two paths climb from Collections up to the home and down into outside/Evil.
            // Item 16 has a snapshot path that climbs out of its folder.
            if (n < 10)
                meta.collections = {QStringLiteral("/home/someone/Documents/Pellorin/Collections/Work")};
            else if (n < 15)
                meta.collections = {QStringLiteral("Work/Sub")};
            else if (n == 15)
                meta.collections = {QStringLiteral("../../../../outside/Evil"), QStringLiteral("/etc"),
                                    collections + QStringLiteral("/../../../outside/Evil"),
                                    QStringLiteral("Work/../../../../outside/Evil")};
            else if (n == 16)
                meta.snapshots.first().relativePath = QStringLiteral("../../../../outside/secret.html");
            // The remainder spreads the items over three depths. Item 152 leaves 2 and lands in
            // Reading/Deep, which the test later expects as its folder path.
            const QString parent = n % 3 == 0   ? archiv + QStringLiteral("/Inbox")
                                   : n % 3 == 1 ? archiv + QStringLiteral("/Reading")
                                                : archiv + QStringLiteral("/Reading/Deep");
            // Item 16 gets no page of its own, so the path leading out of its folder is all it
            // has. It is later expected as an item whose content is pending.
            writeItem(parent, meta, n == 16 ? QByteArray() : pageFor(n));
        }
        // The members are 0 to 9 plus an id that no item has, which the program is expected to
        // drop from the file.
        writeCollection(collections + QStringLiteral("/Work"),
                        uuidsFor(0, 10) << QStringLiteral("0BADF00D-0000-4000-8000-000000000000"));
        writeCollection(collections + QStringLiteral("/Work/Sub"), uuidsFor(10, 15));
        // An automatic collection of an older version, to be removed once.
        writeCollection(collections + QStringLiteral("/Inbox"), {});

        // A page stored compressed: its words are inside the gzip payload.
        const QByteArray inner = pageFor(goodItemCount);
        const auto gzipped = SnapshotCompressor::gzip(SnapshotCompressor::fileListJSON(inner));
        ASSERT_TRUE(gzipped);
        const QString loader = CompressedLoaderPage::buildCompressedLoaderHTML(
            QStringLiteral("/* gzip library */"), QString::fromLatin1(gzipped->toBase64()), false,
            QStringLiteral("Compressed page"));
        // Checks the test data itself: the loader must unpack to the original page. If a search
        // for "kw300q" fails later, the indexing is at fault and not the page written here.
        ASSERT_EQ(unpackCompressedSnapshot(loader), QString::fromUtf8(inner));
        writeItem(archiv + QStringLiteral("/Inbox"), metaFor(goodItemCount, QStringLiteral("Compressed page")),
                  loader.toUtf8());

        // A crawl whose landing page lost its crawl, recorded at ".../index.html"
        // for a crawl that started at "/".
        const QString crawl = archiv + QStringLiteral("/Sites/example-crawl");
        // This metadata carries no crawl session, while the page after it does and crawl.json
        // lists both. That makes exactly one item for the repair to restore.
        writeItem(crawl, metaFor(landingPage, QStringLiteral("Example home")), pageFor(landingPage));
        ItemMeta other = metaFor(landingPage + 1, QStringLiteral("Example about"));
        other.crawlSessionID = crawlSession;
        writeItem(crawl, other, pageFor(landingPage + 1));
        writeTestFile(crawl + QStringLiteral("/crawl.json"),
                      QJsonDocument(QJsonObject{
                                        {QStringLiteral("sessionID"), crawlSession},
                                        {QStringLiteral("startURL"), QStringLiteral("https://example.org/")},
                                        {QStringLiteral("pages"),
                                         QJsonArray{QJsonObject{{QStringLiteral("url"),
                                                                 QStringLiteral("https://example.org/index.html")},
                                                                {QStringLiteral("itemUUID"), uuidFor(landingPage)}},
                                                    QJsonObject{{QStringLiteral("url"),
                                                                 QStringLiteral("https://example.org/about")},
                                                                {QStringLiteral("itemUUID"),
                                                                 uuidFor(landingPage + 1)}}}},
                                    })
                          .toJson());

        // Broken folders: each is skipped and the scan goes on.
        // A copied item folder: whichever copy is read first is the item.
        ItemMeta duplicate = metaFor(5, QStringLiteral("A copy of five"));
        // The copy belongs to the same collection as the original, so the expected members of Work
        // hold whichever of the two is read first. It has no snapshot, which is why item 5 is not
        // among the words searched for later.
        duplicate.collections = {QStringLiteral("/home/someone/Documents/Pellorin/Collections/Work")};
        writeTestFile(archiv + QStringLiteral("/Copies/five-again/meta.json"), duplicate.encode());
        // The three files fail in different ways: JSON cut off in the middle, no content at all,
        // and valid JSON without an id.
        writeTestFile(archiv + QStringLiteral("/Inbox/not-json/meta.json"), "{\"uuid\": ");
        writeTestFile(archiv + QStringLiteral("/Inbox/empty/meta.json"), "");
        writeTestFile(archiv + QStringLiteral("/Inbox/no-uuid/meta.json"), "{\"title\": \"no uuid\"}");
        QDir().mkpath(archiv + QStringLiteral("/Inbox/meta-is-a-folder/meta.json"));
        QDir().mkpath(archiv + QStringLiteral("/Inbox/meta-is-a-fifo"));
        // Opening a FIFO for reading blocks until someone opens it for writing. A loader that
        // simply opened this meta.json would hang, and the test would end in a timeout.
        ASSERT_EQ(mkfifo(QFile::encodeName(archiv + QStringLiteral("/Inbox/meta-is-a-fifo/meta.json")).constData(),
                         0600),
                  0);
        ItemMeta pathUuid = metaFor(900, QStringLiteral("Not an id"));
        // An id that is a path would lead out of the library if it were ever used to build a file
        // name. The folder is expected to be refused like the broken ones.
        pathUuid.uuid = QStringLiteral("../../../outside/planted");
        writeTestFile(archiv + QStringLiteral("/Inbox/path-as-uuid/meta.json"), pathUuid.encode());

        // What lies outside the library, and the links that lead there or in circles.
        writeTestFile(outside + QStringLiteral("/secret.html"), "<p>secretword</p>");
        writeItem(outside + QStringLiteral("/tree"), metaFor(901, QStringLiteral("Outside")), "<p>outsideword</p>");
        writeTestFile(outside + QStringLiteral("/tree/loose-meta.json"), metaFor(902, QStringLiteral("Loose")).encode());
        // The outside collection claims item 15, and item 15 names that collection in turn. Even
        // with both sides agreeing, the item must end up in no collection.
        writeCollection(outside + QStringLiteral("/Evil"), {uuidFor(15), QStringLiteral("OUTSIDE")});
        // A relative target is resolved from the folder that holds the link. So ".." at
        // Reading/loop leads back to Archiv and makes a circle, and "self" points at itself and
        // never resolves.
        const auto link = [](const QString &target, const QString &at) {
            QDir().mkpath(QFileInfo(at).absolutePath());
            ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
        };
        // The links lead out at three levels: a whole folder tree, a single item folder, and just
        // the meta.json inside a real folder. A check on one level alone would let the others
        // through.
        link(outside + QStringLiteral("/tree"), archiv + QStringLiteral("/escape"));
        link(outside + QStringLiteral("/tree/") + FileStructureManager::itemDirectoryName(
                                                      ItemFolderKey::from(metaFor(901, QStringLiteral("Outside")))),
             archiv + QStringLiteral("/Inbox/linked-item"));
        link(outside + QStringLiteral("/tree/loose-meta.json"), archiv + QStringLiteral("/Inbox/linked-meta/meta.json"));
        link(QStringLiteral(".."), archiv + QStringLiteral("/Reading/loop"));
        link(QStringLiteral("self"), archiv + QStringLiteral("/self"));
        link(outside + QStringLiteral("/Evil"), collections + QStringLiteral("/escape"));
        link(QStringLiteral(".."), collections + QStringLiteral("/Work/loop"));
    }

    static constexpr int landingPage = goodItemCount + 1;
    // The 300 plain items, the compressed page and the two crawl pages make 303. The copy of item
    // 5 and the broken or linked folders add nothing.
    static constexpr int storedItems = goodItemCount + 3;

    TempFolder base;
    QString home, library, archiv, collections, outside;
};

TEST_F(ForeignLibrary, FirstStartLoadsEachGoodItemOnceAndTouchesNothingOutsideThenTheNextStartUsesTheStore)
{
    generate();
    // A failed ASSERT inside generate() returns from generate() only; without this check the test
    // would go on with half a library.
    if (HasFatalFailure())
        return;
    // Taken after generate(), which writes the outside folder itself, and compared after each of
    // the two program runs.
    const auto outsideBefore = treeState(outside);

    ProgramRun first(environment());
    // The removal of the old automatic collection is the last of the repairs after start-up.
    ASSERT_TRUE(first.waitForLine(QStringLiteral("Removed legacy auto-created 'Inbox' collection"), 60000))
        << first.output().toStdString();
    const QString log = first.output();
    EXPECT_TRUE(log.contains(QStringLiteral("✅ DataLoader: %1 items ready after scanning the library folder")
                                 .arg(storedItems)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Skipping duplicate UUID during loading: ") + uuidFor(5)));
    // Each broken folder must be named in the log. Together with the item count this shows that
    // the scan reported it and still went on to the rest.
    for (const char *folder : {"not-json", "empty", "no-uuid", "meta-is-a-folder", "meta-is-a-fifo", "path-as-uuid"})
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to load item from %1/Inbox/%2").arg(archiv, QLatin1String(folder))))
            << folder;
    EXPECT_TRUE(log.contains(QStringLiteral("🔧 CrawlMembershipRepair: restored crawl membership on 1 item(s)")))
        << log.toStdString();

    // The re-index after the scan reads every saved page.
    ASSERT_TRUE(first.waitForLine(
        QStringLiteral("Re-indexed %1 items in the background (initial file system scan)").arg(storedItems), 60000))
        << first.output().toStdString();
    // Checked after the re-index has reported its end, since a failure could still be printed
    // before that.
    EXPECT_FALSE(first.output().contains(QStringLiteral("failed to index"))) << first.output().toStdString();

    EXPECT_TRUE(first.isRunning());
    // The program has to be finished before this process opens its search index and store. Both
    // are opened in blocks of their own, so they are released again before the second start.
    first.stop();

    {
        Corlith::SearchIndexManager index;
        index.open(library + QStringLiteral("/Database/search.db"));
        EXPECT_EQ(index.stats().totalItems, storedItems);
        // The numbers cover different sources: 15 has refused collections, 152 lies in a nested
        // folder, 299 is the last plain item, 300 has its words inside the gzip payload and 301 is
        // the landing page. Comparing whole sets also rules out extra hits.
        for (int n : {0, 7, 15, 152, goodItemCount - 1, goodItemCount, landingPage})
            EXPECT_EQ(index.searchIDs(wordFor(n)), QSet<QString>{uuidFor(n)}) << n;
        EXPECT_TRUE(index.searchIDs(QStringLiteral("secretword")).isEmpty());
        EXPECT_TRUE(index.searchIDs(QStringLiteral("outsideword")).isEmpty());
    }

    {
        auto container = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
        ASSERT_TRUE(container) << container.error().message().toStdString();
        auto items = (*container)->mainContext().fetch(FetchDescriptor<Item>{});
        ASSERT_TRUE(items);
        // The map would hide a second row with the same id, so the ids are collected in a plain
        // list as well. A duplicate of item 5 would make that list longer than expected.
        QMap<QString, std::shared_ptr<Item>> byUuid;
        QStringList stored;
        for (const auto &item : *items) {
            stored.append(item->uuid());
            byUuid.insert(item->uuid(), item);
        }
        stored.sort();
        QStringList expected = uuidsFor(0, storedItems);
        EXPECT_EQ(stored, expected);

        // The foreign absolute path and the relative one must both have become absolute paths in
        // this library.
        EXPECT_EQ(byUuid.value(uuidFor(0))->collections(), QStringList{collections + QStringLiteral("/Work")});
        EXPECT_EQ(byUuid.value(uuidFor(12))->collections(), QStringList{collections + QStringLiteral("/Work/Sub")});
        EXPECT_TRUE(byUuid.value(uuidFor(15))->collections().isEmpty());
        EXPECT_TRUE(byUuid.value(uuidFor(16))->contentPending());
        // The metadata said "Somewhere/Else"; the value now has to follow from where the folder
        // really lies, relative to Archiv.
        EXPECT_EQ(byUuid.value(uuidFor(152))->physicalFolderPath(), QStringLiteral("Reading/Deep"));
        const auto landing = byUuid.value(uuidFor(landingPage));
        EXPECT_EQ(landing->crawlSessionID(), crawlSession);
        EXPECT_TRUE(landing->isCrawlLandingPage());
        EXPECT_FALSE(byUuid.value(uuidFor(landingPage + 1))->isCrawlLandingPage());
    }
    // The repair must have reached the item's meta.json as well as the store. The file is found by
    // working out the folder name from the metadata it was first written with.
    auto landingSidecar = ItemMeta::decode(readTestFile(
        archiv + QStringLiteral("/Sites/example-crawl/")
        + FileStructureManager::itemDirectoryName(ItemFolderKey::from(metaFor(landingPage, QStringLiteral("Example home"))))
        + QStringLiteral("/meta.json")));
    ASSERT_TRUE(landingSidecar);
    EXPECT_EQ(landingSidecar->crawlSessionID, crawlSession);

    // The collection files keep their members; a member no item has is dropped.
    EXPECT_EQ(CollectionMetadata::read(collections + QStringLiteral("/Work"))->items, uuidsFor(0, 10));
    EXPECT_EQ(CollectionMetadata::read(collections + QStringLiteral("/Work/Sub"))->items, uuidsFor(10, 15));
    EXPECT_FALSE(QFileInfo::exists(collections + QStringLiteral("/Inbox")));
    EXPECT_EQ(treeState(outside), outsideBefore);

    // An item folder with no row, as a sync apply killed half way leaves it:
    // the start that trusts the store adopts it.
    writeItem(archiv + QStringLiteral("/Reading"), metaFor(950, QStringLiteral("Half applied")), pageFor(950));
    // Same environment as before, so this start finds the store that the first run left behind.
    // The broken folders, the copy and the links are still on disk.
    ProgramRun second(environment());
    // The store's items are ready first; the folders are looked through after.
    ASSERT_TRUE(second.waitForLine(QStringLiteral("✅ DataLoader: %1 items ready from the store").arg(storedItems), 30000))
        << second.output().toStdString();
    EXPECT_TRUE(second.waitForLine(QStringLiteral("Adopted 1 item folders that had no row in the store"), 30000))
        << second.output().toStdString();
    // The copy and the broken folders were reported by the first scan. A start that takes its
    // items from the store must not bring them up again.
    EXPECT_FALSE(second.output().contains(QStringLiteral("Skipping duplicate UUID")));
    EXPECT_FALSE(second.output().contains(QStringLiteral("Failed to load item from")));
    EXPECT_TRUE(second.isRunning());
    second.stop();
    EXPECT_EQ(treeState(outside), outsideBefore);
}

// In this process: the start-up screen counts the items while the program's
// own loader scans a library that the store does not hold yet.
TEST(StartupScan, TheStartUpScreenCountsTheItemsRead)
{
    // With the setting gone the loader uses the default path. That folder is then deleted with
    // everything in it, in whatever home this test process runs with, so that just the 600 items
    // below are counted.
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    const QString root = LibraryManager::defaultLibraryPath();
    QDir(root).removeRecursively();
    for (int n = 0; n < 600; ++n)
        writeItem(root + QStringLiteral("/Archiv/Inbox"), metaFor(n, QStringLiteral("Page %1").arg(n)), pageFor(n));

    // The view refers to the state, so the state is declared first and outlives it.
    AppState state(std::make_unique<AppStateCore>(LifecycleServices::standard()));
    ContentView view(state, [](const QString &) {});
    auto *screen = view.findChild<InitializationView *>();
    ASSERT_TRUE(screen);
    QList<int> counts;
    QStringList shown;
    QObject::connect(&state, &AppState::libraryScanProgressChanged, &view, [&](int items) {
        counts.append(items);
        // The text is taken at the moment of the signal, because the next count overwrites it. The
        // screen must therefore have its new text by the time this handler runs.
        shown.append(screen->scanProgressText());
        EXPECT_EQ(view.currentScreen(), QStringLiteral("initializing"));
    });

    // Runs the event loop until the start-up coroutine has finished, so all signals of the scan
    // have been recorded when the checks begin.
    QCoro::waitFor(state.appStateCore().lifecycleManager().initialize());

    // Progress comes in steps of 250, and the 600 items are deliberately no multiple of that: 0 at
    // the start, 250, 500, then the final 600. The closing -1 means that no scan is running.
    EXPECT_EQ(counts, (QList<int>{0, 250, 500, 600, -1}));
    // A count of 0 shows the text without a number, and -1 clears it. The two lists run in
    // parallel, one text for each count.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Reading the library folder..."),
                                  QStringLiteral("Reading the library folder... 250 items"),
                                  QStringLiteral("Reading the library folder... 500 items"),
                                  QStringLiteral("Reading the library folder... 600 items"), QString()}));
    EXPECT_EQ(state.libraryScanProgress(), -1);
    EXPECT_EQ(view.currentScreen(), QStringLiteral("library"));
    EXPECT_EQ(*state.appStateCore().lifecycleManager().modelContainer()->mainContext().fetchCount(FetchDescriptor<Item>{}),
              600);
}

} // namespace
