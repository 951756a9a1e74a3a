// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFrame>

class QVBoxLayout;

// The rounded card that holds a section's option rows. addRow() puts the
// dividers between rows; addAttached() puts a caption, progress or slider
// line directly under the row it belongs to, without one.
class CaptureOptionsCard : public QFrame
{
    Q_OBJECT
public:
    explicit CaptureOptionsCard(QWidget *parent = nullptr);

    // A row of its own, after a divider unless it is the first.
    void addRow(QWidget *row);
    void addAttached(QWidget *line);
    // Rows placed with addRow(), in order (dividers and attached lines left out).
    QList<QWidget *> rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
    QList<QWidget *> m_rows;
};
