// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlNode.h"

#include "platform/html/HtmlSelector.h"
#include "platform/html/HtmlSerializer.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Builds, edits, searches and reads a tree of HTML nodes. Each parent owns its children through
// unique_ptr, while m_parent is a plain pointer back that insertion sets and detaching clears.
// Lookups walk the elements and hand out unowned pointers, which last only as long as the node
// stays alive. Text is gathered recursively and then collapsed, and markup comes from
// HtmlSerializer. Unless the address sanitizer is on, node memory is cut from per-thread blocks
// that are freed by reference count.
bool isHtmlSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f';
}

// Text reading passes over these elements, since their content is code and not prose.
bool holdsData(const HtmlNode &element)
{
    const QString &tag = element.tagName();
    return tag == u"script" || tag == u"style";
}

#if defined(__SANITIZE_ADDRESS__)
#define HTML_NODES_FROM_THE_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HTML_NODES_FROM_THE_ALLOCATOR 1
#endif
#endif

#ifndef HTML_NODES_FROM_THE_ALLOCATOR
// A parse makes nodes by the ten thousand and a page's tree goes all at once,
// on whatever thread lets go of it last. Taken one by one from the allocator,
// the nodes of trees built side by side make the threads queue for it at
// every node. Here a thread cuts its nodes from a block of its own; a block
// counts its nodes, plus one while a thread still cuts from it, and goes back
// to the allocator with the last of them, wherever that is freed. Each node
// is preceded by the address of its block (where the allocator would keep a
// size of its own instead, so a node takes no more room than before).
class NodeBlock {
public:
    static constexpr size_t bytes = 32 * 1024;

    static NodeBlock *make()
    {
        void *memory = std::malloc(bytes);
        return memory ? new (memory) NodeBlock : nullptr;
    }

    static NodeBlock *of(void *node)
    {
        // Reads back the address that take() stored just before the node, so the pointer must have
        // come from take().
        NodeBlock *block = nullptr;
        std::memcpy(&block, static_cast<char *>(node) - prefix, sizeof block);
        return block;
    }

    // Only by the thread that cuts from this block; nothing when it is full.
    void *take(size_t size)
    {
        // Rounds the node up to the alignment and adds room for the block address. With an
        // alignment of 16, a size of 100 becomes 112, and 128 with the prefix.
        size = prefix + ((size + alignment - 1) & ~(alignment - 1));
        if (m_next + size > bytes)
            return nullptr;
        char *place = reinterpret_cast<char *>(this) + m_next;
        m_next += size;
        // Relaxed order is enough here: the cutting thread still holds its own reference, so the
        // count cannot reach zero meanwhile.
        m_references.fetch_add(1, std::memory_order_relaxed);
        NodeBlock *self = this;
        std::memcpy(place, &self, sizeof self);
        return place + prefix;
    }

    void release()
    {
        // Nodes may be freed on several threads. Acquire-release order makes everything they did
        // to the block happen before the last one frees it.
        if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~NodeBlock();
            std::free(this);
        }
    }

private:
    static constexpr size_t alignment = alignof(std::max_align_t);
    // A whole alignment step, though only a pointer is stored in it, so that the node after it
    // stays aligned.
    static constexpr size_t prefix = alignment;

    NodeBlock() = default;

    // Starts at one for the thread that cuts from the block, so freeing its nodes early cannot
    // free the block under that thread.
    std::atomic<size_t> m_references { 1 };
    // The first place lies past the block's own fields, rounded up to the alignment.
    size_t m_next = (sizeof(NodeBlock) + alignment - 1) & ~(alignment - 1);
};

// The block a thread cuts its nodes from.
class ThreadNodeBlock {
public:
    ThreadNodeBlock() = default;
    ThreadNodeBlock(const ThreadNodeBlock &) = delete;
    ThreadNodeBlock &operator=(const ThreadNodeBlock &) = delete;
    // At thread end only the thread's reference goes; nodes still alive elsewhere keep the block.
    ~ThreadNodeBlock()
    {
        if (m_block)
            m_block->release();
    }

    void *take(size_t size)
    {
        if (m_block) {
            if (void *node = m_block->take(size))
                return node;
            // The full block is let go, not freed outright: its remaining nodes hold it, and if
            // none remain it is freed here.
            m_block->release();
        }
        m_block = NodeBlock::make();
        // If no block could be made, m_block is null and the next call tries again.
        return m_block ? m_block->take(size) : nullptr;
    }

private:
    NodeBlock *m_block = nullptr;
};
#endif

} // namespace

void *HtmlNode::operator new(size_t size)
{
#ifdef HTML_NODES_FROM_THE_ALLOCATOR
    // The sanitizer checks each node on its own.
    return ::operator new(size);
#else
    static_assert(sizeof(HtmlNode) <= NodeBlock::bytes / 64, "a block holds many nodes");
    thread_local ThreadNodeBlock block;
    if (void *node = block.take(size))
        return node;
    throw std::bad_alloc();
#endif
}

void HtmlNode::operator delete(void *node) noexcept
{
#ifdef HTML_NODES_FROM_THE_ALLOCATOR
    ::operator delete(node);
#else
    if (node)
        NodeBlock::of(node)->release();
#endif
}

HtmlNode::HtmlNode(Type type)
    : m_type(type)
{
}

std::unique_ptr<HtmlNode> HtmlNode::makeElement(const QString &tagName, Namespace ns)
{
    auto node = std::make_unique<HtmlNode>(Type::element);
    // HTML names are stored in lower case, which the exact comparisons with "br", "script" and
    // "style" rely on. Names in other namespaces keep their case.
    node->m_tagName = ns == Namespace::html ? tagName.toLower() : tagName;
    node->m_namespace = ns;
    return node;
}

std::unique_ptr<HtmlNode> HtmlNode::makeText(const QString &text)
{
    auto node = std::make_unique<HtmlNode>(Type::text);
    node->m_data = text;
    return node;
}

std::unique_ptr<HtmlNode> HtmlNode::makeRawData(const QString &data)
{
    auto node = std::make_unique<HtmlNode>(Type::rawData);
    node->m_data = data;
    return node;
}

bool HtmlNode::hasAttribute(const QString &name) const
{
    return attribute(name).has_value();
}

std::optional<QString> HtmlNode::attribute(const QString &name) const
{
    for (const HtmlAttribute &attr : m_attributes) {
        // Names match in any case, and the first match wins.
        if (attr.name.compare(name, Qt::CaseInsensitive) == 0)
            return attr.value;
    }
    return std::nullopt;
}

void HtmlNode::setAttribute(const QString &name, const QString &value)
{
    // An existing attribute keeps its place and its spelling of the name; only the value changes.
    for (HtmlAttribute &attr : m_attributes) {
        if (attr.name.compare(name, Qt::CaseInsensitive) == 0) {
            attr.value = value;
            return;
        }
    }
    m_attributes.append({ name, value });
}

void HtmlNode::removeAttribute(const QString &name)
{
    m_attributes.removeIf([&](const HtmlAttribute &attr) { return attr.name.compare(name, Qt::CaseInsensitive) == 0; });
}

QList<HtmlNode *> HtmlNode::children() const
{
    QList<HtmlNode *> out;
    for (const auto &child : m_children) {
        if (child->isElement())
            out.append(child.get());
    }
    return out;
}

QList<HtmlNode *> HtmlNode::ancestors() const
{
    QList<HtmlNode *> out;
    // Nearest ancestor first.
    for (HtmlNode *node = m_parent; node; node = node->m_parent) {
        if (node->isElement())
            out.append(node);
    }
    return out;
}

// Counts nodes of every type, text included, so the result suits insertChild() but not the
// element-only list from children(). A node without a parent gives -1.
int HtmlNode::indexInParent() const
{
    if (!m_parent)
        return -1;
    const auto &siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return int(i);
    }
    return -1;
}

HtmlNode *HtmlNode::appendChild(std::unique_ptr<HtmlNode> child)
{
    return insertChild(int(m_children.size()), std::move(child));
}

HtmlNode *HtmlNode::insertChild(int index, std::unique_ptr<HtmlNode> child)
{
    // The child must not be null, as it is used before any check.
    child->m_parent = this;
    // Out-of-range places are clamped: among 4 children, -3 becomes 0 and 9 becomes 4.
    index = std::clamp(index, 0, int(m_children.size()));
    HtmlNode *raw = child.get();
    m_children.insert(m_children.begin() + index, std::move(child));
    return raw;
}

// Hands ownership to the caller. A node without a parent gives null, since its owner is not known
// here.
std::unique_ptr<HtmlNode> HtmlNode::detach()
{
    if (!m_parent)
        return nullptr;
    auto &siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto &p) { return p.get() == this; });
    if (it == siblings.end())
        return nullptr;
    // Ownership is moved out before the erase, which would otherwise destroy this very node.
    std::unique_ptr<HtmlNode> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

void HtmlNode::removeAllChildren()
{
    // Destroys the whole subtree, so pointers to nodes in it dangle afterwards.
    m_children.clear();
}

void HtmlNode::replaceContentsWithRawData(const QString &data)
{
    m_children.clear();
    appendChild(makeRawData(data));
}

QList<HtmlNode *> HtmlNode::select(const HtmlSelector &selector) const
{
    QList<HtmlNode *> out;
    forEachElement([&](HtmlNode *element) {
        if (selector.matches(*element))
            out.append(element);
        return true;
    });
    return out;
}

QList<HtmlNode *> HtmlNode::select(const QString &selector) const
{
    auto parsed = HtmlSelector::parse(selector);
    // An invalid selector gives an empty list, just as one that matches nothing.
    if (!parsed)
        return {};
    return select(*parsed);
}

HtmlNode *HtmlNode::selectFirst(const QString &selector) const
{
    auto parsed = HtmlSelector::parse(selector);
    if (!parsed)
        return nullptr;
    HtmlNode *found = nullptr;
    forEachElement([&](HtmlNode *element) {
        if (parsed->matches(*element)) {
            found = element;
            // Returning false ends the walk at the first match.
            return false;
        }
        return true;
    });
    return found;
}

QList<HtmlNode *> HtmlNode::elementsByTagName(const QString &tagName) const
{
    QList<HtmlNode *> out;
    forEachElement([&](HtmlNode *element) {
        if (element->m_tagName.compare(tagName, Qt::CaseInsensitive) == 0)
            out.append(element);
        return true;
    });
    return out;
}

void HtmlNode::collectText(QString &out) const
{
    for (const auto &child : m_children) {
        switch (child->m_type) {
        case Type::text:
            out += child->m_data;
            break;
        case Type::element:
            // A line break separates words, so "a<br>b" reads as "a b".
            if (child->m_tagName == u"br")
                out += u' ';
            else if (!holdsData(*child))
                child->collectText(out);
            break;
        default:
            break;
        }
    }
}

QString HtmlNode::text() const
{
    QString raw;
    if (m_type == Type::text)
        raw = m_data;
    else
        collectText(raw);
    // Collapsing comes last, over the joined text, so that spaces meeting across element borders
    // also become one.
    return collapsedText(raw);
}

QString HtmlNode::collapsedText(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    bool pendingSpace = false;
    for (QChar c : raw) {
        if (isHtmlSpace(c)) {
            // A space is only noted here and written before the next visible character. Leading
            // and trailing space thus vanish: " a \n b " gives "a b".
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace) {
            out += u' ';
            pendingSpace = false;
        }
        out += c;
    }
    return out;
}

QString HtmlNode::rawData() const
{
    QString out;
    for (const auto &child : m_children) {
        // Only direct children count, and their data is joined as it stands, with no spaces
        // collapsed.
        if (child->m_type == Type::text || child->m_type == Type::rawData)
            out += child->m_data;
    }
    return out;
}

QString HtmlNode::outerHtml() const
{
    return HtmlSerializer::serialize(*this);
}

QString HtmlNode::innerHtml() const
{
    return HtmlSerializer::serializeChildren(*this);
}
