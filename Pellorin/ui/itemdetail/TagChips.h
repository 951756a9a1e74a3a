// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QToolButton>

#include <functional>

// A removable chip of one tag: its text and a remove button; the whole chip
// takes the accent colour while the pointer is over it.
class TagChip : public QFrame
{
    Q_OBJECT
public:
    TagChip(const QString &tag, std::function<void()> onRemove, QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    QToolButton *removeButton() const { return m_remove; }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);

    QString m_tag;
    QLabel *m_text;
    QToolButton *m_remove;
    bool m_hovered = false;
};

// A small dark chip of one tag, not interactive.
class TagView : public QLabel
{
    Q_OBJECT
public:
    explicit TagView(const QString &tag, QWidget *parent = nullptr);
};

// The chip that counts the tags a row leaves out; a click runs its action.
class OverflowIndicatorView : public QToolButton
{
    Q_OBJECT
public:
    OverflowIndicatorView(qint64 count, std::function<void()> onInfoTap, QWidget *parent = nullptr);

    qint64 count() const { return m_count; }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);

    qint64 m_count;
    bool m_hovered = false;
};

// The first few tags of an item as chips, then one chip counting the rest.
class ResponsiveTagView : public QWidget
{
    Q_OBJECT
public:
    ResponsiveTagView(const QStringList &tags, double availableWidth, std::function<void()> onInfoTap,
                      qint64 maxDisplayedTags, QWidget *parent = nullptr);

    QStringList shownTags() const;
    OverflowIndicatorView *overflow() const { return m_overflow; }

private:
    QList<TagView *> m_chips;
    OverflowIndicatorView *m_overflow = nullptr;
};
