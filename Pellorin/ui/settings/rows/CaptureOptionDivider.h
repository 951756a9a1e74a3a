// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

// The line between two rows of a card, starting where the row titles start.
// A card's divider follows the visibility of the row below it.
class CaptureOptionDivider : public QWidget
{
    Q_OBJECT
public:
    static constexpr int inset = 52;
    explicit CaptureOptionDivider(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {inset + 1, 1}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
