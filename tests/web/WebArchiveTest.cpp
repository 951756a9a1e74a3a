// SPDX-License-Identifier: AGPL-3.0-or-later
// Snapshots in the browser's MHTML form made into web archives.
#include "platform/web/WebArchive.h"

#include <QVariant>

#include <gtest/gtest.h>
#include <plist/plist.h>

namespace {

// Turns a plist node into a QVariant tree by recursion, so the tests can look values up by key.
// Dictionaries, arrays, strings and data are converted, and other node types come back as an
// invalid QVariant. The result holds copies, so it outlives the plist.
QVariant toVariant(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            // The iterator reports its end through a null key, not through a return value.
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toVariant(value));
            // The key is a copy that the caller must free, while the value still belongs to the
            // dictionary and goes away with the root.
            free(key);
        }
        free(iterator);
        return map;
    }
    case PLIST_ARRAY: {
        QVariantList list;
        for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
            list.append(toVariant(plist_array_get_item(node, i)));
        return list;
    }
    case PLIST_STRING: {
        char *text = nullptr;
        plist_get_string_val(node, &text);
        const QString value = QString::fromUtf8(text);
        free(text);
        return value;
    }
    case PLIST_DATA: {
        char *bytes = nullptr;
        uint64_t length = 0;
        // The length comes separately because data may hold zero bytes, so it can't be read as a C
        // string.
        plist_get_data_val(node, &bytes, &length);
        const QByteArray value(bytes, qsizetype(length));
        free(bytes);
        return value;
    }
    default:
        return {};
    }
}

// Parses a binary plist and returns its top dictionary. The checks here are EXPECT because ASSERT
// needs a function returning void. After a failed parse the map is empty, and the lookups in the
// tests then fail one by one.
QVariantMap readArchive(const QByteArray &bytes)
{
    EXPECT_TRUE(bytes.startsWith("bplist00"));
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    EXPECT_TRUE(root);
    const QVariant value = root ? toVariant(root) : QVariant();
    plist_free(root);
    return value.toMap();
}

// Builds one MIME part. The delimiter line is the declared boundary with two more dashes in front,
// the blank line ends the headers, and the last line break belongs to the next delimiter, not to
// the body.
QByteArray part(const QByteArray &headers, const QByteArray &body)
{
    return "------=_b\r\n" + headers + "\r\n\r\n" + body + "\r\n";
}

// The Content-Type header is folded over lines that start with a tab, so the boundary is found
// only if continuation lines are read as part of the header.
const QByteArray head = "From: <Saved by the browser>\r\nMIME-Version: 1.0\r\nContent-Type: multipart/related;\r\n"
                        "\ttype=\"text/html\";\r\n\tboundary=\"----=_b\"\r\n\r\n\r\n";

TEST(WebArchive, PartsAreDecodedWhateverTheirLineEndings)
{
    // In the first part =3D becomes an equals sign, =C3=A9 the two UTF-8 bytes of é, and the = at
    // the line end joins the two lines. =ZZ is no hex pair and stays as it is. The base64 of the
    // second part is split over two lines and still gives "hello".
    const QByteArray crlf = head
        + part("Content-Type: text/html\r\nContent-ID: <frame-1@mhtml.blink>\r\nContent-Transfer-Encoding: quoted-printable\r\n"
               "Content-Location: file:///a/page.html",
               "<p class=3D\"x\">caf=C3=A9 =\r\nwrapped</p>=ZZ")
        + part("Content-Type: image/png\r\nContent-Transfer-Encoding: base64\r\nContent-Location: file:///a/i.png",
               "aGVs\r\nbG8=")
        + part("Content-Type: text/css; charset=\"iso-8859-1\"\r\nContent-Location: cid:css-1@mhtml.blink", "p{}")
        + "------=_b--\r\n";
    QByteArray lf = crlf;
    // Changes the soft line break, the split base64 and the blank lines after the headers too, so
    // each of them is tested with a bare line feed.
    lf.replace("\r\n", "\n");
    for (const QByteArray &document : {crlf, lf}) {
        const auto parts = WebArchive::parseMhtml(document);
        ASSERT_TRUE(parts) << qPrintable(parts.error());
        ASSERT_EQ(parts->size(), 3);
        EXPECT_EQ((*parts)[0].data, "<p class=\"x\">caf\xc3\xa9 wrapped</p>=ZZ");
        EXPECT_EQ((*parts)[0].contentID, "frame-1@mhtml.blink");
        EXPECT_EQ((*parts)[0].location, "file:///a/page.html");
        EXPECT_EQ((*parts)[1].data, "hello");
        EXPECT_EQ((*parts)[1].mimeType, "image/png");
        EXPECT_EQ((*parts)[2].charset, "iso-8859-1");
        EXPECT_EQ((*parts)[2].data, "p{}");
    }

    // Three ways to fail: no MIME headers at all, a multipart type without a boundary, and a valid
    // header whose closing delimiter comes before any part.
    for (const QByteArray &broken : {QByteArray("<html>not a snapshot</html>"),
                                     QByteArray("Content-Type: multipart/related\r\n\r\n--x\r\n"), head + "------=_b--\r\n"}) {
        EXPECT_FALSE(WebArchive::parseMhtml(broken)) << broken.constData();
        EXPECT_FALSE(WebArchive::fromMhtml(broken)) << broken.constData();
    }
}

TEST(WebArchive, FramesNestUnderTheFrameThatShowsThem)
{
    // MAIN shows OUTER, OUTER shows INNER, and INNER points back to OUTER, which makes a cycle. No
    // frame shows STRAY.
    const QByteArray document = head
        + part("Content-Type: text/html\r\nContent-ID: <frame-MAIN@mhtml.blink>\r\nContent-Location: file:///a/page.html",
               "<meta charset=\"UTF-8\"><link href=\"cid:css-1@mhtml.blink\"><iframe src=\"cid:frame-OUTER@mhtml.blink\"></iframe>")
        + part("Content-Type: image/png\r\nContent-Transfer-Encoding: base64\r\nContent-Location: file:///a/i.png", "aGk=")
        + part("Content-Type: text/css\r\nContent-Location: cid:css-1@mhtml.blink", "p{}")
        + part("Content-Type: text/html\r\nContent-ID: <frame-OUTER@mhtml.blink>\r\nContent-Location: file:///a/f/outer.html",
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"><iframe src=\"cid:frame-INNER@mhtml.blink\">")
        + part("Content-Type: text/html\r\nContent-ID: <frame-INNER@mhtml.blink>\r\nContent-Location: file:///a/f/inner.html",
               "inner <iframe src=\"cid:frame-OUTER@mhtml.blink\">")
        + part("Content-Type: text/html\r\nContent-ID: <frame-STRAY@mhtml.blink>\r\nContent-Location: about:srcdoc", "stray")
        + "------=_b--\r\n";
    const auto archive = WebArchive::fromMhtml(document);
    ASSERT_TRUE(archive) << qPrintable(archive.error());
    const QVariantMap root = readArchive(*archive);

    const QVariantMap main = root.value(QStringLiteral("WebMainResource")).toMap();
    EXPECT_EQ(main.value(QStringLiteral("WebResourceURL")).toString(), QStringLiteral("file:///a/page.html"));
    EXPECT_EQ(main.value(QStringLiteral("WebResourceMIMEType")).toString(), QStringLiteral("text/html"));
    // The part's header names no charset, so the name comes from the meta tag in the body.
    EXPECT_EQ(main.value(QStringLiteral("WebResourceTextEncodingName")).toString(), QStringLiteral("UTF-8"));
    EXPECT_EQ(main.value(QStringLiteral("WebResourceFrameName")).toString(), QString());
    // The link to the frame now carries the frame's own location, while the stylesheet link keeps
    // its cid: form, because that is the URL its subresource is stored under.
    EXPECT_EQ(main.value(QStringLiteral("WebResourceData")).toByteArray(),
              "<meta charset=\"UTF-8\"><link href=\"cid:css-1@mhtml.blink\"><iframe src=\"file:///a/f/outer.html\"></iframe>");
    EXPECT_FALSE(main.contains(QStringLiteral("WebResourceResponse")));

    const QVariantList subresources = root.value(QStringLiteral("WebSubresources")).toList();
    ASSERT_EQ(subresources.size(), 2);
    EXPECT_EQ(subresources[0].toMap().value(QStringLiteral("WebResourceData")).toByteArray(), "hi");
    EXPECT_FALSE(subresources[0].toMap().contains(QStringLiteral("WebResourceTextEncodingName")));
    EXPECT_EQ(subresources[1].toMap().value(QStringLiteral("WebResourceURL")).toString(), QStringLiteral("cid:css-1@mhtml.blink"));

    const QVariantList frames = root.value(QStringLiteral("WebSubframeArchives")).toList();
    // OUTER and STRAY. INNER is missing here because it sits below OUTER, and STRAY is kept at the
    // top level although nothing links to it.
    ASSERT_EQ(frames.size(), 2);
    const QVariantMap outer = frames[0].toMap().value(QStringLiteral("WebMainResource")).toMap();
    EXPECT_EQ(outer.value(QStringLiteral("WebResourceURL")).toString(), QStringLiteral("file:///a/f/outer.html"));
    // The older http-equiv form of the meta tag also supplies the encoding.
    EXPECT_EQ(outer.value(QStringLiteral("WebResourceTextEncodingName")).toString(), QStringLiteral("windows-1252"));
    const QVariantList nested = frames[0].toMap().value(QStringLiteral("WebSubframeArchives")).toList();
    ASSERT_EQ(nested.size(), 1);
    // A frame that shows its own parent is not nested again.
    const QVariantMap inner = nested[0].toMap();
    // The link back to OUTER is still rewritten, although OUTER isn't nested below it.
    EXPECT_EQ(inner.value(QStringLiteral("WebMainResource")).toMap().value(QStringLiteral("WebResourceData")).toByteArray(),
              "inner <iframe src=\"file:///a/f/outer.html\">");
    // Without subframes the key is left out, not stored as an empty list.
    EXPECT_FALSE(inner.contains(QStringLiteral("WebSubframeArchives")));
    EXPECT_EQ(frames[1].toMap().value(QStringLiteral("WebMainResource")).toMap().value(QStringLiteral("WebResourceURL")).toString(),
              QStringLiteral("about:srcdoc"));
}

} // namespace
