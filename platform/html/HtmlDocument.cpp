// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlDocument.h"

#include <QSet>

#include <gumbo.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Large blocks a thread's parses have let go of, kept for its next parse:
// taking fresh ones from the system for every page, and handing them back,
// costs more than the parse's own work on them (every page of a block is
// faulted in again, every return interrupts every core). A few are kept,
// so that what each thread holds stays small.
class ParseBlockCache {
public:
    static constexpr size_t blockBytes = 512 * 1024;
    static constexpr size_t keptBlocks = 4;

    ParseBlockCache() = default;
    ParseBlockCache(const ParseBlockCache &) = delete;
    ParseBlockCache &operator=(const ParseBlockCache &) = delete;
    ~ParseBlockCache()
    {
        for (void *block : m_blocks)
            std::free(block);
    }

    static ParseBlockCache &ofThisThread()
    {
        thread_local ParseBlockCache cache;
        return cache;
    }

    void *take()
    {
        if (m_blocks.empty())
            return std::malloc(blockBytes);
        void *block = m_blocks.back();
        m_blocks.pop_back();
        return block;
    }

    void give(void *block)
    {
        if (m_blocks.size() < keptBlocks)
            m_blocks.push_back(block);
        else
            std::free(block);
    }

private:
    std::vector<void *> m_blocks;
};

// The parser's memory for one document: it asks for hundreds of thousands of
// small blocks on a large page and frees each again, which makes threads
// parsing side by side queue for the allocator. Here they are cut from large
// blocks that go all at once with the parse; a block the parser lets go of
// is simply left (it grows its buffers by doubling, so little is left).
class ParseArena {
public:
    ParseArena() = default;
    ParseArena(const ParseArena &) = delete;
    ParseArena &operator=(const ParseArena &) = delete;
    ~ParseArena()
    {
        for (void *block : m_blocks)
            std::free(block);
        ParseBlockCache &cache = ParseBlockCache::ofThisThread();
        for (void *block : m_largeBlocks)
            cache.give(block);
    }

    void *allocate(size_t size)
    {
        size = (size + alignment - 1) & ~(alignment - 1);
        if (size > largeBlockBytes)
            return keep(std::malloc(size));
        if (m_left < size) {
            if (m_blockBytes < pooledBlockBytes) {
                m_next = static_cast<char *>(keep(std::malloc(m_blockBytes)));
                m_left = m_blockBytes;
                m_blockBytes *= 2;
            } else {
                m_next = static_cast<char *>(ParseBlockCache::ofThisThread().take());
                if (m_next)
                    m_largeBlocks.push_back(m_next);
                m_left = ParseBlockCache::blockBytes;
            }
            if (!m_next) {
                m_left = 0;
                return nullptr;
            }
        }
        void *out = m_next;
        m_next += size;
        m_left -= size;
        return out;
    }

    static void *allocate(void *arena, size_t size) { return static_cast<ParseArena *>(arena)->allocate(size); }
    static void release(void *, void *) { }

private:
    static constexpr size_t alignment = alignof(std::max_align_t);
    // Blocks grow with the document while they are small enough to come
    // from the allocator's pool; after that a page takes blocks of the
    // thread's cache (the arena goes on the thread that parsed).
    static constexpr size_t firstBlockBytes = 16 * 1024;
    // Blocks from this size on would come from the system (the program's
    // allocator hands those out as mappings of their own).
    static constexpr size_t pooledBlockBytes = 128 * 1024;
    // Larger requests get a block of their own rather than waste the rest
    // of the current one.
    static constexpr size_t largeBlockBytes = 16 * 1024;

    void *keep(void *block)
    {
        if (block)
            m_blocks.push_back(block);
        return block;
    }

    std::vector<void *> m_blocks;
    std::vector<void *> m_largeBlocks;
    char *m_next = nullptr;
    size_t m_left = 0;
    size_t m_blockBytes = firstBlockBytes;
};

// The parser's output lives in its arena: both go together, without a walk
// over the tree to free its nodes one by one.
struct GumboParse {
    std::unique_ptr<ParseArena> arena = std::make_unique<ParseArena>();
    GumboOutput *output = nullptr;
    GumboOutput *operator->() const { return output; }
    explicit operator bool() const { return output != nullptr; }
};

QString fromPiece(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

HtmlNode::Namespace namespaceOf(GumboNamespaceEnum ns)
{
    switch (ns) {
    case GUMBO_NAMESPACE_SVG:
        return HtmlNode::Namespace::svg;
    case GUMBO_NAMESPACE_MATHML:
        return HtmlNode::Namespace::mathml;
    default:
        return HtmlNode::Namespace::html;
    }
}

// Names that every page repeats, made once for the whole program from
// storage that is never freed: an element or attribute named by one of them
// takes no memory of its own, and copies of them count no references.
class KnownNames {
public:
    static const KnownNames &shared()
    {
        // Never destroyed: nodes that outlive the program's static objects
        // still point into it.
        static const KnownNames *names = new KnownNames;
        return *names;
    }

    // The HTML name of a tag the parser knows.
    const QString &tag(GumboTag tag) const { return m_tags[size_t(tag)]; }

    // The interned form of the white space between elements that markup
    // repeats most: one space, or a line break and the next line's
    // indentation in spaces. Nothing for other text.
    const QString *whitespace(const char *text) const
    {
        if (text[0] == ' ' && text[1] == 0)
            return &m_space;
        if (text[0] != '\n')
            return nullptr;
        size_t spaces = 0;
        while (text[1 + spaces] == ' ' && spaces < maxIndentation)
            ++spaces;
        return text[1 + spaces] == 0 ? &m_indentations[spaces] : nullptr;
    }

    // The interned form of a common attribute name; nothing for others.
    const QString *attribute(const char *name) const
    {
        const auto found = m_attributes.find(std::string_view(name));
        return found == m_attributes.end() ? nullptr : &found->second;
    }

private:
    KnownNames()
    {
        static constexpr const char *attributes[] = { "class", "id", "href", "src", "rel", "type", "title", "alt",
            "style", "name", "content", "charset", "lang", "width", "height", "role", "target", "srcset", "sizes",
            "action", "method", "value", "for", "tabindex", "loading", "async", "defer", "crossorigin", "integrity",
            "media", "property", "http-equiv", "dir", "hidden", "disabled", "checked", "selected", "placeholder",
            "aria-label", "aria-hidden", "aria-expanded", "aria-controls", "aria-labelledby", "aria-describedby",
            "data-id", "data-src", "colspan", "rowspan", "border", "align", "valign", "xmlns", "viewbox", "d", "fill",
            "stroke", "transform", "x", "y", "cx", "cy", "r", "points", "version" };
        std::vector<const char *> tags;
        for (int i = 0; i < int(GUMBO_TAG_LAST); ++i)
            tags.push_back(gumbo_normalized_tagname(GumboTag(i)));
        size_t units = 1 + maxIndentation + 1;
        for (const char *name : tags)
            units += std::strlen(name);
        for (const char *name : attributes)
            units += std::strlen(name);
        // Filled before any string points into it, and never resized after.
        m_storage.reserve(units);
        const auto intern = [&](const char *name) {
            const size_t start = m_storage.size();
            for (const char *c = name; *c; ++c)
                m_storage.push_back(char16_t(static_cast<unsigned char>(*c)));
            return QString::fromRawData(
                reinterpret_cast<const QChar *>(m_storage.data() + start), qsizetype(m_storage.size() - start));
        };
        for (const char *name : tags)
            m_tags.push_back(intern(name));
        for (const char *name : attributes)
            m_attributes.emplace(std::string_view(name), intern(name));
        m_space = intern(" ");
        // Every indentation is the start of the longest one.
        const std::string indented = "\n" + std::string(maxIndentation, ' ');
        const QString longest = intern(indented.c_str());
        for (size_t spaces = 0; spaces <= maxIndentation; ++spaces)
            m_indentations.push_back(QString::fromRawData(longest.constData(), qsizetype(1 + spaces)));
    }

    static constexpr size_t maxIndentation = 32;

    std::vector<char16_t> m_storage;
    std::vector<QString> m_tags;
    QString m_space;
    std::vector<QString> m_indentations; // a line break and 0..maxIndentation spaces
    std::unordered_map<std::string_view, QString> m_attributes;
};

QString tagNameOf(const GumboElement &element)
{
    // The original text holds the whole tag ("<foreignObject x=1>").
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    if (element.tag != GUMBO_TAG_UNKNOWN) {
        if (element.tag_namespace == GUMBO_NAMESPACE_SVG && piece.data) {
            if (const char *adjusted = gumbo_normalize_svg_tagname(&piece))
                return QString::fromUtf8(adjusted);
        }
        if (element.tag < GUMBO_TAG_LAST)
            return KnownNames::shared().tag(element.tag);
        return QString::fromUtf8(gumbo_normalized_tagname(element.tag));
    }
    QString name = QString::fromUtf8(piece.data, qsizetype(piece.length));
    return element.tag_namespace == GUMBO_NAMESPACE_HTML ? name.toLower() : name;
}

QString attributeNameOf(const GumboAttribute &attr)
{
    if (attr.attr_namespace == GUMBO_ATTR_NAMESPACE_NONE) {
        if (const QString *known = KnownNames::shared().attribute(attr.name))
            return *known;
    }
    const QString name = QString::fromUtf8(attr.name);
    switch (attr.attr_namespace) {
    case GUMBO_ATTR_NAMESPACE_XLINK:
        return u"xlink:"_qs + name;
    case GUMBO_ATTR_NAMESPACE_XML:
        return u"xml:"_qs + name;
    case GUMBO_ATTR_NAMESPACE_XMLNS:
        return name == u"xmlns" ? name : u"xmlns:"_qs + name;
    default:
        return name;
    }
}

std::unique_ptr<HtmlNode> convertLeaf(const GumboNode &node)
{
    switch (node.type) {
    case GUMBO_NODE_WHITESPACE:
        if (node.v.text.text) {
            if (const QString *known = KnownNames::shared().whitespace(node.v.text.text))
                return HtmlNode::makeText(*known);
        }
        return HtmlNode::makeText(fromPiece(node.v.text.text));
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
        return HtmlNode::makeText(fromPiece(node.v.text.text));
    case GUMBO_NODE_COMMENT: {
        auto comment = std::make_unique<HtmlNode>(HtmlNode::Type::comment);
        comment->setData(fromPiece(node.v.text.text));
        return comment;
    }
    default:
        return nullptr;
    }
}

std::unique_ptr<HtmlNode> convertElementShell(const GumboElement &element)
{
    auto out = HtmlNode::makeElement(tagNameOf(element), namespaceOf(element.tag_namespace));
    if (element.attributes.length > 1)
        out->reserveAttributes(qsizetype(element.attributes.length));
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto *attr = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        out->appendAttribute(attributeNameOf(*attr), fromPiece(attr->value));
    }
    return out;
}

// Copies the children of `source` under `target`, without recursion: hostile
// pages nest elements by the hundred thousand.
void convertChildren(const GumboVector &sourceChildren, HtmlNode &target, int baseDepth)
{
    struct Frame {
        const GumboVector *children;
        unsigned next;
        HtmlNode *target;
        int depth;
    };
    std::vector<Frame> stack;
    stack.push_back({ &sourceChildren, 0, &target, baseDepth });
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next >= frame.children->length) {
            stack.pop_back();
            continue;
        }
        const auto *child = static_cast<const GumboNode *>(frame.children->data[frame.next++]);
        if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE) {
            const int depth = frame.depth + 1;
            HtmlNode *parent = frame.target;
            if (depth > HtmlDocument::maximumDepth) {
                // Too deep: the element and its contents go under the
                // ancestor at the limit instead.
                const int keptDepth = frame.depth;
                parent->appendChild(convertElementShell(child->v.element));
                stack.push_back({ &child->v.element.children, 0, parent, keptDepth });
                continue;
            }
            HtmlNode *added = parent->appendChild(convertElementShell(child->v.element));
            // Grown once rather than step by step: a page has many elements.
            added->reserveChildren(child->v.element.children.length);
            stack.push_back({ &child->v.element.children, 0, added, depth });
        } else if (auto leaf = convertLeaf(*child)) {
            frame.target->appendChild(std::move(leaf));
        }
    }
}

GumboParse runGumbo(const QByteArray &utf8, GumboOptions options)
{
    GumboParse parse;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::release;
    options.userdata = parse.arena.get();
    parse.output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    return parse;
}

GumboTag contextTagFor(const QString &tag)
{
    const QByteArray name = tag.toLower().toUtf8();
    return gumbo_tagn_enum(name.constData(), unsigned(name.size()));
}

} // namespace

Expected<HtmlDocument, HtmlError> HtmlDocument::parse(const QString &html, const QUrl &baseURI)
{
    return parseUtf8(html.toUtf8(), baseURI);
}

Expected<HtmlDocument, HtmlError> HtmlDocument::parseUtf8(const QByteArray &utf8, const QUrl &baseURI)
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // errors are not reported; recording them only costs time
    const GumboParse output = runGumbo(utf8, options);
    if (!output || !output->document)
        return unexpected(HtmlError { HtmlError::Code::parseFailed, QStringLiteral("the parser gave no document") });

    HtmlDocument document;
    document.m_baseURI = baseURI;
    document.m_root = std::make_unique<HtmlNode>(HtmlNode::Type::document);
    const GumboDocument &source = output->document->v.document;
    if (source.has_doctype) {
        auto doctype = std::make_unique<HtmlNode>(HtmlNode::Type::doctype);
        doctype->setData(fromPiece(source.name));
        document.m_root->appendChild(std::move(doctype));
    }
    document.m_root->reserveChildren(source.children.length + 1);
    convertChildren(source.children, *document.m_root, 0);
    return document;
}

namespace {

// The text of an element as HtmlNode::text gives it: the text below it
// without that of scripts and styles, a line break as a space, runs of
// white space as one, none at either end.
QString elementText(const GumboNode &element)
{
    QByteArray raw;
    std::vector<std::pair<const GumboVector *, unsigned>> stack { { &element.v.element.children, 0 } };
    while (!stack.empty()) {
        auto &[children, next] = stack.back();
        if (next >= children->length) {
            stack.pop_back();
            continue;
        }
        const auto *child = static_cast<const GumboNode *>(children->data[next++]);
        switch (child->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            if (child->v.text.text)
                raw += child->v.text.text;
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            if (child->v.element.tag == GUMBO_TAG_BR && child->v.element.tag_namespace == GUMBO_NAMESPACE_HTML)
                raw += ' ';
            else if ((child->v.element.tag != GUMBO_TAG_SCRIPT && child->v.element.tag != GUMBO_TAG_STYLE)
                || child->v.element.tag_namespace != GUMBO_NAMESPACE_HTML)
                stack.push_back({ &child->v.element.children, 0 });
            break;
        default:
            break;
        }
    }
    return HtmlNode::collapsedText(QString::fromUtf8(raw));
}

const char *attributeOf(const GumboElement &element, const char *name)
{
    const GumboAttribute *attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute && attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_NONE ? attribute->value : nullptr;
}

} // namespace

Expected<HtmlDocument::LinkScan, HtmlError> HtmlDocument::scanLinksUtf8(const QByteArray &utf8)
{
    if (auto streamed = streamLinksUtf8(utf8))
        return std::move(*streamed);
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const GumboParse output = runGumbo(utf8, options);
    if (!output || !output->document)
        return unexpected(HtmlError { HtmlError::Code::parseFailed, QStringLiteral("the parser gave no document") });
    LinkScan scan;
    std::optional<QString> firstTitle;
    // The head is the html element's child; its own title children count first.
    const GumboNode *head = nullptr;
    const GumboVector &top = output->document->v.document.children;
    for (unsigned i = 0; i < top.length && !head; ++i) {
        const auto *html = static_cast<const GumboNode *>(top.data[i]);
        if (html->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboVector &kids = html->v.element.children;
        for (unsigned j = 0; j < kids.length; ++j) {
            const auto *kid = static_cast<const GumboNode *>(kids.data[j]);
            if (kid->type == GUMBO_NODE_ELEMENT && kid->v.element.tag == GUMBO_TAG_HEAD
                && kid->v.element.tag_namespace == GUMBO_NAMESPACE_HTML) {
                head = kid;
                break;
            }
        }
        break; // only the first element of the document
    }
    if (head) {
        const GumboVector &kids = head->v.element.children;
        for (unsigned j = 0; j < kids.length; ++j) {
            const auto *kid = static_cast<const GumboNode *>(kids.data[j]);
            if (kid->type == GUMBO_NODE_ELEMENT && kid->v.element.tag == GUMBO_TAG_TITLE) {
                const QString text = elementText(*kid);
                if (!text.isEmpty())
                    scan.title = text;
            }
        }
    }
    // One walk in document order, without recursion; `svgDepth` counts the
    // svg elements above, whose titles are no page title.
    struct Frame {
        const GumboVector *children;
        unsigned next;
        bool inSvg;
    };
    // Each href once: a page repeats its links (a menu on every part of a
    // long page), and its reader needs each only at its first place.
    QSet<QString> seenHrefs;
    std::vector<Frame> stack { { &top, 0, false } };
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next >= frame.children->length) {
            stack.pop_back();
            continue;
        }
        const auto *node = static_cast<const GumboNode *>(frame.children->data[frame.next++]);
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboElement &element = node->v.element;
        const bool inSvg = frame.inSvg;
        if (element.tag == GUMBO_TAG_A) {
            if (const char *href = attributeOf(element, "href")) {
                QString value = QString::fromUtf8(href);
                if (!seenHrefs.contains(value)) {
                    seenHrefs.insert(value);
                    scan.anchorHrefs.append(std::move(value));
                }
            }
        } else if (element.tag == GUMBO_TAG_BASE) {
            if (!scan.baseHref) {
                if (const char *href = attributeOf(element, "href"))
                    scan.baseHref = QString::fromUtf8(href);
            }
        } else if (element.tag == GUMBO_TAG_TITLE && !inSvg && !firstTitle && element.tag_namespace != GUMBO_NAMESPACE_SVG) {
            const QString text = elementText(*node);
            if (!text.isEmpty())
                firstTitle = text;
        }
        const bool childrenInSvg = inSvg || (element.tag == GUMBO_TAG_SVG && element.tag_namespace == GUMBO_NAMESPACE_SVG);
        if (element.children.length > 0)
            stack.push_back({ &element.children, 0, childrenInSvg });
    }
    if (scan.title.isEmpty() && firstTitle)
        scan.title = *firstTitle;
    return scan;
}

Expected<std::vector<std::unique_ptr<HtmlNode>>, HtmlError> HtmlDocument::parseFragment(
    const QString &html, const QString &contextTag)
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    options.fragment_context = contextTagFor(contextTag);
    if (options.fragment_context == GUMBO_TAG_UNKNOWN)
        options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    const QByteArray utf8 = html.toUtf8();
    const GumboParse output = runGumbo(utf8, options);
    if (!output || !output->root)
        return unexpected(HtmlError { HtmlError::Code::parseFailed, QStringLiteral("the parser gave no fragment") });
    // A fragment's nodes are the children of the synthetic html root.
    HtmlNode holder(HtmlNode::Type::element);
    convertChildren(output->root->v.element.children, holder, 0);
    std::vector<std::unique_ptr<HtmlNode>> nodes;
    while (!holder.childNodes().empty())
        nodes.push_back(holder.childNodes().front()->detach());
    return nodes;
}

std::optional<HtmlError> HtmlDocument::prependFragment(HtmlNode &parent, const QString &html)
{
    if (!parent.isElement())
        return HtmlError { HtmlError::Code::invalidOperation,
            QStringLiteral("a fragment needs an element to go into") };
    auto nodes = parseFragment(html, parent.tagName());
    if (!nodes)
        return nodes.error();
    int index = 0;
    for (auto &node : *nodes)
        parent.insertChild(index++, std::move(node));
    return std::nullopt;
}

HtmlNode *HtmlDocument::documentElement() const
{
    const auto kids = m_root->children();
    return kids.isEmpty() ? nullptr : kids.front();
}

HtmlNode *HtmlDocument::head() const
{
    if (HtmlNode *html = documentElement()) {
        for (HtmlNode *child : html->children()) {
            if (child->tagName() == u"head")
                return child;
        }
    }
    return nullptr;
}

HtmlNode *HtmlDocument::body() const
{
    if (HtmlNode *html = documentElement()) {
        for (HtmlNode *child : html->children()) {
            if (child->tagName() == u"body" || child->tagName() == u"frameset")
                return child;
        }
    }
    return nullptr;
}
