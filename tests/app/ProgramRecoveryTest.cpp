// SPDX-License-Identifier: AGPL-3.0-or-later
// What the program itself does at launch with library files it cannot use as
// they are: the built program in a home of its own, real store and index files.
#include "ProgramProcess.h"
#include "TestHelpers.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<Item> makeItem(const QString &uuid, const QString &title)
{
    return std::make_shared<Item>(uuid, QStringLiteral("http://127.0.0.1:9/") + uuid, std::nullopt, title,
                                  QStringList(), QStringLiteral("127.0.0.1"), QDateTime::currentDateTimeUtc(),
                                  QStringList());
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class ProgramLaunch : public ::testing::Test
{
protected:
    QString library() const { return home.filePath(QStringLiteral("Documents/Pellorin")); }
    QString database() const { return library() + QStringLiteral("/Database"); }

    TempFolder home;
    ProgramProcess program{programEnvironment(home.path())};
};

} // namespace

TEST_F(ProgramLaunch, AStoreOfANewerVersionIsRefusedAndOutlivesThePurge)
{
    const QString store = database() + QStringLiteral("/Model.sqlite");
    QDir().mkpath(database());
    {
        auto newer = ModelContainer::open(Schema(QStringLiteral("2.0.0"), {&Item::entityDescription()}),
                                          ModelConfiguration::file(store));
        ASSERT_TRUE(newer);
        (*newer)->mainContext().insert(makeItem(QStringLiteral("from-a-newer-version"), QStringLiteral("Kept")));
        ASSERT_TRUE((*newer)->mainContext().save());
    }
    const QByteArray before = readTestFile(store);

    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForOutput("the library's store is not open — the library is not loaded"))
        << program.output().constData();
    program.terminate();

    const QByteArray said = QByteArray("❌ Refusing the store ") + store.toUtf8()
        + ": the file has schema version 2.0.0, this version reads up to 1.0.0";
    EXPECT_TRUE(program.output().contains(said)) << program.output().constData();
    EXPECT_FALSE(program.output().contains("Attempting to recover")) << program.output().constData();
    EXPECT_EQ(readTestFile(store), before);
    EXPECT_EQ(filesIn(database()), QStringList{QStringLiteral("Model.sqlite")});

    // The purge eight days on (entries older than seven days: a cutoff a day ahead) leaves it too.
    FileStructureManager layout;
    layout.setLibraryRootURL(library());
    ASSERT_TRUE(layout.purgeTrash(-1));
    EXPECT_EQ(readTestFile(store), before);
}
