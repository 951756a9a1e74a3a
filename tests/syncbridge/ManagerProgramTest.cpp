// SPDX-License-Identifier: AGPL-3.0-or-later
// Two runs of the program itself, each with a home and a library of its own,
// syncing through one shared folder: a page captured through a "pellorin:"
// link on one shows up in the other's library.
#include "ProgramProcess.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"

#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include "Tarvane/journal/EpochFile.h"

#include "FixtureServer.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The item folder under `archiv` whose meta.json names `url`, if any.
QString itemFolderNaming(const QString &archiv, const QByteArray &url)
{
    QDirIterator it(archiv, { QStringLiteral("meta.json") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(url))
            return QFileInfo(path).absolutePath();
    }
    return {};
}

} // namespace

TEST(ManagerProgram, APageCapturedOnOneShowsInTheOthersLibrary)
{
    FixtureServer server;
    server.respond("/harbour.html",
        { 200, "<html><head><title>Harbour seals</title></head><body><p>The seals haul out at low tide "
               "(pinnipedword).</p></body></html>" });
    const QUrl page = server.url(QStringLiteral("/harbour.html"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("url"), QString::fromUtf8(QUrl::toPercentEncoding(page.toString())));
    query.addQueryItem(QStringLiteral("mode"), QStringLiteral("quickurl"));
    QUrl link(QStringLiteral("pellorin://capture"));
    link.setQuery(query);

    // Short names: the browser's sockets live below the homes.
    TempFolder root;
    const QString shared = root.filePath(QStringLiteral("s"));
    QDir().mkpath(shared + QStringLiteral("/pellorin-sync"));
    // A journal that already has its epoch, as after its first device.
    EpochFile epoch;
    epoch.epochID = QStringLiteral("program-test-epoch");
    epoch.createdAt = QDateTime::currentDateTimeUtc();
    epoch.createdBy = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    writeTestFile(shared + QStringLiteral("/pellorin-sync/syncv1/epoch.json"), epoch.encoded());

    const auto environmentFor = [&](const char *name) {
        const QString home = root.filePath(QString::fromLatin1(name));
        writeTestFile(home + QStringLiteral("/.config/Pellorin/Pellorin.conf"),
            "[General]\ndynamicContentWaitTime=1\nsyncProvider=icloud\nsyncFolderPath=" + shared.toUtf8() + "\n");
        QProcessEnvironment environment = programEnvironment(home);
        // Each run keeps its identity in its own home, not in the session's
        // secret service, which both would share.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return std::pair{ home, environment };
    };
    const auto [homeA, environmentA] = environmentFor("a");
    const auto [homeB, environmentB] = environmentFor("b");

    ProgramProcess b(environmentB);
    ASSERT_TRUE(b.start());
    ProgramProcess a(environmentA);
    ASSERT_TRUE(a.start({ link.toString(QUrl::FullyEncoded) }));
    ASSERT_TRUE(a.waitForOutput("✅ Captured ", 120000)) << a.output().constData();
    QElapsedTimer sinceCapture;
    sinceCapture.start();

    const QString archivB = homeB + QStringLiteral("/Documents/Pellorin/Archiv");
    QString folderB;
    ASSERT_TRUE(waitUntil(
        [&] {
            folderB = itemFolderNaming(archivB, page.toString().toUtf8());
            return !folderB.isEmpty() || b.output().contains("❌ Sync");
        },
        120000))
        << "A:\n"
        << a.output().constData() << "\nB:\n"
        << b.output().constData();
    ASSERT_FALSE(folderB.isEmpty()) << b.output().constData();
    std::cout << "The page reached the other library " << sinceCapture.elapsed() << " ms after its capture\n";

    // The page's files came along, and B's store holds the item once B has
    // made what it applied durable (the files land before the row).
    const QString storeB = homeB + QStringLiteral("/Documents/Pellorin/Database/Model.sqlite");
    QString storedUUID;
    QString storedURL;
    ASSERT_TRUE(waitUntil(
        [&] {
            QDirIterator files(folderB, { QStringLiteral("*.html") }, QDir::Files, QDirIterator::Subdirectories);
            if (!files.hasNext())
                return false;
            auto store = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(storeB));
            if (!store)
                return false;
            const auto items = (*store)->mainContext().fetch(FetchDescriptor<Item>{});
            if (!items || items->size() != 1)
                return false;
            storedUUID = items->front()->uuid();
            storedURL = items->front()->url();
            return true;
        },
        60000))
        << b.output().constData();
    EXPECT_TRUE(QFileInfo(folderB).fileName().endsWith(QStringLiteral("__") + storedUUID));
    EXPECT_EQ(storedURL, page.toString());
    a.terminate();
    b.terminate();
    EXPECT_FALSE(a.output().contains("⚠️ Sync failed")) << a.output().constData();
    EXPECT_FALSE(b.output().contains("⚠️ Sync failed")) << b.output().constData();
}
