// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>
#include <QPoint>
#include <QSize>

// Places its widgets left to right at their ideal sizes and starts a new row
// when the next one would pass the width; every row is top-aligned and rows
// are `spacing` apart. A widget wider than the layout gets a row of its own
// and is not shrunk. Nothing is cached: each pass measures the widgets again.
class FlowLayout : public QLayout
{
    Q_OBJECT
public:
    struct Arrangement {
        QList<QPoint> positions;
        QList<QSize> sizes;
        int height = 0;
    };
    // The rows for widgets of these ideal sizes within `maxWidth`.
    static Arrangement arrange(const QList<QSize> &sizes, int maxWidth, int spacing);
    // The width laid out against when none is offered.
    static constexpr int unspecifiedWidth = 10;

    explicit FlowLayout(int spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    int spacing() const override { return m_spacing; }
    void setSpacing(int spacing) override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QSize> idealSizes() const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
};
