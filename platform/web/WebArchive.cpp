// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/WebArchive.h"

#include <QHash>
#include <QSet>

#include <plist/plist.h>

#include <cctype>
#include <memory>

namespace {

// Turns an MHTML snapshot into a binary property list in web-archive form. parseMhtml cuts the
// body at its boundary lines, and makePart decodes each slice into a MimePart that holds its own
// bytes. fromMhtml hands that list to ArchiveBuilder, which nests the frame documents by following
// "cid:" references and hangs the remaining parts off the top archive. The builder's set of placed
// indices is shared by the whole recursion, so a frame lands in one place even when several
// documents refer to it. Header names, types and parameter names are lower-cased on the way in,
// and later comparisons rely on that.
struct Header {
    QByteArray name; // lower-cased
    QByteArray value;
};

QList<Header> parseHeaders(QByteArrayView block)
{
    QList<Header> headers;
    for (QByteArray line : block.toByteArray().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // A line that starts with a blank continues the header before it: "a: b" followed by " c"
        // gives the value "b c".
        if ((line.front() == ' ' || line.front() == '\t') && !headers.isEmpty()) {
            headers.last().value += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Skips lines with no colon or with nothing before it, as they name no header.
        if (colon <= 0)
            continue;
        headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return headers;
}

// The first match wins, and a missing header gives an empty array. Pass the name in lower case,
// since parseHeaders stores it that way.
QByteArray headerValue(const QList<Header> &headers, const char *name)
{
    for (const Header &header : headers) {
        if (header.name == name)
            return header.value;
    }
    return {};
}

// "type/subtype; name=value; name=\"quoted; value\"" into the type and its parameters.
QByteArray splitContentType(const QByteArray &value, QHash<QByteArray, QByteArray> &parameters)
{
    QList<QByteArray> segments;
    QByteArray current;
    // Quotes stay in the segment here and only switch splitting off, so boundary="a;b" remains one
    // segment; they are stripped further down.
    bool quoted = false;
    for (const char c : value) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted) {
            segments.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // Appending the last segment unconditionally keeps the list non-empty, so front() below is
    // valid even for an empty value.
    segments.append(current);
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const qsizetype equals = segments[i].indexOf('=');
        if (equals <= 0)
            continue;
        QByteArray parameter = segments[i].mid(equals + 1).trimmed();
        if (parameter.size() >= 2 && parameter.startsWith('"') && parameter.endsWith('"'))
            parameter = parameter.mid(1, parameter.size() - 2);
        // A parameter given twice keeps its last value.
        parameters.insert(segments[i].left(equals).trimmed().toLower(), parameter);
    }
    return segments.front().trimmed().toLower();
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A malformed escape stays as written rather than being dropped.
QByteArray decodeQuotedPrintable(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '=') {
            out += c;
            continue;
        }
        // An equals sign at the end of a line is a soft break: it and the line break, LF or CRLF,
        // produce no output.
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            i += 1;
            continue;
        }
        if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
            i += 2;
            continue;
        }
        // For "=3D" the digits are 3 and 13, giving 61, which is "=" itself. An escape cut off by
        // the end of the text yields -1 and counts as malformed.
        const int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        // Only the equals sign is copied, and the characters after it are read afresh: "=3=41"
        // becomes "=3A".
        if (high < 0 || low < 0) {
            out += c;
            continue;
        }
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

// Where the header block of `text` ends and its body starts.
std::pair<qsizetype, qsizetype> headerEnd(QByteArrayView text)
{
    // A block that opens with a line break has no headers; without this test, a blank line later
    // in the body would be taken for their end.
    if (text.startsWith("\r\n"))
        return {0, 2};
    if (text.startsWith("\n"))
        return {0, 1};
    const qsizetype crlf = text.indexOf("\r\n\r\n");
    const qsizetype lf = text.indexOf("\n\n");
    // The earlier blank line wins, so an LF-only header block is not stretched to a CRLF pair
    // inside the body.
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return {crlf, crlf + 4};
    if (lf >= 0)
        return {lf, lf + 2};
    // Without a blank line everything counts as headers and the body is empty.
    return {text.size(), text.size()};
}

WebArchive::MimePart makePart(QByteArrayView raw)
{
    const auto [headersEnd, bodyStart] = headerEnd(raw);
    const QList<Header> headers = parseHeaders(raw.first(headersEnd));
    WebArchive::MimePart part;
    QHash<QByteArray, QByteArray> parameters;
    part.mimeType = splitContentType(headerValue(headers, "content-type"), parameters);
    part.charset = parameters.value("charset");
    part.contentID = headerValue(headers, "content-id");
    // References in documents are written "cid:" plus the bare ID, so the brackets must go for
    // frameArchive to match them.
    if (part.contentID.startsWith('<') && part.contentID.endsWith('>'))
        part.contentID = part.contentID.mid(1, part.contentID.size() - 2);
    part.location = headerValue(headers, "content-location");
    const QByteArrayView body = raw.sliced(bodyStart);
    // Encodings other than these two leave the body bytes as they are.
    const QByteArray encoding = headerValue(headers, "content-transfer-encoding").toLower();
    if (encoding == "base64")
        part.data = QByteArray::fromBase64(body.toByteArray());
    else if (encoding == "quoted-printable")
        part.data = decodeQuotedPrintable(body);
    else
        part.data = body.toByteArray();
    return part;
}

// Where the next delimiter line starts at or after `from`: at the very start or after a line break.
qsizetype findDelimiter(QByteArrayView text, const QByteArray &delimiter, qsizetype from)
{
    if (from == 0 && text.startsWith(delimiter))
        return 0;
    // Starting at 1 or later keeps text[at - 1] in range. A match in the middle of a line is
    // passed over.
    for (qsizetype at = text.indexOf(delimiter, qMax<qsizetype>(from, 1)); at >= 0; at = text.indexOf(delimiter, at + 1)) {
        if (text[at - 1] == '\n')
            return at;
    }
    return -1;
}

// plist_t is a plain pointer, so unique_ptr needs this deleter; freeing the root frees the whole
// tree beneath it.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

// Frames are told apart by the form of content ID that Blink gives them, not by MIME type. The
// brackets must already be off.
bool isFramePart(const WebArchive::MimePart &part)
{
    return part.contentID.startsWith("frame-") && part.contentID.endsWith("@mhtml.blink");
}

QByteArray declaredCharset(const QByteArray &html)
{
    // Lower-casing keeps the length, so offsets found in this copy also fit the original, from
    // which the name is cut with its case intact.
    const QByteArray head = html.left(1024).toLower();
    const qsizetype at = head.indexOf("charset=");
    if (at < 0)
        return {};
    // Skips the 8 characters of "charset=", then quotes and spaces, so charset="Shift_JIS" yields
    // Shift_JIS.
    qsizetype start = at + 8;
    while (start < head.size() && (head[start] == '"' || head[start] == '\'' || head[start] == ' '))
        ++start;
    qsizetype end = start;
    while (end < head.size() && (std::isalnum(uchar(head[end])) || head[end] == '-' || head[end] == '_' || head[end] == ':' || head[end] == '.'))
        ++end;
    return html.mid(start, end - start);
}

// The caller owns the returned node until it is put into a parent. `data` is separate from
// part.data because a frame's references may have been rewritten.
plist_t resourceDictionary(const WebArchive::MimePart &part, const QByteArray &data, bool isFrame)
{
    plist_t resource = plist_new_dict();
    plist_dict_set_item(resource, "WebResourceData", plist_new_data(data.constData(), uint64_t(data.size())));
    plist_dict_set_item(resource, "WebResourceMIMEType", plist_new_string(part.mimeType.constData()));
    QByteArray charset = part.charset;
    // The browser keeps a frame's own encoding and names it in the meta
    // element it writes first; style sheets it writes as UTF-8.
    if (charset.isEmpty() && part.mimeType == "text/html")
        charset = declaredCharset(data);
    // The fallback comes last, after the part's header and the document's own declaration. Types
    // other than HTML and CSS get no encoding entry.
    if (charset.isEmpty() && (part.mimeType == "text/html" || part.mimeType == "text/css"))
        charset = "UTF-8";
    if (!charset.isEmpty())
        plist_dict_set_item(resource, "WebResourceTextEncodingName", plist_new_string(charset.constData()));
    plist_dict_set_item(resource, "WebResourceURL", plist_new_string(part.location.constData()));
    if (isFrame)
        plist_dict_set_item(resource, "WebResourceFrameName", plist_new_string(""));
    return resource;
}

// Builds one plist tree from the parsed parts. Placed indices are not reset, so use a new builder
// for each tree.
class ArchiveBuilder
{
public:
    explicit ArchiveBuilder(const QList<WebArchive::MimePart> &parts) : m_parts(parts)
    {
        // Part 0 is the root and never a child. If two frames share a content ID the later one is
        // indexed, and build() attaches the earlier one to the top archive.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (isFramePart(parts[i]))
                m_frames.insert(parts[i].contentID, i);
        }
    }

    plist_t build()
    {
        m_placed.insert(0);
        plist_t archive = frameArchive(0);
        // Null when the root shows no frames. Otherwise the node still belongs to the archive, and
        // appending to it changes the tree in place.
        plist_t frames = plist_dict_get_item(archive, "WebSubframeArchives");
        plist_t subresources = plist_new_array();
        for (qsizetype i = 1; i < m_parts.size(); ++i) {
            if (!isFramePart(m_parts[i])) {
                plist_array_append_item(subresources, resourceDictionary(m_parts[i], m_parts[i].data, false));
                continue;
            }
            // Checked on each pass, because nesting an earlier leftover frame can also place later
            // parts.
            if (m_placed.contains(i))
                continue;
            // A frame document that no shown frame refers to still belongs to the page.
            m_placed.insert(i);
            if (!frames) {
                frames = plist_new_array();
                plist_dict_set_item(archive, "WebSubframeArchives", frames);
            }
            plist_array_append_item(frames, frameArchive(i));
        }
        plist_dict_set_item(archive, "WebSubresources", subresources);
        return archive;
    }

private:
    // The archive of one document and, depth first, of the frames it shows.
    plist_t frameArchive(qsizetype index)
    {
        const WebArchive::MimePart &part = m_parts[index];
        QByteArray data = part.data;
        QList<qsizetype> children;
        for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it) {
            const QByteArray reference = "cid:" + it.key();
            if (!data.contains(reference))
                continue;
            const WebArchive::MimePart &child = m_parts[it.value()];
            // Without an address there is nothing to substitute, so the reference stays, but the
            // child is still nested.
            if (!child.location.isEmpty())
                data.replace(reference, child.location);
            if (!m_placed.contains(it.value())) {
                // Children are claimed before any recursion, so a frame that this document and one
                // of its children both refer to stays here, and circular references end.
                m_placed.insert(it.value());
                children.append(it.value());
            }
        }
        // QHash iterates in no fixed order; sorting by index restores document order.
        std::sort(children.begin(), children.end());
        plist_t archive = plist_new_dict();
        plist_dict_set_item(archive, "WebMainResource", resourceDictionary(part, data, true));
        if (!children.isEmpty()) {
            plist_t frames = plist_new_array();
            for (const qsizetype child : children)
                plist_array_append_item(frames, frameArchive(child));
            plist_dict_set_item(archive, "WebSubframeArchives", frames);
        }
        return archive;
    }

    // Held by reference, so the list must outlive the builder.
    const QList<WebArchive::MimePart> &m_parts;
    // Content ID to part index, for frame parts other than the root.
    QHash<QByteArray, qsizetype> m_frames;
    QSet<qsizetype> m_placed;
};

} // namespace

Expected<QList<WebArchive::MimePart>, QString> WebArchive::parseMhtml(const QByteArray &mhtml)
{
    const auto [headersEnd, bodyStart] = headerEnd(mhtml);
    QHash<QByteArray, QByteArray> parameters;
    const QByteArray type = splitContentType(headerValue(parseHeaders(QByteArrayView(mhtml).first(headersEnd)), "content-type"), parameters);
    const QByteArray boundary = parameters.value("boundary");
    if (!type.startsWith("multipart/") || boundary.isEmpty())
        return unexpected(QStringLiteral("The snapshot is not a multipart document."));

    const QByteArrayView body = QByteArrayView(mhtml).sliced(bodyStart);
    const QByteArray delimiter = "--" + boundary;
    QList<MimePart> parts;
    qsizetype at = findDelimiter(body, delimiter, 0);
    while (at >= 0) {
        const qsizetype afterDelimiter = at + delimiter.size();
        // Two dashes after the boundary mark the closing delimiter; whatever follows is ignored.
        if (body.sliced(afterDelimiter).startsWith("--"))
            break;
        const qsizetype lineEnd = body.indexOf('\n', afterDelimiter);
        if (lineEnd < 0)
            break;
        // If no further delimiter follows, the last part runs to the end of the body.
        const qsizetype next = findDelimiter(body, delimiter, lineEnd + 1);
        qsizetype end = next < 0 ? body.size() : next - 1; // the line break before a delimiter is the delimiter's
        // In "--B\r\nX\r\n--B--" the next delimiter is at 8, so end goes from 7 to 6 and the part
        // is just "X".
        if (next >= 0 && end > lineEnd + 1 && body[end - 1] == '\r')
            --end;
        // Two delimiter lines in a row put end at lineEnd, a length of -1, which is clamped to an
        // empty part.
        parts.append(makePart(body.sliced(lineEnd + 1, qMax<qsizetype>(0, end - lineEnd - 1))));
        at = next;
    }
    if (parts.isEmpty())
        return unexpected(QStringLiteral("The snapshot holds no document."));
    return parts;
}

Expected<QByteArray, QString> WebArchive::fromMhtml(const QByteArray &mhtml)
{
    const auto parts = parseMhtml(mhtml);
    if (!parts)
        return unexpected(parts.error());
    const Plist archive(ArchiveBuilder(*parts).build());
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive.get(), &bytes, &length);
    if (!bytes || length == 0)
        return unexpected(QStringLiteral("The web archive could not be written."));
    // libplist allocated the buffer, so it is copied first and then released with the library's
    // own function.
    QByteArray out(bytes, qsizetype(length));
    plist_to_bin_free(bytes);
    return out;
}
