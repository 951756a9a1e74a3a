// SPDX-License-Identifier: AGPL-3.0-or-later
// The case-blind search of an entity's searched attributes: the store's
// search table answers as the in-memory match does, for every script, case
// and composition, stays in step with every write, and is rebuilt when a file
// lacks it or lost step with its rows.
#include "TestEntities.h"

#include "TestHelpers.h"

#include "platform/objectstore/PathText.h"
#include "platform/objectstore/SearchFold.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Changes a store file through a plain connection, outside any ModelContext. The tests use it to
// drop or bypass what keeps the search table in step.
void runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Builds a note that is not yet saved, with score 0. A comment of nullopt leaves the attribute
// unset, while an empty string is stored as a value. Tests rely on that difference.
std::shared_ptr<Note> note(const QString &key, const QString &title, const QStringList &labels = {},
                           const std::optional<QString> &comment = std::nullopt)
{
    auto n = std::make_shared<Note>(key, title, 0);
    n->setValue(Note::labels, labels);
    if (comment)
        n->setValue(Note::comment, *comment);
    return n;
}

// Keys of the saved notes the store finds, in key order.
QStringList found(ModelContext &context, const Predicate &predicate)
{
    // Sorting by key gives the result a fixed order, so it can be compared directly with the
    // sorted list from expected() and with key lists written out by hand.
    FetchDescriptor<Note> descriptor { predicate, { Note::Key::key.ascending() } };
    auto notes = context.fetch(descriptor);
    EXPECT_TRUE(notes) << (notes ? "" : notes.error().message().toStdString());
    // A failed fetch has already been recorded by the EXPECT. The empty list lets the test go on
    // to its other searches.
    return notes ? keysOf(*notes) : QStringList();
}

// Keys of the notes the text is in, by SearchFold::contains text by text.
QStringList expected(const std::vector<std::shared_ptr<Note>> &notes, const QString &searched)
{
    QStringList keys;
    for (const auto &n : notes) {
        // Title, labels and comment are the searched attributes that Note::entityDescription()
        // declares. If that list changes, this reference has to change with it.
        QStringList texts { n->titleText() };
        texts += n->value(Note::labels).toStringList();
        if (n->commentText())
            texts.append(*n->commentText());
        // Each text is tested alone and never joined with the next, so a match cannot run from one
        // label or attribute into another.
        if (std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return SearchFold::contains(t, searched); }))
            keys.append(n->keyText());
    }
    // Brings the keys into the order in which found() returns them.
    keys.sort();
    return keys;
}

// A plain e followed by the combining accent U+0301. It looks like the composed é used elsewhere
// but consists of different code points, so only a search that treats both forms alike finds both.
const QString nfdCafe = QStringLiteral("Cafe\u0301");

// Notes chosen so that each adds something to tell apart: composed and decomposed accents (a, b,
// f), ß against ss (c, d), scripts without spaces (e, f), Greek capitals with quotes and LIKE
// wildcards (g), a control character inside a title (h) and empty texts (i).
std::vector<std::shared_ptr<Note>> mixedNotes()
{
    return {
        note(QStringLiteral("a"), QStringLiteral("Café au lait"), { QStringLiteral("Drinks") }),
        note(QStringLiteral("b"), nfdCafe + QStringLiteral(" noir"), {}, QStringLiteral("ÉTÉ en Provence")),
        note(QStringLiteral("c"), QStringLiteral("STRASSE"), { QStringLiteral("Réunion"), QStringLiteral("ωmega") }),
        note(QStringLiteral("d"), QStringLiteral("Straße am Fluss")),
        note(QStringLiteral("e"), QStringLiteral("東京タワーの夜"), { QStringLiteral("旅") }),
        note(QStringLiteral("f"), QStringLiteral("北京的胡同"), { QStringLiteral("Re\u0301u") }),
        note(QStringLiteral("g"), QStringLiteral("İstanbul ΣΟΦΙΑ"), {}, QStringLiteral("50% off_now 'quoted' \"x\"")),
        note(QStringLiteral("h"), QStringLiteral("tab\u001Fseparated"), { QStringLiteral("one"), QStringLiteral("two") }),
        note(QStringLiteral("i"), QString(), {}, QString()),
    };
}

} // namespace

// Compares three answers for each searched text: the keys written out in the table, the
// text-by-text reference of expected() and the predicate evaluated on the objects in memory. The
// store's fetch has to agree with them all.
TEST(SearchedText, StoreAndMemoryFindTheSameNotesInEveryScriptCaseAndForm)
{
    TempFolder folder;
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    ASSERT_TRUE(container);
    ModelContext &context = (*container)->mainContext();
    const auto notes = mixedNotes();
    for (const auto &n : notes)
        context.insert(n);
    // The notes are saved first so that the fetches below are answered from stored rows.
    ASSERT_TRUE(context.save());

    // The keys are separated by spaces and in key order, the form that found() gives once joined.
    // An empty string means that no note may match.
    struct Case {
        QString searched;
        const char *keys;
    };
    // Some rows to trace: "é" finds a, b, c and f because case and composition are ignored.
    // "strasse" finds c but not d, so ß does not count as ss. "京" finds e and f, so a single
    // character must be enough. U+001F finds only h, so no stored separator may show through as a
    // match for other notes.
    const std::vector<Case> cases = {
        { QStringLiteral("café"), "a b" },
        { QStringLiteral("CAFE\u0301"), "a b" },
        { QStringLiteral("cafe"), "b" }, // the decomposed title holds plain "Cafe"
        { QStringLiteral("é"), "a b c f" },
        { QStringLiteral("e\u0301te\u0301"), "b" },
        { QStringLiteral("strasse"), "c" },
        { QStringLiteral("STRASSE"), "c" },
        { QStringLiteral("straße"), "d" },
        { QStringLiteral("東京"), "e" },
        { QStringLiteral("京"), "e f" },
        { QStringLiteral("旅"), "e" },
        { QStringLiteral("réu"), "c f" },
        { QStringLiteral("ΩMEGA"), "c" },
        { QStringLiteral("σοφια"), "g" },
        { QStringLiteral("drinks"), "a" },
        { QStringLiteral("%"), "g" },
        { QStringLiteral("off_"), "g" },
        { QStringLiteral("'quoted'"), "g" },
        { QStringLiteral("\"x\""), "g" },
        { QStringLiteral("\u001F"), "h" },
        { QStringLiteral("b\u001Fs"), "h" },
        { QStringLiteral("onetwo"), "" }, // never across two labels
        { QStringLiteral("lait drinks"), "" }, // nor across two attributes
        { QStringLiteral("zzz"), "" },
    };
    for (const Case &c : cases) {
        const Predicate predicate = Predicate::searchedTextContains(c.searched);
        const QStringList stored = found(context, predicate);
        EXPECT_EQ(stored.join(QLatin1Char(' ')), QString::fromUtf8(c.keys)) << c.searched.toStdString();
        // The first check pins the store to the literal keys and this one to SearchFold. If only
        // one fails, it shows whether the table above or the folding has moved.
        EXPECT_EQ(stored, expected(notes, c.searched)) << c.searched.toStdString();
        QStringList inMemory;
        for (const auto &n : notes)
            if (predicate.evaluate(*n))
                inMemory.append(n->keyText());
        // evaluate() is asked for one note after the other in insertion order, a to i, which is
        // already key order, so this list needs no sort.
        EXPECT_EQ(inMemory, stored) << c.searched.toStdString();
    }
}

// Walks a note's text through insert, update, an unrelated change and two kinds of delete, saving
// after each and searching for both the new and the old words. A table that only gained text would
// still pass the positive searches, so the searches that must find nothing matter as much.
TEST(SearchedText, SearchTableFollowsInsertsUpdatesAndDeletes)
{
    TempFolder folder;
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    ASSERT_TRUE(container);
    ModelContext &context = (*container)->mainContext();
    // Searches through the same context that made the changes and joins the keys, so "1" means
    // that only the first note was found.
    const auto search = [&](const char *text) {
        return found(context, Predicate::searchedTextContains(QString::fromUtf8(text))).join(QLatin1Char(' '));
    };
    auto first = note(QStringLiteral("1"), QStringLiteral("Heron"), { QStringLiteral("birds") });
    auto second = note(QStringLiteral("2"), QStringLiteral("Otter"));
    context.insert(first);
    context.insert(second);
    ASSERT_TRUE(context.save());
    EXPECT_EQ(search("heron"), QStringLiteral("1"));

    // One save carries a title change on the first note and a label change on the second, so the
    // text of each has to be refreshed on its own.
    first->setValue(Note::title, QStringLiteral("Egret"));
    second->setValue(Note::labels, QStringList { QStringLiteral("Rivers") });
    ASSERT_TRUE(context.save());
    // The old title must no longer match after the update.
    EXPECT_EQ(search("heron"), QString());
    EXPECT_EQ(search("egret"), QStringLiteral("1"));
    EXPECT_EQ(search("river"), QStringLiteral("2"));
    // The label "birds" was not touched. It must survive the title change, which it would not if
    // an update stored only the changed attribute's text.
    EXPECT_EQ(search("bird"), QStringLiteral("1"));

    // A change to an attribute that is not searched leaves the text as it was.
    first->setValue(Note::score, qint64(9));
    ASSERT_TRUE(context.save());
    EXPECT_EQ(search("egret"), QStringLiteral("1"));

    // The first note is deleted as an object through the context, the second by a predicate
    // through deleteAll. Both ways have to take the note out of the search.
    context.remove(first);
    ASSERT_TRUE(context.save());
    EXPECT_EQ(search("egret"), QString());
    ASSERT_TRUE(context.deleteAll<Note>(Note::Key::key == QStringLiteral("2")));
    EXPECT_EQ(search("river"), QString());

    // Unsaved changes are matched in memory, as every predicate is.
    context.insert(note(QStringLiteral("3"), QStringLiteral("Unsaved Kingfisher")));
    // There is no save before this search. The note is found although the store has no row for it
    // yet.
    EXPECT_EQ(search("KINGFISHER"), QStringLiteral("3"));
}

// Opening is the moment when the search table is checked. The test damages the file between two
// opens, first by removing the table and then by adding a row behind its back, and expects the
// next open to put it right.
TEST(SearchedText, MissingOrOutOfStepTableIsRebuiltAtOpen)
{
    TempFolder folder;
    const QString path = folder.filePath("Model.sqlite");
    {
        // The block closes the container before the file is changed from outside.
        auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
        ASSERT_TRUE(container);
        (*container)->mainContext().insert(note(QStringLiteral("1"), QStringLiteral("Lantern")));
        (*container)->mainContext().insert(note(QStringLiteral("2"), QStringLiteral("Compass")));
        ASSERT_TRUE((*container)->mainContext().save());
    }
    // Opens a new container for each search, because the repair happens at open, and releases it
    // on return so that the next runSql works on a file nobody holds.
    const auto search = [&](const char *text) {
        auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
        EXPECT_TRUE(container);
        // An assertion that returns nothing cannot be used in a lambda that returns a string, so a
        // failed open is recorded above and ends here with an empty result.
        if (!container)
            return QString();
        return found((*container)->mainContext(), Predicate::searchedTextContains(QString::fromUtf8(text)))
            .join(QLatin1Char(' '));
    };

    // A file from before the search table, or one whose table was lost.
    runSql(path, R"(DROP TRIGGER "Note_search_insert"; DROP TRIGGER "Note_search_update";
                    DROP TRIGGER "Note_search_delete"; DROP TABLE "Note_search";)");
    EXPECT_EQ(search("lantern"), QStringLiteral("1"));

    // Rows written by something that did not keep the table (no triggers).
    runSql(path, R"(DROP TRIGGER "Note_search_insert";
                    INSERT INTO Note (key, title, score, "when", labels) VALUES ('3', 'Lantern Two', 0, 0, '[]');)");
    // Only the insert trigger was dropped, so the table exists but knows nothing of row 3. Finding
    // "1 3" shows that an existing table is also compared with its rows, not merely looked for.
    EXPECT_EQ(search("lantern"), QStringLiteral("1 3"));
    // The rebuild must also keep the rows that were in step before.
    EXPECT_EQ(search("compass"), QStringLiteral("2"));
}

// Two separate checks on one store: a set predicate with a very long list of values, and a
// predicate on the last component of a path, which has to give the same answer in the store as
// PathText does in memory.
TEST(SearchedText, ManyValuesInOneSetAndLastPathComponents)
{
    TempFolder folder;
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    ASSERT_TRUE(container);
    ModelContext &context = (*container)->mainContext();
    QList<QString> wanted;
    for (int i = 0; i < 600; ++i) {
        // The number is padded to three digits, k000 to k599, so that the text order of the keys
        // is also their numeric order.
        const QString key = QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0'));
        context.insert(note(key, QStringLiteral("Note %1").arg(i)));
        // Every third key is wanted: 0, 3, 6 and so on up to 597, which makes 200.
        if (i % 3 == 0)
            wanted.append(key);
    }
    ASSERT_TRUE(context.save());
    // Far past SQLite's limit of bound parameters, with a quote and an escape in one value.
    for (int i = 0; i < 40000; ++i)
        wanted.append(QStringLiteral("absent-%1").arg(i));
    // With this value the list holds 200 + 40000 + 1 = 40201 entries, of which only the first 200
    // belong to notes.
    wanted.append(QStringLiteral("q\"uo\\te"));
    const QStringList keys = found(context, Note::Key::key.in(wanted));
    EXPECT_EQ(keys.size(), 200);
    EXPECT_EQ(keys.front(), QStringLiteral("k000"));
    // The front and back keys show that the sort still applies with so long a list: 597 is the
    // largest multiple of 3 below 600.
    EXPECT_EQ(keys.back(), QStringLiteral("k597"));

    struct PathCase {
        const char *path;
        const char *last;
    };
    // Slashes at the end are ignored, so "Research//" gives "Research". A path of nothing but
    // slashes gives "/", and an empty path stays empty. "Old Research" is one component and must
    // not count as "Research".
    const std::vector<PathCase> paths = {
        { "Research", "Research" }, { "Work/Research", "Research" }, { "Work/Research/", "Research" },
        { "Research//", "Research" }, { "/", "/" }, { "//", "/" }, { "", "" }, { "Research/Old", "Old" },
        { "Old Research", "Old Research" }, { "Ré/Café", "Café" },
    };
    for (int i = 0; i < int(paths.size()); ++i) {
        // PathText is checked against the literal answers first, because the loop further down
        // uses it as the reference for the store.
        EXPECT_EQ(PathText::lastPathComponent(QString::fromUtf8(paths[i].path)), QString::fromUtf8(paths[i].last))
            << paths[i].path;
        // The path is stored in the comment. The keys p0 to p9 have one digit each, so key order
        // is the order of the table.
        context.insert(note(QStringLiteral("p%1").arg(i), QString(), {}, QString::fromUtf8(paths[i].path)));
    }
    ASSERT_TRUE(context.save());
    for (const char *name : { "Research", "/", "", "Old", "Café" }) {
        // The key set keeps the 600 notes from the first half out of the result. They have no
        // comment, so without it the search for an empty name would also depend on how an unset
        // comment compares.
        const Predicate predicate = Note::Key::key.in({ QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"),
                                        QStringLiteral("p3"), QStringLiteral("p4"), QStringLiteral("p5"),
                                        QStringLiteral("p6"), QStringLiteral("p7"), QStringLiteral("p8"),
                                        QStringLiteral("p9") })
            && Note::Key::comment.lastPathComponentIs(QString::fromUtf8(name));
        QStringList inMemory;
        // Collects the expected keys in table order. For "Research" these are p0 to p3.
        for (int i = 0; i < int(paths.size()); ++i)
            if (PathText::lastPathComponent(QString::fromUtf8(paths[i].path)) == QString::fromUtf8(name))
                inMemory.append(QStringLiteral("p%1").arg(i));
        EXPECT_EQ(found(context, predicate), inMemory) << name;
        // Without this check a name that matched nothing on either side would pass and prove
        // nothing.
        EXPECT_FALSE(inMemory.isEmpty()) << name;
    }
}
