// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/collections/CollectionValidator.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFile>

namespace {

// Runs the validator's cleanup over a real folder tree and checks which collection rows survive
// it. Every path in the two lists first gets a row, and the rows left afterwards must be exactly
// the keep list. The order counts: the rows are saved before the cleanup, and the plain file at
// Fresh is marked as recently created before it runs.
TEST(CollectionValidator, DeletesRowsThatAreNotFoldersOfArchiv)
{
    TestLibrary library;
    const QString a = library.archiv;
    QDir().mkpath(a + QStringLiteral("/Work/Inner"));
    // Shares the leading text of Archiv's path without lying in it, so a bare prefix comparison
    // would keep this row.
    QDir().mkpath(library.root + QStringLiteral("/Archiv2/Work"));
    writeTestFile(a + QStringLiteral("/file.txt"), "x");
    TempFolder outside;
    ASSERT_TRUE(QFile::link(outside.path(), a + QStringLiteral("/LinkOut")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../Work"), a + QStringLiteral("/Work/LinkIn")));
    // A link's target is read from the folder holding it: from Work, one step up is Archiv, two
    // the library root and three its parent, so this leaves the library, while ../Work above leads
    // back into Archiv.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../.."), a + QStringLiteral("/Work/LinkUp")));
    ASSERT_TRUE(QFile::link(a + QStringLiteral("/nowhere"), a + QStringLiteral("/Dangling")));

    const QStringList keep = {
        a + QStringLiteral("/Work"),
        a + QStringLiteral("/Work/Inner"),
        a + QStringLiteral("/Missing"),
        a + QStringLiteral("/Work/LinkIn"),
        a + QStringLiteral("/Dangling"),
        library.collectionsRoot,
        library.collectionPath(QStringLiteral("Anything")),
        a + QStringLiteral("/Fresh"),
    };
    const QStringList remove = {
        a,
        library.root,
        library.root + QStringLiteral("/Archiv2/Work"),
        a + QStringLiteral("/Work/../../Elsewhere"),
        a + QStringLiteral("/file.txt"),
        a + QStringLiteral("/LinkOut"),
        a + QStringLiteral("/Work/LinkUp"),
        a + QStringLiteral("/LinkOut/Below"),
    };
    for (const QString &path : keep + remove)
        library.context().insert(std::make_shared<Collection>(path));
    ASSERT_TRUE(library.context().save());
    // file.txt is a plain file too and loses its row; the mark set below is what spares this one.
    writeTestFile(a + QStringLiteral("/Fresh"), "a file, but just created");

    CollectionValidator validator;
    validator.markRecentlyCreated(a + QStringLiteral("/Fresh"));
    EXPECT_EQ(validator.cleanupInvalidCollections(library.root, library.context()), remove.size());
    auto rows = library.context().fetch(FetchDescriptor<Collection>{});
    QStringList left;
    for (const auto &row : *rows)
        left.append(row->path());
    // The fetch asks for no order, so both lists are sorted before they are compared.
    left.sort();
    QStringList expected = keep;
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(validator.invalidReason(library.root + QStringLiteral("/Archiv2/Work"), a, library.collectionsRoot),
              QStringLiteral("outside Archiv"));
    EXPECT_TRUE(QFile::exists(a + QStringLiteral("/file.txt"))); // rows only, never folders

    // A second run finds nothing more to delete, and Fresh is still spared.
    EXPECT_EQ(validator.cleanupInvalidCollections(library.root, library.context()), 0);
    const QString output = capturedOutput(
        [&] { validator.validateCollections(library.root + QStringLiteral("/nope"), library.context()); });
    EXPECT_TRUE(output.contains(QStringLiteral("Cannot validate collections: library URL does not exist")));
}

} // namespace
