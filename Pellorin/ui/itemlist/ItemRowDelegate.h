// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class CrawlGroupInfo;
struct ItemRowModel;

// Draws the item list's rows from their row values (never from the store):
// item rows, crawl rows, section headers and the "Show More" row, under the
// five "show…InList" settings. The unread dot and the crawl row's chevron are
// hit areas of their own.
class ItemRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Shown {
        bool favoriteIcon = true;
        bool readIndicator = true;
        bool tags = true;
        bool fileSizes = true;
        bool favicons = true;
    };
    // The settings as they stand now.
    static Shown shownFromSettings();
    static const QStringList &settingKeys();

    explicit ItemRowDelegate(QObject *parent = nullptr);

    void setShown(const Shown &shown) { m_shown = shown; }
    const Shown &shown() const { return m_shown; }
    // The site icon of a domain, or a null pixmap for the placeholder.
    void setFaviconProvider(std::function<QPixmap(const QString &domain)> provider) { m_favicon = std::move(provider); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where the hit areas lie in a row's rectangle.
    // Both mirrored within the row right to left, as the row is painted.
    static QRect unreadDotRect(const QRect &row, const Shown &shown, Qt::LayoutDirection direction = Qt::LeftToRight);
    static QRect chevronRect(const QRect &row, Qt::LayoutDirection direction = Qt::LeftToRight);

    // How a page-text snippet (matched words in <mark>) shows in `width`: its
    // lines, and where the middle of the "…" of a cut one lands, from the line's left edge.
    struct SnippetLines {
        QStringList lines;
        std::optional<qreal> ellipsisX;
    };
    static SnippetLines snippetLines(const QString &snippet, const QFont &font, int width,
                                     Qt::LayoutDirection direction);

    // The detail line of an item row (date, tags, size) as drawn.
    QString detailLine(const ItemRowModel &model) const;
    QString crawlDetailLine(const CrawlGroupInfo &info) const;

signals:
    void unreadDotClicked(const QString &uuid);
    void chevronClicked(const QModelIndex &index);
    void showMoreClicked();

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintItem(QPainter *painter, const QStyleOptionViewItem &option, const ItemRowModel &model) const;
    void paintCrawl(QPainter *painter, const QStyleOptionViewItem &option, const CrawlGroupInfo &info) const;

    // Whether the crawl in a folder was cut short (read once per folder;
    // forgotten when the library's folders change).
    bool isInterruptedCrawl(const QString &folder) const;
    // What the crawl in a folder takes on disk as measured when it ended;
    // the sizes of its pages when it was not (read once per folder, like the mark).
    qint64 crawlDiskBytes(const CrawlGroupInfo &info) const;

    Shown m_shown;
    std::function<QPixmap(const QString &)> m_favicon;
    mutable QHash<QString, bool> m_interruptedCrawls;
    mutable QHash<QString, std::optional<qint64>> m_crawlDiskBytes;
};
