// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/HTMLLinkExtractor.h"

#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/html/HtmlSelector.h"
#include "platform/html/HtmlTagStream.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <span>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

const QString stylesheetSelector = QStringLiteral("link[rel~=(?i)stylesheet][href]");
// Every icon a page names: "icon", "shortcut icon", "apple-touch-icon", "mask-icon".
const QString iconSelector = QStringLiteral("link[rel~=(?i)icon][href]");
const QString preloadSelector = QStringLiteral("link[rel~=(?i)preload][href]");
const QString srcsetSelector = QStringLiteral("img[srcset], source[srcset]");

const QRegularExpression &cssImportPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("@import\\s*(?:url\\(\\s*(['\"]?)([^'\")]+)\\1\\s*\\)|(['\"])([^'\"]+)\\3)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &resourceHintPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(^|\\s)(preload|modulepreload|prefetch|prerender|preconnect|dns-prefetch)(\\s|$)"));
    return pattern;
}

// What a preload link fetches, by its "as": a style sheet, an image or a
// font (kept as it is, like an image); nothing for what an offline copy
// leaves out (scripts, documents).
std::optional<HTMLLinkExtractor::AssetKind> preloadKind(const QString &asValue)
{
    const QString as = asValue.trimmed().toLower();
    if (as == u"style")
        return HTMLLinkExtractor::AssetKind::stylesheet;
    if (as == u"image" || as == u"font")
        return HTMLLinkExtractor::AssetKind::image;
    return std::nullopt;
}

const QRegularExpression &jsLayoutLibraryPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "accordion|carousel|slider|slick|swiper|owl|splide|glide|flickity|masonry|isotope|lightbox|fancybox"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Whether an element is named `tag`, case aside; most names differ in length,
// which settles it without comparing letters. Every element of a page is
// asked this several times.
bool isNamed(const HtmlNode *element, QStringView tag)
{
    const QString &name = element->tagName();
    return name.size() == tag.size() && name.compare(tag, Qt::CaseInsensitive) == 0;
}

bool isPlaceholderSource(const QString &src)
{
    const QString lower = src.toLower();
    return lower.isEmpty() || lower.startsWith(u"data:") || lower.contains(u"placeholder") || lower.contains(u"blank")
        || lower.contains(u"spacer") || lower.contains(u"1x1");
}

} // namespace

const QRegularExpression &cssURLPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("url\\(\\s*(['\"]?)([^'\")]+)\\1\\s*\\)"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

namespace HTMLLinkExtractor {

QList<CSSReference> cssReferences(QStringView css)
{
    const QString text = css.toString();
    QList<CSSReference> out;
    auto imports = cssImportPattern().globalMatch(text);
    while (imports.hasNext()) {
        const auto match = imports.next();
        const QString reference = (match.capturedLength(2) > 0 ? match.captured(2) : match.captured(4)).trimmed();
        out.append({ match.capturedStart(), match.capturedEnd(), reference, true });
    }
    const QList<CSSReference> importRules = out;
    auto insideImport = [&](qsizetype position) {
        return std::any_of(importRules.begin(), importRules.end(),
            [position](const CSSReference &rule) { return position >= rule.start && position < rule.end; });
    };
    auto urls = cssURLPattern().globalMatch(text);
    while (urls.hasNext()) {
        const auto match = urls.next();
        if (insideImport(match.capturedStart()))
            continue;
        out.append({ match.capturedStart(), match.capturedEnd(), match.captured(2).trimmed(), false });
    }
    std::sort(out.begin(), out.end(), [](const CSSReference &a, const CSSReference &b) { return a.start < b.start; });
    return out;
}

QString rewriteCSS(const QString &css, const CSSReplacement &replacement)
{
    const QList<CSSReference> references = cssReferences(css);
    QString output;
    qsizetype position = 0;
    bool replaced = false;
    for (const CSSReference &reference : references) {
        const auto target = replacement(reference);
        if (!target)
            continue;
        output += QStringView(css).mid(position, reference.start - position);
        QString quoted = *target;
        quoted.replace(u'"', QStringLiteral("%22"));
        output += (reference.isImport ? u"@import url(\""_qs : u"url(\""_qs) + quoted + u"\")"_qs;
        position = reference.end;
        replaced = true;
    }
    if (!replaced)
        return css;
    output += QStringView(css).mid(position);
    return output;
}

QList<SrcsetCandidate> parseSrcset(const QString &value)
{
    // The attribute's grammar: a URL (which may hold commas but no blanks),
    // then descriptors up to the next comma.
    QList<SrcsetCandidate> out;
    const qsizetype length = value.size();
    qsizetype i = 0;
    while (i < length) {
        while (i < length && (value[i].isSpace() || value[i] == u','))
            ++i;
        if (i >= length)
            break;
        const qsizetype urlStart = i;
        while (i < length && !value[i].isSpace())
            ++i;
        QString url = value.mid(urlStart, i - urlStart);
        QString descriptor;
        if (url.endsWith(u',')) {
            while (url.endsWith(u','))
                url.chop(1);
        } else {
            const qsizetype descriptorStart = i;
            int depth = 0;
            while (i < length && (value[i] != u',' || depth > 0)) {
                if (value[i] == u'(')
                    ++depth;
                else if (value[i] == u')' && depth > 0)
                    --depth;
                ++i;
            }
            descriptor = value.mid(descriptorStart, i - descriptorStart).simplified();
        }
        if (!url.isEmpty())
            out.append({ url, descriptor });
    }
    return out;
}

std::optional<QUrl> resolveAssetURL(const QString &reference, const QUrl &base)
{
    if (reference.trimmed().startsWith(u"data:"))
        return std::nullopt;
    auto resolved = resolveCrawlReference(reference, base);
    if (!resolved)
        return std::nullopt;
    const QString scheme = resolved->scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    return resolved;
}

namespace {

// The address relative links of a page start from: its base element's, when
// that gives an absolute one.
QUrl effectiveBaseOf(const QUrl &pageURL, const std::optional<QString> &baseHref)
{
    if (!baseHref)
        return pageURL;
    const QUrl relative(*baseHref, QUrl::TolerantMode);
    const QUrl resolved = pageURL.resolved(relative);
    return relative.isValid() && resolved.isValid() && !resolved.isRelative() ? resolved : pageURL;
}

// What a link's text gives the crawl: the address to request and its
// normal form (crawlURLKey); no address for a link that leads nowhere to go.
struct ResolvedLink {
    std::optional<QUrl> link;
    QString key;
};

ResolvedLink resolveLink(const QString &href, const QUrl &base)
{
    ResolvedLink out;
    out.link = resolveCrawlFetchLink(href, base);
    if (out.link)
        out.key = crawlURLKey(*out.link);
    return out;
}

// The parts of a page's address that a link's text may resolve against,
// each as a text: a site repeats its navigation on every page, and links
// that resolve against the same parts lead to the same place.
struct BaseParts {
    explicit BaseParts(const QUrl &base)
    {
        const QString scheme = base.scheme().toLower();
        usable = (scheme == u"http" || scheme == u"https") && !base.host().isEmpty();
        if (!usable)
            return;
        schemeOnly = base.scheme();
        origin = schemeOnly + u"://"_qs + base.authority(QUrl::FullyEncoded);
        const QString path = base.path(QUrl::FullyEncoded);
        folder = origin + u'|' + path.left(path.lastIndexOf(u'/') + 1);
        whole = base.toString(QUrl::FullyEncoded | QUrl::RemoveFragment);
    }

    // The parts that `trimmed` (a link's text without its outer blanks)
    // resolves against: the scheme alone for "//host/x", the scheme and
    // authority for "/x", the folder of the path for a relative path, the
    // whole address (fragment aside) for a query or anything with a colon
    // that may name a scheme.
    const QString &partsFor(const QString &trimmed) const
    {
        if (trimmed.startsWith(u"//"))
            return schemeOnly;
        if (trimmed.startsWith(u'/'))
            return origin;
        for (QChar c : trimmed) {
            if (c == u'/' || c == u'#')
                break;
            if (c == u':' || c == u'?')
                return whole;
        }
        return folder;
    }

    bool usable = false;
    QString schemeOnly;
    QString origin;
    QString folder;
    QString whole;
};

// Answers for link texts read on a thread that asked for them
// (keepLinkAnswersOnThisThread), by the parts of the address they were
// resolved against and their text. Bounded: once full it keeps
// what it has (the links a site repeats on every page come first) rather
// than let go of it all, which on pages of thousands of links would hand
// memory back and forth for nothing.
template <typename Answer> class ThreadLinkCache {
public:
    static constexpr qsizetype maximumEntries = 1024;

    static ThreadLinkCache &ofThisThread()
    {
        thread_local ThreadLinkCache cache;
        return cache;
    }

    bool enabled = false;

    // `compute()` unless `trimmed` was answered against the same parts before.
    template <typename Compute> Answer answer(const QString &trimmed, const BaseParts &parts, Compute compute)
    {
        if (!enabled || !parts.usable)
            return compute();
        std::pair<QString, QString> key { parts.partsFor(trimmed), trimmed };
        if (const auto found = m_answers.constFind(key); found != m_answers.constEnd())
            return *found;
        Answer answer = compute();
        if (m_answers.size() < maximumEntries)
            m_answers.insert(std::move(key), answer);
        return answer;
    }

private:
    QHash<std::pair<QString, QString>, Answer> m_answers;
};

// A page's crawlable links in order of first appearance, one per normal form.
class LinkList {
public:
    LinkList(QList<QUrl> &links, QStringList &keys, const QUrl &base)
        : m_links(links)
        , m_keys(keys)
        , m_base(base)
        , m_parts(base)
    {
    }
    void add(const QString &href)
    {
        // Where a link leads does not depend on its fragment, which the
        // address to request drops: an address already read with another
        // fragment (or none) gives nothing new. A page of references links
        // to the same few pages hundreds of times.
        const QString trimmed = href.trimmed();
        const qsizetype cut = trimmed.indexOf(u'#');
        QString address = cut < 0 ? trimmed : trimmed.left(cut);
        if (m_addressesRead.contains(address))
            return;
        m_addressesRead.insert(std::move(address));
        const ResolvedLink resolved = ThreadLinkCache<ResolvedLink>::ofThisThread().answer(
            trimmed, m_parts, [&] { return resolveLink(href, m_base); });
        if (!resolved.link)
            return;
        if (m_seen.contains(resolved.key))
            return;
        m_seen.insert(resolved.key);
        m_links.append(*resolved.link);
        m_keys.append(resolved.key);
    }

private:
    QList<QUrl> &m_links;
    QStringList &m_keys;
    const QUrl &m_base;
    BaseParts m_parts;
    QSet<QString> m_seen;
    QSet<QString> m_addressesRead;
};

// The assets a page names, gathered element by element.
class AssetCollector {
public:
    AssetCollector(QHash<QUrl, AssetKind> &assets, const QUrl &base)
        : m_assets(assets)
        , m_base(base)
    {
    }

    // A stylesheet wins over an image of the same address, whatever came first.
    void image(const QString &reference)
    {
        if (auto url = resolveAssetURL(reference, m_base); url && !m_assets.contains(*url))
            m_assets.insert(*url, AssetKind::image);
    }
    void stylesheet(const QString &reference)
    {
        if (auto url = resolveAssetURL(reference, m_base))
            m_assets.insert(*url, AssetKind::stylesheet);
    }
    void srcset(const QString &value)
    {
        for (const SrcsetCandidate &candidate : parseSrcset(value))
            image(candidate.url);
    }
    void css(const QString &css)
    {
        for (const CSSReference &reference : cssReferences(css)) {
            if (!reference.isImport)
                image(reference.reference);
            else
                stylesheet(reference.reference);
        }
    }
    void styleAttribute(const QString &css)
    {
        if (css.contains(u"url(", Qt::CaseInsensitive))
            this->css(css);
    }
    // A link element with an href.
    void link(const QString &rel, const QString &href, const QString &as)
    {
        if (rel.contains(u"icon", Qt::CaseInsensitive))
            image(href);
        if (rel.contains(u"stylesheet", Qt::CaseInsensitive))
            stylesheet(href);
        if (rel.contains(u"preload", Qt::CaseInsensitive)) {
            if (const auto kind = preloadKind(as); kind == AssetKind::image)
                image(href);
            else if (kind)
                stylesheet(href);
        }
    }

private:
    QHash<QUrl, AssetKind> &m_assets;
    const QUrl &m_base;
};

} // namespace

void keepLinkAnswersOnThisThread()
{
    ThreadLinkCache<ResolvedLink>::ofThisThread().enabled = true;
    ThreadLinkCache<std::optional<QString>>::ofThisThread().enabled = true;
}

Expected<PageLinks, HtmlError> scanUtf8(const QByteArray &html, const QUrl &pageURL)
{
    auto scanned = HtmlDocument::scanLinksUtf8(html);
    if (!scanned)
        return unexpected(scanned.error());
    PageLinks page;
    page.title = std::move(scanned->title);
    const QUrl base = effectiveBaseOf(pageURL, scanned->baseHref);
    LinkList links(page.links, page.linkKeys, base);
    for (const QString &href : std::as_const(scanned->anchorHrefs))
        links.add(href);
    return page;
}

Expected<std::shared_ptr<ParsedPage>, HtmlError> parse(const QString &html, const QUrl &pageURL)
{
    return parseUtf8(html.toUtf8(), pageURL);
}

Expected<std::shared_ptr<ParsedPage>, HtmlError> parseUtf8(const QByteArray &html, const QUrl &pageURL)
{
    auto document = HtmlDocument::parseUtf8(html, pageURL);
    if (!document)
        return unexpected(document.error());
    auto page = std::make_shared<ParsedPage>(std::move(*document));
    const HtmlDocument &doc = page->document;

    // The first base element with an address, as "base[href]" finds it,
    // by a direct test: the walk goes over the whole of a page without one.
    HtmlNode *baseElement = nullptr;
    doc.root().forEachElement([&](HtmlNode *element) {
        if (isNamed(element, u"base")
            && element->hasAttribute(QStringLiteral("href")))
            baseElement = element;
        return baseElement == nullptr;
    });
    page->effectiveBase = effectiveBaseOf(
        pageURL, baseElement ? std::optional(baseElement->attributeValue(QStringLiteral("href"))) : std::nullopt);

    page->title = pageTitle(doc);

    LinkList links(page->links, page->linkKeys, page->effectiveBase);
    AssetCollector assets(page->assets, page->effectiveBase);
    const auto is = isNamed;
    const QString href = QStringLiteral("href");
    const QString srcset = QStringLiteral("srcset");
    const QString styleAttribute = QStringLiteral("style");
    // One walk over the page for links and assets alike: a page is large.
    doc.root().forEachElement([&](HtmlNode *element) {
        if (is(element, u"a")) {
            if (element->hasAttribute(href))
                links.add(element->attributeValue(href));
        } else if (is(element, u"img")) {
            if (element->hasAttribute(QStringLiteral("src")))
                assets.image(element->attributeValue(QStringLiteral("src")));
            if (element->hasAttribute(srcset))
                assets.srcset(element->attributeValue(srcset));
        } else if (is(element, u"source")) {
            if (element->hasAttribute(srcset))
                assets.srcset(element->attributeValue(srcset));
        } else if (is(element, u"video")) {
            if (element->hasAttribute(QStringLiteral("poster")))
                assets.image(element->attributeValue(QStringLiteral("poster")));
        } else if (is(element, u"link")) {
            if (element->hasAttribute(href)) {
                assets.link(element->attributeValue(QStringLiteral("rel")), element->attributeValue(href),
                    element->attributeValue(QStringLiteral("as")));
            }
        } else if (is(element, u"style")) {
            assets.css(element->rawData());
        }
        if (element->hasAttribute(styleAttribute))
            assets.styleAttribute(element->attributeValue(styleAttribute));
        return true;
    });
    return page;
}

QString pageTitle(const HtmlDocument &document)
{
    QString title;
    if (HtmlNode *head = document.head()) {
        for (HtmlNode *child : head->children()) {
            if (child->tagName().toLower() != u"title")
                continue;
            const QString text = child->text();
            if (!text.isEmpty())
                title = text;
        }
    }
    if (!title.isEmpty())
        return title;
    for (HtmlNode *element : document.root().elementsByTagName(QStringLiteral("title"))) {
        const auto ancestors = element->ancestors();
        const bool inSvg = std::any_of(
            ancestors.begin(), ancestors.end(), [](HtmlNode *a) { return a->tagName().toLower() == u"svg"; });
        if (inSvg)
            continue;
        const QString text = element->text();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

namespace {

// Class names and attributes that mark layouts needing scripts. The
// streamed reading of a page sends it to the parser when any of them may be
// there, so both readings look for the same ones.
constexpr std::string_view carouselClasses[] = { "slick-slider", "slick-carousel", "swiper", "swiper-container",
    "owl-carousel", "splide", "glide", "flickity" };
constexpr std::string_view animationClasses[] = { "brz-animated", "brz-wrapper__scrollmotion", "brz-motion--effects",
    "aos-init", "et_animated", "et-waypoint", "wow", "animate__animated" };
constexpr std::string_view gridClasses[] = { "masonry", "isotope" };
// After "data-": the attributes signsOf reads.
constexpr std::string_view layoutDataAttributes[] = { "control", "toggle", "bs-toggle", "content", "slick",
    "flickity", "aos", "sal", "scroll", "masonry", "isotope", "src", "lazy-src", "original" };
// A framework's own marks of an app shell, besides script#__NEXT_DATA__.
constexpr std::string_view appShellAttributes[] = { "data-reactroot", "ng-app" };
constexpr std::string_view appShellIds[] = { "root", "app", "__NEXT_DATA__" };

bool isListed(std::span<const std::string_view> names, QStringView name, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view listed) {
        return name.compare(QLatin1String(listed.data(), qsizetype(listed.size())), cs) == 0;
    });
}

bool isCarouselClass(QStringView name)
{
    return isListed(carouselClasses, name);
}

bool isAnimationClass(QStringView name)
{
    return isListed(animationClasses, name);
}

bool isGridClass(QStringView name)
{
    return isListed(gridClasses, name);
}

// What tells an app shell from a page, gathered in a walk over the page.
struct AppShellSigns {
    bool marked = false; // a framework's own mark: script#__NEXT_DATA__, [data-reactroot], [ng-app]
    HtmlNode *root = nullptr; // the first #root
    HtmlNode *app = nullptr; // the first #app

    void look(HtmlNode *element)
    {
        if (marked)
            return;
        for (const HtmlAttribute &attribute : element->attributes()) {
            const QString &name = attribute.name;
            if (name.compare(u"id", Qt::CaseInsensitive) == 0) {
                if (attribute.value == u"__NEXT_DATA__" && element->tagName().compare(u"script", Qt::CaseInsensitive) == 0)
                    marked = true;
                else if (!root && attribute.value == u"root")
                    root = element;
                else if (!app && attribute.value == u"app")
                    app = element;
            } else if (isListed(appShellAttributes, name, Qt::CaseInsensitive)) {
                marked = true;
            }
        }
    }
};

bool isHtmlSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f';
}

// Whether the text of `element` as HtmlNode::text gives it is longer than
// `limit`, reading no more of it than that takes: a page's body is large.
bool textLongerThan(const HtmlNode &element, qsizetype limit)
{
    qsizetype length = 0;
    bool pendingSpace = false;
    const auto add = [&](QStringView text) {
        for (QChar c : text) {
            if (isHtmlSpace(c)) {
                pendingSpace = length > 0;
                continue;
            }
            length += pendingSpace ? 2 : 1;
            pendingSpace = false;
        }
        return length <= limit;
    };
    const std::function<bool(const HtmlNode &)> walk = [&](const HtmlNode &node) {
        for (const auto &child : node.childNodes()) {
            if (child->type() == HtmlNode::Type::text) {
                if (!add(child->data()))
                    return false;
            } else if (child->isElement()) {
                if (child->tagName() == u"br") {
                    if (!add(u" "))
                        return false;
                } else if (child->tagName() != u"script" && child->tagName() != u"style" && !walk(*child)) {
                    return false;
                }
            }
        }
        return true;
    };
    return !walk(element);
}

bool isAppShell(const HtmlDocument &document, const AppShellSigns &signs)
{
    if (signs.marked)
        return true;
    if (HtmlNode *body = document.body(); body && textLongerThan(*body, 199))
        return false;
    for (HtmlNode *element : { signs.root, signs.app }) {
        if (element && element->children().isEmpty() && element->text().isEmpty())
            return true;
    }
    return false;
}

// The layout signs of one element, read from its attributes once.
struct ElementSigns {
    bool accordion = false;
    bool carousel = false;
    bool animation = false;
    bool lazyImage = false;
    bool grid = false;
};

bool hasAncestorWith(const HtmlNode &element, const QString &attribute)
{
    for (HtmlNode *ancestor = element.parent(); ancestor && ancestor->isElement(); ancestor = ancestor->parent()) {
        if (ancestor->hasAttribute(attribute))
            return true;
    }
    return false;
}

ElementSigns signsOf(const HtmlNode &element)
{
    ElementSigns signs;
    for (const HtmlAttribute &attribute : element.attributes()) {
        const QString &name = attribute.name;
        if (name.compare(u"class", Qt::CaseInsensitive) == 0) {
            HtmlSelector::forEachClass(attribute.value, [&](QStringView part) {
                signs.carousel = signs.carousel || isCarouselClass(part);
                signs.animation = signs.animation || isAnimationClass(part);
                signs.grid = signs.grid || isGridClass(part);
            });
            continue;
        }
        if (!name.startsWith(u"data-", Qt::CaseInsensitive))
            continue;
        const QStringView data = QStringView(name).sliced(5);
        const auto is = [&](QStringView what) { return data.compare(what, Qt::CaseInsensitive) == 0; };
        if (is(u"control")
            || ((is(u"toggle") || is(u"bs-toggle")) && attribute.value == u"collapse")
            || (is(u"content") && hasAncestorWith(element, QStringLiteral("data-accordion"))))
            signs.accordion = true;
        else if (is(u"slick") || is(u"flickity"))
            signs.carousel = true;
        else if (is(u"aos") || is(u"sal") || is(u"scroll"))
            signs.animation = true;
        else if (is(u"masonry") || is(u"isotope"))
            signs.grid = true;
        else if ((is(u"src") || is(u"lazy-src") || is(u"original"))
            && element.tagName().compare(u"img", Qt::CaseInsensitive) == 0)
            signs.lazyImage = true;
    }
    return signs;
}

} // namespace

bool looksLikeAppShell(const HtmlDocument &document)
{
    AppShellSigns signs;
    document.root().forEachElement([&](HtmlNode *element) {
        signs.look(element);
        return true;
    });
    return isAppShell(document, signs);
}

std::optional<QString> jsLayoutHints(const ParsedPage &page)
{
    const HtmlDocument &doc = page.document;
    // One walk over the page for every sign, each element's attributes read
    // once: a page is large, the signs few.
    bool script = false;
    bool accordion = false;
    bool carousel = false;
    bool grid = false;
    bool gridLibrary = false;
    int animated = 0;
    int placeholders = 0;
    AppShellSigns appShell;
    doc.root().forEachElement([&](HtmlNode *element) {
        if (isNamed(element, u"script")) {
            script = true;
            if (!gridLibrary && element->hasAttribute(QStringLiteral("src"))
                && jsLayoutLibraryPattern().match(element->attributeValue(QStringLiteral("src"))).hasMatch())
                gridLibrary = true;
        }
        appShell.look(element);
        if (element->attributes().isEmpty())
            return true;
        const ElementSigns signs = signsOf(*element);
        accordion = accordion || signs.accordion;
        carousel = carousel || signs.carousel;
        grid = grid || signs.grid;
        if (animated < 3 && signs.animation)
            ++animated;
        if (placeholders < 3 && signs.lazyImage && isPlaceholderSource(element->attributeValue(QStringLiteral("src"))))
            ++placeholders;
        return true;
    });
    if (!script)
        return std::nullopt;
    QStringList reasons;
    if (accordion)
        reasons << QStringLiteral("accordion");
    if (carousel)
        reasons << QStringLiteral("carousel");
    if (animated >= 3)
        reasons << QStringLiteral("scroll animations");
    if (placeholders >= 3)
        reasons << QStringLiteral("lazy-loaded images");
    if (isAppShell(doc, appShell))
        reasons << QStringLiteral("app shell");
    if (grid && gridLibrary)
        reasons << QStringLiteral("js grid");
    if (reasons.isEmpty())
        return std::nullopt;
    return reasons.join(QStringLiteral(", "));
}

QString assetFileName(const QUrl &assetURL)
{
    const QStringList components = assetURL.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    QString name = components.isEmpty() ? QStringLiteral("asset") : components.last();
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.'
            || u == u'_' || u == u'-';
        if (!keep)
            c = u'_';
    }
    if (name.size() > 80)
        name = name.right(80);
    const QString hash = fnv1a32Hex(assetURL.toString(QUrl::FullyEncoded));
    // A leading dot belongs to the name (".htaccess"), not to an extension;
    // a trailing one separates nothing.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return name + u'-' + hash;
    return name.left(dot) + u'-' + hash + name.mid(dot);
}

namespace {

// What a saved copy must not keep: any way for it to run script or to go
// elsewhere by itself, opened in the program or as a file in any browser.
// The rules below are the one judge for both ways of reading a page.

// Whether `value`, read as a browser reads an address (tabs and line breaks
// anywhere dropped, blanks and control characters in front ignored, letter
// case aside), begins with "javascript:", or (documentsToo) "data:", whose
// document runs its scripts inside a frame.
template <typename View> bool readsAsScriptURL(View value, bool documentsToo)
{
    static constexpr char16_t javascript[] = u"javascript:";
    static constexpr char16_t data[] = u"data:";
    char16_t seen[11];
    qsizetype count = 0;
    for (qsizetype i = 0; i < value.size() && count < 11; ++i) {
        char16_t c;
        if constexpr (std::is_same_v<View, QStringView>)
            c = value.at(i).unicode();
        else
            c = char16_t(uchar(value.at(i)));
        if (c == u'\t' || c == u'\n' || c == u'\r' || (count == 0 && c <= 0x20))
            continue;
        seen[count++] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    const std::u16string_view start(seen, size_t(count));
    return start == javascript || (documentsToo && start.substr(0, 5) == data);
}

// Whether a value holds a "javascript:" address anywhere: an animation's
// list of values sets an attribute to each in turn.
bool holdsScriptURL(QStringView value)
{
    QString squeezed;
    squeezed.reserve(value.size());
    for (const QChar c : value) {
        if (c != u'\t' && c != u'\n' && c != u'\r' && c != u' ')
            squeezed.append(c);
    }
    return squeezed.contains(u"javascript:", Qt::CaseInsensitive);
}

bool namedAnyOf(QStringView name, std::initializer_list<QStringView> names)
{
    return std::any_of(names.begin(), names.end(),
        [name](QStringView listed) { return name.compare(listed, Qt::CaseInsensitive) == 0; });
}

// Whether an attribute of `element` lets the copy run script or leave by
// itself: event handlers, a frame's inline document, "javascript:"
// addresses wherever they are written, "data:" documents in frames.
bool isActiveAttribute(QStringView element, QStringView name, QStringView value)
{
    if (name.size() > 2 && name.startsWith(u"on", Qt::CaseInsensitive))
        return true;
    if (name.compare(u"srcdoc", Qt::CaseInsensitive) == 0)
        return true;
    // Text a reader sees, never an address.
    if (namedAnyOf(name, { u"alt", u"title" }))
        return false;
    const bool framesDocument = (namedAnyOf(element, { u"iframe", u"frame", u"embed" }) && namedAnyOf(name, { u"src" }))
        || (namedAnyOf(element, { u"object" }) && namedAnyOf(name, { u"data" }));
    if (readsAsScriptURL(value, framesDocument))
        return true;
    const bool animation = element.startsWith(u"animate", Qt::CaseInsensitive) || namedAnyOf(element, { u"set" });
    return animation && namedAnyOf(name, { u"to", u"from", u"by", u"values" }) && holdsScriptURL(value);
}

// Whether an attribute might be active, judged on its bytes without
// decoding them: every attribute isActiveAttribute takes, and more.
bool mayBeActiveAttribute(bool animation, QByteArrayView name, QByteArrayView rawValue)
{
    if (animation || name.size() < 2)
        return true;
    if (char(name[0] | 0x20) == 'o' && char(name[1] | 0x20) == 'n')
        return true;
    if (name.compare("srcdoc", Qt::CaseInsensitive) == 0)
        return true;
    for (const char c : rawValue) {
        if (uchar(c) <= 0x20)
            continue;
        const char lower = char(c | 0x20);
        return lower == 'j' || lower == 'd' || c == '&';
    }
    return false;
}

// A refresh sends the copy to another address after a while; it goes
// whatever it names, since no one knows here which pages the crawl saved.
bool isRefresh(QStringView httpEquiv)
{
    return httpEquiv.trimmed().compare(u"refresh", Qt::CaseInsensitive) == 0;
}

// What a noscript holds is markup for a reader with scripts off and text for
// one with scripts on: a copy that tells both apart could hide a script
// from one of them, so noscript elements go whole.
bool isNoscript(QStringView element)
{
    return element.compare(u"noscript", Qt::CaseInsensitive) == 0;
}

// What the offline rewrite puts in place of the references of a page,
// whichever way the page was read.
class OfflineTargets {
public:
    OfflineTargets(const QUrl &base, const QHash<QUrl, QString> &assetNames)
        : m_base(base)
        , m_assetNames(assetNames)
        , m_baseParts(base)
    {
    }

    std::optional<QString> localName(const QString &reference) const
    {
        auto url = resolveAssetURL(reference, m_base);
        if (!url)
            return std::nullopt;
        auto it = m_assetNames.constFind(*url);
        if (it == m_assetNames.constEnd())
            return std::nullopt;
        return u"assets/"_qs + *it;
    }

    // A reference left as written would resolve against the saved file's
    // own folder, where nothing lies: it keeps the address it had instead.
    std::optional<QString> absolute(const QString &reference) const
    {
        auto url = resolveCrawlReference(reference, m_base);
        if (!url || url->isRelative())
            return std::nullopt;
        return url->toString(QUrl::FullyEncoded);
    }

    // The value an asset's attribute gets; none: it stays.
    std::optional<QString> asset(const QString &value) const
    {
        if (value.trimmed().startsWith(u"data:"))
            return std::nullopt;
        if (auto local = localName(value))
            return local;
        return absolute(value);
    }

    // A candidate that was not saved goes: a browser that picked it would
    // show nothing, while without it the saved ones or `src` show. None:
    // the attribute goes (with `sizes`).
    std::optional<QString> srcset(const QString &value) const
    {
        QStringList kept;
        for (const SrcsetCandidate &candidate : parseSrcset(value)) {
            if (auto local = localName(candidate.url))
                kept.append(candidate.descriptor.isEmpty() ? *local : *local + u' ' + candidate.descriptor);
        }
        if (kept.isEmpty())
            return std::nullopt;
        return kept.join(QStringLiteral(", "));
    }

    // A hint to fetch something early that was not saved would only send
    // the saved page to the network.
    bool dropsLink(const QString &rel, const QString &href) const
    {
        return resourceHintPattern().match(rel.toLower()).hasMatch() && !localName(href);
    }

    // CSS text with its references pointed where they lead now; none: unchanged.
    std::optional<QString> css(const QString &css) const
    {
        const CSSReplacement target = [&](const CSSReference &reference) -> std::optional<QString> {
            if (reference.reference.startsWith(u"data:") || reference.reference.startsWith(u'#'))
                return std::nullopt;
            if (auto local = localName(reference.reference))
                return local;
            return absolute(reference.reference);
        };
        QString output = rewriteCSS(css, target);
        if (output == css)
            return std::nullopt;
        return output;
    }

    // A link's href made absolute; none: it stays.
    std::optional<QString> anchor(const QString &href)
    {
        const QString trimmed = href.trimmed();
        const qsizetype cut = trimmed.indexOf(u'#');
        if (cut > 0 && isPlainFragment(QStringView(trimmed).sliced(cut + 1))) {
            // A fragment of these characters reads the same resolved.
            if (const auto &address = resolvedOnce(trimmed.left(cut)))
                return *address + trimmed.sliced(cut);
            return std::nullopt;
        }
        return resolvedOnce(href);
    }

private:
    // A page links to the same few addresses again and again, with one
    // fragment or another: each address is resolved once.
    // The same links recur on every page of a site: each thread keeps what
    // it resolved lately.
    const std::optional<QString> &resolvedOnce(const QString &reference)
    {
        auto found = m_resolvedAddresses.constFind(reference);
        if (found == m_resolvedAddresses.constEnd()) {
            found = m_resolvedAddresses.insert(reference,
                ThreadLinkCache<std::optional<QString>>::ofThisThread().answer(
                    reference.trimmed(), m_baseParts, [&]() -> std::optional<QString> {
                        const auto url = resolveCrawlReference(reference, m_base);
                        return url ? std::optional(url->toString(QUrl::FullyEncoded)) : std::nullopt;
                    }));
        }
        return *found;
    }

    const QUrl &m_base;
    const QHash<QUrl, QString> &m_assetNames;
    const BaseParts m_baseParts;
    QHash<QString, std::optional<QString>> m_resolvedAddresses;
};

// The tree of rewriteForOfflineUtf8, changed in place.
std::optional<HtmlError> prepareForOffline(ParsedPage &page, const QHash<QUrl, QString> &assetNames)
{
    HtmlDocument &doc = page.document;
    OfflineTargets targets(page.effectiveBase, assetNames);
    auto pointAt = [&](HtmlNode *element, const QString &attribute) {
        if (auto value = targets.asset(element->attributeValue(attribute)))
            element->setAttribute(attribute, *value);
    };

    // The elements each step below changes, found in one walk over the page
    // (in document order, as a selector finds them) rather than one per step.
    QList<HtmlNode *> images, videos, srcsets, links, styles, styled, anchors, scripts, bases, metas, inert;
    {
        const QString src = QStringLiteral("src");
        const QString srcset = QStringLiteral("srcset");
        const QString href = QStringLiteral("href");
        const QString style = QStringLiteral("style");
        const auto is = isNamed;
        QStringList active;
        doc.root().forEachElement([&](HtmlNode *element) {
            // Taken off before anything reads the element, so that a link
            // that ran script is no link to rewrite.
            active.clear();
            for (const HtmlAttribute &attribute : element->attributes()) {
                if (isActiveAttribute(element->tagName(), attribute.name, attribute.value))
                    active.append(attribute.name);
            }
            for (const QString &name : std::as_const(active))
                element->removeAttribute(name);
            if (is(element, u"img")) {
                if (element->hasAttribute(src))
                    images.append(element);
                if (element->hasAttribute(srcset))
                    srcsets.append(element);
            } else if (is(element, u"source")) {
                if (element->hasAttribute(srcset))
                    srcsets.append(element);
            } else if (is(element, u"video")) {
                if (element->hasAttribute(QStringLiteral("poster")))
                    videos.append(element);
            } else if (is(element, u"link")) {
                if (element->hasAttribute(href))
                    links.append(element);
            } else if (is(element, u"style")) {
                styles.append(element);
            } else if (is(element, u"a")) {
                if (element->hasAttribute(href))
                    anchors.append(element);
            } else if (is(element, u"script")) {
                scripts.append(element);
            } else if (is(element, u"base")) {
                bases.append(element);
            } else if (is(element, u"meta")) {
                if (isRefresh(element->attributeValue(QStringLiteral("http-equiv"))))
                    inert.append(element);
                else
                    metas.append(element);
            } else if (isNoscript(element->tagName())) {
                inert.append(element);
            }
            if (element->hasAttribute(style))
                styled.append(element);
            return true;
        });
    }

    for (HtmlNode *image : std::as_const(images))
        pointAt(image, QStringLiteral("src"));
    for (HtmlNode *video : std::as_const(videos))
        pointAt(video, QStringLiteral("poster"));
    for (HtmlNode *element : std::as_const(srcsets)) {
        if (auto kept = targets.srcset(element->attributeValue(QStringLiteral("srcset")))) {
            element->setAttribute(QStringLiteral("srcset"), *kept);
        } else {
            element->removeAttribute(QStringLiteral("srcset"));
            element->removeAttribute(QStringLiteral("sizes"));
        }
    }
    QList<HtmlNode *> hints;
    for (HtmlNode *link : std::as_const(links)) {
        if (targets.dropsLink(link->attributeValue(QStringLiteral("rel")), link->attributeValue(QStringLiteral("href")))) {
            hints.append(link);
            continue;
        }
        pointAt(link, QStringLiteral("href"));
    }
    // Elements removed (with what they hold) are skipped by the later steps,
    // which found them before.
    QSet<HtmlNode *> gone;
    const auto remove = [&](HtmlNode *element) {
        if (gone.contains(element))
            return;
        element->forEachElement([&](HtmlNode *inner) {
            gone.insert(inner);
            return true;
        });
        gone.insert(element);
        element->detach();
    };
    for (auto it = hints.rbegin(); it != hints.rend(); ++it)
        remove(*it);
    for (HtmlNode *style : std::as_const(styles)) {
        if (gone.contains(style))
            continue;
        const QString data = style->rawData();
        if (data.isEmpty())
            continue;
        if (auto output = targets.css(data))
            style->replaceContentsWithRawData(*output);
    }
    for (HtmlNode *element : std::as_const(styled)) {
        if (gone.contains(element))
            continue;
        const QString css = element->attributeValue(QStringLiteral("style"));
        if (!css.contains(u"url(", Qt::CaseInsensitive))
            continue;
        if (auto output = targets.css(css))
            element->setAttribute(QStringLiteral("style"), *output);
    }
    for (HtmlNode *anchor : std::as_const(anchors)) {
        if (gone.contains(anchor))
            continue;
        if (auto address = targets.anchor(anchor->attributeValue(QStringLiteral("href"))))
            anchor->setAttribute(QStringLiteral("href"), *address);
    }
    // Last first, so that an element inside another removed one is gone
    // before its container.
    for (const QList<HtmlNode *> *doomed : { &scripts, &bases, &inert }) {
        for (auto it = doomed->rbegin(); it != doomed->rend(); ++it)
            remove(*it);
    }
    // The page is saved as UTF-8 whatever it came in: a declaration of its
    // old encoding would make a browser misread every non-ASCII character.
    bool declared = false;
    for (HtmlNode *meta : std::as_const(metas)) {
        if (gone.contains(meta))
            continue;
        if (meta->hasAttribute(QStringLiteral("charset"))) {
            meta->setAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
            declared = true;
        } else if (meta->attributeValue(QStringLiteral("http-equiv")).trimmed().compare(u"content-type",
                       Qt::CaseInsensitive) == 0) {
            meta->setAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=utf-8"));
        }
    }
    if (HtmlNode *head = doc.head(); head && !declared)
        return HtmlDocument::prependFragment(*head, QStringLiteral("<meta charset=\"utf-8\">"));
    return std::nullopt;
}

} // namespace

Expected<QByteArray, HtmlError> rewriteForOfflineUtf8(ParsedPage &page, const QHash<QUrl, QString> &assetNames,
    QList<HtmlSerializer::ValueSpan> &linkSpans, qsizetype expectedBytes)
{
    if (auto error = prepareForOffline(page, assetNames))
        return unexpected(*error);
    const HtmlSerializer::ElementFilter links = [](const HtmlNode &element) {
        if (element.tagName().compare(u"a", Qt::CaseInsensitive) == 0)
            return true;
        return element.tagName().compare(u"link", Qt::CaseInsensitive) == 0
            && isNavigationLink(element.attributeValue(QStringLiteral("rel")), element.attributeValue(QStringLiteral("type")));
    };
    return HtmlSerializer::serializeUtf8(page.document.root(), links, QStringLiteral("href"), linkSpans, expectedBytes);
}

bool isNavigationLink(const QString &rel, const QString &type)
{
    static const QSet<QString> pages { QStringLiteral("next"), QStringLiteral("prev"), QStringLiteral("index"),
        QStringLiteral("search"), QStringLiteral("contents"), QStringLiteral("start"), QStringLiteral("first"),
        QStringLiteral("last"), QStringLiteral("up"), QStringLiteral("home"), QStringLiteral("help"),
        QStringLiteral("glossary"), QStringLiteral("copyright"), QStringLiteral("author"), QStringLiteral("chapter"),
        QStringLiteral("section"), QStringLiteral("subsection"), QStringLiteral("appendix") };
    // What the page loads is an asset, whatever else its rel says.
    static const QSet<QString> loaded { QStringLiteral("stylesheet"), QStringLiteral("icon"), QStringLiteral("preload"),
        QStringLiteral("modulepreload"), QStringLiteral("prefetch"), QStringLiteral("manifest") };
    bool navigation = false;
    const QStringList tokens = rel.toLower().split(QRegularExpression(QStringLiteral("[ \\t\\n\\f\\r]+")), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (loaded.contains(token))
            return false;
        if (pages.contains(token))
            navigation = true;
        else if (token == u"alternate")
            navigation = navigation
                || type.section(u';', 0, 0).trimmed().compare(u"text/html", Qt::CaseInsensitive) == 0;
    }
    return navigation;
}


const StreamedPage::Element::Attribute *StreamedPage::Element::first(Name name) const
{
    for (const Attribute &attribute : attributes) {
        if (attribute.name == name && attribute.first)
            return &attribute;
    }
    return nullptr;
}

namespace {

using Element = StreamedPage::Element;
using Name = Element::Name;

struct NamedAttribute {
    QByteArrayView name;
    Name which;
};

// The attributes the rewrite reads of each kind of element; `style` is read of all.
constexpr NamedAttribute imgAttributes[] = { { "src", Name::src }, { "srcset", Name::srcset }, { "sizes", Name::sizes } };
constexpr NamedAttribute sourceAttributes[] = { { "srcset", Name::srcset }, { "sizes", Name::sizes } };
constexpr NamedAttribute videoAttributes[] = { { "poster", Name::poster } };
constexpr NamedAttribute linkAttributes[]
    = { { "href", Name::href }, { "rel", Name::rel }, { "as", Name::as }, { "type", Name::type } };
constexpr NamedAttribute anchorAttributes[] = { { "href", Name::href } };
constexpr NamedAttribute metaAttributes[]
    = { { "charset", Name::charset }, { "http-equiv", Name::httpEquiv }, { "content", Name::content } };

std::span<const NamedAttribute> attributesOf(Element::Kind kind)
{
    switch (kind) {
    case Element::Kind::img:
        return imgAttributes;
    case Element::Kind::source:
        return sourceAttributes;
    case Element::Kind::video:
        return videoAttributes;
    case Element::Kind::link:
        return linkAttributes;
    case Element::Kind::a:
        return anchorAttributes;
    case Element::Kind::meta:
        return metaAttributes;
    default:
        return {};
    }
}

Element::Kind kindOf(const QByteArray &tag)
{
    static constexpr std::pair<QByteArrayView, Element::Kind> kinds[] = { { "img", Element::Kind::img },
        { "source", Element::Kind::source }, { "video", Element::Kind::video }, { "link", Element::Kind::link },
        { "style", Element::Kind::style }, { "a", Element::Kind::a }, { "script", Element::Kind::script },
        { "base", Element::Kind::base }, { "meta", Element::Kind::meta } };
    for (const auto &[name, kind] : kinds) {
        if (tag == name)
            return kind;
    }
    return Element::Kind::other;
}

// Whether an attribute may be a sign jsLayoutHints reads; more than it
// reads, never less.
bool mayBeLayoutSign(QByteArrayView name, QByteArrayView value)
{
    if (name.isEmpty())
        return false;
    const char initial = char(name[0] | 0x20);
    if (initial != 'c' && initial != 'i' && initial != 'd' && initial != 'n')
        return false;
    const QByteArray lower = name.toByteArray().toLower();
    const auto isOneOf = [](std::span<const std::string_view> names, QByteArrayView text) {
        return std::any_of(names.begin(), names.end(),
            [&](std::string_view listed) { return text == QByteArrayView(listed.data(), qsizetype(listed.size())); });
    };
    // Contained anywhere in the value, not only as a whole class: more than
    // the parsed reading matches, never less. A reference may spell any name.
    const auto holdsOneOf = [&](std::span<const std::string_view> names) {
        return std::any_of(names.begin(), names.end(),
            [&](std::string_view listed) { return value.contains(QByteArrayView(listed.data(), qsizetype(listed.size()))); });
    };
    if (lower == "class"_ba)
        return value.contains('&') || holdsOneOf(carouselClasses) || holdsOneOf(animationClasses) || holdsOneOf(gridClasses);
    if (lower == "id"_ba)
        return value.contains('&') || isOneOf(appShellIds, value);
    if (lower.startsWith("data-") && isOneOf(layoutDataAttributes, QByteArrayView(lower).sliced(5)))
        return true;
    return isOneOf(appShellAttributes, lower);
}

// The first pass of a streamed page: what `parse` reads of it, and where
// the rewrite will change it.
class OfflineReader : public HtmlTagStream::Visitor {
public:
    OfflineReader(StreamedPage &page, bool withHints)
        : m_page(page)
        , m_data(page.source.constData())
        , m_withHints(withHints)
    {
    }

    bool tag(const HtmlTagStream::Tag &tag) override
    {
        if (tag.isEnd)
            return endTag(tag);
        if (!m_headPlaced && tag.name != "html"_ba) {
            // The first tag past the html element's opens the head (or is the head).
            m_headPlaced = true;
            m_firstTagStart = tag.start;
            m_page.headStart = tag.name == "head"_ba ? tag.end : tag.start;
        }
        if (tag.name == "table"_ba)
            ++m_tables;
        else if (tag.name == "noscript"_ba)
            return false; // it goes whole, with what it holds: the tree knows where it ends
        // A tag the end of the page cuts off is dropped by the tokenizer.
        if (m_data[tag.end - 1] != '>')
            return false;
        // Text that references may write is written again by the serializer.
        if ((tag.name == "title"_ba || tag.name == "textarea"_ba) && tag.textStart >= 0
            && !indexReadsAlike(tag.textStart, tag.textEnd))
            return false;
        Element element;
        element.kind = kindOf(tag.name);
        if (tag.inSvg && element.kind != Element::Kind::other && element.kind != Element::Kind::a
            && element.kind != Element::Kind::source && element.kind != Element::Kind::video) {
            // The tree builder reads these in SVG as other elements.
            return false;
        }
        element.start = tag.start;
        element.end = tag.end;
        element.attributesEnd = tag.attributesEnd;
        element.textStart = tag.textStart;
        element.textEnd = tag.textEnd;
        element.elementEnd = tag.elementEnd;
        const auto wanted = attributesOf(element.kind);
        bool styleSeen = false;
        bool styleWithURL = false;
        const bool animation = tag.name.startsWith("animate") || tag.name == "set"_ba;
        QString elementName;
        QList<QByteArrayView> activeNames;
        for (const HtmlTagStream::Attribute &attribute : *tag.attributes) {
            const QByteArrayView name(m_data + attribute.nameStart, attribute.nameEnd - attribute.nameStart);
            const QByteArrayView raw(m_data + attribute.valueStart, attribute.valueEnd - attribute.valueStart);
            if (m_withHints && !m_signs)
                m_signs = mayBeLayoutSign(name, raw);
            // The search index reads a tag as far as its first ">".
            if (raw.contains('>'))
                return false;
            if (mayBeActiveAttribute(animation, name, raw)) {
                const auto value = raw.contains('&') ? HtmlTagStream::decoded(raw, true)
                                                     : std::optional<QString>(QString::fromUtf8(raw));
                if (!value)
                    return false;
                if (elementName.isEmpty())
                    elementName = QString::fromLatin1(tag.name);
                if (isActiveAttribute(elementName, QString::fromUtf8(name), *value)) {
                    activeNames.append(name);
                    element.attributes.append({ Name::active, false, attribute.nameStart, attribute.end, {} });
                    continue;
                }
            }
            std::optional<Name> which;
            for (const NamedAttribute &named : wanted) {
                if (attribute.is(m_data, named.name))
                    which = named.which;
            }
            if (!which && attribute.is(m_data, "style"))
                which = Name::style;
            if (!which)
                continue;
            Element::Attribute noted { *which, !element.first(*which), attribute.nameStart, attribute.end, {} };
            if (noted.first) {
                auto value = HtmlTagStream::decoded(raw, true);
                // Line breaks in values reach the tree as the parser normalises them.
                if (!value || value->contains(u'\r'))
                    return false;
                noted.value = std::move(*value);
                if (*which == Name::style) {
                    styleSeen = true;
                    styleWithURL = noted.value.contains(u"url(", Qt::CaseInsensitive);
                }
            }
            element.attributes.append(std::move(noted));
        }
        // The tree keeps the first of two attributes of one name: with the
        // first gone, the bytes would give the browser the second.
        for (const QByteArrayView active : std::as_const(activeNames)) {
            const auto named = std::count_if(tag.attributes->begin(), tag.attributes->end(),
                [&](const HtmlTagStream::Attribute &attribute) {
                    return QByteArrayView(m_data + attribute.nameStart, attribute.nameEnd - attribute.nameStart)
                               .compare(active, Qt::CaseInsensitive)
                        == 0;
                });
            if (named > 1)
                return false;
        }
        if (!read(element))
            return false;
        if (element.kind == Element::Kind::meta) {
            const Element::Attribute *equiv = element.first(Name::httpEquiv);
            if (equiv && isRefresh(equiv->value) && (element.first(Name::charset) || !removableHere(tag)))
                return false;
        }
        if (element.kind == Element::Kind::script) {
            m_script = true;
            if (!removableHere(tag))
                return false;
        } else if (element.kind == Element::Kind::base) {
            if (!removableHere(tag))
                return false;
        } else if (element.kind == Element::Kind::link) {
            const Element::Attribute *rel = element.first(Name::rel);
            if (rel && element.first(Name::href) && resourceHintPattern().match(rel->value.toLower()).hasMatch()
                && !removableHere(tag))
                return false;
        }
        if (element.kind != Element::Kind::other || styleWithURL || !activeNames.isEmpty()) {
            if (m_page.elements.size() >= maxStreamedElements) {
                m_cutAt = tag.start;
                return false;
            }
            if (!styleWithURL && styleSeen)
                element.attributes.removeIf([](const Element::Attribute &a) { return a.name == Name::style; });
            m_page.elements.append(std::move(element));
        }
        if (tag.name == "pre"_ba || tag.name == "listing"_ba)
            m_afterPre = tag.end;
        return true;
    }

    bool text(qsizetype start, qsizetype end) override
    {
        if (!m_headPlaced) {
            for (qsizetype i = start; i < end; ++i) {
                const char c = m_data[i];
                if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') {
                    m_headPlaced = true;
                    m_page.headStart = i;
                    break;
                }
            }
        }
        return indexReadsAlike(start, end);
    }

    bool finish()
    {
        // Blanks before the first element are no one's: the declaration
        // goes after them.
        if (!m_headPlaced)
            m_page.headStart = m_page.source.size();
        if (m_withHints && m_script && m_signs)
            return false;
        // Without a declaration to stand in its place, the first element of
        // a head that goes would take the head's start with it.
        if (m_page.declaresCharset && m_firstRemovable)
            return false;
        return true;
    }

private:
    // Whether the search index reads the text as it reads the tree's: a "<"
    // would read as markup, a reference it does not know as written.
    bool indexReadsAlike(qsizetype start, qsizetype end) const
    {
        const QByteArrayView text(m_data + start, end - start);
        return !text.contains('<') && SearchIndexSupport::plainTextReadsReferencesAsTheParser(text);
    }

    bool endTag(const HtmlTagStream::Tag &tag)
    {
        if (!m_headPlaced) {
            m_headPlaced = true;
            m_page.headStart = tag.start;
        }
        if (tag.name == "table"_ba)
            m_tables = std::max(0, m_tables - 1);
        else if (tag.name == "body"_ba || tag.name == "html"_ba)
            m_bodyEnded = true;
        return true;
    }

    // Whether the element can go from the bytes as it goes from the tree:
    // not where text would join across it differently (tables, the line
    // break a pre drops), not where the mode it leaves in differs (after
    // the body).
    bool removableHere(const HtmlTagStream::Tag &tag)
    {
        if (m_tables > 0 || m_bodyEnded || tag.start == m_afterPre)
            return false;
        if (tag.start == m_firstTagStart)
            m_firstRemovable = true;
        return true;
    }

    // What `parse` reads of the element.
    bool read(const Element &element)
    {
        const auto value = [&](Name name) -> const QString * {
            const Element::Attribute *attribute = element.first(name);
            return attribute ? &attribute->value : nullptr;
        };
        switch (element.kind) {
        case Element::Kind::img:
            if (const QString *src = value(Name::src))
                m_assets.push_back({ AssetRead::image, *src });
            if (const QString *srcset = value(Name::srcset))
                m_assets.push_back({ AssetRead::srcset, *srcset });
            break;
        case Element::Kind::source:
            if (const QString *srcset = value(Name::srcset))
                m_assets.push_back({ AssetRead::srcset, *srcset });
            break;
        case Element::Kind::video:
            if (const QString *poster = value(Name::poster))
                m_assets.push_back({ AssetRead::image, *poster });
            break;
        case Element::Kind::link:
            if (const QString *href = value(Name::href)) {
                const QString *rel = value(Name::rel);
                const QString *as = value(Name::as);
                m_assets.push_back({ AssetRead::link, *href, rel ? *rel : QString(), as ? *as : QString() });
            }
            break;
        case Element::Kind::style: {
            const QByteArrayView text(m_data + element.textStart, element.textEnd - element.textStart);
            if (text.contains('\r'))
                return false;
            m_assets.push_back({ AssetRead::css, QString::fromUtf8(text) });
            break;
        }
        case Element::Kind::meta:
            if (element.first(Name::charset))
                m_page.declaresCharset = true;
            break;
        default:
            break;
        }
        if (const QString *style = value(Name::style))
            m_assets.push_back({ AssetRead::styleAttribute, *style });
        return true;
    }

public:
    // The asset references in order, resolved once the base is known.
    struct AssetRead {
        enum Kind { image, srcset, link, css, styleAttribute } kind;
        QString value;
        QString rel;
        QString as;
    };
    std::vector<AssetRead> m_assets;

private:
    StreamedPage &m_page;
    const char *m_data;
    bool m_withHints;
    bool m_headPlaced = false;
    qsizetype m_firstTagStart = -1;
    bool m_firstRemovable = false;
    int m_tables = 0;
    bool m_bodyEnded = false;
    qsizetype m_afterPre = -1;
    bool m_script = false;
    bool m_signs = false;

public:
    // Where the page is to be cut, its elements past the bound; -1: none.
    qsizetype m_cutAt = -1;
};

struct Edit {
    qsizetype start;
    qsizetype end;
    QByteArray text;
    qsizetype spanAt = -1; // a link's href value: where it starts in `text`
    qsizetype spanLength = 0;
};

QByteArray attributeText(QByteArrayView name, const QString &value, qsizetype *valueAt = nullptr,
    qsizetype *valueLength = nullptr)
{
    const QByteArray escaped = HtmlSerializer::escapeAttribute(value).toUtf8();
    QByteArray out;
    out.reserve(name.size() + escaped.size() + 3);
    out += name;
    out += "=\"";
    if (valueAt)
        *valueAt = out.size();
    if (valueLength)
        *valueLength = escaped.size();
    out += escaped;
    out += '"';
    return out;
}

} // namespace

std::optional<std::shared_ptr<StreamedPage>> streamUtf8(
    const QByteArray &html, const QUrl &pageURL, bool withHints, qsizetype *cutAt)
{
    if (cutAt)
        *cutAt = -1;
    // A byte order mark is the decoder's, not the page's.
    if (html.startsWith("\xef\xbb\xbf"))
        return std::nullopt;
    auto page = std::make_shared<StreamedPage>();
    page->source = html;
    // Room for about as many elements as a page of many links has (one in
    // some 32 bytes), so that the list of a long page is not copied as it
    // grows, each copy beside the last.
    page->elements.reserve(qMin<qsizetype>(maxStreamedElements, html.size() / 32));
    OfflineReader reader(*page, withHints);
    auto scan = HtmlTagStream::read(page->source, &reader);
    if (reader.m_cutAt > 0 && cutAt) {
        *cutAt = reader.m_cutAt;
        return std::nullopt;
    }
    if (!scan || !reader.finish())
        return std::nullopt;
    page->title = std::move(scan->title);
    page->effectiveBase = effectiveBaseOf(pageURL, scan->baseHref);
    LinkList links(page->links, page->linkKeys, page->effectiveBase);
    for (const QString &href : std::as_const(scan->anchorHrefs)) {
        if (href.contains(u'\r'))
            return std::nullopt;
        links.add(href);
    }
    AssetCollector assets(page->assets, page->effectiveBase);
    for (const OfflineReader::AssetRead &read : reader.m_assets) {
        switch (read.kind) {
        case OfflineReader::AssetRead::image:
            assets.image(read.value);
            break;
        case OfflineReader::AssetRead::srcset:
            assets.srcset(read.value);
            break;
        case OfflineReader::AssetRead::link:
            assets.link(read.rel, read.value, read.as);
            break;
        case OfflineReader::AssetRead::css:
            assets.css(read.value);
            break;
        case OfflineReader::AssetRead::styleAttribute:
            assets.styleAttribute(read.value);
            break;
        }
    }
    return page;
}

std::optional<QByteArray> rewriteStreamedForOfflineUtf8(
    const StreamedPage &page, const QHash<QUrl, QString> &assetNames, QList<HtmlSerializer::ValueSpan> &linkSpans)
{
    auto text = rewriteStreamedForOffline(page, assetNames, linkSpans);
    if (!text)
        return std::nullopt;
    return text->toByteArray();
}

std::optional<CrawlPageText> rewriteStreamedForOffline(
    const StreamedPage &page, const QHash<QUrl, QString> &assetNames, QList<HtmlSerializer::ValueSpan> &linkSpans)
{
    OfflineTargets targets(page.effectiveBase, assetNames);
    // The text is laid out element by element, each element's edits as soon
    // as they are made: a page of many links holds one element's edits at a
    // time, not an edit for each of its links beside its text. Only the
    // changes are kept: the page's own bytes are written from the page.
    const QByteArray &source = page.source;
    const qsizetype spansBefore = linkSpans.size();
    std::vector<CrawlPageText::Change> changes;
    qsizetype outSize = 0;
    qsizetype copied = 0;
    std::optional<Edit> charsetEdit;
    if (!page.declaresCharset)
        charsetEdit = Edit { page.headStart, page.headStart, QByteArrayLiteral("<meta charset=\"utf-8\">") };
    const auto write = [&](const Edit &edit) {
        if (edit.start < copied)
            return false; // edits that overlap: none the reader makes
        outSize += edit.start - copied;
        if (edit.spanAt >= 0)
            linkSpans.append({ outSize + edit.spanAt, edit.spanLength });
        changes.push_back({ edit.start, edit.end, edit.text });
        outSize += edit.text.size();
        copied = edit.end;
        return true;
    };
    std::vector<Edit> edits;
    const auto flush = [&] {
        // Within a tag the edits came by attribute, not by place.
        std::stable_sort(edits.begin(), edits.end(),
            [](const Edit &a, const Edit &b) { return a.start < b.start || (a.start == b.start && a.end < b.end); });
        for (const Edit &edit : edits) {
            if (charsetEdit && charsetEdit->start <= edit.start && !write(*std::exchange(charsetEdit, std::nullopt)))
                return false;
            if (!write(edit))
                return false;
        }
        edits.clear();
        return true;
    };
    const auto set = [&](const Element::Attribute &attribute, QByteArrayView name, const QString &value) {
        edits.push_back({ attribute.start, attribute.end, attributeText(name, value) });
    };
    for (const Element &element : page.elements) {
        if (!edits.empty() && !flush()) {
            linkSpans.resize(spansBefore);
            return std::nullopt;
        }
        const auto firstOf = [&](Name name) { return element.first(name); };
        const auto pointAt = [&](Name name, QByteArrayView text) {
            if (const Element::Attribute *attribute = firstOf(name)) {
                if (auto value = targets.asset(attribute->value))
                    set(*attribute, text, *value);
            }
        };
        switch (element.kind) {
        case Element::Kind::script:
            edits.push_back({ element.start, element.elementEnd, {} });
            continue;
        case Element::Kind::base:
            edits.push_back({ element.start, element.end, {} });
            continue;
        case Element::Kind::img:
            pointAt(Name::src, "src");
            [[fallthrough]];
        case Element::Kind::source:
            if (const Element::Attribute *srcset = firstOf(Name::srcset)) {
                if (auto kept = targets.srcset(srcset->value)) {
                    set(*srcset, "srcset", *kept);
                } else {
                    for (const Element::Attribute &attribute : element.attributes) {
                        if (attribute.name == Name::srcset || attribute.name == Name::sizes)
                            edits.push_back({ attribute.start, attribute.end, {} });
                    }
                }
            }
            break;
        case Element::Kind::video:
            pointAt(Name::poster, "poster");
            break;
        case Element::Kind::link:
            if (const Element::Attribute *href = firstOf(Name::href)) {
                const Element::Attribute *rel = firstOf(Name::rel);
                if (targets.dropsLink(rel ? rel->value : QString(), href->value)) {
                    edits.push_back({ element.start, element.end, {} });
                    continue;
                }
                const Element::Attribute *type = firstOf(Name::type);
                if (isNavigationLink(rel ? rel->value : QString(), type ? type->value : QString())) {
                    // Where the relink finds it, as for <a>.
                    const auto address = targets.asset(href->value);
                    Edit edit { href->start, href->end, {} };
                    edit.text = attributeText("href", address ? *address : href->value, &edit.spanAt, &edit.spanLength);
                    edits.push_back(std::move(edit));
                } else {
                    pointAt(Name::href, "href");
                }
            }
            break;
        case Element::Kind::style:
            if (element.textEnd > element.textStart) {
                const QString css = QString::fromUtf8(
                    page.source.constData() + element.textStart, element.textEnd - element.textStart);
                if (auto output = targets.css(css))
                    edits.push_back({ element.textStart, element.textEnd, output->toUtf8() });
            }
            break;
        case Element::Kind::a:
            if (const Element::Attribute *href = firstOf(Name::href)) {
                // Every link's href as the serializer writes it, where the relink finds it.
                const auto address = targets.anchor(href->value);
                Edit edit { href->start, href->end, {} };
                edit.text = attributeText("href", address ? *address : href->value, &edit.spanAt, &edit.spanLength);
                edits.push_back(std::move(edit));
            }
            break;
        case Element::Kind::meta:
            if (const Element::Attribute *equiv = firstOf(Name::httpEquiv); equiv && isRefresh(equiv->value)) {
                edits.push_back({ element.start, element.end, {} });
                continue;
            }
            if (const Element::Attribute *charset = firstOf(Name::charset)) {
                set(*charset, "charset", QStringLiteral("utf-8"));
            } else if (const Element::Attribute *equiv = firstOf(Name::httpEquiv);
                       equiv && equiv->value.trimmed().compare(u"content-type", Qt::CaseInsensitive) == 0) {
                const QString declared = QStringLiteral("text/html; charset=utf-8");
                if (const Element::Attribute *content = firstOf(Name::content))
                    set(*content, "content", declared);
                else
                    edits.push_back({ element.attributesEnd, element.attributesEnd,
                        ' ' + attributeText("content", declared) });
            }
            break;
        case Element::Kind::other:
            break;
        }
        for (const Element::Attribute &attribute : element.attributes) {
            if (attribute.name == Name::active)
                edits.push_back({ attribute.start, attribute.end, {} });
        }
        if (const Element::Attribute *style = firstOf(Name::style)) {
            if (auto output = targets.css(style->value))
                set(*style, "style", *output);
        }
    }
    if (!flush() || (charsetEdit && !write(*charsetEdit))) {
        linkSpans.resize(spansBefore);
        return std::nullopt;
    }
    return CrawlPageText::overlaid(source, std::move(changes));
}

} // namespace HTMLLinkExtractor
