// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlPageText.h"

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"

#include <QCryptographicHash>

// Holds a page's text either as one byte array or as source bytes plus a list of replacements, and
// serves both through the same reading methods. Everything that needs the changed text walks it
// with forEachPiece(), which weaves unchanged stretches and replacements together without building
// the whole. The absence of a change list marks the whole form, and the size is worked out once,
// on construction.
CrawlPageText::CrawlPageText(QByteArray whole)
    : m_source(std::move(whole))
    , m_size(m_source.size())
{
}

CrawlPageText CrawlPageText::overlaid(QByteArray source, std::vector<Change> changes)
{
    CrawlPageText text;
    text.m_size = source.size();
    // The final length is summed before the arguments are moved away: 10 source bytes with [2, 5)
    // replaced by 7 bytes give 10 + 7 - 3 = 14.
    for (const Change &change : changes)
        text.m_size += change.text.size() - (change.end - change.start);
    text.m_source = std::move(source);
    text.m_changes = std::make_shared<const std::vector<Change>>(std::move(changes));
    return text;
}

bool CrawlPageText::forEachPiece(const std::function<bool(QByteArrayView)> &take) const
{
    // An empty piece counts as taken without reaching `take`, for example between two adjoining
    // changes or for a pure deletion.
    const auto give = [&](QByteArrayView piece) { return piece.isEmpty() || take(piece); };
    if (!m_changes)
        return give(m_source);
    // End of the source already dealt with. For "abcdef" with [2, 4) written as "X" the pieces are
    // "ab", "X", "ef"; changes out of order or overlapping would give a negative length here.
    qsizetype copied = 0;
    for (const Change &change : *m_changes) {
        if (!give(QByteArrayView(m_source.constData() + copied, change.start - copied)) || !give(change.text))
            return false;
        copied = change.end;
    }
    return give(QByteArrayView(m_source.constData() + copied, m_source.size() - copied));
}

QByteArray CrawlPageText::left(qint64 bytes) const
{
    if (!m_changes)
        return m_source.left(bytes);
    QByteArray out;
    out.reserve(qMin(bytes, m_size));
    // The last piece is cut to what is still wanted, and returning false then ends the walk early,
    // so its result is of no interest here.
    forEachPiece([&](QByteArrayView piece) {
        out.append(piece.first(qMin<qsizetype>(piece.size(), bytes - out.size())));
        return out.size() < bytes;
    });
    return out;
}

QByteArray CrawlPageText::toByteArray() const
{
    return left(m_size);
}

QString CrawlPageText::sha256Hex() const
{
    if (!m_changes)
        return ContentHashGenerator::sha256Hex(m_source);
    // Hashing piece by piece gives the digest of the joined text without ever joining it.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    forEachPiece([&](QByteArrayView piece) {
        hash.addData(piece);
        return true;
    });
    return QString::fromLatin1(hash.result().toHex());
}
