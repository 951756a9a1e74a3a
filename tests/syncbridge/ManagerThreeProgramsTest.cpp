// SPDX-License-Identifier: AGPL-3.0-or-later
// Three runs of the program, each with a home and a library of its own, on
// one shared folder that nothing has written to yet, as right after a user
// chose it on every machine. They capture pages, and while one of them is
// capturing the other two rename a folder, move, delete, tag and collect;
// one is killed in the middle of applying what arrived and started again.
// At the end all three hold the same library, and every change is in it.
#include "ProgramProcess.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"

#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include "FixtureServer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One program's home, its current run, and the commands it was given.
struct Device {
    QString name;
    QString home;
    QProcessEnvironment environment;
    std::unique_ptr<ProgramProcess> program;
    int commands = 0;
    QByteArray earlierOutput;

    QString library() const { return home + QStringLiteral("/Documents/Pellorin"); }

    bool start(const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment run = environment;
        for (const QString &key : extra.keys())
            run.insert(key, extra.value(key));
        if (program)
            earlierOutput += program->output();
        program = std::make_unique<ProgramProcess>(run);
        commands = 0;
        // Ready once its library is open: a launch before that would take
        // the running program's place instead of handing it a link.
        return program->start() && program->waitForOutput("items ready", 60000);
    }

    QByteArray output() const { return earlierOutput + program->output(); }

    // Hands a capture to the running program through a second launch, as a
    // browser's "pellorin:" link does.
    bool capture(const QUrl &page) const
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("url"), QString::fromUtf8(QUrl::toPercentEncoding(page.toString())));
        query.addQueryItem(QStringLiteral("mode"), QStringLiteral("quickurl"));
        QUrl link(QStringLiteral("pellorin://capture"));
        link.setQuery(query);
        ProgramProcess messenger(environment);
        return messenger.start({ link.toString(QUrl::FullyEncoded) }) && messenger.waitForExit(30000)
            && messenger.exitCode() == 0;
    }

    bool captured(int count) const { return output().count("✅ Captured ") >= count; }

    // Runs one command in the running program and waits for its answer.
    bool command(const QStringList &words)
    {
        const QByteArray number = QByteArray::number(++commands);
        program->send(words.join(QLatin1Char('\t')).toUtf8());
        const QByteArray done = "✅ command " + number + " done";
        const QByteArray failed = "command " + number + " failed";
        waitUntil([&] { return program->output().contains(done) || program->output().contains(failed); }, 30000);
        return program->output().contains(done);
    }
};

// What a library holds, in a form two libraries can be compared by: its
// items with their addresses, folders, tags and collections; its folders;
// its collections with their members; and every file of every item folder
// with its digest.
struct LibraryView {
    QMap<QString, QString> items; // uuid → address, folder, tags, collections
    QStringList folders;
    QMap<QString, QStringList> collections; // name → member uuids
    QMap<QString, QByteArray> files;        // uuid/relative path → digest
    bool readable = false;

    bool operator==(const LibraryView &other) const
    {
        return items == other.items && folders == other.folders && collections == other.collections
            && files == other.files;
    }

    QString uuidOf(const QString &address) const
    {
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (it.value().section(QLatin1Char('|'), 0, 0) == address)
                return it.key();
        }
        return {};
    }

    QString describe() const
    {
        QString text;
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            text += QStringLiteral("  item %1: %2\n").arg(it.key(), it.value());
        text += QStringLiteral("  folders: %1\n").arg(folders.join(QStringLiteral(", ")));
        for (auto it = collections.cbegin(); it != collections.cend(); ++it)
            text += QStringLiteral("  collection %1: %2\n").arg(it.key(), it.value().join(QStringLiteral(", ")));
        text += QStringLiteral("  %1 files\n").arg(files.size());
        return text;
    }
};

LibraryView viewOf(const QString &library)
{
    LibraryView view;
    const QString collectionsRoot = library + QStringLiteral("/Collections/");
    auto store = ModelContainer::open(DatabaseManager::makeSchema(),
        ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
    if (!store)
        return view;
    const auto items = (*store)->mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return view;
    for (const auto &item : *items) {
        QStringList tags = item->tags();
        tags.sort();
        QStringList collections;
        for (const QString &collection : item->collections())
            collections << (collection.startsWith(collectionsRoot) ? collection.mid(collectionsRoot.size()) : collection);
        collections.sort();
        view.items.insert(item->uuid(),
            QStringList { item->url(), item->physicalFolderPath(), tags.join(u','), collections.join(u',') }.join(u'|'));
    }

    const QString archiv = library + QStringLiteral("/Archiv");
    QDirIterator folders(archiv, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList itemFolders;
    while (folders.hasNext()) {
        const QString path = folders.next();
        const QString relative = path.mid(archiv.size() + 1);
        if (QFileInfo::exists(path + QStringLiteral("/meta.json"))) {
            itemFolders << path;
            continue;
        }
        bool insideItem = false;
        for (const QString &itemFolder : std::as_const(itemFolders))
            insideItem = insideItem || path.startsWith(itemFolder + QLatin1Char('/'));
        if (!insideItem)
            view.folders << relative;
    }
    view.folders.sort();
    for (const QString &itemFolder : std::as_const(itemFolders)) {
        const QString uuid = itemFolder.section(QStringLiteral("__"), -1);
        QDirIterator files(itemFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QByteArray content = file.readAll();
            // A sidecar names its collections by where this library lies.
            if (path.endsWith(QStringLiteral("/meta.json")))
                content.replace(library.toUtf8(), "<library>");
            view.files.insert(uuid + QLatin1Char('/') + path.mid(itemFolder.size() + 1),
                QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(12));
        }
    }

    QDirIterator records(collectionsRoot, { QStringLiteral("collection.json") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (records.hasNext()) {
        QFile file(records.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
        QStringList members;
        for (const QJsonValue &member : record.value(QStringLiteral("items")).toArray())
            members << member.toString();
        members.sort();
        view.collections.insert(record.value(QStringLiteral("name")).toString(), members);
    }
    view.readable = true;
    return view;
}

QString outputs(const std::vector<Device *> &devices)
{
    QString text;
    for (const Device *device : devices)
        text += QStringLiteral("---- %1:\n%2\n").arg(device->name, QString::fromUtf8(device->output()));
    return text;
}

QString views(const std::vector<Device *> &devices)
{
    QString text;
    for (const Device *device : devices)
        text += QStringLiteral("---- %1:\n%2").arg(device->name, viewOf(device->library()).describe());
    return text;
}

} // namespace

TEST(ManagerThreePrograms, AllEndWithTheSameLibraryAfterConcurrentChangesAndAKill)
{
    FixtureServer server;
    const auto page = [&](const char *path, const char *title) {
        server.respond(path,
            { 200, std::string("<html><head><title>") + title + "</title></head><body><p>" + title
                       + " in the tidal flats.</p></body></html>" });
        return server.url(QString::fromLatin1(path));
    };
    const QUrl p1 = page("/p1.html", "Lugworms");
    const QUrl p2 = page("/p2.html", "Cockles");
    const QUrl p3 = page("/p3.html", "Samphire");
    const QUrl p4 = page("/p4.html", "Oystercatchers");
    // Long enough to be loading while the other two programs' changes arrive.
    FixtureServer::Response slow { 200,
        "<html><head><title>Curlews</title></head><body><p>Curlews in the tidal flats.</p></body></html>" };
    slow.delayMs = 3000;
    server.respond("/p5.html", slow);
    const QUrl p5 = server.url(QStringLiteral("/p5.html"));

    // Short names: the browser's sockets live below the homes.
    TempFolder root;
    const QString shared = root.filePath(QStringLiteral("s"));
    // As the sync pane leaves a chosen folder: its own empty sub-folder, no journal.
    QDir().mkpath(shared + QStringLiteral("/pellorin-sync"));
    const auto device = [&](const char *name) {
        Device made;
        made.name = QString::fromLatin1(name);
        made.home = root.filePath(made.name);
        writeTestFile(made.home + QStringLiteral("/.config/Pellorin/Pellorin.conf"),
            "[General]\ndynamicContentWaitTime=1\nsyncProvider=icloud\nsyncFolderPath=" + shared.toUtf8() + "\n");
        made.environment = programEnvironment(made.home);
        // Each run keeps its identity in its own home, not in the session's
        // secret service, which all would share.
        made.environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        made.environment.insert(QStringLiteral("PELLORIN_COMMANDS_FROM_STDIN"), QStringLiteral("1"));
        // The first minutes of sync (its first cycle, the wait before a
        // journal is made in an empty folder) pass ten times as fast.
        made.environment.insert(QStringLiteral("PELLORIN_SYNC_TIME_SCALE"), QStringLiteral("0.1"));
        return made;
    };
    Device a = device("a");
    Device b = device("b");
    Device c = device("c");
    const std::vector<Device *> all { &a, &b, &c };
    QElapsedTimer elapsed;
    elapsed.start();

    // B stops in the middle of applying the first item that reaches it: its
    // files are placed, its row is not yet saved.
    QProcessEnvironment pausing;
    pausing.insert(QStringLiteral("PELLORIN_PAUSE_AT"), QStringLiteral("sync-item-files-placed"));
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start(pausing));
    ASSERT_TRUE(c.start());

    // B's own page first, so that the pause cannot cut into its capture.
    ASSERT_TRUE(b.capture(p4)) << outputs(all).toStdString();
    ASSERT_TRUE(waitUntil([&] { return b.captured(1); }, 120000)) << outputs(all).toStdString();
    ASSERT_TRUE(a.capture(p1));
    ASSERT_TRUE(a.capture(p2));
    ASSERT_TRUE(c.capture(p3));
    ASSERT_TRUE(waitUntil([&] { return a.captured(2) && c.captured(1); }, 120000)) << outputs(all).toStdString();

    ASSERT_TRUE(waitUntil([&] { return b.output().contains("⏸ paused at sync-item-files-placed"); }, 60000))
        << outputs(all).toStdString();
    b.program->killHard();
    ASSERT_TRUE(b.start());

    // Everyone has everyone's pages.
    const auto holdsPages = [&](const Device &device, const QList<QUrl> &pages) {
        const LibraryView view = viewOf(device.library());
        if (!view.readable || view.items.size() != pages.size())
            return false;
        for (const QUrl &url : pages) {
            if (view.uuidOf(url.toString()).isEmpty())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::all_of(all.begin(), all.end(),
                [&](const Device *d) { return holdsPages(*d, { p1, p2, p3, p4 }); });
        },
        60000))
        << views(all).toStdString() << outputs(all).toStdString();
    std::cout << "Four pages on three devices after " << elapsed.elapsed() << " ms\n";

    // C captures while A and B change the library: what they do reaches C
    // while its capture runs, and what C captures reaches them meanwhile.
    ASSERT_TRUE(c.capture(p5));
    ASSERT_TRUE(a.command({ QStringLiteral("folder"), QStringLiteral("Projects") })) << a.output().constData();
    ASSERT_TRUE(a.command({ QStringLiteral("move"), p1.toString(), QStringLiteral("Projects") }))
        << a.output().constData();
    ASSERT_TRUE(b.command({ QStringLiteral("tag"), p2.toString(), QStringLiteral("tides") })) << b.output().constData();
    ASSERT_TRUE(b.command({ QStringLiteral("collection"), QStringLiteral("Coast") })) << b.output().constData();
    ASSERT_TRUE(a.command({ QStringLiteral("rename"), QStringLiteral("Projects"), QStringLiteral("Reading") }))
        << a.output().constData();
    ASSERT_TRUE(b.command({ QStringLiteral("add"), p4.toString(), QStringLiteral("Coast") })) << b.output().constData();
    ASSERT_TRUE(a.command({ QStringLiteral("delete"), p3.toString() })) << a.output().constData();
    ASSERT_TRUE(waitUntil([&] { return c.captured(2); }, 120000)) << c.output().constData();

    // The library every device must end with.
    const auto expected = [&](const LibraryView &view) {
        if (!view.readable || view.items.size() != 4 || !view.uuidOf(p3.toString()).isEmpty())
            return false;
        const QString one = view.uuidOf(p1.toString());
        const QString two = view.uuidOf(p2.toString());
        const QString four = view.uuidOf(p4.toString());
        return !one.isEmpty() && view.items.value(one).section(u'|', 1, 1) == QLatin1String("Reading")
            && view.items.value(two).section(u'|', 2, 2) == QLatin1String("tides")
            && view.items.value(four).section(u'|', 3, 3) == QLatin1String("Coast")
            && !view.uuidOf(p5.toString()).isEmpty() && view.collections.value(QStringLiteral("Coast")) == QStringList { four }
            && view.folders.contains(QStringLiteral("Reading")) && !view.folders.contains(QStringLiteral("Projects"));
    };
    const bool converged = waitUntil(
        [&] {
            const LibraryView first = viewOf(a.library());
            return expected(first) && viewOf(b.library()) == first && viewOf(c.library()) == first;
        },
        90000);
    std::cout << "Three libraries alike after " << elapsed.elapsed() << " ms\n";
    EXPECT_TRUE(converged) << views(all).toStdString() << outputs(all).toStdString();
    if (!converged) {
        const LibraryView first = viewOf(a.library());
        for (const Device *other : { &b, &c }) {
            const LibraryView view = viewOf(other->library());
            for (auto it = first.files.cbegin(); it != first.files.cend(); ++it) {
                if (view.files.value(it.key()) != it.value()) {
                    std::cout << other->name.toStdString() << " differs at " << it.key().toStdString() << "\n";
                    for (const Device *d : { static_cast<const Device *>(&a), other }) {
                        QDirIterator found(d->library() + QStringLiteral("/Archiv"), QDir::Files,
                            QDirIterator::Subdirectories);
                        while (found.hasNext()) {
                            const QString path = found.next();
                            if (path.endsWith(it.key().section(u'/', 1)) && path.contains(it.key().section(u'/', 0, 0)))
                                std::cout << d->name.toStdString() << ":\n" << readTestFile(path).left(4000).constData() << "\n";
                        }
                    }
                }
            }
            for (auto it = view.files.cbegin(); it != view.files.cend(); ++it) {
                if (!first.files.contains(it.key()))
                    std::cout << other->name.toStdString() << " has more: " << it.key().toStdString() << "\n";
            }
        }
    }

    // The interrupted apply was finished at the next start.
    EXPECT_TRUE(b.output().contains("Adopted 1 item folders")) << b.output().constData();
    for (Device *d : all) {
        d->program->terminate();
        EXPECT_FALSE(d->output().contains("❌ command")) << d->output().constData();
    }
}
