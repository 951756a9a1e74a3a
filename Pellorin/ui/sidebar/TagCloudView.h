// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QHash>
#include <QStyledItemDelegate>
#include <QWidget>

#include <optional>
#include <utility>

class QLabel;
class QListView;

// The tags with their counts, and which one is chosen, as list rows.
class TagCloudModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { countRole = Qt::UserRole + 1, maxCountRole, selectedRole };

    using QAbstractListModel::QAbstractListModel;

    void setTagCounts(const QList<std::pair<QString, int>> &counts);
    const QList<std::pair<QString, int>> &tagCounts() const { return m_counts; }
    void setSelectedTag(const std::optional<QString> &tag);
    const std::optional<QString> &selectedTag() const { return m_selected; }
    int maxCount() const { return m_maxCount; }
    int rowOf(const QString &tag) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<std::pair<QString, int>> m_counts;
    std::optional<QString> m_selected;
    int m_maxCount = 0;
};

// One tag as a small rounded chip: the text sized by how often the tag is
// used against the most used one, and its count from 2 on.
class TagChipDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // 12 pt while no tag is used twice; else 11 to 14 pt by the root of the share.
    static int fontPointSize(int count, int maxCount);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The flow asks for every chip's size on each layout; sizes are kept until the tags change.
    void clearSizes() { m_sizes.clear(); }

private:
    // Looking a font up, and shaping a text, are dearer than adding up
    // advances: the few fonts in use are kept per base font, and texts of
    // Latin letters alone are measured from a table of character advances.
    struct Fonts {
        QFont base;
        QList<QFont> tag; // 11 to 14 pt
        QList<QFontMetricsF> tagMetrics;
        QFont count;
        QFontMetricsF countMetrics{QFont()};
        QList<QHash<char16_t, qreal>> advances; // per tag size, then the count font
    };
    const Fonts &fonts(const QFont &base) const;
    qreal textWidth(const QString &text, int fontIndex) const;
    QSize chipSize(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    mutable std::optional<Fonts> m_fonts;
    mutable QList<QSize> m_sizes;
};

// The tag cloud: chips laid out left to right and wrapped, as high as its
// rows need while the sidebar has the room (never less than 140 px when the
// rows need that much), scrolling beyond that and never showing part of a
// row; or "No tags yet". One list over a model,
// not a widget per tag, so that a library with thousands of tags stays light.
// A click chooses the tag, or clears the choice when it was the chosen one.
class TagCloudView : public QWidget
{
    Q_OBJECT
public:
    explicit TagCloudView(QWidget *parent = nullptr);

    void setTagCounts(const QList<std::pair<QString, int>> &counts);
    void setSelectedTag(const std::optional<QString> &tag);
    std::optional<QString> selectedTag() const { return m_model->selectedTag(); }
    // What a click on `tag` does.
    void tagClicked(const QString &tag);

    TagCloudModel *model() const { return m_model; }
    QListView *listView() const { return m_list; }
    QLabel *emptyLabel() const { return m_empty; }

    static constexpr int maximumCloudHeight = 140;
    // The height the sidebar can spare for the rows; the cloud takes no more
    // than its rows need.
    void setRoom(int height);

signals:
    void tagSelected(const std::optional<QString> &tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();

    int m_room = maximumCloudHeight;

    TagCloudModel *m_model;
    TagChipDelegate *m_delegate;
    QListView *m_list;
    QLabel *m_empty;
};
