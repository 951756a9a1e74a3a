// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/SnapshotStyleDeduplicator.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

// Finds style bodies that a page repeats byte for byte and swaps each copy for an import of one
// shared sheet. The page is scanned into blocks, the blocks are grouped into candidates by hash
// and then by comparison, and candidates with enough copies and movable content get a sheet
// number. A second pass over the same blocks rebuilds the page. Block and candidate positions are
// byte offsets into one UTF-8 copy, which must not change until the rebuild is done.
struct Candidate {
    int count = 0;
    qsizetype firstStart = 0;
    qsizetype firstEnd = 0;
    QList<int> blockIndices;
    int sheet = -1; // sheet number once shared
};

// Only `text` is folded to lower case, so `prefix` must already be lower case; "DATA:" matches
// "data:" but not the other way round.
bool startsWithIgnoringCase(QByteArrayView text, QByteArrayView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char a = text[i];
        if (a >= 'A' && a <= 'Z')
            a = char(a - 'A' + 'a');
        if (a != prefix[i])
            return false;
    }
    return true;
}

} // namespace

quint64 SnapshotStyleDeduplicator::fnv1a64(const char *data, qsizetype size)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (qsizetype i = 0; i < size; ++i) {
        // Without the uchar step a byte above 127 could sign-extend and flip the upper bits of the
        // hash as well.
        hash ^= quint64(uchar(data[i]));
        // The product wraps modulo 2^64, which unsigned arithmetic guarantees and FNV-1a relies
        // on.
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

QString SnapshotStyleDeduplicator::sheetName(int number)
{
    return QStringLiteral("pel-shared-styles-%1.css").arg(number);
}

QList<SnapshotStyleDeduplicator::StyleBlock> SnapshotStyleDeduplicator::scanStyleBlocks(const QByteArray &page)
{
    QList<StyleBlock> blocks;
    const QByteArrayView view(page);
    qsizetype from = 0;
    while (true) {
        const qsizetype open = view.indexOf(QByteArrayView("<style"), from);
        if (open < 0)
            break;
        const qsizetype next = open + 6;
        if (next >= view.size())
            break;
        const char c = view[next];
        // The tag name has to end here, so "<styles>" or "<style-x>" is passed over and the search
        // goes on behind it.
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ' && c != '>') {
            from = next;
            continue;
        }
        const qsizetype tagEnd = view.indexOf('>', next);
        if (tagEnd < 0)
            break;
        const qsizetype bodyStart = tagEnd + 1;
        const qsizetype close = view.indexOf(QByteArrayView("</style>"), bodyStart);
        // An unclosed block ends the scan; the blocks found before it are still returned.
        if (close < 0)
            break;
        blocks.append({bodyStart, close});
        // Skips the 8 bytes of "</style>", so blocks come out ascending and never overlap, which
        // the rebuild depends on. For "<style>a{}</style>" the body is 7 to 10 and the next search
        // starts at 18.
        from = close + 8;
    }
    return blocks;
}

bool SnapshotStyleDeduplicator::isShareableStyleBody(const QByteArray &page, qsizetype bodyStart, qsizetype bodyEnd)
{
    // The range must lie within the page and must not be reversed, as sliced() requires.
    const QByteArrayView body = QByteArrayView(page).sliced(bodyStart, bodyEnd - bodyStart);
    if (body.indexOf(QByteArrayView("@import")) >= 0)
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = body.indexOf(QByteArrayView("url("), from);
        if (at < 0)
            return true;
        qsizetype p = at + 4;
        while (p < body.size() && (body[p] == ' ' || body[p] == '"' || body[p] == '\''))
            ++p;
        // A "url(" with nothing behind it cannot be judged, so the body stays inline.
        if (p >= body.size())
            return false;
        const QByteArrayView rest = body.sliced(p);
        // A relative address such as "img/a.png" would be looked up from the sheet's folder
        // instead of the page's, so a single one keeps the whole body inline.
        if (!startsWithIgnoringCase(rest, "data:") && !startsWithIgnoringCase(rest, "http://")
            && !startsWithIgnoringCase(rest, "https://") && !startsWithIgnoringCase(rest, "#"))
            return false;
        from = p;
    }
}

std::optional<SnapshotStyleDeduplicator::Output>
SnapshotStyleDeduplicator::deduplicate(const QString &html, const QString &resourceFolderName)
{
    const QByteArray page = html.toUtf8();
    const QList<StyleBlock> blocks = scanStyleBlocks(page);
    // Fewer blocks than the required copies can never yield a shared sheet, so no hashing is done.
    if (blocks.size() < minimumCopies)
        return std::nullopt;

    QList<Candidate> candidates;
    // Maps a hash to positions in `candidates`; positions stay valid while that list grows, where
    // pointers might not.
    QHash<quint64, QList<int>> byHash;
    QList<int> candidateOfBlock(blocks.size(), -1);
    for (int i = 0; i < blocks.size(); ++i) {
        const StyleBlock &block = blocks[i];
        const qsizetype length = block.bodyEnd - block.bodyStart;
        if (length < minimumBodyBytes)
            continue;
        const char *body = page.constData() + block.bodyStart;
        QList<int> &filed = byHash[fnv1a64(body, length)];
        int found = -1;
        for (const int index : std::as_const(filed)) {
            const Candidate &c = candidates[index];
            // The hash only narrows the search. Length and bytes decide, so two different bodies
            // with the same hash become separate candidates.
            if (c.firstEnd - c.firstStart == length && std::memcmp(page.constData() + c.firstStart, body, size_t(length)) == 0) {
                found = index;
                break;
            }
        }
        if (found < 0) {
            found = int(candidates.size());
            candidates.append({0, block.bodyStart, block.bodyEnd, {}, -1});
            filed.append(found);
        }
        candidates[found].count += 1;
        candidates[found].blockIndices.append(i);
        candidateOfBlock[i] = found;
    }

    // Candidates are created in document order of their first body, so
    // numbering in list order follows each body's first appearance.
    Output output;
    qint64 sheetBytes = 0;
    QList<QByteArray> imports;
    for (Candidate &c : candidates) {
        if (c.count < minimumCopies || !isShareableStyleBody(page, c.firstStart, c.firstEnd))
            continue;
        // The number is also the index into `imports`, so both lists must grow together, once per
        // accepted candidate.
        c.sheet = int(output.sharedSheets.size());
        const QString name = sheetName(c.sheet);
        output.sharedSheets.append({name, page.mid(c.firstStart, c.firstEnd - c.firstStart)});
        sheetBytes += c.firstEnd - c.firstStart;
        imports.append(QByteArrayLiteral("@import url(\"./") + resourceFolderName.toUtf8() + '/' + name.toUtf8()
                       + QByteArrayLiteral("\");"));
    }
    if (output.sharedSheets.isEmpty())
        return std::nullopt;

    QByteArray rebuilt;
    rebuilt.reserve(page.size());
    qsizetype copied = 0;
    qint64 grossSaving = 0;
    for (int i = 0; i < blocks.size(); ++i) {
        const int candidate = candidateOfBlock[i];
        // Skips blocks that were too short to be filed (-1) and those whose candidate got no
        // sheet; their bytes go out with the next copied stretch.
        if (candidate < 0 || candidates[candidate].sheet < 0)
            continue;
        const StyleBlock &block = blocks[i];
        const QByteArray &import = imports[candidates[candidate].sheet];
        // Copies everything since the last replaced body, including this block's start tag, so the
        // tag's attributes stay in force around the import.
        rebuilt.append(page.constData() + copied, block.bodyStart - copied);
        rebuilt.append(import);
        copied = block.bodyEnd;
        output.replacedBlocks += 1;
        grossSaving += (block.bodyEnd - block.bodyStart) - import.size();
    }
    rebuilt.append(page.constData() + copied, page.size() - copied);

    // Each sheet's bytes are charged once against what its copies save. Three copies of 5000 bytes
    // with a 60-byte import save 3 * 4940 = 14820, less 5000 for the sheet, so 9820.
    output.savedBytes = grossSaving - sheetBytes;
    if (output.replacedBlocks == 0 || output.savedBytes <= 0)
        return std::nullopt;
    output.html = QString::fromUtf8(rebuilt);
    return output;
}
