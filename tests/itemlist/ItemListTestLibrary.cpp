// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemListTestLibrary.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

// Builds a small library on disk for list tests and turns the resulting rows back into short text.
// A TestItem goes through add, which saves an Item in the object store, makes its folder and, when
// there is page text, also writes a search index entry. The constructor opens both stores, so it
// has to succeed before anything is added. The item number ties the steps together: it is encoded
// in the uuid and rowName reads it back, so an expected list can be written as a few numbers.
// Times are offsets from one fixed UTC moment, independent of the machine's clock and zone.
QString uuidOf(int n)
{
    // Zero padding to twelve digits makes text order agree with number order: 9 ends in
    // 000000000009 and 10 in 000000000010, whereas unpadded "10" would sort before "9".
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

QDateTime hoursIn(double hours)
{
    // Fractions of an hour work down to the millisecond: 1.5 becomes 5,400,000 ms, which is 01:30,
    // and 24 is midnight of the next day.
    return QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(hours * 3600.0 * 1000.0));
}

TestLibrary::TestLibrary()
{
    // The Database folder has to exist before the two files inside it are opened below.
    for (const char *folder : {"Archiv/Inbox", "Collections", "Database"})
        QDir().mkpath(root() + QLatin1Char('/') + QLatin1String(folder));
    auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                       ModelConfiguration::file(root() + QStringLiteral("/Database/Model.sqlite")));
    if (!opened) {
        // A fatal gtest assertion cannot be used in a constructor, so the failure is recorded and
        // the constructor returns by hand. The container is then still null, and add, which
        // dereferences it, must not be called.
        ADD_FAILURE() << opened.error().message().toStdString();
        return;
    }
    container = *opened;
    searchIndex.open(root() + QStringLiteral("/Database/search.db"));
}

// The item is saved before its folder is made and its text indexed. No page file is written, so
// tests get the database record and an existing folder, not a readable page.
std::shared_ptr<Item> TestLibrary::add(const TestItem &spec)
{
    const QString uuid = uuidOf(spec.number);
    const QString url = spec.url.isEmpty() ? QStringLiteral("https://%1/page/%2").arg(spec.domain).arg(spec.number)
                                           : spec.url;
    auto item = std::make_shared<Item>(uuid, url, std::nullopt, spec.title, QStringList(), spec.domain,
                                       hoursIn(spec.hour), spec.tags);
    item->setPhysicalFolderPath(spec.folder);
    item->setIsFavorite(spec.favorite);
    item->setIsRead(spec.read);
    item->setCrawlSessionID(spec.session);
    item->setIsCrawlLandingPage(spec.landing);
    item->setSizeBytes(spec.size);
    QStringList collections;
    // A leading slash means "below this library's root", which lets item lists be written before
    // the temporary folder is known. Other strings are stored unchanged.
    for (const QString &path : spec.collections)
        collections.append(path.startsWith(QLatin1Char('/')) ? root() + path : path);
    item->setCollections(collections);
    item->setHasHtmlFormat(true);
    container->mainContext().insert(item);
    EXPECT_TRUE(container->mainContext().save());
    QDir().mkpath(archiv() + QLatin1Char('/') + spec.folder);
    // Items without page text get no index entry at all, not even for their title. Among the
    // standard items only number 10 has one.
    if (!spec.pageText.isEmpty()) {
        Corlith::IndexEntry entry;
        entry.uuid = uuid;
        entry.title = spec.title;
        entry.domain = spec.domain;
        entry.url = url;
        entry.capturedAt = hoursIn(spec.hour);
        entry.updatedAt = entry.capturedAt;
        searchIndex.index(entry, Corlith::SearchContent{spec.pageText, std::nullopt});
    }
    return item;
}

void TestLibrary::addAll(const std::vector<TestItem> &items)
{
    for (const TestItem &item : items)
        add(item);
}

// The id doubles as the name, so tests can look for one string in either place.
void TestLibrary::addSmartCollection(const QString &id, const QStringList &explicitItems,
                                     const std::optional<QString> &parent)
{
    auto collection = std::make_shared<SmartCollection>();
    collection->setId(id);
    collection->setName(id);
    collection->setExplicitItems(explicitItems);
    collection->setParentId(parent);
    container->mainContext().insert(collection);
    EXPECT_TRUE(container->mainContext().save());
}

// The numbers 1 to 30 each occur once, but not in ascending order: 18 to 24 come before 11 to 17.
// The hour equals the number except for 16, 17 and 22, which are saved one hour earlier.
std::vector<TestItem> standardItems()
{
    const QString reading = QStringLiteral("/Collections/Reading");
    const QString other = QStringLiteral("/Collections/Other");
    // Designated initialisers must follow the field order of TestItem, and fields left out keep
    // their defaults, such as the folder Inbox. The title of number 23 spells its accent as a
    // separate combining character after the "e", so it differs from the one-character form unless
    // the text is normalised.
    std::vector<TestItem> items = {
        {.number = 1, .title = QStringLiteral("Rust Ownership Guide"), .domain = QStringLiteral("doc.rust-lang.org"),
         .hour = 1, .tags = {QStringLiteral("programming")}},
        {.number = 2, .title = QStringLiteral("Cooking Pasta"), .domain = QStringLiteral("food.example"), .hour = 2,
         .folder = QStringLiteral("Inbox/Later"), .tags = {QStringLiteral("recipes")}, .favorite = true},
        {.number = 3, .title = QStringLiteral("Quantum Basics"), .domain = QStringLiteral("physics.example"),
         .hour = 3, .folder = QStringLiteral("Research"), .tags = {QStringLiteral("science")}, .read = true},
        {.number = 4, .title = QStringLiteral("Garden Notes"), .domain = QStringLiteral("garden.example"), .hour = 4,
         .folder = QStringLiteral("Work/Research")},
        {.number = 5, .title = QStringLiteral("Inbox Zero Method"), .domain = QStringLiteral("productivity.example"),
         .hour = 5, .folder = QStringLiteral("inbox-lower")},
        {.number = 6, .title = QStringLiteral("Tax Forms"), .domain = QStringLiteral("gov.example"), .hour = 6,
         .folder = QStringLiteral("Work"), .tags = {QStringLiteral("finance")}, .favorite = true, .read = true},
        {.number = 7, .title = QStringLiteral("Striped Animals"), .domain = QStringLiteral("misc.example"), .hour = 7,
         .url = QStringLiteral("https://misc.example/zebra")},
        {.number = 8, .title = QStringLiteral("Deep Sea Creatures"), .domain = QStringLiteral("ocean.example"),
         .hour = 8, .folder = QStringLiteral("Research"), .tags = {QStringLiteral("Biology")}, .read = true},
        {.number = 9, .title = QStringLiteral("Mountain Trails"), .domain = QStringLiteral("hiking.example"),
         .hour = 9, .folder = QStringLiteral("Travel"), .tags = {QStringLiteral("outdoors")}},
        {.number = 10, .title = QStringLiteral("Untitled Page"), .domain = QStringLiteral("fulltext.example"),
         .hour = 10, .folder = QStringLiteral("Travel"),
         .pageText = QStringLiteral("a moment of serendipity on the road")},
        {.number = 18, .title = QStringLiteral("Collection Member A"), .domain = QStringLiteral("col.example"),
         .hour = 18},
        {.number = 19, .title = QStringLiteral("Collection Member B"), .domain = QStringLiteral("col.example"),
         .hour = 19, .folder = QStringLiteral("Work")},
        {.number = 20, .title = QStringLiteral("Marked Important"), .domain = QStringLiteral("tag.example"),
         .hour = 20, .folder = QStringLiteral("Research"), .tags = {QStringLiteral("important")}},
        {.number = 21, .title = QStringLiteral("Same Time B"), .domain = QStringLiteral("tie.example"), .hour = 21,
         .folder = QStringLiteral("Ties")},
        {.number = 22, .title = QStringLiteral("Same Time A"), .domain = QStringLiteral("tie.example"), .hour = 21,
         .folder = QStringLiteral("Ties")},
        {.number = 23, .title = QString::fromUtf8("Cafe\xCC\x81 Corner"), .domain = QStringLiteral("cafe.example"),
         .hour = 23, .folder = QStringLiteral("Travel")},
        {.number = 24, .title = QStringLiteral("Smart Pick"), .domain = QStringLiteral("smart.example"), .hour = 24,
         .tags = {QStringLiteral("picked")}},
    };
    // The first crawl lies inside the Research folder; its second page is the landing page.
    for (int n = 11; n <= 14; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Site Page %1").arg(n - 10),
                         .domain = QStringLiteral("site.example"), .hour = double(n),
                         .folder = QStringLiteral("Research/site-crawl"), .session = QStringLiteral("sess-a"),
                         .landing = n == 12, .size = (n - 10) * 100});
    // The second has no landing flag, and two pages saved at the same moment.
    items.push_back({.number = 15, .title = QStringLiteral("Docs Intro"), .domain = QStringLiteral("docs.example"),
                     .hour = 15, .folder = QStringLiteral("Docs/docs-crawl"), .session = QStringLiteral("sess-b")});
    items.push_back({.number = 16, .title = QStringLiteral("Docs Setup"), .domain = QStringLiteral("docs.example"),
                     .hour = 15, .folder = QStringLiteral("Docs/docs-crawl"), .session = QStringLiteral("sess-b")});
    items.push_back({.number = 17, .title = QStringLiteral("Docs Usage"), .domain = QStringLiteral("docs.example"),
                     .hour = 16, .folder = QStringLiteral("Docs/docs-crawl"), .session = QStringLiteral("sess-b")});
    for (int n = 25; n <= 30; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Note %1").arg(n), .domain = QStringLiteral("notes.example"),
                         .hour = double(n), .folder = QStringLiteral("Notes")});
    // Number 18 is in one collection and 19 in two, so a query on Reading can match both and one
    // on Other just 19.
    for (TestItem &item : items) {
        if (item.number == 18)
            item.collections = {reading};
        if (item.number == 19)
            item.collections = {reading, other};
    }
    return items;
}

// A crawl group is named first because the item is read only for rows that are not groups.
QString rowName(const ItemListRow &row)
{
    if (row.isCrawlGroup())
        return QStringLiteral("crawl:%1(%2)").arg(row.crawlGroup().sessionID).arg(row.crawlGroup().pageCount);
    const QString uuid = row.item().uuid;
    bool ok = false;
    // This undoes uuidOf: the part after the last dash, 000000000007, reads as 7 in base ten. A
    // part that is not a decimal int leaves ok false, and the full uuid is shown instead.
    const int n = uuid.section(QLatin1Char('-'), -1).toInt(&ok);
    return ok ? QString::number(n) : uuid;
}

// One string per list lets a test compare content and order at once, in the form "3
// crawl:sess-a(4) 1". No rows give an empty string.
QString rowNames(const ItemListRows &rows)
{
    QStringList names;
    for (const ItemListRow &row : rows)
        names.append(rowName(row));
    return names.join(QLatin1Char(' '));
}
