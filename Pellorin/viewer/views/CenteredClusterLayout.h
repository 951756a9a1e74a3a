// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

#include <optional>

// Three children in one row: the first takes what is left on the leading
// side, the second stays centred in the row while there is room for it, and
// the third sits against the trailing edge. In a narrow row the centre child
// slides left to keep `spacing` before the trailing one, but never past the
// row's start; the leading child may shrink to nothing. Any other number of
// children is not laid out at all.
class CenteredClusterLayout : public QLayout
{
    Q_OBJECT
public:
    explicit CenteredClusterLayout(int spacing, QWidget *parent = nullptr);
    ~CenteredClusterLayout() override;

    int spacing() const override { return m_spacing; }
    void setSpacing(int spacing) override;

    // The size for a proposed width; without one, the children's ideal widths and the gaps.
    QSize sizeThatFits(std::optional<int> proposedWidth) const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    QSize sizeHint() const override { return sizeThatFits(std::nullopt); }
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> m_items;
    int m_spacing;
};
