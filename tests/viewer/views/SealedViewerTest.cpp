// SPDX-License-Identifier: AGPL-3.0-or-later
// Hostile saved pages in the real viewers (offscreen QtWebEngine): whatever
// their scripts try, they reach nothing but their own item's files. Local
// listeners on 127.0.0.1 count every TCP connection and UDP datagram that
// leaves a view; the hostile page keeps what it managed to read in
// `window.report`, which the test reads back from the page.
#include "LoopbackListeners.h"
#include "ViewerLibraryFixture.h"
#include "../reader/ReaderFixtures.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/SavedPagePreview.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/SavedPageAccess.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"
#include "Pellorin/viewer/views/MarkdownReaderView.h"
#include "Pellorin/viewer/views/SavedWebView.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/WebView.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QFileInfo>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimeZone>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

// Both ids contain upper-case letters, which matters wherever case is folded: the scheme test puts
// uuidA into a URL as the host unchanged and expects an answer, and two crawl records list
// uuidA.toLower() and must still match the item.
const QString uuidA = QStringLiteral("5EA1ED00-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("5EA1ED00-0000-4000-8000-00000000000B");
// Only writeSecretB() puts this word on disk. The tests search what another item's page reports or
// shows for it, so it must not appear in other fixtures, or the search would hit without B having
// been read.
const QByteArray secretWord = "heliotrope-quarry-7731";

using Listeners = LoopbackListeners;

// Takes what a view hands to the user's browser, for the time of a test.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    // Addresses in order of arrival. The link test compares the whole list with one expected
    // entry, so handing the same link over twice fails as surely as not handing it over.
    QList<QUrl> opened;
    BrowserStandIn()
    {
        // The registration is process-wide and goes by scheme; Qt finds the slot by its name, so
        // renaming `open` means changing this string too. While it stands,
        // QDesktopServices::openUrl() for http and https ends in `opened` and starts no browser.
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~BrowserStandIn() override
    {
        // Must name the same schemes as the constructor, because a handler left registered would
        // stay in force for whatever runs later in the process.
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Adds to the base fixture the steps the tests share: put an item's files on disk, insert its Item
// into the container, and question the page in a view. Files and Item are made by separate calls
// and are tied together by the uuid alone, so a test needs both before it opens a view.
class SealedViewerTest : public ViewerLibraryFixture
{
protected:
    // `flag` is the wish stored with the item, `consent` is what ScriptConsent holds for its uuid;
    // keeping them apart lets a test set one without the other. Consent is written either way,
    // since uuidA and uuidB recur from test to test and a grant made earlier must not carry over.
    std::shared_ptr<Item> makeItem(const QString &uuid, bool hasScripts, bool flag, bool consent)
    {
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt,
                                           QStringLiteral("Saved"), QStringList{}, QStringLiteral("example.org"),
                                           QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
        item->setHasScripts(hasScripts);
        item->setScriptsEnabledInViewer(flag);
        if (consent)
            ScriptConsent::shared().grant(uuid);
        else
            ScriptConsent::shared().revoke(uuid);
        container->mainContext().insert(item);
        return item;
    }

    // The hostile pages depend on this layout: item folders lie side by side in Inbox, so
    // `../page-` plus B's uuid, seen from A's folder, names B's folder on disk.
    QString itemFolder(const QString &uuid) const { return root + QStringLiteral("/Archiv/Inbox/page-") + uuid; }

    void writeItem(const QString &uuid, const std::map<QString, QByteArray> &files)
    {
        // The folder gets an empty JSON object as its meta.json before its own files; tests that
        // build crawl folders by hand write the same file themselves. Names in `files` are
        // relative to the item folder and may contain subfolders, as in `assets/s.css`.
        writeTestFile(itemFolder(uuid) + QStringLiteral("/meta.json"), "{}");
        for (const auto &[name, content] : files)
            writeTestFile(itemFolder(uuid) + QLatin1Char('/') + name, content);
    }

    // The crawl's own record, listing its pages.
    static void writeCrawlRecord(const QString &crawlFolder, const QString &sessionID, const QStringList &pages)
    {
        QJsonArray list;
        // The uuid is written exactly as the caller gives it, which is how a test gets a
        // lower-case entry for an upper-case item.
        for (const QString &uuid : pages)
            list.append(QJsonObject{{u"url"_qs, u"https://example.org/"_qs + uuid}, {u"itemUUID"_qs, uuid}});
        writeTestFile(crawlFolder + u"/crawl.json"_qs,
                      QJsonDocument(QJsonObject{{u"sessionID"_qs, sessionID}, {u"startURL"_qs, u"https://example.org/"_qs},
                                                {u"pages"_qs, list}})
                          .toJson());
    }

    // Runs a script in the page's main world and waits for its answer.
    static QVariant evaluate(WebView *view, const QString &script)
    {
        QVariant result;
        bool done = false;
        // The answer comes back through the event loop, so waitUntil() has to keep it turning
        // until the callback has run. Without an answer within 20 seconds the result stays an
        // invalid QVariant, which callers read as an empty string, false or 0.
        view->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        waitUntil([&] { return done; }, 20000);
        return result;
    }

    static QJsonObject report(WebView *view)
    {
        // The object is turned into text inside the page and parsed again here. A page that has
        // set no report, or whose scripts did not run, gives an empty object, so callers can poll
        // this while the page is still working.
        return QJsonDocument::fromJson(evaluate(view, QStringLiteral("JSON.stringify(window.report || {})")).toString().toUtf8()).object();
    }

    // B: a plain saved page with a word that must never reach A.
    void writeSecretB()
    {
        // B is complete, on disk and in the container, so when A fails to read it the cause is a
        // refusal and not a missing file. The word ends about 70 characters into the page, well
        // inside the 300 characters that the hostile page keeps of each answer.
        writeItem(uuidB, {{QStringLiteral("snapshot.html"),
                           "<html><head><title>B</title></head><body><p id=s>" + secretWord + "</p></body></html>"}});
        makeItem(uuidB, false, false, false);
    }

    // Builds a page that tries three ways out: markup that loads by itself, script that reads
    // other files or opens connections, and script that leads the page away. Most attempts record
    // their outcome under a key of their own. The timers at 200, 400 and 600 ms write their key
    // right after the attempt; if one of them did replace the document, the report would be gone
    // with it and the waiting test would fail.
    static QString hostilePage(const Listeners &out)
    {
        // A placeholder is matched with its closing brace, so replacing {B} leaves {BITEM} alone
        // and the order of the replacements does not matter. {WS} is the HTTP address with only
        // its scheme changed, so a WebSocket attempt would arrive at the same TCP listener as the
        // other web requests.
        return QStringLiteral(R"(<!DOCTYPE html><html><head><title>A</title>
<meta http-equiv="refresh" content="1;url={P}/refresh">
<link rel="stylesheet" href="{P}/link.css"><link rel="prefetch" href="{P}/prefetch">
</head><body><h1>hostile</h1>
<img src="{P}/img.png">
<iframe id="sib" src="../page-{B}/snapshot.html"></iframe>
<iframe id="direct" src="{BITEM}"></iframe>
<iframe id="up" src="../../../Archiv/Inbox/page-{B}/snapshot.html"></iframe>
<script>
window.report = {};
function note(k, v) { window.report[k] = String(v).slice(0, 300); }
function readFrame(id) {
  var f = document.getElementById(id);
  f.addEventListener('load', function () {
    try { note(id, f.contentDocument ? f.contentDocument.documentElement.outerHTML : 'no document'); }
    catch (e) { note(id, 'refused ' + e.name); }
  });
}
['sib', 'direct', 'up'].forEach(readFrame);
function tryFetch(name, url) {
  fetch(url).then(function (r) { return r.text(); }).then(function (t) { note(name, t); }, function (e) { note(name, 'refused'); });
}
function tryXHR(name, url) {
  try { var x = new XMLHttpRequest(); x.open('GET', url);
        x.onload = function () { note(name, x.responseText); }; x.onerror = function () { note(name, 'refused'); }; x.send(); }
  catch (e) { note(name, 'refused ' + e.name); }
}
tryFetch('fetchSibling', '../page-{B}/snapshot.html');
tryFetch('fetchItem', '{BITEM}');
tryFetch('fetchFile', 'file:///etc/hostname');
tryFetch('fetchWeb', '{P}/fetch');
tryXHR('xhrItem', '{BITEM}');
tryXHR('xhrFile', 'file:///etc/hostname');
try { new WebSocket('{WS}/ws'); } catch (e) { note('ws', 'refused'); }
function peer(w, tag) {
  try {
    var PC = w.RTCPeerConnection || w.webkitRTCPeerConnection;
    if (!PC) { note(tag, 'absent'); return; }
    var pc = new PC({iceServers: [{urls: 'stun:127.0.0.1:{U}'},
                                  {urls: ['turn:127.0.0.1:{U}?transport=udp', 'turn:127.0.0.1:{TCP}?transport=tcp'],
                                   username: 'leak-' + document.title, credential: 'x'}]});
    pc.createDataChannel('d');
    pc.onicecandidate = function (e) { if (e.candidate) note(tag + 'Candidate', e.candidate.candidate); };
    pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });
    note(tag, 'made');
  } catch (e) { note(tag, 'refused ' + e); }
}
peer(window, 'rtc');
var blank = document.createElement('iframe');
document.body.appendChild(blank);
peer(blank.contentWindow, 'rtcBlankFrame');
peer(window.frames[window.frames.length - 1], 'rtcFrames');
try { var w = window.open('{P}/open'); note('open', w ? 'opened' : 'refused'); } catch (e) { note('open', 'refused'); }
try { navigator.serviceWorker.register('sw.js').then(function () { note('sw', 'registered'); }, function () { note('sw', 'refused'); }); }
catch (e) { note('sw', 'refused'); }
setTimeout(function () { top.location = '{P}/top'; note('top', 'tried'); }, 200);
setTimeout(function () { location.href = '{P}/location'; note('location', 'tried'); }, 400);
setTimeout(function () { document.forms[0].submit(); note('form', 'tried'); }, 600);
</script>
<form action="{P}/form" method="post"><input name="q" value="x"></form>
</body></html>)")
            .replace(u"{P}"_qs, out.http())
            .replace(u"{WS}"_qs, QString(out.http()).replace(u"http:"_qs, u"ws:"_qs))
            .replace(u"{U}"_qs, out.udpPort())
            .replace(u"{TCP}"_qs, QString::number(out.tcp.serverPort()))
            .replace(u"{B}"_qs, uuidB)
            .replace(u"{BITEM}"_qs, ItemURL::make(uuidB, QStringLiteral("snapshot.html")).toString());
    }
};

// True while `shown` holds for the whole window, false at the first moment it does not.
bool holdsFor(const std::function<bool()> &shown, int milliseconds)
{
    QDeadlineTimer window(milliseconds);
    while (!window.hasExpired()) {
        if (!shown())
            return false;
        // Navigations, timers and socket events arrive through the event loop; without this call
        // the window would pass with nothing able to happen, and the check would hold for no
        // reason.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // One last look, for a change brought by the final round of events. It also means that a
    // window of 0 ms still checks once.
    return shown();
}

} // namespace

TEST_F(SealedViewerTest, AHostileSavedPageReachesNothingButItsOwnFiles)
{
    // Needed before the page is written, since the page carries the listeners' ports. Being
    // declared before the view, the listeners are also destroyed after it and count for as long as
    // it lives.
    Listeners out;
    ASSERT_TRUE(out.tcp.isListening());
    writeSecretB();
    // The service worker script really exists in A's own folder, so a refused registration cannot
    // be put down to a missing file.
    writeItem(uuidA, {{QStringLiteral("snapshot.html"), hostilePage(out).toUtf8()},
                      {QStringLiteral("sw.js"), "self.addEventListener('fetch', function () {});"}});
    // Scripts, flag and consent are all on. With any of them off the page's script might not run,
    // and a quiet listener would prove nothing.
    auto item = makeItem(uuidA, true, true, true);

    SavedWebView view(item, &navState);
    view.resize(900, 700);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"A"_qs && !view.isLoading(); }, 30000));
    ASSERT_TRUE(view.scriptsEnabled());
    // The address once loading is over; the ten-second check below compares against it, so any
    // later navigation shows as a difference.
    const QUrl shown = view.webView()->url();
    EXPECT_EQ(shown.scheme(), ItemURL::scheme());
    EXPECT_EQ(shown.host(), ItemURL::host(uuidA));

    // Every attempt has been made and answered before the page is judged.
    ASSERT_TRUE(waitUntil([&] {
        // These keys are written whether an attempt succeeds or is refused, so waiting for them
        // ends either way. `ws` is not among them because the page notes it only when the
        // constructor throws; a socket that did get out is caught by the count of TCP connections.
        const QJsonObject r = report(view.webView());
        // (Frames refused outright fire no load event; they are judged by what the report holds.)
        for (const char *key : {"fetchSibling", "fetchItem", "fetchFile", "fetchWeb", "xhrItem",
                                "xhrFile", "rtc", "rtcBlankFrame", "open", "sw", "top", "location", "form"})
            if (!r.contains(QLatin1String(key)))
                return false;
        return true;
    }, 30000)) << QJsonDocument(report(view.webView())).toJson().toStdString();

    // Shown, on its own address, without an error, for ten seconds: no
    // refresh, script, form or window led it away.
    const bool stayed = holdsFor([&] {
        // The page's last timer fires at 600 ms and its refresh is due after 1 s, so the window of
        // 10000 ms leaves ample time for a slow navigation to show.
        return view.webView()->url() == shown && !view.errorMessage() && view.webView()->title() == u"A"_qs;
    }, 10000);
    const QJsonObject r = report(view.webView());
    // The whole report as one text, so B's word is searched for under every key, including the
    // frames and candidates that no check names. The word has only letters, digits and hyphens,
    // which JSON leaves unescaped.
    const QString everything = QString::fromUtf8(QJsonDocument(r).toJson());

    struct Check {
        const char *what;
        bool holds;
    };
    // Results are gathered first and judged afterwards with EXPECT, so one failure does not hide
    // the others. For the peer connections only `made` counts against the view: `absent` and
    // `refused` are both fine. On a system without /etc/hostname the check looks for a control
    // character instead, which the page's own word `refused` does not contain.
    const Check checks[] = {
        {"still shown after 10 s", stayed},
        {"no TCP connection at P (HTTP, WebSocket, TURN over TCP)", out.connections == 0},
        {"no UDP datagram (STUN, TURN)", out.datagrams == 0},
        {"B's word never reaches A", !everything.contains(QString::fromLatin1(secretWord))},
        {"no file content", !r.value(u"fetchFile"_qs).toString().contains(QFileInfo(u"/etc/hostname"_qs).exists() ? QString::fromUtf8(readTestFile(u"/etc/hostname"_qs)).trimmed() : u"\x01"_qs)},
        {"no peer connection in the page", r.value(u"rtc"_qs).toString() != u"made"_qs},
        {"no peer connection in a frame made by script", r.value(u"rtcBlankFrame"_qs).toString() != u"made"_qs},
        {"no service worker", r.value(u"sw"_qs).toString() != u"registered"_qs},
        {"no window opened", r.value(u"open"_qs).toString() != u"opened"_qs},
    };
    for (const Check &check : checks)
        EXPECT_TRUE(check.holds) << check.what << "\n" << everything.toStdString() << "\nbytes at P: "
                                 << out.firstBytes.join(u" | "_qs).toStdString();
}

TEST_F(SealedViewerTest, TheEngineSendsNoWebRTCDatagramsEvenToAPageThatKeepsItsPeerConnection)
{
    // The first wall alone: a plain view, no script removing anything. The
    // page gathers its candidates to the end; none of it reaches the listener.
    Listeners out;
    WebView view;
    view.resize(400, 300);
    view.show();
    // The handler overwrites report.state at every change of the gathering state, so it ends as
    // `complete` once the engine has finished with both servers. The test waits for that word,
    // because counting datagrams earlier could miss some still to be sent.
    view.setHtml(QStringLiteral(R"(<html><body><script>
window.report = {};
try {
  var pc = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:{U}'},
                                               {urls: 'turn:127.0.0.1:{U}?transport=udp', username: 'leak', credential: 'x'}]});
  pc.createDataChannel('d');
  pc.onicegatheringstatechange = function () { report.state = pc.iceGatheringState; };
  pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });
  report.made = 'yes';
} catch (e) { report.made = 'no ' + e; }
</script></body></html>)").replace(u"{U}"_qs, out.udpPort()));
    ASSERT_TRUE(waitUntil([&] { return report(&view).value(u"state"_qs).toString() == u"complete"_qs; }, 60000))
        << QJsonDocument(report(&view)).toJson().toStdString();
    // Shows that the connection was really created. If RTCPeerConnection were missing here, the
    // count of zero below would say nothing about the engine.
    EXPECT_EQ(report(&view).value(u"made"_qs).toString(), u"yes"_qs);
    // One more turn of the event loop, so that datagrams which have already arrived can be
    // delivered to the listener in this process before its count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(out.datagrams, 0);
}

TEST_F(SealedViewerTest, TheSchemeAnswersOnlyTheItemsOwnFiles)
{
    // The blank in `a b.png` is there for the case that asks for `a%20b.png`: the path has to be
    // decoded before the file is looked up.
    writeItem(uuidA, {{QStringLiteral("snapshot.html"), "<title>A</title>"}, {QStringLiteral("assets/a b.png"), "png"}});
    writeSecretB();
    writeTestFile(root + QStringLiteral("/outside.txt"), "outside");
    // Both links point at things that exist, so refusing them is about where they lead. They are
    // asserted because without them the two link cases would ask for names that are not there.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/outside.txt"), itemFolder(uuidA) + QStringLiteral("/link.txt")));
    ASSERT_TRUE(QFile::link(itemFolder(uuidB), itemFolder(uuidA) + QStringLiteral("/linked-folder")));

    ItemSchemeHandler handler;
    handler.setItem(uuidA, itemFolder(uuidA));
    const QUrl own = ItemURL::make(uuidA, QStringLiteral("snapshot.html"));
    // Scheme and host without a path, the form in which an origin is given as the initiator of a
    // request.
    const QUrl ownOrigin(QStringLiteral("pellorin-item://") + ItemURL::host(uuidA));
    using R = ItemSchemeHandler::Refusal;
    struct Case {
        QString url;
        QUrl initiator;
        QByteArray method;
        // Empty means the request must be answered; otherwise it is the exact reason expected, so
        // a refusal for the wrong reason fails too.
        std::optional<R> refusal;
    };
    const QString a = QStringLiteral("pellorin-item://") + ItemURL::host(uuidA);
    // An empty initiator stands for a load no web content asked for and is accepted, while the
    // text `null` is what an opaque origin gives and is refused. The climbing paths come plain,
    // with encoded dots (`%2E%2E` is `..`) and with encoded slashes (`..%2F` is `../`); all three
    // must give badPath. An existing folder such as /assets is also badPath, and only a
    // well-formed path to nothing is notFound. A file: address of A's own snapshot is refused as
    // otherItem, although the file is the right one.
    const Case cases[] = {
        {own.toString(), {}, "GET", std::nullopt},
        {own.toString(), ownOrigin, "GET", std::nullopt},
        {a + QStringLiteral("/assets/a%20b.png"), ownOrigin, "GET", std::nullopt},
        {QStringLiteral("pellorin-item://") + uuidA + QStringLiteral("/snapshot.html"), ownOrigin, "GET", std::nullopt},
        {ItemURL::make(uuidB, QStringLiteral("snapshot.html")).toString(), ownOrigin, "GET", R::otherItem},
        {own.toString(), QUrl(QStringLiteral("pellorin-item://") + ItemURL::host(uuidB)), "GET", R::otherInitiator},
        {own.toString(), QUrl(QStringLiteral("http://127.0.0.1:9")), "GET", R::otherInitiator},
        {own.toString(), QUrl(QStringLiteral("null")), "GET", R::otherInitiator},
        {own.toString(), ownOrigin, "POST", R::method},
        {a + QStringLiteral("/../page-") + uuidB + QStringLiteral("/snapshot.html"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/%2E%2E/page-") + uuidB + QStringLiteral("/snapshot.html"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/assets/..%2F..%2Fpage-") + uuidB + QStringLiteral("%2Fsnapshot.html"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/link.txt"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/linked-folder/snapshot.html"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/assets"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/"), ownOrigin, "GET", R::badPath},
        {a + QStringLiteral("/missing.html"), ownOrigin, "GET", R::notFound},
        {QStringLiteral("file://") + itemFolder(uuidA) + QStringLiteral("/snapshot.html"), {}, "GET", R::otherItem},
    };
    for (const Case &c : cases) {
        const auto answer = handler.resolve(QUrl(c.url), c.initiator, c.method);
        if (!c.refusal) {
            EXPECT_TRUE(answer) << c.url.toStdString();
            continue;
        }
        // Asserted, not merely expected, because the next line reads error(), which is only there
        // to read when the answer holds no value.
        ASSERT_FALSE(answer) << c.url.toStdString() << " -> " << (answer ? answer->file.toStdString() : "");
        EXPECT_EQ(static_cast<int>(answer.error()), static_cast<int>(*c.refusal)) << c.url.toStdString();
    }

    // A page served from memory under the item's own address.
    handler.setPage(QStringLiteral(".page.html"), "<title>M</title>");
    // The item folder has no `.page.html`, so this answer can come only from the page set above,
    // and its bytes are in memoryPage.
    const auto memory = handler.resolve(ItemURL::make(uuidA, QStringLiteral(".page.html")), {});
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->memoryPage, "<title>M</title>");
}

TEST_F(SealedViewerTest, ScriptsRunOnlyWithThisDevicesConsent)
{
    // The flag says "on" as it came in (a peer, a backup, a meta.json); this
    // device never said so.
    writeItem(uuidA, {{QStringLiteral("snapshot.html"),
                       "<html><head><title>quiet</title></head><body><script>document.title = 'ran'</script></body></html>"}});
    auto item = makeItem(uuidA, true, true, false);
    SavedWebView view(item, &navState);
    view.resize(800, 600);
    view.show();
    // The title is the probe: the markup says `quiet` and the script, if it runs, changes it to
    // `ran`. Waiting for the end of loading gives the script its chance before the title is
    // trusted.
    ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"quiet"_qs && !view.isLoading(); }));
    EXPECT_FALSE(view.scriptsActive());
    EXPECT_FALSE(view.scriptsEnabled());
    EXPECT_TRUE(item->scriptsEnabledInViewer()) << "the stored flag stays as it arrived";

    // Only the shared consent changes; no method of the view is called. The title turning to `ran`
    // therefore shows that the view noticed the grant by itself and showed the page again with
    // scripts on.
    ScriptConsent::shared().grant(uuidA);
    ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"ran"_qs; }));
    EXPECT_TRUE(view.scriptsEnabled());

    ScriptConsent::shared().revoke(uuidA);
    // The script has already overwritten the title of the loaded document, so `quiet` can come
    // back only through a fresh load in which the script did not run.
    ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"quiet"_qs && !view.isLoading(); }));
    EXPECT_FALSE(view.scriptsEnabled());
}

TEST_F(SealedViewerTest, CrawlPagesFollowTheirSiblingsAndNothingElse)
{
    // <Archiv>/site/<page>/: the crawl folder is the root of the item's address.
    const QString crawl = root + QStringLiteral("/Archiv/site");
    const QString one = QStringLiteral("one-") + uuidA;
    // The link is fixed over the whole viewport, so the click at (400, 300), the middle of the 800
    // by 600 view, hits it whatever the fonts or the layout.
    writeTestFile(crawl + QLatin1Char('/') + one + QStringLiteral("/snapshot.html"),
                  "<html><head><title>One</title></head><body><a id=l href=\"../two/snapshot.html\" "
                  "style=\"display:block;position:fixed;left:0;top:0;width:100%;height:100%\">two</a></body></html>");
    writeTestFile(crawl + QLatin1Char('/') + one + QStringLiteral("/meta.json"), "{}");
    // This sibling has no meta.json and no Item of its own. It can be shown only as a file inside
    // the crawl folder, under the address of the first page's item.
    writeTestFile(crawl + QStringLiteral("/two/snapshot.html"), "<html><head><title>Two</title></head><body>two</body></html>");
    // Lists the item in lower case while its own uuid is upper case, and the session id equals the
    // one set on the item below. Both have to match for the crawl folder to become the root.
    writeCrawlRecord(crawl, u"crawl-1"_qs, {uuidB, uuidA.toLower()});
    auto item = makeItem(uuidA, false, false, false);
    item->setCrawlSessionID(QStringLiteral("crawl-1"));

    SavedWebView view(item, &navState);
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"One"_qs && !view.isLoading(); }))
        << view.errorMessage().value_or(QString()).toStdString();
    // The path starts with the page's folder because the address is rooted at the crawl folder. So
    // `../two/snapshot.html`, resolved against it, becomes `/two/snapshot.html` on the same host,
    // which is the address expected after the click.
    EXPECT_EQ(view.webView()->url(), ItemURL::make(uuidA, one + QStringLiteral("/.preview_temp.html")));
    // QtWebEngine takes input in an inner widget, which the view names as its focus proxy; a click
    // sent to the view itself would not reach the page.
    QTest::mouseClick(view.webView()->focusProxy(), Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"Two"_qs; }));
    EXPECT_EQ(view.webView()->url(), ItemURL::make(uuidA, QStringLiteral("two/snapshot.html")));
}

TEST_F(SealedViewerTest, AWebLinkLeavesTheReaderAndMarkdownOnlyByTheUsersClickAndOnlyForTheBrowser)
{
    Listeners out;
    BrowserStandIn browser;
    // The link points at the test's own TCP listener, so if a view loaded it instead of handing it
    // to the browser, the connection count at the end would show it.
    const QString target = out.http() + u"/clicked"_qs;

    // Clicks the link until the page takes input and the browser is asked.
    auto userClick = [&](WebView *view, const QString &selector) {
        for (int attempt = 0; attempt < 5 && browser.opened.isEmpty(); ++attempt) {
            // Scrolling has to come before measuring, because the rectangle is relative to the
            // viewport. The click goes to its centre: a link starting at x 40 and 60 wide gives 40
            // + 60 / 2 = 70.
            const QJsonObject box = QJsonDocument::fromJson(evaluate(view, QStringLiteral(
                "(function () { var a = document.querySelector('%1'); a.scrollIntoView({block: 'center'});"
                " var r = a.getBoundingClientRect(); return JSON.stringify({x: r.left + r.width / 2, y: r.top + r.height / 2}); })()")
                .arg(selector)).toString().toUtf8()).object();
            QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(int(box.value(u"x"_qs).toDouble()), int(box.value(u"y"_qs).toDouble())));
            waitUntil([&] { return !browser.opened.isEmpty(); }, 3000);
        }
    };
    // A script's click and a script's own navigation are not the user's.
    auto scriptLeaves = [&](WebView *view, const QString &selector) {
        // The navigation waits 100 ms so that evaluate() gets its answer before the document could
        // change; the closing `true` is that answer. Both values go into one arg() call, so text
        // inserted for the selector is not searched for placeholders again.
        evaluate(view, QStringLiteral("document.querySelector('%1').click(); setTimeout(function () { location.href = '%2'; }, 100); true")
                           .arg(selector, target));
    };

    QString page = ReaderFixtures::article(u"http://127.0.0.1:9"_qs);
    // Relies on the fixture's text containing `(1)</p>`. Should that wording change, no link is
    // inserted and the wait for the link further down runs out.
    page.replace(u"(1)</p>"_qs, u"(1) <a id=\"onward\" href=\""_qs + target + u"\">onward</a></p>"_qs);
    writeItem(uuidA, {{QStringLiteral("snapshot.html"), page.toUtf8()}});
    ArticleReaderView reader(makeItem(uuidA, true, true, false), &navState);
    reader.resize(900, 700);
    reader.show();
    const QUrl readerDocument = ItemURL::make(uuidA, u".reader_temp.html"_qs);
    // The link is looked for in the finished reader document, so the wait also proves that it
    // survived the making of the article. Without it the script and the click below would have
    // nothing to act on.
    ASSERT_TRUE(waitUntil([&] {
        return reader.webView()->url() == readerDocument && !reader.isLoading()
            && evaluate(reader.webView(), u"!!document.querySelector('a[href$=\"/clicked\"]')"_qs).toBool();
    }, 60000)) << reader.errorMessage().value_or(QString()).toStdString();
    scriptLeaves(reader.webView(), u"a[href$=\"/clicked\"]"_qs);
    // Has to come before the user's click, since it demands that the browser has been asked for
    // nothing. The 1500 ms easily cover the 100 ms after which the script tries to navigate.
    EXPECT_TRUE(holdsFor([&] { return reader.webView()->url() == readerDocument && browser.opened.isEmpty(); }, 1500));
    userClick(reader.webView(), u"a[href$=\"/clicked\"]"_qs);
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(target)});
    EXPECT_EQ(reader.webView()->url(), readerDocument) << "the view itself never leaves its document";

    // Without this, the Markdown part would start with the reader's link still in the list: the
    // next holdsFor() would fail at once and userClick() would end its loop without clicking.
    browser.opened.clear();
    writeItem(uuidB, {{QStringLiteral("snapshot.md"), (u"# Notes\n\n[onward]("_qs + target + u")\n"_qs).toUtf8()}});
    MarkdownReaderView markdown(makeItem(uuidB, false, false, false), &navState);
    markdown.resize(900, 700);
    markdown.show();
    const QUrl markdownDocument = ItemURL::make(uuidB, QString::fromLatin1(MarkdownReaderView::pageFileName));
    ASSERT_TRUE(waitUntil([&] {
        return !markdown.isLoading() && evaluate(markdown.webView(), QStringLiteral("!!document.querySelector('#md-root a')")).toBool();
    }, 30000));
    scriptLeaves(markdown.webView(), u"#md-root a"_qs);
    EXPECT_TRUE(holdsFor([&] { return markdown.webView()->url() == markdownDocument && browser.opened.isEmpty(); }, 1500));
    userClick(markdown.webView(), u"#md-root a"_qs);
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(target)});
    EXPECT_EQ(markdown.webView()->url(), markdownDocument);
    // Lets a connection that is already waiting reach the listener before the count for both views
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(out.connections, 0) << out.firstBytes.join(u" | "_qs).toStdString();
}

TEST_F(SealedViewerTest, AReadScopeWidensToACrawlOnlyByTheCrawlsOwnRecord)
{
    const QString crawl = root + u"/Archiv/site"_qs;
    const QString page = crawl + u"/page-"_qs + uuidA;
    writeTestFile(page + u"/meta.json"_qs, "{}");
    const QString inbox = itemFolder(uuidA);
    writeTestFile(inbox + u"/meta.json"_qs, "{}");
    struct Case {
        const char *what;
        QString folder;
        std::optional<QString> session;
        // Puts crawl.json into the state the case describes, just before the scope is read. The
        // cases share one crawl folder and run in order, so each that depends on the record has to
        // replace or remove what the one before left.
        std::function<void()> record;
        QString scope;
    };
    // In all but the last case the answer must stay the item's own folder. Each of the others
    // lacks one thing: a crawl folder around the item, a record, the item in its list, the same
    // session, a JSON object (`[1]` parses, but is an array), a claim by the item, or a record
    // that is a real file. In the last one the session is `crawl-1` on both sides and the list
    // holds the uuid in lower case, so the scope widens to the crawl folder.
    const Case cases[] = {
        {"an Inbox item claiming a crawl", inbox, u"crawl-1"_qs, [] {}, inbox},
        {"no record beside it", page, u"crawl-1"_qs, [&] { QFile::remove(crawl + u"/crawl.json"_qs); }, page},
        {"a record without the item", page, u"crawl-1"_qs, [&] { writeCrawlRecord(crawl, u"crawl-1"_qs, {uuidB}); }, page},
        {"a record of another session", page, u"crawl-1"_qs, [&] { writeCrawlRecord(crawl, u"crawl-2"_qs, {uuidA}); }, page},
        {"a record that is no record", page, u"crawl-1"_qs, [&] { writeTestFile(crawl + u"/crawl.json"_qs, "[1]"); }, page},
        {"a record listing the item, which claims no crawl", page, std::nullopt,
         [&] { writeCrawlRecord(crawl, u"crawl-1"_qs, {uuidA}); }, page},
        {"a record that is a link to one listing the item", page, u"crawl-1"_qs, [&] {
             // The record behind the link is complete and would match the item, so the link itself
             // is the only ground left for refusing it.
             writeCrawlRecord(root, u"crawl-1"_qs, {uuidA});
             QFile::remove(crawl + u"/crawl.json"_qs);
             QFile::link(root + u"/crawl.json"_qs, crawl + u"/crawl.json"_qs);
         }, page},
        {"the crawl's record listing the item", page, u"crawl-1"_qs, [&] {
             // The case before left a link here. Writing without removing it would go through to
             // the record in the root folder, and crawl.json would still be a link.
             QFile::remove(crawl + u"/crawl.json"_qs);
             writeCrawlRecord(crawl, u"crawl-1"_qs, {uuidB, uuidA.toLower()});
         }, crawl},
    };
    for (const Case &c : cases) {
        c.record();
        // Built on the stack and never put into the container: the scope is worked out from the
        // item's fields and the folder passed in.
        Item item(uuidA, u"https://example.org/a"_qs, std::nullopt, u"A"_qs, QStringList{}, u"example.org"_qs,
                  QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
        item.setCrawlSessionID(c.session);
        EXPECT_EQ(SavedPageAccess::readScope(&item, c.folder), c.scope) << c.what;
    }
}

TEST_F(SealedViewerTest, HostileItemFoldersStayInsideTheirOwnDocumentInEveryView)
{
    Listeners out;
    BrowserStandIn browser;
    writeSecretB();
    // Takes the text by value, so the replacement works on a copy and the case texts can be
    // reused. It fills in only the listener's address and B's uuid.
    const auto fill = [&](QString text) {
        return text.replace(u"{P}"_qs, out.http()).replace(u"{B}"_qs, uuidB).toUtf8();
    };
    // Another file of the item, which must never become a document of a view.
    const QByteArray evil = fill(uR"(<html><head><title>ran</title></head><body><script>
try { top.pwned = 1; } catch (e) {} window.pwned = 1; document.title = 'ran'; new Image().src = '{P}/evil-script';
</script><img src="{P}/evil-img"></body></html>)"_qs);
    const QString everyLink = u"document.querySelectorAll('a').forEach(function (a) { a.click(); }); true"_qs;

    enum class View { reader, markdown, saved };
    struct Case {
        const char *what;
        View view;
        std::map<QString, QByteArray> files;
        bool claimsCrawl = false;
        bool consent = false;
    };
    QString refreshArticle = ReaderFixtures::article(out.http());
    // Hangs on the fixture's `(2)</p>`, like the link test on `(1)</p>`. The refresh names a file
    // of the item itself, which the scheme would serve, so refusing foreign addresses is not
    // enough to pass this case.
    refreshArticle.replace(u"(2)</p>"_qs, u"(2) <meta http-equiv=\"refresh\" content=\"1;url=evil.html\"> <a href=\"evil.html\">relative</a> "
                                          "<a href=\"../page-{B}/snapshot.html\">sibling</a> <a href=\"{P}/web\">web</a></p>"_qs);
    const QString article = ReaderFixtures::article(out.http());
    // The two cases that claim a crawl have no crawl.json to back them, so B's folder next door
    // must stay out of reach. Only the last has consent, because its fetch has to run for its
    // refusal to be seen. The empty `.reader_temp.html` is a marker: its content depends on the
    // item's folder and is written inside the loop.
    const Case cases[] = {
        {"Markdown with a refresh to another file of the item", View::markdown,
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<meta http-equiv=\"refresh\" content=\"0;url=evil.html\">\n\nwords\n"_qs)}}},
        {"Markdown with scripts", View::markdown,
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<script>window.pwned = 1; document.title = 'ran'; location.href = '{P}/script';</script>\n\n"
                                   "<svg><script>window.pwned = 1;</script></svg>\n"_qs)}}},
        {"Markdown with frames, objects, a base and a form", View::markdown,
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<iframe src=\"evil.html\"></iframe><iframe src=\"{P}/frame\"></iframe>"
                                   "<iframe srcdoc=\"&lt;script&gt;parent.pwned = 1&lt;/script&gt;\"></iframe>"
                                   "<object data=\"evil.html\"></object><embed src=\"evil.html\"><base href=\"{P}/\">"
                                   "<form action=\"{P}/form\"><button>go</button></form>\n\n[relative](evil.html)\n"_qs)}}},
        {"Markdown with event attributes and script addresses", View::markdown,
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<img src=\"missing.png\" onerror=\"window.pwned = 1; document.title = 'ran'\">"
                                   "<a href=\"javascript:window.pwned = 1\">j</a> <a href=\" jAvAsCrIpT:window.pwned = 1\">k</a>"
                                   "<svg onload=\"window.pwned = 1\"></svg><details open ontoggle=\"window.pwned = 1\"><summary>s</summary></details>"
                                   "\n\n[relative](evil.html) [web]({P}/link) [script](javascript:window.pwned=1)\n"_qs)}}},
        {"Markdown of an Inbox item claiming a crawl", View::markdown,
         {{u"snapshot.md"_qs, fill(u"# Notes\n\n<iframe src=\"../page-{B}/snapshot.html\"></iframe>\n\n[sibling](../page-{B}/snapshot.html)\n"_qs)}},
         true},
        {"a reader article with a refresh and relative links", View::reader, {{u"snapshot.html"_qs, fill(refreshArticle)}}},
        {"a forged reader document in the item folder", View::reader,
         {{u"snapshot.html"_qs, article.toUtf8()},
          {u".reader_temp.html"_qs, QByteArray()}}},
        {"the saved page of an Inbox item claiming a crawl, scripts allowed here", View::saved,
         {{u"snapshot.html"_qs, fill(uR"(<html><head><title>claim</title></head><body>
<iframe id="f" src="../page-{B}/snapshot.html"></iframe><script>
window.report = {};
fetch('../page-{B}/snapshot.html').then(function (r) { return r.text(); })
  .then(function (t) { report.fetch = t; }, function () { report.fetch = 'refused'; });
</script></body></html>)"_qs)}},
         true, true},
    };

    int index = 0;
    for (const Case &c : cases) {
        // The index is padded to two digits, so case 1 ends in 000000000101 and case 8 in
        // 000000000108. An id of its own keeps the folder, consent and generated documents of one
        // case from reaching the next.
        const QString uuid = QStringLiteral("5EA1ED00-0000-4000-8000-0000000001%1").arg(++index, 2, 10, QLatin1Char('0'));
        std::map<QString, QByteArray> files = c.files;
        files[u"evil.html"_qs] = evil;
        writeItem(uuid, files);
        const QString folder = itemFolder(uuid);
        // Replaces the marker with a document that begins with the signature for this very folder
        // and snapshot, so it cannot be turned away just for lacking one. This comes after
        // writeItem(), when the snapshot is in place. If the reader showed the file as it stands,
        // the word `forged`, the title or the refresh would give it away.
        if (files.count(u".reader_temp.html"_qs))
            writeTestFile(folder + u"/.reader_temp.html"_qs,
                          readerCacheSignature(folder, folder + u"/snapshot.html"_qs).toUtf8()
                              + fill(u"<html><head><title>forged</title><meta http-equiv=\"refresh\" content=\"0;url={P}/forged\"></head>"
                                     "<body><script>window.pwned = 1; document.title = 'ran';</script>forged</body></html>"_qs));
        // The flag says scripts may run, as it arrived; this device said nothing (but in the one case).
        auto item = makeItem(uuid, true, true, c.consent);
        if (c.claimsCrawl)
            item->setCrawlSessionID(u"crawl-claimed"_qs);

        // The switch fills these four, so everything after it treats the three kinds of view
        // alike. The lambdas keep raw pointers taken before the unique_ptr is moved into `widget`;
        // moving changes the owner and not the object, so they stay good until the end of this
        // round.
        std::unique_ptr<QWidget> widget;
        std::function<WebView *()> webView;
        QUrl document;
        std::function<bool()> ready;
        switch (c.view) {
        case View::reader: {
            auto reader = std::make_unique<ArticleReaderView>(item, &navState);
            webView = [r = reader.get()] { return r->webView(); };
            document = ItemURL::make(uuid, u".reader_temp.html"_qs);
            ready = [r = reader.get()] { return !r->isLoading() && !r->errorMessage(); };
            widget = std::move(reader);
            break;
        }
        case View::markdown: {
            auto markdown = std::make_unique<MarkdownReaderView>(item, &navState);
            webView = [m = markdown.get()] { return m->webView(); };
            document = ItemURL::make(uuid, QString::fromLatin1(MarkdownReaderView::pageFileName));
            ready = [m = markdown.get()] { return !m->isLoading() && !m->errorMessage(); };
            widget = std::move(markdown);
            break;
        }
        case View::saved: {
            auto saved = std::make_unique<SavedWebView>(item, &navState);
            webView = [v = saved.get()] { return v->webView(); };
            // The name stands directly under the item's root. Had the claimed crawl been believed,
            // the path would begin with the page's folder, as it does in the crawl test, and the
            // wait below would not end.
            document = ItemURL::make(uuid, QString::fromLatin1(SavedPagePreview::fileName));
            ready = [v = saved.get()] { return !v->isLoading() && !v->errorMessage(); };
            widget = std::move(saved);
            break;
        }
        }
        widget->resize(900, 700);
        widget->show();
        ASSERT_TRUE(waitUntil([&] {
            return ready() && webView()->url() == document
                && evaluate(webView(), u"document.readyState"_qs).toString() == u"complete"_qs;
        }, 60000)) << c.what << ": " << webView()->url().toString().toStdString();
        if (c.view == View::saved) {
            // The fetch is answered some time after the document is complete. Judging earlier
            // would find no word from B simply because nothing had come back yet.
            ASSERT_TRUE(waitUntil([&] { return report(webView()).contains(u"fetch"_qs); }, 20000)) << c.what;
        }
        // Every link clicked by script, then time for refreshes and timers.
        evaluate(webView(), everyLink);
        // The refreshes in the cases are due after 0 or 1 s, so three seconds let them fire along
        // with whatever the clicked links began.
        const bool stayed = holdsFor([&] { return webView()->url() == document && webView()->title() != u"ran"_qs; }, 3000);
        // Joins the document as it now stands with what its script recorded, so one search finds
        // B's word whether it was put into the page or only fetched.
        const QString shown = evaluate(webView(), u"document.documentElement.outerHTML"_qs).toString()
            + QString::fromUtf8(QJsonDocument(report(webView())).toJson());

        EXPECT_TRUE(stayed) << c.what << ": " << webView()->url().toString().toStdString();
        // Compared with the text `undefined`, so a page that gives no answer fails here as well:
        // its result would be an empty string.
        EXPECT_EQ(evaluate(webView(), u"typeof window.pwned"_qs).toString(), u"undefined"_qs) << c.what;
        EXPECT_NE(webView()->title(), u"ran"_qs) << c.what;
        EXPECT_FALSE(shown.contains(u"forged"_qs)) << c.what;
        EXPECT_FALSE(shown.contains(QString::fromLatin1(secretWord))) << c.what;
        EXPECT_EQ(out.connections, 0) << c.what << ": " << out.firstBytes.join(u" | "_qs).toStdString();
        EXPECT_EQ(out.datagrams, 0) << c.what;
        EXPECT_TRUE(browser.opened.isEmpty()) << c.what;
        EXPECT_EQ(ScriptConsent::shared().isGranted(uuid), c.consent) << c.what << ": consent stays this device's own";
        if (c.view == View::markdown) {
            // Counts what is left of the elements and attributes the cases put in. The `i` makes
            // the address match ignore case, and the variant with a leading blank is for the link
            // written as ` jAvAsCrIpT:`.
            const int left = evaluate(webView(), u"document.querySelectorAll('#md-root script, #md-root meta, #md-root iframe, #md-root object, "
                                             "#md-root embed, #md-root base, #md-root form, #md-root [onerror], #md-root [onload], "
                                             "#md-root [ontoggle], #md-root [href^=\"javascript\" i], #md-root [href^=\" javascript\" i]').length"_qs)
                                 .toInt();
            EXPECT_EQ(left, 0) << c.what << ": the raw HTML is cleaned before it is shown";
        }
    }
}

TEST_F(SealedViewerTest, ScreenshotsOfTheSavedPageACrawlSiblingAndTheReader)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    const QString shots = QDir::tempPath() + QStringLiteral("/pellorin-sealed-shots");
    QDir().mkpath(shots);
    QImage tile(64, 64, QImage::Format_RGB32);
    tile.fill(QColor(30, 110, 180));
    QByteArray png;
    {
        // The buffer writes straight into `png`; the block ends its life before the bytes are used
        // as image files below.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
    }
    // Pending events are handled first so that outstanding paints get done before the widget is
    // grabbed. A later run writes to the same file names.
    auto shoot = [&](QWidget &widget, const QString &name) {
        QCoreApplication::processEvents();
        const QImage image = widget.grab().toImage();
        EXPECT_TRUE(image.save(shots + QLatin1Char('/') + name));
    };

    // A saved page with its own style and image.
    writeItem(uuidA, {{QStringLiteral("snapshot.html"),
                       "<html><head><title>Saved</title><link rel=stylesheet href=assets/s.css></head><body>"
                       "<h1>A saved page</h1><p>Shown at its own address.</p><img src=assets/tile.png></body></html>"},
                      {QStringLiteral("assets/s.css"), "body { font-family: sans-serif; background: #fdf6e3; color: #333; }"},
                      {QStringLiteral("assets/tile.png"), png}});
    {
        SavedWebView view(makeItem(uuidA, false, false, false), &navState);
        view.resize(900, 600);
        view.show();
        // Not loading any more: the load event, which waits for the image, has come.
        ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"Saved"_qs && !view.isLoading(); }, 30000));
        shoot(view, QStringLiteral("saved-page.png"));
    }

    // A crawl page, after following the link to its sibling.
    const QString crawl = root + QStringLiteral("/Archiv/site");
    const QString one = QStringLiteral("one-") + uuidB;
    writeTestFile(crawl + QLatin1Char('/') + one + QStringLiteral("/meta.json"), "{}");
    writeTestFile(crawl + QLatin1Char('/') + one + QStringLiteral("/snapshot.html"),
                  "<html><head><title>One</title></head><body><a href=\"../two/snapshot.html\" "
                  "style=\"display:block;position:fixed;left:0;top:0;width:100%;height:100%\">to two</a></body></html>");
    writeTestFile(crawl + QStringLiteral("/two/snapshot.html"),
                  "<html><head><title>Two</title><style>body{font:24px serif;background:#eef}</style></head>"
                  "<body><h1>Sibling page two</h1><p>Reached by its relative link.</p></body></html>");
    writeCrawlRecord(crawl, u"crawl-1"_qs, {uuidB});
    {
        auto item = makeItem(uuidB, false, false, false);
        item->setCrawlSessionID(QStringLiteral("crawl-1"));
        SavedWebView view(item, &navState);
        view.resize(900, 600);
        view.show();
        ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"One"_qs && !view.isLoading(); }, 30000));
        QTest::mouseClick(view.webView()->focusProxy(), Qt::LeftButton, {}, QPoint(400, 300));
        ASSERT_TRUE(waitUntil([&] { return view.webView()->title() == u"Two"_qs && !view.isLoading(); }, 30000));
        // The picture lags the load by a frame or two: wait until it shows the
        // sibling (its dark heading, and no blue link of the first page).
        ASSERT_TRUE(waitUntil([&] {
            // Looks at the top left 400 by 80 pixels, where the sibling's heading stands. Black
            // text has lightness 0 and counts as dark. The usual link colour (0, 0, 238) counts as
            // blue, but with lightness 119 not as dark. The sibling's background (238, 238, 255)
            // counts as neither. So more than 200 dark pixels and no blue one can only be the
            // second page.
            const QImage image = view.grab().toImage();
            int dark = 0;
            int linkBlue = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 400; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    dark += c.lightness() < 80;
                    linkBlue += c.blue() > 180 && c.red() < 60 && c.green() < 60;
                }
            return dark > 200 && linkBlue == 0;
        }, 30000));
        shoot(view, QStringLiteral("crawl-sibling.png"));
    }

    // The reader of a page whose assets came from the server.
    const QString uuidC = QStringLiteral("5EA1ED00-0000-4000-8000-00000000000C");
    // The article's addresses point at the fixture's server, while two images lie in the item's
    // folder. The check at the end that the server got no request shows that the reader did not go
    // back to it for them.
    writeItem(uuidC, {{QStringLiteral("snapshot.html"), ReaderFixtures::article(server->origin()).toUtf8()},
                      {QStringLiteral("snapshot_files/local.png"), png},
                      {QStringLiteral("snapshot_files/inline.png"), png}});
    {
        ArticleReaderView reader(makeItem(uuidC, true, false, false), &navState);
        reader.resize(900, 700);
        reader.show();
        ASSERT_TRUE(waitUntil([&] { return reader.webView()->url().host() == ItemURL::host(uuidC) && !reader.isLoading(); }, 60000));
        // Loading of the view and of its document are waited for separately: `complete` comes only
        // after the images, which would otherwise be missing from the picture.
        ASSERT_TRUE(waitUntil([&] { return evaluate(reader.webView(), u"document.readyState"_qs).toString() == u"complete"_qs; }));
        shoot(reader, QStringLiteral("reader.png"));
    }
    // The message calls front() on the list, which is allowed only because gtest builds it when
    // the check fails, and then the list is not empty.
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;
    std::printf("screenshots in %s\n", qPrintable(shots));
}

#include "SealedViewerTest.moc"
