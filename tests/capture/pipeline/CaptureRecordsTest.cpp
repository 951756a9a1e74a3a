// SPDX-License-Identifier: AGPL-3.0-or-later
// The capture's value records and pure rules: request JSON, capture.json,
// the image-loss rule, addresses, MIME types, user agents, hashes, asset
// references and titles.
#include "Pellorin/capture/pipeline/AssetExtractor.h"
#include "Pellorin/capture/pipeline/CaptureError.h"
#include "Pellorin/capture/pipeline/CaptureImageStats.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/capture/pipeline/URLValidationService.h"
#include "Pellorin/capture/pipeline/WARCWriter.h"
#include "platform/core/LibraryJson.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// A malformed literal does not fail here: QJsonDocument::fromJson gives a null document, whose
// object() is empty. A typo in a fixture therefore shows up later as missing required keys.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Holds the required keys but leaves out optional ones such as displayTitle and replaceItemUUID.
// "extra" and "unknown" are the two keys that decoding must ignore rather than reject.
const char *fullRequest = R"({
  "url": "https://example.org/a?b=1", "allowDuplicate": false, "collections": ["/L/Collections/Work"],
  "tags": ["t"], "smartCollectionIDs": [], "extra": 1,
  "options": {"extractArticle": true, "captureFullHTML": true, "captureScreenshot": false, "timeout": 20,
              "singleFileCapture": true, "handleCookieConsent": true, "minifyHTML": false,
              "useBrowserCookies": false, "dynamicContentWaitTime": 3, "preserveScripts": false,
              "removeImages": false, "removeImagesMinSizeKB": 0, "markdownOnly": false, "unknown": "x"}
})";

TEST(CaptureRequestJson, OptionalKeysAbsentAndUnknownKeysDropped)
{
    const auto request = CaptureRequest::fromJson(parse(fullRequest));
    // Stops the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(request) << request.error().toStdString();
    EXPECT_EQ(request->url, QUrl(QStringLiteral("https://example.org/a?b=1")));
    EXPECT_FALSE(request->displayTitle);
    EXPECT_FALSE(request->replaceItemUUID);
    EXPECT_FALSE(request->options.expandRedditComments);
    EXPECT_EQ(request->options.dynamicContentWaitTime, 3);
    const QJsonObject written = request->toJson();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical, not in fixture
    // order. An unset optional such as displayTitle must be left out of the output, not written as
    // null.
    EXPECT_EQ(written.keys(),
        (QStringList { QStringLiteral("allowDuplicate"), QStringLiteral("collections"), QStringLiteral("options"),
            QStringLiteral("smartCollectionIDs"), QStringLiteral("tags"), QStringLiteral("url") }));
    EXPECT_FALSE(written.value(QStringLiteral("options")).toObject().contains(QStringLiteral("unknown")));
    // The fixture's options hold 14 keys; dropping "unknown" leaves 13. The absent userAgent and
    // expandRedditComments must not be added on writing, or the count would rise.
    EXPECT_EQ(written.value(QStringLiteral("options")).toObject().size(), 13);
    EXPECT_EQ(*CaptureRequest::fromJson(written), *request);

    CaptureRequest full = *request;
    full.displayTitle = QStringLiteral("d");
    full.customTitle = QStringLiteral("c");
    full.physicalFolderOverride = QStringLiteral("Work/Clients");
    full.crawlSessionID = QStringLiteral("s");
    full.replaceItemUUID = QStringLiteral("u");
    // An empty string and, below, an explicit false are values that a simple truth check would
    // treat as unset. The copy must still compare equal after being written and read back.
    full.options.userAgent = QString();
    full.options.expandRedditComments = false;
    EXPECT_EQ(*CaptureRequest::fromJson(full.toJson()), full);
}

TEST(CaptureRequestJson, MissingNullOrMistypedRequiredKeysFail)
{
    // One change to the valid fixture. The rest of the request stays intact, so a refusal can be
    // put down to this key alone.
    struct Case {
        const char *where; // "" for the request, "options" for the options
        const char *key;
        QJsonValue value; // undefined: the key is removed
        bool decodes;
    };
    // Required keys fail when removed, null or of the wrong type, and timeout also refuses the
    // fraction 2.5. A url that is a string but does not parse fails as well. Optional keys differ:
    // a null displayTitle or expandRedditComments and a missing userAgent still decode.
    const QList<Case> cases {
        { "", "tags", QJsonValue::Undefined, false },
        { "", "collections", QJsonValue::Null, false },
        { "", "smartCollectionIDs", QJsonValue::Undefined, false },
        { "", "allowDuplicate", QStringLiteral("no"), false },
        { "", "url", QStringLiteral("http://exa mple.org/%zz"), false },
        { "", "url", QJsonValue::Undefined, false },
        { "", "displayTitle", QJsonValue::Null, true },
        { "options", "timeout", QJsonValue::Undefined, false },
        { "options", "timeout", 2.5, false },
        { "options", "markdownOnly", QJsonValue::Null, false },
        { "options", "userAgent", QJsonValue::Undefined, true },
        { "options", "expandRedditComments", QJsonValue::Null, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.where) + "." + c.key);
        QJsonObject object = parse(fullRequest);
        // toObject() returns a separate value, so edits to options do not reach object until it is
        // inserted again below.
        QJsonObject options = object.value(QStringLiteral("options")).toObject();
        // *c.where reads the first character: the terminating zero of "" selects the request,
        // while the "o" of "options" selects the nested object. The reference lets one remove or
        // insert serve both.
        QJsonObject &target = *c.where ? options : object;
        if (c.value.isUndefined())
            target.remove(QLatin1String(c.key));
        else
            target.insert(QLatin1String(c.key), c.value);
        // Needed for the "options" rows, whose edit would otherwise be lost. For request rows it
        // puts back the same options and changes nothing.
        object.insert(QStringLiteral("options"), options);
        const auto decoded = CaptureRequest::fromJson(object);
        EXPECT_EQ(bool(decoded), c.decodes);
        // Wrapping both sides in QLatin1String compares the text; two bare const char pointers
        // would compare addresses.
        if (decoded && QLatin1String(c.key) == QLatin1String("expandRedditComments")) {
            EXPECT_FALSE(decoded->options.expandRedditComments);
        }
    }
}

TEST(CaptureOptions, BrowserCookiesAndUserAgents)
{
    CaptureOptions options;
    EXPECT_TRUE(options.withBrowserCookies().useBrowserCookies);
    // Applying the change twice must equal applying it once, so callers need not check whether
    // cookies are already on.
    EXPECT_EQ(options.withBrowserCookies().withBrowserCookies(), options.withBrowserCookies());

    // The choice follows the host: old.reddit.com shows that a subdomain counts, and Instagram
    // gets the Chrome agent. Other hosts, and a file address with no host at all, fall back to
    // desktop Safari.
    const QList<std::pair<const char *, QString>> cases {
        { "https://old.reddit.com/r/x", CaptureOptions::mobileSafariAgent },
        { "https://twitter.com/a", CaptureOptions::desktopSafariAgent },
        { "https://x.com/a", CaptureOptions::desktopSafariAgent },
        { "https://www.instagram.com/p", CaptureOptions::desktopChromeAgent },
        { "https://example.org/", CaptureOptions::desktopSafariAgent },
        { "file:///tmp/a.html", CaptureOptions::desktopSafariAgent },
    };
    for (const auto &[url, agent] : cases)
        EXPECT_EQ(options.effectiveUserAgent(QUrl(QLatin1String(url))), agent) << url;
    // An agent set in the options wins over the host rule, even for a Reddit address.
    options.userAgent = QStringLiteral("Custom/1");
    EXPECT_EQ(options.effectiveUserAgent(QUrl(QStringLiteral("https://reddit.com"))), QStringLiteral("Custom/1"));
    EXPECT_TRUE(CaptureOptions::mobileSafariAgent.contains(QStringLiteral("iPhone OS 17_0")));
}

TEST(CaptureMessages, ErrorsAndStatusTexts)
{
    EXPECT_EQ(CaptureError::duplicate(QStringLiteral("Report"), QStringLiteral("u")).errorDescription(),
        QStringLiteral("URL already archived: Report"));
    // An empty title is not replaced by the address "u" or a placeholder; the text simply ends
    // after the colon and space.
    EXPECT_EQ(CaptureError::duplicate(QString(), QStringLiteral("u")).errorDescription(),
        QStringLiteral("URL already archived: "));
    EXPECT_EQ(CaptureError::wrapping(CaptureError::networkError, QStringLiteral("offline")).errorDescription(),
        QStringLiteral("Network error: offline"));
    EXPECT_EQ(CaptureError(CaptureError::queueFull).errorDescription(),
        QStringLiteral("Queue is full - please wait until a capture finishes."));
    EXPECT_EQ(CaptureError(CaptureError::replaceTargetMissing).errorDescription(),
        QStringLiteral("The page to replace no longer exists in the library."));
    EXPECT_EQ(CaptureStatus(CaptureStatus::starting).displayName(), QStringLiteral("Starting..."));
    EXPECT_EQ(
        CaptureStatus(CaptureStatus::checkingDuplicates).displayName(), QStringLiteral("Checking for duplicates"));
    EXPECT_EQ(CaptureStatus(CaptureStatus::organizingContent).displayName(), QStringLiteral("Organizing"));
    // The failure's reason is left out of the display name, so "boom" must not appear here.
    EXPECT_EQ(CaptureStatus::failure(QStringLiteral("boom")).displayName(), QStringLiteral("Failed"));
}

TEST(CaptureImageStatsFile, RoundTripAndRefusals)
{
    TempFolder folder;
    CaptureImageStats stats = CaptureImageStats::fromHTML(QStringLiteral("<IMG SRC=\"DATA:IMAGE/png;base64,AA\">"), 2);
    stats.strategy = QStringLiteral("compatOnly");
    stats.archiveBytes = 1234;
    // Whole seconds in UTC, the form that capture.json holds. The broken rows below show that a
    // fraction or another offset is refused on reading.
    stats.capturedAt = QDateTime::fromString(QStringLiteral("2024-05-01T12:00:00Z"), Qt::ISODate);
    ASSERT_TRUE(stats.write(folder.path()));
    const auto json = LibraryJson::decodeObject(readTestFile(folder.filePath(QStringLiteral("capture.json"))));
    ASSERT_TRUE(json);
    // Counts every key written, so adding or removing a field in capture.json means updating this
    // number.
    EXPECT_EQ(json->size(), 15);
    EXPECT_EQ(json->value(QStringLiteral("capturedAt")).toString(), QStringLiteral("2024-05-01T12:00:00Z"));
    EXPECT_EQ(CaptureImageStats::read(folder.path()), stats);

    // Each row spoils one key of a good file. 14:00+02:00 is the same instant as the valid 12:00Z,
    // so it is refused for its form, not its value.
    const QList<std::pair<const char *, QJsonValue>> broken {
        { "archiveBytes", QJsonValue::Undefined },
        { "capturedAt", QStringLiteral("2024-05-01T12:00:00.500Z") },
        { "capturedAt", QStringLiteral("2024-05-01T14:00:00+02:00") },
        { "compressed", 1 },
    };
    for (const auto &[key, value] : broken) {
        // Starts again from the good JSON, so that faults from earlier rows do not pile up and
        // hide which one caused the refusal.
        QJsonObject changed = *json;
        if (value.isUndefined())
            changed.remove(QLatin1String(key));
        else
            changed.insert(QLatin1String(key), value);
        writeTestFile(folder.filePath(QStringLiteral("capture.json")), LibraryJson::encode(changed));
        EXPECT_FALSE(CaptureImageStats::read(folder.path())) << key;
    }
    writeTestFile(folder.filePath(QStringLiteral("capture.json")), "not json");
    EXPECT_FALSE(CaptureImageStats::read(folder.path()));
}

TEST(CaptureImageStatsRule, ImageLoss)
{
    // Rows fill these fields by position, so reordering the members would silently give the
    // integers another meaning.
    struct Case {
        int page, visible;
        bool hidden;
        int empty, inlined, extracted;
        bool removed, loss;
    };
    // The expected count is the visible images if hidden elements were removed, otherwise the
    // page's images. Loss means that images were expected but none saved, or that the empty ones
    // reach max(1, expected - 1). With 4 expected the threshold is 3: two empty images pass and
    // three do not. The removal option overrides all of this.
    const QList<Case> cases {
        { 3, 0, false, 0, 0, 0, false, true }, // nothing reached the file
        { 10, 4, true, 7, 5, 0, false, false }, // 7 - 6 hidden = 1 empty, threshold 3
        { 1, 0, false, 1, 1, 0, false, true }, // threshold max(1, 0) = 1
        { 0, 0, false, 5, 0, 0, false, false }, // nothing expected
        { 3, 0, false, 3, 0, 0, true, false }, // removed by option
        { 4, 0, false, 2, 3, 5, false, false }, // saved is max(3, 5)
        { 4, 0, false, 3, 3, 0, false, true }, // 3 empty >= 4 - 1
    };
    for (const Case &c : cases) {
        CaptureImageStats s;
        s.pageImages = c.page;
        s.visibleImages = c.visible;
        s.hiddenElementsRemoved = c.hidden;
        s.emptyImages = c.empty;
        s.inlinedImages = c.inlined;
        s.extractedImages = c.extracted;
        s.imagesRemoved = c.removed;
        EXPECT_EQ(s.suggestsImageLoss(), c.loss) << c.page << "/" << c.empty << "/" << c.inlined;
    }
}

TEST(ContentHash, Sha256Hex)
{
    // Empty input is valid and gives the well-known SHA-256 of zero bytes, not an empty string.
    EXPECT_EQ(ContentHashGenerator::sha256Hex(QByteArray()),
        QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // The text overload must hash UTF-8. The accented letter takes two bytes there, so this is a
    // digest of five bytes; Latin-1 or UTF-16 would give another value.
    EXPECT_EQ(ContentHashGenerator::sha256Hex(QStringLiteral("caf\u00e9")),
        ContentHashGenerator::sha256Hex(QStringLiteral("caf\u00e9").toUtf8()));
    EXPECT_EQ(ContentHashGenerator::sha256Hex(QByteArray("abc")),
        QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Lengths around the digest's 64-byte blocks and a large page.
    for (const qsizetype size : { 55, 56, 63, 64, 65, 1000, 3 * 1024 * 1024 + 7 }) {
        // The buffer starts with undefined contents, so the loop below has to set every byte
        // before hashing.
        QByteArray data(size, Qt::Uninitialized);
        // The pattern repeats only every 256 bytes, so neighbouring 64-byte blocks differ and a
        // skipped or swapped block would change the digest.
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char(i * 31 + 7);
        // Qt's own hash is the reference. Sizes 55 and 56 straddle the padding limit: 55 data
        // bytes, one marker byte and eight length bytes fill exactly one block, while 56 need a
        // second.
        EXPECT_EQ(ContentHashGenerator::sha256Hex(data),
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()))
            << size;
    }
}

TEST(URLValidation, NormalisedAddresses)
{
    // A null second entry means the text must be refused. Surrounding white space is trimmed and a
    // missing scheme becomes https, but an explicit http is kept. Host labels may contain a
    // hyphen, though not begin or end with one. Port, query and fragment survive unchanged.
    const QList<std::pair<const char *, const char *>> cases {
        { " \n\t ", nullptr },
        { "example.com/path", "https://example.com/path" },
        { "  http://example.com/a \n", "http://example.com/a" },
        { "https://localhost/", nullptr },
        { "-bad.example.com", nullptr },
        { "bad-.example.com", nullptr },
        { "my-site.example.com", "https://my-site.example.com" },
        { "HTTPS://example.com", nullptr },
        { "https://example.com:8443/x?q=1#f", "https://example.com:8443/x?q=1#f" },
    };
    for (const auto &[text, expected] : cases) {
        const auto url = URLValidationService::normalizedURL(QString::fromUtf8(text));
        if (expected)
            EXPECT_EQ(url, QUrl(QLatin1String(expected))) << text;
        else
            EXPECT_FALSE(url) << text;
    }
    // QUrl lowercases the scheme while parsing. A host without a dot passes here, whereas
    // normalizedURL refuses localhost, so the two checks are not interchangeable.
    EXPECT_TRUE(URLValidationService::isValidWebURL(QUrl(QStringLiteral("HTTP://intranet/"))));
    EXPECT_FALSE(URLValidationService::isValidWebURL(QUrl(QStringLiteral("ftp://example.com/"))));
    // A local file address has an empty host, which is where the fallback word comes from.
    EXPECT_EQ(
        URLValidationService::displayHost(QUrl::fromLocalFile(QStringLiteral("/tmp/a"))), QStringLiteral("unknown"));
    const auto same = [](const char *a, const char *b) {
        return URLValidationService::isSameURL(QUrl(QLatin1String(a)), QUrl(QLatin1String(b)));
    };
    // Neither the order of query items nor the fragment matters for equality, but the next check
    // shows that a trailing slash does.
    EXPECT_TRUE(same("https://e.com/p?b=2&a=1", "https://e.com/p?a=1&b=2#top"));
    EXPECT_FALSE(same("https://e.com/p", "https://e.com/p/"));
    // Items are ordered by key, so both "a" items move ahead of "b", and the repeated key keeps
    // both of its values.
    EXPECT_EQ(URLValidationService::canonicalURL(QUrl(QStringLiteral("https://e.com/?b=2&a=x&a=y"))).query(),
        QStringLiteral("a=x&a=y&b=2"));
}

TEST(MimeTypes, AssetAndWarcTables)
{
    // Columns are the address, the WARC type and the asset type. The two tables differ for avif,
    // so they cannot be merged without changing results. The extension comes from the path,
    // ignoring case: "a.png" in a query does not count, and "#x" does not spoil woff2.
    const QList<std::tuple<const char *, const char *, const char *>> cases {
        { "https://e.com/photo.JPG", "image/jpeg", "image/jpeg" },
        { "https://e.com/page.php?img=a.png", "application/octet-stream", "application/octet-stream" },
        { "https://e.com/image.avif", "image/avif", "application/octet-stream" },
        { "https://e.com/font.eot", "application/octet-stream", "application/octet-stream" },
        { "https://e.com/f.woff2#x", "font/woff2", "font/woff2" },
        { "https://e.com/noext", "application/octet-stream", "application/octet-stream" },
        { "https://e.com/a.svg", "image/svg+xml", "image/svg+xml" },
    };
    for (const auto &[url, warc, asset] : cases) {
        EXPECT_EQ(WARCWriter::mimeType(QUrl(QLatin1String(url))), QLatin1String(warc)) << url;
        EXPECT_EQ(AssetFile::mimeTypeFor(QUrl(QLatin1String(url))), QLatin1String(asset)) << url;
    }
}

TEST(AssetReferences, RewriteAndResolve)
{
    const QUrl base(QStringLiteral("https://site.test/articles/one.html"));
    QMap<QUrl, QByteArray> map;
    // These addresses invite bad file names: two share the last component and differ only in the
    // query, one hides an encoded slash, and one ends in "..".
    map.insert(QUrl(QStringLiteral("https://cdn.test/img/logo.png")), "1");
    map.insert(QUrl(QStringLiteral("https://cdn.test/img/logo.png?v=2")), "2");
    map.insert(QUrl(QStringLiteral("https://cdn.test/css/a%2Fb")), "3");
    map.insert(QUrl(QStringLiteral("https://cdn.test/x/..")), "4");
    const QList<AssetFile> assets = CapturePipeline::makeAssetFiles(map);
    QStringList names;
    for (const auto &a : assets)
        names.append(a.fileName);
    // "%2F" never becomes a path separator; names stay single components and distinct.
    for (const QString &name : names) {
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
        EXPECT_NE(name, QStringLiteral(".."));
    }
    // A set drops repeats, so a size of 4 proves that no two assets would overwrite each other on
    // disk.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 4);

    // Covers absolute, root-relative and protocol-relative references, plus a link with no asset,
    // which must stay as it is. The single-quoted one comes back in double quotes. "/img/logo.png"
    // would resolve to site.test, yet it is matched to a cdn.test asset by its path.
    const QString html
        = QStringLiteral("<img src=\"https://cdn.test/img/logo.png?v=2\"><img src=\"https://cdn.test/img/logo.png\">"
                         "<img src='/img/logo.png'><a href=\"/missing.png\"></a><img src=\"//cdn.test/img/logo.png\">");
    const QString out = AssetExtractor::rewriteAssetReferences(html, assets, base);
    // Looks names up by address, so the expected HTML does not depend on how file names are
    // formed. An unknown address gives an empty string; if both lookups below failed, the
    // EXPECT_NE would catch it.
    const auto nameOf = [&](const char *url) {
        for (const auto &a : assets)
            if (a.url == QUrl(QLatin1String(url)))
                return a.fileName;
        return QString();
    };
    const QString plain = nameOf("https://cdn.test/img/logo.png");
    const QString versioned = nameOf("https://cdn.test/img/logo.png?v=2");
    EXPECT_NE(plain, versioned);
    // Both assets answer for the same path on the page's site: the later one in the list wins it.
    EXPECT_EQ(out,
        QStringLiteral("<img src=\"assets/%1\"><img src=\"assets/%2\"><img src=\"assets/%1\">"
                       "<a href=\"/missing.png\"></a><img src=\"assets/%2\">")
            .arg(versioned, plain));
    EXPECT_EQ(AssetExtractor::rewriteAssetReferences(html, {}, base), html);

    // src and url() references get the folder in front, while srcset is left alone. The folder is
    // percent-encoded as UTF-8 with its slashes kept; a raw "#" would start a fragment and cut the
    // path short.
    const QString resolved = AssetExtractor::resolveAssetReferences(
        QStringLiteral("<img src=\"assets/a.png\" srcset=\"assets/b.png\"><i style=\"url(assets/c.png)\">"),
        QStringLiteral("/lib/C# it's 100% Caf\u00e9"));
    EXPECT_EQ(resolved,
        QStringLiteral("<img src=\"/lib/C%23%20it%27s%20100%25%20Caf%C3%A9/assets/a.png\" srcset=\"assets/b.png\">"
                       "<i style=\"url(/lib/C%23%20it%27s%20100%25%20Caf%C3%A9/assets/c.png)\">"));
}

TEST(CaptureTitles, FromHTML)
{
    // A null entry stands for having no HTML at all. A line break inside the title gives
    // "Untitled", whereas a tab is merely collapsed. References are decoded once, so "&amp;amp;"
    // becomes "&amp;" and not "&"; unknown ones and a lone ampersand stay as written.
    const QList<std::pair<const char *, const char *>> cases {
        { nullptr, "Untitled" },
        { "<p>none</p>", "Untitled" },
        { "<title></title>", "Untitled" },
        { "<title>split\nover</title>", "Untitled" },
        // Stored as a browser shows it: references decoded, white space collapsed.
        { "<TITLE lang=\"en\">  Fish &amp; Chips </TITLE>", "Fish & Chips" },
        { "<title>The harbour&#39;s &#x201C;best&#x201D;\t &lt;b&gt; &eacute;t&eacute;</title>",
          "The harbour's \u201Cbest\u201D <b> \u00E9t\u00E9" },
        { "<title>&amp;amp; &unknown; & alone</title>", "&amp; &unknown; & alone" },
    };
    for (const auto &[html, title] : cases) {
        // Keeps a missing page distinct from an empty one: the null pointer becomes nullopt
        // instead of an empty string.
        const auto page = html ? std::optional<QString>(QString::fromUtf8(html)) : std::nullopt;
        EXPECT_EQ(CapturePipeline::titleFromHTML(page), QString::fromUtf8(title)) << (html ? html : "none");
    }
}

TEST(CaptureFolderSize, HiddenEntriesLeftOut)
{
    TempFolder folder;
    writeTestFile(folder.filePath(QStringLiteral("snapshot.html")), QByteArray(1000, 'a'));
    writeTestFile(folder.filePath(QStringLiteral("assets/s.css")), QByteArray(200, 'b'));
    writeTestFile(folder.filePath(QStringLiteral(".reader_temp.html")), QByteArray(50, 'c'));
    // The file's own name has no leading dot; it is left out because its folder is hidden.
    writeTestFile(folder.filePath(QStringLiteral(".hidden/x")), QByteArray(70, 'c'));
    // 1000 + 200 = 1200, so subfolders are counted. Including the hidden 50 and 70 bytes would
    // give 1320.
    EXPECT_EQ(CapturePipeline::itemFolderSize(folder.path()), 1200);
    // A folder that does not exist counts as 0 rather than as an error.
    EXPECT_EQ(CapturePipeline::itemFolderSize(folder.filePath(QStringLiteral("none"))), 0);
}

TEST(WebKitErrorFilter, SystemNoiseIsNotLogged)
{
    // Redirects standard output until GetCapturedStdout below, so it has to come before both log
    // calls.
    testing::internal::CaptureStdout();
    WebCaptureWebKit::logWebKitError(
        QStringLiteral("ProcessAssertion invalidated"), QStringLiteral("WebView Navigation"));
    WebCaptureWebKit::logWebKitError(QStringLiteral("Connection refused"), QStringLiteral("WebView Navigation"));
    // Compares the whole captured output, so the first message must have printed nothing, not even
    // an empty line.
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStdout()),
        QStringLiteral("⚠️ WebKit error in WebView Navigation: Connection refused\n"));
}

} // namespace
