// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// A note or progress line under the row above it, starting where the row
// titles start. With `busy` a small spinning indicator leads the text.
class CaptureOptionInsetCaptionRow : public QWidget
{
    Q_OBJECT
public:
    explicit CaptureOptionInsetCaptionRow(bool busy = false, QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label;
};
