// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/HTMLLinkExtractor.h"

#include "Pellorin/crawler/CrawlURL.h"

#include <QSet>

namespace {

const QString stylesheetSelector = QStringLiteral("link[rel~=(?i)stylesheet][href]");

const QRegularExpression &jsLayoutLibraryPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "accordion|carousel|slider|slick|swiper|owl|splide|glide|flickity|masonry|isotope|lightbox|fancybox"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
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

Expected<std::shared_ptr<ParsedPage>, HtmlError> parse(const QString &html, const QUrl &pageURL)
{
    auto document = HtmlDocument::parse(html, pageURL);
    if (!document)
        return unexpected(document.error());
    auto page = std::make_shared<ParsedPage>(std::move(*document));
    const HtmlDocument &doc = page->document;

    page->effectiveBase = pageURL;
    if (HtmlNode *base = doc.selectFirst(QStringLiteral("base[href]"))) {
        const QUrl relative(base->attributeValue(QStringLiteral("href")), QUrl::TolerantMode);
        const QUrl resolved = pageURL.resolved(relative);
        if (relative.isValid() && resolved.isValid() && !resolved.isRelative())
            page->effectiveBase = resolved;
    }

    page->title = pageTitle(doc);

    QSet<QString> seen;
    for (HtmlNode *anchor : doc.select(QStringLiteral("a[href]"))) {
        auto link = resolveCrawlFetchLink(anchor->attributeValue(QStringLiteral("href")), page->effectiveBase);
        if (!link)
            continue;
        const QString key = crawlURLKey(*link);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        page->links.append(*link);
    }

    for (HtmlNode *image : doc.select(QStringLiteral("img[src]"))) {
        if (auto url = resolveAssetURL(image->attributeValue(QStringLiteral("src")), page->effectiveBase))
            page->assets.insert(*url, AssetKind::image);
    }
    for (HtmlNode *link : doc.select(stylesheetSelector)) {
        if (auto url = resolveAssetURL(link->attributeValue(QStringLiteral("href")), page->effectiveBase))
            page->assets.insert(*url, AssetKind::stylesheet);
    }
    for (HtmlNode *style : doc.select(QStringLiteral("style"))) {
        auto matches = cssURLPattern().globalMatch(style->rawData());
        while (matches.hasNext()) {
            const auto match = matches.next();
            if (auto url = resolveAssetURL(match.captured(2), page->effectiveBase)) {
                if (!page->assets.contains(*url))
                    page->assets.insert(*url, AssetKind::image);
            }
        }
    }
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

bool looksLikeAppShell(const HtmlDocument &document)
{
    if (!document.select(QStringLiteral("script#__NEXT_DATA__, [data-reactroot], [ng-app]")).isEmpty())
        return true;
    HtmlNode *body = document.body();
    const QString bodyText = body ? body->text() : QString();
    if (bodyText.size() > 199)
        return false;
    for (const QString &selector : { QStringLiteral("#root"), QStringLiteral("#app") }) {
        HtmlNode *element = document.selectFirst(selector);
        if (element && element->children().isEmpty() && element->text().isEmpty())
            return true;
    }
    return false;
}

std::optional<QString> jsLayoutHints(const ParsedPage &page)
{
    const HtmlDocument &doc = page.document;
    if (!doc.selectFirst(QStringLiteral("script")))
        return std::nullopt;
    QStringList reasons;
    auto count = [&](const QString &selector) { return doc.select(selector).size(); };
    if (count(QStringLiteral(
            "[data-accordion] [data-content], [data-control], [data-toggle=collapse], [data-bs-toggle=collapse]"))
        >= 1)
        reasons << QStringLiteral("accordion");
    if (count(QStringLiteral(".slick-slider, .slick-carousel, .swiper, .swiper-container, .owl-carousel, .splide, "
                             ".glide, .flickity, [data-slick], [data-flickity]"))
        >= 1)
        reasons << QStringLiteral("carousel");
    if (count(QStringLiteral(".brz-animated,.brz-wrapper__scrollmotion,.brz-motion--effects,[data-aos],.aos-init,"
                             ".et_animated,.et-waypoint,.wow,.animate__animated,[data-sal],[data-scroll]"))
        >= 3)
        reasons << QStringLiteral("scroll animations");
    const auto lazy = doc.select(QStringLiteral("img[data-src], img[data-lazy-src], img[data-original]"));
    const auto placeholders = std::count_if(lazy.begin(), lazy.end(),
        [](HtmlNode *img) { return isPlaceholderSource(img->attributeValue(QStringLiteral("src"))); });
    if (placeholders >= 3)
        reasons << QStringLiteral("lazy-loaded images");
    if (looksLikeAppShell(doc))
        reasons << QStringLiteral("app shell");
    if (count(QStringLiteral(".masonry, .isotope, [data-masonry], [data-isotope]")) >= 1) {
        const auto scripts = doc.select(QStringLiteral("script[src]"));
        const bool library = std::any_of(scripts.begin(), scripts.end(), [](HtmlNode *script) {
            return jsLayoutLibraryPattern().match(script->attributeValue(QStringLiteral("src"))).hasMatch();
        });
        if (library)
            reasons << QStringLiteral("js grid");
    }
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

Expected<QString, HtmlError> rewriteForOffline(ParsedPage &page, const QHash<QUrl, QString> &assetNames)
{
    HtmlDocument &doc = page.document;
    const QUrl &base = page.effectiveBase;
    auto localName = [&](const QString &reference) -> std::optional<QString> {
        auto url = resolveAssetURL(reference, base);
        if (!url)
            return std::nullopt;
        auto it = assetNames.constFind(*url);
        if (it == assetNames.constEnd())
            return std::nullopt;
        return u"assets/"_qs + *it;
    };

    for (HtmlNode *image : doc.select(QStringLiteral("img[src]"))) {
        if (auto local = localName(image->attributeValue(QStringLiteral("src")))) {
            image->setAttribute(QStringLiteral("src"), *local);
            image->removeAttribute(QStringLiteral("srcset"));
            image->removeAttribute(QStringLiteral("sizes"));
        }
    }
    for (HtmlNode *link : doc.select(stylesheetSelector)) {
        if (auto local = localName(link->attributeValue(QStringLiteral("href"))))
            link->setAttribute(QStringLiteral("href"), *local);
    }
    for (HtmlNode *style : doc.select(QStringLiteral("style"))) {
        const QString data = style->rawData();
        if (data.isEmpty())
            continue;
        QString output;
        qsizetype position = 0;
        auto matches = cssURLPattern().globalMatch(data);
        while (matches.hasNext()) {
            const auto match = matches.next();
            auto local = localName(match.captured(2));
            if (!local)
                continue;
            output += QStringView(data).mid(position, match.capturedStart() - position);
            output += u"url(\""_qs + *local + u"\")"_qs;
            position = match.capturedEnd();
        }
        if (output.isEmpty())
            continue;
        output += QStringView(data).mid(position);
        if (output != data)
            style->replaceContentsWithRawData(output);
    }
    for (HtmlNode *anchor : doc.select(QStringLiteral("a[href]"))) {
        if (auto resolved = resolveCrawlReference(anchor->attributeValue(QStringLiteral("href")), base))
            anchor->setAttribute(QStringLiteral("href"), resolved->toString(QUrl::FullyEncoded));
    }
    // Last first, so that an element inside another removed one is gone
    // before its container.
    for (const QString &selector : { QStringLiteral("script"), QStringLiteral("base") }) {
        const auto doomed = doc.select(selector);
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
            (*it)->detach();
    }
    if (HtmlNode *head = doc.head()) {
        if (head->select(QStringLiteral("meta[charset]")).isEmpty()) {
            if (auto error = HtmlDocument::prependFragment(*head, QStringLiteral("<meta charset=\"utf-8\">")))
                return unexpected(*error);
        }
    }
    return doc.outerHtml();
}

} // namespace HTMLLinkExtractor
