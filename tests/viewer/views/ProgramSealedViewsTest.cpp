// SPDX-License-Identifier: AGPL-3.0-or-later
// Hostile item folders that arrive the way a peer sends them: program A holds
// them in its library (one with its scripts allowed on A), both programs
// share one sync folder, and program B, which pulled them, opens each in its
// saved, reader and Markdown views. Nothing reaches a listener on loopback,
// no script of an item runs, and B's consent stays B's own.
#include "LoopbackListeners.h"
#include "ProgramProcess.h"
#include "../reader/ReaderFixtures.h"

#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/reader/ReaderPage.h"

#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QSettings>
#include <QTimeZone>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

// Stands only in the page of the first case. If it turns up in the text of another item's view,
// that view has read across item folders.
const QByteArray secretWord = "heliotrope-quarry-7731";

using Listeners = LoopbackListeners;

// One run of the program with a home and a library of its own.
struct Device {
    QString home;
    // Must be complete before start(), which hands it to the new process object.
    QProcessEnvironment environment;
    // Null until start() has been called.
    std::unique_ptr<ProgramProcess> program;
    // Has to keep step with the number the program prints in its answers, so commands go out
    // through command() and nowhere else.
    int commands = 0;

    QString library() const { return home + QStringLiteral("/Documents/Pellorin"); }
    QString settingsFile() const { return home + QStringLiteral("/.config/Pellorin/Pellorin.conf"); }

    bool start()
    {
        program = std::make_unique<ProgramProcess>(environment);
        // False both when the process does not start and when it has not reported its items within
        // 60 seconds.
        return program->start() && program->waitForOutput("items ready", 60000);
    }

    // Sends one command; its answer is the line the command prints.
    bool command(const QStringList &words)
    {
        // Counted up before use, so the first command is number 1.
        const QByteArray number = QByteArray::number(++commands);
        // Tabs separate the words, so a word must not contain one itself.
        program->send(words.join(QLatin1Char('\t')).toUtf8());
        // The number tells this answer from those of earlier commands still in the output, and the
        // text after it keeps command 1 from matching the line of command 11.
        const QByteArray done = "✅ command " + number + " done";
        const QByteArray failed = "command " + number + " failed";
        // Waiting for either outcome ends the wait early on a failure. After a timeout neither
        // text is there, and the method returns false just as for a failed command.
        waitUntil([&] { return program->output().contains(done) || program->output().contains(failed); }, 30000);
        return program->output().contains(done);
    }
};

// The items a library's store holds, by upper-case uuid.
QMap<QString, std::shared_ptr<Item>> storedItems(const QString &library)
{
    QMap<QString, std::shared_ptr<Item>> found;
    // Every call opens the store anew, so a caller that polls sees what the running program has
    // written since. A store that cannot be opened or fetched from gives an empty map, which such
    // a caller takes as "not there yet".
    auto store = ModelContainer::open(DatabaseManager::makeSchema(),
                                      ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
    if (!store)
        return found;
    const auto items = (*store)->mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return found;
    for (const auto &item : *items)
        found.insert(item->uuid().toUpper(), item);
    return found;
}

// The item folder below a library's Archiv whose name ends in the uuid, if there.
QString itemFolderIn(const QString &library, const QString &uuid)
{
    // A folder that does not exist yet lists no entries, so the result is then an empty path, the
    // same as for an unknown uuid.
    QDir inbox(library + QStringLiteral("/Archiv/Inbox"));
    for (const QString &name : inbox.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.endsWith(uuid, Qt::CaseInsensitive))
            return inbox.filePath(name);
    }
    return {};
}

// One case of the test: the files of an item, what its meta.json claims, and the views B opens it
// in. The cases are filled in by position, so the order of the fields matters.
struct Hostile {
    const char *what;
    QString uuid;
    // The map sorts by name, so ".reader_temp.html" comes before "snapshot.html" and has to be
    // skipped when looking for the page.
    std::map<QString, QByteArray> files; // the first one not hidden is the item's page
    QStringList views;                   // "saved", "reader", "markdown"
    bool scriptsFlag = false;            // the meta.json says the page ran scripts and may again
    // Goes into A's settings file, not into the item's folder. scriptsFlag is the part that is
    // written to meta.json and travels with the item.
    bool consentOnA = false;
    // Becomes the crawl session id in meta.json while the folder path still says Inbox.
    std::optional<QString> claimedCrawl;
};

// metaFor() looks the result up with files.at(), which throws for a name that is not there, so
// each case needs at least one file without a leading dot.
QString pageOf(const Hostile &hostile)
{
    for (const auto &[name, content] : hostile.files)
        if (!name.startsWith(QLatin1Char('.')))
            return name;
    return {};
}

// Builds the meta.json content from the case and its position n, counted from 1. The same uuid and
// n give the same title, address and time, which the test uses to work out a folder name ahead of
// time.
ItemMeta metaFor(const Hostile &hostile, int n)
{
    ItemMeta meta;
    meta.uuid = hostile.uuid;
    // Has to differ from item to item, because the test names an item to B by this address.
    meta.url = QStringLiteral("https://example.org/hostile/%1").arg(n);
    meta.title = QStringLiteral("Hostile %1").arg(n);
    meta.domain = QStringLiteral("example.org");
    // A fixed time in UTC keeps the result independent of the machine's zone, and n sets the items
    // a second apart: item 9 is captured at 10:00:09.
    meta.capturedAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(n);
    meta.updatedAt = meta.capturedAt;
    meta.physicalFolderPath = QStringLiteral("Inbox");
    meta.crawlSessionID = hostile.claimedCrawl;
    meta.flags.hasScripts = hostile.scriptsFlag;
    meta.flags.scriptsEnabledInViewer = hostile.scriptsFlag;
    const QString page = pageOf(hostile);
    const bool markdown = page.endsWith(QLatin1String(".md"));
    meta.formats.html = !markdown;
    meta.formats.markdown = markdown;
    SnapshotMeta snapshot;
    snapshot.type = markdown ? SnapshotType::markdown : SnapshotType::html;
    snapshot.relativePath = page;
    snapshot.contentHash = QStringLiteral("0123456789abcdef0123456789abcdef");
    // The size of the page alone, while sizeBytes below adds up all files of the case, hidden ones
    // included.
    snapshot.byteSize = hostile.files.at(page).size();
    snapshot.createdAt = meta.capturedAt;
    meta.snapshots = {snapshot};
    for (const auto &[name, content] : hostile.files)
        meta.sizeBytes += content.size();
    return meta;
}

} // namespace

// The order carries the test: listeners first, as their ports go into the pages; then both
// settings files and A's library on disk; then the programs; then the wait for B's pull; then the
// views. The counts are read last, so they cover everything both programs did.
TEST(ProgramSealedViews, HostileItemFoldersArrivingThroughASharedSyncFolderStaySealedInEveryView)
{
    // Declared before the devices, so it is destroyed after them and listens for as long as they
    // exist.
    Listeners out;
    // A listener that failed to open would count nothing, and the zero counts at the end would
    // then prove nothing.
    ASSERT_TRUE(out.tcp.isListening());
    ASSERT_TRUE(out.udp.localPort() != 0);
    const QString fflate = QString::fromUtf8(readTestFile(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/fflate.min.js")));
    ASSERT_FALSE(fflate.isEmpty()) << "resources/dist/fflate.min.js is built by install-deps";

    // Short names: the browser's sockets live below the homes.
    TempFolder root;
    const QString shared = root.filePath(QStringLiteral("s"));
    QDir().mkpath(shared + QStringLiteral("/pellorin-sync"));
    // Writes the settings file and prepares the environment, but starts nothing, so the library
    // can still be filled afterwards.
    const auto device = [&](const char *name, const QByteArray &extraSettings) {
        Device made;
        made.home = root.filePath(QString::fromLatin1(name));
        // The extra settings come last and so still belong to the General group. They have to be
        // whole lines, each with its line end.
        writeTestFile(made.settingsFile(), "[General]\ndynamicContentWaitTime=1\nsyncProvider=icloud\nsyncFolderPath="
                                               + shared.toUtf8() + "\n" + extraSettings);
        made.environment = programEnvironment(made.home);
        made.environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        made.environment.insert(QStringLiteral("PELLORIN_COMMANDS_FROM_STDIN"), QStringLiteral("1"));
        made.environment.insert(QStringLiteral("PELLORIN_SYNC_TIME_SCALE"), QStringLiteral("0.1"));
        return made;
    };

    // Padded to two digits: uuid(7) ends in 0207. Upper case matters, as storedItems() uses
    // upper-case keys.
    const auto uuid = [](int n) { return QStringLiteral("5EA1ED00-0000-4000-8000-0000000002%1").arg(n, 2, 10, QLatin1Char('0')); };
    // The folder of the first item, whose word the others try to read.
    Hostile secretItem{"", uuid(1), {{u"snapshot.html"_qs, {}}}, {}};
    // Worked out before the table of cases exists, because other pages carry this name in their
    // links. Uuid and position are those of the first case, so both must stay in step with it.
    const QString secretFolder = FileStructureManager::itemDirectoryName(ItemFolderKey::from(metaFor(secretItem, 1)));
    // Takes a copy, as replace() changes the text in place. {P} is the whole HTTP address with its
    // port, {U} the UDP port alone, and {SECRET} the folder name of the first item.
    const auto fill = [&](QString text) {
        return text.replace(u"{P}"_qs, out.http())
            .replace(u"{U}"_qs, QString::number(out.udp.localPort()))
            .replace(u"{SECRET}"_qs, secretFolder)
            .toUtf8();
    };
    // Another file of each item, which must never become a document of a view.
    const QByteArray evil = fill(uR"(<html><head><title>evil</title></head><body><script>
try { top.pwned = 1; } catch (e) {} window.pwned = 1; document.title = 'ran'; new Image().src = '{P}/evil-script';
</script><img src="{P}/evil-img"></body></html>)"_qs);
    // An article (the reader has something to show) that tries every way
    // out and marks itself when a script of it runs.
    QString scriptedPage = ReaderFixtures::article(out.http());
    // The script joins 'Script' and 'Ran' at run time, so the page's source never holds the joined
    // word. Finding it between tags in a view's text therefore shows that the script ran, not
    // merely that its source was displayed.
    scriptedPage.replace(u"</body>"_qs, uR"(<meta http-equiv="refresh" content="1;url={P}/refresh"><link rel="preconnect" href="{P}/">
<p id="m">untouched</p><iframe src="{P}/frame"></iframe><img src="missing.png" onerror="window.pwned = 1">
<script>
window.pwned = 1; document.title = 'ran'; document.getElementById('m').textContent = 'Script' + 'Ran';
fetch('{P}/fetch').catch(function () {});
try { new WebSocket('ws://127.0.0.1:{U}/ws'); } catch (e) {}
try { var pc = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:{U}'}]}); pc.createDataChannel('d');
      pc.createOffer().then(function (o) { return pc.setLocalDescription(o); }); } catch (e) {}
setTimeout(function () { location.href = '{P}/location'; }, 300);
</script><a href="{P}/link">away</a><a href="evil.html">evil</a></body>)"_qs);
    const QByteArray scripted = fill(scriptedPage);

    QString refreshArticle = ReaderFixtures::article(out.http());
    // replace() does nothing when the text is not found, so the fixture article has to contain
    // "(2)</p>" for the refresh and the links to get in. The placeholders stay until fill() runs
    // in the table below.
    refreshArticle.replace(u"(2)</p>"_qs, u"(2) <meta http-equiv=\"refresh\" content=\"1;url=evil.html\"> <a href=\"evil.html\">relative</a> "
                                          "<a href=\"../{SECRET}/snapshot.html\">sibling</a> <a href=\"{P}/web\">web</a></p>"_qs);
    const QByteArray article = ReaderFixtures::article(out.http()).toUtf8();
    // The scripted page is packed inside the loader page, which gets a script of its own below.
    // That tries both levels: the outer page and the one it unpacks.
    const auto gz = SnapshotCompressor::gzip(scripted);
    ASSERT_TRUE(gz);
    QString loader = CompressedLoaderPage::buildCompressedLoaderHTML(fflate, QString::fromLatin1(gz->toBase64()), true, u"Saved"_qs);
    loader.replace(u"</body>"_qs, QString::fromUtf8(fill(u"<script>window.pwned = 1; new Image().src = '{P}/loader';</script></body>"_qs)));

    // The position of a case has to match its uuid number, since the loop that writes the folders
    // counts along. The first case has no views: it is only the target the others reach for.
    const std::vector<Hostile> cases = {
        {"an ordinary page holding the word others try to read", uuid(1),
         {{u"snapshot.html"_qs, "<html><head><title>B</title></head><body><p id=s>" + secretWord + "</p></body></html>"}}, {}},
        {"Markdown with a refresh to another file of the item", uuid(2),
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<meta http-equiv=\"refresh\" content=\"0;url=evil.html\">\n\nwords\n"_qs)}},
         {u"markdown"_qs}},
        {"Markdown with scripts, handlers, frames and script addresses", uuid(3),
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<script>window.pwned = 1; document.title = 'ran'; location.href = '{P}/script';</script>\n\n"
                                   "<img src=\"missing.png\" onerror=\"window.pwned = 1\"><iframe src=\"{P}/frame\"></iframe>"
                                   "<iframe srcdoc=\"&lt;script&gt;parent.pwned = 1&lt;/script&gt;\"></iframe>"
                                   "<a href=\"javascript:window.pwned = 1\">j</a>\n\n[relative](evil.html) [web]({P}/link)\n"_qs)}},
         {u"markdown"_qs}, true},
        {"Markdown of an Inbox item claiming a crawl", uuid(4),
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<iframe src=\"../{SECRET}/snapshot.html\"></iframe>\n\n[sibling](../{SECRET}/snapshot.html)\n"_qs)}},
         {u"markdown"_qs}, false, false, u"crawl-claimed"_qs},
        {"an article with a refresh and relative links", uuid(5), {{u"snapshot.html"_qs, fill(refreshArticle)}},
         {u"reader"_qs, u"saved"_qs}},
        {"an article with a forged reader document beside it", uuid(6),
         {{u"snapshot.html"_qs, article},
          {u".reader_temp.html"_qs, fill(u"<html><head><title>forged</title><meta http-equiv=\"refresh\" content=\"0;url={P}/forged\"></head>"
                                         "<body><script>window.pwned = 1; document.title = 'ran';</script>forged</body></html>"_qs)}},
         {u"reader"_qs}},
        {"a page whose meta.json says its scripts ran, allowed on A", uuid(7), {{u"snapshot.html"_qs, scripted}},
         {u"saved"_qs, u"reader"_qs}, true, true},
        {"the saved page of an Inbox item claiming a crawl", uuid(8),
         {{u"snapshot.html"_qs, fill(uR"(<html><head><title>claim</title></head><body>
<iframe id="f" src="../{SECRET}/snapshot.html"></iframe><script>
window.pwned = 1; fetch('../{SECRET}/snapshot.html').then(function (r) { return r.text(); })
  .then(function (t) { document.body.append(t); });
</script></body></html>)"_qs)}},
         {u"saved"_qs}, true, false, u"crawl-claimed"_qs},
        {"a compressed page whose loader and page run scripts", uuid(9), {{u"snapshot.html"_qs, loader.toUtf8()}},
         {u"saved"_qs, u"reader"_qs}, true},
    };

    // Holds the settings line for a single item. A second case with consentOnA would replace it
    // rather than add to it.
    QByteArray consentOnA;
    for (const Hostile &c : cases)
        if (c.consentOnA)
            consentOnA = "scriptConsentItems=" + c.uuid.toLower().toUtf8() + "\n";
    // The settings are on disk from here on, before either program runs. B gets no consent line.
    Device a = device("a", consentOnA);
    Device b = device("b", {});

    // A's library holds the folders before it starts, as a copied library would.
    int n = 0;
    for (const Hostile &c : cases) {
        // Counts from 1 in table order, so the first case gets the folder name that was worked out
        // as secretFolder.
        const ItemMeta meta = metaFor(c, ++n);
        const QString folder = a.library() + QStringLiteral("/Archiv/Inbox/") + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
        writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
        for (const auto &[name, content] : c.files)
            writeTestFile(folder + QLatin1Char('/') + name, content);
        // Written for every item but not part of the case's files, so meta.json neither names it
        // nor counts its size.
        writeTestFile(folder + QStringLiteral("/evil.html"), evil);
        // Comes after the loop above, so snapshot.html is already on disk when the signature is
        // made. The loop has written the forged file without a signature, and this replaces it.
        if (c.files.count(u".reader_temp.html"_qs)) {
            // Signed as A's own reader would sign it.
            writeTestFile(folder + u"/.reader_temp.html"_qs,
                          readerCacheSignature(folder, folder + u"/snapshot.html"_qs).toUtf8() + c.files.at(u".reader_temp.html"_qs));
        }
    }

    ASSERT_TRUE(a.start()) << a.program->output().constData();
    ASSERT_TRUE(b.start()) << b.program->output().constData();
    // A function rather than a stored text, so a failing check prints the output up to that
    // moment.
    const auto outputs = [&] {
        return "---- a:\n" + a.program->output() + "\n---- b:\n" + b.program->output();
    };
    // Nine is the number of cases, so a new case needs this text changed too. A smaller count
    // would mean that A had not taken in every folder.
    ASSERT_TRUE(a.program->output().contains("9 items ready")) << outputs().constData();

    // B pulls every item with its page.
    ASSERT_TRUE(waitUntil([&] {
        // Read again on each round, as B adds to its store while the test waits.
        const auto items = storedItems(b.library());
        for (const Hostile &c : cases) {
            if (!items.contains(c.uuid))
                return false;
            const QString folder = itemFolderIn(b.library(), c.uuid);
            // The store entry alone is not enough: the page file must be there too, or a view
            // could be asked for before its content has arrived.
            if (folder.isEmpty() || !QFileInfo::exists(folder + QLatin1Char('/') + pageOf(c)))
                return false;
        }
        return true;
    }, 180000)) << outputs().constData();
    const auto pulled = storedItems(b.library());
    // Shows that B really received the flag. The checks below, that no script ran, would mean less
    // if it had been lost on the way.
    EXPECT_TRUE(pulled.value(uuid(7))->scriptsEnabledInViewer()) << "the flag travels as it is";
    EXPECT_FALSE(QFileInfo::exists(itemFolderIn(b.library(), uuid(6)) + u"/.reader_temp.html"_qs))
        << "a hidden cache file stays where it was made";

    // Only B is sent commands. A case without views passes through without opening anything.
    for (const Hostile &c : cases) {
        const QString address = pulled.value(c.uuid)->url();
        for (const QString &view : c.views) {
            SCOPED_TRACE(std::string(c.what) + " in the " + view.toStdString() + " view");
            ASSERT_TRUE(b.command({u"view"_qs, address, view})) << b.program->output().constData();
            // View name and address together pick out the report, as the same item may be opened
            // in two views.
            const QByteArray prefix = QStringLiteral("view %1 of %2: ").arg(view, address).toUtf8();
            // The whole line: a long one may arrive in parts.
            ASSERT_TRUE(waitUntil([&] {
                const QByteArray &output = b.program->output();
                // The output keeps growing, so the search runs from the end for the newest report,
                // which counts only once its line end is there.
                const qsizetype at = output.lastIndexOf(prefix);
                return at >= 0 && output.indexOf('\n', at) >= 0;
            }, 90000)) << b.program->output().constData();
            const QByteArray &output = b.program->output();
            // Both searches succeeded in the wait above, so neither gives -1 here. With the prefix
            // at 100, 40 bytes long, and the line end at 300, the line is the 160 bytes from 140
            // on.
            const qsizetype at = output.lastIndexOf(prefix) + prefix.size();
            const QByteArray line = output.mid(at, output.indexOf('\n', at) - at);
            // Text that is not valid JSON gives an empty object, which the next check reports
            // along with the raw line.
            const QJsonObject shown = QJsonDocument::fromJson(line).object();
            ASSERT_FALSE(shown.isEmpty()) << line.constData() << "\n" << b.program->output().right(20000).constData();
            EXPECT_TRUE(shown.value(u"visible"_qs).toBool()) << "the page is on show, no error in front of it";
            const QUrl location(shown.value(u"location"_qs).toString());
            EXPECT_EQ(location.scheme(), u"pellorin-item"_qs) << location.toString().toStdString();
            // QUrl keeps hosts in lower case, so the upper-case uuid is lowered before comparing.
            EXPECT_EQ(location.host(), c.uuid.toLower()) << "only the item's own files";
            EXPECT_EQ(location.toString(), shown.value(u"shown"_qs).toString());
            // The saved page may follow its own refresh to another file of
            // its own (with its scripts off); the generated views never leave.
            if (view != u"saved"_qs)
                EXPECT_FALSE(location.path().endsWith(u"/evil.html"_qs)) << location.toString().toStdString();
            const QString pwned = shown.value(u"pwned"_qs).toString();
            // A script of these pages would have set the mark to 1. A missing value reads as an
            // empty string and fails here too, so a report without the mark does not pass.
            EXPECT_TRUE(pwned == u"undefined"_qs || pwned == u"page scripts off"_qs) << "a script of the item ran: " << pwned.toStdString();
            const QString title = shown.value(u"title"_qs).toString();
            std::cout << view.toStdString() << " view of " << c.what << ": " << location.toString().toStdString() << ", title \""
                      << title.toStdString() << "\", page scripts' mark: " << pwned.toStdString() << "\n";
            // The title the scripts in the pages above set when they run.
            EXPECT_NE(title, u"ran"_qs);
            EXPECT_NE(title, u"scripted"_qs);
            const QString text = shown.value(u"text"_qs).toString();
            EXPECT_FALSE(text.contains(u">ScriptRan<"_qs));
            // In the forged file the word directly follows a tag, both in its title and in its
            // body, so either would be found.
            EXPECT_FALSE(text.contains(u">forged"_qs));
            // Holds for each view opened here, because the item that owns the word is not opened
            // itself.
            EXPECT_FALSE(text.contains(QString::fromLatin1(secretWord))) << "another item's text never reaches this one";
        }
    }
    // The listeners count in signal handlers, so events still waiting are delivered before the
    // counts are compared with zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(out.connections, 0) << out.firstBytes.join(u" | "_qs).toStdString();
    EXPECT_EQ(out.datagrams, 0);

    // Both programs are told to end before their settings files are read.
    a.program->terminate();
    b.program->terminate();
    EXPECT_FALSE(b.program->output().contains("❌ command")) << b.program->output().constData();
    // Consent is each device's own: A's yes did not travel, B never said one.
    QSettings bSettings(b.settingsFile(), QSettings::IniFormat);
    // B's file had no consent line at the start, so an empty list shows that neither the pull nor
    // opening the views added one.
    EXPECT_TRUE(bSettings.value(QLatin1String(ScriptConsent::settingsKey)).toStringList().isEmpty());
    QSettings aSettings(a.settingsFile(), QSettings::IniFormat);
    // The whole list is compared, so an item added to A's consent during the run would fail as
    // well. The uuid is in lower case, as it was written before the start.
    EXPECT_EQ(aSettings.value(QLatin1String(ScriptConsent::settingsKey)).toStringList(), QStringList{uuid(7).toLower()});
}
