// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlPageText.h"
#include "platform/core/Expected.h"
#include "platform/core/Fnv1a.h"
#include "platform/html/HtmlDocument.h"
#include "platform/html/HtmlError.h"
#include "platform/html/HtmlSerializer.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>
#include <QRegularExpression>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// "url( 'x' )" references in CSS text; group 2 holds the reference. One
// compiled expression shared by every caller.
const QRegularExpression &cssURLPattern();

// The crawler's page reader: title, base, crawlable links and the assets an
// offline copy needs, plus the hints that a page depends on scripts, the
// local names of assets, and the offline rewrite. Stateless.
namespace HTMLLinkExtractor {

enum class AssetKind { image, stylesheet };

// What the crawl takes of a page, however it was read.
struct PageReading {
    QString title;
    QUrl effectiveBase;
    // Crawlable links in order of first appearance, one per normal form
    // (crawlURLKey). Each is the address to request: the link's own scheme and
    // port, without fragment or user info.
    QList<QUrl> links;
    QStringList linkKeys; // crawlURLKey of each of `links`
    // Asset addresses exactly as resolveAssetURL gives them.
    QHash<QUrl, AssetKind> assets;
};

struct ParsedPage : PageReading {
    explicit ParsedPage(HtmlDocument doc)
        : document(std::move(doc))
    {
    }
    HtmlDocument document;
};

// A page read in one pass over its bytes, without its tree, for its offline
// rewrite: what `parse` reads of it, and the places the rewrite changes.
struct StreamedPage : PageReading {
    // An element the offline rewrite may change, as the page's bytes hold it.
    struct Element {
        enum class Kind : quint8 { other, img, source, video, link, style, a, script, base, meta };
        // The attributes the rewrite reads or changes.
        // `active`: any attribute that runs script or leaves, which goes.
        enum class Name : quint8 { src, srcset, sizes, poster, href, rel, as, style, charset, httpEquiv, content, type, active };
        struct Attribute {
            Name name;
            bool first; // the one the tree keeps; the value is read for it only
            qsizetype start; // at its name
            qsizetype end; // past its value
            QString value;
        };
        Kind kind = Kind::other;
        qsizetype start = 0;
        qsizetype end = 0; // past its start tag's ">"
        qsizetype attributesEnd = 0;
        qsizetype textStart = -1; // style and script: their text, and past their end tag
        qsizetype textEnd = -1;
        qsizetype elementEnd = -1;
        // Most elements the rewrite notes have one such attribute (a link's
        // href): kept within the element, not in a list of its own.
        QVarLengthArray<Attribute, 1> attributes;

        const Attribute *first(Name name) const;
    };
    QByteArray source; // UTF-8
    QList<Element> elements; // in order
    bool declaresCharset = false;
    qsizetype headStart = 0; // where a declaration of UTF-8 goes when none is there
};

// `html` read as `parse` would read it, and (withHints) with no layout
// hints for jsLayoutHints to find; none for a page the pass cannot read
// exactly as the tree builder would, which goes to `parse`.
// The most elements the one pass notes of a page (each link among them):
// each takes some 200 bytes beside the page, so a page of more is read
// only as far as the tag that would be one too many.
inline constexpr qsizetype maxStreamedElements = 150000;
// `cutAt`: where a page of more elements than that is to be cut (then none
// is returned); -1 when it was read whole.
std::optional<std::shared_ptr<StreamedPage>> streamUtf8(
    const QByteArray &html, const QUrl &pageURL, bool withHints, qsizetype *cutAt = nullptr);

// Pages read on the calling thread from now on share what their link texts
// resolve to, for as long as the thread lives (bounded): for a thread that
// reads many pages of one site, which repeat their links. Others resolve
// each page's links afresh.
void keepLinkAnswersOnThisThread();

Expected<std::shared_ptr<ParsedPage>, HtmlError> parse(const QString &html, const QUrl &pageURL);
// The same from the page's text in UTF-8.
Expected<std::shared_ptr<ParsedPage>, HtmlError> parseUtf8(const QByteArray &html, const QUrl &pageURL);

// What a scan takes of a page: its title and links as `parse` gives them,
// read without building the page's tree.
struct PageLinks {
    QString title;
    QList<QUrl> links;
    QStringList linkKeys; // crawlURLKey of each of `links`
};
Expected<PageLinks, HtmlError> scanUtf8(const QByteArray &html, const QUrl &pageURL);

// One reference in CSS text: `@import "x"`, `@import url(x)` (an import, the
// whole rule up to the address) or any other `url(x)`. In order of place.
struct CSSReference {
    qsizetype start = 0;
    qsizetype end = 0; // one past the referring text
    QString reference; // trimmed, as written
    bool isImport = false;
};
QList<CSSReference> cssReferences(QStringView css);
// `css` with each reference whose `replacement` gives a text pointed there;
// the rest stays as written. An import stays an import.
using CSSReplacement = std::function<std::optional<QString>(const CSSReference &)>;
QString rewriteCSS(const QString &css, const CSSReplacement &replacement);

// The candidates of a srcset attribute: each address with its descriptors
// ("2x", "640w"), in order.
struct SrcsetCandidate {
    QString url;
    QString descriptor;
};
QList<SrcsetCandidate> parseSrcset(const QString &value);

std::optional<QUrl> resolveAssetURL(const QString &reference, const QUrl &base);
QString pageTitle(const HtmlDocument &document);
std::optional<QString> jsLayoutHints(const ParsedPage &page);
bool looksLikeAppShell(const HtmlDocument &document);
QString assetFileName(const QUrl &assetURL);

// Points downloaded assets at "assets/<name>" (images and their srcset
// candidates, stylesheets, icons, url() references of style elements and
// attributes), makes links and assets that were not saved absolute, drops
// srcset candidates that were not saved, removes scripts, base elements and
// every other way the copy could run script or leave by itself (event
// handlers, "javascript:" addresses, frames' inline and "data:" documents,
// noscript elements, refreshes) and declares UTF-8; returns the whole document in UTF-8, as the saved
// file holds it. `assetNames` maps asset addresses (as in `assets`) to their
// stored names. `linkSpans` gets where each link's href lies in the bytes.
// `expectedBytes`: room taken at the start. A <link> that leads a reader to
// another page (isNavigationLink) counts as a link.
Expected<QByteArray, HtmlError> rewriteForOfflineUtf8(ParsedPage &page, const QHash<QUrl, QString> &assetNames,
    QList<HtmlSerializer::ValueSpan> &linkSpans, qsizetype expectedBytes = 0);
// The same rewrite of a streamed page: its bytes as they came, with only
// what the rewrite changes written anew (every link's href as the serializer
// writes it, where linkSpans point). A browser reads it as the tree's
// rewrite; none when the rewrite cannot be made so (the page then goes to
// `parse`).
// Whether a <link> with these rel and type values leads a reader to another
// page (next, prev, up, contents, an alternate text/html version...), which
// a saved copy should lead to offline, as it does for <a>.
bool isNavigationLink(const QString &rel, const QString &type);

std::optional<QByteArray> rewriteStreamedForOfflineUtf8(
    const StreamedPage &page, const QHash<QUrl, QString> &assetNames, QList<HtmlSerializer::ValueSpan> &linkSpans);
// The same as the page's bytes with the rewrite's changes laid over them,
// for a long page that is written out without its rewritten copy held whole.
std::optional<CrawlPageText> rewriteStreamedForOffline(
    const StreamedPage &page, const QHash<QUrl, QString> &assetNames, QList<HtmlSerializer::ValueSpan> &linkSpans);

} // namespace HTMLLinkExtractor
