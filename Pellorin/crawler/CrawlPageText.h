// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A page's text as it is saved, in UTF-8: held whole, or as the bytes the
// page came with and the changes the offline rewrite lays over them. A long
// page is kept the second way from its rewrite to its file, so that its
// bytes and its rewritten copy are never held side by side; the file gets
// the same bytes either way. Copies share what they hold.
class CrawlPageText {
public:
    // `source[start, end)` written as `text` (an insertion where they meet).
    struct Change {
        qsizetype start = 0;
        qsizetype end = 0;
        QByteArray text;
    };

    CrawlPageText() = default;
    CrawlPageText(QByteArray whole); // NOLINT(google-explicit-constructor): a whole text is one
    // `changes` in order of place, none overlapping another.
    static CrawlPageText overlaid(QByteArray source, std::vector<Change> changes);

    qint64 size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool isWhole() const { return !m_changes; }

    // Hands over the text in order, piece by piece; stops at the first piece
    // `take` refuses, and says whether every piece was taken.
    bool forEachPiece(const std::function<bool(QByteArrayView)> &take) const;
    // The first `bytes` bytes (all, when there are fewer).
    QByteArray left(qint64 bytes) const;
    QByteArray toByteArray() const;
    QString sha256Hex() const;

private:
    QByteArray m_source;
    std::shared_ptr<const std::vector<Change>> m_changes;
    qint64 m_size = 0;
};
