// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

// One selectable entry of the collection sheet: a selection mark, a mark in
// the entry's colour, its name and a count. It changes nothing itself:
// activating it runs the toggle action once, and its look follows what the
// sheet passes in next.
class CollectionSelectionRow : public QAbstractButton {
    Q_OBJECT
public:
    // The colour of an entry that has none of its own.
    static constexpr const char *defaultColor = "#007AFF";

    QString name() const { return m_name; }
    int itemCount() const { return m_itemCount; }
    bool isSelected() const { return m_selected; }
    // The colour mark's colour: the entry's text read as hexadecimal, or the default.
    QColor rowColor() const;
    virtual QString countLine() const = 0;

    QSize sizeHint() const override;

protected:
    CollectionSelectionRow(const QString &name, int itemCount, bool isSelected, const std::optional<QString> &color,
        std::function<void()> onToggle, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;
    // Draws the colour mark into `box`.
    virtual void drawColorMark(QPainter &painter, const QRectF &box) const = 0;

private:
    QString m_name;
    int m_itemCount;
    bool m_selected;
    std::optional<QString> m_color;
};

// A collection: a filled circle and "N items".
class CollectionRow : public CollectionSelectionRow {
    Q_OBJECT
public:
    CollectionRow(const QString &name, int itemCount, bool isSelected, const std::optional<QString> &color,
        std::function<void()> onToggle, QWidget *parent = nullptr);
    QString countLine() const override;

protected:
    void drawColorMark(QPainter &painter, const QRectF &box) const override;
};

// A smart collection: a gear and "N explicit items".
class SmartCollectionRow : public CollectionSelectionRow {
    Q_OBJECT
public:
    SmartCollectionRow(const QString &name, int itemCount, bool isSelected, const std::optional<QString> &color,
        std::function<void()> onToggle, QWidget *parent = nullptr);
    QString countLine() const override;

protected:
    void drawColorMark(QPainter &painter, const QRectF &box) const override;
};
