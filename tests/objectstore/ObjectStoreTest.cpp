// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TestEntities.h"

#include "TestHelpers.h"

#include "platform/core/FreeMemory.h"
#include "platform/objectstore/StoreConnection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <tuple>

namespace {

// Opens Model.sqlite in the given folder, so a second call with the same folder reopens the same
// store. A failure is recorded with EXPECT, since the ASSERT macros cannot be used in a function
// that returns a value; the caller then gets a null pointer and has to check it where that
// matters.
std::shared_ptr<ModelContainer> openStore(const TempFolder &folder)
{
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    EXPECT_TRUE(container) << (container ? "" : container.error().message().toStdString());
    return container ? *container : nullptr;
}

// The time carries 125 milliseconds. Note "e" is stamped with exactly at(5), so if the stored
// value lost its fraction it would fall just below the limit in "when >= at(5)" and go missing.
QDateTime at(int day)
{
    return QDateTime(QDate(2024, 1, day), QTime(12, 0, 0, 125), Qt::UTC);
}

// Six notes covering empty, absent, non-ASCII and list values.
void addSampleNotes(ModelContext &context)
{
    // The comment has three states that the tests tell apart: a text, an empty text, and no value
    // at all.
    struct Row {
        const char *key;
        const char *title;
        qint64 score;
        double rating;
        bool flag;
        int day;
        QStringList labels;
        std::optional<QString> comment;
    };
    // The values overlap on purpose. "b" and "d" share the score 3, so sorting by score needs a
    // second key; "a" and "d" have the label red in different case; "a" and "e" have the same
    // title apart from case, with a letter beyond ASCII; "c" has an empty comment, which counts as
    // present, and no labels.
    const Row rows[] = {
        { "a", "Äpfel und Birnen", 5, 1.5, true, 1, { QStringLiteral("fruit"), QStringLiteral("Red") },
            QStringLiteral("x") },
        { "b", "apples", 3, 2.5, false, 2, { QStringLiteral("fruit") }, std::nullopt },
        { "c", "Cherry", 8, 0.0, true, 3, {}, QString() },
        { "d", "", 3, -1.0, false, 4, { QStringLiteral("red") }, std::nullopt },
        { "e", "ÄPFEL", 0, 9.0, false, 5, { QStringLiteral("veg"), QStringLiteral("fruit") }, QStringLiteral("y") },
        { "f", "🍒 cherries", -2, 3.0, true, 6, { QStringLiteral("🍒") }, std::nullopt },
    };
    for (const auto &r : rows) {
        auto note = std::make_shared<Note>(QString::fromUtf8(r.key), QString::fromUtf8(r.title), r.score);
        note->setValue(Note::rating, r.rating);
        note->setValue(Note::flag, r.flag);
        note->setValue(Note::when, at(r.day));
        note->setValue(Note::labels, r.labels);
        // A QVariant without a value stands for an absent comment. An empty QString inside a
        // QVariant is stored as a present, empty text.
        note->setValue(Note::comment, r.comment ? QVariant(*r.comment) : QVariant());
        context.insert(note);
    }
}

// A file store holding the six sample notes, saved.
class SampleNotes : public testing::Test {
protected:
    // Saves at the end, so each test begins with all six rows in the file and nothing pending in
    // the main context. When an ASSERT fails here, GoogleTest skips the test body, so tests may
    // use the container without checking it.
    void SetUp() override
    {
        container = openStore(folder);
        ASSERT_TRUE(container);
        addSampleNotes(container->mainContext());
        ASSERT_TRUE(container->mainContext().save());
    }
    // Declared before the container because members are destroyed in reverse order: the container
    // goes first, while the folder object still exists.
    TempFolder folder;
    std::shared_ptr<ModelContainer> container;
};

} // namespace

// Runs each predicate three ways: as a fetch, through evaluate() on loaded objects, and as a
// count. All three must agree, because a context that holds unsaved changes has to judge objects
// that the database does not know in that form.
TEST_F(SampleNotes, PredicatesMatchTheSameInSqlAndInMemory)
{
    ModelContext &context = container->mainContext();

    using K = Note::Key;
    const struct {
        const char *name;
        Predicate predicate;
        QStringList expected;
    } cases[] = {
        { "all", Predicate(), { "a", "b", "c", "d", "e", "f" } },
        { "equal text", K::title == QStringLiteral("apples"), { "b" } },
        { "equal empty text", K::title == QString(), { "d" } },
        { "not equal keeps absent values", K::comment != QStringLiteral("x"), { "b", "c", "d", "e", "f" } },
        { "equal integer", K::score == 3, { "b", "d" } },
        { "less", K::score < 3, { "e", "f" } },
        { "less or equal", K::score <= 3, { "b", "d", "e", "f" } },
        { "greater real", K::rating > 2.5, { "e", "f" } },
        { "greater or equal timestamp", K::when >= at(5), { "e", "f" } },
        { "boolean", K::flag == true, { "a", "c", "f" } },
        { "in", K::key.in({ QStringLiteral("c"), QStringLiteral("f"), QStringLiteral("zz") }), { "c", "f" } },
        { "in nothing", K::key.in({}), {} },
        { "in a text array", Predicate::inTextArray(QStringLiteral("key"), R"(["c","f","zz","f"])"), { "c", "f" } },
        { "in a text array, beyond ASCII and escaped",
            Predicate::inTextArray(QStringLiteral("title"), R"(["\u00c4PFEL","🍒 cherries","apples\"","Cherry"])"),
            { "c", "e", "f" } },
        { "in an empty text array", Predicate::inTextArray(QStringLiteral("key"), "[]"), {} },
        { "contains, case matters", K::title.contains(QStringLiteral("pfel")), { "a" } },
        { "contains, case folded beyond ASCII", K::title.contains(QStringLiteral("äpfel"), Qt::CaseInsensitive),
            { "a", "e" } },
        { "contains outside the BMP", K::title.contains(QStringLiteral("🍒")), { "f" } },
        { "list contains element", K::labels.contains(QStringLiteral("fruit")), { "a", "b", "e" } },
        { "list contains, exact element only", K::labels.contains(QStringLiteral("fru")), {} },
        { "list contains, case folded", K::labels.contains(QStringLiteral("RED"), Qt::CaseInsensitive), { "a", "d" } },
        { "absent", K::comment.isNull(), { "b", "d", "f" } },
        { "present (empty text is present)", K::comment.isNotNull(), { "a", "c", "e" } },
        { "and", K::flag == true && K::score > 0, { "a", "c" } },
        { "or", K::score == 8 || K::title == QStringLiteral("apples"), { "b", "c" } },
        { "not over absent values", !(K::comment == QStringLiteral("x")), { "b", "c", "d", "e", "f" } },
        { "not of a range", !(K::score < 3), { "a", "b", "c", "d" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Sorted by key, because the expected lists are in key order and a fetch without a sort
        // promises none.
        auto fetched = context.fetch(FetchDescriptor<Note> { c.predicate, { K::key.ascending() } });
        ASSERT_TRUE(fetched) << fetched.error().message().toStdString();
        EXPECT_EQ(keysOf(*fetched), c.expected);
        // An empty predicate brings in every note, and the loop then filters them in memory with
        // the same predicate. Both lists come sorted by key, so they can be compared as they are.
        auto all = context.fetch(FetchDescriptor<Note> { Predicate(), { K::key.ascending() } });
        QStringList inMemory;
        for (const auto &note : *all)
            if (c.predicate.evaluate(*note))
                inMemory.append(note->keyText());
        EXPECT_EQ(inMemory, c.expected);
        EXPECT_EQ(*context.fetchCount(FetchDescriptor<Note> { c.predicate }), c.expected.size());
    }
}

TEST_F(SampleNotes, SortLimitOffsetAndCount)
{
    ModelContext &context = container->mainContext();
    using K = Note::Key;

    // Scores from the top are 8, 5, 3, 3, 0 and -2. The key settles the tie between "b" and "d".
    auto byScore = context.fetch(FetchDescriptor<Note> { {}, { K::score.descending(), K::key.ascending() } });
    EXPECT_EQ(keysOf(*byScore), (QStringList { "c", "a", "b", "d", "e", "f" }));
    // Texts sort by code point, as stored.
    auto byTitle = context.fetch(FetchDescriptor<Note> { {}, { K::title.ascending() } });
    // The empty title comes first, then "Cherry" (C is U+0043), "apples" (a is U+0061), the two
    // titles starting with U+00C4, where "P" sorts before "p", and at the end the emoji, far above
    // them all. A sort by language rules would give another order.
    EXPECT_EQ(keysOf(*byTitle), (QStringList { "d", "c", "b", "e", "a", "f" }));
    // Limit 2, offset 1: newest first the notes run f, e, d and so on, the offset skips "f", and
    // the next two remain.
    auto window = context.fetch(FetchDescriptor<Note> { {}, { K::when.descending() }, 2, 1 });
    EXPECT_EQ(keysOf(*window), (QStringList { "e", "d" }));
    // An offset without a limit has to work as well, although SQLite's grammar accepts OFFSET only
    // after a LIMIT.
    auto offsetOnly = context.fetch(FetchDescriptor<Note> { {}, { K::when.ascending() }, std::nullopt, 4 });
    EXPECT_EQ(keysOf(*offsetOnly), (QStringList { "e", "f" }));
    // Four notes reach a score of 3, but a count respects the limit of its descriptor and stops at
    // 2. The next line counts the same match without a limit.
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Note> { K::score >= 3, {}, 2 }), 2);
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Note> { K::score >= 3 }), 4);

    // A name that is not an attribute of the entity comes back as invalidRequest, both as a sort
    // key and, below, inside a predicate.
    auto badSort = context.fetch(FetchDescriptor<Note> { {}, { { QStringLiteral("nope"), true } } });
    ASSERT_FALSE(badSort);
    EXPECT_EQ(badSort.error().code(), ObjectStoreError::Code::invalidRequest);
    auto badAttribute
        = context.fetch(FetchDescriptor<Note> { AttributeKey<QString> { "title; DROP TABLE Note" } == QString() });
    ASSERT_FALSE(badAttribute);
    EXPECT_EQ(badAttribute.error().code(), ObjectStoreError::Code::invalidRequest);
}

TEST_F(SampleNotes, ManyPredicateShapesKeepWorking)
{
    // In-sets of every length make a new statement each; the connection's
    // statement cache starts over on the way without losing a result.
    ModelContext &context = container->mainContext();
    // Only these two keys exist. Each round adds one that does not, so the set grows from 3 to 302
    // entries while the right answer stays the same.
    QList<QString> keys { QStringLiteral("a"), QStringLiteral("c") };
    for (int i = 0; i < 300; ++i) {
        keys.append(QStringLiteral("missing-%1").arg(i));
        auto notes = context.fetch(FetchDescriptor<Note> { Note::Key::key.in(keys), { Note::Key::key.ascending() } });
        ASSERT_TRUE(notes);
        ASSERT_EQ(keysOf(*notes), (QStringList { "a", "c" })) << i;
    }
}

TEST_F(SampleNotes, FetchesSeeUnsavedChangesAndRollbackDropsThem)
{
    ModelContext &context = container->mainContext();
    using K = Note::Key;
    // The limit matters here: changes not yet saved can move notes into or out of the first three,
    // so they have to be taken into account before the result is cut off.
    const FetchDescriptor<Note> highScores { K::score >= 3, { K::score.descending(), K::key.ascending() }, 3 };

    auto b = context.fetch(FetchDescriptor<Note> { K::key == QStringLiteral("b") })->front();
    auto c = context.fetch(FetchDescriptor<Note> { K::key == QStringLiteral("c") })->front();
    b->setValue(Note::score, 100); // changed into the lead
    context.remove(c); // deleted
    context.insert(std::make_shared<Note>("g", "new", 6)); // inserted, matches
    context.insert(std::make_shared<Note>("h", "new", 1)); // inserted, does not match
    // With the changes the scores are b 100, g 6, a 5 and d 3, and the limit leaves out "d". The
    // count below is 4, the same as before the changes, because "c" left the match and "g" joined
    // it.
    EXPECT_EQ(keysOf(*context.fetch(highScores)), (QStringList { "b", "g", "a" }));
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Note> { K::score >= 3 }), 4);

    context.rollback();
    EXPECT_FALSE(context.hasChanges());
    // The rollback puts the old values back into the objects the test already holds; it does not
    // merely forget the changes. The insertions are gone too, so the last fetch gives the stored
    // order again.
    EXPECT_EQ(b->value(Note::score).toLongLong(), 3);
    EXPECT_FALSE(c->isDeleted());
    EXPECT_EQ(keysOf(*context.fetch(highScores)), (QStringList { "c", "a", "b" }));
}

TEST(ObjectStore, IdentityFollowsTheRow)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    auto one = std::make_shared<Note>("k1", "same", 1);
    auto two = std::make_shared<Note>("k2", "same", 1);
    // Equality is not decided by values: with the same key, title and score these are still two
    // notes.
    two->setValue(Note::key, QStringLiteral("k1")); // identical values, still two objects
    EXPECT_FALSE(*one == *two);
    // The key has to differ again before the insert. It is unique, so saving both notes as "k1"
    // would merge them into one row.
    two->setValue(Note::key, QStringLiteral("k2"));
    context.insert(one);
    context.insert(two);
    ASSERT_TRUE(context.save());
    EXPECT_FALSE(*one == *two);

    auto again = context.fetch(FetchDescriptor<Note> { Note::Key::key == QStringLiteral("k1") });
    EXPECT_EQ(again->front(), one); // one object per row in a context
    // A second context builds its own object for the same row. The pointers differ, but the two
    // compare equal and have the same hash, so either can be used to look up the other in a hashed
    // container.
    auto other = container->makeContext();
    ASSERT_TRUE(other);
    auto elsewhere = (*other)->fetch(FetchDescriptor<Note> { Note::Key::key == QStringLiteral("k1") })->front();
    EXPECT_NE(elsewhere.get(), one.get());
    EXPECT_TRUE(*elsewhere == *one);
    EXPECT_EQ(qHash(*elsewhere), qHash(*one));
    EXPECT_EQ(context.object(one->persistentModelID()), one);
}

TEST(ObjectStore, SettersAnnounceTheChangedProperty)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    auto note = std::make_shared<Note>("k", "t", 1);
    context.insert(note);
    ASSERT_TRUE(context.save());
    // Attached only after the first save, so the spy counts nothing from creating or inserting the
    // note.
    QSignalSpy spy(&context, &ModelContext::objectChanged);
    note->setValue(Note::title, QStringLiteral("new"));
    note->setValue(Note::title, QStringLiteral("new")); // no change, no announcement
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<ModelObject *>(), note.get());
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("title"));
    EXPECT_TRUE(note->hasChanges());

    // Linking announces both sides.
    spy.clear();
    auto part = std::make_shared<Part>("p");
    context.insert(part);
    // One call changes two objects: the part announces its "note", then the note announces its
    // "parts". The insert of the part just before adds no announcement of its own, or the list
    // would be longer.
    part->setOwner(note);
    QStringList announced;
    for (const auto &call : spy)
        announced.append(call[1].toString());
    EXPECT_EQ(announced, (QStringList{"note", "parts"}));
}

TEST(ObjectStore, UniqueKeyUpsertsAndSaveReportsRows)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    QSignalSpy spy(container.get(), &ModelContainer::didSave);
    auto first = std::make_shared<Note>("k", "first", 1);
    context.insert(first);
    auto saved = context.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->insertedKeys(QStringLiteral("Note")), QStringList { QStringLiteral("k") });

    // A new object with a key that is already stored. The save turns the insert into an update of
    // that row and reports it as updated, not inserted. Afterwards both objects stand for the same
    // row, so the first one shows the second one's title.
    auto second = std::make_shared<Note>("k", "second", 2);
    context.insert(second);
    saved = context.save();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->inserted.isEmpty());
    EXPECT_EQ(saved->updatedKeys(QStringLiteral("Note")), QStringList { QStringLiteral("k") });
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->titleText(), QStringLiteral("second"));

    auto rows = context.fetch(FetchDescriptor<Note> {});
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front()->titleText(), QStringLiteral("second"));
    EXPECT_EQ(rows->front()->value(Note::score).toLongLong(), 2);
    // One announcement for each of the two saves that wrote something.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(context.save()->isEmpty()); // nothing to write, nothing announced
    EXPECT_EQ(spy.count(), 2);
}

// One save of many new rows where some keys are taken: by a stored row, and
// by a row inserted earlier in the same save.
TEST(ObjectStore, ABatchWithTakenKeysUpdatesThoseRows)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    // Saved on its own beforehand, so that the later insert with this key meets a row that is
    // already in the store.
    context.insert(std::make_shared<Note>("stored", "old", 0));
    ASSERT_TRUE(context.save());

    // Keys "0" to "49". "7" is among them and is inserted a second time below, within the same
    // save.
    for (int n = 0; n < 50; ++n)
        context.insert(std::make_shared<Note>(QString::number(n), QStringLiteral("new %1").arg(n), n));
    context.insert(std::make_shared<Note>("stored", "replaced", 100));
    context.insert(std::make_shared<Note>("7", "seven again", 107));
    auto saved = context.save();
    ASSERT_TRUE(saved);
    // The 50 keys from the loop count as inserted. "7" is reported twice, once as inserted and
    // once as updated, because its second insert landed on a row that this very save had written.
    EXPECT_EQ(saved->inserted.size(), 50);
    QStringList updated = saved->updatedKeys(QStringLiteral("Note"));
    updated.sort();
    EXPECT_EQ(updated, (QStringList { QStringLiteral("7"), QStringLiteral("stored") }));

    // Read through another context, so the values come from the store and not from objects in
    // memory: 50 new rows plus the older one make 51. Key "8" is checked as a neighbour that no
    // repeated key touched.
    auto other = container->makeContext();
    EXPECT_EQ(*(*other)->fetchCount(FetchDescriptor<Note> {}), 51);
    for (const auto &[key, title, score] : { std::tuple { "stored", "replaced", 100 }, std::tuple { "7", "seven again", 107 },
             std::tuple { "8", "new 8", 8 } }) {
        auto rows = (*other)->fetch(FetchDescriptor<Note> { Note::Key::key == QString::fromLatin1(key) });
        ASSERT_EQ(rows->size(), 1u) << key;
        EXPECT_EQ(rows->front()->titleText(), QString::fromUtf8(title)) << key;
        EXPECT_EQ(rows->front()->value(Note::score).toLongLong(), score) << key;
    }
}

TEST(ObjectStore, FailedSaveWritesNothingAndKeepsTheChanges)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    auto a = std::make_shared<Note>("a", "a", 1);
    auto b = std::make_shared<Note>("b", "b", 1);
    context.insert(a);
    context.insert(b);
    ASSERT_TRUE(context.save());

    // Nothing is wrong with this insert or with the title change after it. They share the save
    // with the colliding key and must not reach the store without it.
    context.insert(std::make_shared<Note>("c", "c", 1));
    a->setValue(Note::title, QStringLiteral("changed"));
    // Only a new object takes over the row of a taken key. Changing the key of a stored note to a
    // taken one is an error.
    b->setValue(Note::key, QStringLiteral("a")); // collides with a's key: the update fails
    auto saved = context.save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code(), ObjectStoreError::Code::saveFailed);
    // The changes stay pending, so the caller can put the cause right and save again without
    // redoing the rest.
    EXPECT_TRUE(context.hasChanges());

    auto other = container->makeContext();
    // Seen from another context there are still two notes, and "a" has its old title: the whole
    // save was undone, including the parts that could have succeeded.
    EXPECT_EQ(*(*other)->fetchCount(FetchDescriptor<Note> {}), 2);
    EXPECT_EQ((*other)->fetch(FetchDescriptor<Note> { Note::Key::key == QStringLiteral("a") })->front()->titleText(),
        QStringLiteral("a"));

    // Taking back the one bad change is enough. The pending insert of "c" is written now, which
    // makes three notes.
    b->setValue(Note::key, QStringLiteral("b"));
    ASSERT_TRUE(context.save());
    EXPECT_EQ(*(*other)->fetchCount(FetchDescriptor<Note> {}), 3);
}

TEST(ObjectStore, RelationshipCascadeAndNullify)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();

    // A graph built before the insert comes along whole.
    auto note = std::make_shared<Note>("n", "n", 1);
    auto p1 = std::make_shared<Part>("p1");
    auto p2 = std::make_shared<Part>("p2");
    auto p3 = std::make_shared<Part>("p3");
    // The link is set from the note's side by naming the relationship that the part holds. The
    // next part uses its own setter, and both ways have to fill the same parts() list.
    note->addRelatedObject(Part::entityDescription(), Part::note, p1);
    p2->setOwner(note); // from the other side
    note->addRelatedObject(Part::entityDescription(), Part::note, p3);
    // Only the note is inserted. The three parts follow through their links, so none of them needs
    // an insert of its own.
    context.insert(note);
    EXPECT_EQ(note->parts().size(), 3u);
    ASSERT_TRUE(context.save());
    // A related object works as a value in a predicate: this counts the parts whose owner is this
    // note.
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Part> { Part::Key::note == note }), 3);

    // Read back in a fresh context: the links are stored.
    auto fresh = container->makeContext();
    auto storedNote = (*fresh)->fetch(FetchDescriptor<Note> {})->front();
    EXPECT_EQ(storedNote->parts().size(), 3u);
    EXPECT_TRUE(*storedNote->parts().front()->owner() == *storedNote);

    // Deleting a part leaves the note and its other parts.
    context.remove(p2);
    // The note's list shrinks as soon as the part is removed, before the save.
    EXPECT_EQ(note->parts().size(), 2u);
    ASSERT_TRUE(context.save());
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Note> {}), 1);
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Part> {}), 2);

    // Unlinking keeps the part, with no owner.
    note->removeRelatedObject(Part::entityDescription(), Part::note, p3);
    EXPECT_EQ(p3->owner(), nullptr);
    ASSERT_TRUE(context.save());
    // A null note in the predicate means "has no owner", which by now is true of the third part
    // alone.
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Part> { Part::Key::note == std::shared_ptr<Note>() }), 1);

    // Deleting the note deletes the parts it still has.
    context.remove(note);
    EXPECT_TRUE(p1->isDeleted());
    EXPECT_FALSE(p3->isDeleted());
    auto saved = context.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->deleted.size(), 2);
    EXPECT_EQ(*context.fetchCount(FetchDescriptor<Part> {}), 1);
    EXPECT_EQ(context.fetch(FetchDescriptor<Part> {})->front()->nameText(), QStringLiteral("p3"));
}

TEST(ObjectStore, LinksToRowsInsertedLaterInTheSameSaveAreStored)
{
    TempFolder folder;
    // Folders have a schema of their own, with a link from a folder to another folder. Rows of one
    // table can therefore depend on each other, and no order of tables settles which has to be
    // written first.
    auto opened = ModelContainer::open(folderSchema(), ModelConfiguration::file(folder.filePath("Folders.sqlite")));
    ASSERT_TRUE(opened);
    auto container = *opened;
    ModelContext &context = container->mainContext();

    // Inserting the leaf brings its parents along after it: each row points at one written later.
    auto root = std::make_shared<Folder>(QStringLiteral("root"));
    auto mid = std::make_shared<Folder>(QStringLiteral("mid"));
    auto leaf = std::make_shared<Folder>(QStringLiteral("leaf"));
    mid->setParentFolder(root);
    leaf->setParentFolder(mid);
    context.insert(leaf);
    ASSERT_TRUE(context.save());
    // A stored folder moved under a new one in the next save.
    auto top = std::make_shared<Folder>(QStringLiteral("top"));
    context.insert(top);
    // The root already has a row, so this save has to combine an update with the insert of the row
    // that the update points to.
    root->setParentFolder(top);
    ASSERT_TRUE(context.save());

    // A fresh context shows the links as they were written to the store; the objects above would
    // show them even if they had been lost in the save.
    auto fresh = container->makeContext();
    auto folders = (*fresh)->fetch(FetchDescriptor<Folder> {});
    ASSERT_TRUE(folders);
    // Each folder's name with its parent's name, and "-" for a folder without a parent.
    QMap<QString, QString> parentOf;
    for (const auto &f : *folders)
        parentOf[f->nameText()] = f->parentFolder() ? f->parentFolder()->nameText() : QStringLiteral("-");
    const QMap<QString, QString> expected { { QStringLiteral("leaf"), QStringLiteral("mid") },
        { QStringLiteral("mid"), QStringLiteral("root") }, { QStringLiteral("root"), QStringLiteral("top") },
        { QStringLiteral("top"), QStringLiteral("-") } };
    EXPECT_EQ(parentOf, expected);
}

// Labels follow another rule than parts: deleting the owner leaves them in place and clears their
// link.
TEST(ObjectStore, DeletingANoteUnlinksItsLabels)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    auto note = std::make_shared<Note>("n", "n", 1);
    auto label = std::make_shared<Label>("l");
    context.insert(note);
    // The label is not inserted explicitly. Linking it to a note that is in the context brings it
    // in, and the save below stores it.
    label->setOwner(note);
    ASSERT_TRUE(context.save());
    context.remove(note);
    // The link is cleared when the note is removed, not only when the context is saved. The save
    // then writes one deletion, the note, and one update, the label.
    EXPECT_EQ(label->owner(), nullptr);
    EXPECT_FALSE(label->isDeleted());
    auto saved = context.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->deleted.size(), 1);
    EXPECT_EQ(saved->updated.size(), 1);
    auto fresh = container->makeContext();
    auto labels = (*fresh)->fetch(FetchDescriptor<Label> {});
    ASSERT_EQ(labels->size(), 1u);
    EXPECT_EQ(labels->front()->owner(), nullptr);
}

TEST(ObjectStore, DeleteAllAppliesTheRulesInSql)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &context = container->mainContext();
    std::vector<std::shared_ptr<Note>> notes;
    // Four notes with the scores 0 to 3, each with two parts and one label: 8 parts and 4 labels
    // in all. The limit of 2 used below cuts each of these numbers in half.
    for (int i = 0; i < 4; ++i) {
        auto note = std::make_shared<Note>(QStringLiteral("n%1").arg(i), QStringLiteral("t"), i);
        context.insert(note);
        for (int p = 0; p < 2; ++p)
            note->addRelatedObject(Part::entityDescription(), Part::note, std::make_shared<Part>(QStringLiteral("p")));
        auto label = std::make_shared<Label>(QStringLiteral("l%1").arg(i));
        label->setOwner(note);
        notes.push_back(note);
    }
    ASSERT_TRUE(context.save());
    // Both parts are picked while their notes still list them, to show later that objects already
    // in memory learn of a deletion made in the database.
    auto keptPart = notes[0]->parts().front();
    auto doomedPart = notes[3]->parts().front();
    // Its score of 9 matches as well, but it has no row yet, so deleting in the database alone
    // would leave it waiting for the next save.
    auto unsaved = std::make_shared<Note>("n9", "t", 9);
    context.insert(unsaved);

    QSignalSpy spy(container.get(), &ModelContainer::didSave);
    // Deletes and saves in one step: there is no save() afterwards, yet the container announces
    // the change once and the context has nothing pending.
    auto changes = context.deleteAll<Note>(Note::Key::score >= 2);
    ASSERT_TRUE(changes) << changes.error().message().toStdString();
    // The unsaved "n9" is missing from the report, since no row of it existed. With the two notes
    // go their four parts, and their two labels count as updated because they lose their link.
    EXPECT_EQ(changes->deletedKeys(QStringLiteral("Note")), (QStringList { "n2", "n3" }));
    EXPECT_EQ(SaveChanges::keysOf(changes->deleted, QStringLiteral("Part")).size(), 4);
    EXPECT_EQ(SaveChanges::keysOf(changes->updated, QStringLiteral("Label")).size(), 2);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(notes[3]->isDeleted());
    EXPECT_TRUE(doomedPart->isDeleted());
    EXPECT_FALSE(keptPart->isDeleted());
    EXPECT_TRUE(unsaved->isDeleted()); // a matching unsaved insert is dropped
    EXPECT_FALSE(context.hasChanges());

    auto fresh = container->makeContext();
    EXPECT_EQ(keysOf(*(*fresh)->fetch(FetchDescriptor<Note> { {}, { Note::Key::key.ascending() } })),
        (QStringList { "n0", "n1" }));
    // Half of the parts are left, but all four labels. Two of those now have no note.
    EXPECT_EQ(*(*fresh)->fetchCount(FetchDescriptor<Part> {}), 4);
    EXPECT_EQ(*(*fresh)->fetchCount(FetchDescriptor<Label> {}), 4);
    EXPECT_EQ(
        *(*fresh)->fetchCount(FetchDescriptor<Label> { Predicate::relatedTo(QStringLiteral("note"), nullptr) }), 2);
}

TEST(ObjectStore, BackgroundContextOnAnotherThread)
{
    TempFolder folder;
    auto container = openStore(folder);
    ModelContext &main = container->mainContext();
    auto shown = std::make_shared<Note>("main", "from main", 1);
    main.insert(shown);
    ASSERT_TRUE(main.save());

    std::vector<SaveChanges> observed;
    QThread *observedOn = nullptr;
    // Connected after the first save, so the first entry recorded is the worker's. Naming the
    // container as receiver makes Qt run the function on the container's thread, whichever thread
    // saved; the two plain variables are therefore not touched by the worker.
    QObject::connect(container.get(), &ModelContainer::didSave, container.get(), [&](const SaveChanges &changes) {
        observed.push_back(changes);
        observedOn = QThread::currentThread();
    });

    // The starting value means the worker never got as far as counting, and -2, set in the worker,
    // means the count failed. The variables are atomic because one thread writes them and another
    // reads them.
    std::atomic<qint64> seenByWorker = -1;
    std::atomic<bool> workerSaved = false;
    std::atomic<bool> wrongThreadRefused = false;
    QThread *worker = QThread::create([&] {
        // Made on the worker itself, because a context belongs to one thread. If this fails the
        // worker just ends, and the starting values make the expectations below fail.
        auto context = container->makeContext();
        if (!context)
            return;
        seenByWorker = (*context)->fetchCount(FetchDescriptor<Note> {}).value_or(-2);
        auto mine = (*context)->fetch(FetchDescriptor<Note> { Note::Key::key == QStringLiteral("main") });
        if (mine && !mine->empty())
            mine->front()->setValue(Note::title, QStringLiteral("edited on worker"));
        (*context)->insert(std::make_shared<Note>("worker", "from worker", 2));
        workerSaved = bool((*context)->save());
        // The main context refuses work off its thread.
        wrongThreadRefused = !container->mainContext().fetch(FetchDescriptor<Note> {});
    });
    worker->start();
    // Wait for the end before deleting: destroying a QThread that is still running aborts the
    // program.
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished(); }));
    delete worker;
    EXPECT_EQ(seenByWorker, 1);
    EXPECT_TRUE(workerSaved);
    EXPECT_TRUE(wrongThreadRefused);

    // The announcement reaches this thread through its event loop, so it may arrive some time
    // after the worker has finished. That is why there is a second wait.
    ASSERT_TRUE(waitUntil([&] { return !observed.empty(); }));
    EXPECT_EQ(observedOn, container->thread());
    EXPECT_EQ(observed.front().insertedKeys(QStringLiteral("Note")), QStringList { QStringLiteral("worker") });
    EXPECT_EQ(observed.front().updatedKeys(QStringLiteral("Note")), QStringList { QStringLiteral("main") });
    // The main context merged the change into the object it already had.
    EXPECT_EQ(shown->titleText(), QStringLiteral("edited on worker"));
    // Its own note and the worker's.
    EXPECT_EQ(*main.fetchCount(FetchDescriptor<Note> {}), 2);
}

TEST(ObjectStore, InMemoryStoreSharesItsRowsWithOtherContexts)
{
    // No file is involved here, so the rows that the second context sees can only come from the
    // memory the container shares among its contexts.
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::inMemory());
    ASSERT_TRUE(container);
    ModelContext &main = (*container)->mainContext();
    main.insert(std::make_shared<Note>("m", "m", 1));
    ASSERT_TRUE(main.save());

    std::atomic<qint64> seen = -1;
    std::atomic<bool> saved = false;
    QThread *worker = QThread::create([&] {
        auto context = (*container)->makeContext();
        // The row saved on the main thread has to be visible here at once. As above, -1 would mean
        // the worker never counted, and -2 that counting failed.
        seen = (*context)->fetchCount(FetchDescriptor<Note> {}).value_or(-2);
        (*context)->insert(std::make_shared<Note>("w", "w", 2));
        saved = bool((*context)->save());
    });
    worker->start();
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished(); }));
    delete worker;
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(saved);
    EXPECT_EQ(*main.fetchCount(FetchDescriptor<Note> {}), 2);

    // Another in-memory container is another store.
    auto second = ModelContainer::open(testSchema(), ModelConfiguration::inMemory());
    // Opened with the same configuration while the first store is still alive and holds two rows,
    // but none of them shows up here.
    EXPECT_EQ(*(*second)->mainContext().fetchCount(FetchDescriptor<Note> {}), 0);
}

TEST(ObjectStore, ValuesRoundTripThroughTheFile)
{
    TempFolder folder;
    const QDateTime when(QDate(2023, 12, 31), QTime(23, 59, 58, 999), Qt::UTC);
    {
        // This container lives only inside the block. It is gone before the folder is opened
        // again, so everything checked afterwards was read from the file.
        auto container = openStore(folder);
        // The score does not fit into 32 bits, which end at -2147483648, and the title mixes
        // quotation marks with characters beyond ASCII.
        auto note = std::make_shared<Note>("k", QStringLiteral("Tïtle 🍒 'quoted' \"double\""), -9000000000LL);
        note->setValue(Note::rating, 0.1);
        note->setValue(Note::when, when);
        // A comma, quotation marks and an empty text inside the list: joining the texts with a
        // separator could not give back the same three entries.
        note->setValue(Note::labels, QStringList { QStringLiteral("a,b"), QStringLiteral("\"c\""), QString() });
        // The length is given explicitly because the data starts with a zero byte, where a plain C
        // string would already end.
        note->setValue(Note::blob, QByteArray("\0\1\2", 3));
        note->setValue(Note::comment, QString()); // empty, not absent
        container->mainContext().insert(note);
        ASSERT_TRUE(container->mainContext().save());
    }
    auto container = openStore(folder);
    auto note = container->mainContext().fetch(FetchDescriptor<Note> {})->front();
    EXPECT_EQ(note->titleText(), QStringLiteral("Tïtle 🍒 'quoted' \"double\""));
    EXPECT_EQ(note->value(Note::score).toLongLong(), -9000000000LL);
    EXPECT_DOUBLE_EQ(note->value(Note::rating).toDouble(), 0.1);
    EXPECT_EQ(note->value(Note::when).toDateTime(), when);
    EXPECT_EQ(note->value(Note::labels).toStringList(),
        (QStringList { QStringLiteral("a,b"), QStringLiteral("\"c\""), QString() }));
    EXPECT_EQ(note->value(Note::blob).toByteArray(), QByteArray("\0\1\2", 3));
    // First check that the comment is there at all, then that it is empty. An absent comment would
    // fail the first of these.
    ASSERT_TRUE(note->commentText().has_value());
    EXPECT_TRUE(note->commentText()->isEmpty());
}

TEST(ObjectStore, AFullDiskIsReportedOnceWithoutARollbackComplaint)
{
    TempFolder folder;
    // Works on a bare connection, without a container or context, so the transaction and the way
    // its error is turned into a report are tested by themselves.
    auto connection = StoreConnection::open(ModelConfiguration::file(folder.filePath("full.sqlite")));
    ASSERT_TRUE(connection);
    StoreConnection &store = **connection;
    store.execute(QStringLiteral("CREATE TABLE t (x BLOB)"));
    // The file may not grow past what it holds now: the next page written is one too many.
    SQLite::Statement pages(store.database(), "PRAGMA page_count");
    ASSERT_TRUE(pages.executeStep());
    store.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.getColumn(0).getInt64()));

    // Anything printed while the write fails is collected, so that a second complaint, for example
    // from the rollback, is noticed.
    testing::internal::CaptureStdout();
    std::optional<ObjectStoreError> error;
    try {
        // The insert throws before commit() is reached, so the transaction object is destroyed
        // while still open. SQLite may already have rolled back by itself when the database is
        // full, and a rollback after that is an error of its own, which must not be reported as
        // well.
        StoreTransaction transaction(store);
        // A million bytes need far more pages than the limit leaves, so this write cannot succeed.
        store.execute(QStringLiteral("INSERT INTO t VALUES (zeroblob(1000000))"));
        transaction.commit();
    } catch (const std::exception &e) {
        // The exception becomes an error value with the code chosen here, and it is the only
        // report of the failure.
        error = StoreConnection::errorFrom(e, ObjectStoreError::Code::saveFailed, QStringLiteral("full.sqlite"));
    }
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), ObjectStoreError::Code::saveFailed);
    EXPECT_NE(error->message().indexOf(QStringLiteral("full")), -1) << error->message().toStdString();
    EXPECT_EQ(out, "") << "the failed write is the caller's to report, once";

    // The connection is usable again: nothing of the failed transaction holds it.
    store.execute(QStringLiteral("PRAGMA max_page_count = 100000"));
    // A transaction cannot begin while another is open on the same connection, so this only works
    // if the failed one has really ended.
    StoreTransaction again(store);
    store.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    again.commit();
}

TEST_F(SampleNotes, ReadValuesGivesTheStoredColumnsInFetchOrder)
{
    using K = Note::Key;
    auto context = container->makeContext();
    ASSERT_TRUE(context);
    // The order here fixes the column numbers used in the callback: 0 is the key, 1 the labels, 2
    // the comment, 3 the time and 4 the flag.
    const QStringList attributes { QStringLiteral("key"), QStringLiteral("labels"), QStringLiteral("comment"),
        QStringLiteral("when"), QStringLiteral("flag") };
    // Writes each row as key:labels:comment, with "+" between labels and "-" for an absent
    // comment. Note "c" becomes "c::", no labels and an empty but present comment, while "d" ends
    // in "-".
    auto read = [&](const FetchDescriptor<Note> &descriptor) {
        QStringList rows;
        auto count = (*context)->readValues(descriptor.request(), attributes, [&](const StoredRow &row) {
            const std::optional<QString> comment = row.optionalText(2);
            rows.append(row.text(0) + QLatin1Char(':') + row.textList(1).join(QLatin1Char('+')) + QLatin1Char(':')
                + comment.value_or(QStringLiteral("-")));
            // Typed reads give what the stored object holds.
            auto object = std::static_pointer_cast<Note>(
                (*context)->fetch(FetchDescriptor<Note> { Note::Key::key == row.text(0) })->front());
            // The same note is fetched as an object for every row, so the typed reads, and the
            // generic value() below, are held against what a normal fetch gives.
            EXPECT_EQ(row.timestamp(3), object->value(Note::when).toDateTime());
            EXPECT_EQ(row.boolean(4), object->value(Note::flag).toBool());
            for (int i = 0; i < attributes.size(); ++i)
                EXPECT_EQ(row.value(i), object->value(attributes[i])) << attributes[i].toStdString();
        });
        EXPECT_TRUE(count);
        // The returned number has to be the number of rows handed to the callback.
        EXPECT_EQ(count ? *count : -1, rows.size());
        return rows.join(QLatin1Char(' '));
    };
    // The same rows, in the same order, as fetching objects: with and without a limit.
    const FetchDescriptor<Note> byScore { K::score >= 3, { K::score.descending(), K::key.ascending() } };
    EXPECT_EQ(read(byScore), QStringLiteral("c:: a:fruit+Red:x b:fruit:- d:red:-"));
    EXPECT_EQ(read({ K::score >= 3, { K::score.descending(), K::key.ascending() }, 2 }),
        QStringLiteral("c:: a:fruit+Red:x"));
    EXPECT_EQ(read({ K::labels.contains(QStringLiteral("🍒")) }), QStringLiteral("f:🍒:-"));

    // Only what is saved: a context's own unsaved changes are not seen.
    auto note = std::make_shared<Note>(QStringLiteral("g"), QStringLiteral("new"), 99);
    (*context)->insert(note);
    // With a score of 99 the new note would lead the list if pending changes were included. A
    // fetch of objects does include them, which is the difference to keep in mind when choosing
    // between the two.
    EXPECT_EQ(read(byScore), QStringLiteral("c:: a:fruit+Red:x b:fruit:- d:red:-"));

    // An unknown column is refused before any row is delivered; the callback records a failure if
    // it is ever called.
    auto unknown = (*context)->readValues(FetchDescriptor<Note> {}.request(), { QStringLiteral("nothing") },
        [](const StoredRow &) { ADD_FAILURE(); });
    EXPECT_FALSE(unknown);
}

// A limited read counts every match in its own statement: the count stays
// the whole match's whatever part of it the limit and offset read, also when
// they read nothing.
TEST_F(SampleNotes, ReadValuesCountingCountsTheWholeMatch)
{
    using K = Note::Key;
    auto context = container->makeContext();
    ASSERT_TRUE(context);
    // Four notes reach a score of 3, in the order c, a, b, d. Limit and offset only choose which
    // of them are read: with limit 2 and offset 10 no row comes back, yet the match is still 4. A
    // row that merely carried the count along would be missing in just that case.
    const struct {
        const char *name;
        Predicate predicate;
        std::optional<qint64> limit;
        qint64 offset;
        QString rows;
        qint64 matched;
    } cases[] = {
        { "first page of four", K::score >= 3, 2, 0, QStringLiteral("c a"), 4 },
        { "page larger than the match", K::score >= 3, 10, 0, QStringLiteral("c a b d"), 4 },
        { "a later page", K::score >= 3, 2, 2, QStringLiteral("b d"), 4 },
        { "a page past the end", K::score >= 3, 2, 10, QString(), 4 },
        { "no limit", K::score >= 3, std::nullopt, 0, QStringLiteral("c a b d"), 4 },
        { "a zero limit", K::score >= 3, 0, 0, QString(), 4 },
        { "nothing matches", K::score > 1000, 2, 0, QString(), 0 },
        { "nothing matches past the start", K::score > 1000, 2, 4, QString(), 0 },
    };
    for (const auto &c : cases) {
        const FetchDescriptor<Note> descriptor { c.predicate, { K::score.descending(), K::key.ascending() }, c.limit,
            c.offset };
        QStringList rows;
        const auto read = (*context)->readValuesCounting(descriptor.request(), { QStringLiteral("key") },
            [&](const StoredRow &row) { rows.append(row.text(0)); });
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(rows.join(QLatin1Char(' ')), c.rows) << c.name;
        // The result holds two numbers: how many rows were delivered, and how many match in all.
        // They differ whenever the limit or offset leaves something out.
        EXPECT_EQ(read->read, rows.size()) << c.name;
        EXPECT_EQ(read->matched, c.matched) << c.name;
        // The same count as counting alone.
        EXPECT_EQ(read->matched, *(*context)->fetchCount(FetchDescriptor<Note> { c.predicate })) << c.name;
    }
}

TEST(ObjectStore, TextListsKeepEveryText)
{
    TempFolder folder;
    auto container = openStore(folder);
    ASSERT_TRUE(container);
    // The first three are easily mixed up once written as text: no entries, one empty entry, and
    // two empty entries. The others hold characters that a list format itself might use, such as
    // commas, brackets, quotation marks, backslashes and line breaks.
    const std::vector<QStringList> lists = {
        {},
        { QString() },
        { QString(), QString() },
        { QStringLiteral("plain"), QStringLiteral("two words") },
        { QStringLiteral("a,b"), QStringLiteral("[x]"), QStringLiteral("\"quoted\"") },
        { QStringLiteral("back\\slash"), QStringLiteral("line\nbreak"), QStringLiteral("tab\t") },
        { QStringLiteral("Äpfel"), QStringLiteral("🍒"), QStringLiteral("\u00e9") },
    };
    for (size_t i = 0; i < lists.size(); ++i) {
        // The position is also stored as the score. Sorting by it later puts the notes back in the
        // order of the lists, so they can be compared index by index.
        auto note = std::make_shared<Note>(QString::number(i), QStringLiteral("t"), qint64(i));
        note->setValue(Note::labels, lists[i]);
        container->mainContext().insert(note);
    }
    ASSERT_TRUE(container->mainContext().save());
    // A fresh context has none of these notes in memory, so the lists have to be read back from
    // their stored form.
    auto context = container->makeContext();
    auto notes = (*context)->fetch(FetchDescriptor<Note> { {}, { Note::Key::score.ascending() } });
    ASSERT_TRUE(notes);
    // Has to stop the test on failure, since the loop below uses the same index for both.
    ASSERT_EQ(notes->size(), lists.size());
    for (size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ((*notes)[i]->value(Note::labels).toStringList(), lists[i]) << i;
}

// What a large save or read left in a connection's page cache is handed back
// when a job ends (FreeMemory::release), while the connection stays open.
TEST(ObjectStore, FinishedJobEmptiesThePageCacheOfOpenConnections)
{
    TempFolder folder;
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(folder.filePath("Model.sqlite")));
    ASSERT_TRUE(container);
    ModelContext &context = (*container)->mainContext();
    // 3000 titles of 400 characters each are about 1.2 million characters, enough to put the pages
    // well above the limit checked below.
    for (int i = 0; i < 3000; ++i)
        context.insert(std::make_shared<Note>(QStringLiteral("n%1").arg(i), QString(400, QLatin1Char('x')), i));
    ASSERT_TRUE(context.save());
    ASSERT_EQ(context.fetchCount(FetchDescriptor<Note> {}).value_or(0), 3000);
    // SQLite counts the memory it holds for the whole process, not for one connection. Nothing
    // else happens between the two readings, so the difference is what the release gave back.
    const sqlite3_int64 filled = sqlite3_memory_used();
    FreeMemory::release();
    const sqlite3_int64 emptied = sqlite3_memory_used();
    // The notes take well over a megabyte of pages.
    EXPECT_GT(filled - emptied, 1000000) << filled << " -> " << emptied;
    // The connection has to go on working after its cache is emptied, reading the pages it needs
    // again.
    EXPECT_EQ(context.fetchCount(FetchDescriptor<Note> {}).value_or(0), 3000);
}
