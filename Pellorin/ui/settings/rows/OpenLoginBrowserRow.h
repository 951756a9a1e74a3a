// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

// The "Open Browser" button under a saved-cookies option, with its note.
// The owner decides when it is disabled and what the button opens.
class OpenLoginBrowserRow : public QWidget
{
    Q_OBJECT
public:
    explicit OpenLoginBrowserRow(QWidget *parent = nullptr);
    QPushButton *button() const { return m_button; }
    void setDisabled(bool disabled);

signals:
    void activated();

private:
    QPushButton *m_button;
};
